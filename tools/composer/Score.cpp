/*
 * Turns the text of a score into notes with pitches in hertz and times in seconds. Score::Read
 * feeds a Reader line by line, which keeps a running position for each instrument, and Finish
 * checks that the parts are equally long. Times are converted as the bars are read, so the tempo
 * has to stand above them.
 */
#include "composer/Score.h"

#include "composer/Instruments.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace evermarch {
namespace {

/// "A4" is 440, and "A#4" a semitone more.
double Hertz(const std::string& pitch) {
    // The place of a letter is its distance from C in semitones: C is 0, E 4, F 5, A 9.
    constexpr std::string_view semitones = "C D EF G A B";
    const bool sharp = pitch.size() == 3 && pitch[1] == '#';
    if (pitch.size() != (sharp ? 3U : 2U) || semitones.find(pitch[0]) == std::string_view::npos ||
        pitch.back() < '0' || pitch.back() > '9') {
        throw std::runtime_error("'" + pitch + "' is no pitch");
    }
    const int step = static_cast<int>(semitones.find(pitch[0])) + (sharp ? 1 : 0);
    // C4 is 9 semitones below A4: 440 * 2^(-9/12) is about 261.6.
    return 440 * std::exp2(pitch.back() - '4' + (step - 9) / 12.0);
}

class Reader {
public:
    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.starts_with('#')) {
            return;
        }
        if (first == "eighths-per-minute") {
            words >> eighthsPerMinute_;
        } else if (first == "eighths-per-bar") {
            words >> eighthsPerBar_;
        } else {
            // A bar ends at '|' or at the line's end. One right after the instrument would make an
            // empty bar, which ReadBar refuses.
            for (std::string bar; std::getline(words, bar, '|');) {
                ReadBar(InstrumentNamed(first), bar);
            }
        }
    }

    Score Finish() {
        for (const auto& [instrument, eighths] : written_) {
            if (eighths != written_.begin()->second) {
                throw std::runtime_error("the parts differ in length");
            }
            score_.length = Seconds(eighths);
        }
        return score_;
    }

private:
    void ReadBar(const Instrument& instrument, const std::string& bar) {
        // A reference, so a later line for the same instrument goes on where this one stops.
        int& now = written_[&instrument];
        const int barStart = now;
        std::istringstream words(bar);
        for (std::string word; words >> word;) {
            // "A4+C#5:3" is two notes together for 3 eighths, "A4" lasts 1, and "-:2" adds no note
            // but still moves the time on by 2.
            const std::size_t colon = word.find(':');
            const int eighths = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
            std::istringstream chord(word.substr(0, colon));
            for (std::string pitch; std::getline(chord, pitch, '+') && pitch != "-";) {
                score_.notes.push_back(
                    {&instrument, Hertz(pitch), Seconds(now), Seconds(eighths), now == barStart});
            }
            now += eighths;
        }
        if (now - barStart != eighthsPerBar_) {
            throw std::runtime_error("the bar '" + bar + "' has the wrong length");
        }
    }

    // The tempo is a double, so nothing is cut off: at 120, 3 eighths last 1.5 seconds.
    double Seconds(int eighths) const { return eighths * 60 / eighthsPerMinute_; }

    double eighthsPerMinute_ = 120;
    int eighthsPerBar_ = 8;
    /// How many eighths each part has so far.
    std::map<const Instrument*, int> written_;
    Score score_;
};

} // namespace

Score Score::Read(std::istream& text) {
    Reader reader;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            reader.ReadLine(line);
        } catch (const std::exception& error) {
            // Also catches what std::stoi throws for a bad length, so that it names its line too.
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return reader.Finish();
}

} // namespace evermarch
