/*
 * Two short timers in the shared data drive the pictures. The cloud needs damage per second of at
 * least ten times the enemy's full health, and the finishing blow shows up to that same limit,
 * where it hides the cloud. Both steps show what an earlier call chose, so a new picture appears
 * one call later.
 */
#include "battle/FightEffects.h"

namespace evermarch {
namespace {

constexpr int pictureCount = 10;
constexpr double cloudSeconds = 0.1;

/// The slice begins when this much of the enemy's health is left.
constexpr double finishingShare = 0.1;
constexpr int quickSliceOdds = 3;
constexpr double quickSliceSeconds = 0.1;
constexpr double sliceSeconds = 0.3;

} // namespace

FightEffects::FightEffects(Data& data, const FrameTime& time, Random& random,
                           const SceneScope& objects)
    : data_(data), time_(time), random_(random), shadowCloud_(objects("ShadowCloud")),
      clouds_(objects.Family(pictureCount, "Cloud")),
      slices_(objects.Family(pictureCount, "Slice")),
      punches_(objects.Family(pictureCount, "Punch")) {}

void FightEffects::RunCloud(const Odds& odds) {
    if (data_.showCloudTime > 0 && odds.AtLeast(cloudOdds)) {
        shadowCloud_.Show();
        clouds_.ShowOnly(chooseCloud_);
        data_.showCloudTime -= time_.deltaTime;
        return;
    }
    const int drawn = random_.Range(1, pictureCount + 1);
    // A repeated draw moves on by one, so 4 after 4 becomes 5. After 10 there is no next picture,
    // so it stays.
    chooseCloud_ = drawn == chooseCloud_ && drawn < pictureCount ? drawn + 1 : drawn;
    data_.showCloudTime = cloudSeconds;
}

void FightEffects::RunFinishingSlice(const Odds& odds) {
    ShowSlice(odds);
    // With a full health of 200 the blow starts at 20. The flag keeps it from starting again until
    // it is set back to 0.
    if (data_.enemyHealth <= odds.enemyHealth * finishingShare && data_.doingOneTimeSlice == 0) {
        chooseSlice_ = random_.Range(1, pictureCount + 1);
        data_.showSliceTime = odds.AtLeast(quickSliceOdds) ? quickSliceSeconds : sliceSeconds;
        data_.doingOneTimeSlice = 1;
    }
}

void FightEffects::ShowSlice(const Odds& odds) {
    const bool slicing = data_.showSliceTime > 0 && odds.AtMost(cloudOdds);
    const bool armed = data_.armory[EquipmentSlot::Weapon].equippedTier >= 1;
    slices_.ShowOnly(slicing && armed ? chooseSlice_ : 0);
    punches_.ShowOnly(slicing && !armed ? chooseSlice_ : 0);
    if (slicing) {
        shadowCloud_.Hide();
        clouds_.Hide();
    }
    // Once the odds pass the limit, the time left is dropped and not kept for later.
    data_.showSliceTime = slicing ? data_.showSliceTime - time_.deltaTime : 0;
}

} // namespace evermarch
