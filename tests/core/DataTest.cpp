/*
 * Checks the table of stored fields and the three resets against fields.tsv. ReadRows supplies
 * each field's start value and the resets that touch it. Scrambled builds a record of unusual
 * values, so a field that is wrongly kept, reset or mixed up with another shows. The reset tests
 * build a map of expected values by name before they reset, because the reset overwrites the
 * record they derive it from, and ExpectValues then compares field by field.
 */
#include "core/Data.h"
#include "core/Fields.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace evermarch {
namespace {

/// A line of `fields.tsv`, the list of what every save file holds.
struct Row {
    std::string name;
    FieldValue start;
    // Empty when a prestige leaves the field as it is.
    std::optional<FieldValue> prestige;
    // "both" is reset by a new game and by a rebirth, "new" by a new game alone. With another word
    // the field is kept, unless AfterFullReset names it.
    std::string scope;
};

// The type must be the field's own, since the values are later compared as variants. An unlisted
// type is read as a LargeNumber.
FieldValue Read(const std::string& type, const std::string& text) {
    if (type == "int") {
        return std::stoi(text);
    }
    if (type == "float") {
        return std::stof(text);
    }
    if (type == "double") {
        return std::stod(text);
    }
    if (type == "bool") {
        // Any text but "true" counts as false.
        return text == "true";
    }
    // NOLINTBEGIN(bugprone-unchecked-optional-access): a bad line throws, which fails the test.
    if (type == "date-time") {
        return DateTime::Parse(text).value();
    }
    return LargeNumber::Parse(text).value();
    // NOLINTEND(bugprone-unchecked-optional-access)
}

std::vector<Row> ReadRows() {
    std::ifstream file(TEST_DATA "/fields.tsv");
    std::string heading;
    // Skips the line of column headings.
    std::getline(file, heading);
    std::vector<Row> rows;
    // Columns are split at white space, so none may be empty, and a short line ends the reading.
    // If the file is missing there are no rows, which the size check in the first test catches.
    for (std::string name, type, start, prestige, scope;
         file >> name >> type >> start >> prestige >> scope;) {
        rows.push_back({name, Read(type, start),
                        prestige == "-" ? std::nullopt : std::optional(Read(type, prestige)),
                        scope});
    }
    return rows;
}

/// A record in which no number is at its start value and no two are alike.
Data Scrambled(bool flags) {
    Data data;
    // The first member that is not a flag gets 7001, the next 7002, and so on.
    int next = 7001;
    for (const Field& field : StoredFields()) {
        std::visit(
            [&]<typename T>(T* member) {
                // Flags have just two values and cannot be told apart, so they are all set alike.
                // The reset tests run once with each value, so that one of the runs starts a flag
                // away from its reset value.
                if constexpr (std::is_same_v<T, bool>) {
                    *member = flags;
                } else if constexpr (std::is_same_v<T, DateTime>) {
                    *member = DateTime{}.AddDays(next++);
                } else {
                    *member = static_cast<T>(next++);
                }
            },
            field.In(data));
    }
    return data;
}

using Values = std::map<std::string, FieldValue>;

Values ValuesOf(const Data& data) {
    Values values;
    for (const Field& field : StoredFields()) {
        values[field.name] = field.Get(data);
    }
    return values;
}

void ExpectValues(const Data& data, const Values& expected) {
    // Catches a misspelt name in a test: writing to the map under an unknown name adds an entry,
    // and the sizes then differ.
    ASSERT_EQ(expected.size(), StoredFields().size());
    for (const auto& [name, value] : ValuesOf(data)) {
        EXPECT_TRUE(value == expected.at(name)) << name;
    }
}

/// A late game whose market gives a head start.
Data BeforeFullReset(bool flags, bool rebirth) {
    // Scrambles first, because the scrambling would overwrite the values set below.
    Data data = Scrambled(flags);
    data.rebirthReset = rebirth;
    data.startGemsTotal = 750;
    data.currentSmithPower = 5;
    data.marketEinwohner = 3;
    data.rebirthCount = 3;
    data.currentAPPower = 2;
    return data;
}

/// What a full reset should make of `BeforeFullReset`, but for the values that only one of the two
/// computes.
Values AfterFullReset(const Data& before) {
    // Starts from the old values, so a field that no rule below mentions is expected to be kept.
    Values values = ValuesOf(before);
    for (const Row& row : ReadRows()) {
        if (row.scope == "both" || (row.scope == "new" && !before.rebirthReset)) {
            values[row.name] = row.start;
        }
    }
    // The head start follows from BeforeFullReset: the gems are startGemsTotal, and the 6 skill
    // points are 3 rebirths at a power of 2.
    values["gems"] = LargeNumber(750);
    values["skillPoints"] = values["skillPointsTotal"] = LargeNumber(6);
    // The boss is expected at the full health it had before the reset, not at a start value.
    values["bossEnemyHealth"] = before.bossEnemyHealthMax;
    // The four levels equal the currentSmithPower of 5.
    for (const std::string slot : {"weapon", "shield", "armor", "heal"}) {
        values[slot + "AutoUpgradeLevel"] = 5;
    }
    return values;
}

TEST(Data, ANewRecordHoldsEveryStoredFieldInOrderWithItsStartValue) {
    const std::vector<Row> rows = ReadRows();
    // Stops the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(StoredFields().size(), rows.size());
    const Data data;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Field& field = StoredFields()[index];
        ASSERT_EQ(field.name, rows[index].name);
        EXPECT_TRUE(field.Get(data) == rows[index].start) << field.name;
        // Compares addresses: the lookup must return the table's own entry, not an equal copy.
        EXPECT_EQ(FindField(field.name), &field);
    }
    EXPECT_EQ(FindField("minion1Bought"), nullptr);
}

TEST(Data, NoTwoStoredNamesShareAMember) {
    std::set<std::ptrdiff_t> offsets;
    for (const Field& field : StoredFields()) {
        // Inserting an offset that is already present reports false, which gives away two names
        // for one member.
        EXPECT_TRUE(offsets.insert(field.offset).second) << field.name;
    }
}

TEST(Data, StoredNamesReachTheRightMemberOfTheirFamily) {
    using enum EquipmentSlot;
    const Data data;
    // Names count from 1 and arrays from 0, so "transmoggedHeal10" is items[9] and "goal66" is
    // goals[65]. The wording can mislead: "currentShield" is the viewed tier, whereas
    // "currentItemLevel" belongs to the equipped panel.
    const std::map<std::string, ConstFieldPointer> members{
        {"coinHelmCostAnzeige", &data.statUpgrades[Heal].coinCostAnzeige},
        {"autoLPSwitch", &data.smithLines[Armor].switchedOn},
        {"totalArmoryLpsBoost", &data.armory[Heal].totalBoost},
        {"currentShield", &data.armory[Shield].viewedTier},
        {"activeShield", &data.armory[Shield].equippedTier},
        {"currentItemLevel", &data.armory[Weapon].equippedPanel.level},
        {"toEquipArmorItemExp", &data.armory[Armor].viewedPanel.exp},
        {"transmoggedHeal10", &data.armory[Heal].items[9].transmogged},
        {"weapon7Exp", &data.armory[Weapon].items[6].exp},
        {"armorSkillLevel", &data.skills[HeroStat::Defence].level},
        {"regTotemBoost", &data.totems[HeroStat::Regeneration].boost},
        {"lpBoost", &data.relics[Relic::Life].boost},
        {"schattenSchmiedeBought", &data.buildings[Building::SchattenSchmiede].bought},
        {"currentContainerFill", &data.soulForge.fill},
        {"shadowRunesToGetUpgradeLevel", &data.shadowForge.toGetUpgrade.level},
        {"minion4Bought", &data.minions[3].bought},
        {"killGoblinStatus", &data.questStatus[QuestKind::KillGoblin]},
        {"prestiged", &data.achievements[AchievementKind::Prestiges].current},
        {"ach17Total", &data.achievements[AchievementKind::VillagersEarned].total},
        {"goal66", &data.goals[65]},
    };
    for (const auto& [name, member] : members) {
        const Field* field = FindField(name);
        // Compares addresses rather than values, so a new record will do although many of its
        // members may be equal.
        EXPECT_TRUE(field != nullptr && field->In(data) == member) << name;
    }
}

TEST(Data, ANewGameResetsAllButTheKeptFields) {
    for (const bool flags : {false, true}) {
        Data data = BeforeFullReset(flags, false);
        Values expected = AfterFullReset(data);
        // A new game moves the claim time to one day after currentDailyTime. The rebirth test has
        // no such exception.
        expected["claimedRewardTime"] = data.currentDailyTime.AddDays(1);
        data.FullReset();
        ExpectValues(data, expected);
    }
}

TEST(Data, ARebirthAlsoKeepsWhatLastsTheWholeGame) {
    for (const bool flags : {false, true}) {
        Data data = BeforeFullReset(flags, true);
        Values expected = AfterFullReset(data);
        // Expected from the marketEinwohner of 3 set in BeforeFullReset.
        expected["einwohnerTotal"] = LargeNumber(23);
        data.FullReset();
        ExpectValues(data, expected);
    }
}

TEST(Data, ARebirthGrantsPointsOnlyFromAWholePointEach) {
    // With 3 rebirths, a power of 1 gives 3 points, while 0.5 gives none rather than 1.5 or a
    // rounded 1.
    for (const auto& [power, points] : {std::pair(0.5, 0), std::pair(1.0, 3)}) {
        Data data = BeforeFullReset(false, true);
        data.currentAPPower = power;
        data.FullReset();
        EXPECT_EQ(data.skillPoints, points);
    }
}

TEST(Data, APrestigeResetsOnlyTheRun) {
    for (const bool flags : {false, true}) {
        Data data = Scrambled(flags);
        Values expected = ValuesOf(data);
        for (const Row& row : ReadRows()) {
            // Takes the prestige value where the row has one, and otherwise expects the scrambled
            // value to remain.
            expected[row.name] = row.prestige.value_or(expected[row.name]);
        }
        data.PrestigeReset();
        ExpectValues(data, expected);
    }
}

} // namespace
} // namespace evermarch
