// frmPacker: the modal image packer. An ordered list of pictures (the list editing of the new-project
// wizard), one optional sound, an output size and a format; Pack writes the pictures one a frame as
// an animated GIF, an SWF movie (alone or with its HTML page), a player package or a movie. Lists are
// kept in ".bll" list files. A new window is made for every showing; only the format is remembered,
// in the settings.
#pragma once

#include "editor/dialogs/SourceListEditor.h"
#include "editor/foundation/QuietChange.h"
#include "editor/ui/FixedDialog.h"
#include "platform/framework/FolderItem.h"

#include <QElapsedTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class CanvasAR;
class ExportUi;
class PushButtonCP;
class TextFieldAS;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QToolButton;

class frmPacker : public UI::FixedDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 632, kHeight = 396;

    // The dialogs the packer opens; each is replaceable (tests).
    struct Openers {
        // The add dialog: the pictures chosen, in order; none when cancelled.
        std::function<std::vector<core::FolderItem>(QWidget* window)> ChooseFiles;
        // Open and save dialogs (Common::OpenFile, Common::SaveFile); the empty reference when cancelled.
        std::function<core::FolderItem(QWidget*, const core::FolderItem&, const QString&, const QString&, const QString&)>
            OpenFile;
        std::function<core::FolderItem(QWidget*, const core::FolderItem&, const QString&, const QString&, const QString&)>
            SaveFile;
        // A yes/no question within the window (Common::YesNoMsgBox); true for yes.
        std::function<bool(const QString& text, QWidget* window)> YesNo;
        // A caution box (Common::ErrInfoMsgBox).
        std::function<void(const QString& text)> ShowError;
        // A question within the window with Yes, No and Cancel (Common::YesNoCancelMsgBox): 1 for
        // yes, 0 for no, -1 for cancel.
        std::function<int32_t(const QString& text, QWidget* window)> YesNoCancel;
    };
    static Openers& Hooks();

    explicit frmPacker(QWidget* parent = nullptr);

    // Add-Ins > Image Packer: a new window, modal over `parent`.
    static void ShowModal(QWidget* parent);

    // ---- The window's state.
    int32_t TotalFile() const { return mList->List().Total(); }
    const std::vector<core::FolderItem>& FileList() const { return mList->List().Files(); }
    SourceListEditor& ListEditor() { return *mList; }
    bool Closed() const { return mClosed; }
    QPoint MovieSize{0, 0};  // x the width, y the height
    core::FolderItem PackSound;
    core::FolderItem EditListFile;
    // The list differs from what was last opened or saved: pictures added, removed, reordered or
    // duplicated, or another sound chosen.
    bool mChanged = false;
    bool StartPack = false;
    // A writer is at work (also after Stop was asked, until it has ended).
    bool Packing() const { return mPacking; }

    // ---- Controls by set and index.
    std::array<QGroupBox*, 2> fraPacker{};
    std::array<PushButtonCP*, 4> cmdList{};
    QListWidget* lstFile = nullptr;
    // The list's menu (its context menu): Sort by Name.
    QAction* mnuSortByName = nullptr;
    QLabel* lblItem = nullptr;
    // Over the top of the preview: during a run the picture being packed, of how many, and the time
    // left; afterwards that the run has finished and what it wrote, or that it was stopped.
    QLabel* lblDone = nullptr;
    std::array<QToolButton*, 5> cmdFile{};
    CanvasAR* P = nullptr;
    std::array<QLabel*, 3> lblCaption{};
    std::array<TextFieldAS*, 2> txtSize{};
    QComboBox* cboFormat = nullptr;
    PushButtonCP* cmdPack = nullptr;
    PushButtonCP* cmdSound = nullptr;
    PushButtonCP* cmdCancel = nullptr;

    // ---- The window (frmPacker.cpp).
    void cmdSound_Action();
    // The sound packed with the pictures; the Sound button shows its name, or "Sound..." for none.
    void SetPackSound(const core::FolderItem& sound);
    void txtSize_LostFocus(int32_t index);
    void cmdCancel_Action();

    // ---- The list's display (frmPackerList.cpp).
    void cmdFile_Action(int32_t index);
    void AddFile(const QString& path);
    void PreviewFile();
    void ShowItems();

    // ---- List files (frmPackerListFile.cpp).
    void cmdList_Action(int32_t index);
    // Offers to save an unsaved list first; false, nothing reset, when the user keeps the list.
    bool SequenceNew();
    // Whether the list may be dropped: it is saved or unchanged, or the user chose not to save it.
    // Yes saves it (a cancelled or failed save keeps it); Cancel keeps it.
    bool ListMayGo();
    void SequenceOpen(const core::FolderItem& file);
    void SequenceSave(const core::FolderItem& file);

    // ---- The packing run (frmPackerRun.cpp, frmPackerWriters.cpp).
    void cmdPack_Action();

protected:
    // Return in the list does not reach the default button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Escape and the title bar's close: Cancel, or during a run the run stops first and the window
    // closes when it has.
    void Leave();
    void CreateControls();
    void Event_Open();
    void Event_Close();
    void ClearPreview();
    QString Lan(const QString& key) const;
    void SetRunning(bool on);

    // Writers: each runs one whole run.
    void PackGIF();
    void PackFlash(bool page);
    void PackEXE();
    void PackQT();
    // The run has written `result`: the window says so, and the result opens as the settings say.
    void Finished(const core::FolderItem& result);
    // The user stopped the run: the window says so, and that `output` was not written.
    void Stopped(const core::FolderItem& output);
    // Whether the size fields hold the sizes the output is written at: each a whole number of 2 to
    // 8192, else the packer says which field is wrong and gives it the focus. MovieSize becomes
    // what the fields show.
    bool SizesAccepted();
    // For a movie of a size its codec cannot take, the size it is written at, asked to go on.
    bool MovieSizeAccepted();
    // The picture of row `row` is being packed: n of N and the time left, by the pace so far.
    void ShowProgress(int32_t row);
    // A window text of "PACKER", the English one where the language file has none.
    QString Text(const QString& key, const QString& english) const;
    // The output dialog of a writer; the empty reference when cancelled. For a `page`, the movies
    // written beside it that exist already are asked about before the run.
    core::FolderItem AskOutput(const QString& name, int32_t fileType, int32_t commonText, bool page = false);
    // Makes the row the only selected one, repaints the list and previews the row's picture.
    void ShowRow(int32_t row);
    // One turn of the event loop; false when the run is to stop.
    bool EventsAndGoOn();
    ExportUi& Ui() const;

    SourceListEditor* mList = nullptr;
    // Held while a run writes, so that the rows it selects start no reaction.
    std::optional<Local::QuietChange> mRunQuiet;
    bool mPacking = false;
    bool mOutcomeShown = false;  // the note says how the run ended
    QElapsedTimer mRowClock;     // from the run's first row
    bool mCloseAsked = false;
    bool mReturningFocus = false;  // a size field takes the focus back
    bool mClosed = false;
};
