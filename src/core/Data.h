#pragma once

#include "core/CastleData.h"
#include "core/EquipmentData.h"
#include "core/LargeNumber.h"
#include "core/ProgressionData.h"
#include "core/RewardData.h"
#include "platform/DateTime.h"

#include <array>

namespace evermarch {

/// The whole state of a game: what is saved, and what the resets rewrite. Each member has a row in
/// the tables behind `StoredFields`, which give its stored name and its start value.
///
/// Switches and flags are numbers where 1 means on, and times are seconds. A `show…` amount is the
/// time left of a popup. `Anzeige` (display) marks a copy kept for the screen.
struct Data {
    /// Asks for a record in which everything is zero.
    struct Blank {};

    /// A new game.
    Data();
    explicit Data(Blank) {}

    /// Starts a new game, or a rebirth while `rebirthReset` is set.
    void FullReset();
    /// Starts the run again: coins, stat upgrades, stage and fight.
    void PrestigeReset();

    bool operator==(const Data&) const = default;

    // Currencies.
    LargeNumber coins;
    LargeNumber gems;
    LargeNumber diamonds;
    LargeNumber souls;
    LargeNumber soulStones;
    LargeNumber shadowRunes;
    /// Building material.
    LargeNumber baumaterial;

    // Start-up and settings.
    /// Start-up runs the new-game reset while this is 0.
    int FullResetStart = 0;
    bool HomeScreenActive = false;
    int coinAnimationOnOff = 0;
    int expAnimationOnOff = 0;
    int soulAnimationOnOff = 0;
    /// The screen wobble.
    int wackelnOnOff = 0;
    int backgroundMusicOnOff = 0;
    int transparentHeader = 0;
    int showDifficulty = 0;
    /// The hero's speech bubble.
    int showSprechblaseON = 0;
    LargeNumber showSprechblaseTime;
    int choosenFps = 0;
    bool set30Fps = false;
    bool set60Fps = false;
    bool noLimitFps = false;
    LargeNumber playTimeTotal;
    /// Play time within the current hour.
    LargeNumber playTimeMinuteTotal;

    // Coin tiers. A `DivisonFaktor` is the divisor with which an amount of coins is shown.
    /// 1 once the balance has reached silver, gold, platinum; stored as `CoindoingOneTime1`.
    std::array<LargeNumber, 3> coinTierReached;
    LargeNumber showNewCoinScreen;
    LargeNumber coinCurrentMax;
    LargeNumber coinRewardAnzeige;
    LargeNumber coinOfflineRewardAnzeige;
    LargeNumber coinGoblinRewardAnzeige;
    LargeNumber coinDivisonFaktor;
    LargeNumber coinDivisonFaktorStageReward;
    LargeNumber coinDivisonFaktorQuestReward;
    LargeNumber coinDivisonFaktorOfflineReward;
    LargeNumber coinDivisonFaktorGoblinReward;
    LargeNumber coinDivisonFaktorTimeSkipReward;

    // The hero in the fight.
    LargeNumber playerHealth;
    /// The base, to which `playerArmor` is added.
    LargeNumber playerHealthMax;
    /// The sums of the four stat upgrades, before any boost.
    LargeNumber playerDamage;
    LargeNumber playerDefence;
    LargeNumber playerArmor;
    LargeNumber playerHeal;
    LargeNumber totalDef;
    LargeNumber currentBattleTapBoost;
    /// The highest damage per second reached.
    LargeNumber totalHeroPlayerDamage;
    LargeNumber highestHeroPower;
    /// A factor of the hero power that nothing raises.
    LargeNumber currentPrestigeCounter;
    bool PlayerDeath = false;
    /// Time left until the hero may be revived.
    LargeNumber deathTime;

    // The enemy.
    LargeNumber enemyHealth;
    /// The base, which `enemyHealthMults` raises with each stage.
    LargeNumber enemyHealthMax;
    LargeNumber enemyHealthMults;
    /// The full health last computed.
    LargeNumber getEnemyHealthMax;
    LargeNumber enemyDamage;
    LargeNumber enemyDamageMults;
    LargeNumber bossHealthMults;
    LargeNumber bossDamageMults;
    /// Time between hits, and the time counted toward the next.
    LargeNumber enemyAttackSpeed;
    LargeNumber enemyAttackSpeedCount;
    /// Whether this enemy is a boss, or a treasure goblin.
    int bossStage = 0;
    int treasureGoblinStage = 0;
    int chooseEnemy = 0;
    int chooseGoblin = 0;
    LargeNumber baseCoinReward;
    LargeNumber baseCoinRewardMults;
    LargeNumber baseExpReward;
    LargeNumber baseExpRewardMults;
    /// 1 once this enemy's kill is paid, and once its finishing slice has begun.
    LargeNumber doingOneTime;
    LargeNumber doingOneTimeSlice;
    LargeNumber showSliceTime;
    LargeNumber showCloudTime;
    /// The wait after a kill, and how much of it has passed.
    LargeNumber waitingTime;
    LargeNumber waitingTimeCount;

    // Stages and hero level.
    int stageLevel = 0;
    /// The enemy's number within the stage, and how many there are.
    int stageCount = 0;
    int stageMax = 0;
    /// The highest stage since the last prestige, since the last rebirth, and ever.
    int currentStageMax = 0;
    int stageMaxReached = 0;
    int stageMaxLeader = 0;
    /// 1 once a region's banner was shown in this run; stored as `doingOneTime1`.
    std::array<int, 10> regionBannerShown{};
    /// Time left of that banner.
    LargeNumber nextStageTime;
    float playerLevel = 0;
    float highestPlayerLevel = 0;
    LargeNumber exp;
    LargeNumber expNext;
    LargeNumber expBaseNext;
    LargeNumber expBaseNextMults;
    LargeNumber showLevelUp;

    // Equipment and looks.
    PerSlot<StatUpgrade> statUpgrades;
    float bigButtonWaitTime = 0;
    PerSlot<SmithLine> smithLines;
    /// The factor of the smith's periods: 1, or 0.5 once the speed-up is bought.
    LargeNumber haveDoubleAutomatorSpeed;
    PerSlot<ArmorySlot> armory;
    /// The growth of an item's `expNext`.
    LargeNumber expNextMultiplier;
    int autoEquipOnOff = 0;
    int TransmogOn = 0;
    int helmetOn = 0;
    /// Holds `helmetOn` while the hair and face screens are open.
    int helmetWasOn = 0;
    int skinColor = 0;
    int face = 0;
    int hairColor = 0;
    int hairCut = 0;

    // Prestige.
    LargeNumber gemsTotal;
    /// The gem boost less 1.
    LargeNumber gemsBoost;
    LargeNumber gemsToGet;
    LargeNumber gemsBoostToGet;
    LargeNumber gemsPerStage;
    /// The gain of the last prestige in per cent.
    LargeNumber prestigeProzentDifferenz;
    /// The same for a prestige now.
    LargeNumber prestigeProzentDifferenzAnzeige;
    LargeNumber showPrestigeProzentDifferenz;
    /// The cooldown's length, and what is left of it.
    float prestigeTime = 0;
    float prestigeCurrentTime = 0;
    int lastStagePrestiged = 0;
    bool prestigePopUpPause = false;
    LargeNumber showYouAreDeadText;

    // Rebirth.
    /// Set only while a rebirth runs `FullReset`.
    bool rebirthReset = false;
    int rebirthCount = 0;
    int rebirthActivated = 0;
    LargeNumber stageToRebirth;
    LargeNumber rebirthedAtStage;
    /// The stages that count toward the gain, and the gain for each.
    LargeNumber rebirthStageMaxCount;
    LargeNumber rebirthBasePower;
    LargeNumber rebirthToGetPower;
    /// The rebirth multiplier.
    LargeNumber rebirthCurrentPower;
    float rebirthCurrentTime = 0;
    bool rebirthPopUpPause = false;
    LargeNumber showRebirthTime;

    // Attribute points (AP), skills and relics.
    /// The points unspent, and all those earned.
    LargeNumber skillPoints;
    LargeNumber skillPointsTotal;
    /// The points earned from levels, from stages and from item sets.
    int totalHeroPoints = 0;
    int ApStageTotalPoints = 0;
    int ApItemTotalPoints = 0;
    /// New stages counted toward the next point.
    int ApStageCount = 0;
    /// For each item tier, the fifth levels reached toward the next point.
    std::array<int, itemTierCount> ApItemLevelCountSet{};
    PerStat<Skill> skills;
    LargeNumber skillPointsCost;
    LargeNumber skillPointsResetCost;
    LargeNumber skillPointsBasePower;
    int autoSkillOnOff = 0;
    LargeNumber showUpgradeBlockedText;
    EnumArray<Relic, RelicUpgrade> relics;
    /// How many relic levels one press buys.
    int toBuyMultiplier = 0;

    // Trainings and pets.
    std::array<Training, trainingCount> trainings;
    LargeNumber trainingMults;
    std::array<Pet, petCount> pets;
    /// The highest pet adopted.
    LargeNumber activePet;
    LargeNumber petTotalActivBoost;

    // The castle, its villagers (Einwohner) and its wall (Mauer).
    EnumArray<Building, Purchase> buildings;
    LargeNumber einwohnerTotal;
    LargeNumber einwohnerMultiplier;
    LargeNumber einwohnerBoost;
    LargeNumber einwohnerMaterialBoost;
    LargeNumber showEinwohnerBoost;
    int mauerLevel = 0;
    LargeNumber mauerBaseBoost;
    LargeNumber mauerTotalBoost;
    LargeNumber mauerUpgradeBaseCost;
    LargeNumber mauerUpgradeBaseCostMults;
    PerStat<Totem> totems;
    /// What each purchase adds to that totem's `basePower`.
    LargeNumber totemsUpgradeBasePower;
    std::array<Minion, minionCount> minions;
    LargeNumber baumaterialPerKill;

    // The soul harvester (Seelenernter) and the forges.
    LargeNumber soulsPerKill;
    LargeNumber soulsPerKillBase;
    LargeNumber soulsPerKillMults;
    /// The harvester's bonus, as a fraction.
    LargeNumber seelenernterUpgradePower;
    GrowingUpgrade seelenernterUpgrade;
    /// Raises the `basePower` of `seelenernterUpgrade`.
    Upgrade soulPerLevelUpgrade;
    Forge soulForge;
    Forge shadowForge;
    /// How long the soul forge works on while the game is closed.
    float offlineTime = 0;
    GrowingUpgrade offlineTimeUpgrade;

    // The market.
    /// The villagers that a rebirth keeps.
    LargeNumber marketEinwohner;
    /// The batch in which runes are traded.
    LargeNumber toGetMultiplier;
    LargeNumber battleSpeedMultiplier;
    LargeNumber battleSpeedUpgradeCost;
    LargeNumber battleSpeedMax;
    /// The longest time away that the offline reward pays for.
    float offlineTimeMax = 0;
    float offlineTimeMaxUpgradePower = 0;
    LargeNumber offlineTimeMaxCost;
    LargeNumber startGemsTotal;
    LargeNumber startGemsUpgradePower;
    LargeNumber startGemsUpgradeCost;
    /// The stage that the castle's purchase needs.
    LargeNumber currentCastleStage;
    LargeNumber castleStageUpgradePower;
    LargeNumber castleStageUpgradeCost;
    LargeNumber currentRebirthPower;
    LargeNumber rebirthPowerUpgradePower;
    LargeNumber rebirthPowerUpgradeCost;
    int killPowerLevel = 0;
    LargeNumber currentKillPower;
    LargeNumber killPowerUpgradePower;
    LargeNumber killPowerUpgradeCost;
    /// Attribute points for each rebirth.
    LargeNumber currentAPPower;
    int APPowerLevel = 0;
    LargeNumber APPowerUpgradeCost;
    /// The level at which the smith's lines start.
    int currentSmithPower = 0;
    int smithPowerLevel = 0;
    LargeNumber smithPowerUpgradeCost;
    /// New stages for one attribute point, or 0 for none.
    int currentApStagePower = 0;
    int apStagePowerLevel = 0;
    LargeNumber apStagePowerUpgradeCost;

    // Quests.
    LargeNumber chooseQuest;
    /// Set for the kind of the active quest.
    EnumArray<QuestKind, bool> questStatus{};
    /// The quest's progress and its goal.
    LargeNumber currentQuestValue;
    LargeNumber questValueNext;
    LargeNumber questValueBaseNext;
    LargeNumber questValueBaseNextMults;
    /// `stageMaxReached` when the quest was rolled.
    double stageMaxLevelQuests = 0;
    bool QuestCompleted = false;
    LargeNumber currentQuestReward;

    // Achievements and the beginner guide.
    EnumArray<AchievementKind, Achievement> achievements;
    int achievementPoints = 0;
    LargeNumber achievementBoost;
    LargeNumber showAchievementPopUp;
    LargeNumber currentPopUpLevel;
    /// 1 once guide step n was done, at `goals[n - 1]`.
    std::array<LargeNumber, goalCount> goals;
    /// The current step, from 1.
    int choosenGuide = 0;
    bool goalFinished = false;
    LargeNumber guideReward;
    LargeNumber showGuideReward;

    // The daily reward.
    /// The time of the last frame.
    DateTime currentDailyTime;
    DateTime claimedRewardTime;
    /// The day that is claimed next, from 1.
    int dailyRewardDayCount = 0;
    std::array<int, dailyRewardDays> dayRewardClaimed{};
    /// The claim popup's timer and amount.
    LargeNumber dailyRewardTime;
    LargeNumber dailyRewardEarned;

    // Timed boosts, ads and time skips.
    int goldExpMult = 0;
    float goldExpTime = 0;
    int playerStatsMult = 0;
    float playerStatsTime = 0;
    /// Time until the next ad may be watched.
    float adSupportTime = 0;
    /// Time left of the diamond reward popup.
    LargeNumber diamantRewardTime;
    /// The hours of the chosen skip.
    int timeskipHeadline = 0;
    int timeskipCost = 0;
    LargeNumber timeskipKilled;
    LargeNumber timeskipCoins;
    LargeNumber timeskipExp;
    LargeNumber timeskipSouls;

    // No rule depends on these. They are part of every save file.
    LargeNumber divisonParameter;
    int treasureGoblinChance = 0;
    LargeNumber showEinwohnerMaterialBoost;
    LargeNumber bossEnemyHealth;
    LargeNumber bossEnemyHealthMax;
    LargeNumber bossEnemyHealthMults;
    LargeNumber bossEnemyAttackSpeed;
    LargeNumber bossEnemyAttackSpeedCount;
    LargeNumber bossEnemyDamage;
    LargeNumber bossEnemyDamageMults;
    LargeNumber expFill;
    LargeNumber expFillMax;
    LargeNumber expMults;
    LargeNumber skillPointLevelZero;
    LargeNumber questValueFill;
    LargeNumber questValueFillMax;
    int chooseBackground = 0;
    int backgroundActive = 0;
    LargeNumber playerDeathwaitingTime;
    LargeNumber playerDeathwaitingTimeCount;
    LargeNumber playerDeathdoingOneTime;
    float deathCurrentTime = 0;
    bool offlineProgressCheck = false;
    float rebirthTime = 0;
    LargeNumber showNeedRebirthText;
};

} // namespace evermarch
