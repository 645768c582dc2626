#pragma once

#include "core/Data.h"
#include "core/Prices.h"
#include "platform/Platform.h"

namespace evermarch {

class Resets;

/// Trades nearly everything for the rebirth multiplier, which nothing takes away again.
class RebirthManager {
public:
    RebirthManager(Data& data, Platform& platform, Resets& resets);

    void RebirthManagerRun();

    /// Confirms the rebirth.
    void RebirthReset();
    /// Ends the cooldown, at the price of the last run step.
    void ResetRebirthTimer();
    /// Says for a few seconds which stage is still to be reached.
    void NeedStageToRebirth();

private:
    static constexpr int wingsCount = 5;

    void PriceCooldown();
    void RunRequiredStage();
    void RunCooldown();
    void WritePointLabels();
    void ShowButtons();
    void ComputeGain();
    void ShowWings();
    void RunResultPopup();
    void WriteMultiplierLabels();

    void ReturnHome();
    void Grant();

    Data& data_;
    const FrameTime& time_;
    Resets& resets_;
    DiamondTill till_;
    LargeNumber rebithTimerResetCost_;
    LargeNumber showNeedStageToRebirthTime_;

    SceneScope objects_;
    SceneObject needStageText_ = objects_("NeedStageText");
    SceneObject resetRebirthTimerButton_ = objects_("ResetRebirthTimerButton");
    /// The first follows a fixed number of diamonds, the second the cooldown's price.
    SceneObject haveTimerToReset_ = objects_("HaveTimerToReset");
    SceneObject timerResetToBuy_ = objects_("TimerResetToBuy");
    SceneObject showAPperRebirthText_ = objects_("showAPperRebirthText");
    SceneGroup shownOnceReborn_ = objects_.Group({"rebirth1Text", "rebirth2Text", "rebirth3Text"});
    SceneGroup shownWhenDue_ = objects_.Group({"haveRebirth", "RebirthButton"});
    SceneObject rebirthNotReady_ = objects_("RebirthNotReady");
    SceneObject rebirtLockedButton_ = objects_("RebirtLockedButton");
    SceneGroup wings_ = objects_.Family(wingsCount, "RebirthWings");
    SceneObject showRebirthDone_ = objects_("ShowRebirthDone");

    SceneObject rebithTimerResetCostText_ = objects_("rebithTimerResetCostText");
    SceneObject needStagePopUpText_ = objects_("NeedStagePopUpText");
    SceneObject needStage1Text_ = objects_("NeedStage1Text");
    SceneObject rebirthTimerText_ = objects_("rebirthTimerText");
    SceneObject apToGetText_ = objects_("APtoGetText");
    SceneGroup apPerRebirthTexts_ =
        objects_.Group({"preRebirthAPtoGetText", "preRebirthAPtoGet2Text"});
    SceneObject rebirthMultiplierText_ = objects_("rebirthMultiplierText");
    SceneGroup multiplierTexts_ =
        objects_.Group({"rebirthTotalMultiplierText", "preRebirthTotalMultiplierText",
                        "rebirthDmgText", "rebirthDefText", "rebirthHealText"});
    SceneGroup gainTexts_ =
        objects_.Group({"rebirthMultiplierToGetText", "preRebirthMultiplierToGetText"});
    SceneObject rebirthStagelText_ = objects_("rebirthStagelText");
    SceneObject rebirthCountText_ = objects_("rebirthCountText");

    SceneGroup homeView_ = objects_.Of("Navigation").Group({"HomeScreen", "CharScreenButton"});
    SceneGroup rebirthScreens_ =
        objects_.Of("Navigation")
            .Group({"PreRebirthScreen", "RebirthAreYouSurePopUp", "RebirthPopUpScreen"});
    /// The farm leaves these as they are while a pet is locked, and a rebirth locks them all.
    SceneGroup havePetMarkers_ = objects_.Of("PetManager").Family(petCount, "Pet", "HavePet");
    SceneGroup havePetMarkers2_ = objects_.Of("PetManager").Family(petCount, "Pet", "HavePet2");
};

} // namespace evermarch
