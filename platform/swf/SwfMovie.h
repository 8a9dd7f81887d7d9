// An SWF movie being put together: the stage size and frame rate, one JPEG picture per frame that
// fills the stage, a stop action, an invisible link button over the stage and one event sound.
// WriteMovie lays the tags out frame by frame as the public SWF format defines them.
#pragma once

#include "platform/imageio/ByteSink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A bitmap made from a frame's JPEG: the file bytes (kept by the caller until the movie is written)
// and the picture's pixel size, read from the JPEG itself.
struct SwfBitmap {
    const std::vector<uint8_t>* jpeg = nullptr;
    int32_t pixelWidth = 0;
    int32_t pixelHeight = 0;

    // False when the bytes are no baseline or progressive JPEG with a frame header.
    bool Read(const std::vector<uint8_t>& bytes);
};

// A sound already compressed as SWF ADPCM, started on the first frame.
struct SwfSound {
    uint8_t rateCode = 3;  // 0 5512.5, 1 11025, 2 22050, 3 44100 Hz
    bool stereo = false;
    uint32_t sampleCount = 0;  // per channel
    std::vector<uint8_t> adpcm;
};

class SwfMovie {
public:
    void SetSize(int32_t widthTwips, int32_t heightTwips) {
        mWidth = widthTwips;
        mHeight = heightTwips;
    }
    void SetFrameRate(int32_t framesPerSecond) { mFrameRate = framesPerSecond; }
    // The frames: bitmap `index` shows from its frame until the next frame with a bitmap; stops and
    // the button and sound (both on frame 0) add to their frames.
    void SetBitmap(int32_t frame, const SwfBitmap* bitmap);
    void AddStop(int32_t frame);
    void SetLinkButton(const std::string& address) { mLink = address; }
    void SetSound(std::unique_ptr<SwfSound> sound) { mSound = std::move(sound); }
    // The highest frame with content + 1, at least 1.
    int32_t FrameCount() const;
    // False when a write fails or the movie cannot be described (frame rate outside 1 to 255, more
    // than 65535 frames, a file over 4 GiB).
    bool WriteMovie(ByteSink& out) const;

private:
    bool Emit(ByteSink& out, uint32_t fileLength) const;

    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mFrameRate = 12;
    std::vector<const SwfBitmap*> mBitmaps;
    std::vector<int32_t> mStops;
    std::string mLink;
    std::unique_ptr<SwfSound> mSound;
};
