// The face selector as a user meets it: its size and layout for a picture space on a given screen,
// the box coming back unchanged or through the scale, Return and Escape, and, opened from the face
// locator on a picture with three faces, another face taken (a new fit with one undo step) or the
// same one kept (the corrections stay); screenshots compared with kept pictures.
#include "tests/editor/face/FaceLocatorFixture.h"

#include "editor/face/Face.h"
#include "editor/face/FaceSelectZone.h"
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
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <tuple>

namespace facetest {
namespace {

std::tuple<int, int, int, int> Tuple(const Local::RECTWH& r) { return {r.x, r.y, r.w, r.h}; }

void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A press and release at p on the selector's canvas, after a hover there.
void ClickAt(frmFaceSelector& s, QPoint p) {
    Mouse(s.pHand, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    Mouse(s.pHand, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Mouse(s.pHand, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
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
        bool seen = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<frmFaceSelector*>(top); s && s->isVisible()) {
                    seen = true;
                    QApplication::processEvents();
                    work(*s);
                    if (s->isVisible()) s->cmdCancel->click();
                }
        });
        mWindow->cmdFaceSelect->click();
        QApplication::processEvents();
        EXPECT_TRUE(seen);
    }
};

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
    ClickAt(*s, QPoint(250, 150));
    QTest::keyClick(s->pHand, Qt::Key_Return);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(Local::ChooseCancel);
    EXPECT_EQ(Tuple(Face::ChooseFaceZone.Zone), std::make_tuple(199, 99, 149, 149));
}

TEST_F(FaceSelector, CancelAfterADragLeavesTheDraggedZoneForTheCallerToIgnore) {
    auto s = Blank(640, 480, Face::Rect(200, 100, 150, 150));
    const QPoint from(250, 150), to(300, 180);
    Mouse(s->pHand, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    Mouse(s->pHand, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(s->pHand, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(s->pHand, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Tuple(s->Box.EditZone), std::make_tuple(240, 127, 139, 139));
    QTest::keyClick(s->pHand, Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(Local::ChooseCancel);
    EXPECT_EQ(Face::ChooseFaceZone.Zone.x, int(235 / 0.928125));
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
        ClickAt(s, QPoint(r.x + r.w / 2, r.y + r.h / 2));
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
