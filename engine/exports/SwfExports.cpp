// SWF movie output: rendered frames of the morph view or picture files as JPEG frames, the link
// button, the stop on the last frame unless the movie loops, and one sound; written when it ends.
#include "engine/Blendivore.h"
#include "engine/image/PowerImage.h"
#include "engine/image/StretchedImage.h"
#include "engine/morph/MorphView.h"
#include "engine/output/AnimatedGif.h"
#include "engine/output/ExportError.h"
#include "platform/imageio/OutputFile.h"
#include "platform/imageio/PixelSurface.h"
#include "platform/swf/SwfMovie.h"
#include "platform/swf/SwfSound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Character ids are 16-bit, two a frame: the movie holds at most this many frames.
constexpr int32_t kMaxSwfFrames = 32000;

std::unique_ptr<SwfMovie> SWFMovie;
std::vector<std::vector<uint8_t>> SWFDataVector;   // each frame's JPEG bytes, empty for none
std::vector<std::optional<SwfBitmap>> SWFBMPVector;  // the bitmap made from each frame's JPEG

void FreeMovie() {
    SWFMovie.reset();
    SWFDataVector.clear();
    SWFBMPVector.clear();
}

// The address a click on the movie opens, from the address as typed: surrounding blanks are dropped,
// and an address without a scheme ("www.example.org") is a web page, "https://" put before it. Only
// web pages and mail are opened, nothing that runs script or reads local files: an address with any
// other scheme, or with a blank or control character inside, is refused (false).
bool LinkAddressToOpen(const char* typed, std::string& address) {
    address.clear();
    if (!typed) return false;
    std::string_view a(typed);
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; };
    while (!a.empty() && blank(a.front())) a.remove_prefix(1);
    while (!a.empty() && blank(a.back())) a.remove_suffix(1);
    if (a.empty()) return false;
    for (char c : a)
        if (blank(c)) return false;
    // A scheme: a letter, then letters, digits, "+", "-" or "." up to a colon. "host:8080" is a host
    // and its port, not a scheme.
    size_t colon = a.find(':');
    bool hasScheme = colon != std::string_view::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(a[0]));
    for (size_t i = 1; hasScheme && i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(a[i]);
        hasScheme = std::isalnum(c) || c == '+' || c == '-' || c == '.';
    }
    if (hasScheme) {
        size_t end = colon + 1;
        while (end < a.size() && std::isdigit(static_cast<unsigned char>(a[end]))) ++end;
        if (end > colon + 1 && (end == a.size() || a[end] == '/' || a[end] == '?' || a[end] == '#')) hasScheme = false;
    }
    if (!hasScheme) {
        address = (a.substr(0, 2) == "//" ? "https:" : "https://") + std::string(a);
        return true;
    }
    std::string scheme(a.substr(0, colon));
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https" && scheme != "mailto") return false;
    address = std::string(a);
    return true;
}

bool ValidSlot(int32_t index) { return SWFMovie && index >= 0 && size_t(index) < SWFDataVector.size(); }

// The frame's JPEG of a picture in the engine's layout, stretched to the movie's size when its own
// differs, so that every frame fills the stage.
bool EncodeFrame(const PixelView& picture, int quality, std::vector<uint8_t>& jpeg) {
    jpeg.clear();
    MemorySink sink(jpeg);
    if (picture.width == PackWidth && picture.height == PackHeight)
        return picturewriter::WriteJpeg(picture, quality, 0, sink);
    auto image = StretchedImage(picture, PackWidth, PackHeight, 24);
    return image && picturewriter::WriteJpeg(ViewOf(*image, false), quality, 0, sink);
}

// Takes a frame's JPEG into its slot and makes the frame's bitmap from it; a JPEG that cannot be
// read leaves the slot empty.
bool ImagePackSWFFrameKernel(int32_t index, std::vector<uint8_t>&& jpeg) {
    if (!ValidSlot(index)) return false;
    SWFMovie->SetBitmap(index, nullptr);
    SWFBMPVector[size_t(index)].reset();
    SWFDataVector[size_t(index)] = std::move(jpeg);
    SwfBitmap bitmap;
    if (!bitmap.Read(SWFDataVector[size_t(index)])) {
        SWFDataVector[size_t(index)].clear();
        return false;
    }
    SWFBMPVector[size_t(index)] = bitmap;
    SWFMovie->SetBitmap(index, &*SWFBMPVector[size_t(index)]);
    return true;
}

}  // namespace

extern "C" int32_t SWFLinkAddress(const char* typed, char* address, int32_t capacity) {
    std::string link;
    if (!LinkAddressToOpen(typed, link) || link.size() > size_t(INT32_MAX)) return 0;
    if (address && capacity > 0 && size_t(capacity) > link.size()) std::copy(link.c_str(), link.c_str() + link.size() + 1, address);
    return int32_t(link.size());
}

extern "C" int32_t ImagePackSWFStart(int32_t frameCount, int32_t width, int32_t height, int32_t loop, int32_t link,
                                     const char* linkAddress) {
    FreeMovie();
    output::ClearExportError();
    if (frameCount < 1 || frameCount > kMaxSwfFrames || !imageio::FitsPixelLimit(width, height)) return 0;
    std::string address;
    if (link && !LinkAddressToOpen(linkAddress, address)) return BV_SWF_LINK_REFUSED;
    try {
        SWFMovie = std::make_unique<SwfMovie>();
        SWFDataVector.resize(size_t(frameCount));
        SWFBMPVector.resize(size_t(frameCount));
    } catch (...) {
        FreeMovie();
        return 0;
    }
    PackWidth = width;
    PackHeight = height;
    if (link) SWFMovie->SetLinkButton(address.c_str());
    if (!loop) SWFMovie->AddStop(frameCount - 1);
    return 1;
}

extern "C" int32_t MorphSaveSWFStart(int32_t frameCount, int32_t loop, int32_t link, const char* linkAddress) {
    if (!MV) return 0;
    return ImagePackSWFStart(frameCount, MV->mFrameWidth, MV->mFrameHeight, loop, link, linkAddress);
}

extern "C" int32_t ImagePackSWFFrame(int32_t index, const char* url, float quality) {
    if (!ValidSlot(index)) return 0;
    try {
        PowerImage picture(url);
        if (picture.mFailed) return 0;
        auto image = StretchedImage(picture.mImage, PackWidth, PackHeight, 24);
        if (!image) return 0;
        const int q = std::isfinite(quality) ? int(std::lround(std::clamp(quality, 0.0f, 100.0f))) : 75;
        std::vector<uint8_t> jpeg;
        if (!EncodeFrame(ViewOf(*image, false), q, jpeg)) return 0;
        return ImagePackSWFFrameKernel(index, std::move(jpeg)) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

extern "C" int32_t MorphSaveSWFFrame(int32_t index) {
    if (!MV || !ValidSlot(index)) return 0;
    try {
        std::vector<uint8_t> jpeg;
        const MemImage* output = MV->mRenderImage.get();
        if (!output || !output->mBits) return 0;
        bool ok = output->mWidth == PackWidth && output->mHeight == PackHeight
                      ? MV->SaveFrameToMemory(jpeg)
                      : EncodeFrame(ViewOf(*output, MV->mDepth == 32), int(std::lround(MV->mJPEGQuality * 100.0f)),
                                    jpeg);
        return ok && ImagePackSWFFrameKernel(index, std::move(jpeg)) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

extern "C" int32_t MorphSaveSWFAddSound(const int16_t* samples, int32_t byteCount, int32_t rate, int32_t channels,
                                        int32_t fades, int32_t flags, float movieLength) {
    if (!SWFMovie) return 0;
    try {
        PreparedSound sound;
        if (!PrepareSwfSound(samples, byteCount, rate, channels, fades, flags, movieLength, sound)) return 0;
        if (sound.samples.empty()) return 1;  // nothing to play
        auto swfSound = std::make_unique<SwfSound>();
        swfSound->rateCode = uint8_t(SwfRateCode(sound.rate));
        swfSound->stereo = sound.channels != 1;
        swfSound->sampleCount = uint32_t(sound.Frames());
        swfSound->adpcm = EncodeSwfAdpcm(sound.samples.data(), sound.Frames(), sound.channels, 5);
        SWFMovie->SetSound(std::move(swfSound));
        return 1;
    } catch (...) {
        return 0;
    }
}

extern "C" int32_t ImagePackSWFEnd(int32_t frameCount, const char* outputPath, int32_t framesPerSecond,
                                   int32_t cancel) {
    (void)frameCount;  // every slot is freed, however many the caller filled
    if (!SWFMovie) return 0;
    bool ok = true;
    if (!cancel) {
        try {
            SWFMovie->SetSize(PackWidth * 20, PackHeight * 20);
            SWFMovie->SetFrameRate(framesPerSecond);
            OutputFile file;
            ok = outputPath && file.Open(outputPath) && SWFMovie->WriteMovie(file) && file.Commit();
            if (!ok) output::NoteSinkError(file, "the movie cannot be written");
        } catch (...) {
            output::NoteExportError(0, "out of memory");
            ok = false;
        }
    }
    FreeMovie();
    return ok ? 1 : 0;
}
