#pragma once

#include "core/Bobbing.h"
#include "core/Data.h"
#include "core/SaveSystem.h"
#include "game/Actions.h"
#include "game/Hud.h"
#include "game/SavingNotices.h"

#include <memory>

namespace evermarch {

struct Managers;
struct Platform;

/// One game: it owns the record and the managers, and runs start-up and the frames.
class Controller {
public:
    static constexpr std::string_view dataFileName = "PlayerData_Bkf";

    /// Runs start-up, which loads the record or begins a new game.
    explicit Controller(Platform& platform);
    ~Controller();

    void Frame(float seconds);

    /// Runs "Class.Action" between two frames. False when there is no such action.
    bool Press(std::string_view action, std::string_view location = {});
    std::vector<std::string_view> ActionNames() const { return actions_.Names(); }
    std::vector<std::string_view> Locations() const;

    /// The app goes to the background, or closes.
    void Pause();
    void Resume();
    /// A pause that nothing announced is over. The last frame has noted when it began.
    void WakeFromSleep();

    Data data{Data::Blank{}};

private:
    void StartUp();
    void FullReset();
    void LoadRecord();
    void ResumeAtFirstEnemy();

    void RunStepsBeforeFight();
    void RunFight();
    void RunStepsAfterFight();
    void Autosave();
    void Save();
    /// Right after time away is paid, so that the payment and the time noted with it reach the disk
    /// at once. Until a save holds it, the time on disk stays as it was and pays it again.
    void SavePayment();

    Platform& platform_;
    std::unique_ptr<Managers> game_;
    Actions actions_;
    SaveSystem saveSystem_;
    float saveTime_ = 0;
    bool lastSaveFailed_ = false;

    SceneScope objects_;
    Hud hud_{data, objects_};
    SceneObject playerHome_ = objects_("PlayerHome");
    Bobbing homeBobbing_;
    SavingNotices savingNotices_;
    SceneObject startScreen_ = objects_.Of("Navigation")("StartScreen");
    SceneObject offlineRewardScreen_ = objects_.Of("OfflineManager")("OfflineRewardScreen");
};

} // namespace evermarch
