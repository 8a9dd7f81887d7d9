// Undo and redo in the running editor as a user gives them on a desktop, every click, wheel notch
// and key from the X server to the program's own main window and menus: they leave the zoom and
// the shown part of the preview and the edit views as the user set them; the file a save writes
// holds the zoom the screen shows; and the changed mark says whether a save would write something
// other than the file: the title bar's text, File > Save Project as its menu enables it, and the
// question that the title bar's close and Ctrl+W ask.
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/RealDesktop.h"

#include "editor/app/frmMain.h"
#include "editor/edit/clsEdit.h"
#include "editor/edit/clsEditUndo.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsSequence.h"
#include "editor/project/file/ProjectContent.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

// The three views as the screen shows them: edit view 1, edit view 2, the preview.
inline std::ostream& operator<<(std::ostream& out, const clsEditUndo::Views& v) {
    for (size_t i = 0; i < 3; ++i) {
        const Local::RECTWH& z = v.Zone[i];
        out << "[" << z.x << "," << z.y << " " << z.w << "x" << z.h << " mode " << v.Mode[i] << " scale " << v.Scale[i] << "] ";
    }
    return out;
}

namespace apptest {
namespace {

using Views = clsEditUndo::Views;

class UndoViews : public RealDesktop {
protected:
    void SetUp() override {
        RealDesktop::SetUp();
        if (HasFatalFailure()) return;
        StartWithTwoPictures({640, 480}, {600, 400});
        if (HasFatalFailure()) return;
        file = QString::fromStdString(data.File("v1.blp"));
    }

    // The add tool, then a click in edit view 0 at (dx, dy) pixels from its middle.
    void AddDot(int dx, int dy) {
        XClickCanvas(Middle(9));
        XClickCanvas(InEditView(0, dx, dy));
    }
    // Wheel notches on the middle of view n (2 the preview), towards the user to zoom in and away to
    // zoom out, until the view has taken `steps` zoom steps. (On the X server an edit view takes
    // fewer steps than notches: a notch now and then comes to nothing.)
    void Wheel(int32_t n, bool in, int steps) {
        const auto zoom = [n] { return n == 2 ? Local::NOWSEQ->ViewScale() : Local::EF[size_t(n)]->ViewScale(); };
        for (int notch = 0; notch < 4 * steps && steps > 0; ++notch) {
            const float before = zoom();
            XClickCanvas(InEditView(n), in ? 5 : 4);
            RunEventsFor(50);
            if (zoom() != before) --steps;
        }
        EXPECT_EQ(steps, 0) << "view " << n << " did not zoom";
    }
    void Undo() { ASSERT_TRUE(XChoose("mnuEditSub", 0)) << "Edit > Undo is greyed"; }
    void Redo() { ASSERT_TRUE(XChoose("mnuEditSub", 1)) << "Edit > Redo is greyed"; }
    // File > Save Project; the first time the save dialog is answered with `file`.
    void Save() {
        Answering<QFileDialog> dialog([this](QFileDialog* d) { TypeFileName(d, file); });
        ASSERT_TRUE(XChoose("mnuFileSub", 9)) << "File > Save Project is greyed";
        RunEventsFor(200);
        ASSERT_TRUE(QFile::exists(file)) << "nothing was saved";
    }

    // What the desktop shows of the mark. A marked project is asked about by the title bar's close
    // and by Ctrl+W, each question cancelled, so the window and the project stay.
    void ExpectMarked(bool marked, const std::string& after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(ShownTitle().startsWith(QLatin1Char('*')), marked) << "the title bar reads " << ShownTitle().toStdString();
        EXPECT_EQ(XEnabled("mnuFileSub", 9), marked) << "File > Save Project as its menu shows it";
        if (!marked) return;
        for (const char* way : {"the title bar's close", "Ctrl+W"}) {
            SCOPED_TRACE(way);
            Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
            if (std::string(way) == "Ctrl+W") XKeys("ctrl+w");
            else XCloseByTitleBar();
            RunEventsFor(200);
            EXPECT_TRUE(question.shown) << "nothing was asked";
            EXPECT_TRUE(startup->MainWindow()->isVisible()) << "the window went";
            EXPECT_TRUE(Local::EDIT->HasFrame(0)) << "the project went";
        }
    }
    // The title bar's close with an unmarked project: nothing asked, the window gone.
    void ExpectClosesWithoutAsking() {
        Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        XCloseByTitleBar();
        RunEventsFor(300);
        EXPECT_FALSE(question.shown) << "closing asked whether to save";
        EXPECT_FALSE(startup->MainWindow()->isVisible()) << "the window stayed";
    }

    // The views of the current sequence as the saved file holds them, read by the program's reader.
    Views Saved() {
        ProjectContent content;
        EXPECT_EQ(OpenProjectContent(core::FolderItem(file), content), ProjectError::None);
        Views v;
        if (content.Sequences.empty()) return v;
        const StoredSequence& s = *content.Sequences[size_t(content.Movie.mpSeqNo)];
        for (size_t i = 0; i < 3; ++i) {
            v.Zone[i] = s.EditZone[i];
            v.Mode[i] = s.EditViewMode[i];
            v.Scale[i] = s.EditViewScale[i];
        }
        return v;
    }

    QString file;
};

TEST_F(UndoViews, UndoAndRedoLeaveTheZoomAndTheMarkFollowsTheSavedFile) {
    AddDot(10, 5);
    ASSERT_EQ(Local::EF[0]->DotCount(), 1) << "the click added no dot";
    const Views unzoomed = Views::Now();
    Wheel(2, false, 2);  // the preview zoomed out
    Wheel(1, false, 1);  // edit view 2 zoomed out
    const Views zoomed = Views::Now();
    ASSERT_NE(zoomed.Scale[2], unzoomed.Scale[2]) << "the wheel did not zoom the preview";
    ASSERT_NE(zoomed.Scale[1], unzoomed.Scale[1]) << "the wheel did not zoom edit view 2";
    ExpectMarked(true, "the zoom");
    Save();
    ExpectMarked(false, "the save");
    EXPECT_EQ(Saved(), zoomed) << "the file holds another zoom than the screen";

    Undo();
    EXPECT_EQ(Local::EF[0]->DotCount(), 0) << "the dot was not undone";
    EXPECT_EQ(Views::Now(), zoomed) << "Undo Add Dot changed the views";
    ExpectMarked(true, "Undo Add Dot");
    Redo();
    EXPECT_EQ(Local::EF[0]->DotCount(), 1);
    EXPECT_EQ(Views::Now(), zoomed) << "Redo Add Dot changed the views";
    ExpectMarked(false, "Redo back to the saved state");

    // A zoom after the save is written by the next save: undo and redo back to the saved dots
    // leave the project marked, and the save then writes the zoom the screen shows.
    Wheel(2, true, 1);
    const Views rezoomed = Views::Now();
    ASSERT_NE(rezoomed, zoomed);
    Undo();
    Redo();
    EXPECT_EQ(Views::Now(), rezoomed);
    ExpectMarked(true, "Undo and Redo after a zoom since the save");
    Save();
    EXPECT_EQ(Saved(), rezoomed);
    ExpectMarked(false, "the second save");
    ExpectClosesWithoutAsking();
}

TEST_F(UndoViews, SelectAllATransformAndUndoLeaveTheProjectAsSaved) {
    AddDot(10, 5);
    AddDot(-20, -10);
    ASSERT_EQ(Local::EF[0]->DotCount(), 2);
    Save();
    ExpectMarked(false, "the save");
    ASSERT_TRUE(XChoose("mnuEditSub", 7)) << "Edit > Select All is greyed";
    ASSERT_TRUE(XChoose("mnuEditTransform", 4)) << "Edit > Transform > Flip Horizontal is greyed";
    ExpectMarked(true, "Select All and Flip Horizontal");
    Undo();
    ExpectMarked(false, "Undo Flip Horizontal");
    // Ctrl+W closes the project as it is, asking nothing; then the title bar's close the window.
    Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
    XKeys("ctrl+w");
    RunEventsFor(300);
    EXPECT_FALSE(question.shown) << "Ctrl+W asked whether to save";
    EXPECT_FALSE(Local::EDIT->HasFrame(0)) << "Ctrl+W left the project open";
    ExpectClosesWithoutAsking();
}

// Image > Swap Image 1 && 2 takes each picture's zoom along with it to the other view; its undo
// takes each back, with the zoom the user gave it since.
TEST_F(UndoViews, UndoOfASwapTakesEachPicturesZoomBackWithIt) {
    const auto zoomOf = [](size_t view) { return std::pair(Local::EF[view]->ViewMode(), Local::EF[view]->ViewScale()); };
    const auto first = zoomOf(0);
    Wheel(1, true, 1);  // the second picture zoomed in, in edit view 2
    const auto zoomed = zoomOf(1);
    ASSERT_TRUE(XChoose("mnuImageSub", 14)) << "Image > Swap Image 1 && 2 is greyed";
    EXPECT_EQ(zoomOf(0), zoomed) << "the second picture came to edit view 1 without its zoom";
    Wheel(0, true, 1);  // the second picture, now in edit view 1, zoomed in again
    const auto second = zoomOf(0);
    ASSERT_NE(second, first);
    Undo();
    EXPECT_EQ(zoomOf(1), second) << "the second picture's zoom stayed in edit view 1";
    EXPECT_EQ(zoomOf(0), first) << "the first picture did not come back with its zoom";
    Redo();
    EXPECT_EQ(zoomOf(0), second);
    EXPECT_EQ(zoomOf(1), first);
    Local::EDIT->Clear();  // nothing to offer for saving at closing
}

// The undo and the redo of a swap show each picture in the view that holds it: the main window as
// it was before the swap, and as the swap left it.
TEST_F(UndoViews, TheUndoAndRedoOfASwapShowEachPictureInItsOwnView) {
    const auto shown = [this] {
        RunEventsFor(200);
        return startup->MainWindow()->PB->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = shown();
    ASSERT_TRUE(XChoose("mnuImageSub", 14)) << "Image > Swap Image 1 && 2 is greyed";
    const QImage swapped = shown();
    ASSERT_NE(swapped, before);
    Undo();
    EXPECT_EQ(shown(), before) << "the undo shows the pictures in the other views";
    Redo();
    EXPECT_EQ(shown(), swapped) << "the redo shows the pictures in the other views";
    Local::EDIT->Clear();  // nothing to offer for saving at closing
}

}  // namespace
}  // namespace apptest
