// frmCameraEdit: the floating camera window. It edits one camera track (a CameraPack) of one camera
// kind: 0 the current sequence's own camera, 1 to 6 the cameras of the movie's overlay layers, 7 to
// 14 those of the current sequence's layers. The edit canvas P shows the frame, the path and a box
// per key, with handles on the current key's box; below it the key bar pPos, the position slider
// scrPos and the command buttons; at the right the current key's fields, the aspect lock and the
// tension. Every edit goes into the project's own record at once, which hands it to the engine and
// marks the project changed, and the main preview follows. One window per kind;
// Local::CameraWindowLoaded is True while it is open.
#pragma once

#include "editor/bindings/EnginePicture.h"
#include "editor/effects/CameraEditRules.h"
#include "editor/effects/StoredRecord.h"
#include "editor/foundation/records/LocalCameraPoint.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/project/records/CameraPack.h"
#include "platform/threads/Aside.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class CanvasAR;
class PushButtonCP;
class TextFieldAS;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

class frmCameraEdit : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 682, kHeight = 351;
    static constexpr int kCanvasWidth = 508, kCanvasHeight = 258;
    static constexpr int kBarWidth = 250;

    // ---- Entry points of the editor.
    // Opens the window of the kind over `parent` unless one is open; the open one is left as it is.
    static void OpenKind(int32_t kind, QWidget* parent);
    // The open window of the kind reads the current sequence again.
    static void ReloadKind(int32_t kind);
    // Every open window takes the movie's size, when it has changed, keeping its keys and place.
    static void FollowMovieSize();
    // Closes every open camera window, kinds 0 to 14 in order.
    static void CloseAll();

    explicit frmCameraEdit(QWidget* parent = nullptr);
    ~frmCameraEdit() override;

    void Load();
    void Reload();
    void TakeMovieSize();
    // The movie's size and the frame's size in the view at the first zoom.
    void SizeFromMovie();

    // ---- State.
    int32_t CameraType = 0;
    std::shared_ptr<CameraPack> mCamera;
    std::shared_ptr<CameraPack> mCopyCamera;
    StoredRecord<CameraPack> mStored;   // the camera as the sequences last took it
    int32_t mNowPos = 0;
    int32_t MouseID = 0;
    int32_t PickMode = 0;
    int32_t CatchedPos = 0;
    bool DragStart = false;
    CameraEdit::PressValues Press;
    std::array<Local::FLOATPOINT, 4> mObjPos{};
    std::array<Local::POINTAPI, 4> BlockPickPoint{};
    Local::CAMERAPOINT mSavePoint{};
    bool mSaveCopyed = false;
    int32_t mw = 0, mh = 0, vw = 0, vh = 0;
    float mScale = 1.0f;
    CameraEdit::FrameRect mMoviePos;

    // ---- Controls.
    CanvasAR* P = nullptr;
    CanvasAR* pPos = nullptr;
    QSlider* scrPos = nullptr;
    std::array<PushButtonCP*, 2> cmdZoom{};
    std::array<PushButtonCP*, 2> cmdCopy{};
    PushButtonCP* cmdReset = nullptr;
    PushButtonCP* cmdSetAll = nullptr;
    std::array<PushButtonCP*, 2> cmdFile{};
    std::array<TextFieldAS*, 5> txtPos{};
    QCheckBox* chkAspect = nullptr;
    QComboBox* cboAspect = nullptr;
    PushButtonCP* cmdCurve = nullptr;
    TextFieldAS* txtTension = nullptr;
    QSlider* scrTension = nullptr;
    std::array<QLabel*, 5> lblPos{};
    QLabel* lblTension = nullptr;
    QLabel* pAspect = nullptr;
    QTimer tmrScrPos;

    // ---- Handlers of the edit canvas.
    void P_MouseMove(int32_t x, int32_t y);
    void P_MouseDown(int32_t x, int32_t y);
    void P_MouseDrag(int32_t x, int32_t y);
    void P_MouseUp(int32_t x, int32_t y);
    bool P_KeyDown(int32_t code);
    bool P_MouseWheel(int32_t deltaX, int32_t deltaY);
    // ---- Handlers of the other controls.
    void cmdCurve_Action();
    void txtPos_TextChange(int index);
    void txtPos_LostFocus(int index);
    void cmdReset_Action();
    void txtTension_LostFocus();
    void pPos_MouseDown(int32_t x, int32_t y);
    void pPos_MouseMove(int32_t x, int32_t y);
    void cmdFile_Action(int index);
    void cmdCopy_Action(int index);
    void chkAspect_Action();
    void cboAspect_Change();
    void cmdSetAll_Action();
    void scrTension_ValueChanged();
    void scrPos_ValueChanged();
    bool scrPos_MouseDown();
    void cmdZoom_Action(int index);
    void tmrScrPos_Action();

    // ---- Operations.
    void PickObjectFromPoint(float x, float y);
    // A press on a handle, a key's box or empty ground begins its drag: the press's place, the
    // picked key's values and the anchor of a corner handle are kept for the moves that follow.
    void StartDrag(int32_t x, int32_t y);
    void DeletePoint();
    void DoZoom(int32_t direction);
    void CheckAspect();
    void DrawEditZone();
    void InitBlockPickPoint();
    void DrawPickBox();
    void DrawPreviewZone();
    void ShowPosData();
    void ShowPosPan();
    void RefreshPos(bool all);
    // Stores the camera into the current sequence (into every sequence with `all`), which hands it to
    // the engine.
    void StoreCamera(bool all);
    void RedrawAll(bool withoutHandles);
    void RefreshAll(bool withoutHandles);
    void SyncMoviePreview();
    // The main movie at frame `frame` of the playing range: the position slider and the preview
    // with its position labels follow.
    void MovieTo(int32_t frame);
    void RefreshCurve();
    bool LoadCurveFile();
    void SaveCameraFile();
    // The key's position on the track as the engine last received it.
    float KeyPosition(int32_t index) const;
    // The width of the key bar's markers.
    static int32_t MarkerWidth();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void Event_Close();
    void LoadCurrentCamera();
    void InitView();
    void ShowTension();
    Local::CAMERAPOINT& NowKey();
    float AspectRatioOfRow() const;
    template <typename F> void Guard(F&& handler);
    // Clears the edit canvas and draws its grid for the frame where it is now (inside the engine's
    // drawing bracket). While neither the frame's place nor the canvas changes, as during a key's
    // drag, the canvas as last cleared and gridded is put back instead.
    void ClearToGrid();
    // After an edit, the grid and every frame's box are laid on a picture of their own on a thread
    // beside the window's, while the window shows the key's fields and the key bar; the edit zone
    // then starts from that picture. False when the frame is shown no pixels wide or high, and
    // nothing is laid.
    bool LayGround();
    // Waits for the ground being laid; it is then there for the next drawing of the edit zone
    // (`take`), or dropped.
    void FinishGround(bool take);

    // What the kept grid was drawn for, and the canvas as it was then.
    struct GridKey {
        CameraEdit::FrameRect frame;
        int32_t ox = 0, oy = 0, cw = 0, ch = 0;
        QSize size;
        QRgb back = 0;
        bool operator==(const GridKey&) const = default;
    };
    GridKey CanvasKey() const;
    // Whether the grid kept was drawn for the canvas as the key and its picture stand.
    bool GridKept(const GridKey& key, const QImage& buffer) const;
    GridKey mGridKey;
    QImage mGridPicture;

    // The grid with the frames' boxes and the canvas it was laid for; the picture is the laying
    // thread's alone while it lays it.
    struct Ground {
        GridKey key;
        std::unique_ptr<Declares::EnginePicture> picture;
        bool laid = false;
        int64_t serial = 0;  // counts the lays begun, so that a refresh knows when a later one began
    };
    Ground mGround;
    threads::Aside mGroundThread;  // after mGround, so that it ends first, waiting for what it lays

    bool mClosed = false;
    bool mContextPress = false;
    Qt::KeyboardModifiers mPressModifiers;
};
