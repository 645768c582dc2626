/*
 * Derives from the highest stage reached which item tiers are open in each slot, equips the newest
 * one if auto-equip is on, and draws names, icons, level colours and pictures to match. For each
 * slot, EquipmentManagerRun lets SlotBackground colour the frames, then SlotManager unlocks tiers
 * and only afterwards shows the equipped item, so an automatically equipped item is drawn in the
 * same run. Tiers count from 1, and 0 is the empty slot. The scene objects are gathered once, in
 * the constructor.
 */
#include "equipment/EquipmentManager.h"

#include "core/Navigation.h"
#include "equipment/Equipping.h"

namespace evermarch {
namespace {

constexpr int stagesPerTier = 100;
/// One later than for an item that is equipped by hand.
constexpr int betterItemStage = 201;

constexpr float bobbingHeight = 10;
constexpr float bobbingSpeed = 8;

// clang-format off
/// From tier 0, the empty slot.
constexpr std::array<PerSlot<std::string_view>, itemTierCount + 1> tierNames{{
    {{"Fists",         "Elbow",          "Your skin",     "Your face"}},
    {{"Wooden stick",  "Bark shield",    "Cloth armor",   "Cloth helmet"}},
    {{"Wooden sword",  "Wooden shield",  "Leather armor", "Leather helmet"}},
    {{"Copper sword",  "Copper shield",  "Copper armor",  "Copper helmet"}},
    {{"Iron sword",    "Iron shield",    "Iron armor",    "Iron helmet"}},
    {{"Steel sword",   "Steel shield",   "Steel armor",   "Steel helmet"}},
    {{"Mithril sword", "Mithril shield", "Mithril armor", "Mithril helmet"}},
    {{"Dragon sword",  "Dragon shield",  "Dragon armor",  "Dragon helmet"}},
    {{"Bone sword",    "Bone shield",    "Bone armor",    "Bone helmet"}},
    {{"Royal sword",   "Royal shield",   "Royal armor",   "Royal helmet"}},
    {{"Holy sword",    "Holy shield",    "Holy armor",    "Holy helmet"}},
}};
// clang-format on

/// `Lila` is purple.
SceneGroup Frame(const SceneScope& objects, std::string_view name) {
    // The order is that of the colour numbers from LevelColour, 1 for the first and 6 for the
    // last.
    return objects.Group({Text(name, "BGGray"), Text(name, "BGGreen"), Text(name, "BGBlue"),
                          Text(name, "BGLila"), Text(name, "BGGold"), Text(name, "BGPlatin")});
}

/// The number of a level's colour within a frame; 0, which is none, for a negative level.
template <typename Level>
int LevelColour(const Level& level) {
    // Each entry is the last level of its colour: level 4 has passed none and gives 1, level 5
    // gives 2, and level 25 has passed all five and gives 6.
    constexpr std::array lastLevels{4, 9, 14, 19, 24};
    if (level < 0) {
        return 0;
    }
    const auto passed = [&level](int lastLevel) { return level > lastLevel; };
    return 1 + static_cast<int>(std::ranges::count_if(lastLevels, passed));
}

/// The first tier has no lock tile.
SceneGroup LockTiles(const SceneScope& armory, EquipmentSlot slot) {
    std::vector<SceneObject> locks;
    // Number 1 in this group is therefore tier 2. That does no harm as long as the group is shown
    // as a whole, as SlotManager does.
    for (int tier = 2; tier <= itemTierCount; ++tier) {
        locks.push_back(armory("Armory", Word(slot), "_", tier, "Locked"));
    }
    return SceneGroup(std::move(locks));
}

} // namespace

// The groups missing from the initialiser list start empty and are filled in the body, since they
// belong to some slots only or are looked up in the scope of ArmoryManager.
EquipmentManager::SlotObjects::SlotObjects(const SceneScope& objects, EquipmentSlot slot)
    : equippedFrames{Frame(objects, Word(slot)), Frame(objects, Text(Word(slot), "Armory")),
                     Frame(objects, Text(Word(slot), "Upgrade"))},
      tileFrames(MakeNumbered<itemTierCount>(
          [&](int tier) { return Frame(objects, Text(Word(slot), tier, "Armory")); })),
      nameTexts(objects.Group({Text(LowerWord(slot), "NameText"),
                               Text(LowerWord(slot), "UpgradeNameText"),
                               Text(LowerWord(slot), "ArmoryNameText")})),
      icons(objects.Family(itemTierCount, LowerWord(slot))),
      armoryIcons(objects.Family(itemTierCount, LowerWord(slot), "Armory")),
      pictures(objects, slot), nextTierText(objects("next", Word(slot), "Text")),
      nextTierPanel(objects("Next", Word(slot))),
      haveNewItem(objects("HaveNewItem", static_cast<int>(slot) + 1)) {
    // For the weapon the group stays empty, and SlotManager can call Show on it without asking for
    // the slot.
    if (slot != EquipmentSlot::Weapon) {
        nameObject = objects.Group({Text(LowerWord(slot), "Name")});
    }
    const SceneScope armory = objects.Of("ArmoryManager");
    tiles = armory.Family(itemTierCount, Text("Armory", Word(slot), "_"));
    lockTiles = LockTiles(armory, slot);
    const Text marker("NoActive", WordUnlessWeapon(slot), "Item");
    hasItemMarkers = armory.Group({marker, Text(marker, "CharScreen")});
}

// The lookups for slots_ and the members after it go through objects_, so objects_ has to stay
// declared before them.
EquipmentManager::EquipmentManager(Data& data, Platform& platform, const Navigation& navigation)
    : data_(data), time_(platform.time), navigation_(navigation),
      objects_(platform.scene, "EquipmentManager"),
      slots_(MakeForEach<EquipmentSlot>(
          [this](EquipmentSlot slot) { return SlotObjects(objects_, slot); })),
      homeBobbing_(objects_("moveObjectHome"), bobbingHeight, bobbingSpeed) {}

void EquipmentManager::EquipmentManagerRun() {
    for (const EquipmentSlot slot : allSlots) {
        SlotBackground(slot);
        SlotManager(slot);
        slots_[slot].nextTierPanel.Hide();
    }
    homeBobbing_.Run(time_);
    helmetSwitchOn_.SetShown(data_.helmetOn == 1);
    // Goes by the equipped tier alone; a worn transmog makes no difference to the shadow.
    handSchattenHome_.SetShown(data_.armory[EquipmentSlot::Shield].equippedTier > 0);
}

void EquipmentManager::SlotBackground(EquipmentSlot slot) {
    StatUpgrade& upgrade = data_.statUpgrades[slot];
    // A high-water mark: it follows the level up and stays where it is if the level drops.
    upgrade.levelMax = std::max(upgrade.levelMax, upgrade.level);

    // The armory copies the equipped item's level later in the frame, so this one lags by a frame.
    const ArmorySlot& armory = data_.armory[slot];
    const int equippedColour = LevelColour(armory.equippedPanel.level);
    for (const SceneGroup& frame : slots_[slot].equippedFrames) {
        frame.ShowOnly(equippedColour);
    }
    int tier = 0;
    for (const SceneGroup& frame : slots_[slot].tileFrames) {
        // The tier is raised before it is used, so the first frame belongs to item 1.
        frame.ShowOnly(LevelColour(armory.Item(++tier).level));
    }
}

void EquipmentManager::SlotManager(EquipmentSlot slot) {
    const SlotObjects& objects = slots_[slot];
    const ArmorySlot& armory = data_.armory[slot];
    objects.nameObject.Show();
    // A lock stays when its tier unlocks: the tile covers it.
    objects.lockTiles.Show();
    objects.nextTierText.SetText("Next item at stage ", armory.nextTierStage, "!");
    objects.pictures.ShowEmptySlot(armory.equippedTier == 0);
    UnlockTiers(slot);
    ShowEquippedItem(slot);
}

void EquipmentManager::UnlockTiers(EquipmentSlot slot) {
    // Below stage 1 the next stage, the new-item marker and the tiles all keep their last state.
    if (data_.stageMaxReached < 1) {
        return;
    }
    ArmorySlot& armory = data_.armory[slot];
    // A tier opens one stage after each full hundred: stage 100 gives 99 / 100 = 0, stage 101
    // gives 1 and stage 201 gives 2. The cap keeps the result a valid tier however far the hero
    // gets.
    const int newest = std::min((data_.stageMaxReached - 1) / stagesPerTier, itemTierCount);
    if (newest < itemTierCount) {
        // The first stage of the tier after the newest: with tier 2 open, 100 * 3 + 1 = 301. Once
        // the last tier is open there is no next one, and the old value stays.
        armory.nextTierStage = stagesPerTier * (newest + 1) + 1;
    }
    // Only a tier above the equipped one counts as new, and only once the armory is bought. With
    // auto-equip on, a lower tier that was equipped by hand is therefore replaced at the next run.
    const bool isNew =
        newest > 0 && armory.equippedTier < newest && data_.buildings[Building::Armory].IsBought();
    slots_[slot].haveNewItem.SetShown(isNew);
    if (isNew && data_.autoEquipOnOff == 1) {
        EquipTier(data_, slot, newest, betterItemStage);
        slots_[slot].hasItemMarkers.Show();
    }
    // Tiles are shown here but not hidden again.
    for (int tier = 1; tier <= newest; ++tier) {
        slots_[slot].tiles.Number(tier).Show();
    }
}

void EquipmentManager::ShowEquippedItem(EquipmentSlot slot) {
    const SlotObjects& objects = slots_[slot];
    const ArmorySlot& armory = data_.armory[slot];
    const int tier = armory.equippedTier;
    // Keeps the lookup in tierNames within its rows, where at would throw; for any other tier the
    // last name stays.
    if (tier >= 0 && tier <= itemTierCount) {
        objects.nameTexts.SetText(tierNames.at(tier)[slot]);
    }
    // The icons follow the equipped tier, while the pictures below may show a transmog in its
    // place.
    objects.icons.ShowOnly(tier);
    objects.armoryIcons.ShowOnly(tier);
    objects.pictures.Show(
        armory, {.heroScreenOpen = navigation_.CharScreenON(), .helmetOn = data_.helmetOn == 1});
}

} // namespace evermarch
