/*
 * Decides which quest is active, which one replaces a roll that cannot be done yet, how much it
 * asks for, and how it reads. Nothing here changes the data: each function works its answer out
 * from what it is given. Goals that grow with progress use `stageMaxLevelQuests`, whereas the
 * world boss check uses the current `stageLevel`. Time goals stay in seconds and become minutes
 * only in the texts.
 */
#include "rewards/QuestKinds.h"

#include "battle/EnemyKinds.h"
#include "core/Methods.h"
#include "core/TimeUnits.h"

#include <cmath>

namespace evermarch {
namespace {

using Methods::Notate;

constexpr int worldBossQuestStage = 80;
constexpr int killsPerUpgrade = 3;
constexpr int stagesPerSoulStone = 20;
constexpr int relicLevels = 10;
constexpr double shareOfSouls = 0.2;
constexpr std::size_t soulQuestPet = 3;

// Notated shortens the number through Notate, Plain writes it out, and Minutes first turns seconds
// into minutes.
enum class Form { Notated, Plain, Minutes };

// The table below is looked up by QuestKind, so its rows must keep the order of that enum. A row
// that gives no form writes the goal plainly in the name and notated on the bar.
struct Wording {
    /// The goal takes the place of the braces.
    std::string_view name;
    Form inName = Form::Plain;
    Form onBar = Form::Notated;
};

// clang-format off
constexpr EnumArray<QuestKind, Wording> wordings{{{
    {"Kill {} Monsters!"},
    {"Collect {} Coins!",                Form::Notated},
    {"Level up your Hero!"},
    {"Prestige {} time!"},
    {"Upgrade your equipment {} times!", Form::Plain,   Form::Plain},
    {"Kill {} Bosses!"},
    {"Claim {} Daily Reward!"},
    {"Level up {} Achievement!"},
    {"Level up a pet {} time!"},
    {"Reach {} new Training level!"},
    {"Complete {} stages!",              Form::Plain,   Form::Plain},
    {"Collect {} souls!",                Form::Notated},
    {"Die 1 time!"},
    {"Play {}min online!",               Form::Minutes, Form::Minutes},
    {"Close the game for {}min!",        Form::Minutes, Form::Minutes},
    {"Deal {} damage in battle!",        Form::Notated},
    {"Kill 1 goblin!"},
    {"Add 1 attribute point!"},
    {"Upgrade your relics 10 times!"},
    {"Upgrade the wall in your castle!"},
    {"Complete a quest in the tavern!"},
    {"Collect {} soul stones!",          Form::Notated},
    {"Kill 1 World Boss! (every 100th stage)"},
}}};
// clang-format on

struct Substitution {
    QuestKind kind;
    Building needs;
    QuestKind standIn;
};

constexpr std::array<Substitution, 5> substitutions{{
    {QuestKind::PetLevel, Building::Farm, QuestKind::Prestige},
    {QuestKind::CollectSoul, Building::Seelenernter, QuestKind::PlayerLevelUp},
    {QuestKind::Wall, Building::Mauer, QuestKind::KillMonster},
    {QuestKind::Tavern, Building::Taverne, QuestKind::CollectGold},
    {QuestKind::SoulStone, Building::SeelenSchmiede, QuestKind::PlayerLevelUp},
}};

// Minutes turn 900 seconds into 15; the other forms keep the value.
LargeNumber InUnitOf(Form form, LargeNumber value) {
    return form == Form::Minutes ? value / secondsPerMinute : value;
}

// The souls of one kill, with the stage's growth taken at `stageMaxLevelQuests` so that the goal
// fits the stage the quests are set for.
LargeNumber QuestSoulsPerKill(const Data& data) {
    return data.pets[soulQuestPet].passiveBoost * data.trainings.back().totalBoost *
           (1 + data.seelenernterUpgradePower) * data.soulsPerKillBase *
           Pow(data.soulsPerKillMults, data.stageMaxLevelQuests);
}

} // namespace

std::optional<QuestKind> ActiveQuest(const Data& data) {
    const int number = data.chooseQuest.ToInt();
    // The saved number may hold a fraction or lie outside the list. A value of 3.5 differs from
    // its whole part, so it means no quest, as -1 does.
    if (data.chooseQuest != number || number < 0 || number >= std::ssize(allQuestKinds)) {
        return std::nullopt;
    }
    return allQuestKinds[number];
}

QuestKind DoableQuest(const Data& data, QuestKind rolled) {
    if (rolled == QuestKind::WorldBoss && data.stageLevel < worldBossQuestStage) {
        return QuestKind::CollectGold;
    }
    for (const auto& [kind, needs, standIn] : substitutions) {
        if (rolled == kind && !data.buildings[needs].IsBought()) {
            return standIn;
        }
    }
    return rolled;
}

bool IsTimeQuest(QuestKind kind) {
    return kind == QuestKind::OnlineTime || kind == QuestKind::OfflineTime;
}

LargeNumber QuestCoinsPerKill(const Data& data) {
    return data.relics[Relic::CoinReward].boost * data.baseCoinReward *
           Pow(data.baseCoinRewardMults, data.stageMaxLevelQuests);
}

LargeNumber QuestGoal(const Data& data, QuestKind kind) {
    const double stage = data.stageMaxLevelQuests;
    // The number of kills asked for, times what one kill yields. With a base of 2, a multiplier of
    // 1.5 and stage 40 that is 120 kills, or 360 coins at 3 coins each.
    const auto overAllKills = [&](LargeNumber perKill) {
        return perKill * data.questValueBaseNext * data.questValueBaseNextMults * stage;
    };
    switch (kind) {
    case QuestKind::KillMonster:
        return overAllKills(1);
    case QuestKind::CollectGold:
        return overAllKills(QuestCoinsPerKill(data));
    case QuestKind::UpgradeLevel:
        // One upgrade for every three kills, as a whole number: 120 kills make 40 upgrades.
        return (overAllKills(1) / killsPerUpgrade).ToInt();
    case QuestKind::BossKill:
        // Early stages ask for one boss, where rounding could otherwise give a goal of 0.
        return stage <= stagesPerBoss ? 1 : std::nearbyint(stage / stagesPerBoss);
    case QuestKind::Stage:
        return stage;
    case QuestKind::CollectSoul:
        // Asks for a fifth of the souls that those kills would yield.
        return overAllKills(shareOfSouls * QuestSoulsPerKill(data));
    case QuestKind::OnlineTime:
    case QuestKind::OfflineTime:
    case QuestKind::Damage:
        return data.questValueNext;
    case QuestKind::Relic:
        // The wording of this quest spells out its 10, so change both together.
        return relicLevels;
    case QuestKind::SoulStone:
        return stage / stagesPerSoulStone;
    default:
        return 1;
    }
}

Text QuestName(QuestKind kind, LargeNumber goal) {
    constexpr std::string_view braces = "{}";
    const auto& [name, form, onBar] = wordings[kind];
    const std::size_t gap = name.find(braces);
    // A wording without braces states its own amount, and the goal is left out.
    if (gap == std::string_view::npos) {
        return Text(name);
    }
    // For an online time goal of 1800 seconds this gives "Play 30min online!".
    return Text(name.substr(0, gap),
                form == Form::Notated ? Notate(goal) : InUnitOf(form, goal).ToText(),
                name.substr(gap + braces.size()));
}

Text QuestBarText(QuestKind kind, LargeNumber value) {
    const Form form = wordings[kind].onBar;
    // Minutes are notated here, unlike in the name, where they are written out.
    return form == Form::Plain ? value.ToText() : Notate(InUnitOf(form, value));
}

} // namespace evermarch
