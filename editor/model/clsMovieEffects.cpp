// The movie's own effects: its seven overlay layers with their cameras and speed curves, its
// filter chain and caption, its frame size from the size mode, and the clean-up of converted sounds.
#include "editor/model/clsMovie.h"

#include "editor/bindings/DeclaresCamera.h"
#include "editor/bindings/DeclaresCurve.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/CaptionFieldsOf.h"
#include "editor/model/EffectSetSteps.h"
#include "editor/model/ModelHost.h"

#include <QFile>

#include <stdexcept>

namespace {

// Holds the overlay layers, filter chain and caption in the movie record and passes their values
// to the engine. Slot 6 is the sound layer, so the setters for file, switch and parameters send
// nothing to the engine for it. Most changes to the picture end in MarkRedraw, which flags the
// current sequence's frame view. A filter edit runs from FilterPrepare through FilterStart and
// FilterShow to FilterEnd, with FilterSet taking the edited chain. The size functions turn a mode
// number into the frame size that the caption calls also use.
void CheckSlot(int32_t slot) {
    if (slot < 0 || slot >= MoviePack::kStuffSlots) throw std::out_of_range("no such movie layer");
}

}  // namespace

// Without a current sequence there is no view to flag, and the call does nothing.
void clsMovie::MarkRedraw() const {
    if (Local::NOWSEQ) Local::NOWSEQ->FrameViewRedraw(true);
}

// Sends the layer's switch and parameters only; its picture goes through StuffSetFile and its
// camera through StuffCamera.
void clsMovie::Stuff(int32_t slot, std::shared_ptr<StuffPack> pack) {
    CheckSlot(slot);
    mStuff[size_t(slot)] = pack;
    if (!pack) throw std::invalid_argument("no overlay layer to take");
    Declares::libMorphTurnOnStuff(slot, pack->On);
    Declares::libMorphStuffParam(slot, pack->Para1, pack->Para2);
    MarkRedraw();
}

// Tells the engine only: the StuffPack in the slot is not changed here, and the same holds for
// StuffSetOn and StuffSetPara.
void clsMovie::StuffSetFile(int32_t slot, const core::FolderItem& file) {
    if (slot != 6) Declares::libMorphStuff(slot, file);
    MarkRedraw();
}

void clsMovie::StuffSetOn(int32_t slot, bool on) {
    if (slot == 6) return;
    Declares::libMorphTurnOnStuff(slot, on);
    MarkRedraw();
}

void clsMovie::StuffSetPara(int32_t slot, int32_t para1, int32_t para2) {
    if (slot == 6) return;
    Declares::libMorphStuffParam(slot, para1, para2);
    MarkRedraw();
}

void clsMovie::StuffClear(int32_t slot) {
    CheckSlot(slot);
    mStuff[size_t(slot)].reset();
    Declares::libMorphTurnOnStuff(slot, false);
    Declares::libMorphStuffParam(slot, 0, 0);
    // Camera tracks are numbered one above the slots, so clearing slot 2 empties track 3.
    Declares::libCameraSetTrack(slot + 1, nullptr);
    MarkRedraw();
}

bool clsMovie::StuffSoundHave() const {
    const std::shared_ptr<StuffPack>& sound = mStuff[6];
    return sound && !sound->File.IsNull() && sound->On;
}

// An empty layer gives null here, whereas Curve throws for one and gives null only when the layer
// has no camera or the camera no curve.
std::shared_ptr<CameraPack> clsMovie::StuffCamera(int32_t slot) const {
    CheckSlot(slot);
    const std::shared_ptr<StuffPack>& layer = mStuff[size_t(slot)];
    return layer ? layer->Camera : nullptr;
}

void clsMovie::StuffCamera(int32_t slot, std::shared_ptr<CameraPack> pack) {
    CheckSlot(slot);
    const std::shared_ptr<StuffPack>& layer = mStuff[size_t(slot)];
    if (!layer) throw std::logic_error("the movie layer is empty");
    layer->Camera = pack;
    Declares::libCameraSetTrack(slot + 1, pack.get());
}

std::shared_ptr<CurvePack> clsMovie::Curve(int32_t slot) const {
    CheckSlot(slot);
    const std::shared_ptr<StuffPack>& layer = mStuff[size_t(slot)];
    if (!layer) throw std::logic_error("the movie layer is empty");
    return layer->Camera ? layer->Camera->Curve : nullptr;
}

// Stores the curve in the layer's camera without telling the engine; SetOneCurve is what sends it.
void clsMovie::Curve(int32_t slot, std::shared_ptr<CurvePack> pack) {
    CheckSlot(slot);
    const std::shared_ptr<StuffPack>& layer = mStuff[size_t(slot)];
    if (!layer || !layer->Camera) throw std::logic_error("the movie layer has no camera");
    layer->Camera->Curve = std::move(pack);
}

void clsMovie::SetOneCurve(int32_t slot, int32_t option) {
    CheckSlot(slot);
    const std::shared_ptr<StuffPack>& layer = mStuff[size_t(slot)];
    // A missing layer, camera or curve is passed on as null rather than refused. The engine's
    // curve number is the slot plus 4, so slot 2 uses curve 6.
    const CurvePack* curve = layer && layer->Camera ? layer->Camera->Curve.get() : nullptr;
    Declares::libCurveSetPoint(slot + 4, curve, option);
}

void clsMovie::FilterPrepare() const { Local::EditFilter = mFilter; }

bool clsMovie::FilterStart() {
    if (!EffectSet::StartFilterRender(mFilter, *this)) return false;
    if (ProjectType == 1 && SeqTotal > 1) {
        // Noted before the render so that SeqSwitchLayer can return to this sequence afterwards.
        // The result is held for the same reason: the return must happen even when the render
        // fails.
        const int32_t current = Local::NOWSEQ ? Local::NOWSEQ->Index() : mNowSeqNo;
        const bool rendered = RenderOneFrameKernel(mSeqPercent, mEffectPercent, mMoviePercent, true, true, true, false, false);
        const bool result = rendered && Declares::libMorphStartFilter();
        SeqSwitchLayer(current);
        return result;
    }
    // The last two flags leave out the movie's own filters and caption, so the filter starts from
    // a frame that does not already carry them. The frame must be rendered before
    // libMorphStartFilter is called.
    if (!Declares::libMorphRenderFrameEx(mSeqPercent, mEffectPercent, mMoviePercent, true, true, true, false, false))
        return false;
    return Declares::libMorphStartFilter();
}

void clsMovie::FilterShow(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    Declares::libMorphShowFilter(1, picture, x, y, w, h);
}

void clsMovie::FilterSet() {
    EffectSet::TakeEditedFilter(mFilter, 1);
    MarkRedraw();
}

void clsMovie::FilterEnd() { Declares::libMorphEndFilter(); }

void clsMovie::SendCaption() {
    // With no caption, the fields of a default CaptionPack are sent, so the engine is still given
    // a caption 1 to replace the earlier one.
    const Declares::CaptionFields fields = CaptionFieldsOf(mCaption ? *mCaption : CaptionPack());
    Declares::libMorphSetCaption(1, &fields, Width(), Height());
}

void clsMovie::Caption(const std::shared_ptr<CaptionPack>& pack) {
    // Must come before SendCaption, which reads mCaption and not the pack.
    TakeCaption(mCaption, pack);
    SendCaption();
    MarkRedraw();
}

void clsMovie::CaptionRecreate() {
    // An emptied caption has no picture to make again: the engine still holds the text it had
    // before, and would bring that back.
    if (mCaption && !mCaption->Text.isEmpty())
        Declares::libMorphReCreateCaption(1, mCaption->XPos, mCaption->YPos, Width(), Height());
}

std::optional<Local::POINTAPI> clsMovie::SizeOfMode(int32_t mode, int32_t width1, int32_t height1, int32_t width2,
                                                    int32_t height2) const {
    struct Preset {
        int32_t mode, w, h;
    };
    static constexpr Preset kPresets[] = {{5, 720, 480},  {6, 720, 576},  {7, 352, 240},   {8, 352, 288},
                                          {9, 640, 480},  {10, 320, 240}, {11, 256, 256},  {12, 160, 160},
                                          {15, 1920, 1080}, {16, 1280, 720}, {17, 128, 128}, {18, 96, 96}};
    switch (mode) {
    case 0: return Local::POINTAPI{width1, height1};
    case 1: return Local::POINTAPI{width2, height2};
    case 2:
        // Added as doubles, so two large sides cannot overflow, and the fraction is cut off: 641
        // and 480 give 560.
        return Local::POINTAPI{int32_t((double(width1) + double(width2)) / 2),
                               int32_t((double(height1) + double(height2)) / 2)};
    case 3:
        // The movie's custom size counts only when both sides are set. With 800 by 0, this mode
        // takes both sides from the settings, while CustomWidth still answers 800 and CustomHeight
        // alone falls back.
        if (mCustomSize.x != 0 && mCustomSize.y != 0) return mCustomSize;
        if (Local::PROF) return Local::PROF->CustomSize();
        return std::nullopt;
    default:
        for (const Preset& p : kPresets)
            if (p.mode == mode) return Local::POINTAPI{p.w, p.h};
        // Mode numbers outside the cases and the table, such as 4 or 13, end here.
        return std::nullopt;
    }
}

void clsMovie::SetMovieSize(int32_t width1, int32_t height1, int32_t width2, int32_t height2) {
    // A mode that gives no size leaves mSize as it was.
    if (const auto size = SizeOfMode(SizeMode, width1, height1, width2, height2)) mSize = *size;
    MarkRedraw();
}

int32_t clsMovie::CustomWidth() const {
    if (mCustomSize.x != 0) return mCustomSize.x;
    return Local::PROF ? Local::PROF->CustomSize().x : 0;
}

int32_t clsMovie::CustomHeight() const {
    if (mCustomSize.y != 0) return mCustomSize.y;
    return Local::PROF ? Local::PROF->CustomSize().y : 0;
}

void clsMovie::DeleteConvWav(const core::FolderItem& file) const {
    if (file.IsNull()) return;
    const core::FolderItem temporary = Common::TemporaryFolder();
    if (temporary.IsNull()) return;
    QString head, extension;
    Common::GetNameFromString(file.Name(), head, extension);
    // Only the name is taken from the given file, and the folder is always the temporary one, so
    // the sound itself is not what gets deleted: take.mp3 leads to take_conv.wav there.
    const core::FolderItem converted = temporary.Child(head + QStringLiteral("_conv.wav"));
    if (converted.Exists()) QFile::remove(converted.NativePath());
}

int32_t clsMovie::SkinViewMode() const { return Model::Host().SkinViewMode(); }
int32_t clsMovie::MagnifierValue() const { return Model::Host().MagnifierValue(); }
