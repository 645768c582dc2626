/*
 * Reads lines of text and runs them against a Playthrough. The first word of a line picks a
 * function from lines_, which the constructor fills and Add can extend; the function takes its
 * arguments from the rest, and words left over are an error. Lines that check share
 * Disappointment, which tells what was found in place of what was expected. Failures travel as
 * BadLine up to Run, which puts the source and line number in front.
 */
#include "script/Script.h"

#include "platform/MemoryFiles.h"
#include "script/FieldText.h"
#include "script/Player.h"

#include <fstream>
#include <ostream>
#include <utility>

namespace evermarch {
namespace {

/// `until` gives up after half an hour of play.
constexpr int longestWait = 30 * 60 * 60;
// Shorter frames, zero and negative ones included, are refused by the play line, whose loop ends
// by time passed.
constexpr float shortestFrame = 0.001F;

// Line breaks become a backslash and an n, so a text fits on one line of output and can be
// compared with one line of script.
std::string OnOneLine(std::string_view text) {
    std::string line;
    for (const char letter : text) {
        line += letter == '\n' ? "\\n" : std::string(1, letter);
    }
    return line;
}

} // namespace

Script::Script(Playthrough& play, std::ostream& out) : play_(play), out_(out) {
    AddPlayingLines();
    AddPrintingLines();
    AddTestingLines();
}

void Script::Add(std::string_view word, Line line) {
    // A word that is already known gets the new meaning.
    lines_.insert_or_assign(std::string(word), std::move(line));
}

void Script::Run(std::istream& in, std::string_view source) {
    int number = 1;
    // The number also counts blank lines and comments, so it matches the line in the file.
    for (std::string line; std::getline(in, line); ++number) {
        // std::getline leaves the carriage return of a Windows line ending, which would stick to
        // the last word.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        try {
            RunLine(line);
        } catch (const BadLine& bad) {
            throw BadLine(std::string(source) + (source.empty() ? "line " : ", line ") +
                          std::to_string(number) + ": " + bad.what());
        }
    }
}

void Script::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    // On some systems a directory can be opened as a stream and would pass for an empty script.
    if (!in || std::filesystem::is_directory(file)) {
        throw BadLine("cannot read " + file.string());
    }
    Run(in, file.string());
}

void Script::RunLine(std::string_view line) {
    Words words(line);
    const std::string_view first = words.Empty() ? "#" : words.Next("");
    if (first.starts_with('#')) {
        return;
    }
    const auto known = lines_.find(first);
    if (known == lines_.end()) {
        throw BadLine("there is no line '" + std::string(first) + "'");
    }
    known->second(words);
    // Checked after the line has run, so its effect has already taken place when a surplus word is
    // reported.
    words.ExpectEnd();
}

void Script::AddPlayingLines() {
    Add("set", [this](Words& words) {
        const Field& field = FieldNamed(words.Next("the field"));
        FieldFromText(field, play_.Record(), words.Next("the value"));
    });
    Add("press", [this](Words& words) {
        const std::string_view action = words.Next("the action");
        Press(action, words.Empty() ? "" : words.Next(""));
    });
    Add("go", [this](Words& words) { Press("Navigation.Navigate", words.Next("the location")); });
    Add("type", [this](Words& words) {
        const SceneObject input = NextObject(words);
        // The rest of the line is taken as it stands, blanks included, and may be empty.
        input.SetText(words.Rest());
    });
    Add("frames", [this](Words& words) {
        const auto count = ParseNumber<std::int64_t>(words.Next("the number of frames"));
        const float seconds =
            words.Empty() ? Playthrough::frameSeconds : ParseNumber<float>(words.Next(""));
        if (count < 0 || seconds < 0) {
            throw BadLine("frames do not run backwards");
        }
        play_.RunFrames(count, seconds);
    });
    Add("away", [this](Words& words) { play_.Away(ParseNumber<double>(words.Next("the time"))); });
    Add("clock", [this](Words& words) {
        const std::optional<DateTime> time = DateTime::Parse(words.Next("the time"));
        if (!time) {
            throw BadLine("a time is written as 2027-02-15T08:00:00");
        }
        play_.clock.now.local = *time;
    });
    Add("zone", [this](Words& words) {
        LocalTime& now = play_.clock.now;
        const int offset = ParseNumber<std::int8_t>(words.Next("the hours ahead of UTC")) * 3600;
        // The moment stays the same and its local reading changes: at 12:00 UTC, zone 2 gives an
        // offset of 7200 seconds and 14:00.
        now = {now.Utc().AddSeconds(offset), offset};
    });
    Add("play", [this](Words& words) {
        const double seconds = 60 * ParseNumber<double>(words.Next("the minutes"));
        const float frameSeconds =
            words.Empty() ? Playthrough::frameSeconds : ParseNumber<float>(words.Next(""));
        if (frameSeconds < shortestFrame) {
            throw BadLine("such frames would never get there");
        }
        Player(
            play_, [this](auto control) { Use(control); }, frameSeconds)
            .Play(seconds);
    });
    Add("restart", [this](Words&) { play_.Restart(); });
    Add("storage", [this](Words& words) {
        auto* memory = dynamic_cast<MemoryFiles*>(&play_.World().files);
        const std::string_view state = words.Next("refuses or mended");
        if (memory == nullptr || (state != "refuses" && state != "mended")) {
            throw BadLine("storage in memory refuses, or is mended");
        }
        if (state == "mended") {
            memory->Mend();
            return;
        }
        for (const std::string_view folder : {SaveSystem::savePath, SaveSystem::backUpSavePath}) {
            memory->MakeReadOnly(folder.substr(0, folder.size() - 1));
        }
    });
}

void Script::AddPrintingLines() {
    Add("get", [this](Words& words) {
        out_ << FieldToText(FieldNamed(words.Next("the field")), play_.Record()) << '\n';
    });
    Add("text", [this](Words& words) { out_ << OnOneLine(NextObject(words).GetText()) << '\n'; });
    Add("shown",
        [this](Words& words) { out_ << (NextObject(words).IsShown() ? "true\n" : "false\n"); });
    Add("fill", [this](Words& words) { out_ << ShortestText(NextObject(words).Fill()) << '\n'; });
    Add("list", [this](Words& words) { List(words.Next("what to list")); });
}

void Script::AddTestingLines() {
    Add("case", [this](Words& words) {
        // Takes the case's title, which would otherwise count as words too many.
        words.Rest();
        play_.StartAfresh();
    });
    Add("record", [this](Words& words) {
        RunFile(std::filesystem::path(PREPARED_RECORDS) /
                (std::string(words.Next("the record")) + ".play"));
    });
    Add("start", [this](Words&) {
        play_.RunFrames(1);
        Press("Navigation.Navigate", "StartTheGame");
    });
    Add("expect", [this](Words& words) {
        const std::string_view expectation = words.Rest();
        if (const auto instead = Disappointment(Words(expectation))) {
            throw BadLine("expected " + std::string(expectation) + ", but it is " + *instead);
        }
    });
    Add("until", [this](Words& words) {
        const std::string_view expectation = words.Rest();
        // The expectation is checked before a frame runs, so one that already holds costs no time.
        // One that cannot be read throws at the first check. The limit is 108000 frames of a
        // sixtieth of a second.
        for (int frames = 0; const auto instead = Disappointment(Words(expectation)); ++frames) {
            if (frames == longestWait) {
                throw BadLine("waited for " + std::string(expectation) + ", but it is " + *instead);
            }
            play_.RunFrames(1);
        }
    });
}

void Script::Press(std::string_view action, std::string_view location) {
    if (!play_.Game().Press(action, location)) {
        throw BadLine("there is no action '" + std::string(action) + "'");
    }
}

void Script::Use(std::string_view control) {
    const bool isAction = control.find('.') != std::string_view::npos;
    // The constructor adds no tap line; where a host has added one, it wins. Else a dot marks an
    // action: MauerManager.BuyMauerUpgrade becomes a press line and Festung a go line.
    const std::string verb = lines_.contains("tap") ? "tap " : isAction ? "press " : "go ";
    RunLine(verb + std::string(control));
}

void Script::List(std::string_view what) {
    std::vector<std::string_view> names;
    if (what == "fields") {
        for (const Field& field : StoredFields()) {
            names.emplace_back(field.name);
        }
    } else if (what == "objects") {
        names = play_.World().scene.Names();
    } else if (what == "actions") {
        names = play_.Game().ActionNames();
    } else {
        throw BadLine("only fields, objects and actions can be listed");
    }
    for (const std::string_view name : names) {
        out_ << name << '\n';
    }
}

SceneObject Script::NextObject(Words& words) {
    const std::string_view name = words.Next("the object");
    SceneState* state = play_.World().scene.Find(name);
    if (state == nullptr) {
        throw BadLine("there is no object '" + std::string(name) + "'");
    }
    return SceneObject(*state);
}

std::optional<std::string> Script::Disappointment(Words words) {
    bool holds = false;
    std::string found;
    // Hidden is tried when shown did not match, so the flag tells which was asked for. The text
    // found is the opposite, which is right because it is returned just when the expectation
    // fails.
    if (const bool shown = words.Take("shown"); shown || words.Take("hidden")) {
        holds = NextObject(words).IsShown() == shown;
        found = shown ? "hidden" : "shown";
    } else if (words.Take("text")) {
        found = OnOneLine(NextObject(words).GetText());
        // Both sides are in the one-line form, so a script writes a line break as backslash and n.
        // The rest must match to the last blank.
        holds = found == words.Rest();
    } else if (words.Take("fill")) {
        const float fill = NextObject(words).Fill();
        holds = std::abs(fill - ParseNumber<float>(words.Next("the fill"))) < 0.001F;
        found = ShortestText(fill);
    } else {
        const Field& field = FieldNamed(words.Next("the field"));
        std::string_view value = words.Next("the value");
        // With one word after the field, it is the value and the relation is ==. With two, as in
        // >= 5, value first holds >=; std::exchange hands that over as the relation and puts 5 in
        // its place.
        const std::string_view relation =
            words.Empty() ? "==" : std::exchange(value, words.Next(""));
        holds = FieldIs(field, play_.Record(), relation, value);
        found = FieldToText(field, play_.Record());
    }
    words.ExpectEnd();
    return holds ? std::nullopt : std::optional(found);
}

} // namespace evermarch
