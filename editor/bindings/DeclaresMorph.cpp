// The morph-view wrappers: plain values through, blocks where the engine takes records.
#include "editor/bindings/DeclaresMorph.h"

#include "editor/bindings/DeclaresPictureFile.h"

#include <algorithm>
#include <stdexcept>

namespace Declares {

// The two unnamed switches are ignored. The null check stands first because the surface is
// dereferenced below. maxWidth and maxHeight are handed to the engine by address, so they keep the
// caller's values when this returns -4 or throws before that call.
int32_t libMorphInit(PreviewSurface* surface, int32_t& maxWidth, int32_t& maxHeight, bool, bool) {
    if (surface == nullptr) throw std::invalid_argument("nil surface passed to libMorphInit");
    // Looked up without the drawing surface step: the surface to draw on is this one, made current here.
    auto init = Bind<decltype(::MorphInit)>("MorphInit");
    // A named local, so that it lives until the function returns and covers the init call below.
    // An unnamed temporary would be gone at the end of this statement.
    const CurrentSurface current(*surface);
    // Without a current context the engine would have nothing to draw on.
    if (!current.IsReady()) return -4;
    // The engine's later calls draw on this surface's context.
    DrawingSurface(surface);
    // The surface is registered for later calls before the engine answers, so it stays registered
    // even when this returns a negative code. The -4 exit above comes earlier and leaves the
    // previous registration alone.
    return init(surface->ContextHandle(), &maxWidth, &maxHeight);
}

bool libMorphCheckAcceleration() { return Truth(BV_BIND(MorphCheckAcceleration)()); }

void libMorphCreatePreviewBack() { BV_BIND(MorphCreatePreviewBack)(); }

void libMorphSetSize(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t frameWidth,
                     int32_t frameHeight, int32_t viewWidth, int32_t viewHeight, int32_t flip) {
    BV_BIND(MorphSetSize)(left, top, right, bottom, frameWidth, frameHeight, viewWidth, viewHeight, flip);
}

void libMorphSetType(int32_t morphType) { BV_BIND(MorphSetType)(morphType); }

void libMorphSegment(int64_t source, int64_t target) { BV_BIND(MorphSegment)(source, target); }

void libMorphGen() { BV_BIND(MorphGen)(); }

void libMorphGetMidPoint(std::vector<Local::FLOATPOINT>& points) {
    // Room for 2048 points of 8 bytes, 16384 bytes in all. The export gets only the pointer and is
    // not told this limit.
    Block block(static_cast<size_t>(kMidPointCapacity) * sizeof(FPOINT));
    const int32_t answered = BV_BIND(MorphGetMidPoint)(block.As<FPOINT>());
    // Never read past the block, whatever number comes back.
    const int32_t n = std::clamp(answered, 0, kMidPointCapacity);
    points.resize(static_cast<size_t>(n));
    // Points are packed as two floats, so point 3 has its x at byte 24 and its y at 28. This
    // stride of 8 is not the 12 of the key points, which carry four more bytes each.
    for (int32_t i = 0; i < n; ++i) {
        points[static_cast<size_t>(i)].x = block.FloatAt(8 * static_cast<size_t>(i));
        points[static_cast<size_t>(i)].y = block.FloatAt(8 * static_cast<size_t>(i) + 4);
    }
}

bool libMorphPreviewPercent(float segment, float sequence, float movie, bool grid, bool triangles, bool tracks,
                            bool filters) {
    auto preview = BV_BIND(MorphPreviewPercent);
    return Truth(preview(segment, sequence, movie, Flag(grid), Flag(triangles), Flag(tracks), Flag(filters)));
}

// The unnamed software switch is ignored; only the size and the flip reach the engine.
bool libMorphRenderStart(bool, int32_t width, int32_t height, int32_t flip) {
    return Truth(BV_BIND(MorphRenderStart)(width, height, flip));
}

bool libMorphRenderFrame(float segment, float sequence, float movie) {
    return Truth(BV_BIND(MorphRenderFrame)(segment, sequence, movie));
}

bool libMorphRenderFrameEx(float segment, float sequence, float movie, bool sequenceFilter, bool sequenceCaption,
                           bool movieEffects, bool movieFilter, bool movieCaption) {
    auto render = BV_BIND(MorphRenderFrameEx);
    return Truth(render(segment, sequence, movie, Flag(sequenceFilter), Flag(sequenceCaption), Flag(movieEffects),
                        Flag(movieFilter), Flag(movieCaption)));
}

void libMorphRenderFrameShow(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h) {
    BV_BIND(MorphRenderFrameShow)(pic.Target(), x, y, w, h);
}

// Reuses libMorphRenderFrameShow for its read-back alone: with a width and height of 0 nothing
// lands in the scratch picture, which serves only as a valid target.
void libMorphReadBackFrame(EnginePicture& scratch) {
    // This height of 1 is not put back afterwards, so code that next draws by the view height must
    // first set its own.
    libImageSetViewHeight(1);
    libMorphRenderFrameShow(scratch, 0, 0, 0, 0);
}

bool libMorphRenderFrameRead(EnginePicture& pic) { return Truth(BV_BIND(MorphRenderFrameRead)(pic.Target())); }

void libMorphShowRender(EnginePicture& pic) { BV_BIND(MorphShowRender)(pic.Target()); }

void libMorphRenderEnd() { BV_BIND(MorphRenderEnd)(); }

void libMorphLayerStart() { BV_BIND(MorphLayerStart)(); }

bool libMorphLayerPercent(float segment, float sequence, float movie, bool sequenceFilter, bool sequenceCaption,
                          bool blend) {
    auto layer = BV_BIND(MorphLayerPercent);
    return Truth(layer(segment, sequence, movie, Flag(sequenceFilter), Flag(sequenceCaption), Flag(blend)));
}

// Takes only the movie position, because the segment and sequence positions went over with
// libMorphLayerPercent.
void libMorphLayerRender(float movie, bool movieEffects, bool movieFilter, bool movieCaption) {
    BV_BIND(MorphLayerRender)(movie, Flag(movieEffects), Flag(movieFilter), Flag(movieCaption));
}

void libMorphLayerPreview(float segment, float sequence, float movie, bool grid, bool triangles, bool tracks,
                          bool filters) {
    auto preview = BV_BIND(MorphLayerPreview);
    preview(segment, sequence, movie, Flag(grid), Flag(triangles), Flag(tracks), Flag(filters));
}

void libMorphMultiComposeStart(int32_t dots) { BV_BIND(MorphMultiComposeStart)(dots); }

void libMorphMultiCalc(int64_t keyFrame, int32_t dots, float shapeWeight) {
    BV_BIND(MorphMultiCalc)(keyFrame, dots, shapeWeight);
}

void libMorphMultiCalcTri(int32_t dots) { BV_BIND(MorphMultiCalcTri)(dots); }

// A key frame's two weights cross in separate calls: the shape weight through libMorphMultiCalc
// and the colour weight here. Neither wrapper checks the range or the sum of the weights.
void libMorphMultiCompose(int64_t keyFrame, float colourWeight, bool last) {
    BV_BIND(MorphMultiCompose)(keyFrame, colourWeight, Flag(last));
}

void libMorphStuff(int32_t slot, const core::FolderItem& file) {
    const QByteArray url = LinkName(file).toUtf8();
    BV_BIND(MorphStuff)(slot, url.constData());
}

void libMorphTurnOnStuff(int32_t slot, bool on) { BV_BIND(MorphTurnOnStuff)(slot, Flag(on)); }

void libMorphStuffParam(int32_t slot, int32_t para1, int32_t para2) {
    // The low 16 bits as a signed value (conversion is modular in C++20).
    BV_BIND(MorphStuffParam)(slot, para1, static_cast<int16_t>(para2));
}

void libMorphPrepareStuffForML(int32_t slot) { BV_BIND(MorphPrepareStuffForML)(slot); }

// Sends the same block as libKeyFrameSetFilter, but the first argument is a level, 0 for the
// sequence or 1 for the movie, and not a key-frame slot.
void libMorphSetFilter(int32_t level, const Local::FILTER_PARAM& chain) {
    Block block = FilterBlock(chain);
    BV_BIND(MorphSetFilter)(level, block.As<FILTER>());
}

bool libMorphStartFilter() { return Truth(BV_BIND(MorphStartFilter)()); }

void libMorphShowFilter(int32_t level, EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h) {
    auto show = BV_BIND(MorphShowFilter);
    show(level, pic.Target(), x, y, w, h);
}

void libMorphEndFilter() { BV_BIND(MorphEndFilter)(); }

// Differs from libKeyFrameSetCaption in taking the frame size and in its argument order: here the
// frame size precedes the font, and the position follows the text size where the key-frame export
// has it last. Many neighbouring arguments are plain numbers, so a swap would compile without
// complaint.
void libMorphSetCaption(int32_t level, const CaptionFields* caption, int32_t frameWidth, int32_t frameHeight) {
    if (caption == nullptr) return;
    const CaptionFields& c = *caption;
    const QByteArray text = Utf8Text(c.Text);
    const QByteArray font = Utf8Text(c.Name, kFontNameBytes);
    auto set = BV_BIND(MorphSetCaption);
    // An empty text goes over as none, which takes the shown caption away: the engine keeps the
    // caption it has for an empty one, and the level's caption would stay on every sequence after.
    const char* kept = text.isEmpty() ? nullptr : text.constData();
    // The caption is built through the caption callbacks inside the call.
    set(level, kept, frameWidth, frameHeight, font.constData(), c.TSize, c.XPos, c.YPos, c.TColor,
        c.BSize, c.BColor, c.Style, c.Alignment, c.SDAngle, c.SDColor, c.SDDistance, c.SDSize);
    // The engine has already finished the call when this raises, so an exception here does not
    // mean that the level's caption is unchanged.
    RethrowCallbackError();
}

// Sends only the position and frame size, no text, font or colours; those cross through
// libMorphSetCaption. Errors caught by the callbacks are raised here in the same way.
void libMorphReCreateCaption(int32_t level, float xPos, float yPos, int32_t frameWidth, int32_t frameHeight) {
    BV_BIND(MorphReCreateCaption)(level, xPos, yPos, frameWidth, frameHeight);
    RethrowCallbackError();
}

void libMorphInitFrameView(int32_t frames) { BV_BIND(MorphInitFrameView)(frames); }

// The software switch is dropped here too, as in libMorphRenderStart.
void libMorphCreateFrameViewStart(bool, int32_t width, int32_t height) {
    BV_BIND(MorphCreateFrameViewStart)(width, height);
}

// The index crosses unchecked and is not compared with the number given to libMorphInitFrameView,
// so keeping it in range is up to the caller.
void libMorphCreateFrameViewFrame(int32_t index) { BV_BIND(MorphCreateFrameViewFrame)(index); }

void libMorphDrawFrameView(EnginePicture& pic, int32_t columns, int32_t columnStep, int32_t rowStep, int32_t xOffset,
                           int32_t yOffset, int32_t left, int32_t scroll, int32_t rowHeight, int32_t viewHeight) {
    // All ten arguments pass straight through in the wrapper's own order, with no scaling or
    // clipping on this side.
    auto draw = BV_BIND(MorphDrawFrameView);
    draw(pic.Target(), columns, columnStep, rowStep, xOffset, yOffset, left, scroll, rowHeight, viewHeight);
}

void libMorphClear() { BV_BIND(MorphClear)(); }

void libMorphEnd() { BV_BIND(MorphEnd)(); }

}  // namespace Declares
