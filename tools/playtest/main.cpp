/*
 * Runs one script, from a file or else from standard input, against a game without a window, and
 * prints what the script asks for on standard output. The options are read first, since seed and
 * folder go into the Playthrough's constructor. Errors the game logged go to standard error, also
 * when a bad line ends the script; failures exit with 2.
 */
#include "script/Script.h"

#include <iostream>
#include <span>

namespace evermarch {
namespace {

constexpr const char* usage = "usage: playtest [--data DIR] [--seed N] [SCRIPT]";

void Playtest(std::span<char*> arguments) {
    std::optional<std::filesystem::path> folder;
    std::optional<std::filesystem::path> file;
    std::uint64_t seed = 1;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view word = *argument;
        const bool hasValue = argument + 1 != arguments.end();
        // An option without a value, as in a final --seed, falls through to the usage error, as
        // does a second script.
        if (word == "--data" && hasValue) {
            folder = *++argument;
        } else if (word == "--seed" && hasValue) {
            seed = ParseNumber<std::uint64_t>(*++argument);
        } else if (!word.starts_with('-') && !file) {
            file = word;
        } else {
            throw std::runtime_error(usage);
        }
    }

    Playthrough play(seed, folder);
    const auto printErrors = [&] {
        for (const std::string& line : play.log.errors) {
            std::cerr << line << '\n';
        }
    };
    Script script(play, std::cout);
    try {
        file ? script.RunFile(*file) : script.Run(std::cin);
    } catch (const BadLine&) {
        printErrors();
        throw;
    }
    printErrors();
}

} // namespace
} // namespace evermarch

int main(int argc, char** argv) {
    try {
        evermarch::Playtest({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 2;
    }
}
