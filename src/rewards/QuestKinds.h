#pragma once

#include "core/Data.h"

// What differs between the kinds of quest: their goals, their words and when they are offered.

namespace evermarch {

/// Nothing for a damaged record whose `chooseQuest` is no kind.
std::optional<QuestKind> ActiveQuest(const Data& data);

/// The kind that was rolled, or its stand-in while the player could not do it yet.
QuestKind DoableQuest(const Data& data, QuestKind rolled);

/// Its goal is in seconds, which the player is told as minutes.
bool IsTimeQuest(QuestKind kind);

/// What a kill pays at the stage at which the quest was rolled.
LargeNumber QuestCoinsPerKill(const Data& data);

/// The goal as of now. The time and damage quests keep the one that they were rolled with.
LargeNumber QuestGoal(const Data& data, QuestKind kind);

Text QuestName(QuestKind kind, LargeNumber goal);
/// Progress or goal, as the bar shows it.
Text QuestBarText(QuestKind kind, LargeNumber value);

} // namespace evermarch
