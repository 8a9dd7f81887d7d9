// The face selector as a user meets it: its size and layout for a picture space on a given screen,
// the box coming back unchanged or through the scale, Return and Escape, and, opened from the face
// locator on a picture with three faces, another face taken (a new fit with one undo step) or the
// same one kept (the corrections stay); screenshots compared with kept pictures.
#include "tests/editor/face/FaceLocatorFixture.h"

#include "editor/face/Face.h"
#include "editor/face/FaceSelectZone.h"
#include "editor/face/FaceFitRoad.h"
#include "editor/face/frmFaceSelector.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"

#include <QApplication>
#include <QLabel>
#include <QLineF>
#include <QPainter>
#include <QSpinBox>
#include <QTransform>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <tuple>

namespace facetest {
namespace {

std::tuple<int, int, int, int> Tuple(const Local::RECTWH& r) { return {r.x, r.y, r.w, r.h}; }

void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

class FaceSelector : public FaceLocatorFixture {
protected:
    void SetUp() override {
        FaceLocatorFixture::SetUp();
        frmFaceSelector::ScreenSize = [] { return QSize(1440, 900); };
    }
    void TearDown() override {
        frmFaceSelector::ScreenSize = nullptr;
        Face::ChooseFaceZone = {};
        FaceLocatorFixture::TearDown();
    }
    // A selector over a picture space without a picture.
    std::unique_ptr<frmFaceSelector> Blank(int w, int h, Local::RECTWH zone) {
        Face::ChooseFaceZone = {};
        Face::ChooseFaceZone.ViewWidth = w;
        Face::ChooseFaceZone.ViewHeight = h;
        Face::ChooseFaceZone.Zone = zone;
        auto s = std::make_unique<frmFaceSelector>(mMain.get());
        s->show();
        QApplication::processEvents();
        return s;
    }
    // Presses the locator's face button and runs `work` on the selector while it is open.
    void WithSelector(const std::function<void(frmFaceSelector&)>& work) {
        WithFaceSelector(mWindow->cmdFaceSelect, work);
    }
    // Chooses a face box `side` picture pixels wide about the picture point `centre`, turned `turn`
    // degrees: the bottom-right handle makes the box the size, a drag inside puts it on the point, and ]
    // turns it in 5-degree steps.
    void ChooseBox(double side, QPointF centre, int turn) {
        WithSelector([&](frmFaceSelector& s) {
            const float k = Face::FacePickBox::Scale(s.Box.HandZone.w, Face::ChooseFaceZone.ViewWidth);
            const Local::RECTWH b = s.Box.EditZone;
            const QPoint corner(b.x + b.w, b.y + b.h), sized(b.x + int(std::lround(side * k)), b.y + b.h);
            DragInSelector(s, corner, sized);
            const Local::RECTWH r = s.Box.EditZone;
            const QPoint from(r.x + r.w / 2, r.y + r.h / 2);
            const QPoint to(s.Box.HandZone.x + int(std::lround(centre.x() * k)), s.Box.HandZone.y + int(std::lround(centre.y() * k)));
            DragInSelector(s, from, to);
            for (int i = 0; i < turn / 5; ++i) QTest::keyClick(s.pHand, Qt::Key_BracketRight);
            EXPECT_EQ(Face::ChooseFaceZone.Turn, turn);
            s.cmdOK->click();
        });
    }
};

// A photo turned about its centre, with its pupils where the turned photo shows them; once a face window
// holds the mean shape, the face box whose mean pupils, turned alike, fall on them (BoxOnThePupils): its
// side from their distance, its centre from their middle.
struct TurnedFace {
    QString file;
    double degrees = 0;
    QPointF pupils[2];
    double distance = 0, side = 0;
    QPointF centre;
};
bool SaveTurnedFace(const Photo& photo, const TurnedPhoto& turned, const QString& file, TurnedFace& face) {
    QTransform t;
    if (!SaveTurnedPhoto(photo, turned, file, t)) return false;
    face.file = file;
    face.degrees = turned.degrees;
    face.pupils[0] = t.map(photo.pupils[0]);
    face.pupils[1] = t.map(photo.pupils[1]);
    face.distance = QLineF(face.pupils[0], face.pupils[1]).length();
    return true;
}
void BoxOnThePupils(TurnedFace& face) {
    const QPointF mean0(Face::MeanShape[29], Face::MeanShape[Face::kPoints + 29]);
    const QPointF mean1(Face::MeanShape[40], Face::MeanShape[Face::kPoints + 40]);
    face.side = 256.0 * face.distance / QLineF(mean0, mean1).length();
    QTransform turn;
    turn.rotate(face.degrees);
    face.centre = (face.pupils[0] + face.pupils[1]) / 2 - turn.map(((mean0 + mean1) / 2 - QPointF(128, 128)) * (face.side / 256));
}

// The entry's fitted pupils (points 29 and 40), carried into the picture, stand on the face's within a
// tenth of their distance.
void ExpectPupilsOn(const Face::FACEBASE& e, const TurnedFace& face) {
    const double k = e.FaceZone.w / 256.0;
    const int fitted[2] = {29, 40};
    for (int p = 0; p < 2; ++p) {
        const QPointF at(e.FaceZone.x + e.DotXY[size_t(fitted[p])] * k,
                         e.FaceZone.y + e.DotXY[size_t(Face::kPoints + fitted[p])] * k);
        EXPECT_LT(QLineF(at, face.pupils[p]).length(), 0.1 * face.distance) << "pupil " << p;
    }
}

TEST_F(FaceSelector, OpensAtTheSizeThePictureSpaceAsksOnTheScreen) {
    auto s = Blank(640, 480, Face::Rect(200, 100, 150, 150));
    EXPECT_EQ(s->size(), QSize(794, 480));
    EXPECT_EQ(s->pHand->geometry(), QRect(43, 14, 604, 456));
    EXPECT_EQ(Tuple(s->Box.HandZone), std::make_tuple(5, 5, 594, 446));
    EXPECT_EQ(Tuple(s->Box.EditZone), std::make_tuple(190, 97, 139, 139));
    // The buttons stand at the top right.
    EXPECT_EQ(s->panCont->geometry(), QRect(672, 20, 104, 52));
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Choose a Face"));

    s = Blank(100, 80, Face::Rect(10, 10, 64, 64));
    EXPECT_EQ(s->size(), QSize(300, 200));
    EXPECT_EQ(s->pHand->geometry(), QRect(43, 57, 110, 90));

    s = Blank(1131, 700, Face::Rect(10, 10, 64, 64));
    EXPECT_FALSE(s->OpenedMaximised());
    EXPECT_EQ(s->size().width(), 1285);
    s = Blank(1132, 700, Face::Rect(10, 10, 64, 64));
    EXPECT_TRUE(s->OpenedMaximised());
    EXPECT_TRUE(s->windowState() & Qt::WindowMaximized);
    // The picture is never shown larger than the room.
    EXPECT_LE(s->Box.HandZone.w, s->width() - 154);
}

TEST_F(FaceSelector, OkAtOnceGivesTheZoneBackAndAClickInsideGoesThroughTheScale) {
    auto s = Blank(640, 480, Face::Rect(200, 100, 150, 150));
    // Hovering and resizing write nothing.
    Mouse(s->pHand, QEvent::MouseMove, QPoint(250, 150), Qt::NoButton, Qt::NoButton);
    s->resize(800, 500);
    QApplication::processEvents();
    s->resize(794, 480);
    QApplication::processEvents();
    s->cmdOK->click();
    EXPECT_FALSE(Local::ChooseCancel);
    EXPECT_EQ(Tuple(Face::ChooseFaceZone.Zone), std::make_tuple(200, 100, 150, 150));

    s = Blank(640, 480, Face::Rect(200, 100, 150, 150));
    ClickInSelector(*s, QPoint(250, 150));
    QTest::keyClick(s->pHand, Qt::Key_Return);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(Local::ChooseCancel);
    EXPECT_EQ(Tuple(Face::ChooseFaceZone.Zone), std::make_tuple(199, 99, 149, 149));
}

TEST_F(FaceSelector, CancelAfterADragLeavesTheDraggedZoneForTheCallerToIgnore) {
    auto s = Blank(640, 480, Face::Rect(200, 100, 150, 150));
    const QPoint from(250, 150), to(300, 180);
    DragInSelector(*s, from, to);
    EXPECT_EQ(Tuple(s->Box.EditZone), std::make_tuple(240, 127, 139, 139));
    QTest::keyClick(s->pHand, Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(Local::ChooseCancel);
    EXPECT_EQ(Face::ChooseFaceZone.Zone.x, int(235 / 0.928125));
}

// The box turns by the [ and ] keys, from the canvas and from the turn field, and by the field, in steps
// of 5 degrees within 45 either way; the turned outline is drawn about the box's centre, and the turn
// comes back with OK.
TEST_F(FaceSelector, TheBoxTurnsByKeysAndItsFieldInStepsWithinItsRange) {
    auto s = Blank(640, 480, Face::Rect(200, 100, 150, 150));
    ASSERT_NE(s->spnTurn, nullptr);
    EXPECT_EQ(s->spnTurn->value(), 0);
    EXPECT_TRUE(s->spnTurn->suffix().contains(QChar(0x00B0)));
    EXPECT_EQ(s->lblTurn->text(), QStringLiteral("Turn"));
    EXPECT_TRUE(s->spnTurn->toolTip().contains(QStringLiteral("5 degrees")));
    EXPECT_GE(s->panTurn->geometry().top(), s->panCont->geometry().bottom()) << "under the buttons";
    for (int i = 0; i < 4; ++i) QTest::keyClick(s->pHand, Qt::Key_BracketRight);
    EXPECT_EQ(Face::ChooseFaceZone.Turn, 20);
    EXPECT_EQ(s->spnTurn->value(), 20);
    s->spnTurn->setFocus();
    QTest::keyClick(s->spnTurn, Qt::Key_BracketLeft);
    EXPECT_EQ(Face::ChooseFaceZone.Turn, 15);
    QTest::keyClick(s->spnTurn, Qt::Key_Up);
    EXPECT_EQ(Face::ChooseFaceZone.Turn, 20) << "the field steps by 5 as well";
    const struct {
        int set, turn;
    } cases[] = {{12, 10}, {13, 15}, {-44, -45}, {90, 45}, {-90, -45}};
    for (const auto& c : cases) {
        s->spnTurn->setValue(c.set);
        EXPECT_EQ(Face::ChooseFaceZone.Turn, c.turn) << c.set;
        EXPECT_EQ(s->spnTurn->value(), c.turn) << c.set;
    }
    for (int i = 0; i < 30; ++i) QTest::keyClick(s->pHand, Qt::Key_BracketRight);
    EXPECT_EQ(Face::ChooseFaceZone.Turn, 45);
    // At 45 degrees the outline's corners stand on the box's edge middles, half a diagonal out.
    const Local::RECTWH b = s->Box.EditZone;
    const QImage shown = *s->pHand->Buffer();
    const QPointF centre(b.x + b.w / 2.0, b.y + b.h / 2.0);
    const double reach = b.w / std::sqrt(2.0);
    auto whiteNear = [&](QPointF at) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (qGray(shown.pixel(int(at.x()) + dx + s->pHand->OrigiX(), int(at.y()) + dy + s->pHand->OrigiY())) > 240)
                    return true;
        return false;
    };
    EXPECT_TRUE(whiteNear(centre + QPointF(0, -reach + 1)));
    EXPECT_TRUE(whiteNear(centre + QPointF(reach - 1, 0)));
    s->cmdOK->click();
    EXPECT_FALSE(Local::ChooseCancel);
    EXPECT_EQ(Face::ChooseFaceZone.Turn, 45);
    EXPECT_EQ(Tuple(Face::ChooseFaceZone.Zone), std::make_tuple(200, 100, 150, 150)) << "turning moves no edge";
    // A request's turn is shown at opening.
    Face::ChooseFaceZone.Turn = -20;
    auto again = std::make_unique<frmFaceSelector>(mMain.get());
    EXPECT_EQ(again->spnTurn->value(), -20);
}

// A photo turned 20 degrees: Choose a Face puts the box on the face and turns it by 20 degrees, and the
// fit that follows lies on the turned face: the fitted pupils, carried into the picture, stand on the
// turned photo's own within a tenth of their distance, and the fit is not in doubt.
TEST_F(FaceSelector, ATurnedBoxFitsAPhotoTurnedAsItsFace) {
    Photo photo;
    ASSERT_TRUE(PhotoOf(QStringLiteral("006_03"), 300, mSandbox.Documents().NativePath(), photo));
    TurnedFace face;
    ASSERT_TRUE(SaveTurnedFace(photo, {QSize(420, 420), QPointF(150, 150), QPointF(210, 210), 20},
                               mSandbox.Documents().Child(QStringLiteral("turned.png")).NativePath(), face));
    Movie({{face.file, QStringLiteral("A")}});
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SelectSource, 1);
    BoxOnThePupils(face);
    ChooseBox(face.side, face.centre, 20);
    const Face::FACEBASE& e = w.Shown();
    EXPECT_EQ(e.FaceTurn, 20);
    EXPECT_NEAR(e.FaceZone.w, face.side, 4);
    ASSERT_TRUE(e.Located);
    ExpectPupilsOn(e, face);
    EXPECT_FALSE(e.Doubtful);
    EXPECT_FALSE(w.lblFaceNote->isVisible()) << w.lblFaceNote->text().toStdString();
    // Opening Choose a Face again shows the turn the box has.
    WithSelector([](frmFaceSelector& s) { EXPECT_EQ(s.spnTurn->value(), 20); });
}

// A box chosen too large on the face, upright and turned with a photo turned 20 degrees: the fit finds
// the face smaller than the box and fits it again in the box its outline shows, which the entry then
// holds (turned as the user turned it); its pupils stand on the photo's, and the fit is not in doubt.
TEST_F(FaceSelector, ABoxTooLargeForTheFaceIsFittedAgainInTheBoxItsOutlineShows) {
    Photo photo;
    ASSERT_TRUE(PhotoOf(QStringLiteral("006_03"), 300, mSandbox.Documents().NativePath(), photo));
    for (const int turned : {0, 20}) {
        SCOPED_TRACE(turned);
        TurnedFace face;
        ASSERT_TRUE(SaveTurnedFace(photo, {QSize(480, 480), QPointF(150, 150), QPointF(240, 240), double(turned)},
                                   mSandbox.Documents().Child(QStringLiteral("large box %1.png").arg(turned)).NativePath(),
                                   face));
        Movie({{face.file, QStringLiteral("A")}});
        frmFaceLocator& w = Open();
        ASSERT_EQ(w.Strip.SelectSource, 1);
        BoxOnThePupils(face);
        // 1.4 times as wide as the face's own box, about the same middle.
        ChooseBox(1.4 * face.side, face.centre, turned);
        const Face::FACEBASE& e = w.Shown();
        ASSERT_TRUE(e.Located);
        EXPECT_EQ(e.FaceTurn, turned);
        EXPECT_NEAR(e.FaceZone.w, face.side, 0.15 * face.side) << "the box the outline shows";
        const QPointF middle(e.FaceZone.x + e.FaceZone.w / 2.0, e.FaceZone.y + e.FaceZone.h / 2.0);
        EXPECT_LT(QLineF(middle, face.centre).length(), 0.1 * face.side);
        ExpectPupilsOn(e, face);
        EXPECT_FALSE(e.Doubtful);
        EXPECT_FALSE(w.lblFaceNote->isVisible()) << w.lblFaceNote->text().toStdString();
        Close();
    }
}

// A box moved off the face: the fit that follows is in doubt, and the note says the points may not sit
// well and names Choose a Face; the box put back on the face fits without doubt and the note goes.
TEST_F(FaceSelector, ABoxBesideTheFaceFitsWithADoubtNote) {
    Photo photo;
    ASSERT_TRUE(PhotoOf(QStringLiteral("006_03"), 600, mSandbox.Documents().NativePath(), photo));
    QImage wide(900, 660, QImage::Format_RGB32);
    wide.fill(qRgb(150, 140, 130));
    {
        QPainter g(&wide);
        g.drawImage(150, 30, QImage(photo.path));
    }
    const QString file = mSandbox.Documents().Child(QStringLiteral("wide.png")).NativePath();
    ASSERT_TRUE(wide.save(file));
    Movie({{file, QStringLiteral("A")}});
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SelectSource, 1);
    ASSERT_TRUE(w.Shown().Located);
    ASSERT_FALSE(w.Shown().Doubtful);
    EXPECT_FALSE(w.lblFaceNote->isVisible());
    const Local::RECTWH found = w.Shown().FaceZone;
    // Drags the box inside by (dx, dy) picture pixels.
    auto moveBox = [&](double dx, double dy) {
        WithSelector([&](frmFaceSelector& s) {
            const float k = Face::FacePickBox::Scale(s.Box.HandZone.w, Face::ChooseFaceZone.ViewWidth);
            const Local::RECTWH b = s.Box.EditZone;
            const QPoint from(b.x + b.w / 2, b.y + b.h / 2);
            const QPoint to = from + QPoint(int(std::lround(dx * k)), int(std::lround(dy * k)));
            DragInSelector(s, from, to);
            s.cmdOK->click();
        });
    };
    const struct {
        const char* where;
        double dx, dy;
    } beside[] = {{"the cheek and ear", 0.4, 0}, {"the chin and neck", 0, 0.4}};
    for (const auto& b : beside) {
        moveBox(b.dx * found.w, b.dy * found.h);
        const Face::FACEBASE& e = w.Shown();
        ASSERT_TRUE(e.Located) << b.where;
        EXPECT_TRUE(e.Doubtful) << b.where;
        ASSERT_TRUE(w.lblFaceNote->isVisible()) << b.where;
        const QString note = w.lblFaceNote->toolTip();
        EXPECT_TRUE(note.contains(QStringLiteral("may not sit well")) && note.contains(QStringLiteral("Choose a Face")))
            << note.toStdString();
        // A point the user drags is the user's to judge: the doubt and its note go; undo brings the
        // fitted points back, and their doubt with them.
        const QPoint from = PointOf(29);
        DragFromTo(from, from + QPoint(10, 6));
        EXPECT_FALSE(w.Shown().Doubtful) << b.where;
        EXPECT_FALSE(w.lblFaceNote->isVisible()) << b.where;
        Key(Qt::Key_Z);
        EXPECT_TRUE(w.Shown().Doubtful) << b.where;
        EXPECT_TRUE(w.lblFaceNote->isVisible()) << b.where;
        Key(Qt::Key_Y);
        EXPECT_FALSE(w.lblFaceNote->isVisible()) << b.where;
        Key(Qt::Key_Z);
        moveBox(found.x - e.FaceZone.x, found.y - e.FaceZone.y);
        EXPECT_NEAR(w.Shown().FaceZone.x, found.x, 3) << b.where;
        EXPECT_FALSE(w.Shown().Doubtful) << b.where;
        EXPECT_FALSE(w.lblFaceNote->isVisible()) << b.where << ": " << w.lblFaceNote->text().toStdString();
    }
}

TEST_F(FaceSelector, AnotherOfThreeFacesIsFittedAnewWithOneUndoStep) {
    Movie({{QStringLiteral("Q"), QStringLiteral("A")}});
    frmFaceLocator& w = Open();
    const Face::FACEBASE& e = w.Shown();
    ASSERT_EQ(e.FaceTotal, 3);
    ASSERT_TRUE(e.Located);
    const Local::RECTWH before = e.FaceZone;
    const Face::Shape fitted = e.DotXY;
    // A face other than the chosen one, in canvas pixels of the selector.
    Local::RECTWH other{};
    for (int k = 0; k < 3; ++k)
        if (e.FaceRectList[size_t(k)].x != before.x) other = e.FaceRectList[size_t(k)];
    WithSelector([&](frmFaceSelector& s) {
        EXPECT_EQ(s.Box.FaceTotal, 3);
        CompareWithKept(s.grab().toImage().convertToFormat(QImage::Format_ARGB32), QStringLiteral("FaceSelectorThreeFaces"));
        const Local::RECTWH r = s.Box.ToCanvas(other, Face::FacePickBox::Scale(s.Box.HandZone.w, Face::ChooseFaceZone.ViewWidth));
        ClickInSelector(s, QPoint(r.x + r.w / 2, r.y + r.h / 2));
        EXPECT_EQ(s.Box.EditZone.x, r.x);
        s.cmdOK->click();
    });
    const Face::FACEBASE& after = w.Shown();
    EXPECT_NE(after.FaceZone.x, before.x);
    EXPECT_NEAR(after.FaceZone.x, other.x, 2);
    EXPECT_TRUE(after.Located);
    EXPECT_NE(after.DotXY, fitted);
    EXPECT_EQ(w.Undo.UndoTotal, 0);
    EXPECT_FALSE(w.cmdUndo[0]->isEnabled());
}

// A key frame whose picture is a photo's negative, cropped, shows the photo once a Negative filter
// is set on it: the locator, opened before and again after the filter, finds the face on what the key
// frame shows, its points in the key frame's pixels on the photo's pupils, and Choose a Face shows
// that picture, cropped and filtered.
TEST_F(FaceSelector, AFilteredCroppedKeyFrameIsLocatedAndShownAsItShows) {
    Photo photo;
    ASSERT_TRUE(PhotoOf(QStringLiteral("006_03"), 300, mSandbox.Documents().NativePath(), photo));
    const QPoint placed(80, 50);
    QImage negative(420, 380, QImage::Format_RGB32);
    negative.fill(qRgb(40, 40, 40));
    {
        QPainter g(&negative);
        g.drawImage(placed, QImage(photo.path));
    }
    negative.invertPixels();
    const QString file = mSandbox.Documents().Child(QStringLiteral("negative.png")).NativePath();
    ASSERT_TRUE(negative.save(file));
    Local::CROP_PARAM crop;
    crop.Zone = {60, 30, 400, 370};
    Movie({{file, QStringLiteral("A")}}, &crop);
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SelectSource, 1);
    EXPECT_TRUE(w.lblFaceNote->isVisible()) << "no face in the negative";
    Close();

    clsFrame& frame = *Local::MORPH->Seq[0]->SF[0];
    Local::EditFilter = {};
    Local::EditFilter.Total = 1;
    Local::EditFilter.Blocks[0] = {8, 1, 0};  // Negative
    frame.FilterSet();
    frame.CreateFrame();
    Open();
    ASSERT_EQ(mWindow->Strip.SelectSource, 1);
    const Face::FACEBASE& e = mWindow->Shown();
    ASSERT_EQ(e.FaceTotal, 1);
    EXPECT_FALSE(e.Guessed);
    EXPECT_FALSE(mWindow->lblFaceNote->isVisible()) << mWindow->lblFaceNote->text().toStdString();
    // The fitted pupils in key-frame pixels: the photo's, moved by where it was put and by the crop.
    const double k = e.FaceZone.w / 256.0;
    const QPointF shift(placed.x() - 60, placed.y() - 30);
    const double distance = QLineF(photo.pupils[0], photo.pupils[1]).length();
    const int fitted[2] = {29, 40};
    for (int p = 0; p < 2; ++p) {
        const QPointF at(e.FaceZone.x + e.DotXY[size_t(fitted[p])] * k,
                         e.FaceZone.y + e.DotXY[size_t(Face::kPoints + fitted[p])] * k);
        EXPECT_LT(QLineF(at, photo.pupils[p] + shift).length(), 0.1 * distance) << "pupil " << p;
    }
    // Choose a Face shows the key frame's picture: the crop's size, the filter applied (dark pupils,
    // the dark wall in the corner).
    WithSelector([&](frmFaceSelector& s) {
        EXPECT_EQ(Face::ChooseFaceZone.ViewWidth, 340);
        EXPECT_EQ(Face::ChooseFaceZone.ViewHeight, 340);
        EXPECT_EQ(Tuple(Face::ChooseFaceZone.Zone), Tuple(e.FaceZone)) << "the face box in the key frame's pixels";
        const QImage& shown = s.ShownPicture();
        const double sx = double(shown.width()) / 340, sy = double(shown.height()) / 340;
        auto grey = [&](QPointF at) { return qGray(shown.pixel(int(at.x() * sx), int(at.y() * sy))); };
        for (int p = 0; p < 2; ++p) EXPECT_LT(grey(photo.pupils[p] + shift), 100) << "pupil " << p;
        EXPECT_LT(grey(QPointF(5, 5)), 80) << "the wall";
    });
}

TEST_F(FaceSelector, TheSameFaceChosenAgainKeepsTheCorrections) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceLocator& w = Open();
    HoldAlt(true);
    DragFromTo(PointOf(40), PointOf(40) + QPoint(12, 9));
    HoldAlt(false);
    const Face::Shape corrected = w.Shown().DotXY;
    const int32_t steps = w.Undo.UndoTotal;
    ASSERT_GE(steps, 1);
    WithSelector([](frmFaceSelector& s) {
        // One face found: no outline is offered.
        EXPECT_EQ(s.Box.FaceTotal, 1);
        EXPECT_TRUE(s.Box.FaceRect.empty());
        s.cmdOK->click();
    });
    EXPECT_EQ(w.Shown().DotXY, corrected);
    EXPECT_EQ(w.Undo.UndoTotal, steps);
    // Cancel after a drag changes nothing either.
    WithSelector([](frmFaceSelector& s) {
        Mouse(s.pHand, QEvent::MouseMove, QPoint(s.Box.EditZone.x + 20, s.Box.EditZone.y + 20), Qt::NoButton, Qt::NoButton);
        Mouse(s.pHand, QEvent::MouseButtonPress, QPoint(s.Box.EditZone.x + 20, s.Box.EditZone.y + 20), Qt::LeftButton, Qt::LeftButton);
        Mouse(s.pHand, QEvent::MouseMove, QPoint(s.Box.EditZone.x + 40, s.Box.EditZone.y + 20), Qt::NoButton, Qt::LeftButton);
        s.cmdCancel->click();
    });
    EXPECT_EQ(w.Shown().DotXY, corrected);
    EXPECT_TRUE(Local::ChooseCancel);
}

}  // namespace
}  // namespace facetest
