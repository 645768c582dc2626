/*
 * Books game events into the counters in `Data` for quests, achievements, guide steps, villagers,
 * attribute points and item experience.
 */
#include "core/Feeds.h"

namespace evermarch {

void FeedQuest(Data& data, QuestKind kind, LargeNumber amount) {
    if (data.questStatus[kind]) {
        data.currentQuestValue += amount;
    }
}

void FeedAchievement(Data& data, AchievementKind kind, LargeNumber amount) {
    data.achievements[kind].current += amount;
    data.achievements[kind].total += amount;
}

void LatchGoal(Data& data, int step) {
    LargeNumber& done = data.goals.at(step - 1);
    // Only the first call for a step raises `goalFinished`; repeats change nothing.
    if (done == 0) {
        done = 1;
        data.goalFinished = true;
    }
}

void VillagerPurchase(Data& data, Villager villager) {
    data.einwohnerTotal += 1;
    if (villager == Villager::Permanent) {
        // A rebirth rebuilds `einwohnerTotal` from `marketEinwohner`, so a permanent villager must
        // enter both counts.
        data.marketEinwohner += 1;
    }
    FeedAchievement(data, AchievementKind::VillagersEarned);
}

void GrantAttributePoints(Data& data, int points) {
    data.skillPoints += points;
    data.skillPointsTotal += points;
}

void FeedEquippedItems(Data& data, LargeNumber souls) {
    for (ArmorySlot& slot : data.armory) {
        // With nothing equipped the tier is 0, for which `Item` would throw.
        if (IsItemTier(slot.equippedTier)) {
            slot.Item(slot.equippedTier).exp += souls;
        }
    }
}

} // namespace evermarch
