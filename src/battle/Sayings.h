/*
 * Holds the hero's lines in two compile-time tables. `SpruchManager` draws from the first by
 * position on every 50th stage, and on other stages searches the second for an entry with exactly
 * the current stage.
 */
#pragma once

#include <array>
#include <string_view>

// All that the hero says.

namespace evermarch {

// The stated size must match the number of lines. One line too many does not compile, but one too
// few leaves an empty text at the end that the random draw can still pick.
inline constexpr std::array<std::string_view, 40> randomSayings{
    "How many monsters are there?",
    "I can't feel my legs anymore!",
    "I still need to get stronger!",
    "How far will it be?",
    "Will this ever come to an end?",
    "A beautiful day to fight!",
    "A drink in the tavern would be great!",
    "Pretty cool to have my own castle!",
    "A break would be great!",
    "Which landscapes are there to explore?",
    "I wanna be the very best!",
    "Are there other heroes like me?",
    "A nap would be great right now!",
    "I'll finish you all!",
    "You don't stand a chance!",
    "I wonder if there is a sheep level?",
    "Avada ke... oh, wrong game!",
    "You shall not pass!",
    "I do so much damage!",
    "Give me the coins!",
    "An exciting adventure!",
    "I want to get new items!",
    "I hope I don't get an arrow in the knee!",
    "Sometimes I want to be a magician!",
    "I'm getting faster and faster!",
    "I'm unstoppable!",
    "I kill Monsters for fun!",
    "I'm starting to sweat a bit!",
    "Hope I don't get blisters on my feet!",
    "I can't wait to meet the final boss!",
    "These goblins are hard to find!",
    "Fighting is my passion!",
    "Can i change my look?",
    "Where is the next toilet?!",
    "Did i feed my cat?!",
    "Will i fight dragons?",
    "I shouldn't talk so much…",
    "I'm the strongest in the universe!",
    "I'm getting hungry!",
    "I wonder when my pockets will be full?",
};

// Stages are matched exactly, so 125, which has no entry, passes without a saying. Keep `stage`
// off the multiples of 50: `SayWhatIsDue` handles those first with a random line and returns, so
// an entry for 100 would never be spoken.
struct StageSaying {
    int stage;
    std::string_view text;
};

/// Most hint at the region that follows.
inline constexpr std::array<StageSaying, 12> stageSayings{{
    {25, "Looks like a long journey!"},
    {75, "It´s not far to the mountains!"},
    {175, "Is that a forest?"},
    {275, "I can already smell the sea!"},
    {375, "It´s getting warmer and warmer!"},
    {475, "Is that a cave over there?"},
    {575, "I can already see the end of the cave!"},
    {675, "Is there a village over there?"},
    {775, "What happened here?"},
    {875, "I can see the dark castle!"},
    {975, "A portal? Where will it take me?"},
    {1075, "Looks like an endless journey!"},
}};

} // namespace evermarch
