/*
 * Binds the shared forge container to its stocks, soul stones in and shadow runes out. Each run
 * step sets the marker that calls for the player, does the container's upkeep, writes the labels
 * and runs the container with the current rate.
 */
#include "progression/SchattenSchmiedeManager.h"

#include "core/Methods.h"

namespace evermarch {
namespace {

using Methods::Notate;

// The member pointers tell the container which fields of Data to work on. The input is the stock
// that the soul forge puts out, so the two forges form a chain.
constexpr ForgeKind shadowForge{
    .forge = &Data::shadowForge,
    .input = &Data::soulStones,
    .output = &Data::shadowRunes,
    .achievement = AchievementKind::ShadowRunesEarned,
    .pourGoal = 39,
    .capacityStep = 5,
    .ratePet = 5,
    .names = {.capacityWord = "shadowRunesContainer",
              .rateWord = "shadowRunesToGet",
              .emptyMarker = "HaveActionShadowRunesContainerEmpty",
              .reward = "ShadowRunesReward",
              .rewardText = "shadowRunesRewardText",
              .buttonText = "shadowRunesToGetButtonText",
              .bar = "ShadowRunesContainerBar",
              .barWord = "shadowRunesContainer"},
};

/// Waiting runes call for the player only once the container is down to this.
constexpr int nearlyEmpty = 1;

} // namespace

SchattenSchmiedeManager::SchattenSchmiedeManager(Data& data, Platform& platform)
    : data_(data), objects_(platform.scene, "SchattenSchmiedeManager"),
      container_(shadowForge, data, platform.time, objects_) {}

void SchattenSchmiedeManager::SchattenSchmiedeRun() {
    const Forge& forge = data_.shadowForge;
    // With runes waiting, a fill of 1 lights the marker and a fill of 2 does not.
    haveRunesToGet_.SetShown(forge.toGetButton > 0 && forge.fill <= nearlyEmpty);
    container_.RunUpkeep();
    WriteLabels();
    ShadowRunesContainerRun();
}

void SchattenSchmiedeManager::WriteLabels() {
    shadowRunesTexts_.SetText(Notate(data_.shadowRunes));
    soulStonesText_.SetText(Notate(data_.soulStones));
    shadowRunesToGetText_.SetText("+", Notate(data_.shadowForge.toGet));
}

void SchattenSchmiedeManager::ShadowRunesContainerRun() {
    // No pet factor is applied here, unlike in the soul forge, so this equals the rate on the
    // label.
    container_.RunContainer(data_.shadowForge.toGet);
}

} // namespace evermarch
