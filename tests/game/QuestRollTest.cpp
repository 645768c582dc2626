/*
 * Claims quest rewards thousands of times and gathers which kinds of quest come up and with which
 * goals. One test holds the record short of six kinds and expects them to stay away; the other
 * opens the way for the full set and pins down three goals. Both judge by what each claim leaves
 * in the record as the next quest.
 */
#include "script/Playthrough.h"

#include <gtest/gtest.h>

#include <set>

namespace evermarch {
namespace {

/// The goals with which each kind came up in many rolls.
std::map<QuestKind, std::set<int>> RollMany(Playthrough& play) {
    std::map<QuestKind, std::set<int>> goals;
    Data& data = play.Record();
    for (int roll = 0; roll < 2000; ++roll) {
        // Set afresh in every round, so that the claim does not depend on a goal being reached.
        data.QuestCompleted = true;
        play.Game().Press("QuestManager.ClaimQuestReward");
        goals[allQuestKinds.at(data.chooseQuest.ToInt())].insert(data.questValueNext.ToInt());
    }
    return goals;
}

TEST(QuestRoll, OffersOnlyWhatCanBeDone) {
    Playthrough play;
    play.Record().stageLevel = 79;
    play.Record().stageMaxReached = 500;
    const auto goals = RollMany(play);
    using enum QuestKind;
    for (const QuestKind kind : {PetLevel, CollectSoul, Wall, Tavern, SoulStone, WorldBoss}) {
        EXPECT_FALSE(goals.contains(kind)) << static_cast<int>(kind);
    }
    // The exact count also fails if a kind outside the list above stops being offered.
    EXPECT_EQ(goals.size(), 17U);
}

TEST(QuestRoll, OffersEveryKindInTheEndAndFixesThreeGoals) {
    Playthrough play;
    play.Record().stageLevel = 80;
    play.Record().totalHeroPlayerDamage = 7;
    for (Purchase& building : play.Record().buildings) {
        building.bought = 1;
    }
    auto goals = RollMany(play);
    EXPECT_EQ(goals.size(), allQuestKinds.size());
    EXPECT_EQ(goals[QuestKind::OnlineTime], std::set({300, 600, 900}));
    EXPECT_EQ(goals[QuestKind::OfflineTime], std::set({300, 600, 900}));
    // With the damage of 7 set above, the one goal is 200 times that: 1400.
    EXPECT_EQ(goals[QuestKind::Damage], std::set({1400}));
}

} // namespace
} // namespace evermarch
