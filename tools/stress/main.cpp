/*
 * Runs a chosen kind of round once for each seed, counting up from the first, and reports the
 * seeds that failed. Run reads the words, Stress forks a child for each seed and waits for it, and
 * PlayRound builds the game within the child and turns an exception into a failed exit. The
 * children run one after another, so their transcripts do not mix.
 */
#include "Rounds.h"

#include <cstring>
#include <iostream>
#include <map>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace evermarch {
namespace {

constexpr const char* usage = "usage: stress play|saves|kills ROUNDS [FIRST_SEED] [--script]";

/// Of processor time, so a busy machine does not count. A round takes about one when sanitized.
constexpr rlim_t hangSeconds = 20;
/// The address sanitizer alone holds back 256 of freed memory.
constexpr long runawayMegabytes = 600;

using Round = void (*)(Monkey&);

bool PlayRound(Round round, std::uint64_t seed, std::ostream& transcript) {
    // Set in the child, so the parent has no limit. The soft limit ends the round with SIGXCPU,
    // and a second later the hard one kills it.
    const rlimit time{hangSeconds, hangSeconds + 1};
    setrlimit(RLIMIT_CPU, &time);
    try {
        Playthrough play(seed);
        Monkey monkey(play, seed, transcript);
        round(monkey);
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

/// Gives each round a process of its own, so that a crash or a hang ends only that round.
int Stress(Round round, std::uint64_t rounds, std::uint64_t firstSeed, std::ostream& transcript) {
    int failures = 0;
    long mostMegabytes = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + rounds; ++seed) {
        const pid_t child = fork();
        if (child == 0) {
            // Leaves without running the parent's exit handlers or writing out its copied stream
            // buffers a second time.
            _exit(PlayRound(round, seed, transcript) ? 0 : 1);
        }
        int status = 0;
        rusage used{};
        if (child < 0 || wait4(child, &status, 0, &used) < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot run a round");
        }
        // Linux gives the peak in kilobytes.
        const long megabytes = used.ru_maxrss / 1024;
        mostMegabytes = std::max(mostMegabytes, megabytes);
        // The status is nonzero after a failed check as well as after a signal. A round that
        // passes its checks still fails if its peak was too high.
        if (status != 0 || megabytes > runawayMegabytes) {
            ++failures;
            std::cerr << "Seed " << seed << " failed, with " << megabytes << " MB. "
                      << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "") << '\n';
        }
    }
    std::cerr << failures << " of " << rounds << " rounds failed; the largest took "
              << mostMegabytes << " MB.\n";
    return failures == 0 ? 0 : 1;
}

int Run(std::vector<std::string_view> words) {
    // Taken out before the words are counted, so the flag may stand anywhere.
    const bool printing = std::erase(words, "--script") > 0;
    const std::map<std::string_view, Round> kinds{
        {"play", PlayAtRandom}, {"saves", PlayDamagedSave}, {"kills", KillTheGame}};
    if (words.size() < 2 || words.size() > 3 || !kinds.contains(words[0])) {
        throw std::runtime_error(usage);
    }
    // A stream without a buffer drops what is written to it.
    std::ostream nowhere(nullptr);
    return Stress(kinds.at(words[0]), ParseNumber<std::uint64_t>(words[1]),
                  words.size() > 2 ? ParseNumber<std::uint64_t>(words[2]) : 1,
                  printing ? std::cout : nowhere);
}

} // namespace
} // namespace evermarch

int main(int argc, char** argv) {
    try {
        return evermarch::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "stress: " << error.what() << '\n';
        return 2;
    }
}
