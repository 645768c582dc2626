#pragma once

#include "platform/Settings.h"

#include <QStringList>

#include <filesystem>

namespace evermarch {

/// What the command line asks for.
struct Options {
    /// Ends the program after `--help`, `--version` or an option that it does not know.
    static Options Parse(const QStringList& arguments);

    std::filesystem::path dataFolder;
    Settings settings;
};

} // namespace evermarch
