// frmFaceModel: the face model dialog. It shows the 112 points of the mean face over an illustration
// and lets the user choose which of them form the face model and which lines join them: a right
// click takes a point in or out (joining its two neighbours when exactly two lines met there), a
// Ctrl+click switches its kind, two clicks draw a line, a right click on a line deletes it. Three
// presets, Reset, Load and Save replace or keep the whole model. Every change goes to the live model
// of module Face and to the engine at once; Cancel puts back the model of the opening.
#pragma once

#include "editor/bindings/EnginePicture.h"
#include "platform/framework/FolderItem.h"

#include <QByteArray>
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "editor/foundation/records/LocalPoints.h"

class CanvasAR;
class PushButtonCP;
class QGroupBox;

class frmFaceModel : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 689, kHeight = 550;

    explicit frmFaceModel(QWidget* parent = nullptr);
    ~frmFaceModel() override;

    // The locator's face-model button: runs the dialog modally over `parent`. Local::ChooseCancel is
    // False after OK or the close box (the edits stay), True after Cancel.
    static void ShowModal(QWidget* parent);
    // Where the three presets' bytes come from; unset, the bundle's FaceModel1 to FaceModel3.
    static std::function<QByteArray(int)> PresetSource;

    // ---- Controls, by name and index.
    CanvasAR* pHand = nullptr;
    QGroupBox* fraLib = nullptr;
    std::array<CanvasAR*, 3> pLib{};
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;
    std::array<PushButtonCP*, 2> cmdFile{};
    PushButtonCP* cmdReset = nullptr;

    // ---- State.
    bool AddLineStart = false;
    float curX = 0, curY = 0;
    int32_t DownDotNo = 0;
    float DownX = 0, DownY = 0;
    int32_t EditDotNo = -1;
    int32_t EditLineNo = -1;
    core::FolderItem EditListFile;
    std::vector<float> InitShape;
    int32_t MouseID = 0;
    int32_t PresetPicSize = 0;
    float SHOW_SCALE = 0;
    int32_t SHOW_SIZE = 0;

    // ---- Drawing and the model.
    void ShowFace();
    void SetAndShowFace();
    // False when the preset is missing or is no face-model file: the model stays as it was.
    bool LoadPresetData(int index);
    void ShowPreset(int index);
    void RestoreCurrentModel();

    // ---- Editing (face-space picking on pHand).
    void PickObjectFromPoint(int32_t x, int32_t y);
    void DrawCurrentLine();

    // ---- Handlers.
    void pHand_MouseMove(int x, int y);
    void pHand_MouseDown(int x, int y, bool contextual, bool ctrl);
    void pLib_MouseDown(int index);
    void pLib_MouseUp(int index);
    void cmdOK_Action();
    void cmdCancel_Action();
    void cmdReset_Action();
    void cmdFile_Action(int index);
    // The file commands after their file dialogs: Load reads the file (a refused file shows
    // MAIN/"LoadError"), Save writes it (a failure shows MAIN/"SaveError").
    void LoadFrom(const core::FolderItem& file);
    void SaveTo(const core::FolderItem& file);

    // The canvas's and thumbnails' pictures as they are drawn.
    const QImage& FacePicture() const { return mFace->Image(); }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void SetCursor(int32_t cursor);
    template <typename F> void Guard(F&& handler);

    std::unique_ptr<Declares::EnginePicture> mFace;
    std::array<std::unique_ptr<Declares::EnginePicture>, 3> mPreset;
    std::vector<uint8_t> CopyFaceModelDot;
    int32_t CopyFM_TotalCL = 0;
    std::vector<Local::CONNECTLINE> CopyCLBuf;
    bool mContextPress = false;
    bool mCtrlPress = false;
};
