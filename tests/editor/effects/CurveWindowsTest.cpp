// The timing-curve and track-curve windows as a user meets them, off screen on the recording
// stand-in of the engine and the editor controller's bench: the windows' titles, options and
// defaults, Reset, Set to All and shared records, the redraw order, reloads and closing, the
// track's view, zoom, tension, mirror and flip, and window places kept across runs.
#include "editor/effects/frmCurveEdit.h"
#include "editor/effects/frmTrackCurve.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/records/CameraPack.h"
#include "editor/project/records/StuffPack.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/dialogs/DialogFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <utility>
#include <vector>

namespace curvetest {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Takes as many entries as Point says, whatever the vector holds, so a wrong count shows up as a
// difference. Widening to int keeps the output of a failure readable.
Points PointsOf(const CurvePack& c) {
    Points p;
    for (int32_t i = 0; i < c.Point; ++i) p.emplace_back(c.XY[size_t(i)].x, c.XY[size_t(i)].y);
    return p;
}

// Returns a shared record because the tests hand it to a sequence, and the window then edits that
// same object. Values have to fit a byte.
std::shared_ptr<CurvePack> CurveOf(const Points& points, int32_t style = 0) {
    auto c = std::make_shared<CurvePack>();
    for (const auto& [x, y] : points) c->XY.push_back({uint8_t(x), uint8_t(y)});
    c->Point = int32_t(c->XY.size());
    c->Style = style;
    return c;
}

// Puts both kinds of window on a main window of known place and size, which the tests of window
// placement calculate with. The static helpers turn curve and track positions into canvas pixels
// and replay the mouse on them.
class CurveWindows : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        mMain = std::make_unique<QWidget>();
        mMain->setGeometry(100, 60, 1024, 768);
        Local::PROF->MainWindow(mMain.get());
    }
    // The close calls come first, then the deletes for any window still there, where a null
    // pointer is harmless. mMain is released after the windows opened on it, and the base fixture
    // last.
    void TearDown() override {
        frmCurveEdit::CloseAll();
        frmTrackCurve::CloseOpen();
        for (auto& w : Local::frmCurve) delete w.data();
        if (QWidget* w = frmTrackCurve::Instance()) delete w;
        QApplication::processEvents();
        mMain.reset();
        DialogFixture::TearDown();
    }

    // A null result means that the type is already open or that the layer it belongs to does not
    // exist. The tests that expect either call ShowFor themselves.
    frmCurveEdit& Open(int32_t type) {
        frmCurveEdit* w = frmCurveEdit::ShowFor(type, mMain.get());
        EXPECT_NE(w, nullptr) << type;
        return *w;
    }

    frmTrackCurve& OpenTrack() {
        frmTrackCurve* w = frmTrackCurve::ShowPalette(mMain.get());
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // A press and release at a curve position on the edit box (scale 1.0; the canvas reports
    // positions two pixels in from its edge).
    static QPoint BoxPixel(int x, int y) { return QPoint(x + 2, 256 - y + 2); }
    static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // The global position is worked out from the widget, so handlers that use either
        // coordinate see the same place. Delivery is immediate.
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, keys);
        QApplication::sendEvent(w, &e);
    }
    static void Click(CanvasAR* p, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // The hover is part of the click: the box picks the point under the pointer on a move
        // without a button, and the press then acts on that pick. A press alone would act on an
        // older one.
        Mouse(p, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Mouse(p, QEvent::MouseButtonPress, at, button, button, keys);
        Mouse(p, QEvent::MouseButtonRelease, at, button, Qt::NoButton, keys);
    }
    // Hovers to pick the point, presses, then moves in equal parts with the button held; with i
    // equal to steps the last move lands on the target, where the button is released.
    static void Drag(CanvasAR* p, QPoint from, QPoint to, int steps = 4) {
        Mouse(p, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Mouse(p, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            Mouse(p, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
        Mouse(p, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // A track position at scale 1.0 as a canvas pixel (the view starts at -125.5, -127.5).
    static QPoint TrackPixel(float x, float y) { return QPoint(int(x + 125.5f) + 2, int(y + 127.5f) + 2); }
    // Sets the count from the list and the tension to 10, the value a default track has.
    static std::shared_ptr<TrackCurvePack> TrackOf(std::vector<Local::FLOATPOINT> points) {
        auto t = std::make_shared<TrackCurvePack>();
        t->XY = std::move(points);
        t->Point = int32_t(t->XY.size());
        t->Tension = 10;
        return t;
    }
    // Reads Point entries as float pairs, which compare and print as a whole.
    static std::vector<std::pair<float, float>> TrackPoints(const TrackCurvePack& t) {
        std::vector<std::pair<float, float>> p;
        for (int32_t i = 0; i < t.Point; ++i) p.emplace_back(t.XY[size_t(i)].x, t.XY[size_t(i)].y);
        return p;
    }

    std::unique_ptr<QWidget> mMain;
};

}  // namespace

TEST_F(CurveWindows, EveryCurveTypeHasItsTitleAndSetToAllOnlyForTheSequencesCurves) {
    // Every layer exists, without cameras: a speed-curve window gives a layer its camera at the
    // first edit, not by being opened.
    for (int k = 0; k < 6; ++k) Movie().Stuff(k, std::make_shared<StuffPack>());
    // Types 4 to 9 belong to the movie's six layers and 10 to 17 to the sequence's eight, so type
    // 12 is SeqStuff(2). A missing layer would make Open fail in the loop below.
    for (int k = 0; k < 8; ++k) Local::NOWSEQ->SeqStuff(k, std::make_shared<StuffPack>());
    const char* titles[18] = {"Master Curve",
                              "Feature Curve",
                              "Shape Curve",
                              "Camera Speed Curve",
                              "Speed Curve of the Movie's Background",
                              "Speed Curve of the Movie's Mask",
                              "Speed Curve of the Movie's Foreground",
                              "Speed Curve of the Movie's Transition",
                              "Speed Curve of the Movie's Light",
                              "Speed Curve of the Movie's Colour",
                              "Speed Curve of the Sequence's Background",
                              "Speed Curve of the Sequence's Mask",
                              "Speed Curve of the Sequence's Foreground",
                              "Speed Curve of the Sequence's Transition",
                              "Speed Curve of the Sequence's Light",
                              "Speed Curve of the Sequence's Colour",
                              "Speed Curve of the Sequence's Trail",
                              "Speed Curve of the Sequence's Glow"};
    for (int32_t t = 0; t < 18; ++t) {
        frmCurveEdit& w = Open(t);
        EXPECT_EQ(w.windowTitle(), QString::fromLatin1(titles[t])) << t;
        // Types 0 to 2 are curves that a sequence holds itself; from 3 on the curve belongs to a
        // camera and the button is off.
        EXPECT_EQ(w.cmdSetAll->isEnabled(), t <= 2) << t;
        EXPECT_TRUE(Local::CurveWindowLoaded[size_t(t)]);
        EXPECT_EQ(w.size(), QSize(431, 321));
        // A second opening of an open type changes nothing.
        EXPECT_EQ(frmCurveEdit::ShowFor(t, mMain.get()), nullptr);
        // Camera number is type - 3: type 3 is the sequence's own camera 0, type 17 is camera 14.
        if (t >= 3) {
            EXPECT_EQ(Local::NOWSEQ->Camera(t - 3), nullptr) << t;
            // The first edit makes the owner: a reset camera holding the window's curve.
            Click(w.P, BoxPixel(100, 30));
            const std::shared_ptr<CameraPack> camera = Local::NOWSEQ->Camera(t - 3);
            ASSERT_NE(camera, nullptr) << t;
            EXPECT_EQ(camera->Point, 2);
            // The camera holds the very record the window edits, so later edits need no copying
            // back.
            EXPECT_EQ(camera->Curve, w.mCurve) << t;
            // Two points of the default curve and the one just clicked.
            EXPECT_EQ(w.mCurve->Point, 3) << t;
        }
    }
}

TEST_F(CurveWindows, ASpeedCurveOfAMissingLayerOpensNoWindow) {
    EXPECT_EQ(frmCurveEdit::ShowFor(4, mMain.get()), nullptr);
    EXPECT_EQ(frmCurveEdit::ShowFor(12, mMain.get()), nullptr);
    // A refused opening must leave the flag clear, or the type would count as open with no window
    // behind it.
    EXPECT_FALSE(Local::CurveWindowLoaded[4]);
    // The sequence's own camera is made when its speed curve is first edited.
    EXPECT_EQ(Local::NOWSEQ->Camera(0), nullptr);
    // Type 3 needs no layer, so its window opens where types 4 and 12 were refused.
    frmCurveEdit& w = Open(3);
    EXPECT_EQ(Local::NOWSEQ->Camera(0), nullptr);
    Click(w.P, BoxPixel(100, 30));
    EXPECT_NE(Local::NOWSEQ->Camera(0), nullptr);
}

TEST_F(CurveWindows, ASpeedCurveWindowLeftOpenChangesOnlyTheSequencesEditedInIt) {
    MovieOf(3);
    // The third sequence alone starts with a camera, and its middle point at (128, 40) tells its
    // curve from the default everywhere below.
    auto own = std::make_shared<CameraPack>();
    own->Reset();
    own->Curve = CurveOf({{0, 0}, {128, 40}, {255, 255}});
    Movie().Seq[2]->Camera(0, own);
    frmCurveEdit& w = Open(3);
    // Sequence 0 has no camera, so the window shows a default curve that no sequence holds yet.
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 0}, {255, 255}}));
    // Visiting every sequence with the window open adds no camera and leaves the one there alone.
    for (int32_t seq : {1, 2, 0, 1}) {
        // The switch comes before the reload because the reload reads the current sequence. The
        // order 1, 2, 0, 1 visits sequence 1 before and after the one with a camera, which would
        // reveal a curve carried over from it.
        Movie().SeqSwitchOnly(seq);
        frmCurveEdit::ReloadOpen(3);
        ASSERT_EQ(frmCurveEdit::Instance(3), &w);
        EXPECT_EQ(Movie().Seq[0]->Camera(0), nullptr) << seq;
        EXPECT_EQ(Movie().Seq[1]->Camera(0), nullptr) << seq;
        EXPECT_EQ(Movie().Seq[2]->Camera(0), own) << seq;
        EXPECT_EQ(PointsOf(*w.mCurve), seq == 2 ? (Points{{0, 0}, {128, 40}, {255, 255}}) : (Points{{0, 0}, {255, 255}}));
    }
    // Checks the contents too: the pointers above would still match if the record had been
    // overwritten in place.
    EXPECT_EQ(PointsOf(*own->Curve), (Points{{0, 0}, {128, 40}, {255, 255}}));
    // An edit in sequence 1 gives that sequence, and no other, its camera with the edited curve.
    Click(w.P, BoxPixel(100, 30));
    // ASSERT, because the next line goes through the camera.
    ASSERT_NE(Movie().Seq[1]->Camera(0), nullptr);
    EXPECT_EQ(PointsOf(*Movie().Seq[1]->Camera(0)->Curve), (Points{{0, 0}, {100, 30}, {255, 255}}));
    Movie().SeqSwitchOnly(0);
    frmCurveEdit::ReloadOpen(3);
    // Returning to sequence 0 shows the default again, so the point added in sequence 1 did not
    // get into a default shared between them.
    EXPECT_EQ(Movie().Seq[0]->Camera(0), nullptr);
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 0}, {255, 255}}));
}

TEST_F(CurveWindows, ASequenceLayersSpeedCurveWindowClosesWhenTheNewSequenceHasNoSuchLayer) {
    MovieOf(2);
    // Given to the first sequence alone, so the window of type 12 has an owner there and none in
    // the second.
    Local::NOWSEQ->SeqStuff(2, std::make_shared<StuffPack>());
    frmCurveEdit& w = Open(12);
    const std::shared_ptr<CurvePack> edited = w.mCurve;
    Click(w.P, BoxPixel(100, 30));
    // The sequence returns the curve of the layer's camera under the same type number the window
    // uses.
    EXPECT_EQ(Local::NOWSEQ->Curve(12), edited);
    Movie().SeqSwitchOnly(1);
    // The reload finds no layer 2 in the new sequence and closes the window by itself; the flag
    // and the instance are cleared without waiting for events.
    frmCurveEdit::ReloadOpen(12);
    EXPECT_FALSE(Local::CurveWindowLoaded[12]);
    EXPECT_EQ(frmCurveEdit::Instance(12), nullptr);
    // The first sequence's layer keeps its camera and the edited curve.
    EXPECT_EQ(Movie().Seq[0]->Curve(12), edited);
    EXPECT_EQ(edited->Point, 3);
}

TEST_F(CurveWindows, ANewSequenceShowsTheDefaultCurvesAndHoldsThemOnlyAfterAChange) {
    // Type 0 starts level at 255, the other two rise on the diagonal from (0, 0) to (255, 255).
    const Points defaults[3] = {{{0, 255}, {255, 255}}, {{0, 0}, {255, 255}}, {{0, 0}, {255, 255}}};
    for (int32_t t = 0; t < 3; ++t) {
        frmCurveEdit& w = Open(t);
        EXPECT_EQ(PointsOf(*w.mCurve), defaults[t]) << t;
        EXPECT_FALSE(w.chkOption->isChecked());
        // The default exists in the window alone; the sequence still has nothing stored.
        EXPECT_EQ(Local::NOWSEQ->Curve(t), nullptr) << t;
    }
    frmCurveEdit& shape = *frmCurveEdit::Instance(2);
    // Ticking the box is a change like a moved point, and it is what hands the record to the
    // sequence.
    QTest::mouseClick(shape.chkOption, Qt::LeftButton);
    EXPECT_EQ(Local::NOWSEQ->Curve(2), shape.mCurve);
    EXPECT_EQ(shape.mCurve->Style, 1);
}

TEST_F(CurveWindows, OpeningAnOpenTypeAgainAndFillingTheLinearBoxChangeNothing) {
    // Style 1 is the linear style, so filling the box means ticking it from code. That must not
    // run the path of a user's click, which stores and sends.
    Local::NOWSEQ->Curve(2, CurveOf({{0, 0}, {90, 30}, {255, 255}}, 1));
    ClearJournal();
    frmCurveEdit& w = Open(2);
    // The box shows the loaded style without storing or sending anything.
    EXPECT_TRUE(w.chkOption->isChecked());
    EXPECT_EQ(w.mCurve->Style, 1);
    EXPECT_TRUE(JournalCalls("CurveSetPoint").empty()) << Journal();
    // Hovering over the middle point picks it. Point numbers start at 1 and 0 means none, so the
    // second point gives 2.
    Mouse(w.P, QEvent::MouseMove, BoxPixel(90, 30), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(w.Edit.EditPT, 2);
    ClearJournal();
    EXPECT_EQ(frmCurveEdit::ShowFor(2, mMain.get()), nullptr);
    EXPECT_EQ(frmCurveEdit::Instance(2), &w);
    EXPECT_EQ(w.Edit.EditPT, 2);   // no reload: the pick stays
    EXPECT_EQ(Journal(), "");
}

TEST_F(CurveWindows, ResetReturnsTheCurveOfTheLastLoad) {
    // The record is stored before the window opens, so this is the state Reset has to restore.
    Local::NOWSEQ->Curve(1, CurveOf({{0, 0}, {128, 40}, {255, 255}}));
    frmCurveEdit& w = Open(1);
    QTest::mouseClick(w.chkOption, Qt::LeftButton);
    // Adds a point between (128, 40) and (255, 255); together with the box, both the list and the
    // style now differ from what was loaded.
    Click(w.P, BoxPixel(200, 100));
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 0}, {128, 40}, {200, 100}, {255, 255}}));
    EXPECT_EQ(w.mCurve->Style, 1);
    QTest::mouseClick(w.cmdReset, Qt::LeftButton);
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 0}, {128, 40}, {255, 255}}));
    EXPECT_EQ(w.mCurve->Style, 0);
    EXPECT_FALSE(w.chkOption->isChecked());
    // The model's record itself was edited and reset; Reset can be pressed again.
    EXPECT_EQ(Local::NOWSEQ->Curve(1), w.mCurve);
    // The saved copy must survive the first Reset; if the record and the copy were one object, or
    // the copy were used up, this press would show it.
    QTest::mouseClick(w.cmdReset, Qt::LeftButton);
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 0}, {128, 40}, {255, 255}}));
}

// The engine has to hold the new points before it draws, otherwise the box would show the curve
// from before the change. The journal's text gives the order: the first CurveSetPoint must stand
// before the first name that starts with CurveDraw.
TEST_F(CurveWindows, AChangeGoesToTheModelTheEngineTheBoxAndThePreviewInThatOrder) {
    frmCurveEdit& w = Open(0);
    ClearJournal();
    // Set to zero after the window has opened, so the count covers the previews asked for by the
    // click alone.
    mEditHost->renders = 0;
    Click(w.P, BoxPixel(100, 200));
    const std::string journal = Journal();
    const size_t sent = journal.find("CurveSetPoint");
    const size_t drawn = journal.find("CurveDraw");
    ASSERT_NE(sent, std::string::npos) << journal;
    ASSERT_NE(drawn, std::string::npos) << journal;
    EXPECT_LT(sent, drawn) << journal;
    EXPECT_GT(mEditHost->renders, 0);
    EXPECT_EQ(PointsOf(*Local::NOWSEQ->Curve(0)), (Points{{0, 255}, {100, 200}, {255, 255}}));
}

TEST_F(CurveWindows, RightClickAndCtrlClickDeleteAMiddlePoint) {
    Local::NOWSEQ->Curve(2, CurveOf({{0, 0}, {60, 60}, {120, 120}, {255, 255}}));
    frmCurveEdit& w = Open(2);
    // The click's own hover picks the point at (60, 60), and the right button deletes it.
    Click(w.P, BoxPixel(60, 60), Qt::RightButton);
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 0}, {120, 120}, {255, 255}}));
    Click(w.P, BoxPixel(120, 120), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 0}, {255, 255}}));
    // (2, 2) lies within reach of the first point, so the press does pick it; a curve keeps its
    // two ends and the count stays at 2.
    Click(w.P, BoxPixel(2, 2), Qt::RightButton);
    EXPECT_EQ(w.mCurve->Point, 2);
}

TEST_F(CurveWindows, AMiddlePointDraggedPastItsNeighbourIsLeftOutThenRemoved) {
    Local::NOWSEQ->Curve(1, CurveOf({{0, 0}, {50, 50}, {100, 100}, {150, 150}, {255, 255}}));
    frmCurveEdit& w = Open(1);
    Mouse(w.P, QEvent::MouseMove, BoxPixel(100, 100), Qt::NoButton, Qt::NoButton);
    // The button stays down over the checks that follow, because leaving a point out and removing
    // it are two separate steps.
    Mouse(w.P, QEvent::MouseButtonPress, BoxPixel(100, 100), Qt::LeftButton, Qt::LeftButton);
    ClearJournal();
    // x = 160 is past the neighbour at 150. The third point is marked in ThrowPT, again counted
    // from 1.
    Mouse(w.P, QEvent::MouseMove, BoxPixel(160, 100), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w.Edit.ThrowPT, 3);
    // The engine was told to leave point 3 out.
    const std::vector<int32_t> sends = JournalCalls("CurveSetPoint");
    ASSERT_FALSE(sends.empty());
    // The fourth value of the call is the number of the point to leave out, while the window's own
    // list still has all five.
    EXPECT_EQ(JournalInt(sends.back(), 3), 3);
    EXPECT_EQ(w.mCurve->Point, 5);
    // The release makes the removal real: the point leaves the list and four remain.
    Mouse(w.P, QEvent::MouseButtonRelease, BoxPixel(160, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 0}, {50, 50}, {150, 150}, {255, 255}}));
}

TEST_F(CurveWindows, TheBoxsCursorShowsWhetherAPressPicksAPoint) {
    Local::NOWSEQ->Curve(1, CurveOf({{0, 0}, {100, 100}, {255, 255}}));
    frmCurveEdit& w = Open(1);
    // A cursor made from a picture reports the same shape whatever it shows, so the pictures are
    // compared instead.
    const auto shows = [&](int32_t cursor) {
        return w.P->cursor().pixmap().toImage() == Resource::LoadCustomMouseCursor(cursor).pixmap().toImage();
    };
    ASSERT_FALSE(shows(CurveEdit::kCursorMove));
    // Two pixels off the point in each direction still counts as being on it; the next position is
    // 50 away and does not.
    Mouse(w.P, QEvent::MouseMove, BoxPixel(102, 98), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(shows(CurveEdit::kCursorMove));
    Mouse(w.P, QEvent::MouseMove, BoxPixel(150, 98), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(shows(CurveEdit::kCursorCross));
}

TEST_F(CurveWindows, ADraggedPointStaysWithinItsLimits) {
    struct Case {
        const char* what;
        int32_t type;
        std::pair<int, int> from, to;
        Points after;
    };
    // The limits by example: the last point asked for x = 300 stays at 255 while its y follows to
    // 100; the first point asked for (150, -20) stops at x = 99, one short of its neighbour at
    // 100, with y held at 0. Each case takes its own type, as the windows stay open.
    const Case cases[] = {
        {"a middle point between its neighbours", 0, {100, 100}, {120, 140}, {{0, 0}, {120, 140}, {255, 255}}},
        {"the last point past the box", 1, {253, 253}, {300, 100}, {{0, 0}, {100, 100}, {255, 100}}},
        {"the first point past its neighbour", 2, {2, 4}, {150, -20}, {{99, 0}, {100, 100}, {255, 255}}},
    };
    // Each press lands within the point's reach on a pixel of the box that takes presses.
    for (const Case& c : cases) {
        // The model gets the curve before the window opens, so the window loads this record and
        // not a default.
        Local::NOWSEQ->Curve(c.type, CurveOf({{0, 0}, {100, 100}, {255, 255}}));
        frmCurveEdit& w = Open(c.type);
        Drag(w.P, BoxPixel(c.from.first, c.from.second), BoxPixel(c.to.first, c.to.second));
        EXPECT_EQ(PointsOf(*w.mCurve), c.after) << c.what;
        EXPECT_EQ(PointsOf(*Local::NOWSEQ->Curve(c.type)), c.after) << c.what;
        // After the release no point stays picked, so a later move cannot drag it on.
        EXPECT_EQ(w.Edit.EditPT, 0) << c.what;
    }
}

TEST_F(CurveWindows, SetToAllSharesOneRecordThatOutlivesADeletedSequence) {
    MovieOf(3);
    frmCurveEdit& w = Open(1);
    QTest::mouseClick(w.cmdSetAll, Qt::LeftButton);
    // Set to All reaches every sequence and still leaves the first one current.
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Movie().Seq[size_t(i)]->Curve(1), w.mCurve) << i;
    // In the third sequence an edit reaches all three.
    Movie().SeqSwitchOnly(2);
    frmCurveEdit::ReloadOpen(1);
    // One edit is enough for all three, since they hold the same record and not copies of it.
    Click(w.P, BoxPixel(128, 20));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Movie().Seq[size_t(i)]->Curve(1)->Point, 3) << i;
    // The third sequence goes; the window and the others keep the record.
    const std::weak_ptr<CurvePack> record = w.mCurve;
    // Deletes the current sequence, the third, and with it one of the owners of the record.
    Movie().SeqDel();
    frmCurveEdit::ReloadOpen(1);
    ASSERT_FALSE(record.expired());
    EXPECT_EQ(w.mCurve, record.lock());
    // The fourth point again reaches every sequence that is left, so the sharing survived the
    // deletion as well as the reload.
    Click(w.P, BoxPixel(200, 20));
    for (int i = 0; i < Movie().SeqTotal; ++i) EXPECT_EQ(Movie().Seq[size_t(i)]->Curve(1)->Point, 4) << i;
}

TEST_F(CurveWindows, DamagedRecordsAreMendedOnLoadAndNoMoreThan99PointsAreSent) {
    // The record is wrong in two ways: it holds 120 points, more than the 99 allowed, and its
    // count of 130 claims more than it holds. Loading must bring both the list and the count to
    // 99. The largest x is 238 and fits a byte.
    auto damaged = std::make_shared<CurvePack>();
    for (int i = 0; i < 120; ++i) damaged->XY.push_back({uint8_t(i * 2), uint8_t(i)});
    damaged->Point = 130;
    Local::NOWSEQ->Curve(0, damaged);
    frmCurveEdit& w = Open(0);
    EXPECT_EQ(w.mCurve->Point, 99);
    EXPECT_EQ(w.mCurve->XY.size(), 99u);
    ClearJournal();
    Click(w.P, BoxPixel(2, 60));   // between points of the mended list: the list is full
    // Ticking the box forces a send even though the full list took no new point, so the check
    // below has calls to look at.
    QTest::mouseClick(w.chkOption, Qt::LeftButton);
    const std::vector<int32_t> sends = JournalCalls("CurveSetPoint");
    ASSERT_FALSE(sends.empty());
    // The second value of the call is the number of points sent.
    for (int32_t k : sends) EXPECT_LE(JournalInt(k, 1), 99);
}

TEST_F(CurveWindows, WindowsReloadWithTheCurrentSequenceAndCloseBeforeTheProject) {
    MovieOf(2);
    // The second sequence gets a curve unlike the default, so a reload that showed the wrong
    // sequence would be seen.
    Movie().Seq[1]->Curve(0, CurveOf({{0, 10}, {255, 20}}));
    frmCurveEdit& w = Open(0);
    frmTrackCurve& t = OpenTrack();
    Click(w.P, BoxPixel(100, 200));
    Movie().SeqSwitchOnly(1);
    frmCurveEdit::ReloadOpen(0);
    frmTrackCurve::ReloadOpen();
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 10}, {255, 20}}));
    // A pick is a number into the old list and would name some other point in the new one, so the
    // reload drops it.
    EXPECT_EQ(w.Edit.EditPT, 0);
    Movie().SeqSwitchOnly(0);
    frmCurveEdit::ReloadOpen(0);
    // The point added before the switch was stored in the first sequence and comes back with it.
    EXPECT_EQ(PointsOf(*w.mCurve), (Points{{0, 255}, {100, 200}, {255, 255}}));
    (void)t;
    // Both are closed as before a change of project, and after that neither the flags nor the
    // instances may report a window.
    frmCurveEdit::CloseAll();
    frmTrackCurve::CloseOpen();
    QApplication::processEvents();
    EXPECT_FALSE(Local::CurveWindowLoaded[0]);
    EXPECT_FALSE(Local::TrackWindowLoaded);
    EXPECT_EQ(frmCurveEdit::Instance(0), nullptr);
    EXPECT_EQ(frmTrackCurve::Instance(), nullptr);
}

TEST_F(CurveWindows, WindowsLeftWithoutASequenceDoNothing) {
    frmCurveEdit& w = Open(0);
    frmTrackCurve& t = OpenTrack();
    // Keeps the sequence alive while no sequence is current, and lets the last line put it back
    // for the code that runs after the test.
    const std::shared_ptr<clsSequence> kept = Local::NOWSEQ;
    Local::NOWSEQ.reset();
    Click(w.P, BoxPixel(100, 100));
    QTest::mouseClick(w.chkOption, Qt::LeftButton);
    QTest::mouseClick(w.cmdSetAll, Qt::LeftButton);
    QTest::mouseClick(w.cmdReset, Qt::LeftButton);
    // Runs through zoom, mirror, flip, Reset and Set to All; each has to cope with there being no
    // sequence.
    for (PushButtonCP* b : t.cmdTool) QTest::mouseClick(b, Qt::LeftButton);
    Click(t.P, QPoint(200, 100));
    frmCurveEdit::ReloadOpen(0);
    frmTrackCurve::ReloadOpen();
    QApplication::processEvents();
    // With nothing to edit the reload closes them.
    EXPECT_EQ(frmCurveEdit::Instance(0), nullptr);
    EXPECT_EQ(frmTrackCurve::Instance(), nullptr);
    Local::NOWSEQ = kept;
}

TEST_F(CurveWindows, PlacesAreKeptPerTypeAcrossRuns) {
    frmCurveEdit& shape = Open(2);
    // Never closed before: centred over the main window.
    EXPECT_EQ(shape.pos(), QPoint(100 + (1024 - 431) / 2, 60 + (768 - 321) / 2));
    // A place unlike the centred one, so a lost setting would show as the window back over the
    // main window.
    shape.move(40, 70);
    shape.close();
    // The track window keeps its place separately from the curve types.
    frmTrackCurve& track = OpenTrack();
    track.move(300, 500);
    track.close();
    QApplication::processEvents();
    // Opens the profile again from the same sandbox, so the places can come only from what was
    // saved. The new object knows no main window until the next line sets it.
    Local::PROF = mSandbox.Open();   // a restart
    Local::PROF->MainWindow(mMain.get());
    EXPECT_EQ(Open(2).pos(), QPoint(40, 70));
    EXPECT_EQ(OpenTrack().pos(), QPoint(300, 500));
    // A type never closed is still centred over the main window (up to the frame's margins).
    const QPoint centred = Open(1).pos();
    // 100 + (1024 - 431) / 2 is 396 across, and 60 + (768 - 321) / 2 is 283 down; the tolerance of
    // 2 pixels is for the frame.
    EXPECT_NEAR(centred.x(), 100 + (1024 - 431) / 2, 2);
    EXPECT_NEAR(centred.y(), 60 + (768 - 321) / 2, 2);
}

// ---- The track.

TEST_F(CurveWindows, TheTrackOpensOnTheDefaultTrackCentredAtScaleOne) {
    ClearJournal();
    frmTrackCurve& w = OpenTrack();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Track Curve"));
    EXPECT_EQ(w.size(), QSize(680, 348));
    EXPECT_EQ(w.mTrack->Point, 2);
    EXPECT_EQ(w.mTrack->Tension, 10);
    EXPECT_EQ(w.scrTension->value(), 10);
    EXPECT_EQ(w.txtTension->text(), QStringLiteral("10"));
    EXPECT_EQ(Local::NOWSEQ->Track(), w.mTrack);   // the first redraw stored it
    const std::vector<int32_t> grids = JournalCalls("TrackDrawEditGrid");
    ASSERT_FALSE(grids.empty());
    // The last call counts, since opening may draw the grid more than once.
    const int32_t k = grids.back();
    const int64_t expected[8] = {1, 1, 126, 128, 255, 1, 506, 256};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(JournalInt(k, i), expected[i]) << i;
    const std::vector<int32_t> draws = JournalCalls("TrackDraw");
    ASSERT_FALSE(draws.empty());
    // The view is 506 wide and starts at -125.5, so its centre is at 127.5, the middle of a track
    // that runs from 0 to 255.
    EXPECT_FLOAT_EQ(JournalFloat(draws.back(), 0), -125.5f);
    EXPECT_FLOAT_EQ(JournalFloat(draws.back(), 1), -127.5f);
    EXPECT_FLOAT_EQ(JournalFloat(draws.back(), 2), 506.0f);
    EXPECT_FLOAT_EQ(JournalFloat(draws.back(), 3), 256.0f);
}

TEST_F(CurveWindows, TheTrackZoomsThroughItsLadderWithTheButtons) {
    frmTrackCurve& w = OpenTrack();
    // The steps are quarters, which a float holds exactly, so plain equality will do. The second
    // 2.0 shows that the top of the ladder holds.
    const float in[] = {1.25f, 1.5f, 1.75f, 2.0f, 2.0f};
    for (float s : in) {
        QTest::mouseClick(w.cmdTool[0], Qt::LeftButton);
        EXPECT_EQ(w.Edit.mScale, s);
    }
    // From 2.0 seven steps of 0.25 lead down to 0.25, and the press after them must stay there.
    for (int i = 0; i < 7; ++i) QTest::mouseClick(w.cmdTool[1], Qt::LeftButton);
    EXPECT_EQ(w.Edit.mScale, 0.25f);
    QTest::mouseClick(w.cmdTool[1], Qt::LeftButton);
    EXPECT_EQ(w.Edit.mScale, 0.25f);
    // Zooming keeps the middle of the track in the middle of the view; half a unit is allowed for
    // rounding.
    EXPECT_NEAR((w.Edit.mViewPos.x1 + w.Edit.mViewPos.x2) / 2, 127.5, 0.5);
    // A reload brings scale 1.0 back.
    frmTrackCurve::ReloadOpen();
    EXPECT_EQ(w.Edit.mScale, 1.0f);
}

TEST_F(CurveWindows, TheTensionFieldIsHeldToTheSlidersRange) {
    frmTrackCurve& w = OpenTrack();
    // The field takes its text over when it loses the focus, and focus changes reach the widgets
    // of an active window, so the window is made active first.
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    struct Case {
        const char* text;
        int32_t tension;
    };
    // Text without a number counts as 0, a fraction is cut and not rounded (7.9 gives 7), and the
    // ends are 0 and 20. The first two cases both give 0, so the second also shows that the field
    // is rewritten when the tension itself does not change.
    const Case cases[] = {{"abc", 0}, {"-4", 0}, {"7.9", 7}, {"25", 20}};
    for (const Case& c : cases) {
        dialogtest::DialogFixture::TypeAndLeave(w.txtTension, QString::fromLatin1(c.text), w.cmdTool[0]);
        EXPECT_EQ(w.txtTension->text(), QString::number(c.tension)) << c.text;
        EXPECT_EQ(w.scrTension->value(), c.tension) << c.text;
        EXPECT_EQ(w.mTrack->Tension, c.tension) << c.text;
    }
    // The value already shown changes nothing and draws nothing.
    ClearJournal();
    // The last case left the tension at 20, so this enters the value already there.
    dialogtest::DialogFixture::TypeAndLeave(w.txtTension, QStringLiteral("20"), w.cmdTool[0]);
    EXPECT_EQ(Journal(), "");
}

TEST_F(CurveWindows, MirrorFlipAndResetOfTheTrack) {
    auto track = std::make_shared<TrackCurvePack>();
    track->XY = {{0, 0}, {100, 40}, {255, 0}};
    track->Point = 3;
    track->Tension = 6;
    Local::NOWSEQ->Track(track);
    frmTrackCurve& w = OpenTrack();
    // Looks up w.mTrack at every call, so it reads whatever record the window holds at that
    // moment.
    auto points = [&] {
        std::vector<std::pair<float, float>> p;
        for (const auto& xy : w.mTrack->XY) p.emplace_back(xy.x, xy.y);
        return p;
    };
    QTest::mouseClick(w.cmdTool[2], Qt::LeftButton);
    // Mirror turns x into 255 - x, so 100 becomes 155. The points keep their order in the list,
    // which now runs from right to left.
    EXPECT_EQ(points(), (std::vector<std::pair<float, float>>{{255, 0}, {155, 40}, {0, 0}}));
    // A second mirror undoes the first, so the flip below is checked on the original points: y
    // changes its sign and x stays.
    QTest::mouseClick(w.cmdTool[2], Qt::LeftButton);
    QTest::mouseClick(w.cmdTool[3], Qt::LeftButton);
    EXPECT_EQ(points(), (std::vector<std::pair<float, float>>{{0, 0}, {100, -40}, {255, 0}}));
    w.scrTension->setValue(15);
    EXPECT_EQ(w.mTrack->Tension, 15);
    QTest::mouseClick(w.cmdTool[4], Qt::LeftButton);
    EXPECT_EQ(points(), (std::vector<std::pair<float, float>>{{0, 0}, {100, 40}, {255, 0}}));
    // Reset covers the tension as well as the points, and the slider follows.
    EXPECT_EQ(w.mTrack->Tension, 6);
    EXPECT_EQ(w.scrTension->value(), 6);
    // Mirror, flip and Reset all worked on the record the sequence already had.
    EXPECT_EQ(Local::NOWSEQ->Track(), track);
}

TEST_F(CurveWindows, ATrackPointDraggedFollowsThePointerWithTheCursorHidden) {
    const std::shared_ptr<TrackCurvePack> track = TrackOf({{0, 0}, {100, 40}, {255, 0}});
    Local::NOWSEQ->Track(track);
    frmTrackCurve& w = OpenTrack();
    // TrackPixel cuts to whole pixels, which is why the end is not exactly (130, 60): 130 + 125.5
    // is cut to 255, and 255 - 125.5 gives 129.5; 60 + 127.5 is cut to 187 and gives 59.5.
    const QPoint from = TrackPixel(100, 40), to = TrackPixel(130, 60);
    Mouse(w.P, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(w.Edit.EditPT, 2);
    Mouse(w.P, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The pointer is hidden from the press until the release, as the point itself shows where it
    // is.
    EXPECT_EQ(w.P->cursor().shape(), Qt::BlankCursor);
    ClearJournal();
    for (int i = 1; i <= 3; ++i) Mouse(w.P, QEvent::MouseMove, from + (to - from) * i / 3, Qt::NoButton, Qt::LeftButton);
    // Three moves, three sends: the engine gets the points at every step of the drag and not just
    // at its end.
    EXPECT_EQ(JournalCalls("TrackSetPoint").size(), 3u) << Journal();
    Mouse(w.P, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    // From the second step on the point sits under the pointer; the ends stay.
    EXPECT_EQ(TrackPoints(*w.mTrack), (std::vector<std::pair<float, float>>{{0, 0}, {129.5f, 59.5f}, {255, 0}}));
    EXPECT_NE(w.P->cursor().shape(), Qt::BlankCursor);
    // The pick ends with the drag, while the edited record is still the one the sequence holds.
    EXPECT_EQ(w.Edit.EditPT, 0);
    EXPECT_EQ(Local::NOWSEQ->Track(), track);
}

TEST_F(CurveWindows, AClickOnTheTrackAddsAPointAndAContextualOrCtrlClickDeletesAMiddleOne) {
    using TrackPointList = std::vector<std::pair<float, float>>;
    const std::shared_ptr<TrackCurvePack> track = TrackOf({{0, 0}, {100, 40}, {255, 0}});
    Local::NOWSEQ->Track(track);
    frmTrackCurve& w = OpenTrack();
    // The stand-in engine finds every position near the line and names a stretch past the last:
    // the point goes into the last stretch.
    Click(w.P, TrackPixel(200, 10));
    // (200, 10) lands on pixel centres at (199.5, 9.5). The new point stands before the last one,
    // so the end of the track remains its end.
    EXPECT_EQ(TrackPoints(*w.mTrack), (TrackPointList{{0, 0}, {100, 40}, {199.5f, 9.5f}, {255, 0}}));
    Click(w.P, TrackPixel(50, 20), Qt::RightButton);   // near the line, on no point: nothing
    EXPECT_EQ(w.mTrack->Point, 4);
    Click(w.P, TrackPixel(100, 40), Qt::RightButton);
    EXPECT_EQ(TrackPoints(*w.mTrack), (TrackPointList{{0, 0}, {199.5f, 9.5f}, {255, 0}}));
    // The hover finds the point just added although the click aims half a unit beside it.
    Click(w.P, TrackPixel(200, 10), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(TrackPoints(*w.mTrack), (TrackPointList{{0, 0}, {255, 0}}));
    Click(w.P, TrackPixel(0, 0), Qt::RightButton);   // an end stays
    // Two points are the least a track has, so deleting at an end changes nothing.
    EXPECT_EQ(w.mTrack->Point, 2);
    EXPECT_EQ(Local::NOWSEQ->Track(), track);
}

TEST_F(CurveWindows, TheWheelOnTheTrackZoomsInAndOut) {
    frmTrackCurve& w = OpenTrack();
    // Positive values roll away from the user and zoom in, negative ones zoom out, one step of the
    // ladder for 120 units.
    const auto wheel = [&](int deltaY) {
        const QPointF at(200, 100);
        QWheelEvent e(at, w.P->mapToGlobal(at), QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.P, &e);
    };
    ClearJournal();
    wheel(120);
    EXPECT_EQ(w.Edit.mScale, 1.25f);
    EXPECT_FALSE(JournalCalls("TrackDrawEditGrid").empty());
    wheel(-120);
    wheel(-120);
    // Two notches back from 1.25 pass 1.0 and end at 0.75.
    EXPECT_EQ(w.Edit.mScale, 0.75f);
    ClearJournal();
    // A wheel event without vertical movement, such as a sideways roll, must neither zoom nor
    // redraw.
    wheel(0);
    EXPECT_EQ(w.Edit.mScale, 0.75f);
    EXPECT_TRUE(JournalCalls("TrackDrawEditGrid").empty()) << Journal();
}

TEST_F(CurveWindows, TrackSetToAllSharesTheRecord) {
    MovieOf(3);
    // Starts from the middle sequence, so the record has to reach one sequence before it and one
    // after it, and the middle one has to be current again afterwards.
    Movie().SeqSwitchOnly(1);
    frmTrackCurve& w = OpenTrack();
    QTest::mouseClick(w.cmdTool[5], Qt::LeftButton);
    EXPECT_EQ(Local::NOWSEQ->Index(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Movie().Seq[size_t(i)]->Track(), w.mTrack) << i;
}

}  // namespace curvetest
