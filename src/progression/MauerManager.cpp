/*
 * Turns the wall's level into a price, a boost and a picture. A run refreshes the marks, the scene
 * and the labels, and stores the price that the next purchase will pay. The purchase itself only
 * raises the level and takes the material; the new boost follows in the next run.
 */
#include "progression/MauerManager.h"

#include "core/Counting.h"
#include "core/Feeds.h"
#include "core/Methods.h"
#include "core/Prices.h"
#include "progression/GainText.h"

#include <algorithm>

namespace evermarch {
namespace {

using Methods::Notate;

constexpr double boostGrowth = 1.1;
// The growth above as the label gives it, (1.1 - 1) * 100 = 10, so both must change together.
constexpr int boostGrowthPercent = 10;

constexpr int levelsPerStage = 10;
constexpr int wallCount = 6;
constexpr int pathCount = 4;
constexpr int fireCount = 3;

} // namespace

MauerManager::MauerManager(Data& data, Scene& scene)
    : data_(data), objects_(scene, "MauerManager"), walls_(objects_.Family(wallCount, "mauer")),
      paths_(objects_.Family(pathCount, "weg")), fires_(objects_.Family(fireCount, "feuer")) {}

void MauerManager::MauerRun() {
    affordableMarkers_.SetShown(CanAffordWithMargin(data_.baumaterial, mauerUpgradeCost_));
    ShowStage();
    // Set after the markers, which were therefore tested against the price of the run before.
    mauerUpgradeCost_ =
        LevelCurve(data_.mauerUpgradeBaseCost, data_.mauerUpgradeBaseCostMults, data_.mauerLevel);
    WriteLabels();

    // The boost applies even before the wall is built.
    showMauerBoost_ = LevelCurve(data_.mauerBaseBoost, boostGrowth, data_.mauerLevel);
    // The 1 makes it a factor, so a boost of 0.25 multiplies by 1.25.
    data_.mauerTotalBoost = 1 + showMauerBoost_;
}

void MauerManager::BuyMauerUpgrade() {
    if (!CanAffordWithMargin(data_.baumaterial, mauerUpgradeCost_)) {
        return;
    }
    VillagerPurchase(data_);
    FeedQuest(data_, QuestKind::Wall);
    Raise(data_.mauerLevel);
    data_.baumaterial -= mauerUpgradeCost_;
}

/// Every ten levels bring a grander wall, one more path (Weg) and a larger fire (Feuer).
void MauerManager::ShowStage() {
    // Level 25 has gained 2 stages: the third wall, paths 1 and 2, and the second fire. Walls and
    // fires replace one another, while paths add up. The sixth wall comes at level 50 and stays.
    const int stagesGained = data_.mauerLevel / levelsPerStage;
    walls_.ShowOnly(data_.mauerLevel > 0 ? std::min(1 + stagesGained, wallCount) : 0);
    for (int path = 1; path <= pathCount; ++path) {
        paths_.Number(path).SetShown(path <= stagesGained);
    }
    fires_.ShowOnly(std::min(stagesGained, fireCount));
}

void MauerManager::WriteLabels() {
    currentMaterialText_.SetText(Notate(data_.baumaterial));
    mauerTotalBoostText_.SetText(GainText(showMauerBoost_));
    mauerBaseBoostText_.SetText("+", boostGrowthPercent, "%");
    mauerUpgradeCostText_.SetText("-", Notate(mauerUpgradeCost_));
    mauerLevelText_.SetText(data_.mauerLevel);
}

} // namespace evermarch
