// Pictures of several faces in the face windows, on the real engine with real portraits: a montage of
// three portraits at different sizes, where the locator and the extractor take the largest, fit
// only that one, and say how many were found; Choose a Face outlines every face, largest first, and
// a face picked there is fitted then, the note following the pick; and a crowd of more faces than
// any small fixed list holds, every one of them kept and offered.
#include "tests/editor/face/FaceLocatorFixture.h"
#include "tests/editor/face/PortraitMontage.h"

#include "editor/face/Face.h"
#include "editor/face/FacePickBox.h"
#include "editor/face/FaceSelectZone.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/face/frmFaceSelector.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRectF>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace facetest {
namespace {

QRectF Box(const Local::RECTWH& r) { return QRectF(r.x, r.y, r.w, r.h); }

// Whether the box's centre lies within a quarter of the face's width of the face's centre, and their
// widths within a factor of two: the box is that face's.
bool IsTheFace(const QRectF& box, const QRectF& face) {
    const QPointF d = box.center() - face.center();
    return std::hypot(d.x(), d.y()) < face.width() / 4 && box.width() > face.width() / 2 &&
           box.width() < face.width() * 2;
}

// The mean of the fitted points, carried from face space into the picture (no crop here).
QPointF PointsCentre(const Face::FACEBASE& e) {
    const double k = e.FaceZone.w / 256.0;
    QPointF sum;
    for (int i = 0; i < Face::kPoints; ++i)
        sum += QPointF(e.FaceZone.x + e.DotXY[size_t(i)] * k, e.FaceZone.y + e.DotXY[size_t(Face::kPoints + i)] * k);
    return sum / Face::kPoints;
}

class SeveralFaces : public FaceLocatorFixture {
protected:
    void TearDown() override {
        mExtractor.reset();
        Face::ChooseFaceZone = {};
        FaceLocatorFixture::TearDown();
    }

    // The three portraits' montage in the sandbox, their face boxes kept in mFaces.
    QString ThreePortraits() {
        const QString path = mSandbox.Documents().Child(QStringLiteral("three portraits.png")).NativePath();
        mFaces = facetest::ThreePortraits(path);
        EXPECT_EQ(mFaces.size(), 3u) << "the portraits or their boxes are missing";
        return path;
    }

    // A press and release on the selector's canvas at the centre of `face` (picture pixels).
    static void PickIn(frmFaceSelector& s, const QRectF& face) {
        const float k = Face::FacePickBox::Scale(s.Box.HandZone.w, Face::ChooseFaceZone.ViewWidth);
        ClickInSelector(s, QPoint(int(s.Box.HandZone.x + face.center().x() * k), int(s.Box.HandZone.y + face.center().y() * k)));
    }

    // The selector's outlines, back in picture pixels.
    static std::vector<QRectF> Outlines(const frmFaceSelector& s) {
        const float k = Face::FacePickBox::Scale(s.Box.HandZone.w, Face::ChooseFaceZone.ViewWidth);
        std::vector<QRectF> boxes;
        for (const Local::RECTWH& r : s.Box.FaceRect)
            boxes.emplace_back((r.x - s.Box.HandZone.x) / k, (r.y - s.Box.HandZone.y) / k, r.w / k, r.h / k);
        return boxes;
    }

    frmFaceExtractor& OpenExtractor() {
        mExtractor = std::make_unique<frmFaceExtractor>(mMain.get());
        mExtractor->show();
        QApplication::processEvents();
        return *mExtractor;
    }

    std::vector<QRectF> mFaces;  // middle-sized, small, largest
    std::unique_ptr<frmFaceExtractor> mExtractor;
};

TEST_F(SeveralFaces, TheLocatorTakesTheLargestOfThreePortraitsAndTheNoteFollowsAPick) {
    Movie({{ThreePortraits(), QStringLiteral("A")}});
    ASSERT_EQ(mFaces.size(), 3u);
    const QRectF middle = mFaces[0], small = mFaces[1], largest = mFaces[2];
    frmFaceLocator& w = Open();
    ASSERT_EQ(w.Strip.SelectSource, 1);
    const Face::FACEBASE& e = w.Shown();
    ASSERT_EQ(e.FaceTotal, 3);
    ASSERT_EQ(e.FaceRectList.size(), 3u);
    EXPECT_TRUE(IsTheFace(Box(e.FaceZone), largest)) << "the largest portrait is taken";
    EXPECT_TRUE(e.Located);
    EXPECT_TRUE(largest.contains(PointsCentre(e))) << "the points stand on the largest portrait";
    // The list: largest first, each portrait once.
    EXPECT_TRUE(IsTheFace(Box(e.FaceRectList[0]), largest));
    EXPECT_TRUE(IsTheFace(Box(e.FaceRectList[1]), middle));
    EXPECT_TRUE(IsTheFace(Box(e.FaceRectList[2]), small));
    EXPECT_EQ(Box(e.FaceRectList[0]), Box(e.FaceZone)) << "the first listed is the box taken";
    ASSERT_TRUE(w.lblFaceNote->isVisible());
    QString note = w.lblFaceNote->toolTip();
    EXPECT_TRUE(note.contains(QStringLiteral("3 faces were found")) && note.contains(QStringLiteral("largest")) &&
                note.contains(QStringLiteral("Choose a Face")))
        << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("fit best"))) << note.toStdString();

    // Choose a Face outlines all three, largest first, its box on the largest; the small one picked.
    WithFaceSelector(w.cmdFaceSelect, [&](frmFaceSelector& s) {
        const std::vector<QRectF> outlines = Outlines(s);
        ASSERT_EQ(outlines.size(), 3u);
        EXPECT_TRUE(IsTheFace(outlines[0], largest));
        EXPECT_TRUE(IsTheFace(outlines[1], middle));
        EXPECT_TRUE(IsTheFace(outlines[2], small));
        PickIn(s, small);
        s.cmdOK->click();
    });
    EXPECT_TRUE(IsTheFace(Box(e.FaceZone), small)) << "the picked face is taken";
    EXPECT_TRUE(e.Located);
    EXPECT_TRUE(small.contains(PointsCentre(e))) << "the points are fitted on the picked face";
    note = w.lblFaceNote->toolTip();
    EXPECT_TRUE(w.lblFaceNote->isVisible());
    EXPECT_TRUE(note.contains(QStringLiteral("3 faces were found")) && note.contains(QStringLiteral("you chose")))
        << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("largest"))) << note.toStdString();
    EXPECT_EQ(e.FaceTotal, 3) << "the list stays as found";

    // The largest picked again: the note says so again.
    WithFaceSelector(w.cmdFaceSelect, [&](frmFaceSelector& s) {
        PickIn(s, largest);
        s.cmdOK->click();
    });
    EXPECT_TRUE(largest.contains(PointsCentre(e)));
    note = w.lblFaceNote->toolTip();
    EXPECT_TRUE(note.contains(QStringLiteral("largest"))) << note.toStdString();

    // The largest's box moved a few pixels by hand is the user's own box, no longer the largest found.
    WithFaceSelector(w.cmdFaceSelect, [&](frmFaceSelector& s) {
        const Local::RECTWH& b = s.Box.EditZone;
        const QPoint inside(b.x + b.w / 2, b.y + b.h / 2);
        DragInSelector(s, inside, inside + QPoint(3, 0));
        s.cmdOK->click();
    });
    note = w.lblFaceNote->toolTip();
    EXPECT_TRUE(note.contains(QStringLiteral("you chose"))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("largest"))) << note.toStdString();
    Close();
}

TEST_F(SeveralFaces, TheExtractorCropsOnTheLargestOfThreePortraitsAndTheNoteFollowsAPick) {
    Movie({{ThreePortraits(), QStringLiteral("A")}});
    ASSERT_EQ(mFaces.size(), 3u);
    const QRectF small = mFaces[1], largest = mFaces[2];
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SelectSource, 1);
    const Face::FACEBASE& e = Face::Entry(w.FDNo);
    ASSERT_EQ(e.FaceTotal, 3);
    EXPECT_TRUE(IsTheFace(Box(e.FaceZone), largest));
    EXPECT_TRUE(largest.contains(PointsCentre(e)));
    // The crop follows the largest face: its centre lies inside the crop.
    const QRectF crop = Box(w.ExtractZone[1]);
    EXPECT_TRUE(crop.contains(largest.center())) << "crop " << crop.x() << "," << crop.y() << " " << crop.width();
    ASSERT_TRUE(w.lblFaceNote->isVisible());
    QString note = w.lblFaceNote->toolTip();
    EXPECT_TRUE(note.contains(QStringLiteral("3 faces were found")) && note.contains(QStringLiteral("largest")))
        << note.toStdString();
    WithFaceSelector(w.cmdEdit, [&](frmFaceSelector& s) {
        ASSERT_EQ(s.Box.FaceRect.size(), 3u);
        PickIn(s, small);
        s.cmdOK->click();
    });
    EXPECT_TRUE(IsTheFace(Box(e.FaceZone), small));
    EXPECT_TRUE(small.contains(PointsCentre(e)));
    EXPECT_TRUE(Box(w.ExtractZone[1]).contains(small.center()));
    note = w.lblFaceNote->toolTip();
    EXPECT_TRUE(note.contains(QStringLiteral("3 faces were found")) && note.contains(QStringLiteral("you chose")))
        << note.toStdString();
}

// Forty-two portraits in seven columns and six rows: the detector's every face is kept in the face
// cache, largest first, named by the note and outlined by Choose a Face; the last of them can be
// taken there.
TEST_F(SeveralFaces, ACrowdOfMoreThanThirtyTwoFacesKeepsThemAll) {
    const QStringList files = PortraitFiles(42);
    ASSERT_GE(files.size(), 42);
    std::vector<Placing> placings;
    for (int i = 0; i < 42; ++i) {
        // Sizes a little apart from one row to the next, so that one face is the largest.
        const double scale = 0.58 + 0.01 * (i / 7);
        placings.push_back({files[i], scale, QPoint(140 * (i % 7), 172 * (i / 7))});
    }
    const QString path = mSandbox.Documents().Child(QStringLiteral("crowd.png")).NativePath();
    const std::vector<QRectF> faces = Montage(path, QSize(980, 1032), placings);
    ASSERT_EQ(faces.size(), 42u);
    Movie({{path, QStringLiteral("A")}});
    frmFaceLocator& w = Open();
    const Face::FACEBASE& e = w.Shown();
    ASSERT_GT(e.FaceTotal, 32);
    ASSERT_EQ(e.FaceRectList.size(), size_t(e.FaceTotal));
    // Every portrait is listed; the last listed of them is the one picked below.
    int found = 0;
    size_t lastPortrait = 0;
    for (const QRectF& face : faces) {
        bool listed = false;
        for (size_t i = 0; i < e.FaceRectList.size(); ++i)
            if (IsTheFace(Box(e.FaceRectList[i]), face)) {
                listed = true;
                lastPortrait = std::max(lastPortrait, i);
            }
        found += listed ? 1 : 0;
    }
    EXPECT_EQ(found, 42) << "a portrait's face is not listed";
    ASSERT_GT(lastPortrait, size_t(32));
    for (size_t i = 1; i < e.FaceRectList.size(); ++i)
        EXPECT_GE(e.FaceRectList[i - 1].w, e.FaceRectList[i].w) << "largest first, at " << i;
    EXPECT_EQ(Box(e.FaceRectList[0]), Box(e.FaceZone));
    EXPECT_TRUE(e.Located);
    const QString note = w.lblFaceNote->toolTip();
    EXPECT_TRUE(note.contains(QString::number(e.FaceTotal) + QStringLiteral(" faces were found"))) << note.toStdString();
    // Choose a Face outlines every one; a portrait listed past the 32nd is picked and taken.
    const Local::RECTWH last = e.FaceRectList[lastPortrait];
    WithFaceSelector(w.cmdFaceSelect, [&](frmFaceSelector& s) {
        EXPECT_EQ(s.Box.FaceRect.size(), size_t(e.FaceTotal));
        PickIn(s, Box(last));
        s.cmdOK->click();
    });
    EXPECT_TRUE(IsTheFace(Box(e.FaceZone), Box(last)));
    EXPECT_TRUE(Box(last).contains(PointsCentre(e)));
    Close();
}

}  // namespace
}  // namespace facetest
