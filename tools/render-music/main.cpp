#include "composer/Render.h"

#include <fstream>
#include <iostream>

/// Writes a score's bare samples, in this machine's byte order, for the build to put into the game.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: render-music SCORE OUTPUT\n";
        return 2;
    }
    try {
        std::ifstream text(argv[1]);
        const auto samples = evermarch::Render(evermarch::Score::Read(text));
        if (samples.empty()) {
            throw std::runtime_error("there is nothing to play");
        }
        std::ofstream output;
        output.exceptions(std::ios::failbit | std::ios::badbit);
        output.open(argv[2], std::ios::binary);
        output.write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2);
        output.close();
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
