// The packer's bench: the editor controller on the real engine off screen (RealEditFixture), an
// exporter whose program side records messages, output dialogs, openings and the movie-writer
// notice, the packer's own dialogs answered from queues, generated pictures in the sandbox, and the
// font and style pinned so that whole-window pictures can be kept.
#pragma once

#include "editor/dialogs/packer/frmPacker.h"
#include "editor/export/ExportUi.h"
#include "tests/editor/edit/RealEditFixture.h"

#include <QColor>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

namespace packertest {

class RecordingUi : public ExportUi {
public:
    QStringList errors;
    std::deque<core::FolderItem> outputs;  // answers of the output dialog; none left: cancelled
    QStringList titles;
    std::vector<core::FolderItem> opened;
    int notices = 0;
    std::function<void()> onEvents;  // run at every turn of the event loop a writer asks for

    void ShowError(const QString& text) override { errors << text; }
    core::FolderItem ChooseOutput(QWidget*, const core::FolderItem&, const QString& name, const QString&,
                                  const QString& title) override;
    void DoEvents() override;
    void MouseWait() override {}
    void MouseNormal() override {}
    bool desktopOpens = false;  // results go on to the desktop's opener as in the program
    void AutoOpenFile(const core::FolderItem& file) override {
        opened.push_back(file);
        if (desktopOpens) ExportUi::AutoOpenFile(file);
    }
    void ShowMovieWriterNotice() override { ++notices; }
    // The questions whether files beside an output may be replaced, and their answers in turn (none
    // left: Yes).
    QStringList questions;
    std::deque<bool> replaceAnswers;
    bool AskReplace(QWidget*, const QString& text) override {
        questions << text;
        if (replaceAnswers.empty()) return true;
        const bool answer = replaceAnswers.front();
        replaceAnswers.pop_front();
        return answer;
    }
    QStringList suggested;
};

class PackerFixture : public edittest::RealEditFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new packer window, shown.
    frmPacker& Window();
    core::FolderItem Doc(const QString& name) const { return mSandbox.Documents().Child(name); }
    // A picture of one colour; the extension chooses the format.
    core::FolderItem Picture(const QString& name, int w, int h, QColor colour = Qt::red);
    // One second of a tone as a 16-bit mono WAVE file.
    core::FolderItem Tone(const QString& name);
    // Adds the files through the add button.
    void Add(const std::vector<core::FolderItem>& files);
    // Selects exactly these rows as a user's clicks would leave them.
    void Select(const std::vector<int>& rows);
    QStringList Rows() const;
    std::vector<int> SelectedRows() const;
    // The whole window against the kept picture golden/<name>.png.
    static void CompareWithKept(QWidget* window, const QString& name);

    std::shared_ptr<RecordingUi> mUi = std::make_shared<RecordingUi>();
    std::unique_ptr<frmPacker> mWindow;
    frmPacker::Openers mSaved;
    std::vector<core::FolderItem> mChosen;          // the add dialog's answer
    std::deque<core::FolderItem> mOpenAnswers;     // open dialogs
    std::deque<core::FolderItem> mSaveAnswers;     // save dialogs
    QStringList mSaveSuggested;
    QStringList mQuestions;
    bool mAnswerYes = false;
    int32_t mAnswer = -1;  // the answer to save questions: 1 yes, 0 no, -1 cancel
    QStringList mErrors;  // the packer's own error boxes
};

}  // namespace packertest
