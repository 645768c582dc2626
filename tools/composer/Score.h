#pragma once

#include <istream>
#include <vector>

namespace evermarch {

struct Instrument;

/// A piece of music, as written down in scene/music. Times are in seconds.
struct Score {
    struct Note {
        const Instrument* instrument;
        double hertz;
        double start;
        double length;
        bool opensBar;
    };

    /// Throws, with the line's number, for a bar of the wrong length or a word that is no note.
    static Score Read(std::istream& text);

    std::vector<Note> notes;
    double length = 0;
};

} // namespace evermarch
