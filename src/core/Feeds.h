#pragma once

#include "core/Data.h"

// How progress reaches the quests, the achievements and the guide: through the record alone.

namespace evermarch {

/// Counts toward the active quest, if that is of this kind.
void FeedQuest(Data& data, QuestKind kind, LargeNumber amount = 1);

void FeedAchievement(Data& data, AchievementKind kind, LargeNumber amount = 1);

/// Marks a step of the beginner guide, from 1, as done, whether or not it is the current one.
void LatchGoal(Data& data, int step);

/// A permanent villager comes back after a rebirth.
enum class Villager { ForThisLife, Permanent };

/// Every purchase on the castle's side draws one villager.
void VillagerPurchase(Data& data, Villager villager = Villager::ForThisLife);

void GrantAttributePoints(Data& data, int points = 1);

/// Gives each equipped item this much experience.
void FeedEquippedItems(Data& data, LargeNumber souls);

} // namespace evermarch
