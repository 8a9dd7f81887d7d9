// The face locator as a user meets it on the real engine, off screen: opening on the first source not
// yet located with a fitted face, point drags in fitting and manual mode, a picked figure, zoom by
// buttons, wheel and keys, undo and redo, moving between sources, a source without a face, reopening
// on the corrections made, and the window compared with a kept picture.
#include "editor/app/EditorHooks.h"
#include "editor/app/EditorWiring.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/FaceSearchBeside.h"
#include "editor/face/FaceSelectZone.h"
#include "editor/face/frmFaceSelector.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/face/FaceLocatorFixture.h"
#include "tests/support/ReadableWalk.h"

#include <QAbstractButton>
#include <QFile>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <tuple>

namespace facetest {
namespace {

class FaceLocator : public FaceLocatorFixture {};

constexpr int kEyePoint = 34;  // a point of the first eye's loop

float X(const Face::FACEBASE& e, int i) { return e.DotXY[size_t(i)]; }
float Y(const Face::FACEBASE& e, int i) { return e.DotXY[size_t(Face::kPoints + i)]; }

TEST_F(FaceLocator, OpensOnTheFirstSourceWithItsFaceDetectedAndFitted) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor went with the detection";
    ASSERT_EQ(w.Strip.SourceTotal, 2);
    EXPECT_EQ(w.Strip.SelectSource, 1);
    const Face::FACEBASE& e = w.Shown();
    EXPECT_TRUE(e.Detected);
    EXPECT_TRUE(e.Located);
    EXPECT_GE(e.FaceZone.w, 64);
    EXPECT_TRUE(w.FaceShown);
    // The fitted eye lies well above the mouth, the mouth in the lower half of face space.
    EXPECT_LT(Y(e, kEyePoint), Y(e, 60) - 30);
    EXPECT_GT(Y(e, 60), 128);
    EXPECT_FALSE(w.cmdUndo[0]->isEnabled());
    EXPECT_FALSE(w.cmdUndo[1]->isEnabled());
    EXPECT_EQ(w.Undo.UndoTotal, 0);
    EXPECT_EQ(w.View.PScale, (Face::ViewRect{0, 0, 256, 256}));
    EXPECT_FALSE(Face::Entry(w.Strip.SourceData[2].FDNo).Detected) << "the second source waits until shown";
    EXPECT_EQ(w.pHand->geometry(), QRect(56, 14, 410, 410));
    // Thumbnails fit 64 x 64 with their aspect kept.
    ASSERT_EQ(w.Strip.P.size(), 2u);
    EXPECT_EQ(w.Strip.P[0].size(), QSize(64, 64));
    EXPECT_EQ(w.Strip.P[1].size(), QSize(64, 53));
}

TEST_F(FaceLocator, AFittingDragHoldsThePointInOneUndoStep) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    Face::FACEBASE& e = w.Shown();
    const Face::Shape before = e.DotXY;
    const float x0 = X(e, kEyePoint), y0 = Y(e, kEyePoint);
    const QPoint from = PointOf(kEyePoint);
    DragFromTo(from, from + QPoint(16, 12));
    const float dx = 16.0f / w.View.SHOW_SCALE, dy = 12.0f / w.View.SHOW_SCALE;
    EXPECT_TRUE(e.RefineFlags[kEyePoint]);
    EXPECT_NEAR(e.RefinePositions[2 * kEyePoint], x0 + dx, 0.7f);
    EXPECT_NEAR(e.RefinePositions[2 * kEyePoint + 1], y0 + dy, 0.7f);
    EXPECT_NEAR(X(e, kEyePoint), x0 + dx, 1.5f) << "the fit keeps the held point";
    EXPECT_NEAR(Y(e, kEyePoint), y0 + dy, 1.5f);
    EXPECT_EQ(w.Undo.UndoTotal, 1);
    EXPECT_TRUE(w.cmdUndo[0]->isEnabled());
    EXPECT_FALSE(w.cmdUndo[1]->isEnabled());
    // Undo by key: every point and the hold go back.
    Key(Qt::Key_Z);
    EXPECT_EQ(e.DotXY, before);
    EXPECT_FALSE(e.RefineFlags[kEyePoint]);
    EXPECT_TRUE(w.cmdUndo[1]->isEnabled());
    Key(Qt::Key_Z);  // at the first step: nothing
    EXPECT_EQ(w.Undo.UndoPos, 0);
    Key(Qt::Key_Y);
    EXPECT_TRUE(e.RefineFlags[kEyePoint]);
    EXPECT_EQ(w.Undo.UndoPos, 1);
}

TEST_F(FaceLocator, ADragBackToItsStartRecordsNothingUnlessInManualMode) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    Face::FACEBASE& e = w.Shown();
    const Face::Shape before = e.DotXY;
    const QPoint at = PointOf(kEyePoint);
    Move(at);
    Press(at);
    Drag(at + QPoint(10, 0));
    Drag(at + QPoint(20, 5));
    Drag(at);
    Release(at);
    EXPECT_EQ(w.Undo.UndoTotal, 0) << "fitting mode";
    EXPECT_EQ(e.DotXY, before) << "the points are as they were";
    EXPECT_FALSE(e.RefineFlags[kEyePoint]);

    HoldAlt(true);
    EXPECT_TRUE(w.MoveManualMode);
    Move(at);
    Press(at);
    Drag(at + QPoint(10, 0));
    Drag(at);
    Release(at);
    EXPECT_EQ(w.Undo.UndoTotal, 1) << "manual mode records the release";
    EXPECT_EQ(e.DotXY, before);
    HoldAlt(false);
    EXPECT_FALSE(w.MoveManualMode) << "letting Alt go switches back";
}

TEST_F(FaceLocator, AManualDragMovesThePointAloneAndShiftChangesNothing) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    Face::FACEBASE& e = w.Shown();
    const Face::Shape before = e.DotXY;
    mKeys = Qt::ShiftModifier;
    w.tmrKey_Action();
    w.tmrKey_Action();
    EXPECT_FALSE(w.MoveManualMode) << "Shift does nothing";
    HoldAlt(true);
    const QPoint from = PointOf(kEyePoint);
    DragFromTo(from, from + QPoint(0, 20));
    for (int i = 0; i < Face::kPoints; ++i) {
        if (i == kEyePoint) continue;
        EXPECT_EQ(X(e, i), before[size_t(i)]) << i;
        EXPECT_EQ(Y(e, i), before[size_t(Face::kPoints + i)]) << i;
    }
    EXPECT_NEAR(Y(e, kEyePoint), before[size_t(Face::kPoints + kEyePoint)] + 20.0f / w.View.SHOW_SCALE, 0.01f);
    EXPECT_EQ(w.Undo.UndoTotal, 1);
}

// The canvas shows custom cursor `n`.
bool ShowsCursor(const QWidget* w, int n) {
    return w->cursor().pixmap().toImage() == Resource::LoadCustomMouseCursor(n).pixmap().toImage() &&
           w->cursor().hotSpot() == Resource::LoadCustomMouseCursor(n).hotSpot();
}

TEST_F(FaceLocator, TheCursorTellsWhatAPressWouldDo) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    Move(PointOf(kEyePoint));
    EXPECT_TRUE(ShowsCursor(w.pHand, Resource::CURSOR_DOTMOVEINT)) << "over a point, fitting mode";
    EXPECT_FALSE(ShowsCursor(w.pHand, Resource::CURSOR_ARROWINT));
    // The view's reach holds every point with a margin; where the fit comes near the box's edge it
    // reaches past the box, and the whole of it shows zoomed out that far.
    for (int i = 0; i < 20 && w.View.ViewScale < w.View.MaxScale; ++i) Click(w.cmdZoom[1]);
    Move(QPoint(3, 3));
    EXPECT_TRUE(ShowsCursor(w.pHand, Resource::CURSOR_ARROWINT)) << "over nothing at full view";
    HoldAlt(true);
    EXPECT_TRUE(ShowsCursor(w.pHand, Resource::CURSOR_DOTEDITMOVE)) << "Alt held";
    HoldAlt(false);
    EXPECT_TRUE(ShowsCursor(w.pHand, Resource::CURSOR_DOTMOVEINT)) << "Alt let go";
    Click(w.cmdZoom[0]);
    EXPECT_TRUE(ShowsCursor(w.pHand, Resource::CURSOR_HAND));
    Move(QPoint(3, 3));
    Press(QPoint(3, 3));
    EXPECT_TRUE(ShowsCursor(w.pHand, Resource::CURSOR_HANDDRAG)) << "panning";
    Release(QPoint(3, 3));
}

TEST_F(FaceLocator, APickedLineMovesItsFigureWithoutARefit) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    Face::FACEBASE& e = w.Shown();
    const Face::Shape before = e.DotXY;
    // The middle of the jaw line from point 8 to point 9.
    const QPoint mid = Canvas((X(e, 8) + X(e, 9)) / 2, (Y(e, 8) + Y(e, 9)) / 2);
    Move(mid);
    ASSERT_EQ(w.MouseID, 2) << "the line is under the pointer";
    DragFromTo(mid, mid + QPoint(12, -8));
    const float dx = 12.0f / w.View.SHOW_SCALE, dy = -8.0f / w.View.SHOW_SCALE;
    for (int i : {0, 8, 9, 18, 93, 101}) {
        EXPECT_NEAR(X(e, i), before[size_t(i)] + dx, 0.01f) << i;
        EXPECT_NEAR(Y(e, i), before[size_t(Face::kPoints + i)] + dy, 0.01f) << i;
    }
    for (int i : {kEyePoint, 60, 70}) {
        EXPECT_EQ(X(e, i), before[size_t(i)]) << "point " << i << " stays: no new fit";
        EXPECT_EQ(Y(e, i), before[size_t(Face::kPoints + i)]);
    }
    EXPECT_EQ(w.Undo.UndoTotal, 1);
    // With line picking off (Ctrl+L) the same place picks nothing.
    Key(Qt::Key_L);
    EXPECT_FALSE(w.LineTouchTest);
    const QPoint moved = Canvas((X(e, 8) + X(e, 9)) / 2, (Y(e, 8) + Y(e, 9)) / 2);
    Move(moved);
    EXPECT_EQ(w.MouseID, 3);
}

TEST_F(FaceLocator, ZoomStepsByButtonsWheelAndKeys) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    Click(w.cmdZoom[0]);
    EXPECT_FLOAT_EQ(w.View.ViewScale, 0.9f);
    // Ctrl+= and Ctrl++ zoom in, Ctrl+- zooms out, as the desktop has them.
    Key(Qt::Key_Equal);
    EXPECT_NEAR(w.View.ViewScale, 0.8f, 1e-6);
    Move(QPoint(10, 10));
    Wheel(120);
    EXPECT_NEAR(w.View.ViewScale, 0.7f, 1e-6);
    EXPECT_EQ(w.View.PScale.left, w.View.Bounds.left) << "clamped at the corner of the view's reach";
    Key(Qt::Key_Plus);
    EXPECT_NEAR(w.View.ViewScale, 0.6f, 1e-6);
    Key(Qt::Key_Minus);
    EXPECT_NEAR(w.View.ViewScale, 0.7f, 1e-6);
    Key(Qt::Key_Minus);
    EXPECT_NEAR(w.View.ViewScale, 0.8f, 1e-6);
    Wheel(-120);
    EXPECT_NEAR(w.View.ViewScale, 0.9f, 1e-6);
    Key(Qt::Key_0);
    EXPECT_EQ(w.View.ViewScale, 1.0f);
    EXPECT_EQ(w.View.PScale, (Face::ViewRect{0, 0, 256, 256}));
    Click(w.cmdZoom[1]);
    EXPECT_EQ(w.View.ViewScale, w.View.MaxScale) << "zoomed out no further than the view's reach";
}

TEST_F(FaceLocator, APanKeepsTheGrabbedPointUnderThePointer) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    for (int i = 0; i < 5; ++i) Click(w.cmdZoom[0]);
    const Face::ViewRect start = w.View.PScale;
    const QPoint from(40, 300);
    Move(from);
    ASSERT_EQ(w.MouseID, 3);
    Press(from);
    Drag(from + QPoint(-40, -60));
    Release(from + QPoint(-40, -60));
    const float scale = w.View.SHOW_SCALE;
    EXPECT_NEAR(w.View.PScale.left, start.left + 40 / scale, 0.01f);
    EXPECT_NEAR(w.View.PScale.top, start.top + 60 / scale, 0.01f);
    EXPECT_EQ(w.Undo.UndoTotal, 0) << "a pan records nothing";
}

// A photo whose fitted chin lies below the face box: the opening view ends at the box, a pan reaches
// past it to the chin and a drag moves it there; zooming out shows every point with room to grab it.
TEST_F(FaceLocator, EveryPointOfAJawBelowTheBoxCanBeBroughtIntoViewAndDragged) {
    Movie({{QStringLiteral(BV_TEST_FACES_DIR "/shape/010_03.jpg"), QStringLiteral("A")}});
    frmFaceLocator& w = Open();
    Face::FACEBASE& e = w.Shown();
    ASSERT_TRUE(e.Located);
    int chin = 0;
    for (int i = 1; i < Face::kPoints; ++i)
        if (Y(e, i) > Y(e, chin)) chin = i;
    ASSERT_GT(Y(e, chin), 256) << "the jaw reaches below the box";
    const int side = w.pHand->ScaleWidth();
    // Point i is on the canvas with `room` pixels to spare on every side.
    const auto inView = [&](int i, int room) {
        const QPoint p = PointOf(i);
        return p.x() >= room && p.y() >= room && p.x() < side - room && p.y() < side - room;
    };
    EXPECT_EQ(w.View.PScale, (Face::ViewRect{0, 0, 256, 256}));
    EXPECT_FALSE(inView(chin, 0));

    // A pan from an empty corner upward moves the view down past the box, as far as the chin and its margin.
    const QPoint corner(4, side - 4);
    Move(corner);
    ASSERT_EQ(w.MouseID, 3) << "nothing under the corner";
    Press(corner);
    for (int step = 1; step <= 4; ++step) Drag(corner - QPoint(0, (side - 8) * step / 4));
    Release(QPoint(4, 4));
    EXPECT_GT(w.View.PScale.top, 0) << "the pan went on past the box";
    EXPECT_TRUE(inView(chin, 4)) << "the chin is in view: " << PointOf(chin).y();
    // There it is dragged by hand: it goes exactly where it is put.
    HoldAlt(true);
    const float chinY = Y(e, chin);
    const QPoint at = PointOf(chin);
    Move(at);
    ASSERT_EQ(w.MouseID, 2);
    DragFromTo(at, at + QPoint(0, 8));
    HoldAlt(false);
    EXPECT_NEAR(Y(e, chin), chinY + 8.0f / w.View.SHOW_SCALE, 0.01f);
    EXPECT_EQ(w.Undo.UndoTotal, 1);

    // Back to the face box, then one step out by the button shows every point with room to grab it;
    // further steps out change nothing.
    Key(Qt::Key_0);
    EXPECT_EQ(w.View.PScale, (Face::ViewRect{0, 0, 256, 256}));
    Click(w.cmdZoom[1]);
    EXPECT_GT(w.View.ViewScale, 1.0f);
    // Out by the button until the steps stop: no further than the shape needs.
    for (int i = 0; i < 4; ++i) Click(w.cmdZoom[1]);
    EXPECT_LE(w.View.ViewScale, 1.2f + 1e-4f);
    const Face::ViewRect out = w.View.PScale;
    Click(w.cmdZoom[1]);
    EXPECT_EQ(w.View.PScale, out);
    for (int i = 0; i < Face::kPoints; ++i) EXPECT_TRUE(inView(i, 4)) << "point " << i << " at " << PointOf(i).x() << "," << PointOf(i).y();
    // A fitting drag of the chin at this view holds it where it is dropped.
    const QPoint from = PointOf(chin);
    const float x0 = X(e, chin), y0 = Y(e, chin);
    Move(from);
    ASSERT_EQ(w.MouseID, 2);
    DragFromTo(from, from + QPoint(-6, -10));
    EXPECT_TRUE(e.RefineFlags[size_t(chin)]);
    EXPECT_NEAR(X(e, chin), x0 - 6.0f / w.View.SHOW_SCALE, 1.5f);
    EXPECT_NEAR(Y(e, chin), y0 - 10.0f / w.View.SHOW_SCALE, 1.5f);
    EXPECT_EQ(w.Undo.UndoTotal, 2);
    // Undo leaves the view where the user zoomed it.
    Click(w.cmdUndo[0]);
    EXPECT_EQ(w.View.PScale, out);
}

// A picture without a face under a long file name: the note names it whole, wrapped over the lines
// it needs; a name too long even for that is shortened in its middle, the tool tip whole. Either way
// every line stays inside the note, beside the canvas and over no button's text.
TEST_F(FaceLocator, ALongFileNameWrapsWholeInTheNote) {
    const struct {
        const char* name;
        bool whole;
    } cases[] = {
        {"opencv-doc__butterfly.jpg", true},
        {"opencv-doc__butterfly_in_the_garden.jpg", true},
        {"opencv-doc__butterfly_photographed_in_the_garden_on_a_sunny_afternoon_by_the_pond_at_four.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString file = mSandbox.Documents().Child(name).NativePath();
        ASSERT_TRUE(QFile::copy(QStringLiteral(BV_TEST_FACES_DIR "/negatives/opencv-doc__butterfly.jpg"), file));
        Movie({{file, QStringLiteral("A")}});
        frmFaceLocator& w = Open();
        ASSERT_EQ(w.Strip.SelectSource, 1);
        ASSERT_TRUE(w.lblFaceNote->isVisible());
        QString shown = w.lblFaceNote->text();
        shown.remove(QChar(0x200B));  // where a line may break inside the name
        EXPECT_EQ(shown.contains(QLatin1Char('"') + name + QLatin1Char('"')), c.whole) << shown.toStdString();
        EXPECT_EQ(shown.contains(QChar(0x2026)), !c.whole) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Choose a Face"))) << shown.toStdString();
        EXPECT_TRUE(w.lblFaceNote->toolTip().contains(name));
        const QRect note = w.lblFaceNote->geometry();
        EXPECT_GE(note.height(), w.lblFaceNote->heightForWidth(note.width())) << "no line lost";
        EXPECT_FALSE(note.intersects(w.pHand->geometry())) << "the note covers the canvas";
        EXPECT_LE(note.bottom(), w.pHand->geometry().bottom());
        const QStringList faults = testsupport::UnreadableTexts(&w, QStringLiteral("Face Locator"));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        Close();
        // The next case starts on an empty movie.
        Face::ClearFaceData();
        Local::MORPH->Clear();
    }
}

TEST_F(FaceLocator, UndoAndRedoOfAZoomedEditKeepTheZoom) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    const Face::Shape fitted = w.Shown().DotXY;
    Click(w.cmdZoom[0]);
    Click(w.cmdZoom[0]);
    const Face::ViewRect zoomed = w.View.PScale;
    const float scale = w.View.ViewScale;
    const QImage picture = w.FaceImagePicture().copy();
    HoldAlt(true);
    const QPoint from = PointOf(kEyePoint);
    DragFromTo(from, from + QPoint(6, 6));
    HoldAlt(false);
    const Face::Shape moved = w.Shown().DotXY;
    ASSERT_NE(moved, fitted);
    // The points go back and forth; the view stays where the user zoomed it.
    Click(w.cmdUndo[0]);
    EXPECT_EQ(w.Shown().DotXY, fitted);
    EXPECT_EQ(w.View.ViewScale, scale);
    EXPECT_EQ(w.View.PScale, zoomed);
    EXPECT_EQ(w.FaceImagePicture(), picture) << "the zoomed picture is drawn as it was";
    Click(w.cmdUndo[1]);
    EXPECT_EQ(w.Shown().DotXY, moved);
    EXPECT_EQ(w.View.PScale, zoomed);
}

TEST_F(FaceLocator, MovingBetweenSourcesByStripAndButtons) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("B"), QStringLiteral("A")}});
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SourceTotal, 3);
    EXPECT_EQ(w.Strip.EFIndex, (std::vector<int32_t>{1, 2, 2, 3}));
    EXPECT_EQ(w.Strip.SourceData[1].FDNo, w.Strip.SourceData[3].FDNo);
    Click(w.cmdPos[0]);
    EXPECT_EQ(w.Strip.SelectSource, 1) << "no wrap before the first";
    Click(w.cmdZoom[0]);
    Click(w.cmdPos[1]);
    EXPECT_EQ(w.Strip.SelectSource, 2);
    EXPECT_TRUE(w.Shown().Located);
    EXPECT_EQ(w.View.ViewScale, 1.0f) << "another source shows the whole face";
    EXPECT_EQ(w.Undo.UndoTotal, 0);
    Click(w.cmdPos[1]);
    Click(w.cmdPos[1]);
    EXPECT_EQ(w.Strip.SelectSource, 3) << "no wrap after the last";
    // A press on the strip's first cell, and one right of the last.
    PressStrip(30);
    EXPECT_EQ(w.Strip.SelectSource, 1);
    PressStrip(300);
    EXPECT_EQ(w.Strip.SelectSource, 1);
    EXPECT_FALSE(w.scrP->isEnabled()) << "three cells fit the strip";
}

TEST_F(FaceLocator, OfTwoFacesOneIsFittedWithoutADialogAndBothBoxesAreKeptInSourcePixels) {
    Local::CROP_PARAM crop;
    crop.Zone = {12, 6, 472, 276};
    Movie({{QStringLiteral("T"), QStringLiteral("A")}}, &crop);
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SelectSource, 1);
    const Face::FACEBASE& e = w.Shown();
    ASSERT_EQ(e.FrameZone.x, 12);
    ASSERT_EQ(e.FrameZone.y, 6);
    ASSERT_GE(e.FaceTotal, 2);
    EXPECT_TRUE(e.Located) << "no face picker opens: one face is fitted";
    bool chosenListed = false, leftListed = false, rightListed = false;
    for (int32_t i = 0; i < e.FaceTotal; ++i) {
        const Local::RECTWH& r = e.FaceRectList[size_t(i)];
        chosenListed = chosenListed || (r.x == e.FaceZone.x + 12 && r.y == e.FaceZone.y + 6 && r.w == e.FaceZone.w);
        leftListed = leftListed || r.x + r.w / 2 < 200;
        rightListed = rightListed || r.x + r.w / 2 > 200;
    }
    EXPECT_TRUE(chosenListed) << "the chosen box, moved into source pixels";
    EXPECT_TRUE(leftListed && rightListed) << "both faces, in the picture's pixels";
}

// A photo and, larger beside it, a drawing of a face that the detector takes for one too: of the two
// faces found the larger box, the drawing's, is taken and the note says that two were found, that the
// points stand on the largest, and names the button that picks another. The photo's face, picked
// there, is fitted then: its pupils land on the photo's, and the note says the face was chosen.
TEST_F(FaceLocator, OfTwoFacesTheLargerIsTakenAndThePhotoPickedInsteadIsFittedThen) {
    Photo photo;
    ASSERT_TRUE(PhotoOf(QStringLiteral("006_03"), 300, mSandbox.Documents().NativePath(), photo));
    QImage pair(760, 440, QImage::Format_RGB32);
    pair.fill(qRgb(150, 140, 130));
    {
        QPainter g(&pair);
        g.drawImage(0, 70, QImage(photo.path));
        g.drawImage(320, 0, DrawnFace(440, 440, 220, 210, 140));
    }
    const QString file = mSandbox.Documents().Child(QStringLiteral("pair.png")).NativePath();
    ASSERT_TRUE(pair.save(file));
    Movie({{file, QStringLiteral("A")}});
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SelectSource, 1);
    const Face::FACEBASE& e = w.Shown();
    ASSERT_EQ(e.FaceTotal, 2);
    ASSERT_TRUE(e.Located);
    ASSERT_EQ(e.FaceRectList.size(), 2u);
    const Local::RECTWH widest = e.FaceRectList[0], photoBox = e.FaceRectList[1];
    ASSERT_GT(widest.w, photoBox.w) << "largest first";
    ASSERT_GT(widest.x + widest.w / 2, 320) << "the larger box is the drawing's";
    EXPECT_EQ(std::make_tuple(e.FaceZone.x, e.FaceZone.y, e.FaceZone.w), std::make_tuple(widest.x, widest.y, widest.w))
        << "the larger face is taken";
    ASSERT_TRUE(w.lblFaceNote->isVisible());
    QString note = w.lblFaceNote->toolTip();
    EXPECT_TRUE(note.contains(QStringLiteral("2 faces were found")) && note.contains(QStringLiteral("largest")) &&
                note.contains(QStringLiteral("Choose a Face")))
        << note.toStdString();
    EXPECT_TRUE(w.cmdFaceSelect->toolTip().contains(QStringLiteral("Choose a Face")))
        << w.cmdFaceSelect->toolTip().toStdString();
    // The photo's face taken in Choose a Face, by a click on its outline.
    WithFaceSelector(w.cmdFaceSelect, [&](frmFaceSelector& s) {
        const Local::RECTWH r = s.Box.ToCanvas(photoBox, Face::FacePickBox::Scale(s.Box.HandZone.w, Face::ChooseFaceZone.ViewWidth));
        ClickInSelector(s, QPoint(r.x + r.w / 2, r.y + r.h / 2));
        s.cmdOK->click();
    });
    ASSERT_EQ(e.FaceZone.x, photoBox.x);
    ASSERT_TRUE(e.Located);
    // The fitted pupils (points 29 and 40), carried into the picture, lie on the photo's annotated
    // ones within a tenth of their distance.
    const double k = e.FaceZone.w / 256.0;
    const QPointF pupils[2] = {photo.pupils[0] + QPointF(0, 70), photo.pupils[1] + QPointF(0, 70)};
    const double distance = std::hypot(pupils[1].x() - pupils[0].x(), pupils[1].y() - pupils[0].y());
    const int fitted[2] = {29, 40};
    for (int p = 0; p < 2; ++p) {
        const QPointF at(e.FaceZone.x + X(e, fitted[p]) * k, e.FaceZone.y + Y(e, fitted[p]) * k);
        EXPECT_LT(std::hypot(at.x() - pupils[p].x(), at.y() - pupils[p].y()), 0.1 * distance) << "pupil " << p;
    }
    note = w.lblFaceNote->toolTip();
    EXPECT_TRUE(note.contains(QStringLiteral("2 faces were found")) && note.contains(QStringLiteral("you chose")))
        << note.toStdString();
    // One face found says nothing.
    Click(w.cmdPos[1]);
    EXPECT_FALSE(w.lblFaceNote->isVisible());
}

// Frontal faces fit without doubt: the shape photos and every fourth portrait of the test photos, each
// shown in turn, are fitted with no doubt and no note.
TEST_F(FaceLocator, FrontalTestPhotosFitWithoutADoubtNote) {
    QStringList files;
    const QDir shape(QStringLiteral(BV_TEST_FACES_DIR "/shape"));
    for (const QString& f : shape.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) files << shape.filePath(f);
    const QDir portraits(QStringLiteral(BV_TEST_FACES_DIR "/portraits"));
    const QStringList all = portraits.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    for (int i = 0; i < all.size(); i += 4) files << portraits.filePath(all[i]);
    if (files.size() % 2) files.removeLast();
    ASSERT_GE(files.size(), 30);
    std::vector<std::array<QString, 2>> sequences;
    for (int i = 0; i < files.size(); i += 2) sequences.push_back({files[i], files[i + 1]});
    Movie(sequences);
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SourceTotal, files.size());
    for (int source = 1; source <= w.Strip.SourceTotal; ++source) {
        if (source > 1) Click(w.cmdPos[1]);
        ASSERT_EQ(w.Strip.SelectSource, source);
        const Face::FACEBASE& e = w.Shown();
        const std::string name = QFileInfo(e.FileName).fileName().toStdString();
        ASSERT_TRUE(e.Located) << name;
        EXPECT_FALSE(e.Guessed) << name;
        EXPECT_FALSE(e.Doubtful) << name;
        EXPECT_FALSE(w.lblFaceNote->isVisible()) << name << ": " << w.lblFaceNote->text().toStdString();
    }
}

TEST_F(FaceLocator, ASourceWithoutAFaceShowsAnEmptyCanvasThatEditsNothing) {
    Movie({{QStringLiteral("A"), QStringLiteral("S")}});
    frmFaceLocator& w = Open();
    const Face::Shape faceA = w.Shown().DotXY;
    Click(w.cmdPos[1]);
    ASSERT_EQ(w.Strip.SelectSource, 2);
    const Face::FACEBASE& s = w.Shown();
    EXPECT_TRUE(s.Detected);
    EXPECT_FALSE(s.Located);
    EXPECT_FALSE(w.FaceShown);
    EXPECT_FALSE(w.cmdZoom[0]->isEnabled());
    EXPECT_FALSE(w.cmdUndo[0]->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The canvas shows no face: the previous source's face is not drawn.
    const QImage canvas = w.pHand->Buffer()->copy(2, 2, 404, 404);
    bool blank = true;
    for (int y = 0; y < canvas.height() && blank; y += 3)
        for (int x = 0; x < canvas.width() && blank; x += 3) blank = canvas.pixel(x, y) == canvas.pixel(0, 0);
    EXPECT_TRUE(blank);
    // Nothing under the pointer can be dragged, and nothing of source 1 changes.
    const QPoint at = Canvas(faceA[kEyePoint], faceA[Face::kPoints + kEyePoint]);
    DragFromTo(at, at + QPoint(20, 20));
    Key(Qt::Key_Minus);
    EXPECT_EQ(w.View.ViewScale, 1.0f);
    EXPECT_FALSE(s.Located);
    EXPECT_EQ(Face::Entry(w.Strip.SourceData[1].FDNo).DotXY, faceA);
    Click(w.cmdPos[0]);
    EXPECT_TRUE(w.FaceShown) << "editing comes back with a face";
    EXPECT_TRUE(w.cmdZoom[0]->isEnabled());
}

TEST_F(FaceLocator, ReopeningShowsTheCorrectionsAndAFractionalCropKeepsItsEntry) {
    Local::CROP_PARAM crop;
    crop.Zone = {10.5f, 4.25f, 310.5f, 304.25f};
    Movie({{QStringLiteral("A"), QStringLiteral("B")}}, &crop);
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SelectSource, 1);
    HoldAlt(true);
    const QPoint from = PointOf(kEyePoint);
    DragFromTo(from, from + QPoint(-10, 14));
    HoldAlt(false);
    const Face::Shape corrected = w.Shown().DotXY;
    const int32_t entries = Face::FaceDataTotal;
    Close();
    EXPECT_EQ(Local::NOWSEQ->Index(), 0) << "the opening's sequence is current again";
    EXPECT_TRUE(Local::ChooseCancel);

    frmFaceLocator& again = Open();
    EXPECT_EQ(Face::FaceDataTotal, entries) << "no new entry for the fractional crop";
    EXPECT_EQ(again.Strip.SelectSource, 2) << "the first source not yet located";
    Click(again.cmdPos[0]);
    EXPECT_EQ(again.Shown().DotXY, corrected);
    EXPECT_EQ(again.Undo.UndoTotal, 0);
}

TEST_F(FaceLocator, ACellPartlyOutOfViewScrollsTheStrip) {
    std::vector<std::array<QString, 2>> movie;
    for (int s = 0; s < 5; ++s) movie.push_back({QStringLiteral("F%1").arg(2 * s), QStringLiteral("F%1").arg(2 * s + 1)});
    Movie(movie);
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SourceTotal, 10);
    EXPECT_TRUE(w.scrP->isEnabled());
    EXPECT_EQ(w.scrP->maximum(), 148);
    EXPECT_EQ(w.scrP->pageStep(), 72);
    EXPECT_EQ(w.scrP->value(), 0);
    PressStrip(7 * 72 + 30);  // the eighth cell reaches past the right edge
    EXPECT_EQ(w.Strip.SelectSource, 8);
    EXPECT_EQ(w.scrP->value(), 148);
    PressStrip(30);  // at 148 this is the third cell, partly left of the edge
    EXPECT_EQ(w.Strip.SelectSource, 3);
    EXPECT_EQ(w.scrP->value(), 0);
    PressStrip(3 * 72 + 30);  // fully in view: no scroll
    EXPECT_EQ(w.Strip.SelectSource, 4);
    EXPECT_EQ(w.scrP->value(), 0);
}

TEST_F(FaceLocator, TheStripDrawsItsCellsAtTheScrollValue) {
    std::vector<std::array<QString, 2>> movie;
    for (int s = 0; s < 5; ++s) movie.push_back({QStringLiteral("F%1").arg(2 * s), QStringLiteral("F%1").arg(2 * s + 1)});
    Movie(movie);
    frmFaceLocator& w = Open();
    PressStrip(7 * 72 + 30);
    ASSERT_EQ(w.Strip.SelectSource, 8);
    ASSERT_EQ(w.scrP->value(), 148);
    ASSERT_NE(w.pClip->Buffer(), nullptr);
    const QImage& strip = *w.pClip->Buffer();
    const auto at = [&](int x, int y) { return strip.pixelColor(w.pClip->OrigiX() + x, w.pClip->OrigiY() + y); };
    const QColor mark = w.pClip->palette().color(QPalette::Highlight);
    // The eighth cell starts at 7 * 72 - 148: its highlight is 69 high there, and nowhere left of it.
    const int left = 7 * 72 - 148;
    EXPECT_EQ(at(left + 1, 67), mark);
    EXPECT_EQ(at(left + 70, 67), mark);
    EXPECT_NE(at(left - 2, 67), mark);
    EXPECT_NE(at(left + 1, 70), mark);
    // Each thumbnail stands centred in its cell below a 2-pixel margin, the selected one framed in black.
    for (int k : {6, 7, 8}) {
        const QImage& thumb = w.Strip.P[size_t(k)];
        ASSERT_FALSE(thumb.isNull());
        const int x = int(std::trunc(72.0 * k - 148 + (72 - thumb.width()) / 2.0));
        const int y = int(std::trunc(2 + (64 - thumb.height()) / 2.0));
        const QPoint middle(thumb.width() / 2, thumb.height() / 2);
        EXPECT_EQ(at(x + middle.x(), y + middle.y()), thumb.pixelColor(middle)) << "cell " << k + 1;
        EXPECT_EQ(at(x - 1, y + middle.y()) == QColor(0, 0, 0), k == 7) << "cell " << k + 1;
    }
}

TEST_F(FaceLocator, TheBusyCursorGoesWhateverEndsTheDetection) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    Declares::EngineLibraryFile(QStringLiteral("/nonexistent/Blendivore.so"));
    Click(w.cmdPos[1]);  // the detection of the second source fails in the binding
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const Face::FACEBASE& second = Face::Entry(w.Strip.SourceData[2].FDNo);
    EXPECT_FALSE(second.Detected) << "the next visit detects again";
    PressStrip(72 + 30);
    EXPECT_TRUE(second.Located);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FaceLocator, ClearingTheProjectEmptiesTheFaceCache) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    Open();
    Close();
    ASSERT_GT(Face::FaceDataTotal, 0);
    Edit::CommandHooks().ClearFaceCache = [] { Face::ClearFaceData(); };
    Local::EDIT->Clear();
    Edit::CommandHooks().ClearFaceCache = nullptr;
    EXPECT_EQ(Face::FaceDataTotal, 0);
}

TEST_F(FaceLocator, AddInsFaceLocatorOpensTheWindowOnTheMovie) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    App::WireEditorParts();
    int32_t shownSources = -1;
    bool fitted = false;
    // The window is looked at once its searches, which let the event loop turn, have ended.
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (Face::SearchRunning()) return;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<frmFaceLocator*>(top);
            if (!window || !window->isVisible()) continue;
            shownSources = window->Strip.SourceTotal;
            fitted = window->FaceShown;
            window->reject();
        }
    });
    look.start();
    Local::EDIT->MenuAddinFunc(4);
    look.stop();
    EXPECT_EQ(shownSources, 2);
    EXPECT_TRUE(fitted);
    EXPECT_TRUE(Face::Entry(1).Located) << "the fit stays in the face cache";
    EXPECT_TRUE(Face::FaceEngineInited) << "the engine stays started after the window";
    // The main window's closing stops it.
    ASSERT_TRUE(App::Hooks().QuitFaceEngine);
    App::Hooks().QuitFaceEngine();
    EXPECT_FALSE(Face::FaceEngineInited);
    Edit::CommandHooks() = Edit::EditCommandHooks();
    App::Hooks().QuitFaceEngine = nullptr;
}

TEST_F(FaceLocator, TheWindowWithAFittedFace) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    Open();
    CompareWithKept(Shot(), QStringLiteral("FaceLocatorFitted"));
}

TEST_F(FaceLocator, TheButtonsStandWhereTheLayoutPutsThemWithTheirTexts) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    struct Place {
        QWidget* control;
        QRect rect;
        const char* text;
    } places[] = {
        {w.cmdPos[0], {480, 14, 114, 20}, "Previous"},     {w.cmdPos[1], {480, 42, 114, 20}, "Next"},
        {w.cmdApply[2], {480, 78, 114, 20}, "Add to This"}, {w.cmdApply[3], {480, 106, 114, 20}, "Add to All"},
        {w.cmdApply[0], {480, 142, 114, 20}, "Apply to This"}, {w.cmdApply[1], {480, 170, 114, 20}, "Apply to All"},
        {w.cmdCancel, {480, 212, 114, 20}, "Cancel"},      {w.cmdZoom[0], {20, 14, 24, 24}, ""},
        {w.cmdZoom[1], {20, 41, 24, 24}, ""},              {w.cmdUndo[0], {20, 73, 24, 24}, ""},
        {w.cmdUndo[1], {20, 100, 24, 24}, ""},             {w.cmdFaceSelect, {20, 132, 24, 24}, ""},
        {w.cmdFaceModel, {20, 400, 24, 24}, ""},           {w.pClip, {20, 433, 574, 89}, ""},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->geometry(), p.rect) << p.control->objectName().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(p.control); b && *p.text) {
            EXPECT_EQ(b->text().toStdString(), p.text);
        }
    }
    EXPECT_TRUE(w.cmdApply[1]->isDefault());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Face Locator"));
    EXPECT_FALSE(w.cmdZoom[0]->toolTip().isEmpty());
    EXPECT_FALSE(w.cmdUndo[1]->toolTip().isEmpty());
    // The four apply buttons say what each does: which pictures, and whether the dots move or are added.
    const struct {
        QAbstractButton* button;
        const char* which;
        const char* how;
    } tips[] = {{w.cmdApply[0], "this picture", "move"},
                {w.cmdApply[1], "every picture", "move"},
                {w.cmdApply[2], "this picture", "after the dots"},
                {w.cmdApply[3], "every picture", "after the dots"}};
    for (const auto& t : tips) {
        const QString tip = t.button->toolTip();
        EXPECT_TRUE(tip.contains(QLatin1String(t.which)) && tip.contains(QLatin1String(t.how)))
            << t.button->text().toStdString() << ": " << tip.toStdString();
    }
    EXPECT_EQ(w.size(), QSize(612, 540));
    EXPECT_TRUE(w.pHand->hasFocus()) << "the canvas takes the keys from the start";
}

TEST_F(FaceLocator, AMovieWithoutPicturesOpensWithEditingOff) {
    Movie({{QString(), QString()}});
    frmFaceLocator& w = Open();
    EXPECT_EQ(w.Strip.SourceTotal, 0);
    EXPECT_FALSE(w.pHand->isEnabled());
    for (auto* b : w.cmdApply) EXPECT_FALSE(b->isEnabled());
    for (auto* b : w.cmdPos) EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(w.cmdZoom[0]->isEnabled());
    EXPECT_TRUE(w.cmdCancel->isEnabled());
    Close();
}

}  // namespace
}  // namespace facetest

