/*
 * Holds a table of events, each a setup and a deed in script lines, and replays it in fresh
 * playthroughs to prove what a deed feeds. One test picks a quest of the wanted kind and expects
 * the deed alone to complete it; the next compares achievement totals before and after the deed
 * and accepts no extra one. Both end by counting the kinds they met, so a kind without an event
 * fails. The last test leaves the table and presses every action from the same rich record to
 * tally the villagers.
 */
#include "script/Script.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

// Every event that feeds a quest or an achievement, played for real.

namespace evermarch {
namespace {

using Q = QuestKind;
using A = AchievementKind;

// The split between means and deed decides what is measured: the means are played before the tests
// look, so only the deed can complete a quest or raise a total. A purchase that merely prepares
// the event belongs to the means, as with the time skip.
struct Event {
    /// Script lines: what must be there, and then the event itself.
    std::string means;
    std::string deed;
    /// It completes each of these quests.
    std::vector<QuestKind> quests;
    /// It feeds these achievements and no other.
    std::set<AchievementKind> achievements;
};

/// The start screen stays up where an event needs no fight, so that no kill is counted with it.
std::map<std::string, Event> Events() {
    // The pieces for the means end in a newline so that more lines can follow them; kill and
    // offline are deeds and do not.
    const std::string fight = "set playerDamage 1e9\n";
    const std::string harvester = "set seelenernterBought 1\n";
    const std::string goblin = "set treasureGoblinStage 1\nset chooseGoblin 3\n";
    const std::string boss = "set stageCount 10\nset bossStage 1\n";
    const std::string kill = "go StartTheGame\nframes 3";
    // Has no newline at its end, so text added to it completes the button's name: offline + "2x"
    // presses OfflineManager.ClaimOfflineReward2x.
    const std::string offline = "away 900\npress OfflineManager.ClaimOfflineReward";
    // clang-format off
    return {
        {"kills", {fight + harvester, "go StartTheGame\nframes 150 0.25",
                   {Q::KillMonster, Q::CollectGold, Q::CollectSoul, Q::Stage, Q::PlayerLevelUp, Q::Achievement},
                   {A::MonstersKilled, A::CoinsEarned, A::SoulsEarned, A::BossesKilled}}},
        {"a kill without the harvester", {fight, kill, {}, {A::MonstersKilled, A::CoinsEarned}}},
        {"a boss", {fight + boss, kill, {Q::BossKill}, {A::MonstersKilled, A::CoinsEarned, A::BossesKilled}}},
        {"a world boss", {"set playerDamage 1e15\nset stageLevel 100\n" + boss, kill, {Q::WorldBoss, Q::BossKill},
                          {A::MonstersKilled, A::CoinsEarned, A::BossesKilled}}},
        {"a soul goblin", {fight + harvester + goblin, kill, {Q::KillGoblin, Q::CollectSoul},
                           {A::MonstersKilled, A::CoinsEarned, A::SoulsEarned, A::GoblinsKilled}}},
        {"a long fight", {"set stageLevel 100\nset playerDefence 1e20\nset playerHeal 9", "go StartTheGame\nframes 1000 0.33",
                          {Q::Damage, Q::OnlineTime}, {}}},
        {"a fall", {"set stageLevel 100", "go StartTheGame\nuntil PlayerDeath true\nframes 30 0.25\npress PlayerDeathManager.ReviveButton",
                    {Q::Death}, {A::Deaths}}},
        {"upgrades", {"set coins 100", "press UpgradesManager.BuyWeaponUpgrade\npress UpgradesManager.BuyArmorUpgrade\npress UpgradesManager.BuyHealUpgrade",
                      {Q::UpgradeLevel}, {A::ItemUpgrades}}},
        {"the smith at work", {"set coins 100\nset schmiedBought 1\nset weaponAutoUpgradeLevel 999\nset stageLevel 100\nset playerDefence 1e20",
                               "go StartTheGame\nframes 12 0.25", {Q::UpgradeLevel}, {A::ItemUpgrades}}},
        {"a prestige", {"set stageLevel 20", "press PrestigeManager.Prestige\npress PrestigeManager.PrestigeResetManager",
                        {Q::Prestige}, {A::Prestiges, A::GemsEarned}}},
        {"a rebirth", {"set stageLevel 300", "press RebirthManager.RebirthReset", {}, {A::Rebirths}}},
        {"a quest's claim", {"set currentQuestValue 10", "press QuestManager.ClaimQuestReward", {}, {A::QuestsCompleted}}},
        {"a new day", {"", "clock 2027-01-16T00:00:01\nframes 1", {}, {A::DaysPlayed}}},
        {"the daily reward", {"", "press DailyRewardManager.ClaimDailyReward1", {Q::DailyReward}, {}}},
        {"the offline reward", {harvester, offline, {Q::OfflineTime}, {A::CoinsEarned, A::SoulsEarned}}},
        {"the double offline reward", {harvester, offline + "2x", {}, {A::CoinsEarned, A::SoulsEarned}}},
        {"the triple offline reward", {harvester + "set diamonds 5", offline + "3x", {}, {A::CoinsEarned, A::SoulsEarned}}},
        {"a time skip", {harvester + "set diamonds 3\npress TimeskipManager.Timeskip_1", "press TimeskipManager.ClaimTimeskip",
                         {}, {A::MonstersKilled, A::CoinsEarned, A::SoulsEarned}}},
        {"a game that was closed", {"", "frames 9 0.25\nclock 2027-01-15T12:20:00\nrestart", {Q::OfflineTime}, {}}},
        {"a pet's level", {"set activePet 1", "frames 125 0.25\npress PetManager.Pet1LevelUp", {Q::PetLevel}, {}}},
        {"a training's level", {"", "press TrainingManager.StartTraining1\nframes 125 0.25\npress TrainingManager.Training1LevelUp", {Q::TrainingLevel}, {}}},
        {"a skill", {"set skillPoints 1", "press SkillManager.BuyArmorSkill", {Q::Attribute}, {}}},
        {"ten relic levels", {"set gems 1000\npress ReliktManager.relicMultiplier2", "press ReliktManager.BuyDpsUpgrade", {Q::Relic}, {A::RelicUpgrades}}},
        {"the wall", {"set baumaterial 9", "press MauerManager.BuyMauerUpgrade", {Q::Wall}, {A::VillagersEarned}}},
        {"a minion's quest", {harvester + "press TaverneManager.SendMinion1OnQuest\nset minion1CurrentTime 3600", "press TaverneManager.EndMinion1Quest",
                              {Q::Tavern, Q::CollectGold}, {A::CoinsEarned, A::SoulsEarned, A::MaterialEarned}}},
        {"the soul forge", {"set souls 100", "press SeelenSchmiedeManager.SeelenContainerFill\nframes 40 0.25\npress SeelenSchmiedeManager.GetSoulstones",
                            {Q::SoulStone}, {A::SoulStonesEarned}}},
        {"the shadow forge", {"set soulStones 9", "press SchattenSchmiedeManager.ShadowRunesContainerFill\nframes 9 0.25\npress SchattenSchmiedeManager.GetShadowRunes",
                              {}, {A::ShadowRunesEarned}}},
        {"the rune exchange", {"set shadowRunes 11", "press MarketManager.GetDiamant", {}, {A::DiamondsTraded}}},
    };
    // clang-format on
}

// Each call makes a new Script, so only the playthrough carries state from one call to the next.
// The script's output is thrown away.
void Play(Playthrough& play, const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    Script(play, out).Run(in);
}

TEST(Feeders, CompleteEveryKindOfQuest) {
    std::set<QuestKind> completed;
    for (const auto& [name, event] : Events()) {
        for (const QuestKind kind : event.quests) {
            SCOPED_TRACE(name + ", kind " + std::to_string(static_cast<int>(kind)));
            // The record holds one chosen quest, so each kind that an event completes gets a
            // playthrough of its own.
            Playthrough play;
            play.Record().chooseQuest = static_cast<int>(kind);
            // The goal of the three kinds that get theirs with the roll.
            Play(play, "frames 2\nset questValueNext 300\nset stageMaxReached 10\n" + event.means +
                           "\nframes 3\nexpect QuestCompleted false");
            // The lines before ended by expecting the quest still open, so a completion seen now
            // is the deed's work. The two frames after it give the game time to notice.
            Play(play, event.deed + "\nframes 2");
            EXPECT_TRUE(play.Record().QuestCompleted);
            completed.insert(kind);
        }
    }
    // Kinds are gathered whatever the check above says, so this asks only whether the table names
    // each one. A kind fed by several events, such as CollectGold, counts once.
    EXPECT_EQ(completed.size(), allQuestKinds.size());
}

TEST(Feeders, ReachEveryAchievementAndNoWrongOne) {
    std::set<AchievementKind> everFed;
    for (const auto& [name, event] : Events()) {
        SCOPED_TRACE(name);
        Playthrough play;
        Play(play, "frames 2\nset stageMaxReached 10\n" + event.means + "\nframes 3");
        // A copy, not a reference, or the deed could change both sides of the comparison. Three
        // frames have passed since the means, so what they raised is already in it.
        const auto before = play.Record().achievements;
        // No frames follow here, unlike in the quest test, so a deed that needs one brings it
        // along: the new day ends in "frames 1".
        Play(play, event.deed);

        std::set<AchievementKind> fed;
        for (const AchievementKind kind : allAchievementKinds) {
            if (play.Record().achievements[kind].total > before[kind].total) {
                fed.insert(kind);
            }
        }
        EXPECT_EQ(fed, event.achievements);
        // merge moves elements out of fed, so it has to come after the comparison.
        everFed.merge(fed);
    }
    EXPECT_EQ(everFed.size(), allAchievementKinds.size());
}

TEST(Feeders, EveryPurchaseOfTheCastleBringsOneVillager) {
    std::map<std::string, int> villagers;
    int lasting = 0;
    Playthrough play;
    Play(play, "set stageMaxReached 400\nset schmiedBought 1\nstart\nframes 2");
    Data rich = play.Record();
    // The smith was there for the start; taken back here, his own purchase can be pressed as well.
    rich.buildings[Building::Schmied].bought = 0;
    rich.gems = rich.souls = rich.soulStones = rich.baumaterial = rich.shadowRunes = 1e30;
    rich.diamonds = 1000;

    for (const std::string_view action : play.Game().ActionNames()) {
        // The assignment yields the live record, so data shows what the press does to it. Starting
        // each action from rich keeps purchases from building on one another.
        Data& data = play.Record() = rich;
        play.Game().Press(action);
        EXPECT_EQ(data.achievements[A::VillagersEarned].total, data.einwohnerTotal) << action;
        if (data.einwohnerTotal > 0) {
            // Groups by the part before the dot: a villager from FestungsManager.BuyFarm counts
            // under FestungsManager.
            villagers[std::string(action.substr(0, action.find('.')))] +=
                data.einwohnerTotal.ToInt();
        }
        lasting += data.marketEinwohner.ToInt();
    }
    // Whole maps are compared, so a manager that brings villagers without being listed fails as
    // well. The numbers add up to 46.
    const std::map<std::string, int> expected{
        {"FestungsManager", 11},        {"PetManager", 6},     {"TotemsManager", 4},
        {"SeelenernterManager", 2},     {"MauerManager", 1},   {"SeelenSchmiedeManager", 3},
        {"SchattenSchmiedeManager", 2}, {"TaverneManager", 3}, {"MarketManager", 9},
        {"AutomatorManager", 5}};
    EXPECT_EQ(villagers, expected);
    // The market's nine, the soul forge's offline time and the smith's speed-up.
    EXPECT_EQ(lasting, 11);
}

} // namespace
} // namespace evermarch
