// The changed mark after the editor's changing commands that come from its menus, dialogs, skin
// buttons, storyboard and face tools, in the running editor on a saved project of two pictures:
// after the command the title bar shows the mark, File > Save Project is on as its menu opens, and
// the title bar's close and Ctrl+W ask the save question. Edit > Undo then gives back the saved state after a command that records an undo step,
// and the mark goes; after any other the mark stays.
#include "editor/app/EditorCommands.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainButtons.h"
#include "editor/dialogs/frmCaption.h"
#include "editor/dialogs/frmFilter.h"
#include "editor/dialogs/frmMovieLength.h"
#include "editor/dialogs/frmSeqLength.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmCustomSize.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UIControl.h"
#include "tests/editor/app/ChangedMarkChecks.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/face/DrawnFace.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/WidgetMouse.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace apptest {
namespace {

// The user's ways to the commands, open to the table of rows below.
class Commands : public ChangedMarkChecks {
public:
    using ChangedMarkChecks::AddDot;
    using ChangedMarkChecks::Choose;
    using ChangedMarkChecks::Click;
    using ChangedMarkChecks::ClickCanvas;
    using ChangedMarkChecks::Middle;
    using ChangedMarkChecks::RunEventsFor;

    frmMain& Window() const { return *startup->MainWindow(); }

    // Two dots added with the add tool, each with its partner in image 2.
    void TwoDots() {
        Local::PROF->AddDotSync(true);
        AddDot(-20, 0);
        AddDot(20, 5);
        ASSERT_EQ(Local::EF[0]->DotCount(), 2);
    }
    // Two drawn faces in place of the pictures, loaded as a user loads them.
    void TwoFaces() {
        for (int32_t i = 0; i < 2; ++i) {
            const QString path = QString::fromStdString(data.File("face" + std::to_string(i) + ".png"));
            ASSERT_TRUE(facetest::DrawnFace(300, 360, 150, 180, 90).save(path, "PNG"));
            App::Commands().SetEditFrame(i, core::FolderItem(path));
        }
        RunEventsFor(50);
    }
    // The filter dialog the menu item opens: the first kind added to the chain, OK.
    void FilterOK(const char* menu, int32_t item) {
        bool shown = false;
        WhenShown<frmFilter>([&shown](frmFilter* d) {
            shown = true;
            QListWidget& kinds = *d->lstFilters;
            const QRect row = kinds.visualItemRect(kinds.item(0));
            QTest::mouseClick(kinds.viewport(), Qt::LeftButton, {}, QPoint(row.right() - 10, row.center().y()));
            EXPECT_EQ(Local::EditFilter.Total, 1) << "no filter was added";
            d->cmdOK->click();
        });
        Choose(menu, item);
        EXPECT_TRUE(shown) << "the filter dialog did not come up";
    }
    // The caption dialog the menu item opens: a text typed, OK.
    void CaptionOK(const char* menu, int32_t item) {
        bool shown = false;
        WhenShown<frmCaption>([&shown](frmCaption* d) {
            shown = true;
            d->txtText->setFocus();
            d->txtText->selectAll();
            QTest::keyClicks(d->txtText, QStringLiteral("Hello"));
            d->cmdOK->click();
        });
        Choose(menu, item);
        EXPECT_TRUE(shown) << "the caption dialog did not come up";
    }
    // A double click on the description zone of the storyboard's first row, a text typed, Return.
    void DescribeFirstSequence(const QString& text) {
        const UIControl& strip = *Local::uiCont[89];
        ASSERT_TRUE(strip.Visible) << "no storyboard";
        const QPoint at(strip.Left + 150, strip.Top + 10);
        QWidget& canvas = *Window().PB;
        testsupport::SendMouse(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        testsupport::SendMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        testsupport::SendMouse(canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        testsupport::SendMouse(canvas, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        testsupport::SendMouse(canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
        TextFieldAS& field = *Window().txtSeq;
        ASSERT_TRUE(field.isVisible()) << "the description field did not open";
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Local::MORPH->SeqDesc(0), text);
    }
};

struct Row {
    const char* id;
    // What the project holds before it is saved, made as the user makes it; empty: two pictures.
    std::function<void(Commands&)> before;
    std::function<void(Commands&)> command;
    // The command records an undo step: Edit > Undo goes back to the saved state.
    bool recorded;
};
void PrintTo(const Row& r, std::ostream* out) { *out << r.id; }

void Dots(Commands& t) { t.TwoDots(); }
void TwoSequences(Commands& t) {
    t.Choose("mnuSeqSub", 0);  // Sequence > Add Sequence
    ASSERT_EQ(Local::MORPH->SeqTotal, 2);
}

const Row kRows[] = {
    // The project saved appended to itself: its sequence comes in after its own.
    {"FileAppendProject", {},
     [](Commands& t) {
         const QString saved = Local::EDIT->EditProjectName.NativePath();
         bool picked = false;
         WhenShown<QFileDialog>([&picked, saved](QFileDialog* d) {
             picked = true;
             d->selectFile(saved);
             QMetaObject::invokeMethod(d, "accept");
         });
         t.Choose("mnuFileSub", 7);  // File > Append Project...
         t.RunEventsFor(100);
         ASSERT_TRUE(picked) << "the open dialog did not come up";
         EXPECT_EQ(Local::MORPH->SeqTotal, 2);
     },
     false},
    {"ImageCrop", {},
     [](Commands& t) { ASSERT_TRUE(CropSquare([&t] { t.Choose("mnuImageSub", 1); })) << "no crop dialog"; }, true},
    {"ImageAdjustFilter", {}, [](Commands& t) { t.FilterOK("mnuImageSub", 2); }, true},
    {"ImageCaption", {}, [](Commands& t) { t.CaptionOK("mnuImageSub", 3); }, true},
    // Select All and Copy are taken before the save: Select All is an undo step of its own.
    {"EditPasteAfterCopy",
     [](Commands& t) {
         t.TwoDots();
         t.Choose("mnuEditSub", 7);  // Select All
         t.Choose("mnuEditSub", 4);  // Copy
     },
     [](Commands& t) {
         t.Choose("mnuEditSub", 5);  // Paste
         EXPECT_EQ(Local::EF[0]->DotCount(), 4);
     },
     true},
    {"EditClearAll", Dots,
     [](Commands& t) {
         t.Choose("mnuEditSub", 8);
         EXPECT_EQ(Local::EF[0]->DotCount(), 0);
     },
     true},
    // The pointer stays on the last dot added, so that dot blinks; the selection outlives the blink.
    {"EditCut",
     [](Commands& t) {
         t.TwoDots();
         t.Choose("mnuEditSub", 7);  // Select All
         for (int k = 0; k < 15; ++k) {  // a few blinks of 100 ms
             t.RunEventsFor(20);
             ASSERT_TRUE(Local::EF[0]->HasSelect()) << "the blink dropped the selection after " << 20 * (k + 1) << " ms";
         }
     },
     [](Commands& t) {
         t.Choose("mnuEditSub", 3);  // Cut
         EXPECT_EQ(Local::EF[0]->DotCount(), 0);
     },
     true},
    {"SwapImages", {}, [](Commands& t) { t.Choose("mnuImageSub", 14); }, true},
    {"SequenceAdd", {},
     [](Commands& t) {
         t.Choose("mnuSeqSub", 0);
         EXPECT_EQ(Local::MORPH->SeqTotal, 2);
     },
     false},
    {"SequenceDuplicate", {},
     [](Commands& t) {
         t.Choose("mnuSeqSub", 4);
         EXPECT_EQ(Local::MORPH->SeqTotal, 2);
     },
     false},
    {"SequenceDelete", TwoSequences,
     [](Commands& t) {
         Answering<QMessageBox> yes([](QMessageBox* box) {
             if (QAbstractButton* b = box->button(QMessageBox::Yes))
                 b->click();
             else
                 box->accept();
         });
         t.Choose("mnuSeqSub", 2);
         EXPECT_TRUE(yes.shown) << "no question before the delete";
         EXPECT_EQ(Local::MORPH->SeqTotal, 1);
     },
     false},
    {"SequenceAddBlank", {},
     [](Commands& t) {
         t.Choose("mnuSeqSub", 1);
         EXPECT_EQ(Local::MORPH->SeqTotal, 2);
     },
     false},
    // The second sequence is current after the Add Sequence before the save.
    {"SequenceLinkToThePrevious", TwoSequences, [](Commands& t) { t.Choose("mnuSeqSub", 3); }, false},
    {"SequenceBringToTop", TwoSequences,
     [](Commands& t) {
         const std::shared_ptr<clsSequence> moved = Local::NOWSEQ;
         t.Choose("mnuSeqSub", 11);
         EXPECT_EQ(Local::MORPH->Seq[0], moved);
     },
     false},
    {"SequenceMoveUp", TwoSequences,
     [](Commands& t) {
         const std::shared_ptr<clsSequence> moved = Local::NOWSEQ;
         t.Choose("mnuSeqSub", 13);
         EXPECT_EQ(Local::MORPH->Seq[0], moved);
     },
     false},
    {"StoryboardEyeHidesASequence", TwoSequences,
     [](Commands& t) {
         const UIControl& strip = *Local::uiCont[89];
         ASSERT_TRUE(strip.Visible) << "no storyboard";
         t.ClickCanvas(QPoint(strip.Left + 6, strip.Top + 10));  // the first row's eye
         EXPECT_FALSE(Local::MORPH->SeqVisible(0));
     },
     false},
    {"SequenceLengthPalette", {},
     [](Commands& t) {
         t.Choose("mnuSeqSub", 16);
         frmSeqLength* p = frmSeqLength::Instance();
         ASSERT_TRUE(p);
         const int32_t frames = Local::NOWSEQ->Frames();
         TextFieldAS& morph = *p->txtFrame[0];
         morph.setFocus();
         morph.selectAll();
         QTest::keyClicks(&morph, QString::number(frames + 7));
         morph.LostFocus();
         EXPECT_EQ(Local::NOWSEQ->Frames(), frames + 7);
         p->close();
     },
     false},
    {"MovieProjectType", {}, [](Commands& t) { t.Choose("mnuProjectType", 1); }, false},
    {"MovieSizeMenu", {},
     [](Commands& t) {
         const int32_t mode = Local::MORPH->SizeMode;
         t.Choose("mnuMovieSize", mode == 1 ? 0 : 1);
         EXPECT_NE(Local::MORPH->SizeMode, mode);
     },
     false},
    {"MovieSizeSkinPopup", {},
     [](Commands& t) {
         const int32_t mode = Local::MORPH->SizeMode;
         App::SetPopupChooser([](const QStringList&, int32_t, QPoint) -> std::optional<int32_t> { return 2; });
         t.Click(22);  // the drop button beside the size label: Average of Images
         App::SetPopupChooser(nullptr);
         EXPECT_NE(Local::MORPH->SizeMode, mode);
     },
     false},
    {"PlayLoop", {}, [](Commands& t) { t.Choose("mnuPlaySub", 2); }, false},
    {"PlayReverse", {}, [](Commands& t) { t.Choose("mnuPlaySub", 3); }, false},
        {"PlayAll", {}, [](Commands& t) { t.Choose("mnuPlaySub", 4); }, false},
    {"PlaySwitch", {}, [](Commands& t) { t.Choose("mnuPlaySub", 5); }, false},
// The storyboard shows with more than one sequence.
    {"StoryboardDescription", TwoSequences, [](Commands& t) { t.DescribeFirstSequence(QStringLiteral("first")); }, false},
    {"OneFrameMore", {},
     [](Commands& t) {
         const int32_t frames = Local::MORPH->Frames();
         t.Click(52);
         EXPECT_EQ(Local::MORPH->Frames(), frames + 1);
     },
     false},
    {"OneFrameLess", {},
     [](Commands& t) {
         const int32_t frames = Local::MORPH->Frames();
         t.Click(53);
         EXPECT_EQ(Local::MORPH->Frames(), frames - 1);
     },
     false},
    {"MovieCustomSize", {},
     [](Commands& t) {
         bool shown = false;
         WhenShown<frmCustomSize>([&shown](frmCustomSize* d) {
             shown = true;
             TextFieldAS& width = *d->txtOption[0];
             width.setFocus();
             width.selectAll();
             QTest::keyClicks(&width, QStringLiteral("321"));
             width.LostFocus();
             d->cmdOK->click();
         });
         t.Choose("mnuMovieSize", 5);  // Set Custom Size...
         ASSERT_TRUE(shown) << "the custom size dialog did not come up";
         EXPECT_EQ(Local::MORPH->CustomWidth(), 321);
         EXPECT_EQ(Local::MORPH->SizeMode, 3);
     },
     false},
    {"MovieLength", {},
     [](Commands& t) {
         bool shown = false;
         WhenShown<frmMovieLength>([&shown](frmMovieLength* d) {
             shown = true;
             d->txtFrame[0]->setText(QStringLiteral("25"));
             d->cmdOK->click();
         });
         t.Choose("mnuMovieSub", 1);  // Movie > Length...
         ASSERT_TRUE(shown) << "the movie length dialog did not come up";
         EXPECT_EQ(Local::MORPH->Frames(), 25);
     },
     false},
    {"MovieFilter", {}, [](Commands& t) { t.FilterOK("mnuMovieSub", 4); }, false},
    {"MovieCaption", {}, [](Commands& t) { t.CaptionOK("mnuMovieSub", 5); }, false},
    {"SequenceFilter", {}, [](Commands& t) { t.FilterOK("mnuSeqSub", 27); }, false},
    {"SequenceCaption", {}, [](Commands& t) { t.CaptionOK("mnuSeqSub", 28); }, false},
    {"FaceLocatorApplyToAll", [](Commands& t) { t.TwoFaces(); },
     [](Commands& t) {
         ASSERT_TRUE(DriveFaceWindow<frmFaceLocator>([](frmFaceLocator& w) { w.cmdApply[1]->click(); },
                                                     [&t] { t.Choose("mnuAddInsSub", 4); }))
             << "the face locator did not come up with a fitted face";
     },
     true},
    {"FaceExtractorApplyAll", [](Commands& t) { t.TwoFaces(); },
     [](Commands& t) {
         ASSERT_TRUE(DriveFaceWindow<frmFaceExtractor>([](frmFaceExtractor& w) { w.cmdApply[1]->click(); },
                                                       [&t] { t.Choose("mnuAddInsSub", 3); }))
             << "the face extractor did not come up";
     },
     true},
};

class MarkingCommand : public Commands, public ::testing::WithParamInterface<Row> {};

TEST_P(MarkingCommand, MarksTheSavedProjectAndUndoClearsItOnlyBackAtTheSavedState) {
    const Row& row = GetParam();
    StartWithTwoPictures();
    if (row.before) {
        ASSERT_NO_FATAL_FAILURE(row.before(*this));
    }
    ASSERT_NO_FATAL_FAILURE(Save());
    ASSERT_NO_FATAL_FAILURE(ExpectMarked(false, "the save"));
    ASSERT_NO_FATAL_FAILURE(row.command(*this));
    RunEventsFor(50);
    ExpectMarked(true, "the command");
    // After a command that records no step, Edit > Undo may be greyed as its menu shows it.
    const bool undone = XChoose("mnuEditSub", 0);
    if (row.recorded) {
        EXPECT_TRUE(undone) << "Edit > Undo is greyed";
    }
    RunEventsFor(50);
    ExpectMarked(!row.recorded, "Edit > Undo");
    if (row.recorded) ExpectClosesWithoutAsking();
    else Local::EDIT->Clear();  // nothing to offer for saving at closing
}

// No instance name, so the runs keep the suite's name.
INSTANTIATE_TEST_SUITE_P(, MarkingCommand, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& p) { return std::string(p.param.id); });

}  // namespace
}  // namespace apptest
