// The key-frame wrappers: by-name binding of the KeyFrame exports and their blocks.
#include "editor/bindings/DeclaresKeyFrame.h"

#include <stdexcept>

namespace Declares {

namespace {

// Guards the wrappers that take a raw array. They call it before building the block and looking up
// the export, so a null array raises std::invalid_argument with the engine not yet called, even
// when the count is 0.
template <typename T>
void RequireArray(const T* array) {
    if (array == nullptr) throw std::invalid_argument("nil array passed to an engine wrapper");
}

}  // namespace

// Writes the dots field by field, so the bytes do not depend on how Local::KEYPOINT is laid out in
// memory. A record takes 4 + 4 + 1 + 1 + 1 + 1 = 12 bytes: with two dots, the second has its x at
// byte 12, y at 16 and Status at 20. The order of the Put calls is the record layout, so it must
// not change. A zero or negative count gives an empty block.
Block KeyPointBlock(int32_t count, const Local::KEYPOINT* dots) {
    Block block;
    for (int32_t i = 0; i < count; ++i) {
        block.PutFloat(dots[i].x);
        block.PutFloat(dots[i].y);
        block.PutByte(dots[i].Status);
        block.PutByte(dots[i].LineGroup);
        block.PutByte(dots[i].LineIndex);
        block.PutByte(dots[i].Selected);
    }
    return block;
}

Block ConnectLineBlock(int32_t count, const Local::CONNECTLINE* lines) {
    Block block;
    for (int32_t i = 0; i < count; ++i) {
        block.PutInt16(lines[i].Dot0);
        block.PutInt16(lines[i].Dot1);
        // Two bytes here keep a record at 6 bytes, so the second line starts at byte 6. A single
        // byte would start it at 5 and shift every record after it.
        block.PutInt16(static_cast<int16_t>(lines[i].Selected));
    }
    return block;
}

// Four floats at bytes 0, 4, 8 and 12, in the order x1, y1, x2, y2. The values cross as they are;
// the corners are neither sorted nor clamped here.
Block CropZoneBlock(const Local::EDITRECT& zone) {
    Block block;
    block.PutFloat(zone.x1);
    block.PutFloat(zone.y1);
    block.PutFloat(zone.x2);
    block.PutFloat(zone.y2);
    return block;
}

// Also used by libMorphSetFilter, so a change of layout here reaches both the key-frame and the
// morph exports.
Block FilterBlock(const Local::FILTER_PARAM& chain) {
    Block block;
    block.PutInt32(chain.Total);
    // The loop runs over the full capacity and not over Total, so the block has one fixed size: 4
    // bytes for Total and 4 for each entry, which makes 44 bytes with ten entries. A chain with a
    // Total of 2 still sends all ten.
    for (int32_t n = 0; n < Local::FILTER_PARAM::kBlocks; ++n) {
        const Local::FILTER_BLOCK entry = chain.Filter(n);
        block.PutByte(entry.Type);
        block.PutByte(entry.Visible);
        block.PutInt16(entry.Param);
    }
    return block;
}

// The engine's 64-bit answer goes back unchanged, whereas libKeyFrameReplaceSource reduces its
// answer to a bool.
int64_t libKeyFrameSetSource(int32_t slot, const core::FolderItem& file) {
    // The UTF-8 bytes live in a local because constData() only points into them; they must outlast
    // the engine call.
    const QByteArray url = LinkName(file).toUtf8();
    return BV_BIND(KeyFrameSetSource)(slot, url.constData());
}

bool libKeyFrameReplaceSource(int32_t slot, const core::FolderItem& file) {
    const QByteArray url = LinkName(file).toUtf8();
    return Truth(BV_BIND(KeyFrameReplaceSource)(slot, url.constData()));
}

bool libKeyFrameResetTextureParam(int32_t slot) { return Truth(BV_BIND(KeyFrameResetTextureParam)(slot)); }

bool libKeyFrameSetCrop(int32_t slot, int32_t rotation, int32_t flip, const Local::EDITRECT& zone) {
    Block block = CropZoneBlock(zone);
    return Truth(BV_BIND(KeyFrameSetCrop)(slot, rotation, flip, block.As<FRECT>()));
}

// Exports that may draw a caption through the callbacks raise what a callback caught afterwards.
template <typename Result>
Result AfterCallbacks(Result result) {
    // The engine call was evaluated as this function's argument, so it has already returned by
    // now. If this raises, the result is dropped and the caller sees only the exception.
    RethrowCallbackError();
    return result;
}

// AfterCallbacks sits inside Truth, so a callback's error is raised before the engine's answer is
// looked at, and a failed caption cannot pass for a plain false.
bool libKeyFrameCreateFrame(int32_t slot) { return Truth(AfterCallbacks(BV_BIND(KeyFrameCreateFrame)(slot))); }

void libKeyFrameReleaseMemory(int64_t keyFrame) { BV_BIND(KeyFrameReleaseMemory)(keyFrame); }

void libKeyFrameHalveAhead(int32_t slot, float scale) { BV_BIND(KeyFrameHalveAhead)(slot, scale); }

void libKeyFrameUploadWhileLoading(int64_t keyFrame, int32_t which) {
    BV_BIND(KeyFrameUploadWhileLoading)(keyFrame, which);
}

void libKeyFrameClear(int64_t keyFrame) { BV_BIND(KeyFrameClear)(keyFrame); }

void libKeyFrameSwap() { BV_BIND(KeyFrameSwap)(); }

bool libKeyFrameSetPoints(int32_t slot, int32_t count, const Local::KEYPOINT* dots) {
    RequireArray(dots);
    Block block = KeyPointBlock(count, dots);
    return Truth(BV_BIND(KeyFrameSetPoints)(slot, count, block.As<KEYPOINT>()));
}

// Sends the same block as libKeyFrameSetPoints, but picks the key frame by its 64-bit handle and
// not by slot 0 or 1. The two numbers are not interchangeable.
bool libKeyFrameSetPointsDirect(int64_t keyFrame, int32_t count, const Local::KEYPOINT* dots) {
    RequireArray(dots);
    Block block = KeyPointBlock(count, dots);
    return Truth(BV_BIND(KeyFrameSetPointsDirect)(keyFrame, count, block.As<KEYPOINT>()));
}

bool libKeyFrameSetLines(int32_t slot, int32_t count, const Local::CONNECTLINE* lines) {
    RequireArray(lines);
    Block block = ConnectLineBlock(count, lines);
    return Truth(BV_BIND(KeyFrameSetLines)(slot, count, block.As<CONNECTLINE>()));
}

// The engine's number is handed back with no range check or translation.
int32_t libKeyFrameSelectLineCheck(int32_t slot, float x, float y, float tolerance) {
    return BV_BIND(KeyFrameSelectLineCheck)(slot, x, y, tolerance);
}

bool libKeyFrameShowSource(int64_t keyFrame, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h,
                           int32_t sourceX, int32_t sourceY, int32_t sourceW, int32_t sourceH) {
    auto show = BV_BIND(KeyFrameShowSource);
    return Truth(show(keyFrame, pic.Target(), x, y, w, h, sourceX, sourceY, sourceW, sourceH));
}

bool libKeyFrameShowSourceTurned(int64_t keyFrame, EnginePicture& pic, int32_t rotation, int32_t x, int32_t y,
                                 int32_t w, int32_t h, int32_t sourceX, int32_t sourceY, int32_t sourceW,
                                 int32_t sourceH) {
    auto show = BV_BIND(KeyFrameShowSourceTurned);
    return Truth(show(keyFrame, pic.Target(), rotation, x, y, w, h, sourceX, sourceY, sourceW, sourceH));
}

bool libKeyFrameShowFrame(int32_t slot, EnginePicture& pic, int32_t clipX, int32_t clipY, int32_t clipW,
                          int32_t clipH, int32_t x, int32_t y, int32_t w, int32_t h, float sourceX, float sourceY,
                          float sourceW, float sourceH, bool grid, bool dots, bool lines, bool triangles) {
    // The export takes the clip, the destination, then the source rectangle.
    auto show = BV_BIND(KeyFrameShowFrame);
    return Truth(AfterCallbacks(show(slot, pic.Target(), clipX, clipY, clipW, clipH, x, y, w, h, sourceX, sourceY,
                                     sourceW, sourceH, Flag(grid), Flag(dots), Flag(lines), Flag(triangles))));
}

bool libKeyFrameShowFrameDirect(int64_t keyFrame, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h) {
    auto show = BV_BIND(KeyFrameShowFrameDirect);
    return Truth(AfterCallbacks(show(keyFrame, pic.Target(), x, y, w, h)));
}

void libKeyFrameShowFrameThumb(int64_t keyFrame, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h) {
    auto show = BV_BIND(KeyFrameShowFrameThumb);
    show(keyFrame, pic.Target(), x, y, w, h);
}

void libKeyFrameStartCrop(int32_t slot, int64_t width, int64_t height, float scale, float x, float y, float w,
                          float h, const QColor& mask) {
    // The top byte is forced to FF, so the mask always crosses opaque: a QColor of 16, 32, 48 with
    // alpha 128 becomes 0xFF102030.
    const uint32_t colour = 0xFF000000u | (static_cast<uint32_t>(mask.rgb()) & 0x00FFFFFFu);
    // Width and height are narrowed from 64 to 32 bits, so they have to fit an int32_t. The colour
    // goes before the scale here, although the wrapper takes it last.
    BV_BIND(KeyFrameStartCrop)(slot, static_cast<int32_t>(width), static_cast<int32_t>(height), colour, scale, x, y,
                               w, h);
}

void libKeyFrameShowCrop(int32_t slot, EnginePicture& pic, int32_t width, int32_t height, float scale,
                         float xOffset, float yOffset, bool ghost) {
    auto show = BV_BIND(KeyFrameShowCrop);
    // The export wants the ghost switch before the scale and offsets, while the wrapper takes it
    // last. Keep this order when adding an argument.
    show(slot, pic.Target(), width, height, Flag(ghost), scale, xOffset, yOffset);
}

void libKeyFramePrepareCropDots(int32_t slot, float width, float height) {
    BV_BIND(KeyFramePrepareCropDots)(slot, width, height);
}

void libKeyFrameCalcCropNewDots(int32_t slot, int32_t count, Local::KEYPOINT* dots) {
    RequireArray(dots);
    // A negative count becomes 0 before the cast to size_t, which would turn -1 into a huge
    // number. The block's size, the number told to the engine and the loop below all use this one
    // value, so they cannot disagree.
    const int32_t records = count < 0 ? 0 : count;
    Block block(static_cast<size_t>(records) * sizeof(KEYPOINT));
    auto calc = BV_BIND(KeyFrameCalcCropNewDots);
    // The engine is told how many records the block holds, so more dots of its own cannot overrun it.
    calc(slot, block.As<KEYPOINT>(), records);
    // Reads back with the 12-byte stride of KeyPointBlock: dot 2 has its x at byte 24 and y at 28.
    // The incoming dots are never written into the block, so the engine does not see their old
    // positions; their status, group, index and selection stay as they were.
    for (int32_t i = 0; i < records; ++i) {
        dots[i].x = block.FloatAt(12 * static_cast<size_t>(i));
        dots[i].y = block.FloatAt(12 * static_cast<size_t>(i) + 4);
    }
}

void libKeyFrameEndCrop(int32_t slot) { BV_BIND(KeyFrameEndCrop)(slot); }

bool libKeyFrameStartFilter(int32_t slot) { return Truth(BV_BIND(KeyFrameStartFilter)(slot)); }

void libKeyFrameSetFilter(int32_t slot, const Local::FILTER_PARAM& chain) {
    Block block = FilterBlock(chain);
    BV_BIND(KeyFrameSetFilter)(slot, block.As<FILTER>());
}

void libKeyFrameShowFilter(int32_t slot, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h) {
    auto show = BV_BIND(KeyFrameShowFilter);
    show(slot, pic.Target(), x, y, w, h);
}

void libKeyFrameEndFilter(int32_t slot) { BV_BIND(KeyFrameEndFilter)(slot); }

bool libKeyFrameStartCaption(int32_t slot) { return Truth(AfterCallbacks(BV_BIND(KeyFrameStartCaption)(slot))); }

void libKeyFrameSetCaption(int32_t slot, const CaptionFields* caption) {
    // Null and empty differ: a null caption leaves the engine alone, while a caption with empty
    // text still makes the call.
    if (caption == nullptr) return;
    const QByteArray text = Utf8Text(caption->Text);
    // Cut to 31 bytes of UTF-8, not 31 characters, which leaves room for the NUL in the engine's
    // 32. Both byte arrays are locals because the call takes pointers into them.
    const QByteArray font = Utf8Text(caption->Name, kFontNameBytes);
    const CaptionFields& c = *caption;
    // An empty text goes over as none, which drops the key frame's caption: the engine keeps the
    // caption it has for an empty one.
    const char* kept = text.isEmpty() ? nullptr : text.constData();
    // The export takes the position last.
    BV_BIND(KeyFrameSetCaption)(slot, kept, font.constData(), c.TSize, c.TColor, c.BSize, c.BColor, c.Style,
                                c.Alignment, c.SDAngle, c.SDColor, c.SDDistance, c.SDSize, c.XPos, c.YPos);
}

void libKeyFrameShowCaption(int32_t slot, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h) {
    auto show = BV_BIND(KeyFrameShowCaption);
    show(slot, pic.Target(), x, y, w, h);
    // The export's answer is not used, so the error is raised directly and not through
    // AfterCallbacks. It has to come after the call, since the callbacks run inside it.
    RethrowCallbackError();
}

void libKeyFrameEndCaption(int32_t slot, bool keep) {
    BV_BIND(KeyFrameEndCaption)(slot, Flag(keep));
    RethrowCallbackError();
}

bool libKeyFramePrintFrame(int32_t, EnginePicture&, int32_t, int32_t, int32_t, int32_t) { return false; }

bool libKeyFrameReplaceAVIFrame(int32_t, int32_t) { return false; }

bool libKeyFrameSaveFrame(int32_t slot, const core::FolderItem& file) {
    const QByteArray url = LinkName(file).toUtf8();
    return Truth(BV_BIND(KeyFrameSaveFrame)(slot, url.constData()));
}

}  // namespace Declares
