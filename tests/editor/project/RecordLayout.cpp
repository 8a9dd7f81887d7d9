// The documented layouts, read byte by byte.
#include "tests/editor/project/RecordLayout.h"

#include <cstring>

namespace layout {

// Decodes a record's bytes into plain structs, one primitive at a time. The primitives all draw on
// U8, which holds the bounds check and moves the cursor, so input that ends early throws
// std::out_of_range at whatever depth it is met. The record readers share one cursor, nest as the
// records do and read fields in layout order, so moving a statement changes the format they
// accept.
uint8_t Bytes::U8() {
    if (Left() < 1) throw std::out_of_range("end of bytes");
    return uint8_t(mBytes[mAt++]);
}

int16_t Bytes::I16() {
    // Two statements fix the order: inside one expression the two U8 calls could run either way
    // round. Bytes A6 FF give 0xFFA6, which is -90.
    const unsigned lo = U8();
    const unsigned hi = U8();
    return int16_t(uint16_t(lo | (hi << 8)));
}

int32_t Bytes::I32() {
    uint32_t v = 0;
    // The cast comes before the shift so that a high byte of 0x80 or more is not shifted into the
    // sign of an int.
    for (int i = 0; i < 4; ++i) v |= uint32_t(U8()) << (8 * i);
    return int32_t(v);
}

float Bytes::F32() {
    const uint32_t bits = uint32_t(I32());
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

std::string Bytes::Text() {
    const int16_t n = I16();
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(char(U8()));
    return s;
}

namespace {

// The head of a list: Int16 1, Int32 count, Int32 0 before `count` elements; Int16 0 for none.
void ListHead(Bytes& in, int count) {
    const int16_t marker = in.I16();
    // Nothing follows the marker of an empty list, so it takes 2 bytes where a filled one takes 10
    // before its elements.
    if (count == 0) {
        if (marker != 0) throw std::runtime_error("an empty list's marker is not 0");
        return;
    }
    if (marker != 1 || in.I32() != count || in.I32() != 0) throw std::runtime_error("bad list head");
}

}  // namespace

Caption ReadCaption(Bytes& in) {
    Caption c;
    c.name = in.Text();
    c.tSize = in.I16();
    c.tColor = in.I32();
    c.bSize = in.I16();
    c.bColor = in.I32();
    c.style = in.I16();
    c.alignment = in.I16();
    c.sdAngle = in.I16();
    c.sdColor = in.I32();
    c.sdDistance = in.I16();
    c.sdSize = in.I16();
    c.text = in.Text();
    c.xPos = in.F32();
    c.yPos = in.F32();
    return c;
}

Curve ReadCurve(Bytes& in) {
    Curve c;
    c.count = in.U8();
    c.style = in.U8();
    ListHead(in, c.count);
    for (int i = 0; i < c.count; ++i) {
        // x is read on its own first, since the order in which call arguments are evaluated is not
        // fixed.
        const int x = in.U8();
        c.points.emplace_back(x, in.U8());
    }
    return c;
}

Track ReadTrack(Bytes& in) {
    Track t;
    t.count = in.U8();
    t.tension = in.U8();
    ListHead(in, t.count);
    for (int i = 0; i < t.count; ++i) {
        const float x = in.F32();
        t.points.emplace_back(x, in.F32());
    }
    return t;
}

Camera ReadCamera(Bytes& in) {
    Camera c;
    c.count = in.U8();
    c.tension = in.U8();
    ListHead(in, c.count);
    for (int i = 0; i < c.count; ++i) {
        CameraKey k;
        k.offsetX = in.F32();
        k.offsetY = in.F32();
        k.scaleX = in.F32();
        k.scaleY = in.F32();
        k.rotate = in.F32();
        k.aspect = in.I16();
        c.keys.push_back(k);
    }
    // The curve follows even when there are no keys; an empty one still takes 4 bytes.
    c.curve = ReadCurve(in);
    return c;
}

Stuff ReadStuff(Bytes& in) {
    Stuff s;
    s.file = in.Text();
    s.on = in.I16();
    s.para1 = in.I32();
    s.para2 = in.I16();
    s.camera = ReadCamera(in);
    return s;
}

Frame ReadFrame(Bytes& in) {
    Frame f;
    f.file = in.Text();
    f.width = in.I32();
    f.height = in.I32();
    f.aspect = in.I16();
    f.scape = in.I16();
    f.rotate = in.I16();
    f.flip = in.I16();
    f.x1 = in.F32();
    f.y1 = in.F32();
    f.x2 = in.F32();
    f.y2 = in.F32();
    f.filterTotal = in.I32();
    // All ten slots are stored whatever filterTotal says, 4 bytes each.
    for (int i = 0; i < 10; ++i) {
        f.filterType[i] = in.U8();
        f.filterVisible[i] = in.U8();
        f.filterParam[i] = in.I16();
    }
    f.caption = ReadCaption(in);
    // A filled list has its count twice, here and in the list head, and ListHead throws if they
    // differ.
    const int dots = in.I16();
    ListHead(in, dots);
    for (int i = 0; i < dots; ++i) {
        Dot d;
        d.x = in.F32();
        d.y = in.F32();
        d.status = in.U8();
        d.lineGroup = in.U8();
        d.lineIndex = in.U8();
        d.selected = in.U8();
        f.dots.push_back(d);
    }
    const int lines = in.I16();
    ListHead(in, lines);
    for (int i = 0; i < lines; ++i) {
        Line l;
        l.dot0 = in.I16();
        l.dot1 = in.I16();
        l.selected = in.U8();
        f.lines.push_back(l);
    }
    if (in.I32() != 0) throw std::runtime_error("the word after the lines is not 0");
    for (int i = 0; i < 64; ++i) {
        if (in.U8() != 0) throw std::runtime_error("a reserved byte is not 0");
    }
    return f;
}

}  // namespace layout
