// The face extractor on a face that leans: a photo turned by 20 degrees, its face turned in Choose a Face,
// Apply to This through the Add-Ins menu; the key frame's crop turns the face upright onto the
// template, its dots go along and stay on the face, the movie keeps its size, and a second apply
// does not turn it again. The key frame shows the
// photo as it is or mirrored, which turns the lean the other way.
#include "tests/editor/face/FaceLocatorFixture.h"

#include "editor/app/EditorWiring.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/FaceExtract.h"
#include "editor/face/FaceSearchBeside.h"
#include "editor/face/FaceSelectZone.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/face/frmFaceSelector.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"

#include <QApplication>
#include <QLineF>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTransform>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace facetest {
namespace {

struct Mirror {
    const char* name;
    int16_t flip;  // the key frame's mirror bits
};
const Mirror kMirrors[] = {{"AsItIs", 0}, {"Mirrored", 1}};
void PrintTo(const Mirror& m, std::ostream* out) { *out << m.name; }

class FaceExtractorTurn : public FaceLocatorFixture, public ::testing::WithParamInterface<Mirror> {
protected:
    void TearDown() override {
        Edit::CommandHooks() = Edit::EditCommandHooks();
        FaceLocatorFixture::TearDown();
    }
    // Add-Ins > Face Extractor, with `work` run on the window while it is open; the window is closed after.
    void WithExtractor(const std::function<void(frmFaceExtractor&)>& work) {
        bool seen = false;
        // The window shows while it searches its first source, and takes no command until then.
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (seen || Face::SearchRunning()) return;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* w = qobject_cast<frmFaceExtractor*>(top); w && w->isVisible()) {
                    seen = true;
                    driver.stop();
                    QApplication::processEvents();
                    work(*w);
                    if (!w->Closed()) w->reject();
                }
        });
        driver.start();
        Local::EDIT->MenuAddinFunc(3);
        EXPECT_TRUE(seen) << "the face extractor did not open";
    }
};

// A line's lean from level, in degrees, whichever end comes first.
double Lean(QPointF a, QPointF b) {
    double d = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / M_PI;
    if (d > 90) d -= 180;
    if (d < -90) d += 180;
    return d;
}

TEST_P(FaceExtractorTurn, AFaceTurnedInChooseAFaceIsCroppedUprightWithItsDots) {
    const bool mirrored = GetParam().flip != 0;
    App::WireEditorParts();
    // The photo turned 20 degrees clockwise on a wider picture, left of its middle: the crop's centre
    // lies well off the picture's, about which the key frame's picture turns.
    Photo photo;
    ASSERT_TRUE(PhotoOf(QStringLiteral("006_03"), 300, mSandbox.Documents().NativePath(), photo));
    constexpr double kTurn = 20;
    constexpr int kSide = 420, kWidth = 600;
    QImage turned(kWidth, kSide, QImage::Format_RGB32);
    turned.fill(qRgb(150, 140, 130));
    QTransform t;
    t.translate(kSide / 2.0, kSide / 2.0);
    t.rotate(kTurn);
    t.translate(-150, -150);
    {
        QPainter g(&turned);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.setTransform(t);
        g.drawImage(0, 0, QImage(photo.path));
    }
    const QString file = mSandbox.Documents().Child(QStringLiteral("turned.png")).NativePath();
    ASSERT_TRUE(turned.save(file));
    // The pupils as the key frame shows them: mirrored, the face leans the other way.
    QPointF pupils[2] = {t.map(photo.pupils[0]), t.map(photo.pupils[1])};
    if (mirrored)
        for (QPointF& p : pupils) p.setX(kWidth - p.x());
    const double lean = mirrored ? -kTurn : kTurn;
    Local::CROP_PARAM crop;
    crop.Flip = GetParam().flip;
    crop.Zone = {0, 0, float(kWidth), float(kSide)};
    Local::MORPH->SizeMode = 9;  // 640 x 480
    Movie({{file, QStringLiteral("A")}}, &crop);
    const int W = Local::MORPH->Width(), H = Local::MORPH->Height();
    ASSERT_EQ(W, 640);
    // A dot on each pupil and one by the mouth, with their partners in the other key frame.
    const QPointF mouth = (pupils[0] + pupils[1]) / 2 + QTransform().rotate(lean).map(QPointF(0, 60));
    for (const QPointF& p : {pupils[0], pupils[1], mouth})
        for (int f = 0; f < 2; ++f) ASSERT_TRUE(Local::EF[size_t(f)]->DotAdd(float(p.x()), float(p.y()), Local::Paired));
    const Local::CROP_PARAM otherBefore = [] {
        Local::EF[1]->CropPrepare();
        return Local::EditCrop;
    }();
    Local::RECTWH tmpl{};
    int32_t firstTurn = 0;
    WithExtractor([&](frmFaceExtractor& w) {
        ASSERT_EQ(w.Strip.SelectSource, 1);
        // The box whose turned mean pupils (the face model's, once the window started the face engine)
        // fall on the photo's: its side from their distance, its centre from their middle.
        const QPointF mean0(Face::MeanShape[29], Face::MeanShape[Face::kPoints + 29]);
        const QPointF mean1(Face::MeanShape[40], Face::MeanShape[Face::kPoints + 40]);
        const double distance = QLineF(pupils[0], pupils[1]).length();
        const double side = 256.0 * distance / QLineF(mean0, mean1).length();
        const QPointF centre =
            (pupils[0] + pupils[1]) / 2 - QTransform().rotate(lean).map(((mean0 + mean1) / 2 - QPointF(128, 128)) * (side / 256));
        tmpl = w.FaceExtractRect;
        WithFaceSelector(w.cmdEdit, [&](frmFaceSelector& s) {
            // The detector's box on a leaning face is anywhere: the box starts as a square in the
            // picture's top-left corner, its bottom-right handle makes it the wanted size, a drag
            // inside puts it on the face.
            Face::ChooseFaceZone.Zone = Face::Rect(0, 0, 100, 100);
            s.InitShow();
            const float k = Face::FacePickBox::Scale(s.Box.HandZone.w, Face::ChooseFaceZone.ViewWidth);
            const Local::RECTWH b = s.Box.EditZone;
            DragInSelector(s, QPoint(b.x + b.w, b.y + b.h), QPoint(b.x + int(std::lround(side * k)), b.y + b.h));
            const Local::RECTWH r = s.Box.EditZone;
            DragInSelector(s, QPoint(r.x + r.w / 2, r.y + r.h / 2),
                           QPoint(s.Box.HandZone.x + int(std::lround(centre.x() * k)),
                                  s.Box.HandZone.y + int(std::lround(centre.y() * k))));
            EXPECT_NEAR(Face::ChooseFaceZone.Zone.w, side, 4);
            for (int i = 0; i < 4; ++i) QTest::keyClick(s.pHand, mirrored ? Qt::Key_BracketLeft : Qt::Key_BracketRight);
            s.cmdOK->click();
        });
        const Face::FACEBASE& e = Face::Entry(w.FDNo);
        EXPECT_EQ(e.FaceTurn, int32_t(lean));
        EXPECT_TRUE(e.Located);
        w.cmdApply[0]->click();
        // The entry names the key frame's new crop; applied again, the face found upright in it is
        // not turned a second time.
        firstTurn = Local::EF[0]->Rotate();
        const Face::FACEBASE& found = Face::Entry(w.FDNo);
        EXPECT_EQ(found.Rotate, firstTurn);
        EXPECT_TRUE(found.Detected && found.FaceZone.w > 0) << "the face is found anew in the turned picture";
        EXPECT_EQ(found.FaceTurn, 0);
        w.cmdApply[0]->click();
    });
    if (HasFatalFailure()) return;
    ASSERT_FALSE(tmpl.w == 0);
    const clsFrame& f = *Local::EF[0];
    // The key frame's picture turns back by the face's lean, within the fit's leeway; the mirror stays.
    EXPECT_NEAR(firstTurn, -kTurn, 4);
    EXPECT_NEAR(f.Rotate(), firstTurn, 2);
    EXPECT_EQ(f.Flip(), GetParam().flip);
    EXPECT_EQ(Local::MORPH->Width(), W);
    EXPECT_EQ(Local::MORPH->Height(), H);
    EXPECT_NEAR(double(f.FrameWidth()) / f.FrameHeight(), double(W) / H, 0.02);
    // The dots went with the picture: the pupils level, and on the template's eye marks.
    ASSERT_EQ(f.TotalPT, 3);
    const double k = double(f.FrameWidth()) / W;
    const QPointF eyes[2] = {{f.PT[0].x / k, f.PT[0].y / k}, {f.PT[1].x / k, f.PT[1].y / k}};
    EXPECT_NEAR(Lean(eyes[0], eyes[1]), 0, 3);
    const double g = tmpl.w / 256.0;
    const QPointF marks[2] = {{tmpl.x + Face::MeanShape[29] * g, tmpl.y + Face::MeanShape[29 + Face::kPoints] * g},
                              {tmpl.x + Face::MeanShape[40] * g, tmpl.y + Face::MeanShape[40 + Face::kPoints] * g}};
    const QPointF eyesMiddle = (eyes[0] + eyes[1]) / 2, marksMiddle = (marks[0] + marks[1]) / 2;
    EXPECT_LT(QLineF(eyesMiddle, marksMiddle).length(), 0.02 * W);
    EXPECT_NEAR(QLineF(eyes[0], eyes[1]).length(), QLineF(marks[0], marks[1]).length(), 0.02 * W);
    // The mouth's dot stands under the eyes, as on the upright face.
    EXPECT_NEAR(f.PT[2].x / k, eyesMiddle.x(), 0.02 * W);
    EXPECT_GT(f.PT[2].y / k, eyesMiddle.y());
    // The picture itself turned with the dots: the detector finds the upright face around them.
    int32_t x = 0, y = 0, w = 0, h = 0;
    ASSERT_GE(Declares::libFDDetect(f.KFClass(), x, y, w, h), 1);
    EXPECT_NEAR((x + w / 2.0) / k, eyesMiddle.x(), 0.03 * W);
    EXPECT_GT(w / k, QLineF(marks[0], marks[1]).length());
    // The other key frame is left as it was, its dots too.
    Local::EF[1]->CropPrepare();
    EXPECT_EQ(Local::EditCrop.Rotate, otherBefore.Rotate);
    EXPECT_EQ(Local::EditCrop.Zone.x1, otherBefore.Zone.x1);
    EXPECT_EQ(Local::EF[1]->TotalPT, 3);
    // Undo takes both applies back: the picture upright as it was, the mirror, the dots on the pupils.
    ASSERT_TRUE(Local::EDIT->Undo.UndoEnabled());
    Local::EDIT->Undo.DoUndo();
    Local::EDIT->Undo.DoUndo();
    const clsFrame& back = *Local::EF[0];
    EXPECT_EQ(back.Rotate(), 0);
    EXPECT_EQ(back.Flip(), GetParam().flip);
    EXPECT_EQ(back.FrameWidth(), kWidth);
    ASSERT_EQ(back.TotalPT, 3);
    EXPECT_NEAR(back.PT[0].x, pupils[0].x(), 0.01);
    EXPECT_NEAR(back.PT[0].y, pupils[0].y(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(KeyFrames, FaceExtractorTurn, ::testing::ValuesIn(kMirrors),
                         [](const ::testing::TestParamInfo<Mirror>& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace facetest
