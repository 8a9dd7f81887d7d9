// The tests' SWF reader: header, tag list and the fields of the tags the tests check.
#include "tests/support/SwfTags.h"

#include <fstream>
#include <iterator>

namespace testsupport {
namespace {

// Parses SWF data through a cursor that reads both whole bytes and bit fields. ReadSwf checks the
// header and cuts the file into tags, each with its own copy of the body and a frame number; the
// later functions each decode one such body with a fresh cursor. Running past the end sets a
// lasting failure flag and yields zeros, so callers may read several fields and test Ok once
// afterwards. The cursor borrows its bytes, which must outlive it.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : mP(p), mN(n) {}
    bool Ok() const { return mOk; }
    // A partly read byte counts as used, so this is where the next byte read will start.
    size_t Pos() const { return mPos + (mBit ? 1 : 0); }
    size_t Left() const { return mOk && mPos <= mN ? mN - mPos : 0; }
    uint32_t U8() {
        // Byte reads start on a byte boundary; unread bits of the current byte are dropped.
        Align();
        if (mPos + 1 > mN) return Fail();
        return mP[mPos++];
    }
    uint32_t U16() {
        // The low byte is read in a statement of its own to fix the order: 34 12 gives 0x1234.
        uint32_t lo = U8();
        return lo | U8() << 8;
    }
    uint32_t U32() {
        uint32_t lo = U16();
        return lo | U16() << 16;
    }
    std::string String() {
        std::string s;
        for (uint32_t c = U8(); mOk && c; c = U8()) s.push_back(char(c));
        return s;
    }
    uint32_t Bits(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            if (mPos >= mN) return Fail();
            // Bits come highest first: Bits(3) on the byte 0xB0 gives binary 101, which is 5.
            v = v << 1 | ((mP[mPos] >> (7 - mBit)) & 1);
            if (++mBit == 8) {
                mBit = 0;
                ++mPos;
            }
        }
        return v;
    }
    int32_t SignedBits(int n) {
        uint32_t v = Bits(n);
        // Copies the sign bit upwards: five bits 11101 become -3. The bounds on n keep both shifts
        // defined, and a width of 0 gives 0.
        if (n > 0 && n < 32 && (v >> (n - 1)) & 1) v |= ~uint32_t(0) << n;
        return int32_t(v);
    }
    void Align() {
        if (mBit) {
            mBit = 0;
            ++mPos;
        }
    }
    std::vector<uint8_t> Rest() {
        Align();
        if (mPos > mN) return {};
        std::vector<uint8_t> r(mP + mPos, mP + mN);
        mPos = mN;
        return r;
    }
    // A MATRIX record: scale (1 when absent) in the outputs.
    void Matrix(double& sx, double& sy) {
        sx = sy = 1;
        if (Bits(1)) {
            int n = int(Bits(5));
            // Scales are 16.16 fixed point, so a raw 1310720 is 20.0.
            sx = SignedBits(n) / 65536.0;
            sy = SignedBits(n) / 65536.0;
        }
        // The rotation terms here and the translation below are read only to bring the cursor past
        // the record.
        if (Bits(1)) {
            int n = int(Bits(5));
            SignedBits(n);
            SignedBits(n);
        }
        int n = int(Bits(5));
        SignedBits(n);
        SignedBits(n);
        Align();
    }

private:
    uint32_t Fail() {
        mOk = false;
        return 0;
    }
    const uint8_t* mP;
    size_t mN;
    size_t mPos = 0;
    int mBit = 0;
    bool mOk = true;
};

}  // namespace

// The pointers refer into `tags` and hold only while that list stays unchanged.
std::vector<const SwfTag*> SwfFile::TagsOfFrame(int frame) const {
    std::vector<const SwfTag*> out;
    for (const SwfTag& t : tags)
        if (t.frame == frame && t.code != kTagShowFrame && t.code != kTagEnd) out.push_back(&t);
    return out;
}

std::vector<int> SwfFile::FramesWith(int code) const {
    std::vector<int> out;
    // Comparing with the last entry is enough to drop duplicates, since ReadSwf numbers frames in
    // rising order.
    for (const SwfTag& t : tags)
        if (t.code == code && (out.empty() || out.back() != t.frame)) out.push_back(t.frame);
    return out;
}

int SwfFile::ShowFrames() const {
    int n = 0;
    for (const SwfTag& t : tags) n += t.code == kTagShowFrame;
    return n;
}

std::optional<SwfFile> ReadSwf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the uncompressed signature is accepted; eight bytes cover everything up to the file
    // length.
    if (bytes.size() < 8 || bytes[0] != 'F' || bytes[1] != 'W' || bytes[2] != 'S') return std::nullopt;
    SwfFile f;
    Reader r(bytes.data(), bytes.size());
    r.U8();
    r.U8();
    r.U8();
    f.version = int(r.U8());
    f.fileLength = r.U32();
    if (f.fileLength != bytes.size()) return std::nullopt;
    int n = int(r.Bits(5));
    f.xMin = r.SignedBits(n);
    f.xMax = r.SignedBits(n);
    f.yMin = r.SignedBits(n);
    f.yMax = r.SignedBits(n);
    r.Align();
    // The rate is 8.8 fixed point: 0x0C00 is 12 frames a second.
    f.frameRate = r.U16() / 256.0;
    f.frameCount = int(r.U16());
    int frame = 0;
    while (r.Ok() && r.Left() > 0) {
        uint32_t head = r.U16();
        SwfTag t;
        // The upper ten bits are the code and the lower six the length, so 0x0043 is code 1 with 3
        // bytes. A length of 0x3F means that the real one follows in 32 bits.
        t.code = int(head >> 6);
        uint32_t length = head & 0x3F;
        if (length == 0x3F) length = r.U32();
        // Must come before the copy, which would otherwise run past the end of `bytes`.
        if (!r.Ok() || length > r.Left()) return std::nullopt;
        size_t at = r.Pos();
        t.body.assign(bytes.begin() + long(at), bytes.begin() + long(at + length));
        for (uint32_t i = 0; i < length; ++i) r.U8();
        // Set before the count goes up, so a ShowFrame tag belongs to the frame it closes. Frames
        // count from 0.
        t.frame = frame;
        if (t.code == kTagShowFrame) ++frame;
        f.tags.push_back(std::move(t));
        if (f.tags.back().code == kTagEnd) break;
    }
    // The file must finish exactly with its End tag, with no bytes after it.
    if (!r.Ok() || f.tags.empty() || f.tags.back().code != kTagEnd || r.Left() != 0) return std::nullopt;
    return f;
}

std::vector<uint8_t> ActionCodes(const SwfTag& doAction) {
    std::vector<uint8_t> codes;
    Reader r(doAction.body.data(), doAction.body.size());
    for (uint32_t code = r.U8(); r.Ok() && code; code = r.U8()) {
        codes.push_back(uint8_t(code));
        // Codes from 0x80 up carry a 16-bit length and that many bytes, skipped here so that
        // operands are not taken for codes.
        if (code >= 0x80) {
            uint32_t length = r.U16();
            for (uint32_t i = 0; i < length; ++i) r.U8();
        }
    }
    return codes;
}

std::optional<SwfPlace> ReadPlaceObject2(const SwfTag& tag) {
    Reader r(tag.body.data(), tag.body.size());
    uint32_t flags = r.U8();
    SwfPlace p;
    p.depth = int(r.U16());
    // The character field is present only when its flag is set; otherwise `character` keeps its
    // default.
    if (flags & 0x02) p.character = int(r.U16());
    if (!r.Ok()) return std::nullopt;
    return p;
}

int ReadRemoveDepth(const SwfTag& tag) {
    Reader r(tag.body.data(), tag.body.size());
    uint32_t depth = r.U16();
    // A body too short for a depth gives -1.
    return r.Ok() ? int(depth) : -1;
}

int ReadJpegId(const SwfTag& tag, std::vector<uint8_t>* jpeg) {
    Reader r(tag.body.data(), tag.body.size());
    int id = int(r.U16());
    if (!r.Ok()) return -1;
    std::vector<uint8_t> data = r.Rest();
    // Drops a leading end-of-image and start-of-image marker pair, which may stand before the real
    // JPEG stream.
    if (data.size() >= 4 && data[0] == 0xFF && data[1] == 0xD9 && data[2] == 0xFF && data[3] == 0xD8)
        data.erase(data.begin(), data.begin() + 4);
    // A null `jpeg` asks for the id alone; on failure the output is left untouched.
    if (jpeg) *jpeg = std::move(data);
    return id;
}

std::optional<SwfShape> ReadShape(const SwfTag& tag) {
    Reader r(tag.body.data(), tag.body.size());
    SwfShape s;
    s.id = int(r.U16());
    int n = int(r.Bits(5));
    s.xMin = r.SignedBits(n);
    s.xMax = r.SignedBits(n);
    s.yMin = r.SignedBits(n);
    s.yMax = r.SignedBits(n);
    r.Align();
    uint32_t fills = r.U8();
    // 0xFF announces a 16-bit count. Only the first fill style is decoded, whatever the count.
    if (fills == 0xFF) fills = r.U16();
    if (fills > 0) {
        s.fillKind = int(r.U8());
        if (s.fillKind == 0x00) {
            uint32_t red = r.U8(), green = r.U8(), blue = r.U8();
            // Only DefineShape3 stores an alpha byte here; reading one for other shapes would
            // shift the fields after it.
            uint32_t alpha = tag.code == kTagDefineShape3 ? r.U8() : 255;
            s.fillRgba = red << 24 | green << 16 | blue << 8 | alpha;
        } else if (s.fillKind >= 0x40 && s.fillKind <= 0x43) {
            s.bitmapId = int(r.U16());
            r.Matrix(s.scaleX, s.scaleY);
        }
    }
    if (!r.Ok()) return std::nullopt;
    return s;
}

std::optional<SwfButton> ReadButton2(const SwfTag& tag) {
    Reader r(tag.body.data(), tag.body.size());
    SwfButton b;
    b.id = int(r.U16());
    r.U8();
    // The action offset counts from its own field, so that position is kept for the check after
    // the records.
    size_t offsetAt = r.Pos();
    uint32_t actionOffset = r.U16();
    for (uint32_t flags = r.U8(); r.Ok() && flags; flags = r.U8()) {
        SwfButton::Record rec;
        rec.states = int(flags & 0x0F);
        rec.character = int(r.U16());
        r.U16();  // depth
        double sx, sy;
        // The scale is discarded; the call moves the cursor to the colour transform.
        r.Matrix(sx, sy);
        // A colour transform with alpha: the two term flags and the field size, then the terms.
        bool add = r.Bits(1), mult = r.Bits(1);
        int n = int(r.Bits(4));
        // Four terms for each flag set: with both flags and n = 8, 64 bits are passed over.
        for (int i = 0; i < (add + mult) * 4; ++i) r.SignedBits(n);
        r.Align();
        b.records.push_back(rec);
    }
    // The records must end where the offset points: a field at 3 holding 20 means position 23. An
    // offset of 0 means no actions.
    if (!r.Ok() || (actionOffset && r.Pos() != offsetAt + actionOffset)) return std::nullopt;
    while (actionOffset && r.Ok() && r.Left() > 0) {
        uint32_t size = r.U16();
        SwfButton::Condition c;
        // The high byte comes first here, unlike in U16.
        uint32_t hi = r.U8(), lo = r.U8();
        c.flags = uint16_t(hi << 8 | lo);
        for (uint32_t code = r.U8(); r.Ok() && code; code = r.U8()) {
            c.actions.push_back(uint8_t(code));
            if (code >= 0x80) {
                uint32_t length = r.U16();
                // Taken before the strings are read, so the loop below skips only what they leave
                // of the operands.
                size_t end = r.Pos() + length;
                if (code == 0x83) {
                    c.urls.push_back(r.String());
                    c.targets.push_back(r.String());
                }
                while (r.Ok() && r.Pos() < end) r.U8();
            }
        }
        b.conditions.push_back(c);
        // A size of 0 marks the last condition.
        if (size == 0) break;
    }
    if (!r.Ok()) return std::nullopt;
    return b;
}

std::optional<SwfSoundInfo> ReadDefineSound(const SwfTag& tag) {
    Reader r(tag.body.data(), tag.body.size());
    SwfSoundInfo s;
    s.id = int(r.U16());
    // The four fields fill one byte: 0x2F is format 2, 44100 Hz, 16 bits, two channels.
    s.format = int(r.Bits(4));
    static const int kRates[4] = {5512, 11025, 22050, 44100};
    s.rateHz = kRates[r.Bits(2)];
    s.bits = r.Bits(1) ? 16 : 8;
    s.channels = r.Bits(1) ? 2 : 1;
    s.sampleCount = r.U32();
    s.data = r.Rest();
    if (!r.Ok()) return std::nullopt;
    return s;
}

std::optional<SwfStartSound> ReadStartSound(const SwfTag& tag) {
    Reader r(tag.body.data(), tag.body.size());
    SwfStartSound s;
    s.id = int(r.U16());
    // The optional fields these flags announce are left unread.
    s.infoFlags = uint8_t(r.U8());
    if (!r.Ok()) return std::nullopt;
    return s;
}

}  // namespace testsupport
