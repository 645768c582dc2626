/*
 * Runs the armory screen: player actions change the slots' data or start a popup timer, and the
 * next run shows the result. ArmoryManagerRun first refreshes the locks and marks, then levels the
 * items through ArmoryItemsRun, and last writes the panels from the copies made there. That order
 * matters, because later steps read what earlier ones left in the data and even in the scene.
 * Tiers count from 1, and 0 stands for no item or no look.
 */
#include "equipment/ArmoryManager.h"

#include "core/Feeds.h"
#include "core/Prices.h"
#include "core/Timers.h"
#include "equipment/ArmoryItems.h"
#include "equipment/Equipping.h"

namespace evermarch {
namespace {

constexpr int transmogStage = 300;
constexpr int autoEquipStage = 500;
constexpr int transmogDiamonds = 25;

constexpr int betterItemStage = 200;
constexpr int transmogGoal = 35;
constexpr int autoEquipGoal = 42;

// The tier is tested first because only a valid one may be used to fetch an item. With no look
// chosen the answer is false.
bool OwnsViewedLook(const ArmorySlot& armory) {
    return IsItemTier(armory.currentTransmog) &&
           armory.Item(armory.currentTransmog).transmogged == 1;
}

} // namespace

ArmoryManager::Tab::Tab(const SceneScope& objects, EquipmentSlot slot)
    : labels(objects, slot), screen(objects(Word(slot), "Screen")),
      buttonActive(objects(Word(slot), "ScreenButtonActive")),
      totalBox(objects("Total", Word(slot), "Boost")),
      panel(objects(WordUnlessWeapon(slot), "InfoScreen")),
      heroPanel(objects(WordUnlessWeapon(slot), "InfoCharScreen")),
      heroBoostBox(objects("CharScreenArmory", Word(slot), "Boost")),
      hasItem({objects("NoActive", WordUnlessWeapon(slot), "Item"),
               objects("NoActive", WordUnlessWeapon(slot), "ItemCharScreen")}),
      equippedMarks(objects.Family(itemTierCount, Text("Armory", Word(slot), "_"), "Active")),
      viewedMarks(objects.Family(itemTierCount, Text("Armory", Word(slot), "_"), "Viewed")),
      viewedIsEquipped(objects("Equipped", WordUnlessWeapon(slot))),
      viewedIsOther(
          {objects("CurrentItem", WordUnlessWeapon(slot)), objects("Equip", Word(slot), "Button")}),
      transmogLock(objects("TransmogStageReached", Word(slot))),
      transmogControl(objects("Transmog", Word(slot), "Button")),
      transmogWorn(objects("Transmoged", Word(slot))),
      transmogApply(objects("toTransmog", WordUnlessWeapon(slot))),
      transmogPrice(objects("show", Word(slot), "TransmogCost")) {
    // The lock's label is the stage that opens it. It is constant, so writing it once is enough.
    transmogLock.SetText(transmogStage);
    // Negated to read as a deduction, -25.
    transmogPrice.SetText(-transmogDiamonds);
}

void ArmoryManager::Tab::SetOpen(bool open) const {
    screen.SetShown(open);
    buttonActive.SetShown(open);
    totalBox.SetShown(open);
}

// The tabs are built from objects_, which therefore has to be declared before tabs_.
ArmoryManager::ArmoryManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "ArmoryManager"),
      tabs_(MakeForEach<EquipmentSlot>([this](auto slot) { return Tab(objects_, slot); })) {
    // Opens the weapon tab as the first one. The other tabs are left as the scene has them.
    tabs_[EquipmentSlot::Weapon].SetOpen(true);
    lockedAutoEquip_.SetText(autoEquipStage);
}

void ArmoryManager::ArmoryManagerRun() {
    // The actions set these timers to popupSeconds, and this counts them down. An action that
    // repeats while its popup shows starts the time over.
    showNeedItemStage_.SetShown(RunPopupTimer(showNeedStageTime_, time_));
    changedSkinPopUp_.SetShown(RunPopupTimer(showChangedSkinTime_, time_));
    // Must come before ArmoryItemsRun, where ShowPanelControls reads whether the transmog lock is
    // shown.
    ShowSwitchesAndLocks();
    for (const EquipmentSlot slot : allSlots) {
        MarkItems(slot);
    }
    ArmoryItemsRun();
    // Comes after ArmoryItemsRun so that the panels and the comparison use this frame's copies.
    InfoScreenRun();
    for (const EquipmentSlot slot : allSlots) {
        tabs_[slot].labels.WriteTabTotals(data_.armory[slot]);
        tabs_[slot].heroBoostBox.SetShown(data_.armory[slot].equippedTier != 0);
    }
}

void ArmoryManager::ArmoryItemsRun() {
    for (const EquipmentSlot slot : allSlots) {
        ShowPanelControls(slot);
        tabs_[slot].labels.FillBars(data_.armory[slot]); // From the last frame's copies.
        tabs_[slot].labels.WriteNames(data_.armory[slot]);
        RunSlotItems(data_, slot);
    }
}

void ArmoryManager::InfoScreenRun() {
    for (const EquipmentSlot slot : allSlots) {
        const ArmoryLabels& labels = tabs_[slot].labels;
        ShowTransmogPrice(slot);
        labels.WritePanels(data_.armory[slot]);
        labels.WriteSlotTotal(data_.armory[slot]);
        labels.WriteComparison(data_.armory[slot]);
    }
}

void ArmoryManager::HideItemPanels() {
    for (const Tab& tab : tabs_) {
        tab.panel.Hide();
        tab.heroPanel.Hide();
    }
}

void ArmoryManager::NavigateArmoryScreen(std::string_view location) {
    for (const EquipmentSlot slot : allSlots) {
        // Exactly the tab whose name matches is opened and the others are closed, so an unknown
        // location closes all of them. The temporary Text lives until the comparison is done,
        // which keeps its view valid.
        tabs_[slot].SetOpen(location == Text(Word(slot), "Screen").View());
    }
    // A panel left open would still show an item of the tab that was just left.
    HideItemPanels();
}

void ArmoryManager::InfoScreen(EquipmentSlot slot, int tier) {
    data_.armory[slot].viewedTier = tier;
    // The look to transmog follows the viewed item, so Transmog and its price refer to the tier on
    // the panel.
    data_.armory[slot].currentTransmog = tier;
    tabs_[slot].screen.Show();
    tabs_[slot].buttonActive.Show();
    tabs_[slot].panel.Show();
}

void ArmoryManager::ActiveInfoScreen(EquipmentSlot slot) {
    ArmorySlot& armory = data_.armory[slot];
    if (armory.equippedTier >= 1) {
        // Only the viewed tier changes here. The look chosen for a transmog is left alone.
        armory.viewedTier = armory.equippedTier;
        tabs_[slot].heroPanel.Show();
    } else {
        // With nothing equipped no panel opens, and the next ArmoryManagerRun shows the popup
        // instead.
        showNeedStageTime_ = popupSeconds;
    }
}

void ArmoryManager::Equip(EquipmentSlot slot) {
    EquipTier(data_, slot, data_.armory[slot].viewedTier, betterItemStage);
    // Shows the item at once. MarkItems decides this again from the equipped tier on its next run.
    tabs_[slot].hasItem.Show();
}

void ArmoryManager::SwitchAutoEquip() {
    if (data_.autoEquipOnOff != 0) {
        data_.autoEquipOnOff = 0;
    } else {
        // The goal is latched only when switching on, not when switching off.
        LatchGoal(data_, autoEquipGoal);
        data_.autoEquipOnOff = 1;
    }
}

void ArmoryManager::Transmog(EquipmentSlot slot) {
    ArmorySlot& armory = data_.armory[slot];
    const int tier = armory.currentTransmog;
    // A look that is already owned skips the payment. Otherwise a missing tier or too few diamonds
    // ends the call before anything has changed. With 30 diamonds the first wearing leaves 5, and
    // wearing the same look again costs nothing.
    if (!OwnsViewedLook(armory)) {
        if (!IsItemTier(tier) || !CanAfford(data_.diamonds, transmogDiamonds)) {
            return;
        }
        data_.diamonds -= transmogDiamonds;
        // Ownership is kept with the item, so it outlasts a change to another look or
        // RemoveTransmog.
        armory.Item(tier).transmogged = 1;
    }
    // Reached for new and owned looks alike, so both bring up the popup.
    showChangedSkinTime_ = popupSeconds;
    LatchGoal(data_, transmogGoal);
    // Both fields are kept equal here and in RemoveTransmog. ShowPanelControls takes a match with
    // either as worn.
    armory.activeTransmog = armory.saveTransmog = tier;
}

void ArmoryManager::RemoveTransmog(EquipmentSlot slot) {
    // Takes the look off by setting tier 0. The items keep their transmogged mark.
    data_.armory[slot].activeTransmog = data_.armory[slot].saveTransmog = 0;
}

void ArmoryManager::ShowSwitchesAndLocks() const {
    // The button and its lock test opposite conditions, so one of them shows at a time. At stage
    // 500 exactly it is the button.
    autoEquipButton_.SetShown(data_.stageMaxLeader >= autoEquipStage);
    lockedAutoEquip_.SetShown(data_.stageMaxLeader < autoEquipStage);
    autoEquipButtonOn_.SetShown(data_.autoEquipOnOff == 1);
    autoEquipButtonOff_.SetShown(data_.autoEquipOnOff != 1);
    for (const Tab& tab : tabs_) {
        tab.transmogLock.SetShown(data_.stageMaxLeader < transmogStage);
    }
    transmogOn_.SetShown(data_.TransmogOn == 1);
}

void ArmoryManager::MarkItems(EquipmentSlot slot) const {
    const ArmorySlot& armory = data_.armory[slot];
    tabs_[slot].equippedMarks.ShowOnly(armory.equippedTier);
    tabs_[slot].viewedMarks.ShowOnly(armory.viewedTier);
    tabs_[slot].hasItem.SetShown(armory.equippedTier > 0);
}

void ArmoryManager::ShowPanelControls(EquipmentSlot slot) const {
    const ArmorySlot& armory = data_.armory[slot];
    const Tab& tab = tabs_[slot];
    tab.viewedIsEquipped.SetShown(armory.viewedTier == armory.equippedTier);
    tab.viewedIsOther.SetShown(armory.viewedTier != armory.equippedTier);

    const bool worn = armory.currentTransmog == armory.activeTransmog ||
                      armory.currentTransmog == armory.saveTransmog;
    tab.transmogWorn.SetShown(worn);
    // Asks the lock object itself rather than the stage, so the lock must have been updated first.
    // A look that is worn offers no button either.
    tab.transmogControl.SetShown(!worn && !tab.transmogLock.IsShown());
}

void ArmoryManager::ShowTransmogPrice(EquipmentSlot slot) const {
    const bool owned = OwnsViewedLook(data_.armory[slot]);
    tabs_[slot].transmogPrice.SetShown(!owned);
    // An owned look can be applied whatever the balance, and a new one only if the diamonds
    // suffice. The price disappears once the look is owned.
    tabs_[slot].transmogApply.SetShown(owned || CanAfford(data_.diamonds, transmogDiamonds));
}

} // namespace evermarch
