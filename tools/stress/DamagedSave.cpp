/*
 * Plays a round on a game whose saved state was damaged. Either some stored fields are set to
 * extreme values by script lines, or, about one time in four, the bytes of the save file itself
 * are changed. Then the game is restarted from it and the monkey takes its steps.
 */
#include "Rounds.h"
#include "core/Base64.h"
#include "core/Fields.h"

#include <array>

namespace evermarch {
namespace {

constexpr int stepsPerRound = 200;
/// The header and the first names, where one byte decides how the rest is read.
constexpr int headBytes = 100;

// The ends of a 32-bit int and their neighbours, with small and large values between them.
constexpr std::array ints{"-2147483648", "-2147483647", "-1000",      "-1",        "0",  "1",
                          "2",           "5",           "8",          "11",        "24", "67",
                          "1000000",     "1073741824",  "2147483646", "2147483647"};
// 1e-45 rounds to the smallest float above zero; 16777216 is 2^24, beyond which floats skip whole
// numbers; 3e9 is too large for an int and 1e19 for a signed 64-bit one.
constexpr std::array floats{"-3.4028235e38", "-3e9",     "-1",  "0",    "1e-45",       "0.5", "1",
                            "1e6",           "16777216", "3e9", "1e19", "3.4028235e38"};
constexpr std::array doubles{"-1.7976931348623157e308", "-1", "0", "5e-324", "3e9",
                             "1.7976931348623157e308"};
// 1e39 is beyond a float and 1e400 beyond a double.
constexpr std::array largeNumbers{"-9.99e999999999999999",
                                  "-1e400",
                                  "-3e9",
                                  "-1",
                                  "0",
                                  "1e-999999999999999",
                                  "1e-30",
                                  "0.5",
                                  "1",
                                  "2",
                                  "24",
                                  "2147483647",
                                  "1e19",
                                  "1e39",
                                  "1e400",
                                  "9.99e999999999999999"};
constexpr std::array bools{"false", "true"};
constexpr std::array dates{"0001-01-01T00:00:00", "2027-01-14T12:00:00", "9999-12-31T23:59:59"};

/// In the order of the types of `FieldValue`.
constexpr std::array<std::span<const char* const>, std::variant_size_v<FieldValue>> extremes{
    largeNumbers, ints, floats, doubles, bools, dates};

/// From a few fields, whose effect nothing masks, up to most of them.
void DamageValues(Monkey& monkey) {
    // Drawn once for the whole round: of 600 fields, 300 would set about two and 2 about half.
    const int rarity = monkey.AnyOf(std::array{2, 10, 50, 300});
    for (const Field& field : StoredFields()) {
        if (monkey.OneIn(rarity)) {
            // The index of the field's type picks the row, so `extremes` must keep the variant's
            // order. A type added at its end without a row would get an empty one.
            monkey.Do(Text("set ", field.name, ' ', monkey.AnyOf(extremes[field.start.index()])));
        }
    }
}

void DamageBytes(Monkey& monkey, std::string& bytes) {
    // A cut or an erasure can leave nothing, and then there is no place left to damage.
    for (int left = monkey.random.Range(1, 5); left > 0 && !bytes.empty(); --left) {
        const int size = static_cast<int>(bytes.size());
        const int at = monkey.random.Range(0, monkey.OneIn(8) ? std::min(size, headBytes) : size);
        const int length = monkey.random.Range(1, 9);
        switch (monkey.random.Range(0, 16)) {
        case 0:
            bytes.resize(at);
            break;
        case 1:
            // Near the end, erase takes only what is there.
            bytes.erase(at, length);
            break;
        case 2:
            bytes.insert(at, bytes.substr(monkey.random.Range(0, size), length));
            break;
        case 3:
        case 4:
            // As little-endian 32-bit integers these are 2147483647 and -1. Near the end the
            // replacement can make the file longer.
            bytes.replace(at, 4, monkey.OneIn(2) ? "\xff\xff\xff\x7f" : "\xff\xff\xff\xff");
            break;
        default:
            bytes[at] = static_cast<char>(monkey.random.Range(0, 256));
        }
    }
}

/// The file is damaged over and over for the reader alone, and keeps the last damage that loads,
/// if there is one.
void DamageFile(Monkey& monkey) {
    constexpr int attempts = 30;
    Files& files = monkey.play.World().files;
    std::string kept;
    files.Read(SavePath(), kept);
    // Throws if there is no save in Base64 yet, so one must have been written before.
    const std::string sound = DecodeBase64(kept).value();
    bool keptLoads = false;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Each attempt starts from the sound bytes, so damage does not pile up.
        std::string bytes = sound;
        DamageBytes(monkey, bytes);
        std::string text;
        EncodeBase64(bytes, text);
        // Damages the encoded text as well, so that the decoder meets bad input too.
        if (monkey.OneIn(10)) {
            DamageBytes(monkey, text);
        }
        files.Write(SavePath(), text);
        const bool loads = SaveFile(files, monkey.play.log, SavePath()).Load().has_value();
        // Until one loads, the latest attempt is kept; after that, only those that load. If the
        // 3rd and 7th load, the 7th stays; if none does, the 30th.
        if (loads || !keptLoads) {
            kept = text;
            keptLoads = loads;
        }
    }
    // The file still holds the last attempt, which need not be the one kept.
    files.Write(SavePath(), kept);
    monkey.Do("# Here the file's bytes were damaged, which no script repeats.");
}

} // namespace

void PlayDamagedSave(Monkey& monkey) {
    LoadAnyRecord(monkey);
    const bool inBytes = monkey.OneIn(4);
    if (!inBytes) {
        DamageValues(monkey);
    }
    // Fields are set before this line and bytes changed after it, so that nothing is played
    // between damaging the file and `restart`.
    monkey.Do("away 0");
    if (inBytes) {
        DamageFile(monkey);
    }
    monkey.Do("restart");
    monkey.Do("start");
    for (int step = 0; step < stepsPerRound; ++step) {
        monkey.Step();
    }
}

} // namespace evermarch
