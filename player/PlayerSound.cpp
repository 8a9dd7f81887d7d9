// The package's sound over QMediaPlayer: a failure reported by the media back end silences it.
#include "player/PlayerSound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace player {

MediaSound::MediaSound() : mPlayer(std::make_unique<QMediaPlayer>()), mOutput(std::make_unique<QAudioOutput>()) {
    mPlayer->setAudioOutput(mOutput.get());
    // The player is also the connection's context, so the handler, which uses `this`, is dropped
    // with the player.
    QObject::connect(mPlayer.get(), &QMediaPlayer::errorOccurred, mPlayer.get(), [this] {
        mFailed = true;
        mPlayer->stop();
    });
}

// Members are destroyed in reverse order, the output before the player, so the player lets go of
// the output first.
MediaSound::~MediaSound() {
    mPlayer->stop();
    mPlayer->setAudioOutput(nullptr);
}

bool MediaSound::Open(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    mPlayer->setSource(QUrl::fromLocalFile(path));
    // This catches only what is known right after the source is set; later errors arrive through
    // the handler in the constructor. Each Open that gets this far sets the flag anew.
    mFailed = mPlayer->error() != QMediaPlayer::NoError || mPlayer->mediaStatus() == QMediaPlayer::InvalidMedia;
    return !mFailed;
}

void MediaSound::Play() {
    if (mFailed || IsPlaying()) return;
    mPlayer->setPosition(0);
    mPlayer->play();
}

void MediaSound::Stop() {
    if (!mFailed) mPlayer->stop();
}

bool MediaSound::IsPlaying() const { return !mFailed && mPlayer->playbackState() == QMediaPlayer::PlayingState; }

SoundFactory MediaSoundFactory() {
    return [] { return std::unique_ptr<PlayerSound>(std::make_unique<MediaSound>()); };
}

}  // namespace player
