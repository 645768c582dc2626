#pragma once

#include "core/Data.h"
#include "platform/Platform.h"

#include <vector>

namespace evermarch {

/// The settings screen: the player's switches, the frame-rate option and the play time.
class SettingsManager {
public:
    SettingsManager(Data& data, Platform& platform);

    void SettingsRun();
    /// Records the chosen option. The game itself stays at 60 frames a second.
    void FpsManagerRun();

    /// Turns 0 into 1, and any other value into 0.
    void Switch(int Data::*setting);
    void SetFps(bool Data::*option);
    void PrivacyPolicyLink();
    void CreditsButton();
    void OptionsButton();

private:
    struct CheckBox {
        int Data::*setting;
        SceneObject on;
    };
    struct FpsOption {
        bool Data::*chosen;
        int rate;
        SceneObject on;
        SceneObject off;
    };

    void ShowSwitches();
    void MeasureFrameRate();
    void CountPlayTime();

    Data& data_;
    Platform& platform_;
    /// Seconds since the frame rate was last measured.
    LargeNumber timer_;

    SceneScope objects_;
    std::vector<CheckBox> checkBoxes_;
    std::vector<FpsOption> fpsOptions_;
    SceneObject headerSolid_ = objects_("HeaderSolid");
    SceneObject headerTransparent_ = objects_("HeaderTransparent");
    SceneObject fpsText_ = objects_("fpsText");
    SceneObject resolutionText_ = objects_("currentFpsText");
    SceneObject hourText_ = objects_("playTimeHourText");
    SceneObject hourTextShow_ = objects_("playTimeHourTextShow");
    SceneObject minuteText_ = objects_("playTimeMinuteSecondText");
    SceneObject creditsPopUp_ = objects_.Of("Navigation")("CreditsPopUp");
    SceneObject optionsPopUp_ = objects_.Of("Navigation")("OptionsPopUp");
    SceneObject privacyPopUp_ = objects_.Of("Navigation")("PrivacyPopUp");
};

} // namespace evermarch
