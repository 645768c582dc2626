/*
 * Turns seeded random draws into script lines and runs them on a playthrough. The constructor
 * groups the game's action names by class and copies its locations. Step then draws one kind of
 * move by weight, and that move draws its details and passes one or more lines to Do. The moves
 * touch the game only through Do, so the transcript holds what was done, in order.
 */
#include "Monkey.h"

#include "core/Fields.h"
#include "core/NrbfReader.h"

#include <array>
#include <ostream>

namespace evermarch {
namespace {

/// The armory and the tavern have locations of their own.
constexpr std::array innerMoves{"ArmoryManager.NavigateArmoryScreen WeaponScreen",
                                "ArmoryManager.NavigateArmoryScreen HealScreen",
                                "TaverneManager.NavigateTaverne Minion1",
                                "TaverneManager.NavigateTaverne Minion4QuestReward",
                                "TaverneManager.NavigateTaverne TaverneInfo"};
constexpr std::array frameLengths{"0", "0.001", "0.016", "0.016", "0.1", "0.333", "0.333"};
constexpr std::array absences{0, 1, 59, 61, 600, 3600, 86'400, 40 * 86'400, -1, -3600, -86'400};
constexpr std::array dates{"0001-01-01T00:00:00", "1970-01-01T00:00:00", "2027-01-15T23:59:59",
                           "2027-01-16T23:59:59", "2028-02-29T12:00:00", "2100-01-01T00:00:00",
                           "9999-12-31T23:59:59"};

// A name without a dot is its own class, as substr then takes the whole of it.
std::string_view ClassOf(std::string_view action) {
    return action.substr(0, action.find('.'));
}

} // namespace

Monkey::Monkey(Playthrough& playthrough, std::uint64_t seed, std::ostream& transcript)
    : play(playthrough), random(seed), transcript_(transcript), script_(playthrough, transcript) {
    for (const std::string_view action : play.Game().ActionNames()) {
        // Compares only with the group before, so the actions of a class must follow one another
        // in ActionNames. A class that came back later would get a second group, and with it twice
        // the presses.
        if (actions_.empty() || ClassOf(actions_.back().back()) != ClassOf(action)) {
            actions_.emplace_back();
        }
        actions_.back().emplace_back(action);
    }
    for (const std::string_view location : play.Game().Locations()) {
        locations_.emplace_back(location);
    }
}

void Monkey::Step() {
    struct Move {
        int perThousand;
        void (Monkey::*make)();
    };
    constexpr std::array<Move, 6> moves{{{580, &Monkey::Press},
                                         {180, &Monkey::Navigate},
                                         {210, &Monkey::Wait},
                                         {15, &Monkey::Leave},
                                         {10, &Monkey::ChangeClock},
                                         {5, &Monkey::Restart}}};
    // The weights add up to 1000 and the draw is at most 999, so exactly one move is made. A draw
    // of 700 leaves 120 after Press and -60 after Navigate, which is thus chosen. Keep the sum
    // when changing a weight.
    int draw = random.Range(0, 1000);
    for (const Move& move : moves) {
        draw -= move.perThousand;
        if (draw < 0) {
            (this->*move.make)();
            break;
        }
    }
    if (const Field* field = nrbf::FindUnloadableField(play.Record())) {
        throw std::runtime_error(field->name + " has a value that cannot be saved");
    }
}

void Monkey::Do(std::string_view line) {
    // Flushed before the line runs, so that a crash in it still leaves it as the last of the
    // transcript.
    transcript_ << line << '\n' << std::flush;
    script_.RunLine(line);
}

/// Sometimes again and again, with no frame between in which a lock could come down.
void Monkey::Press() {
    const std::string action = OneIn(50) ? AnyOf(innerMoves) : AnyOf(AnyOf(actions_));
    for (int left = OneIn(10) ? random.Range(2, 20) : 1; left > 0; --left) {
        Do("press " + action);
    }
}

/// The start screen covers everything, and has one way out.
void Monkey::Navigate() {
    if (play.World().scene.Object("Navigation.StartScreen").IsShown()) {
        Do("start");
    } else {
        Do("go " + (OneIn(4) ? "Home" : AnyOf(locations_)));
    }
}

void Monkey::Wait() {
    const int count = OneIn(20) ? random.Range(10, 60) : random.Range(1, 4);
    Do(Text("frames ", count, ' ', AnyOf(frameLengths)));
}

void Monkey::Leave() {
    Do(Text("away ", AnyOf(absences)));
}

void Monkey::ChangeClock() {
    // Range leaves out its upper end, so the zones go from -12 to 14.
    Do(OneIn(2) ? Text("zone ", random.Range(-12, 15)) : Text("clock ", AnyOf(dates)));
}

void Monkey::Restart() {
    Do("restart");
    // One time in ten the game is left as the restart made it, so that the next moves meet it
    // before it is started.
    Do(OneIn(10) ? "frames 1" : "start");
}

} // namespace evermarch
