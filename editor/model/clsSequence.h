// clsSequence: one sequence of the movie, a morph from a source to a target key frame with its
// lengths, morph type, timing curves, track, camera, eight overlay layers, filter chain and caption.
// Its persistent part is the sequence record; while it is current its key frames and view
// rectangles are also the edited ones (Local::EF, Local::EFView). Its effects reach the engine's one
// set of sequence effects: engine layer slot i + 6 for layer i, camera track 0 for its own camera
// and i + 7 for layer i's, timing curves 0 to 2, filter and caption 0.
#pragma once

#include "editor/foundation/records/LocalRects.h"
#include "editor/model/LocalModelTypes.h"
#include "editor/model/clsFrame.h"
#include "editor/project/records/SequencePack.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Declares {
class EnginePicture;
}

class clsSequence : public SequencePack {
public:
    // A new, empty sequence; the engine's sequence effects are reset to it.
    clsSequence();
    // A new, empty sequence that leaves the engine alone, for a run of new sequences whose last
    // one resets the engine's sequence effects: each would reset them to the same.
    struct Unsent {};
    explicit clsSequence(Unsent);
    // Clears overlay layers 0 to 5 in the engine and lets go of the key frames' engine key frames.
    ~clsSequence() override;
    clsSequence(const clsSequence&) = delete;
    clsSequence& operator=(const clsSequence&) = delete;

    std::array<std::shared_ptr<clsFrame>, 2> SF;  // 0 source, 1 target; none when missing
    std::array<Local::RECTWH, 3> SFView{};        // edit view 1, edit view 2, preview

    // ---- Key frames to and from the edit views.
    void PopSF();
    void PopSFOnly();
    void PushSF();
    void ReleaseMemory(int32_t frame);

    // ---- Copies (the copy's key frames share this sequence's engine key frames until
    // DuplicateFrame gives them their own).
    std::shared_ptr<clsSequence> Clone() const;
    void DuplicateFrame();
    std::shared_ptr<clsFrame> CopyFrame(int32_t frame) const;
    bool PasteFrame(int32_t frame, std::shared_ptr<clsFrame> pasted, bool ownDots);

    // ---- A read sequence record taken in; frame counts held to what the model works with.
    void UnPack(const SequencePack& record);

    // ---- Effects in the engine.
    void InitSeqEffect();
    void CalcMidFrmaes();
    void SetKeyPoints(int32_t frame);
    std::shared_ptr<CameraPack> Camera(int32_t type) const;
    void Camera(int32_t type, std::shared_ptr<CameraPack> pack);
    std::shared_ptr<CurvePack> Curve(int32_t type) const;
    void Curve(int32_t type, std::shared_ptr<CurvePack> pack);
    void SetOneCurve(int32_t type, int32_t n);
    void SetOneTrack();
    std::shared_ptr<StuffPack> SeqStuff(int32_t layer) const;
    void SeqStuff(int32_t layer, std::shared_ptr<StuffPack> pack);
    void SeqStuffClear(int32_t layer);
    bool SeqStuffHave(int32_t layer) const;
    void SeqStuffSetFile(int32_t layer, const core::FolderItem& file);
    void SeqStuffSetOn(int32_t layer, bool on);
    void SeqStuffSetPara(int32_t layer, int32_t para1, int32_t para2);
    void FilterPrepare() const;
    bool FilterStart();
    void FilterShow(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h);
    void FilterSet();
    void FilterEnd();
    const std::shared_ptr<CaptionPack>& Caption() const { return mCaption; }
    void Caption(const std::shared_ptr<CaptionPack>& pack);
    void CaptionRecreate();
    bool NeedtoBlend() const;

    // ---- Lengths and positions.
    int32_t FullFrames() const;
    int32_t FullExportFrames(int32_t first, int32_t last);
    int32_t ExAVIFrames(int32_t frame) const { return mExAVI.at(size_t(frame)); }
    int32_t ExportFixEndFrame(int32_t pass) const { return mFixEnd.at(size_t(pass)); }
    float PosFramePercent(int32_t n) const;
    float PosPercent(float x) const;

    // ---- Frame views and thumbnails.
    void ShowFrame(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h, int32_t frame);
    bool GetFrameSize(int32_t frame, int32_t& width, int32_t& height) const;
    void InitFrameView();
    void SetPreviewSize(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t frameWidth,
                        int32_t frameHeight, int32_t viewWidth, int32_t viewHeight);
    // The engine cannot print here: false, nothing printed.
    bool PrintFrameView(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h, int32_t frame);

    // ---- Properties.
    int32_t Frames() const { return mFrames; }
    void Frames(int32_t frames) { mFrames = frames < 2 ? 2 : frames; }
    bool FrameViewRedraw() const { return mbolFrameViewRedraw; }
    void FrameViewRedraw(bool redraw) { mbolFrameViewRedraw = redraw; }
    int32_t Index() const { return mIndex; }
    void Index(int32_t index) { mIndex = index; }
    int32_t MorphType() const { return mMorphType; }
    void MorphType(int32_t type);
    void MorphType1(int32_t type) { mMorphType = type; }
    const Local::POINTAPI& PreviewSize() const { return mPreviewSize; }
    Local::RECTWH ShowSrc() const { return mShowSrc; }
    void ShowSrc(const Local::RECTWH& rect) { mShowSrc = rect; }
    const std::shared_ptr<TrackCurvePack>& Track() const { return mTrack; }
    void Track(std::shared_ptr<TrackCurvePack> track) { mTrack = std::move(track); }
    Local::VIEWSCALE_MODE ViewMode() const { return mViewMode; }
    void ViewMode(Local::VIEWSCALE_MODE mode) { mViewMode = mode; }
    float ViewScale() const { return mViewScale; }
    void ViewScale(float scale) { mViewScale = scale; }

protected:
    // The record writers take the live sequence's key frames, view rectangles and zooms.
    bool HasKeyFrame(int index) const override { return SF[size_t(index)] != nullptr; }
    Local::RECTWH ShownZone(int view) const override { return SFView[size_t(view)]; }
    int32_t KeyFrameViewMode(int index) const override { return SF[size_t(index)]->ViewMode(); }
    float KeyFrameViewScale(int index) const override { return SF[size_t(index)]->ViewScale(); }
    int32_t PreviewViewMode() const override { return mViewMode; }
    float PreviewViewScale() const override { return mViewScale; }

private:
    void SendCaption();

    std::array<int32_t, 2> mExAVI{};
    std::array<int32_t, 2> mFixEnd{};
    int32_t mIndex = 0;
    Local::POINTAPI mPreviewSize;
    Local::RECTWH mShowSrc;
    Local::VIEWSCALE_MODE mViewMode = 11;
    float mViewScale = 0;
    bool mbolFrameViewRedraw = true;

    friend class clsMovie;
};
