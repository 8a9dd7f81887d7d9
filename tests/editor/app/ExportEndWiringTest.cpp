// File > Export Movie run to its end in the running program: the run makes every sequence current in
// turn, and afterwards the one that was current before is current again for the storyboard, the edit
// views and the engine, while the user's steps on it can still be undone.
#include "editor/app/EditorCommands.h"
#include "editor/app/MenuMain.h"
#include "editor/app/frmMainMenus.h"
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMain.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QImage>

namespace apptest {
namespace {

class ExportEndWiring : public ProgramWiring {
protected:
    // Sequence > Add Sequence, its two key frames pictures of `size` in `colour`.
    void AddSequence(QSize size, QColor colour, const std::string& name) {
        Choose("mnuSeqSub", 0);
        for (int32_t i = 0; i < 2; ++i) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(colour);
            const QString file = QString::fromStdString(data.File(name + std::to_string(i) + ".png"));
            ASSERT_TRUE(picture.save(file));
            App::Commands().SetEditFrame(i, core::FolderItem(file));
        }
    }
    static int32_t Current() { return Local::NOWSEQ ? Local::NOWSEQ->Index() : -1; }
    QString UndoCaption() {
        App::Event_EnableMenuItems();
        QAction* undo = Bar().Item(QStringLiteral("mnuEditSub"), 0);
        return undo->isEnabled() ? undo->text() : QString();
    }
};

TEST_F(ExportEndWiring, TheSequenceCurrentBeforeTheRunIsCurrentAgainWithItsUndoSteps) {
    // Three sequences told apart by the width and the colour of their key frames: 160, 96 and 128
    // pixels, the last two red and green.
    StartWithTwoPictures();
    AddSequence({96, 64}, QColor(200, 40, 40), "second");
    AddSequence({128, 96}, QColor(40, 200, 40), "third");
    ASSERT_EQ(Local::MORPH->SeqTotal, 3);
    Choose("mnuSeqSub", 8);  // Sequence > Previous Sequence
    ASSERT_EQ(Current(), 1);
    if (!Local::SEQLIST->Visible) Choose("mnuViewSub", 7);  // View > Sequence List
    ASSERT_TRUE(Local::SEQLIST->Visible);
    ClickCanvas(Middle(9));  // the add tool
    ClickCanvas(InEditView(0));
    const int32_t dots = Local::EF[0]->DotCount();
    ASSERT_GT(dots, 0);
    const QString undo = UndoCaption();
    ASSERT_FALSE(undo.isEmpty()) << "the dot gave no undo step";
    const bool modified = startup->MainWindow()->isWindowModified();
    RunEventsFor(300);
    const QImage preview = startup->MainWindow()->P->grabFramebuffer();

    const QString folder = QString::fromStdString(data.File("exported"));
    QDir().mkpath(folder);
    KeptMessages said;
    ASSERT_TRUE(ExportAllSequences(clsExport::kImages, folder + QStringLiteral("/frame.png"),
                                   [this] { Choose("mnuFileSub", 14); }))  // File > Export Movie...
        << "the start button did not ask where to write";
    RunEventsFor(100);
    EXPECT_TRUE(said.texts.isEmpty()) << said.texts.join(QStringLiteral("; ")).toStdString();
    ASSERT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful);
    // Every sequence was written, the last one last.
    const QStringList written = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
    EXPECT_EQ(written.size(), Local::EXPORT->TotalResultFrames());
    EXPECT_GT(written.size(), Local::MORPH->Seq[1]->FullFrames() + Local::MORPH->Seq[2]->FullFrames());

    EXPECT_EQ(Current(), 1) << "the run left another sequence current";
    for (int32_t row = 0; row < 3; ++row)
        EXPECT_EQ(Local::SEQLIST->RowSelected(row), row == 1) << "storyboard row " << row;
    ASSERT_TRUE(Local::EF[0] && Local::EF[1]);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 96) << "edit view 1 shows another sequence's key frame";
    EXPECT_EQ(Local::EF[1]->FrameWidth(), 96) << "edit view 2 shows another sequence's key frame";
    EXPECT_EQ(Local::EF[0]->DotCount(), dots);
    EXPECT_EQ(startup->MainWindow()->isWindowModified(), modified) << "the export changed the project";
    RunEventsFor(300);
    EXPECT_TRUE(startup->MainWindow()->P->grabFramebuffer() == preview) << "the preview shows another frame";
    // The dot can still be taken back: the run did not start the sequence's undo steps anew.
    EXPECT_EQ(UndoCaption().toStdString(), undo.toStdString());
    Choose("mnuEditSub", 0);  // Edit > Undo
    EXPECT_EQ(Local::EF[0]->DotCount(), dots - 1);
}

}  // namespace
}  // namespace apptest
