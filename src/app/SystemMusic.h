#pragma once

#include "platform/Music.h"

#include <QIODevice>
#include <QTimer>

#include <memory>

class QAudioSink;

namespace evermarch {

/// Loops the samples that are built into the program. Without a sound device it does nothing.
class SystemMusic final : public Music {
public:
    SystemMusic();
    ~SystemMusic() override;

    void Play() override;
    void Pause() override;
    void Resume() override;

private:
    void Open();
    void Feed();

    QByteArrayView samples_;
    /// In bytes.
    qsizetype position_ = 0;
    bool playing_ = false;
    QTimer opener_;
    QTimer feeder_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
};

} // namespace evermarch
