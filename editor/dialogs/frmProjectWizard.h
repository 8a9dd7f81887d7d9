// frmProjectWizard: the modal new-project wizard. Seven pages (welcome, type, source, edit, movie,
// effects, dots) set up a new project in the editor's current project: one sequence from one or
// two pictures, or a sequence or layer morph of a list of pictures and edit-frame files. Each page's
// buttons open their dialogs on the project at once; Finish keeps the project with a fresh undo
// history, Cancel empties it. A new window is made for every showing.
#pragma once

#include "editor/dialogs/SourceListEditor.h"
#include "editor/dialogs/WizardBuild.h"
#include "editor/dialogs/WizardPlan.h"
#include "editor/ui/FixedDialog.h"
#include "editor/ui/PressLabel.h"
#include "platform/framework/FolderItem.h"

#include <QLabel>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CanvasAR;
class PushButtonCP;
class TextFieldAS;
class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class QToolButton;

// The type page's descriptions: a press is reported and goes on to the page.
class WizardLabel : public PressLabel {
public:
    WizardLabel(const QString& text, QWidget* parent) : PressLabel(text, parent, true) {}
};

class frmProjectWizard : public UI::FixedDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 520, kHeight = 400;

    // The windows the wizard opens that live elsewhere; each is replaceable (tests, later windows).
    // The custom size dialog and the closing of the effects window have no window of their own here:
    // the program's wiring puts them in.
    struct Openers {
        // The add dialog of the source list: the files chosen, in order; none when cancelled.
        std::function<std::vector<core::FolderItem>(QWidget* window)> ChooseFiles;
        // The movie effects window beside the wizard (which takes input while the modal wizard is
        // open, and comes back to the front when asked again), and closing it again.
        std::function<void(QWidget* wizard)> ShowMovieEffects;
        std::function<void()> CloseMovieEffects;
        // The custom movie size dialog, modal.
        std::function<void()> ShowCustomSize;
        // The face locator on the new project, modal.
        std::function<void()> ShowFaceLocator;
    };
    static Openers& Hooks();

    explicit frmProjectWizard(QWidget* parent = nullptr);

    // Start-up and File > New Project Wizard: a new window, modal over `parent`.
    static void ShowModal(QWidget* parent);

    // ---- The window's state.
    int32_t NowShowNo = 0;
    int32_t NowTask = 0;
    int32_t TotalFile() const { return mList->List().Total(); }
    const std::vector<core::FolderItem>& FileList() const { return mList->List().Files(); }
    SourceListEditor& ListEditor() { return *mList; }
    bool Closed() const { return mClosed; }

    // ---- Controls by set and index.
    CanvasAR* pWiz = nullptr;
    QLabel* lblTitle = nullptr;
    QStackedWidget* pPage = nullptr;
    std::array<QLabel*, 5> lblWelcome{};
    std::array<QRadioButton*, 2> optWelcome{};
    QCheckBox* chkDontShowWizard = nullptr;
    std::array<CanvasAR*, 3> pRecentPrj{};
    std::array<WizardLabel*, 5> lblPrjType{};
    std::array<QRadioButton*, 4> optType{};
    std::array<QLabel*, 3> lblLoadImage{};
    std::array<TextFieldAS*, 2> txtFileName{};
    std::array<QToolButton*, 7> cmdFile{};
    QListWidget* lstFile = nullptr;
    QLabel* lblItem = nullptr;
    CanvasAR* P = nullptr;
    std::array<QLabel*, 2> lblFileInfo{};
    std::array<QLabel*, 5> lblEditImage{};
    std::array<PushButtonCP*, 6> cmdEdit{};
    std::array<QLabel*, 4> lblMovieProp{};
    QComboBox* cboSize = nullptr;
    std::array<PushButtonCP*, 2> cmdMovieProp{};
    TextFieldAS* txtFrame = nullptr;
    std::array<QLabel*, 3> lblEffects{};
    std::array<PushButtonCP*, 3> cmdMovieEffects{};
    std::array<QLabel*, 4> lblDots{};
    PushButtonCP* cmdFaceLocator = nullptr;
    PushButtonCP* cmdCancel = nullptr;
    PushButtonCP* cmdBack = nullptr;
    PushButtonCP* cmdNext = nullptr;

    // ---- Pages (frmProjectWizardPages.cpp).
    void ShowWizardPage(int32_t page);
    void SetButtonCaption(int32_t nextText, int32_t cancelText);
    void SetButtonEnabled(bool back, bool next, bool cancel);
    void GoNextPage();

    // ---- The source list's display (frmProjectWizardList.cpp).
    void ShowItems();
    void PreviewFile();

    // ---- Handlers, each set's members reaching one handler with their index (frmProjectWizardCommands.cpp).
    void optWelcome_Action(int32_t index);
    void pRecentPrj_MouseDown(int32_t index, int x, int y);
    // The recent-project tiles from the keyboard (frmProjectWizardRecent.cpp): the arrows move the
    // focus between the tiles shown, Space or Return opens the focused one as a press does; True
    // when the key was the tiles'.
    bool pRecentPrj_KeyDown(int32_t index, int key);
    void chkDontShowWizard_Action();
    void optType_Action(int32_t index);
    bool lblPrjType_MouseDown(int32_t index, int x, int y);
    void txtFileName_LostFocus(int32_t index);
    void cmdFile_Action(int32_t index);
    void cmdEdit_Action(int32_t index);
    void cboSize_Change();
    void cmdMovieProp_Action(int32_t index);
    bool txtFrame_KeyDown(int key);
    void txtFrame_LostFocus();
    void cmdMovieEffects_Action(int32_t index);
    void cmdFaceLocator_Action();
    void cmdNext_Action();
    void cmdBack_Action();
    void cmdCancel_Action();
    void CheckFileName(int32_t index);
    void ChangeFrames();

protected:
    // Escape is Cancel.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateWelcomeAndTypePages();
    void CreateSourcePage();
    void CreateLaterPages();
    void Event_Open();
    void ShowWelcome();
    // Draws the recent-project tile `index` in its `status` (ProjectRows::DrawProjectRow) under the
    // name it shows, framed while it holds the keyboard.
    void DrawRecentTile(int32_t index, int32_t status);
    void ShowSource(bool type0);
    void ShowEdit(bool type0);
    void ShowMovie();
    void ClearPreview();
    void SourcePictureNext();
    void SourceListNext();
    // Closes the window; the caller goes on with what follows it.
    void CloseWindow();

    SourceListEditor* mList = nullptr;
    bool mClosed = false;
    // ShowModal's loop is running the window, and a list build hid it (which ends that loop) and
    // wants it back, modal again, on the page it left it on.
    bool mModalRun = false;
    // The files the list's pictures were loaded from by the builds so far (a smaller copy the user
    // chose, a picture found in place of a missing one): a build after a failed one asks no more.
    Wizard::TakenPictures mTakenPictures;
    bool mShowAgain = false;
};
