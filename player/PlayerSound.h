// The package's sound: opened from a file, played once from its start, stopped. Playing goes on
// without sound where there is no sound device or the file does not decode.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace player {

class PlayerSound {
public:
    virtual ~PlayerSound() = default;
    // False when the file cannot be taken as a sound at all; a sound that fails later, while
    // decoding or for want of a device, falls silent without a message.
    virtual bool Open(const QString& path) = 0;
    // Starts the sound from its beginning, unless it is playing already; never loops.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// The sound through Qt Multimedia.
class MediaSound : public PlayerSound {
public:
    MediaSound();
    ~MediaSound() override;
    bool Open(const QString& path) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    std::unique_ptr<QMediaPlayer> mPlayer;
    std::unique_ptr<QAudioOutput> mOutput;
    bool mFailed = false;
};

// Makes the sound object of a player; tests give one of their own.
using SoundFactory = std::function<std::unique_ptr<PlayerSound>()>;
SoundFactory MediaSoundFactory();

}  // namespace player
