#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

namespace evermarch {

/// The farm's six pets. Their active boosts add up to one factor on all hero stats, and the
/// passive boost of each raises one kind of income.
class PetManager {
public:
    PetManager(Data& data, Platform& platform);

    void PetManagerRun();

    /// Adopts the pet, counted from 1, and with it all before it. Only the scene keeps a locked
    /// pet from being adopted.
    void EquipPet(int number);
    void PetLevelUp(int number);

private:
    /// One pet's place on the farm.
    struct Pen {
        Pen(const SceneScope& objects, int number);

        SceneObject panel;
        SceneObject locked;
        /// Shown while the pet waits to be adopted.
        SceneGroup havePet;
        SceneGroup notAdopted;
        /// Shown when the timer ran past full in this frame; the others while it is full.
        SceneObject haveLevelUp;
        SceneGroup timerFull;
        SceneObject levelText;
        SceneObject totalBoostText;
        SceneObject passiveBoostText;
        SceneObject barFill;
    };

    void RunPet(int number);
    void Train(Pet& pet, const Pen& pen, bool adopted);

    Data& data_;
    const FrameTime& time_;

    SceneScope objects_;
    std::array<Pen, petCount> pens_;
    SceneObject totalPetBoostText_ = objects_("TotalPetBoostText");
};

} // namespace evermarch
