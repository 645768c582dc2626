/*
 * Runs the castle screen: each frame it limits the zoom, shows every building as offered, locked
 * or built, derives the villagers' boosts and writes the labels. Button presses arrive separately
 * through Buy, ShowEinwohnerBoost and CreateCastleName, which change the shared data or the
 * preferences. The next frame's run then reads those changes back, so the screen follows the data
 * and not the press.
 */
#include "progression/FestungsManager.h"

#include "core/CameraZoom.h"
#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/Prices.h"
#include "core/Timers.h"

namespace evermarch {
namespace {

using Methods::Notate;

constexpr std::string_view castleNameKey = "castle_name";
constexpr int castleNameGoal = 14;
// Used both for the test in IsStageReached and for the number on the lock, so the two cannot drift
// apart.
constexpr int shadowForgeStage = 400;
constexpr double materialBoostPerVillager = 0.0005;

} // namespace

// The sites are built through objects_, so that member has to stay declared before sites_.
FestungsManager::FestungsManager(Data& data, Platform& platform, CameraZoom& zoom)
    : data_(data), time_(platform.time), preferences_(platform.preferences), zoom_(zoom),
      objects_(platform.scene, "FestungsManager"),
      sites_(MakeForEach<Building>(
          [this](auto building) { return BuildingSite(objects_, building); })) {
    schattenSchmiedeButtonLocked_.SetText(shadowForgeStage);
}

void FestungsManager::FestungsManagerRun() {
    ClampZoom();
    for (const Building building : allBuildings) {
        ShowSite(building);
    }
    ShowUnlocks();
    RunVillagers();
    WriteLabels();
}

void FestungsManager::Buy(Building building) {
    Purchase& purchase = data_.buildings[building];
    // A press on a building that already stands must neither charge again nor draw another
    // villager.
    if (purchase.IsBought()) {
        return;
    }
    if (building == Building::Festung && !IsStageReached(building)) {
        // Calling an empty std::function throws, so the notice runs only once one has been set.
        if (stageMissing_) {
            stageMissing_();
        }
        return;
    }
    // A reference, because the price is taken from this same balance below.
    LargeNumber& balance = CurrencyOf(building);
    if (!CanAfford(balance, purchase.toBuyCost)) {
        return;
    }
    VillagerPurchase(data_);
    balance -= purchase.toBuyCost;
    // Hidden at once, without waiting for ShowSite in the next run.
    sites_[building].buyButton.Hide();
    purchase.bought = 1;
    if (building == Building::Mauer) {
        Raise(data_.mauerLevel);
    }
}

void FestungsManager::ShowEinwohnerBoost() {
    // Each call sets the full time again, so a repeated press extends the popup.
    data_.showEinwohnerBoost = popupSeconds;
}

void FestungsManager::CreateCastleName() {
    LatchGoal(data_, castleNameGoal);
    castleNameText_.SetText(inputText_.GetText());
    // The name has to be stored, since WriteLabels overwrites the label from the preferences on
    // each run.
    preferences_.SetString(castleNameKey, castleNameText_.GetText());
    preferences_.Save();
}

bool FestungsManager::IsStageReached(Building building) const {
    if (building == Building::Festung) {
        return data_.stageMaxReached >= data_.currentCastleStage;
    }
    // Stage 399 keeps the shadow forge locked and 400 opens it; buildings other than these two
    // have no stage condition.
    return building != Building::SchattenSchmiede || data_.stageMaxReached >= shadowForgeStage;
}

LargeNumber& FestungsManager::CurrencyOf(Building building) {
    return building == Building::SchattenSchmiede ? data_.soulStones : data_.gems;
}

void FestungsManager::ClampZoom() {
    // Both limits are read before the scale is corrected. Anything less than one step from zero
    // snaps to 0, and anything at or past the widest zoom is pinned there. Each button then swaps
    // with its "Max" counterpart, so one of each pair is visible.
    const bool nearest = zoom_.ScaleCurrent < CameraZoom::zoomStep;
    const bool widest = zoom_.ScaleCurrent >= CameraZoom::widestZoom;
    if (nearest) {
        zoom_.ScaleCurrent = 0;
    } else if (widest) {
        zoom_.ScaleCurrent = CameraZoom::widestZoom;
    }
    zoomIn_.SetShown(!nearest);
    zoomInMax_.SetShown(nearest);
    zoomOut_.SetShown(!widest);
    zoomOutMax_.SetShown(widest);
}

void FestungsManager::ShowSite(Building building) {
    const Purchase& purchase = data_.buildings[building];
    const BuildingSite& site = sites_[building];
    const bool built = purchase.IsBought();
    // Latched on every run while the building stands, not at the purchase. A goal of 0, as for the
    // Mauer, means that no guide step belongs to it.
    if (built && site.goal != 0) {
        LatchGoal(data_, site.goal);
    }
    site.whileBuilt.SetShown(built);
    site.untilBuilt.SetShown(!built);

    // The shadow forge's offer waits under its lock; the castle's takes the place of its own.
    const bool offered = !built && IsStageReached(building);
    site.buyButton.SetShown(building == Building::Festung ? offered : !built);
    // Testing offered first keeps a building whose stage is not reached from being highlighted,
    // however large the balance.
    site.highlights.SetShown(offered && CanAfford(CurrencyOf(building), purchase.toBuyCost));
    site.priceText.SetText("-", Notate(purchase.toBuyCost));
}

void FestungsManager::ShowUnlocks() {
    const auto stands = [this](Building building) { return data_.buildings[building].IsBought(); };
    lockedFestungButton_.SetShown(!IsStageReached(Building::Festung));
    schattenSchmiedeButtonLocked_.SetShown(!IsStageReached(Building::SchattenSchmiede));
    petBattleIcon_.SetShown(stands(Building::Farm));
    materialCounter_.SetShown(stands(Building::Taverne) || stands(Building::Mauer));
    // The runes outlast a rebirth, which their forge does not.
    runeCounters_.SetShown(stands(Building::SchattenSchmiede) || data_.shadowRunes > 0);
}

void FestungsManager::RunVillagers() {
    // The boosts' labels are those of the last frame.
    einwohnerTotalText_.SetText(data_.einwohnerTotal.ToText());
    einwohnerBoostText_.SetText("+ ", Notate(100 * showBoost_), "%");
    einwohnerMaterialBoostText_.SetText("+ ", Notate(100 * showMaterialBoost_), "%");

    // Kept without the 1 so that the label can show the bare gain. With 200 villagers and a
    // multiplier of 0.01 this is 2, which reads as 200 percent and makes the factor 3.
    showBoost_ = data_.einwohnerTotal * data_.einwohnerMultiplier;
    // 200 villagers give 0.1, a factor of 1.1.
    showMaterialBoost_ = data_.einwohnerTotal * materialBoostPerVillager;
    data_.einwohnerBoost = 1 + showBoost_;
    data_.einwohnerMaterialBoost = 1 + showMaterialBoost_;

    villagersPopup_.SetShown(RunPopupTimer(data_.showEinwohnerBoost, time_));
}

void FestungsManager::WriteLabels() {
    gemsText_.SetText(Notate(data_.gems));
    soulsText_.SetText(Notate(data_.souls));
    soulStonesText_.SetText(Notate(data_.soulStones));
    shadowRunesText_.SetText(Notate(data_.shadowRunes));
    materialText_.SetText(Notate(data_.baumaterial));
    needStageText_.SetText("Need Stage ", data_.currentCastleStage.ToText(), "!");
    castleNameText_.SetText(preferences_.GetString(castleNameKey));
}

} // namespace evermarch
