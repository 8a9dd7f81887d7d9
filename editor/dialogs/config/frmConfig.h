// frmConfig: the modal set-up window. One window serves six tasks (Local::ConfigTask): the first-run
// choice of language and skin, the later choice of language, skin or skin colour, the capacity
// diagnosis (preview check, speed test, export test) and the preview performance test. It opens on
// the task's first page, moves between pages with Next, Back and Cancel and writes its results into
// the settings; nothing is returned to the opener.
#pragma once

#include "editor/ui/FixedDialog.h"
#include "editor/ui/PressLabel.h"

#include <QImage>
#include <QLabel>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CanvasAR;
struct ProjectAside;
class PushButtonCP;
class TextFieldAS;
class QSlider;
class QListWidget;

// The language and skin lines: their press and release are reported and taken.
using ConfigLabel = PressLabel;

class frmConfig : public UI::FixedDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 520, kHeight = 400;

    // The page numbers; the page panel shows the page of the same number.
    enum CONFIG_PAGES : int32_t {
        kLanguage = 0, kSkin = 2, kPreview = 3, kPreviewCheck = 4, kSpeed = 5, kExport = 6, kExportCheck = 7,
        kFinish = 8, kProblem = 9, kSkinHue = 10
    };
    // The tile names of the language page and of the skin page, in tile order.
    static const std::array<QString, 28>& LanguageNames();
    static const std::array<QString, 3>& SkinNames();

    // Builds the window for Local::ConfigTask and runs its opening; the speed test of task 5 runs
    // here, before the window is shown.
    explicit frmConfig(QWidget* parent = nullptr);

    ~frmConfig() override;

    // The opener's entry: the window for Local::ConfigTask (stored by the caller), shown modally
    // over `parent`; returns when it has closed, with the project the diagnosis held aside open
    // again.
    static void ShowModal(QWidget* parent);

    // ---- The window's own state.
    int32_t NowLan = 0;
    int32_t NowSkin = 0;
    int32_t NowShowNo = 0;
    QString OldLanguage;
    QString OldSkin;
    // The language tiles made at run time since the window was built.
    int32_t TilesMade = 0;
    // The speed test's five result texts (frames, seconds, seconds a frame, frames a second, rating).
    std::array<QString, 5> SpeedResults;
    bool Closed() const { return mClosed; }

    // ---- Controls (members of a set by index; pLan grows).
    CanvasAR* pWiz = nullptr;
    QLabel* lblTitle = nullptr;
    std::map<int32_t, QWidget*> pPage;
    std::array<ConfigLabel*, 4> lblLan{};
    std::vector<CanvasAR*> pLan;
    std::array<ConfigLabel*, 4> lblSkin{};
    std::array<CanvasAR*, 3> pSkin{};
    std::array<ConfigLabel*, 3> lblSkinType{};
    // The skins the user imported, by name, the current one ticked; hidden when there are none.
    QListWidget* lstSkins = nullptr;
    QStringList ImportedSkinPaths;
    std::array<QLabel*, 3> lblPreview{};
    std::array<QLabel*, 3> lblPreviewYN{};
    CanvasAR* pPreview = nullptr;
    std::array<QLabel*, 6> lblSpeed{};
    std::array<QLabel*, 5> lblSpeedValue{};
    std::array<QLabel*, 5> lblExport{};
    std::array<QLabel*, 4> lblExportYN{};
    std::array<CanvasAR*, 2> pExport{};
    std::array<QLabel*, 3> lblFinish{};
    std::array<QLabel*, 5> lblProblem{};
    std::array<QLabel*, 3> lblColor{};
    std::array<QSlider*, 3> scrColor{};
    std::array<TextFieldAS*, 3> txtColor{};
    CanvasAR* pSkinHue = nullptr;
    PushButtonCP* cmdBack = nullptr;
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;

    // ---- Page flow.
    void ShowConfigPage(int32_t page);
    void ShowDiagPage(int32_t page);
    void SetButtonCaption(int32_t okCaption, int32_t cancelCaption);
    void SetButtonEnabled(bool back, bool ok, bool cancel);
    void SetButtonVisible(bool back, bool ok, bool cancel);
    void cmdOK_Action();
    void cmdBack_Action();
    void cmdCancel_Action();

    // ---- Language, skin and hue.
    void ShowLanguages();
    void ShowSkins();
    bool lblLan_MouseDown(int32_t index, int32_t x, int32_t y);
    void pLan_Click(int32_t index);
    bool lblSkin_MouseDown(int32_t index, int32_t x, int32_t y);
    void pSkin_Click(int32_t index);
    void lblSkinType_MouseUp(int32_t index, int32_t x, int32_t y);
    void CheckSkin(int32_t index);
    // The list of imported skins filled and marked; a click on row `row` chooses that skin.
    void ShowImportedSkins();
    void CheckImportedSkin(int32_t row);
    void scrColor_ValueChanged(int32_t index);
    void txtColor_LostFocus(int32_t index);
    void ShowColorDemo();

    // ---- Diagnosis work.
    void RunSpeedTest();
    void OpenSample();
    void RunExportTest();

protected:
    // Escape and the title bar's close: Cancel when Cancel can be pressed, else the page's last
    // button, which ends the window.
    void reject() override;
    // The keys and the focus of the language and skin pages.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    // The panel of pages, each with its controls.
    void CreatePages();
    void CreateLanguageAndSkinPages();
    void CreateDiagnosisPages();
    void CreateHuePage();
    // The language and skin pages take the focus and their keys.
    void MakePagesListen();
    // The tile the keyboard frame is on (from 0): the last one moved to, else the current choice,
    // else the first there is; -1 with no language at all.
    int32_t LanguageFrame() const;
    int32_t SkinFrame() const;
    bool LanguageChoosable(int32_t i) const;
    static void FrameTile(CanvasAR* tile);
    bool LanguageKey(int key);
    bool SkinKey(int key);
    CanvasAR* MakeLanguageTile();
    void Event_Open();
    void DrawHeader(const QImage& icon);
    void ShowPage(int32_t page);
    void CloseWindow();
    // The work between pages may close the window; later steps then do nothing.
    bool mClosed = false;
    int32_t mLanFrame = -1, mSkinFrame = -1;
    // The user's project while the diagnosis checks its sample in its place.
    std::unique_ptr<ProjectAside> mAside;
};
