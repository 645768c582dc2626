/*
 * Brings the settings screen in line with the record and counts play time on each `SettingsRun`.
 * Switches and frame-rate options are tables that pair a field of the record, held as a member
 * pointer, with its scene objects, so one loop serves a whole table. `Switch` and `SetFps` change
 * just the record; the marks follow at the next run.
 */
#include "core/SettingsManager.h"

#include "core/Methods.h"
#include "core/TimeUnits.h"

#include <cmath>

namespace evermarch {
namespace {

constexpr double measureInterval = 0.5;
/// Where the minutes start again after a full hour, in seconds.
constexpr double startOfHour = 0.1;
/// A shorter frame, such as one of no time at all, has no rate worth showing.
constexpr float shortestMeasuredFrame = 1e-6F;

} // namespace

using Methods::Notate;

// `objects_` is declared ahead of the tables and the single objects, so it is ready when their
// initialisers look up names through it.
SettingsManager::SettingsManager(Data& data, Platform& platform)
    : data_(data), platform_(platform), objects_(platform.scene, "SettingsManager"),
      checkBoxes_{{&Data::coinAnimationOnOff, objects_("CoinAnimationCheckBoxON")},
                  {&Data::expAnimationOnOff, objects_("ExpAnimationCheckBoxON")},
                  {&Data::soulAnimationOnOff, objects_("SoulAnimationCheckBoxON")},
                  {&Data::wackelnOnOff, objects_("WackelnCheckBoxON")},
                  {&Data::transparentHeader, objects_("HeaderCheckBoxON")}},
      fpsOptions_{
          {&Data::set30Fps, 30, objects_("Set30FpsON"), objects_("Set30FpsOFF")},
          {&Data::set60Fps, 60, objects_("Set60FpsON"), objects_("Set60FpsOFF")},
          {&Data::noLimitFps, 120, objects_("SetNoLimitFpsON"), objects_("SetNoLimitFpsOFF")}} {}

void SettingsManager::SettingsRun() {
    ShowSwitches();
    MeasureFrameRate();
    CountPlayTime();
    FpsManagerRun();
}

void SettingsManager::ShowSwitches() {
    for (const CheckBox& box : checkBoxes_) {
        // Just 1 shows as on. A stored 2 would look off, and `Switch` would turn it into 0.
        box.on.SetShown(data_.*box.setting == 1);
    }
    headerTransparent_.SetShown(data_.transparentHeader == 1);
    headerSolid_.SetShown(data_.transparentHeader != 1);
}

/// The rate of a single frame, with halves rounded to the even number.
void SettingsManager::MeasureFrameRate() {
    const float seconds = platform_.time.deltaTime;
    // The frame that reaches the interval still returns here; the one after it is measured.
    if (timer_ < measureInterval) {
        timer_ += seconds;
        return;
    }
    timer_ = 0;
    // After too short a frame the old text stays, and the next try comes a full interval later.
    if (seconds >= shortestMeasuredFrame) {
        fpsText_.SetText("FPS: ", std::lrint(1 / seconds));
    }
}

void SettingsManager::CountPlayTime() {
    data_.playTimeTotal += platform_.time.deltaTime;
    data_.playTimeMinuteTotal += platform_.time.deltaTime;
    // The minutes wrap while the total keeps growing: counted from zero, 75 minutes of play give
    // 1.25 hours and about 15 minutes.
    if (data_.playTimeMinuteTotal >= secondsPerHour) {
        data_.playTimeMinuteTotal = startOfHour;
    }

    const bool overAnHour = data_.playTimeTotal > secondsPerHour;
    hourTextShow_.SetShown(overAnHour);
    hourText_.SetText(overAnHour ? Notate(data_.playTimeTotal / secondsPerHour) : Text("0.00"),
                      " h");
    minuteText_.SetText(Notate(data_.playTimeMinuteTotal / secondsPerMinute), " min");
}

/// An off mark is never hidden again: the on mark lies over it.
void SettingsManager::FpsManagerRun() {
    resolutionText_.SetText(platform_.device.Resolution());
    const FpsOption* lastChosen = nullptr;
    for (const FpsOption& option : fpsOptions_) {
        // If several options are set, the last in the table wins: 60 and no limit together record
        // 120. With none set, the recorded rate keeps its value and no on mark is shown.
        if (data_.*option.chosen) {
            data_.choosenFps = option.rate;
            lastChosen = &option;
        } else {
            option.off.Show();
        }
    }
    // Needs its own pass, since the winner is known only once the whole table has been read.
    for (const FpsOption& option : fpsOptions_) {
        option.on.SetShown(&option == lastChosen);
    }
}

void SettingsManager::Switch(int Data::*setting) {
    data_.*setting = data_.*setting == 0 ? 1 : 0;
}

void SettingsManager::SetFps(bool Data::*option) {
    for (const FpsOption& each : fpsOptions_) {
        // Clears the other options in the same pass, so a field from the table ends up as the only
        // one chosen.
        data_.*each.chosen = each.chosen == option;
    }
}

void SettingsManager::PrivacyPolicyLink() {
    const std::string& address = platform_.settings.privacyPolicyAddress;
    if (address.empty()) {
        privacyPopUp_.Show();
    } else {
        platform_.device.OpenWebPage(address);
    }
}

void SettingsManager::CreditsButton() {
    creditsPopUp_.Show();
}

void SettingsManager::OptionsButton() {
    optionsPopUp_.Show();
}

} // namespace evermarch
