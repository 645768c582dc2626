/*
 * Turns the command line into Options: it declares each option with its default, lets Qt parse the
 * arguments, then copies the values over. A stray argument or a bad web address throws an
 * exception with a message for the user. The application's name must be set beforehand, as the
 * default data folder is derived from it.
 */
#include "Options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

namespace evermarch {
namespace {

/// The system would open any other kind of address with some program other than the browser.
std::string WebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    // A mailto address has no host and an ftp address has the wrong scheme, so both are refused.
    // QUrl turns the scheme to lower case, so HTTPS passes too.
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != "http" && url.scheme() != "https")) {
        throw std::runtime_error("'" + text.toStdString() + "' is no http or https address.");
    }
    return url.toEncoded().toStdString();
}

} // namespace

Options Options::Parse(const QStringList& arguments) {
    const QCommandLineOption data(
        "data", "Keep saves and preferences in <folder>.", "folder",
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption privacy(
        "privacy-url", "Open the web page <address> in place of the game's own privacy page.",
        "address");
    const Settings defaults;
    const QCommandLineOption adUnit("ad-unit", "Load the rewarded ads of the unit <id>.", "id",
                                    QString::fromStdString(defaults.rewardedId));
    const QCommandLineOption adKeyword("ad-keyword", "Send <word> with each request for an ad.",
                                       "word", QString::fromStdString(defaults.adKeyword));

    QCommandLineParser parser;
    parser.setApplicationDescription("An idle role-playing game.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(data);
    parser.addOption(privacy);
    parser.addOption(adUnit);
    parser.addOption(adKeyword);
    parser.process(arguments);
    // The parser collects words that belong to no option without complaint, so they must be
    // refused here.
    if (!parser.positionalArguments().isEmpty()) {
        throw std::runtime_error("Unknown argument '" +
                                 parser.positionalArguments().first().toStdString() + "'.");
    }

    Options options;
    options.dataFolder = QFile::encodeName(parser.value(data)).toStdString();
    // This option has no default of its own; without it the address from Settings stays.
    if (parser.isSet(privacy)) {
        options.settings.privacyPolicyAddress = WebAddress(parser.value(privacy));
    }
    // Both options default to the values in Settings, so leaving them out changes nothing.
    options.settings.rewardedId = parser.value(adUnit).toStdString();
    options.settings.adKeyword = parser.value(adKeyword).toStdString();
    return options;
}

} // namespace evermarch
