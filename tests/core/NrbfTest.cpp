/*
 * Checks the reading and writing of the game's record in the .NET binary serialization format.
 * Small helpers put together streams byte by byte, and a file made by another serializer serves as
 * an outside reference for both directions. Most tests pass such bytes to ReadData and compare the
 * result with an expected Data, which starts as a new game and has a few fields set by name. Bytes
 * that do not form a sound record must end in a FormatError, and what does load must survive being
 * written and read again.
 */
#include "core/Nrbf.h"
#include "core/Base64.h"
#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <random>

namespace evermarch::nrbf {
namespace {

// Streams are spelt out here in the format's own numbers, apart from the code under test.

template <typename Number>
std::string Raw(Number number) {
    // Copies the number in the machine's own byte order, which is the format's order on a
    // little-endian machine.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}
std::string Int(std::int32_t number) {
    return Raw(number);
}
std::string Bytes(std::initializer_list<char> bytes) {
    return bytes;
}
std::string Name(const std::string& text) {
    // One length byte is enough only for texts under 128 bytes, as the format keeps its top bit to
    // say that another length byte follows.
    return static_cast<char>(text.size()) + text;
}

/// A member's type and value, as they stand in the stream.
struct Stored {
    // The first byte is the kind of type and the rest its details. A class lists the kinds of all
    // its members before the details of any, so Stream takes the two apart.
    std::string type;
    std::string value;
};

Stored Bare(char primitive, const std::string& value) {
    return {Bytes({0, primitive}), value};
}
Stored Object(const std::string& record) {
    return {Bytes({2}), record};
}

Stored Large(double mantissa, std::int64_t exponent, int objectId = 7) {
    // The type names library 3 before the value's own library record introduces it. Two of these
    // in one stream introduce it twice, and the reader has to accept that.
    return {Bytes({4}) + Name("Big") + Int(3),
            Bytes({12}) + Int(3) + Name("Numbers") + Bytes({5}) + Int(objectId) + Name("Big") +
                Int(2) + Name("mantissa") + Name("exponent") + Bytes({0, 0, 6, 9}) + Int(3) +
                Raw(mantissa) + Raw(exponent)};
}

/// A root of two members: the one given, and then 137 diamonds.
std::string Stream(const std::string& name, const Stored& member, const std::string& after = "",
                   const std::string& className = "Data") {
    // Standing last, the diamonds show whether the reader consumed exactly the bytes of the member
    // before them: one byte too many or too few and 1.37e2 would not come out.
    const Stored last = Large(1.37, 2, 8);
    return Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + Bytes({12}) + Int(2) + Name("Game") +
           Bytes({5}) + Int(1) + Name(className) + Int(2) + Name(name) + Name("diamonds") +
           member.type[0] + last.type[0] + member.type.substr(1) + last.type.substr(1) + Int(2) +
           member.value + last.value + after + Bytes({11});
}

template <typename Value>
void Set(Data& data, std::string_view name, Value value) {
    std::visit(
        [&](auto* field) {
            // The visitor is compiled for each type a field can have, so the assignment must
            // vanish where the types do not fit. FAIL then leaves only the lambda, and the test
            // runs on with the failure recorded.
            if constexpr (std::is_assignable_v<decltype(*field), Value>) {
                *field = value;
            } else {
                FAIL() << name;
            }
        },
        FindField(name)->In(data));
}

std::string IndependentSave() {
    std::string text;
    // Only the first line is read. A file that does not open ends as an empty string, which
    // ReadData refuses, so the tests cannot pass without it.
    std::getline(std::ifstream(TEST_DATA "/independent-save.txt"), text);
    return DecodeBase64(text).value_or("");
}

std::string Written(const Data& data) {
    std::string bytes;
    WriteData(data, bytes);
    return bytes;
}

std::string ReplaceAll(std::string bytes, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, since a replacement that contains the searched
    // text would otherwise be found again without end.
    for (auto at = bytes.find(from); at != std::string::npos;
         at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

TEST(Nrbf, LoadsTheSaveOfAnotherSerializer) {
    Data expected;
    const std::pair<const char*, double> numbers[] = {{"coins", 1.25e18},
                                                      {"diamonds", 137},
                                                      {"gems", 4321.5},
                                                      {"stageLevel", 137},
                                                      {"stageMaxReached", 142},
                                                      {"currentStageMax", 137},
                                                      {"stageMaxLeader", 142},
                                                      {"playerLevel", 12},
                                                      {"highestPlayerLevel", 12},
                                                      {"expNext", 102400},
                                                      {"festungBought", 1},
                                                      {"schmiedBought", 1},
                                                      {"heal10Level", 3},
                                                      {"autoDefSwitch", 0},
                                                      {"stageMaxLevelQuests", 120},
                                                      {"prestigeCurrentTime", 612.5},
                                                      {"showShadowRunesReward", 0.07}};
    for (const auto& [name, number] : numbers) {
        Set(expected, name, number);
    }
    Set(expected, "currentDailyTime", DateTime::Parse("2026-03-14T09:26:53").value());
    Set(expected, "claimedRewardTime", DateTime::Parse("2026-03-13T20:00:00").value());

    const Data loaded = ReadData(IndependentSave());
    // Fields absent from the table above must come back with their new-game values. Going field by
    // field lets a failure name the member.
    for (const Field& field : StoredFields()) {
        EXPECT_TRUE(field.Get(loaded) == field.Get(expected)) << field.name;
    }
}

TEST(Nrbf, WritesWhatAnotherSerializerWritesButForTheNames) {
    const std::string theirs = IndependentSave();
    const std::string version = ", Culture=neutral, PublicKeyToken=null";
    std::string ours = Written(ReadData(theirs));
    // Replacing a name together with its length byte keeps the stream well formed, and leaves
    // longer names that merely begin alike untouched.
    ours = ReplaceAll(ours, Name("Evermarch, Version=1.0.0.0" + version),
                      Name("Game, Version=0.0.0.0" + version));
    ours = ReplaceAll(ours, Name("LargeNumber"), Name("Numbers.Amount"));
    ASSERT_EQ(ours.size(), theirs.size());
    // Comparing the position of the first difference with the end makes a failure print an offset,
    // not two binary strings.
    const auto difference = std::ranges::mismatch(ours, theirs).in1;
    EXPECT_EQ(difference - ours.begin(), std::ssize(ours));
}

TEST(Nrbf, EveryFieldComesBackExactly) {
    Data data;
    int count = 0;
    for (const Field& field : StoredFields()) {
        ++count;
        std::visit(
            [count]<typename Type>(Type* value) {
                // The count makes values differ from field to field, so that swapped fields show
                // up. The first gives -1.155 / 7 = -0.165 as a large number, -1000 as an int and
                // -1000.1 as a double. A bool can only be flipped from its new-game value.
                if constexpr (std::is_same_v<Type, DateTime>) {
                    *value = {DateTime::maxTicks - count};
                } else if constexpr (std::is_same_v<Type, LargeNumber>) {
                    *value = Pow(LargeNumber(-1.155), count * count) / 7;
                } else if constexpr (std::is_same_v<Type, bool>) {
                    *value = !*value;
                } else {
                    *value = static_cast<Type>(count * -1000.1);
                }
            },
            field.In(data));
    }
    EXPECT_TRUE(ReadData(Written(data)) == data);
}

TEST(Nrbf, SkipsUnknownMembersOfAnyKindAndStartsMissingOnesNew) {
    const std::string text = Bytes({6}) + Int(9) + Bytes({'\x82', 1}) + std::string(130, 't');
    // Each value must be passed over to its exact end. The letter takes three bytes in UTF-8, the
    // grid has 2 * 3 one-byte cells after its lower bounds, and one text plus a run of three nulls
    // fills the array of four. The two billion nulls take only a few bytes, so they have to be
    // counted and not stored. The cycle points back at the root, which is still being read.
    const std::pair<const char*, Stored> unknowns[] = {
        {"byte", Bare(2, "x")},
        {"letter", Bare(3, "勇")},
        {"decimal", Bare(5, Name("1.5"))},
        {"short", Bare(7, "xx")},
        {"time span", Bare(12, "12345678")},
        {"unsigned", Bare(15, "1234")},
        {"long text", {Bytes({1}), text}},
        {"null", Object(Bytes({10}))},
        {"boxed", Object(Bytes({8, 8}) + Int(5))},
        {"cycle", Object(Bytes({9}) + Int(1))},
        {"not finite", Large(std::numeric_limits<double>::infinity(), 0)},
        {"ints", {Bytes({7, 8}), Bytes({15}) + Int(4) + Int(2) + Bytes({8}) + Int(5) + Int(6)}},
        {"texts", {Bytes({6}), Bytes({17}) + Int(4) + Int(4) + text + Bytes({13, 3})}},
        {"nulls",
         {Bytes({5}),
          Bytes({16}) + Int(4) + Int(2'000'000'000) + Bytes({14}) + Int(2'000'000'000)}},
        {"grid with bounds", Object(Bytes({7}) + Int(4) + Bytes({5}) + Int(2) + Int(2) + Int(3) +
                                    Int(1) + Int(1) + Bytes({0, 2}) + "123456")},
        {"system class",
         {Bytes({3}) + Name("List"),
          Bytes({4}) + Int(4) + Name("List") + Int(1) + Name("size") + Bytes({0, 8}) + Int(5)}},
    };
    Data expected;
    Set(expected, "diamonds", 137);
    for (const auto& [kind, member] : unknowns) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(ReadData(Stream("unknown", member)) == expected);
    }
}

TEST(Nrbf, ASaveHoldsAtLeastHalfOfTheRecord) {
    EXPECT_NO_THROW(ReadSave(IndependentSave()));

    // A renamed member is one that an older save lacks, and that a newer one has besides.
    Data data;
    data.coins = 7;
    const std::string whole = Written(data);
    const std::span<const Field> fields = StoredFields();
    const auto renaming = [&](std::size_t count) {
        std::string bytes = whole;
        // The first field keeps its name. The coins must stay outside the renamed run, because the
        // check below reads them back.
        for (const Field& field : fields.subspan(1, count)) {
            bytes = ReplaceAll(bytes, Name(field.name), Name(field.name + "Old"));
        }
        return bytes;
    };
    // Rounded up, so an odd count needs the larger half: of 5 fields 3 must be present, so
    // renaming 2 still loads and renaming 3 throws.
    const std::size_t half = (fields.size() + 1) / 2;
    EXPECT_EQ(ReadSave(renaming(fields.size() - half)).coins, LargeNumber(7));
    EXPECT_THROW(ReadSave(renaming(fields.size() - half + 1)), FormatError);
}

TEST(Nrbf, FollowsAReferenceToALargeNumber) {
    // Object 7 follows only after the root, so the reference can be resolved only once the later
    // records are read.
    const Stored reference = Object(Bytes({9}) + Int(7));
    EXPECT_EQ(ReadData(Stream("coins", reference, Large(2.5, 40).value)).coins,
              LargeNumber(2.5e40));
}

TEST(Nrbf, RefusesWhatIsNotASoundRecord) {
    const int most = std::numeric_limits<int>::max();
    std::string nested;
    for (int depth = 0; depth < 100'000; ++depth) {
        // Each array holds the next as its single element, so a reader that recursed without a
        // limit would run out of stack.
        nested += Bytes({16}) + Int(4) + Int(1);
    }
    const auto unknown = [](const std::string& record) { return Stream("x", Object(record)); };
    // Sizes are only claims and must be refused before memory is set aside for them; the product
    // of the grid's three lengths even overflows 64 bits. The class with 100'000 members is
    // different: all its bytes are there, and its count alone rules it out.
    const std::pair<const char*, std::string> streams[] = {
        {"another root", Stream("x", Bare(2, "x"), "", "Settings")},
        {"an int for a large number", Stream("coins", Bare(8, Int(5)))},
        {"a float for an int", Stream("festungBought", Bare(11, Raw(1.0F)))},
        {"null for a large number", Stream("coins", Object(Bytes({10})))},
        {"a reference to nothing", Stream("coins", Object(Bytes({9}) + Int(77)))},
        {"an infinite amount", Stream("coins", Large(std::numeric_limits<double>::infinity(), 0))},
        {"not a number",
         Stream("stageMaxLevelQuests", Bare(6, Raw(std::numeric_limits<double>::quiet_NaN())))},
        {"the year 10000", Stream("currentDailyTime", Bare(13, Raw(DateTime::maxTicks + 1)))},
        {"endless nesting", unknown(nested + Bytes({10}))},
        {"a huge text", unknown(Bytes({6}) + Int(4) + "\xff\xff\xff\xff\x07")},
        {"a huge class", unknown(Bytes({5}) + Int(4) + Name("Huge") + Int(most))},
        {"far more members than a save has",
         unknown(Bytes({5}) + Int(4) + Name("Huge") + Int(100'000) + std::string(100'000, 0) +
                 std::string(100'000, 2) + Int(2) + Bytes({14}) + Int(100'000))},
        {"a huge array", unknown(Bytes({15}) + Int(4) + Int(most) + Bytes({9}))},
        {"a huge grid",
         unknown(Bytes({7}) + Int(4) + Bytes({2}) + Int(3) + Int(most) + Int(most) + Int(most))},
        {"a negative length", unknown(Bytes({16}) + Int(4) + Int(-1))},
        {"too many nulls", unknown(Bytes({13, 3}))},
        {"a class never described", unknown(Bytes({1}) + Int(4) + Int(77))},
        {"a remote call", unknown(Bytes({21}))},
    };
    for (const auto& [fault, stream] : streams) {
        EXPECT_THROW(ReadData(stream), FormatError) << fault;
    }

    const std::string whole = Stream("coins", Large(1, 0));
    // Even the stream that lacks nothing but its closing byte must be refused.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(ReadData(whole.substr(0, size)), FormatError) << size;
    }
}

TEST(Nrbf, WhateverLoadsFromScrambledBytesSavesAndLoadsAgain) {
    const std::string whole = Stream("coins", Large(1, 0));
    std::mt19937 random(1);
    int loaded = 0;
    for (int round = 0; round < 500; ++round) {
        std::string bytes = whole;
        for (int hit = 0; hit <= round % 3; ++hit) {
            // Odd rounds write only 0 to 17, small values like the record and type numbers above,
            // which get further into the reader than arbitrary bytes.
            bytes[random() % bytes.size()] = static_cast<char>(random() % (round % 2 ? 18 : 256));
        }
        Data data;
        try {
            data = ReadData(bytes);
        } catch (const FormatError&) {
            continue;
        }
        ++loaded;
        // A loaded NaN would fail here too, as it never equals itself.
        ASSERT_TRUE(ReadData(Written(data)) == data) << round;
    }
    // Without this, a reader that refused every stream would pass.
    EXPECT_GT(loaded, 0);
}

} // namespace
} // namespace evermarch::nrbf
