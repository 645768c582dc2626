#pragma once

#include "core/Data.h"
#include "core/Fields.h"
#include "platform/Text.h"

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace evermarch {

/// The start values of an upgrade.
struct UpgradeStart {
    int level = 0;
    double power = 0;
    double costs = 0;
    double powerMults = 0;
    double costsMults = 0;
};

/// Collects the description of the record, one row for each stored field. A row points at a member
/// of one sample record, and so at that member of every record.
///
/// A row marked "Computed" holds the value of a new record; `Data::FullReset` works out the rest.
class FieldTable {
public:
    explicit FieldTable(const Data& sample) : sample_(&sample) {}

    /// A start value is converted to the member's type.
    template <typename T>
    using Value = std::type_identity_t<T>;

    template <typename T>
    void Add(ResetScope scope, std::string_view name, const T& member, Value<T> start) {
        Append(scope, name, &member, scope == ResetScope::None ? T{} : start);
    }

    /// Set by a prestige, a rebirth and a new game.
    template <typename T>
    void PerRun(std::string_view name, const T& member, Value<T> start, Value<T> prestige) {
        Add(ResetScope::Both, name, member, start);
        fields_.back().prestige = prestige;
    }
    template <typename T>
    void PerRun(std::string_view name, const T& member, Value<T> start) {
        PerRun(name, member, start, start);
    }

    /// Set by a rebirth and a new game.
    template <typename T>
    void PerRebirth(std::string_view name, const T& member, Value<T> start) {
        Add(ResetScope::Both, name, member, start);
    }

    /// Set by a new game only.
    template <typename T>
    void PerGame(std::string_view name, const T& member, Value<T> start) {
        Add(ResetScope::New, name, member, start);
    }

    /// Set by no reset.
    template <typename T>
    void Kept(std::string_view name, const T& member) {
        Add(ResetScope::None, name, member, T{});
    }

    /// A row that starts at zero for each member, numbered from 1: `goal1` to `goal66`.
    template <typename T, std::size_t count>
    void Numbered(ResetScope scope, std::string_view before, const std::array<T, count>& members,
                  std::string_view after = {}) {
        for (std::size_t index = 0; index < count; ++index) {
            Add(scope, Text(before, index + 1, after), members[index], T{});
        }
    }

    /// The rows of an upgrade, from `<word>UpgradeLevel` to `<word>UpgradeBaseCostsMults`.
    template <std::derived_from<Upgrade> Kind>
    void Levels(std::string_view word, const Kind& upgrade, const UpgradeStart& start,
                ResetScope scope = ResetScope::Both) {
        const Text name(word, "Upgrade");
        Add(scope, Text(name, "Level"), upgrade.level, start.level);
        Add(scope, Text(name, "BasePower"), upgrade.basePower, start.power);
        Add(scope, Text(name, "BaseCosts"), upgrade.baseCosts, start.costs);
        if constexpr (std::derived_from<Kind, GrowingUpgrade>) {
            Add(scope, Text(name, "BasePowerMults"), upgrade.basePowerMults, start.powerMults);
        }
        Add(scope, Text(name, "BaseCostsMults"), upgrade.baseCostsMults, start.costsMults);
    }

    std::vector<Field> Take() { return std::move(fields_); }

private:
    void Append(ResetScope scope, std::string_view name, const void* member,
                const FieldValue& start);

    const Data* sample_;
    std::vector<Field> fields_;
};

// The sections of the description. `StoredFields` puts them in order.

// FieldsGeneral.cpp
void DescribeSwitchesAndTimers(FieldTable& table, const Data& data);
void DescribeCoinTiers(FieldTable& table, const Data& data);
void DescribeHomeScreen(FieldTable& table, const Data& data);
void DescribeLooksAndPlayTime(FieldTable& table, const Data& data);
void DescribeFrameRate(FieldTable& table, const Data& data);

// FieldsBattle.cpp
void DescribeHealth(FieldTable& table, const Data& data);
void DescribeHeroLevel(FieldTable& table, const Data& data);
void DescribeStages(FieldTable& table, const Data& data);
void DescribeFight(FieldTable& table, const Data& data);
void DescribeBackgrounds(FieldTable& table, const Data& data);
void DescribeWaitsAndDeath(FieldTable& table, const Data& data);

// FieldsEquipment.cpp
void DescribeStatUpgrades(FieldTable& table, const Data& data);
void DescribeTierUnlocks(FieldTable& table, const Data& data);
void DescribeArmorySlots(FieldTable& table, const Data& data);
void DescribeTransmogs(FieldTable& table, const Data& data);
void DescribeArmoryItems(FieldTable& table, const Data& data);

// FieldsProgression.cpp
void DescribePrestige(FieldTable& table, const Data& data);
void DescribeAttributePoints(FieldTable& table, const Data& data);
void DescribeSkills(FieldTable& table, const Data& data);
void DescribeRelics(FieldTable& table, const Data& data);
void DescribeRebirth(FieldTable& table, const Data& data);
void DescribeTrainings(FieldTable& table, const Data& data);
void DescribePets(FieldTable& table, const Data& data);

// FieldsCastle.cpp
void DescribeMarket(FieldTable& table, const Data& data);
void DescribeWallAndVillagers(FieldTable& table, const Data& data);
void DescribeBuildings(FieldTable& table, const Data& data);
void DescribeSoulHarvester(FieldTable& table, const Data& data);
void DescribeSoulForge(FieldTable& table, const Data& data);
void DescribeTotems(FieldTable& table, const Data& data);
void DescribeTavern(FieldTable& table, const Data& data);
void DescribeShadowForge(FieldTable& table, const Data& data);

// FieldsRewards.cpp
void DescribeGuide(FieldTable& table, const Data& data);
void DescribeAchievements(FieldTable& table, const Data& data);
void DescribeQuests(FieldTable& table, const Data& data);
void DescribeDailyReward(FieldTable& table, const Data& data);
void DescribeDiamondsAndBoosts(FieldTable& table, const Data& data);

} // namespace evermarch
