// SWF movies: the header, then per frame the picture (a JPEG bitmap and a shape filled with it,
// replacing the previous frame's), the link button and the sound on the first frame, the stop
// action, and the frame's end.
#include "platform/swf/SwfMovie.h"

#include "platform/swf/SwfEncoding.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kSwfVersion = 6;  // strings are UTF-8 from version 6 on
constexpr uint16_t kPictureDepth = 1;
constexpr uint16_t kButtonDepth = 2;

// Counts what would be written, to learn the file length that the header states.
class CountingSink : public ByteSink {
public:
    bool Write(const void*, size_t size) override {
        mCount += size;
        return true;
    }
    uint64_t Count() const { return mCount; }

private:
    uint64_t mCount = 0;
};

bool Put(ByteSink& out, const SwfBuffer& b) { return out.Write(b.Data().data(), b.Size()); }

bool PutTag(ByteSink& out, uint16_t code, const SwfBuffer& body, bool longForm = false) {
    SwfBuffer head;
    SwfTagHeader(head, code, uint32_t(body.Size()), longForm);
    return Put(out, head) && Put(out, body);
}

// The shape records of a rectangle from (0, 0) to (w, h) filled with fill style 1 on its inside.
void RectangleRecords(SwfBuffer& b, int32_t w, int32_t h) {
    b.Bits(1, 4);  // fill index bits
    b.Bits(0, 4);  // line index bits
    // Style change: move to (0, 0) and take fill style 1.
    b.Bits(0, 1);
    b.Bits(0b00011, 5);  // new styles 0, line style 0, fill style 1: 0, fill style 0: 1, move to: 1
    b.Bits(1, 5);
    b.SignedBits(0, 1);
    b.SignedBits(0, 1);
    b.Bits(1, 1);
    auto edge = [&b](int32_t dx, int32_t dy) {
        int n = SwfSignedBitCount({dx, dy});
        n = std::max(n, 2);
        b.Bits(1, 1);  // edge
        b.Bits(1, 1);  // straight
        b.Bits(uint32_t(n - 2), 4);
        b.Bits(0, 1);                // vertical or horizontal
        b.Bits(dx == 0 ? 1 : 0, 1);  // vertical
        b.SignedBits(dx == 0 ? dy : dx, n);
    };
    edge(w, 0);
    edge(0, h);
    edge(-w, 0);
    edge(0, -h);
    b.Bits(0, 6);  // end of shape
    b.Align();
}

int32_t FixedScale(int32_t twips, int32_t pixels) {
    int64_t scale = (int64_t(twips) << 16) / std::max(pixels, 1);
    return int32_t(std::clamp<int64_t>(scale, 1, (int64_t(1) << 30) - 1));
}

}  // namespace

bool SwfBitmap::Read(const std::vector<uint8_t>& bytes) {
    const size_t n = bytes.size();
    if (n < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    size_t pos = 2;
    while (pos + 4 <= n) {
        if (bytes[pos] != 0xFF) return false;
        uint8_t marker = bytes[pos + 1];
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        size_t length = size_t(bytes[pos + 2]) << 8 | bytes[pos + 3];
        bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (length < 8 || pos + 9 > n) return false;
            pixelHeight = int32_t(bytes[pos + 5]) << 8 | bytes[pos + 6];
            pixelWidth = int32_t(bytes[pos + 7]) << 8 | bytes[pos + 8];
            jpeg = &bytes;
            return pixelWidth > 0 && pixelHeight > 0;
        }
        if (marker == 0xD9 || marker == 0xDA || length < 2) return false;
        pos += 2 + length;
    }
    return false;
}

void SwfMovie::SetBitmap(int32_t frame, const SwfBitmap* bitmap) {
    if (frame < 0) return;
    if (size_t(frame) >= mBitmaps.size()) mBitmaps.resize(size_t(frame) + 1, nullptr);
    mBitmaps[size_t(frame)] = bitmap;
}

void SwfMovie::AddStop(int32_t frame) {
    if (frame >= 0) mStops.push_back(frame);
}

int32_t SwfMovie::FrameCount() const {
    int32_t count = 1;
    for (size_t i = 0; i < mBitmaps.size(); ++i)
        if (mBitmaps[i]) count = std::max(count, int32_t(i) + 1);
    for (int32_t stop : mStops) count = std::max(count, stop + 1);
    return count;
}

bool SwfMovie::WriteMovie(ByteSink& out) const {
    if (mFrameRate < 1 || mFrameRate > 255 || FrameCount() > 0xFFFF || mWidth <= 0 || mHeight <= 0) return false;
    CountingSink counter;
    if (!Emit(counter, 0) || counter.Count() > std::numeric_limits<uint32_t>::max()) return false;
    return Emit(out, uint32_t(counter.Count())) && !out.Failed();
}

bool SwfMovie::Emit(ByteSink& out, uint32_t fileLength) const {
    const int32_t frames = FrameCount();
    SwfBuffer header;
    header.U8('F');
    header.U8('W');
    header.U8('S');
    header.U8(kSwfVersion);
    header.U32(fileLength);
    header.Rect(0, mWidth, 0, mHeight);
    header.U16(uint32_t(mFrameRate) << 8);  // 8.8 fixed point
    header.U16(uint32_t(frames));
    if (!Put(out, header)) return false;

    SwfBuffer background;
    background.U8(0);
    background.U8(0);
    background.U8(0);
    if (!PutTag(out, kSwfSetBackgroundColor, background)) return false;

    uint16_t nextId = 1;
    bool pictureShown = false;
    for (int32_t f = 0; f < frames; ++f) {
        const SwfBitmap* bitmap = size_t(f) < mBitmaps.size() ? mBitmaps[size_t(f)] : nullptr;
        if (bitmap && bitmap->jpeg) {
            const uint16_t bitmapId = nextId++, shapeId = nextId++;
            SwfBuffer head;
            SwfTagHeader(head, kSwfDefineBitsJPEG2, uint32_t(2 + bitmap->jpeg->size()), true);
            head.U16(bitmapId);
            if (!Put(out, head) || !out.Write(bitmap->jpeg->data(), bitmap->jpeg->size())) return false;

            // The picture fills the whole stage whatever its own pixel size.
            SwfBuffer shape;
            shape.U16(shapeId);
            shape.Rect(0, mWidth, 0, mHeight);
            shape.U8(1);     // one fill style
            shape.U8(0x41);  // clipped bitmap
            shape.U16(bitmapId);
            shape.Matrix(FixedScale(mWidth, bitmap->pixelWidth), FixedScale(mHeight, bitmap->pixelHeight), 0, 0);
            shape.U8(0);  // no line styles
            RectangleRecords(shape, mWidth, mHeight);
            if (!PutTag(out, kSwfDefineShape, shape)) return false;

            // Each frame shows its own picture only: the one shown before goes first.
            if (pictureShown) {
                SwfBuffer remove;
                remove.U16(kPictureDepth);
                if (!PutTag(out, kSwfRemoveObject2, remove)) return false;
            }
            SwfBuffer place;
            place.U8(0x06);  // has matrix, has character
            place.U16(kPictureDepth);
            place.U16(shapeId);
            place.IdentityMatrix();
            if (!PutTag(out, kSwfPlaceObject2, place)) return false;
            pictureShown = true;
        }
        if (f == 0 && !mLink.empty()) {
            // An invisible rectangle over the stage (fully transparent fill, no outline) as every state
            // of a button whose release over it opens the address.
            const uint16_t rectId = nextId++, buttonId = nextId++;
            SwfBuffer rect;
            rect.U16(rectId);
            rect.Rect(0, mWidth, 0, mHeight);
            rect.U8(1);
            rect.U8(0x00);  // solid fill, RGBA
            rect.U32(0);
            rect.U8(0);
            RectangleRecords(rect, mWidth, mHeight);
            if (!PutTag(out, kSwfDefineShape3, rect)) return false;

            SwfBuffer records;
            records.U8(0x0F);  // hit test, down, over and up states
            records.U16(rectId);
            records.U16(1);
            records.IdentityMatrix();
            records.U8(0);  // colour transform without terms
            records.U8(0);  // end of records
            SwfBuffer actions;
            actions.U8(0x83);  // get URL, no target window
            actions.U16(uint32_t(mLink.size() + 2));
            actions.String(mLink);
            actions.String("");
            actions.U8(0);  // end of actions
            SwfBuffer button;
            button.U16(buttonId);
            button.U8(0);  // not a menu button
            button.U16(uint32_t(2 + records.Size()));
            button.Bytes(records.Data());
            button.U16(0);     // the last condition
            button.U8(0x08);   // over-down to over-up: a click released over the button
            button.U8(0x00);
            button.Bytes(actions.Data());
            if (!PutTag(out, kSwfDefineButton2, button)) return false;

            SwfBuffer place;
            place.U8(0x06);
            place.U16(kButtonDepth);
            place.U16(buttonId);
            place.IdentityMatrix();
            if (!PutTag(out, kSwfPlaceObject2, place)) return false;
        }
        if (f == 0 && mSound) {
            const uint16_t soundId = nextId++;
            SwfBuffer head;
            SwfTagHeader(head, kSwfDefineSound, uint32_t(7 + mSound->adpcm.size()), true);
            head.U16(soundId);
            head.U8(uint32_t(1) << 4 | uint32_t(mSound->rateCode & 3) << 2 | 1u << 1 | (mSound->stereo ? 1u : 0u));
            head.U32(mSound->sampleCount);
            if (!Put(out, head) || !out.Write(mSound->adpcm.data(), mSound->adpcm.size())) return false;
            SwfBuffer start;
            start.U16(soundId);
            start.U8(0x10);  // no second copy while one plays (the movie may loop back to this frame)
            if (!PutTag(out, kSwfStartSound, start)) return false;
        }
        if (std::find(mStops.begin(), mStops.end(), f) != mStops.end()) {
            SwfBuffer stop;
            stop.U8(0x07);
            stop.U8(0);
            if (!PutTag(out, kSwfDoAction, stop)) return false;
        }
        if (!PutTag(out, kSwfShowFrame, SwfBuffer())) return false;
    }
    return PutTag(out, kSwfEnd, SwfBuffer());
}
