#include "Options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStandardPaths>

#include <stdexcept>

namespace evermarch {

Options Options::Parse(const QStringList& arguments) {
    const QCommandLineOption data(
        "data", "Keep saves and preferences in <folder>.", "folder",
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    QCommandLineParser parser;
    parser.setApplicationDescription("An idle role-playing game.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(data);
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty()) {
        throw std::runtime_error("Unknown argument '" +
                                 parser.positionalArguments().first().toStdString() + "'.");
    }

    Options options;
    options.dataFolder = QFile::encodeName(parser.value(data)).toStdString();
    return options;
}

} // namespace evermarch
