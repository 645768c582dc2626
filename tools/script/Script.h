#pragma once

#include "script/Playthrough.h"
#include "script/Words.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>

namespace evermarch {

/// Plays the game from lines of text; tools/README.md lists them. A line that cannot be run ends
/// the script with a `BadLine` that says where and why.
class Script {
public:
    using Line = std::function<void(Words&)>;

    Script(Playthrough& play, std::ostream& out);

    /// Teaches the script a further first word.
    void Add(std::string_view word, Line line);

    void Run(std::istream& in, std::string_view source = {});
    void RunFile(const std::filesystem::path& file);
    void RunLine(std::string_view line);

private:
    void AddPlayingLines();
    void AddPrintingLines();
    void AddTestingLines();

    void Press(std::string_view action, std::string_view location);
    /// Taps the control where there is a window, and else runs what it would run.
    void Use(std::string_view control);
    void List(std::string_view what);
    SceneObject NextObject(Words& words);
    /// Nothing when the expectation holds, else what is there instead.
    std::optional<std::string> Disappointment(Words words);

    Playthrough& play_;
    std::ostream& out_;
    std::map<std::string, Line, std::less<>> lines_;
};

} // namespace evermarch
