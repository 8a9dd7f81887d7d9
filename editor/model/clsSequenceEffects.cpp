// A sequence's effects in the engine's one set of sequence effects: the whole set pushed, the
// accessors and single pushes of curves, cameras, track, layers and caption, the filter editing,
// the segment's mesh, and whether a layer of a layer morph must be blended.
#include "editor/model/clsSequence.h"

#include "editor/bindings/DeclaresCamera.h"
#include "editor/bindings/DeclaresCurve.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/CaptionFieldsOf.h"
#include "editor/model/EffectSetSteps.h"
#include "editor/model/LayerPicture.h"
#include "editor/model/clsMovie.h"

#include <QFileInfo>

#include <stdexcept>

namespace {

// With no movie open the width and height are 0, so the caption calls need no test of their own.
int32_t MovieWidth() { return Local::MORPH ? Local::MORPH->Width() : 0; }
int32_t MovieHeight() { return Local::MORPH ? Local::MORPH->Height() : 0; }

void CheckLayer(int32_t layer) {
    if (layer < 0 || layer >= SequencePack::kStuffSlots) throw std::out_of_range("no such overlay layer");
}

}  // namespace

void clsSequence::SendCaption() {
    // Without a caption an empty one goes over, so no other sequence's caption stays on view.
    const Declares::CaptionFields fields = CaptionFieldsOf(mCaption ? *mCaption : CaptionPack());
    Declares::libMorphSetCaption(0, &fields, MovieWidth(), MovieHeight());
}

// Replaces the whole set in one pass. Empty curves, track and camera are pushed as null rather
// than skipped, because the engine may still hold those of the sequence shown before.
void clsSequence::InitSeqEffect() {
    for (int32_t i = 0; i < kCurves; ++i) Declares::libCurveSetPoint(i, mCurve[size_t(i)].get(), 0);
    Declares::libTrackSetPoint(mTrack.get());
    Declares::libCameraSetTrack(0, mCamera.get());
    for (int32_t i = 0; i < kStuffSlots; ++i) {
        // Overlay layers follow six other slots in the engine, and their cameras are numbered one
        // higher: layer 0 is slot 6 with camera 7, layer 7 is slot 13 with camera 14.
        const int32_t s = i + 6;
        const std::shared_ptr<StuffPack>& r = mSeqStuff[size_t(i)];
        if (!r) {
            Declares::libMorphStuff(s, {});
            Declares::libMorphTurnOnStuff(s, false);
            continue;
        }
        Declares::libMorphStuffParam(s, r->Para1, r->Para2);
        // A folder of pictures that moved holds the layers' pictures too (one look at the file when
        // it is where the record names it).
        const bool there = !r->File.IsNull() && (QFileInfo(r->File.NativePath()).isFile() || FindLayerPicture(*r));
        // A picture layer (background, mask, foreground, transition and light, layers 0 to 4) whose
        // picture is not there stays off: its slot still holds the picture of the sequence shown
        // before.
        const bool shown = i > 4 || there;
        // Layers 5 to 7 follow their On flag alone, with or without a file.
        Declares::libMorphTurnOnStuff(s, r->On && shown);
        Declares::libCameraSetTrack(i + 7, r->Camera.get());
        // A null file leaves the slot's picture as it was. For layers 0 to 4 that does no harm,
        // since the slot has just been turned off.
        if (r->File.IsNull()) continue;
        Declares::libMorphStuff(s, r->File);
    }
    Declares::libMorphSetFilter(0, mFilter);
    SendCaption();
}

void clsSequence::CalcMidFrmaes() { Declares::libMorphGen(); }

void clsSequence::SetKeyPoints(int32_t frame) {
    const std::shared_ptr<clsFrame>& f = SF.at(size_t(frame));
    if (f) f->SetKeyPointsDirect();
}

// Type 0 is the sequence's own camera, 1 to 6 are the movie's (0 to 5 there), and 7 to 14 belong
// to overlay layers 0 to 7, so type 9 is layer 2. An unknown type, a closed movie or an empty
// layer gives null, where the setter throws.
std::shared_ptr<CameraPack> clsSequence::Camera(int32_t type) const {
    if (type == 0) return mCamera;
    if (type >= 1 && type <= 6) return Local::MORPH ? Local::MORPH->StuffCamera(type - 1) : nullptr;
    if (type >= 7 && type <= 14) {
        const std::shared_ptr<StuffPack>& layer = mSeqStuff[size_t(type - 7)];
        return layer ? layer->Camera : nullptr;
    }
    return nullptr;
}

void clsSequence::Camera(int32_t type, std::shared_ptr<CameraPack> pack) {
    if (type < 0 || type > 14) throw std::out_of_range("no such camera");
    if (type == 0) {
        mCamera = pack;
        Declares::libCameraSetTrack(0, pack.get());
    } else if (type <= 6) {
        if (!Local::MORPH) throw std::logic_error("no movie");
        Local::MORPH->StuffCamera(type - 1, pack);
    } else {
        const std::shared_ptr<StuffPack>& layer = mSeqStuff[size_t(type - 7)];
        if (!layer) throw std::logic_error("the overlay layer is empty");
        // The camera lives inside the layer's record, so the layer must be set before its camera,
        // and clearing the layer drops this reference too.
        layer->Camera = pack;
        Declares::libCameraSetTrack(type, pack.get());
    }
    mbolFrameViewRedraw = true;
}

// Types 0 to 2 are the sequence's own curves, 3 its camera's, 4 to 9 the movie's curves 0 to 5,
// and 10 to 17 the curves of the layers' cameras, so type 12 is layer 2. A layer without a camera
// gives null, but an empty layer throws.
std::shared_ptr<CurvePack> clsSequence::Curve(int32_t type) const {
    if (type < 0) return nullptr;
    if (type <= 2) return mCurve[size_t(type)];
    if (type == 3) {
        if (!mCamera) throw std::logic_error("the sequence has no camera");
        return mCamera->Curve;
    }
    if (type <= 9) {
        if (!Local::MORPH) throw std::logic_error("no movie");
        return Local::MORPH->Curve(type - 4);
    }
    if (type > 17) throw std::out_of_range("no such curve");
    const std::shared_ptr<StuffPack>& layer = mSeqStuff[size_t(type - 10)];
    if (!layer) throw std::logic_error("the overlay layer is empty");
    return layer->Camera ? layer->Camera->Curve : nullptr;
}

// For the curves held by this sequence only the record changes; SetOneCurve pushes the new curve
// to the engine. A negative type is ignored, while one above 17 throws.
void clsSequence::Curve(int32_t type, std::shared_ptr<CurvePack> pack) {
    if (type < 0) return;
    if (type <= 2) {
        mCurve[size_t(type)] = std::move(pack);
    } else if (type == 3) {
        if (!mCamera) throw std::logic_error("the sequence has no camera");
        mCamera->Curve = std::move(pack);
    } else if (type <= 9) {
        if (!Local::MORPH) throw std::logic_error("no movie");
        Local::MORPH->Curve(type - 4, std::move(pack));
    } else {
        if (type > 17) throw std::out_of_range("no such curve");
        const std::shared_ptr<StuffPack>& layer = mSeqStuff[size_t(type - 10)];
        if (!layer || !layer->Camera) throw std::logic_error("the overlay layer has no camera");
        layer->Camera->Curve = std::move(pack);
    }
}

// Uses the same numbering as Curve. Overlay types 10 to 17 go to the engine under their own
// number, whereas the movie's are counted from 0 again. A missing layer or layer camera pushes
// null instead of throwing, and a type outside 0 to 17 pushes nothing but still asks for a redraw.
void clsSequence::SetOneCurve(int32_t type, int32_t n) {
    if (type >= 0 && type <= 2) {
        Declares::libCurveSetPoint(type, mCurve[size_t(type)].get(), n);
    } else if (type == 3) {
        if (!mCamera) throw std::logic_error("the sequence has no camera");
        Declares::libCurveSetPoint(3, mCamera->Curve.get(), n);
    } else if (type >= 4 && type <= 9) {
        if (Local::MORPH) Local::MORPH->SetOneCurve(type - 4, n);
    } else if (type >= 10 && type <= 17) {
        const std::shared_ptr<StuffPack>& layer = mSeqStuff[size_t(type - 10)];
        const CurvePack* curve = layer && layer->Camera ? layer->Camera->Curve.get() : nullptr;
        Declares::libCurveSetPoint(type, curve, n);
    }
    mbolFrameViewRedraw = true;
}

void clsSequence::SetOneTrack() {
    Declares::libTrackSetPoint(mTrack.get());
    mbolFrameViewRedraw = true;
}

std::shared_ptr<StuffPack> clsSequence::SeqStuff(int32_t layer) const {
    CheckLayer(layer);
    return mSeqStuff[size_t(layer)];
}

// Pushes the switch and the two parameters only. The picture goes over through SeqStuffSetFile and
// the camera through Camera, or all of them together through InitSeqEffect. Null is refused, as
// emptying a layer is the work of SeqStuffClear.
void clsSequence::SeqStuff(int32_t layer, std::shared_ptr<StuffPack> pack) {
    CheckLayer(layer);
    if (!pack) throw std::invalid_argument("no overlay layer to take");
    mSeqStuff[size_t(layer)] = pack;
    Declares::libMorphTurnOnStuff(layer + 6, pack->On);
    Declares::libMorphStuffParam(layer + 6, pack->Para1, pack->Para2);
    mbolFrameViewRedraw = true;
}

// The slot's picture is not replaced here; turning the slot off is what takes the layer out.
void clsSequence::SeqStuffClear(int32_t layer) {
    CheckLayer(layer);
    mSeqStuff[size_t(layer)].reset();
    Declares::libMorphTurnOnStuff(layer + 6, false);
    Declares::libMorphStuffParam(layer + 6, 0, 0);
    Declares::libCameraSetTrack(layer + 7, nullptr);
    mbolFrameViewRedraw = true;
}

bool clsSequence::SeqStuffHave(int32_t layer) const {
    CheckLayer(layer);
    return mSeqStuff[size_t(layer)] != nullptr;
}

// Changes the engine alone, not the layer's record. A null file is passed on for layers 6 and 7
// only; for the others the slot keeps what it holds.
void clsSequence::SeqStuffSetFile(int32_t layer, const core::FolderItem& file) {
    if (!file.IsNull() || layer == 6 || layer == 7) Declares::libMorphStuff(layer + 6, file);
    mbolFrameViewRedraw = true;
}

// The record's On is left as it is, and InitSeqEffect pushes that value again, so a lasting change
// must be made in the record too.
void clsSequence::SeqStuffSetOn(int32_t layer, bool on) {
    Declares::libMorphTurnOnStuff(layer + 6, on);
    mbolFrameViewRedraw = true;
}

void clsSequence::SeqStuffSetPara(int32_t layer, int32_t para1, int32_t para2) {
    Declares::libMorphStuffParam(layer + 6, para1, para2);
    mbolFrameViewRedraw = true;
}

void clsSequence::FilterPrepare() const { Local::EditFilter = mFilter; }

// The steps depend on each other: the filter render is set up, the frame at the movie's present
// position is rendered, and only then is the filter started. The first step that fails ends the
// chain with false. Without a movie only the edit copy is filled, and the answer is false as well.
bool clsSequence::FilterStart() {
    if (!Local::MORPH) {
        FilterPrepare();
        return false;
    }
    clsMovie& movie = *Local::MORPH;
    if (!EffectSet::StartFilterRender(mFilter, movie)) return false;
    if (!Declares::libMorphRenderFrameEx(movie.PosSeqPercent(), movie.PosEffectPercent(), movie.PosMoviePercent(), false,
                                         false, false, false, false))
        return false;
    return Declares::libMorphStartFilter();
}

void clsSequence::FilterShow(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h) {
    Declares::libMorphShowFilter(0, picture, x, y, w, h);
}

void clsSequence::FilterSet() {
    EffectSet::TakeEditedFilter(mFilter, 0);
    mbolFrameViewRedraw = true;
}

void clsSequence::FilterEnd() { Declares::libMorphEndFilter(); }

void clsSequence::Caption(const std::shared_ptr<CaptionPack>& pack) {
    // The member must be settled first, because SendCaption reads mCaption and not pack.
    TakeCaption(mCaption, pack);
    SendCaption();
    mbolFrameViewRedraw = true;
}

void clsSequence::CaptionRecreate() {
    // An emptied caption has no picture to make again: the engine still holds the text it had
    // before, and would bring that back.
    if (mCaption && !mCaption->Text.isEmpty())
        Declares::libMorphReCreateCaption(0, mCaption->XPos, mCaption->YPos, MovieWidth(), MovieHeight());
}

// Any morph type but 1 needs blending outright. For type 1 it takes a listed layer that is on, or
// a filter with a Total other than 0; layers 2 and 4 do not count, so a sequence with only layer 4
// on answers false.
bool clsSequence::NeedtoBlend() const {
    if (mMorphType != 1) return true;
    for (int32_t layer : {3, 5, 0, 1, 6, 7}) {
        const std::shared_ptr<StuffPack>& r = mSeqStuff[size_t(layer)];
        if (r && r->On) return true;
    }
    return mFilter.Total != 0;
}
