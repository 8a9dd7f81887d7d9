// clsMovie: the project's movie (Local::MORPH): the ordered sequences and the current one, the
// movie-wide settings of the movie record (project type, size, seven overlay layers, filter,
// caption, playback flags), the movie length and the play position. It starts the engine's morph
// view, makes sequences current and pushes them into the engine, and mirrors its own effects
// there: engine layer slots 0 to 5, camera tracks 1 to 6 with speed curves 4 to 9, filter and
// caption 1. A movie is usable after Clear, which leaves one sequence.
#pragma once

#include "editor/model/clsSequence.h"
#include "editor/project/records/MoviePack.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Declares {
class EnginePicture;
class PreviewSurface;
}  // namespace Declares

class clsMovie : public MoviePack {
public:
    clsMovie() = default;
    // Releases every sequence, then ends the engine's morph view.
    ~clsMovie() override;
    clsMovie(const clsMovie&) = delete;
    clsMovie& operator=(const clsMovie&) = delete;

    std::vector<std::shared_ptr<clsSequence>> Seq;  // SeqTotal sequences in storyboard order

    // ---- The movie and its list of sequences.
    void Clear();
    void SeqAdd(int32_t offset);
    void SeqAddAll();
    void SeqAppend(int32_t count);
    void SeqDel();
    void SeqDuplicate(int32_t offset);
    void SeqMove(int32_t from, int32_t to);
    bool SeqCopyFrame(int32_t fromSeq, int32_t fromFrame, int32_t toSeq, int32_t toFrame, bool ownDots);
    QString SeqDesc(int32_t n) const { return At(n).Description; }
    void SeqDesc(int32_t n, const QString& text) { At(n).Description = text; }
    bool SeqVisible(int32_t n) const { return At(n).Visible; }
    void SeqVisible(int32_t n, bool visible) { At(n).Visible = visible; }

    // ---- A read project taken in: count 0 opens it, the number of sequences held appends it.
    // A record with no sequence, or with more than 32767, is refused (std::invalid_argument) before
    // anything changes; sizes are held to 0..32767.
    void UnPack(const MoviePack& record, int32_t count);

    // ---- Switching sequences and the engine segment.
    int32_t Init(Declares::PreviewSurface* surface);
    bool CanAcceleration() const;
    void SeqSwitch(int32_t n);
    void SeqSwitchOnly(int32_t n);
    bool SeqSwitchKernel(int32_t n);
    void SeqSwitchLayer(int32_t n);
    void SeqSwitchForce() { mNowSeqNo = -999; }
    void SetSegment();
    void MemoryProtect(int32_t n);
    bool SeqNotMatch();
    void SeqSetKeyPoints(int32_t n, int32_t frame);
    void SetStuff();

    // ---- Lengths.
    int32_t Frames() const { return mFrames; }
    void Frames(int32_t frames) { mFrames = frames; }
    void CalcFrames() { mFrames = CalcFramesRange(0, SeqTotal - 1); }
    int32_t CalcFramesRange(int32_t first, int32_t last) const;
    void ChangeFrames(int32_t frames);
    int32_t FullExportFrames(int32_t first, int32_t last);
    int32_t MaxFramesCanBe() const;
    int32_t MinFramesCanBe() const;
    int32_t SeqCenter() const;
    bool SeqFrameSize(int32_t n, int32_t frame, int32_t& width, int32_t& height) const;
    void SeqResetFrames(int32_t kind, int32_t value, bool all);
    int32_t SeqStartFrame() const;

    // ---- The play position.
    int32_t pos() const { return mPos; }
    void pos(int32_t value);
    int32_t PosMax() const { return mPosMax; }
    void PosMax(int32_t value) { mPosMax = value; }
    int32_t PosFrame() const { return mFrame; }
    void PosFrame(int32_t frame);
    float PosPercent() const { return mPercent; }
    float PosSeqPercent() const { return mSeqPercent; }
    void PosSeqPercent(float x);
    float PosEffectPercent() const { return mEffectPercent; }
    float PosMoviePercent() const { return mMoviePercent; }
    float PosFramePercent(int32_t n) const;

    // ---- Preview, playback and rendered frames.
    void Preview();
    void PreviewKernel();
    void PreviewFrame(int32_t frame);
    void PlayStart();
    void Playing();
    void SoundPlay() {}
    void SoundStop() {}
    int32_t PlayStep() const { return mPlayStep; }
    bool RenderOneFrameKernel(float sequencePosition, float effectPosition, float moviePosition, bool sequenceFilters,
                              bool sequenceCaption, bool movieLayers, bool movieFilters, bool movieCaption);
    void RenderFrameView(int32_t width, int32_t height);
    void SeqShowFrame(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h, int32_t n,
                      int32_t frame);
    // The engine cannot print here: false, nothing printed.
    bool PrintFrame(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h);

    // ---- The movie's own effects.
    std::shared_ptr<StuffPack> Stuff(int32_t slot) const { return mStuff.at(size_t(slot)); }
    void Stuff(int32_t slot, std::shared_ptr<StuffPack> pack);
    bool StuffHave(int32_t slot) const { return mStuff.at(size_t(slot)) != nullptr; }
    void StuffSetFile(int32_t slot, const core::FolderItem& file);
    void StuffSetOn(int32_t slot, bool on);
    void StuffSetPara(int32_t slot, int32_t para1, int32_t para2);
    void StuffClear(int32_t slot);
    bool StuffSoundHave() const;
    std::shared_ptr<CameraPack> StuffCamera(int32_t slot) const;
    void StuffCamera(int32_t slot, std::shared_ptr<CameraPack> pack);
    std::shared_ptr<CurvePack> Curve(int32_t slot) const;
    void Curve(int32_t slot, std::shared_ptr<CurvePack> pack);
    void SetOneCurve(int32_t slot, int32_t option);
    void FilterPrepare() const;
    bool FilterStart();
    void FilterShow(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h);
    void FilterSet();
    void FilterEnd();
    const std::shared_ptr<CaptionPack>& Caption() const { return mCaption; }
    void Caption(const std::shared_ptr<CaptionPack>& pack);
    void CaptionRecreate();
    void SetMovieSize(int32_t width1, int32_t height1, int32_t width2, int32_t height2);
    // The size that size mode `mode` gives for key frames of these sizes; none for a mode that
    // gives no size (the movie then keeps its own).
    std::optional<Local::POINTAPI> SizeOfMode(int32_t mode, int32_t width1, int32_t height1, int32_t width2,
                                              int32_t height2) const;
    int32_t CustomWidth() const;
    void CustomWidth(int32_t width) { mCustomSize.x = width; }
    int32_t CustomHeight() const;
    void CustomHeight(int32_t height) { mCustomSize.y = height; }
    // The converted copy of a sound file ("NAME_conv.wav") in the private temporary folder, deleted.
    void DeleteConvWav(const core::FolderItem& file) const;

protected:
    int32_t SkinViewMode() const override;
    int32_t MagnifierValue() const override;

private:
    clsSequence& At(int32_t n) const;
    // The playing range: the movie's length when it all plays, else the current sequence's.
    int32_t PlayingRange() const;
    // Where the current sequence starts in the movie (whatever AutoAll says) in a sequence morph.
    int32_t StartOfCurrent() const;
    void SeqSwitchCheck();
    void MarkRedraw() const;
    void SendCaption();

    int32_t mFrames = 0;
    int32_t mFrame = 0;
    int32_t mPos = 0;
    int32_t mPosMax = 0;
    float mPercent = 0;
    float mSeqPercent = 0;
    float mMoviePercent = 0;
    float mEffectPercent = 0;
    int32_t mPlayStep = 1;
    bool mSeqNotMatch = false;
};
