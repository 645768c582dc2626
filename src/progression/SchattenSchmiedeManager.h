/*
 * A thin front for one ForgeContainer: the player's actions pass straight through to it, while the
 * run step drives it and keeps the labels and the marker up to date from the shared Data.
 */
#pragma once

#include "progression/ForgeContainer.h"

namespace evermarch {

/// The shadow forge (Schattenschmiede), which turns soul stones into shadow runes.
class SchattenSchmiedeManager {
public:
    SchattenSchmiedeManager(Data& data, Platform& platform);

    void SchattenSchmiedeRun();

    void ShadowRunesContainerFill() { container_.Pour(); }
    void GetShadowRunes() { container_.Collect(); }
    void BuyShadowRunesContainerUpgrade() { container_.BuyCapacityUpgrade(); }
    void BuyShadowRunesToGetUpgrade() { container_.BuyRateUpgrade(); }

private:
    void WriteLabels();
    void ShadowRunesContainerRun();

    Data& data_;

    SceneScope objects_;
    // Has to stay below objects_, which its constructor receives: members are built in the order
    // of declaration.
    ForgeContainer container_;
    SceneObject haveRunesToGet_ = objects_("HaveRunesToGet");
    SceneGroup shadowRunesTexts_ =
        objects_.Group({"shadowRunesSchattenSchmiedeText", "shadowRunesHeaderText"});
    SceneObject soulStonesText_ = objects_("soulStonesSchattenSchmiedeText");
    SceneObject shadowRunesToGetText_ = objects_("shadowRunesToGetText");
};

} // namespace evermarch
