/*
 * Trains the adopted pets over time and turns their levels into boosts. A run goes through the
 * pets in order, refreshes each pen and adds the active boosts up to one factor, while the passive
 * boosts stay separate for each pet. Levels are not gained by the run: it stops a full timer at
 * its goal, and the player's press collects the level from there.
 */
#include "progression/PetManager.h"

#include "progression/GainText.h"
#include "progression/LevelTimer.h"

namespace evermarch {
namespace {

// Indexed by the pet's number less 1, like `data_.pets`: at stage 200 pets 1 and 2 are unlocked.
constexpr std::array<int, petCount> unlockStages{75, 200, 400, 600, 800, 1000};
constexpr int firstPetGoal = 19;

} // namespace

PetManager::Pen::Pen(const SceneScope& objects, int number)
    : panel(objects("Pet", number, "Show")), locked(objects("pet", number, "Locked")),
      havePet({objects("Pet", number, "HavePet"), objects("Pet", number, "HavePet2")}),
      notAdopted({objects("Pet", number, "NotEquipped"), objects("Pet", number, "EquipButton")}),
      haveLevelUp(objects("Pet", number, "HaveLevelUp")),
      timerFull({objects("Pet", number, "HaveLevelUp2"), objects("Pet", number, "HaveLevelUp3")}),
      levelText(objects("pet", number, "LevelText")),
      totalBoostText(objects("pet", number, "TotalBoostText")),
      passiveBoostText(objects("pet", number, "PassiveBoostText")),
      barFill(objects("pet", number, "BarFill")) {
    // The stage is a constant, so its text is written once and later runs only show or hide it.
    locked.SetText(unlockStages[number - 1]);
}

PetManager::PetManager(Data& data, Platform& platform)
    : data_(data), time_(platform.time), objects_(platform.scene, "PetManager"),
      pens_(MakeNumbered<petCount>([this](int number) { return Pen(objects_, number); })) {}

void PetManager::PetManagerRun() {
    // Written before the sum is made, so it shows the total of the run before.
    totalPetBoostText_.SetText("+ ", Methods::Notate(100 * (data_.petTotalActivBoost - 1)), "%");

    LargeNumber activeBoosts;
    for (int number = 1; number <= petCount; ++number) {
        RunPet(number);
        activeBoosts += data_.pets[number - 1].showTotalBoost;
    }
    // Boosts are added and not multiplied: 0.5 and 0.25 make a factor of 1.75, and no boost at all
    // makes 1.
    data_.petTotalActivBoost = 1 + activeBoosts;
}

void PetManager::EquipPet(int number) {
    VillagerPurchase(data_);
    LatchGoal(data_, firstPetGoal);
    data_.activePet = number;
}

void PetManager::PetLevelUp(int number) {
    Pet& pet = data_.pets.at(number - 1);
    // Does nothing unless the timer stands exactly at its goal, the state in which `Train` leaves
    // a timer that ran over.
    CollectLevel(data_, QuestKind::PetLevel, pet.timer, pet.level);
}

void PetManager::RunPet(int number) {
    Pet& pet = data_.pets[number - 1];
    const Pen& pen = pens_[number - 1];
    const bool unlocked = data_.stageMaxReached >= unlockStages[number - 1];
    const bool adopted = data_.activePet >= number;

    pen.locked.SetShown(!unlocked);
    pen.panel.SetShown(unlocked);
    if (unlocked) {
        pen.havePet.SetShown(!adopted);
    }
    pen.notAdopted.SetShown(!adopted);
    Train(pet, pen, adopted);

    pen.levelText.SetText(pet.level.ToText());
    pen.totalBoostText.SetText(GainText(pet.showTotalBoost));
    pen.passiveBoostText.SetText(GainText(pet.showPassiveBoost));
    // Stored as a factor, so a pet without a gain leaves its income unchanged.
    pet.passiveBoost = 1 + pet.showPassiveBoost;
}

/// A pet that is not adopted keeps the boosts that it last had.
void PetManager::Train(Pet& pet, const Pen& pen, bool adopted) {
    if (adopted) {
        pet.timer.currentTime += time_.deltaTime;
        pet.showTotalBoost = TrainedGain(pet.boostToGet, pet.mults, pet.level);
        // Grows evenly with the level, 0.05 at level 4 giving 0.2, while the active boost above
        // grows by a power.
        pet.showPassiveBoost = pet.passiveBaseBoost * pet.level;
    }
    pen.timerFull.SetShown(IsFull(pet.timer));
    pen.barFill.SetFill(FillOf(pet.timer));
    // Comes last because it cuts the timer back: 60.2 of 60 becomes 60, and the mark reports that
    // it had run over.
    pen.haveLevelUp.SetShown(ClampTimer(pet.timer));
}

} // namespace evermarch
