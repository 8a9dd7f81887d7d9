// A small SWF reader for the tests, written from the public file format and sharing nothing with the
// engine's writer: it lists a movie's tags frame by frame and decodes the few the tests look at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct SwfTag {
    int code = 0;
    int frame = 0;  // the frame the tag belongs to, counted by the ShowFrame tags before it
    std::vector<uint8_t> body;
};

struct SwfFile {
    int version = 0;
    uint32_t fileLength = 0;  // as the header states it
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // twips
    double frameRate = 0;
    int frameCount = 0;
    std::vector<SwfTag> tags;  // ending with the End tag

    // The tags of one frame (ShowFrame excluded), and the frames holding a tag of the code.
    std::vector<const SwfTag*> TagsOfFrame(int frame) const;
    std::vector<int> FramesWith(int code) const;
    int ShowFrames() const;
};

// Reads an uncompressed ("FWS") movie; nothing when the file is missing, compressed or malformed
// (a tag running past the end, no End tag, bytes after it, a file length that disagrees).
std::optional<SwfFile> ReadSwf(const std::string& path);

// Tag codes.
enum : int {
    kTagEnd = 0, kTagShowFrame = 1, kTagDefineShape = 2, kTagSetBackgroundColor = 9, kTagDoAction = 12,
    kTagDefineSound = 14, kTagStartSound = 15, kTagDefineBitsJPEG2 = 21, kTagPlaceObject2 = 26,
    kTagRemoveObject2 = 28, kTagDefineShape3 = 32, kTagDefineButton2 = 34,
};

// DoAction: the action codes in order, up to and without the end mark.
std::vector<uint8_t> ActionCodes(const SwfTag& doAction);

struct SwfPlace {
    int depth = 0;
    int character = -1;  // -1 when the tag moves what is there
};
std::optional<SwfPlace> ReadPlaceObject2(const SwfTag& tag);
// RemoveObject2: the depth.
int ReadRemoveDepth(const SwfTag& tag);
// DefineBitsJPEG2: the character id, and the JPEG bytes (an old-style leading FFD9FFD8 taken off).
int ReadJpegId(const SwfTag& tag, std::vector<uint8_t>* jpeg = nullptr);

// DefineShape and DefineShape3: the id, the bounds, and the first fill style's kind, colour (RGBA,
// alpha 255 for DefineShape) or bitmap id, and the bitmap matrix's scale.
struct SwfShape {
    int id = 0;
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int fillKind = -1;
    uint32_t fillRgba = 0;
    int bitmapId = -1;
    double scaleX = 1, scaleY = 1;
};
std::optional<SwfShape> ReadShape(const SwfTag& tag);

struct SwfButton {
    int id = 0;
    struct Record {
        int states = 0;  // bits 0 up, 1 over, 2 down, 3 hit test
        int character = 0;
    };
    std::vector<Record> records;
    struct Condition {
        uint16_t flags = 0;  // the 16 condition bits as stored: the first byte high
        std::vector<uint8_t> actions;  // action codes
        std::vector<std::string> urls;  // GetURL addresses
        std::vector<std::string> targets;
    };
    std::vector<Condition> conditions;
};
std::optional<SwfButton> ReadButton2(const SwfTag& tag);

struct SwfSoundInfo {
    int id = 0;
    int format = 0;  // 1 ADPCM
    int rateHz = 0;  // 5512 for the 5.5 kHz code
    int bits = 0;
    int channels = 0;
    uint32_t sampleCount = 0;
    std::vector<uint8_t> data;
};
std::optional<SwfSoundInfo> ReadDefineSound(const SwfTag& tag);

struct SwfStartSound {
    int id = 0;
    uint8_t infoFlags = 0;
};
std::optional<SwfStartSound> ReadStartSound(const SwfTag& tag);

}  // namespace testsupport
