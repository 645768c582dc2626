#include "SystemMusic.h"

#include <QAudioSink>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QResource>

namespace evermarch {
namespace {

using namespace std::chrono_literals;

/// Long enough for the first picture to be up, and for a switch that is off to have said so.
constexpr auto openingDelay = 500ms;
/// The device holds enough to play on through a slow frame.
constexpr std::chrono::microseconds buffered = 600ms;
constexpr auto feedingInterval = 150ms;

/// Qt warns when it finds no sound server, which to the game is no fault.
QAudioDevice FindDevice() {
    QLoggingCategory& log = *QLoggingCategory::defaultCategory();
    const bool warns = log.isWarningEnabled();
    log.setEnabled(QtWarningMsg, false);
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    log.setEnabled(QtWarningMsg, warns);
    return device;
}

} // namespace

SystemMusic::SystemMusic() {
    const QResource loop(":/music/loop.pcm");
    samples_ = QByteArrayView(loop.data(), loop.size());
    opener_.setSingleShot(true);
    opener_.callOnTimeout([this] { Open(); });
    feeder_.callOnTimeout([this] { Feed(); });
}

SystemMusic::~SystemMusic() = default;

void SystemMusic::Play() {
    position_ = 0;
    Resume();
}

void SystemMusic::Pause() {
    if (!std::exchange(playing_, false)) {
        return;
    }
    opener_.stop();
    feeder_.stop();
    if (sink_) {
        sink_->suspend();
    }
}

void SystemMusic::Resume() {
    if (std::exchange(playing_, true)) {
        return;
    }
    if (sink_) {
        sink_->resume();
        feeder_.start(feedingInterval);
    } else {
        opener_.start(openingDelay);
    }
}

void SystemMusic::Open() {
    const QAudioDevice device = FindDevice();
    if (device.isNull()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(buffered.count()));
    stream_ = sink->start();
    if (stream_ != nullptr) {
        sink_ = std::move(sink);
        Feed();
        feeder_.start(feedingInterval);
    }
}

void SystemMusic::Feed() {
    // A device that has gone takes its stream with it, and the music moves on to another.
    if (sink_->state() == QAudio::StoppedState) {
        feeder_.stop();
        sink_.reset();
        opener_.start(openingDelay);
        return;
    }
    for (qsizetype room = sink_->bytesFree(); room > 0;) {
        const qint64 written = stream_->write(samples_.data() + position_,
                                              std::min(room, samples_.size() - position_));
        if (written <= 0) {
            return;
        }
        position_ = (position_ + written) % samples_.size();
        room -= written;
    }
}

} // namespace evermarch
