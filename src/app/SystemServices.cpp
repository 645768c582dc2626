/*
 * Answers the game's questions about time, version and screen through Qt, and hands web pages and
 * log lines on to it. Only the clock keeps state: the last UTC offset and the second for which it
 * was looked up.
 */
#include "SystemServices.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QUrl>

namespace evermarch {
namespace {

Q_LOGGING_CATEGORY(gameLog, "evermarch", QtInfoMsg)

} // namespace

LocalTime SystemClock::Now() const {
    const qint64 milliseconds = QDateTime::currentMSecsSinceEpoch();
    // Readings at 5000 ms and 5999 ms share one lookup, and 6000 ms makes a new one. A change to
    // summer time therefore shows from the next second on.
    if (const qint64 second = milliseconds / 1000; second != offsetSecond_) {
        offsetSecond_ = second;
        utcOffsetSeconds_ = QDateTime::fromMSecsSinceEpoch(milliseconds).offsetFromUtc();
    }
    return {DateTime::FromUnixMilliseconds(milliseconds).AddSeconds(utcOffsetSeconds_),
            utcOffsetSeconds_};
}

Text SystemDevice::AppVersion() const {
    return Text(EVERMARCH_VERSION);
}

Text SystemDevice::Resolution() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    // QScreen gives its size in device-independent pixels: 1280 x 720 at a ratio of 1.5 is
    // reported as 1920 x 1080.
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    return Text(pixels.width(), " x ", pixels.height(), " @ ", qRound(screen->refreshRate()), "Hz");
}

void SystemDevice::OpenWebPage(std::string_view address) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(address)));
}

void SystemLog::Debug(std::string_view line) {
    qCDebug(gameLog).noquote() << QString::fromUtf8(line);
}

void SystemLog::Error(std::string_view line) {
    qCWarning(gameLog).noquote() << QString::fromUtf8(line);
}

} // namespace evermarch
