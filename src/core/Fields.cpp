/*
 * Builds the list of stored fields on first use, by running the sections over one blank record,
 * and keeps it for the rest of the program. Lookup by name goes through an index built over that
 * list. To reach a value, a field adds its offset to a record's address and takes the type from
 * its start value.
 */
#include "core/Fields.h"

#include "core/FieldTable.h"

#include <map>
#include <vector>

namespace evermarch {

namespace {

/// This order is part of the save format.
constexpr std::array sections{
    DescribeSwitchesAndTimers,
    DescribeCoinTiers,
    DescribeHomeScreen,
    DescribeGuide,
    DescribeLooksAndPlayTime,
    DescribeStatUpgrades,
    DescribeMarket,
    DescribeWallAndVillagers,
    DescribeHealth,
    DescribeHeroLevel,
    DescribeStages,
    DescribeFight,
    DescribePrestige,
    DescribeAttributePoints,
    DescribeSkills,
    DescribeRelics,
    DescribeBuildings,
    DescribeAchievements,
    DescribeSoulHarvester,
    DescribeSoulForge,
    DescribeTotems,
    DescribeQuests,
    DescribeBackgrounds,
    DescribeTierUnlocks,
    DescribeWaitsAndDeath,
    DescribeTavern,
    DescribeArmorySlots,
    DescribeTransmogs,
    DescribeArmoryItems,
    DescribeDailyReward,
    DescribeDiamondsAndBoosts,
    DescribeRebirth,
    DescribeTrainings,
    DescribePets,
    DescribeFrameRate,
    DescribeShadowForge,
};

std::vector<Field> DescribeRecord() {
    // The sample may end with this function, because the rows keep byte offsets and no addresses.
    const Data sample{Data::Blank{}};
    FieldTable table(sample);
    for (const auto describe : sections) {
        describe(table, sample);
    }
    return table.Take();
}

std::map<std::string_view, const Field*> IndexByName() {
    std::map<std::string_view, const Field*> index;
    for (const Field& field : StoredFields()) {
        // The keys view names owned by the static list, which does not change after it is built;
        // of two equal names the first would stay.
        index.emplace(field.name, &field);
    }
    return index;
}

} // namespace

FieldPointer Field::In(Data& data) const {
    std::byte* const place = reinterpret_cast<std::byte*>(&data) + offset;
    // Only the type held by `start` matters here, not its value: an `int` start yields an `int*`.
    return std::visit(
        [place]<typename T>(const T&) { return FieldPointer(reinterpret_cast<T*>(place)); }, start);
}

ConstFieldPointer Field::In(const Data& data) const {
    // Nothing is written: the pointer is made const again at once.
    return std::visit([](const auto* member) { return ConstFieldPointer(member); },
                      In(const_cast<Data&>(data)));
}

FieldValue Field::Get(const Data& data) const {
    return std::visit([](const auto* member) { return FieldValue(*member); }, In(data));
}

void Field::Set(Data& data, const FieldValue& value) const {
    // `std::get` throws `std::bad_variant_access` on another type, so a `double` for an `int`
    // field leaves the member untouched.
    std::visit([&value]<typename T>(T* member) { *member = std::get<T>(value); }, In(data));
}

std::span<const Field> StoredFields() {
    static const std::vector<Field> fields = DescribeRecord();
    return fields;
}

const Field* FindField(std::string_view name) {
    static const auto index = IndexByName();
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

} // namespace evermarch
