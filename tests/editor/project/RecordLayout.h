// An independent reader of the records' binary layouts, written from their documented tables byte
// by byte, so that the records' own writers are checked against something they do not share.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace layout {

// Throws std::out_of_range when the bytes end early.
class Bytes {
public:
    explicit Bytes(const std::string& bytes) : mBytes(bytes) {}
    uint8_t U8();
    int16_t I16();
    int32_t I32();
    float F32();
    std::string Text();  // Int16 length, then that many bytes; a length below 1 is ""
    size_t Left() const { return mBytes.size() - mAt; }

private:
    const std::string& mBytes;
    size_t mAt = 0;
};

struct Caption {
    std::string name, text;
    int32_t tSize = 0, tColor = 0, bSize = 0, bColor = 0, style = 0, alignment = 0, sdAngle = 0, sdColor = 0,
            sdDistance = 0, sdSize = 0;
    float xPos = 0, yPos = 0;
};
struct Curve {
    int count = 0, style = 0;
    std::vector<std::pair<int, int>> points;
};
struct Track {
    int count = 0, tension = 0;
    std::vector<std::pair<float, float>> points;
};
struct CameraKey {
    float offsetX, offsetY, scaleX, scaleY, rotate;
    int16_t aspect;
};
struct Camera {
    int count = 0, tension = 0;
    std::vector<CameraKey> keys;
    Curve curve;
};
struct Stuff {
    std::string file;
    int16_t on = 0;
    int32_t para1 = 0;
    int16_t para2 = 0;
    Camera camera;
};
struct Dot {
    float x, y;
    uint8_t status, lineGroup, lineIndex, selected;
};
struct Line {
    int16_t dot0, dot1;
    uint8_t selected;
};
struct Frame {
    std::string file;
    int32_t width = 0, height = 0;
    int16_t aspect = 0, scape = 0, rotate = 0, flip = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t filterTotal = 0;
    uint8_t filterType[10] = {}, filterVisible[10] = {};
    int16_t filterParam[10] = {};
    Caption caption;
    std::vector<Dot> dots;
    std::vector<Line> lines;
};

Caption ReadCaption(Bytes& in);
Curve ReadCurve(Bytes& in);
Track ReadTrack(Bytes& in);
Camera ReadCamera(Bytes& in);
Stuff ReadStuff(Bytes& in);
// Also checks the list heads, the trailing Int32 0 and the 64 zero bytes.
Frame ReadFrame(Bytes& in);

}  // namespace layout
