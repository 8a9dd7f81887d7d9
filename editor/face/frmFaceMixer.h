// frmFaceMixer: the floating face mixer. One row per source picture (thumbnail, number, and a
// feature and a shape weight, each with lock box, field and slider), the shape link, Average,
// Random, face-mix files, and a strip of candidate mixes with rendered thumbnails. While it is open
// (Local::FaceMixerVisible) the main preview and the still export draw its composite in place of
// the morph. One window at a time.
#pragma once

#include "editor/face/FaceMixSources.h"
#include "editor/face/ThumbStrip.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

class CanvasAR;
class PushButtonCP;
class TextFieldAS;
class QLabel;
class QScrollBar;
class QSlider;

namespace core {
class FolderItem;
}

// A lock box: its only state is the picture it shows, the closed or the open lock, drawn at the
// picture's own size. It acts on the press; to a screen reader it is a toggle that reads checked
// while it shows the closed lock, and its press action presses it.
class FaceMixLockBox : public QAbstractButton {
public:
    explicit FaceMixLockBox(QWidget* parent);
    const QImage* Backdrop() const { return mBackdrop; }
    void Backdrop(const QImage* picture);
    std::function<void()> MouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The state follows the picture only.
    void nextCheckState() override {}

private:
    const QImage* mBackdrop = nullptr;
    bool mShowing = false;  // the state is being set to the picture's
};

class frmFaceMixer : public QWidget {
public:
    // ---- Entry points of the editor.
    // The Add-Ins command: the open window brought to the front, or a new one opened over `parent`.
    static frmFaceMixer* ShowWindow(QWidget* parent);
    // The open window, or none.
    static frmFaceMixer* Instance();
    // Closes the open window (its close steps run); nothing without one.
    static void CloseOpen();
    // The composite of the open window into the engine's current drawing target.
    static void CompositeOpen();

    explicit frmFaceMixer(QWidget* parent = nullptr);
    ~frmFaceMixer() override;

    // ---- Controls (row arrays indexed by source).
    std::array<PushButtonCP*, 3> cmdPL{};
    CanvasAR* PLCon = nullptr;
    QScrollBar* scrPL = nullptr;
    PushButtonCP* cmdRandom = nullptr;
    PushButtonCP* cmdAverage = nullptr;
    std::array<PushButtonCP*, 2> cmdFile{};
    QWidget* pClip = nullptr;
    std::vector<QWidget*> PS;
    std::vector<TextFieldAS*> txtShape;
    std::vector<TextFieldAS*> txtFeature;
    std::vector<CanvasAR*> P;
    std::vector<QLabel*> lblNo;
    std::vector<FaceMixLockBox*> chkFeature;
    std::vector<FaceMixLockBox*> chkShape;
    std::vector<QSlider*> scrFeature;
    std::vector<QSlider*> scrShape;
    QScrollBar* scrP = nullptr;
    std::array<QLabel*, 2> lblCap{};
    FaceMixLockBox* chkShapeLink = nullptr;
    QLabel* lblFaceNote = nullptr;  // under the candidates: the sources without a face found

    // ---- Properties.
    FaceMix::Sources Mix;
    int32_t PSW = 0;
    int32_t PSH = 0;
    int32_t plH = 0;
    std::vector<QImage> PL;
    int32_t LibTotal = 0;
    std::vector<std::vector<float>> LibData;
    int32_t SelectLib = 0;
    int32_t SourceTotal() const { return Mix.SourceTotal(); }

    // ---- Event methods.
    void cmdPL_Action(int32_t index);
    void PLCon_MouseDown(int32_t x, int32_t y);
    void scrPL_ValueChanged();
    void cmdRandom_Action();
    void cmdAverage_Action();
    void cmdFile_Action(int32_t index);
    void txtShape_LostFocus(int32_t index);
    void txtFeature_LostFocus(int32_t index);
    void chkFeature_MouseDown(int32_t index);
    void chkShape_MouseDown(int32_t index);
    void scrFeature_ValueChanged(int32_t index);
    void scrShape_ValueChanged(int32_t index);
    void scrP_ValueChanged();
    void chkShapeLink_MouseDown();

    // ---- Methods.
    // Has the main preview redrawn, which draws the composite.
    void Composite();
    // The composite into the engine's current drawing target; when a source's key frame has gone,
    // nothing reaches the engine and the window closes once the drawing is over.
    void CompositeKernel();
    bool IsLocked(const FaceMixLockBox* box) const;
    void CheckShapeLink();
    void RefreshRate();
    void ShowList();
    void LocateList();
    void ShowFrame(int32_t row, int32_t seq, int32_t frame);
    void ShowLib(int32_t index);
    void ShowThumbs();
    void LocateThumbs();
    void CheckScroll();
    void JumpToLib();
    // The candidate strip's cells: one a kept mix, the chosen one highlighted.
    Face::StripCells CandidateCells() const { return {LibTotal, SelectLib, plH, PSW}; }
    // False after the SaveError message.
    bool MixerSave(const core::FolderItem& file);
    // False after the OpenError message, or when the file was for another number of sources.
    bool MixerOpen(const core::FolderItem& file);
    // The candidate thumbnail's size: the movie's, fitted into PSW x PSW.
    QSize ThumbSize() const;

    // Random draws from this generator; tests seed it.
    std::mt19937 Random{std::random_device{}()};
    // The main screen's width that ShowList fits the window into (tests set it).
    int32_t ScreenWidth() const;
    static int32_t ScreenWidthOverride;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void MakeRow(int32_t i);
    // Row i's sliders and fields named after the Feature and Shape captions and the row's number.
    void NameRow(int32_t i);
    void Event_Open();
    void Event_Close();
    // The weights of one kind as a list, and written back.
    std::vector<float> Weights(bool shape) const;
    void Weights(bool shape, const std::vector<float>& w);
    std::vector<bool> Locks(bool shape) const;
    // Slider i of a kind to the position of its weight, its text from the slider, quietly.
    void ShowWeight(bool shape, int32_t i);
    void SliderChanged(bool shape, int32_t index);
    void LockToggle(bool shape, int32_t index);
    void TypedWeight(bool shape, int32_t index);
    // Renders the candidates' thumbnails off screen at the thumbnail size: false when the
    // rendering could not start.
    bool RenderThumbs(const std::vector<std::vector<float>>& rows, std::vector<QImage>& pictures);
    void CloseLater();
    // The note under the candidates, the window grown to hold it; hidden for an empty text.
    void ShowFaceNote(const QString& text);
    Face::ThumbStrip CandidateStrip() const;

    bool mClosed = false;
    bool mCloseQueued = false;
};
