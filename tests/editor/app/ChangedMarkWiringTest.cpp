// The changed mark after the edits made in the tool windows and by the view's own zoom and scroll,
// in the running editor on a desktop (openbox): each of these changes what a save writes, so after
// it the title shows the mark, File > Save Project is on as its menu opens and the title bar's
// close asks the save question. Opening and closing a window, a click that changes nothing, a switch
// of sequence, opening a sample and resizing the window leave a saved project as it was.
#include "editor/app/MenuMain.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainInput.h"
#include "editor/app/frmMainMenus.h"
#include "editor/dialogs/frmMorphType.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmCameraEdit.h"
#include "editor/effects/frmCameraEffect.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/effects/frmEffect.h"
#include "editor/effects/frmTrackCurve.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/UIScroll.h"
#include "tests/editor/app/EffectDrops.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/app/RealDesktop.h"
#include "tests/support/WidgetMouse.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace apptest {
namespace {

class ChangedMark;

struct Row {
    const char* name;
    // What the project holds when it is saved, made as the user makes it; empty: the project as the
    // rows before left it.
    std::function<void(ChangedMark&)> before;
    // What the user does to the saved project.
    std::function<void(ChangedMark&)> act;
};

class ChangedMark : public RealDesktop {
public:
    using ProgramWiring::Choose;
    using ProgramWiring::ClickCanvas;
    using ProgramWiring::DragCanvas;
    using ProgramWiring::InEditView;
    using ProgramWiring::Middle;
    using ProgramWiring::Picture;
    using ProgramWiring::RunEventsFor;

    // A file of the sandbox.
    QString File(const std::string& name) const { return QString::fromStdString(data.File(name)); }
    frmMain& Window() const { return *startup->MainWindow(); }

    void Save() {
        ASSERT_TRUE(Local::EDIT->ProjectSave(core::FolderItem(File("saved.blp")), false));
        ASSERT_FALSE(Window().isWindowModified());
    }
    // The row's project saved, then the row's step taken; its checks are the caller's.
    void Take(const Row& row) {
        if (row.before) {
            ASSERT_NO_FATAL_FAILURE(row.before(*this));
        }
        ASSERT_NO_FATAL_FAILURE(Save());
        ASSERT_NO_FATAL_FAILURE(row.act(*this));
        RunEventsFor(50);
    }
    // File > Save Project as its menu shows it, opened from the menu bar.
    bool SaveEnabled() { return XEnabled("mnuFileSub", 9); }
    // The main window's close button on the title bar clicked; a save question is answered
    // Cancel. True when the question came.
    bool ClosingAsks() {
        Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        XCloseByTitleBar();
        RunEventsFor(200);
        const bool closed = !Window().isVisible();
        EXPECT_NE(closed, question.shown) << "closed " << closed << " after the question: " << question.shown;
        return question.shown;
    }

    // The canvas pixel of a timing-curve window over the curve's last point, found as the pointer
    // finds it; the point stands in the top right corner of the box.
    static QPoint OverLastPoint(frmCurveEdit& w) {
        CanvasAR& box = *w.P;
        const int corner = int(255 * w.SHOW_SCALE);
        for (int y = 2; y < 12; ++y)
            for (int x = box.width() - 3; x > corner - 10; --x) {
                testsupport::SendMouse(box, QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::NoButton);
                if (w.Edit.MouseID == 2 && w.Edit.EditPT == w.mCurve->Point) return {x, y};
            }
        ADD_FAILURE() << "no pixel of the box picks the curve's last point";
        return {};
    }
    // A click on dot `dot` of edit view 0, the pointer coming to it over the view's empty ground
    // below the dots, as a hand brings it.
    void ClickDot(int32_t dot) {
        float x = 0, y = 0;
        Local::EF[0]->DotPos(dot, x, y);
        testsupport::SendMouse(*Window().PB, QEvent::MouseMove, InEditView(0, 0, 40), Qt::NoButton, Qt::NoButton);
        ClickCanvas(AtFramePoint(0, x, y));
    }
    void Wheel(QPoint at, int deltaY) {
        auto& canvas = dynamic_cast<MainCanvas&>(*Window().PB);
        canvas.PB_MouseMove(at.x(), at.y());
        QWheelEvent notch(QPointF(at), canvas.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &notch);
        QApplication::processEvents();
    }
};

// ---- The steps of the rows.

// A timing-curve window from its Sequence menu item (19 feature, 20 shape, 21 master): its last point
// dragged down, or only clicked.
void DragCurvePoint(ChangedMark& t, int32_t item, int32_t type, int by) {
    t.Choose("mnuSeqSub", item);
    frmCurveEdit* w = frmCurveEdit::Instance(type);
    ASSERT_TRUE(w);
    const QPoint at = ChangedMark::OverLastPoint(*w);
    const int before = w->mCurve->XY.back().y;
    if (by != 0)
        testsupport::DragMouse(*w->P, at, at + QPoint(0, by));
    else
        QTest::mouseClick(w->P, Qt::LeftButton, {}, at);
    EXPECT_EQ(w->mCurve->XY.back().y != before, by != 0);
    w->close();
}

// A window from its menu item, opened and closed with nothing done in it.
void OpenAndClose(ChangedMark& t, const char* menu, int32_t item, const std::function<QWidget*()>& window) {
    t.Choose(menu, item);
    QWidget* w = window();
    ASSERT_TRUE(w && w->isVisible());
    t.RunEventsFor(50);
    w->close();
    t.RunEventsFor(50);
}

frmCameraEffect& SequenceEffects(ChangedMark& t) {
    t.Choose("mnuSeqSub", 26);
    frmCameraEffect* w = frmCameraEffect::Instance();
    if (!w) throw std::runtime_error("no sequence effect window");
    return *w;
}

frmEffect& MovieEffects(ChangedMark& t) {
    t.Choose("mnuMovieSub", 3);
    frmEffect* w = frmEffect::Instance();
    if (!w) throw std::runtime_error("no movie effect window");
    return *w;
}

QString PictureFile(ChangedMark& t) { return t.Picture("layer.png", 80, 60); }

// Two dots added with the add tool, each with its partner in image 2.
void TwoDots(ChangedMark& t) {
    Local::PROF->AddDotSync(true);
    t.ClickCanvas(t.Middle(9));  // the add tool
    t.ClickCanvas(t.InEditView(0, -20, 0));
    t.ClickCanvas(t.InEditView(0, 20, 5));
    ASSERT_EQ(Local::EF[0]->DotCount(), 2);
}

// Edit view 0 zoomed in three steps with the zoom tool, so that its scroll bars show.
void ZoomedIn(ChangedMark& t) {
    t.ClickCanvas(t.Middle(12));  // the zoom-in tool
    for (int i = 0; i < 3; ++i) t.ClickCanvas(t.InEditView(0));
    ASSERT_TRUE(Local::scrH[0]->Visible);
}

// Each of these changes what a save writes. In the order taken: the hand scrolls a view zoomed in.
const Row kMarking[] = {
    {"FeatureCurvePointMoved", {}, [](ChangedMark& t) { DragCurvePoint(t, 19, 1, 40); }},
    {"ShapeCurvePointMoved", {}, [](ChangedMark& t) { DragCurvePoint(t, 20, 2, 40); }},
    {"MasterCurvePointMoved", {}, [](ChangedMark& t) { DragCurvePoint(t, 21, 0, 40); }},
    {"TrackCurveTensionStepped", {},
     [](ChangedMark& t) {
         t.Choose("mnuSeqSub", 22);
         frmTrackCurve* w = frmTrackCurve::Instance();
         ASSERT_TRUE(w);
         const int before = w->scrTension->value();
         QTest::keyClick(w->scrTension, Qt::Key_Right);
         ASSERT_TRUE(Local::NOWSEQ->Track());
         EXPECT_EQ(Local::NOWSEQ->Track()->Tension, before + 1);
         w->close();
     }},
    {"CameraKeyAdded", {},
     [](ChangedMark& t) {
         t.Choose("mnuSeqSub", 24);
         frmCameraEdit* w = Local::frmCamera[0].data();
         ASSERT_TRUE(w);
         const int keys = w->mCamera->Point;
         const QPoint middle(frmCameraEdit::kBarWidth / 2, w->pPos->height() / 2);
         testsupport::SendMouse(*w->pPos, QEvent::MouseMove, middle, Qt::NoButton, Qt::NoButton);
         QTest::mouseClick(w->pPos, Qt::LeftButton, {}, middle);
         ASSERT_TRUE(Local::NOWSEQ->Camera(0));
         EXPECT_EQ(Local::NOWSEQ->Camera(0)->Point, keys + 1);
         w->close();
     }},
    {"SequenceLayerSwitchedOff",
     [](ChangedMark& t) {
         frmCameraEffect& w = SequenceEffects(t);
         DropFile(w.pStuff[2], PictureFile(t));
         ASSERT_TRUE(Local::NOWSEQ->SeqStuffHave(2));
         w.close();
     },
     [](ChangedMark& t) {
         frmCameraEffect& w = SequenceEffects(t);
         ASSERT_TRUE(w.chkTurnOn[2]->isChecked());
         w.chkTurnOn[2]->click();
         EXPECT_FALSE(Local::NOWSEQ->SeqStuff(2)->On);
         w.close();
     }},
    {"MovieLayerSwitchedOff",
     [](ChangedMark& t) {
         frmEffect& w = MovieEffects(t);
         DropFile(w.pStuff[2], PictureFile(t));
         ASSERT_TRUE(Local::MORPH->StuffHave(2));
         w.close();
     },
     [](ChangedMark& t) {
         frmEffect& w = MovieEffects(t);
         ASSERT_TRUE(w.chkTurnOn[2]->isChecked());
         w.chkTurnOn[2]->click();
         EXPECT_FALSE(Local::MORPH->Stuff(2)->On);
         w.close();
     }},
    {"SoundRepeatTicked",
     [](ChangedMark& t) {
         QFile tone(t.File("tone.wav"));
         ASSERT_TRUE(tone.open(QIODevice::WriteOnly));
         tone.write(Tone());
         tone.close();
         frmEffect& w = MovieEffects(t);
         DropFile(w.pStuff[frmEffect::kSound], tone.fileName());
         ASSERT_TRUE(Local::MORPH->StuffHave(frmEffect::kSound));
         w.close();
     },
     [](ChangedMark& t) {
         frmEffect& w = MovieEffects(t);
         const int32_t options = Local::MORPH->Stuff(frmEffect::kSound)->Para2;
         ASSERT_TRUE(w.chkSoundOption[1]->isEnabled());
         w.chkSoundOption[1]->click();  // Repeat
         EXPECT_NE(Local::MORPH->Stuff(frmEffect::kSound)->Para2, options);
         w.close();
     }},
    {"MorphTypeChosen", {},
     [](ChangedMark& t) {
         t.Choose("mnuSeqSub", 17);
         frmMorphType* w = frmMorphType::Instance();
         ASSERT_TRUE(w);
         w->optType[3]->click();
         EXPECT_EQ(Local::NOWSEQ->MorphType(), 3);
         w->close();
     }},
    {"ConnectLineDrawnBetweenDots", TwoDots,
     [](ChangedMark& t) {
         t.ClickCanvas(t.Middle(15));  // line mode
         ASSERT_TRUE(Local::PROF->LineMode());
         t.ClickDot(0);
         t.ClickDot(1);
         EXPECT_EQ(Local::EF[0]->LineCount(), 1);
     }},
    {"ZoomToolClicked", {},
     [](ChangedMark& t) {
         const float before = Local::EF[0]->ViewScale();
         t.ClickCanvas(t.Middle(12));  // the zoom-in tool
         t.ClickCanvas(t.InEditView(0));
         EXPECT_GT(Local::EF[0]->ViewScale(), before);
     }},
    {"WheelZoomed", {},
     [](ChangedMark& t) {
         const float before = Local::EF[0]->ViewScale();
         t.Wheel(t.InEditView(0), -120);
         EXPECT_GT(Local::EF[0]->ViewScale(), before);
     }},
    {"HandDragScrolled", ZoomedIn,
     [](ChangedMark& t) {
         t.ClickCanvas(t.Middle(11));  // the hand tool
         const int32_t h = Local::scrH[0]->Value(), v = Local::scrV[0]->Value();
         t.DragCanvas(t.InEditView(0), t.InEditView(0, 30, 20));
         EXPECT_TRUE(Local::scrH[0]->Value() != h || Local::scrV[0]->Value() != v) << "the drag scrolled nothing";
     }},
};

// None of these changes what a save writes. The sample's opening comes last: it replaces the project.
const Row kNotMarking[] = {
    {"FeatureCurveWindowOpenedAndClosed", {},
     [](ChangedMark& t) { OpenAndClose(t, "mnuSeqSub", 19, [] { return frmCurveEdit::Instance(1); }); }},
    {"ShapeCurveWindowOpenedAndClosed", {},
     [](ChangedMark& t) { OpenAndClose(t, "mnuSeqSub", 20, [] { return frmCurveEdit::Instance(2); }); }},
    {"MasterCurveWindowOpenedAndClosed", {},
     [](ChangedMark& t) { OpenAndClose(t, "mnuSeqSub", 21, [] { return frmCurveEdit::Instance(0); }); }},
    {"CurvePointClickedWithoutAMove", {}, [](ChangedMark& t) { DragCurvePoint(t, 21, 0, 0); }},
    {"TrackCurveWindowOpenedAndClosed", {},
     [](ChangedMark& t) { OpenAndClose(t, "mnuSeqSub", 22, [] { return frmTrackCurve::Instance(); }); }},
    {"CameraWindowOpenedAndClosed", {},
     [](ChangedMark& t) { OpenAndClose(t, "mnuSeqSub", 24, [] { return Local::frmCamera[0].data(); }); }},
    {"SequenceEffectWindowOpenedAndClosed", {},
     [](ChangedMark& t) { OpenAndClose(t, "mnuSeqSub", 26, [] { return frmCameraEffect::Instance(); }); }},
    {"MovieEffectWindowOpenedAndClosed", {},
     [](ChangedMark& t) { OpenAndClose(t, "mnuMovieSub", 3, [] { return frmEffect::Instance(); }); }},
    {"MorphTypePaletteOpenedAndClosed", {},
     [](ChangedMark& t) { OpenAndClose(t, "mnuSeqSub", 17, [] { return frmMorphType::Instance(); }); }},
    {"MorphTypeChosenAgain", {},
     [](ChangedMark& t) {
         t.Choose("mnuSeqSub", 17);
         frmMorphType* w = frmMorphType::Instance();
         ASSERT_TRUE(w);
         const int32_t type = Local::NOWSEQ->MorphType();
         ASSERT_TRUE(w->optType[size_t(type)]->isChecked());
         w->optType[size_t(type)]->click();
         w->close();
     }},
    {"SequenceSwitched", [](ChangedMark& t) { t.Choose("mnuSeqSub", 0); },  // Add Sequence
     [](ChangedMark& t) {
         t.Choose("mnuSeqSub", 6);  // First Sequence
         EXPECT_EQ(Local::NOWSEQ, Local::MORPH->Seq[0]);
     }},
    {"WindowResized", {},
     [](ChangedMark& t) {
         t.Window().resize(t.Window().size() + QSize(120, 90));
         t.RunEventsFor(300);
     }},
    {"SampleOpenedAndWindowResized", {},
     [](ChangedMark& t) {
         t.Choose("mnuSampleMorph", 0);  // File > Open Samples > Morph > Butterfly
         t.RunEventsFor(300);
         ASSERT_FALSE(Local::EDIT->EditProjectName.NativePath().endsWith(QStringLiteral("saved.blp")));
         EXPECT_FALSE(t.Window().isWindowModified()) << "marked by the opening";
         t.Window().resize(t.Window().size() - QSize(100, 80));
         t.RunEventsFor(300);
     }},
};

TEST_F(ChangedMark, EachOfTheseEditsMarksTheSavedProject) {
    StartWithTwoPictures();
    for (const Row& row : kMarking) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(Take(row));
        const bool marked = Window().isWindowModified();
        EXPECT_TRUE(marked) << "no mark in the title";
        EXPECT_TRUE(SaveEnabled()) << "File > Save Project is off";
        // Unmarked, closing would let the window go without a question and end the rows here.
        if (marked) {
            EXPECT_TRUE(ClosingAsks()) << "closing asks nothing";
        }
    }
}

TEST_F(ChangedMark, NoneOfTheseMarksTheSavedProject) {
    StartWithTwoPictures();
    for (const Row& row : kNotMarking) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(Take(row));
        EXPECT_FALSE(Window().isWindowModified()) << "the title is marked";
        EXPECT_FALSE(SaveEnabled()) << "File > Save Project is on";
    }
    EXPECT_FALSE(ClosingAsks()) << "closing asks the save question";
}

// File > Save Project's Ctrl+S typed in a timing-curve window, right after a change made there, saves
// the change: the keys of a tool window reach the main window's menu as they would have in the menu
// itself, enabled by the change.
TEST_F(ChangedMark, CtrlSInATimingCurveWindowSavesTheChangeMadeThere) {
    StartWithTwoPictures();
    ASSERT_NO_FATAL_FAILURE(Save());
    Choose("mnuSeqSub", 19);
    frmCurveEdit* w = frmCurveEdit::Instance(1);
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << "the curve window never has the keyboard";
    const QPoint at = OverLastPoint(*w);
    testsupport::DragMouse(*w->P, at, at + QPoint(0, 40));
    RunEventsFor(50);
    ASSERT_TRUE(Window().isWindowModified());
    const int32_t moved = w->mCurve->XY.back().y;
    XKeys("ctrl+s");
    RunEventsFor(400);
    ASSERT_FALSE(Window().isWindowModified()) << "the change was not saved";
    EXPECT_EQ(QApplication::activeWindow(), w);
    w->close();
    RunEventsFor(50);
    ASSERT_TRUE(Local::EDIT->ProjectOpen(core::FolderItem(File("saved.blp")), false));
    RunEventsFor(200);
    EXPECT_EQ(Local::NOWSEQ->Curve(1)->XY.back().y, moved) << "the file holds the curve as it was before";
}

}  // namespace
}  // namespace apptest
