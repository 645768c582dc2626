#include "composer/Render.h"

#include "composer/Instruments.h"
#include "platform/Music.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace evermarch {
namespace {

using Sound = std::vector<double>;

constexpr double rate = Music::sampleRate;
constexpr double fullTurn = 2 * std::numbers::pi;
constexpr double peak = 0.5 * INT16_MAX;

constexpr double vibratoHertz = 4.8;
/// A held note starts plain, and takes this long to reach its full vibrato.
constexpr double vibratoOnset = 0.8;
constexpr double overtoneDecay = 0.6;
constexpr double breathBandwidth = 0.06;
constexpr double unstressed = 0.84;
/// No player strikes two notes quite alike.
constexpr float unevenness = 0.06F;

/// In samples, and primes, so that the echoes never fall together.
constexpr std::array<std::size_t, 6> wallDelays{661, 743, 827, 919, 1013, 1109};
constexpr std::array<std::size_t, 3> scatterDelays{229, 113, 41};
constexpr double wallReflection = 0.8;
constexpr double wallBrightness = 0.55;
constexpr double scatter = 0.5;
constexpr double reverbShare = 0.07;

/// From 0 to 1 without a corner, which would click.
double Ease(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void Play(const Score::Note& note, Random& random, Sound& loop) {
    const Instrument& voice = *note.instrument;
    const double force = voice.loudness * (note.opensBar ? 1 : unstressed) *
                         random.Range(1 - unevenness, 1 + unevenness);
    const auto first = static_cast<std::size_t>(note.start * rate);
    const auto count = static_cast<std::size_t>((note.length + voice.release) * rate);
    double phase = 0;
    double air = 0;
    for (std::size_t sample = 0; sample < count; ++sample) {
        const double time = static_cast<double>(sample) / rate;
        const double waver = Ease(time / vibratoOnset) * std::sin(fullTurn * vibratoHertz * time);
        phase += fullTurn * note.hertz * (1 + voice.vibrato * waver) / rate;
        air += breathBandwidth * (random.Range(-1.0F, 1.0F) - air);

        double tone = voice.breath * air * std::cos(phase);
        const double dulling = std::exp(-voice.decay * overtoneDecay * time);
        double strength = std::exp(-voice.decay * time);
        double angle = phase;
        for (const double harmonic : voice.harmonics) {
            tone += strength * harmonic * std::sin(angle);
            strength *= dulling;
            angle += phase;
        }
        const double envelope =
            Ease(time / voice.attack) * (1 - Ease((time - note.length) / voice.release));
        loop[(first + sample) % loop.size()] += force * envelope * tone;
    }
}

/// Sends the loop through `filter`, which is given each sample and a cell that comes round again
/// after `delay` samples. Only the second round is kept, which has the echoes of the first.
template <typename Filter>
Sound Circulate(const Sound& loop, std::size_t delay, Filter filter) {
    Sound line(delay);
    Sound result(loop.size());
    for (std::size_t sample = 0; sample < 2 * loop.size(); ++sample) {
        result[sample % loop.size()] = filter(loop[sample % loop.size()], line[sample % delay]);
    }
    return result;
}

void Mix(Sound& into, const Sound& sound, double share) {
    std::ranges::transform(into, sound, into.begin(),
                           [share](double own, double other) { return own + share * other; });
}

/// The answer of a small hall: walls that swallow the high notes, and echoes scattered to a haze.
Sound Reverb(const Sound& loop) {
    Sound hall(loop.size());
    for (const std::size_t delay : wallDelays) {
        const auto reflect = [muffled = 0.0](double in, double& echo) mutable {
            muffled += wallBrightness * (echo - muffled);
            echo = in + wallReflection * muffled;
            return muffled;
        };
        Mix(hall, Circulate(loop, delay, reflect), 1);
    }
    for (const std::size_t delay : scatterDelays) {
        hall = Circulate(hall, delay, [](double in, double& echo) {
            const double out = echo - scatter * in;
            echo = in + scatter * out;
            return out;
        });
    }
    return hall;
}

} // namespace

std::vector<std::int16_t> Render(const Score& score) {
    Sound loop(static_cast<std::size_t>(score.length * rate));
    Random random(1);
    for (const Score::Note& note : score.notes) {
        Play(note, random, loop);
    }
    Mix(loop, Reverb(loop), reverbShare);

    double loudest = 1;
    for (const double sample : loop) {
        loudest = std::max(loudest, std::abs(sample));
    }
    std::vector<std::int16_t> samples(loop.size());
    std::ranges::transform(loop, samples.begin(), [loudest](double sample) {
        return static_cast<std::int16_t>(std::lrint(sample * peak / loudest));
    });
    return samples;
}

} // namespace evermarch
