/*
 * Builds the managers of a game from one record and one platform. The struct is an aggregate:
 * Controller gives it the first two members, and the initialisers below make the rest. Members are
 * built from top to bottom and destroyed in reverse, so the order of the lines is a rule: a
 * manager that is passed to another must stand above it. Calls that have to go the other way are
 * attached afterwards by Wire.
 */
#pragma once

#include "battle/BattleManager.h"
#include "battle/BattleTapManager.h"
#include "battle/CoinManager.h"
#include "battle/ExpSystem.h"
#include "battle/FlightManager.h"
#include "battle/MapManager.h"
#include "battle/PlayerDeathManager.h"
#include "battle/SpruchManager.h"
#include "battle/StageBackgroundManager.h"
#include "battle/StageManager.h"
#include "core/CameraZoom.h"
#include "core/Navigation.h"
#include "core/Resets.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/WackelManager.h"
#include "equipment/ArmoryManager.h"
#include "equipment/AutomatorManager.h"
#include "equipment/CharScreenManager.h"
#include "equipment/EquipmentManager.h"
#include "equipment/UpgradesManager.h"
#include "platform/Platform.h"
#include "progression/FestungsManager.h"
#include "progression/MarketManager.h"
#include "progression/MauerManager.h"
#include "progression/PetManager.h"
#include "progression/PrestigeManager.h"
#include "progression/RebirthManager.h"
#include "progression/ReliktManager.h"
#include "progression/SchattenSchmiedeManager.h"
#include "progression/SeelenSchmiedeManager.h"
#include "progression/SeelenernterManager.h"
#include "progression/SkillManager.h"
#include "progression/TaverneManager.h"
#include "progression/TotemsManager.h"
#include "progression/TrainingManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/AdsManager.h"
#include "rewards/BeginnerGuideManager.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/OfflineManager.h"
#include "rewards/QuestManager.h"
#include "rewards/ShopManager.h"
#include "rewards/TimeskipManager.h"

namespace evermarch {

/// The one of each manager that a game has. Each stands below those that it calls.
struct Managers {
    // Not owned. Both have to outlive the managers; Controller declares its record ahead of the
    // pointer to this struct, so the record is destroyed later.
    Data& data;
    Platform& platform;

    // Core.
    Navigation navigation{data, platform.scene};
    CameraZoom zoom{platform.scene};
    // One object serves prestige, rebirth and the full reset at start-up.
    Resets resets{data, platform.scene};
    WackelManager wobble{platform};
    SettingsManager settings{data, platform};
    SoundManager sound{data, platform};

    // Progression and castle.
    PrestigeManager prestige{data, platform, resets};
    RebirthManager rebirth{data, platform, resets};
    FestungsManager castle{data, platform, zoom};
    MauerManager wall{data, platform.scene};
    TaverneManager tavern{data, platform};
    MarketManager market{data, platform};
    SeelenernterManager harvester{data, platform.scene};
    SeelenSchmiedeManager soulForge{data, platform};
    SchattenSchmiedeManager shadowForge{data, platform};
    TotemsManager totems{data, platform.scene};
    SkillManager skills{data, platform};
    ReliktManager relics{data, platform};
    TrainingManager trainings{data, platform};
    PetManager pets{data, platform};

    // Battle and stages.
    BattleManager battle{data, platform, navigation, prestige};
    BattleTapManager tap{data, platform, wobble};
    PlayerDeathManager death{data, platform, battle};
    StageManager stages{data, platform.scene};
    StageBackgroundManager regions{data, platform};
    MapManager map{data, platform};
    // Three objects of one class that differ in their settings. Wire starts them on a kill, and
    // Controller::Frame runs them after the numbered steps.
    FlightManager coinFlights{coinFlight, platform};
    FlightManager expFlights{expFlight, platform};
    FlightManager soulFlights{soulFlight, platform};
    SpruchManager sayings{data, platform, navigation};
    CoinManager coins{data, platform};
    ExpSystem experience{data, platform};

    // Hero equipment.
    ArmoryManager armory{data, platform};
    CharScreenManager looks{data, platform, navigation};
    EquipmentManager equipment{data, platform, navigation};
    UpgradesManager upgrades{data, platform, prestige};
    // Takes upgrades, so it must stay below that line.
    AutomatorManager smith{data, platform, upgrades};

    // Rewards and boosts.
    QuestManager quests{data, platform};
    OfflineManager offline{data, platform};
    TimeskipManager timeskips{data, platform, battle};
    ShopManager shop{data, platform};
    // The inner braces make one argument out of four managers. All four have to be built by now:
    // moved above `offline`, this would receive an object whose lifetime has not begun.
    AdsManager ads{data, platform, {shop, trainings, offline, prestige}};
    AchievementManager achievements{data, platform};
    BeginnerGuideManager guide{data, platform};
    DailyRewardManager calendar{data, platform};
};

} // namespace evermarch
