// The face locator tried as a new user would, in the running editor on a real X server and the real
// engine: two generated faces imported as images 1 and 2 through the open dialog, Add-Ins > Face
// Locator, Apply All, Play and Pause, the play slider clicked at its middle and File > Export Current
// Frame: in the still, the eyes stand halfway between their places in the two pictures. And a montage
// of three portraits at different sizes as image 1: the locator takes the largest, says that three
// were found, and Apply to This puts the points on that face.
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/FaceLocatorDriver.h"
#include "tests/editor/app/TypedExportOutput.h"

#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/export/ExportUi.h"
#include "editor/export/clsExport.h"
#include "editor/face/Face.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/UISlider.h"
#include "tests/editor/face/DrawnFace.h"
#include "tests/editor/face/PortraitMontage.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QRectF>
#include <QImage>
#include <QPointF>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <functional>
#include <vector>

namespace apptest {
namespace {

// Runs the event loop until `done` holds, for at most ten seconds; whether it came to hold.
bool RunEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000) return false;
        QApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

// The still's name, as the user types it into the save dialog; the result is not opened.
using StillChoice = TypedExportOutput;

// A drawn face: its centre and half height, and the places of its eyes (see DrawnFace).
struct FacePlace {
    int cx, cy, r;
    QPointF Eye(int side) const { return QPointF(cx + side * 0.34 * r, cy - 0.18 * r); }
};

// The centres of the two darkest blobs of the picture, left one first: the pixels darker than any
// part of a drawn face but its eyes, split at their mean x. Empty when there are none.
std::vector<QPointF> DarkBlobs(const QImage& picture) {
    std::vector<QPoint> dark;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 50) dark.emplace_back(x, y);
    if (dark.empty()) return {};
    double meanX = 0;
    for (const QPoint& p : dark) meanX += p.x();
    meanX /= double(dark.size());
    std::vector<QPointF> sum(2);
    std::vector<int> count(2, 0);
    for (const QPoint& p : dark) {
        const size_t side = p.x() < meanX ? 0 : 1;
        sum[side] += QPointF(p);
        ++count[side];
    }
    if (count[0] == 0 || count[1] == 0) return {};
    return {sum[0] / count[0], sum[1] / count[1]};
}

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

using FaceLocatorNewUser = AppSandbox;

TEST_F(FaceLocatorNewUser, TwoFacesAppliedAllMorphWithTheEyesHalfwayBetweenTheirPlaces) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT && Local::EXPORT && Local::MORPH);

    // Two pictures of one size; the second face stands 140 pixels right of and 70 below the first.
    constexpr int kWidth = 400, kHeight = 360;
    const FacePlace faces[2] = {{130, 140, 80}, {270, 210, 80}};
    testsupport::TempDir work;
    QString pictures[2];
    for (int i = 0; i < 2; ++i) {
        pictures[i] = QString::fromStdString(work.File(i == 0 ? "first face.png" : "second face.png"));
        const QImage face = facetest::DrawnFace(kWidth, kHeight, faces[i].cx, faces[i].cy, faces[i].r);
        ASSERT_TRUE(face.save(pictures[i], "PNG"));
    }

    // Image > Import Image 1... and Import Image 2..., each file picked in the open dialog.
    for (int i = 0; i < 2; ++i) {
        bool picked = false;
        const QString file = pictures[i];
        WhenShown<QFileDialog>([&picked, file](QFileDialog* d) {
            picked = true;
            d->selectFile(file);
            QMetaObject::invokeMethod(d, "accept");
        });
        App::MenuAction(QStringLiteral("mnuImageSub"), i == 0 ? 0 : 7);
        ASSERT_TRUE(picked) << "the open dialog of image " << i + 1 << " did not come up";
        ASSERT_TRUE(Local::EF[size_t(i)]) << i;
        EXPECT_EQ(Local::EF[size_t(i)]->File, core::FolderItem(file));
        EXPECT_EQ(Local::EF[size_t(i)]->DotCount(), 0);
    }
    ASSERT_TRUE(Local::EDIT->PreviewCreated);

    // Add-Ins > Face Locator: once the first face is fitted on the canvas, Apply All.
    int sources = 0;
    bool applied = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        frmFaceLocator* w = apptest::VisibleWindow<frmFaceLocator>();
        if (!w || applied || !w->FaceShown) return;
        applied = true;
        sources = w->Strip.SourceTotal;
        w->cmdApply[1]->click();
    });
    driver.start();
    App::MenuAction(QStringLiteral("mnuAddInsSub"), 4);
    driver.stop();
    ASSERT_TRUE(applied) << "the face locator did not come up with a fitted face";
    EXPECT_EQ(sources, 2);
    // Both key frames hold the model's points, paired by index: no dummy is left.
    for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(Local::EF[size_t(k)]);
        EXPECT_EQ(Local::EF[size_t(k)]->DotCount(), 112) << k;
        EXPECT_EQ(Local::EF[size_t(k)]->HaveDumyDot(), 0) << k;
    }
    EXPECT_TRUE(Local::EDIT->EditChange);

    // Play: the position moves; Pause.
    clsMovie& movie = *Local::MORPH;
    const int32_t before = movie.pos();
    App::MenuAction(QStringLiteral("mnuPlaySub"), 0);
    EXPECT_TRUE(RunEventsUntil([&] { return movie.pos() != before; })) << "the movie did not play";
    App::MenuAction(QStringLiteral("mnuPlaySub"), 0);

    // Play > Go to Start, then the play slider clicked at its middle, beside its knob: the morph
    // stands halfway.
    App::MenuAction(QStringLiteral("mnuPlaySub"), 7);
    EXPECT_EQ(movie.pos(), 0);
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window && Local::scrP);
    const UISlider& slider = *Local::scrP;
    const QPoint middle(slider.Left + slider.Width / 2, slider.Top + slider.SliderHeight() / 2);
    QTest::mouseMove(window->PB, middle);
    QTest::mouseClick(window->PB, Qt::LeftButton, {}, middle);
    QApplication::processEvents();
    EXPECT_NEAR(movie.PosSeqPercent(), 0.5, 0.011) << "the slider's middle";

    // File > Export Current Frame...
    auto choice = std::make_shared<StillChoice>();
    choice->output = core::FolderItem(QString::fromStdString(work.File("middle.png")));
    Local::EXPORT->SetUi(choice);
    App::MenuAction(QStringLiteral("mnuFileSub"), 13);
    EXPECT_TRUE(choice->errors.isEmpty()) << choice->errors.join(QStringLiteral("; ")).toStdString();
    const QImage still(choice->output.NativePath());
    ASSERT_FALSE(still.isNull()) << "no still written";
    ASSERT_EQ(still.size(), QSize(kWidth, kHeight));

    // The eyes: one pair, each close to the halfway point of its two places and far from both, the
    // dark of an eye kept whole (a cross-fade without the dots would leave two pale eyes at each place).
    const std::vector<QPointF> eyes = DarkBlobs(still);
    ASSERT_EQ(eyes.size(), 2u) << "no dark eyes in the middle frame";
    for (int side = 0; side < 2; ++side) {
        const int s = side == 0 ? -1 : 1;
        const QPointF from = faces[0].Eye(s), to = faces[1].Eye(s);
        const QPointF halfway = (from + to) / 2;
        const QPointF eye = eyes[size_t(side)];
        SCOPED_TRACE(side == 0 ? "left eye" : "right eye");
        EXPECT_LT(Distance(eye, halfway), 3.0) << eye.x() << "," << eye.y() << " against " << halfway.x() << ","
                                              << halfway.y();
        EXPECT_GT(Distance(eye, from), 60.0);
        EXPECT_GT(Distance(eye, to), 60.0);
    }
    // Nothing dark is left at the eyes' places in the two pictures.
    for (const FacePlace& f : faces)
        for (int s : {-1, 1}) {
            const QPointF at = f.Eye(s);
            EXPECT_GT(qGray(still.pixel(int(at.x()), int(at.y()))), 90) << at.x() << "," << at.y();
        }

    Local::EXPORT->SetUi(nullptr);
    Local::EDIT->Clear();  // nothing to offer for saving at closing
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

TEST_F(FaceLocatorNewUser, OfThreePortraitsTheLargestIsTakenAndItsPointsApplied) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT && Local::MORPH);
    testsupport::TempDir work;
    const QString picture = QString::fromStdString(work.File("three portraits.png"));
    const std::vector<QRectF> faces = facetest::ThreePortraits(picture);
    ASSERT_EQ(faces.size(), 3u) << "the portraits or their boxes are missing";
    const QRectF largest = faces[2];

    // Image > Import Image 1..., the montage picked in the open dialog.
    ASSERT_TRUE(ImportAsImage1(picture) && Local::EF[0]);

    // Add-Ins > Face Locator: what it shows once the face is fitted, then Apply to This.
    const LocatedFace located = LocateAndApplyToThis();
    ASSERT_TRUE(located.applied) << "the face locator did not come up with a fitted face";
    const QRectF taken = located.taken;
    const int32_t found = located.found;
    const QString note = located.note;
    EXPECT_EQ(found, 3);
    EXPECT_LT(std::hypot(taken.center().x() - largest.center().x(), taken.center().y() - largest.center().y()),
              largest.width() / 4)
        << "the box taken is not the largest portrait's";
    EXPECT_TRUE(note.contains(QStringLiteral("3 faces were found")) && note.contains(QStringLiteral("largest")))
        << note.toStdString();
    // The key frame's dots stand on the largest portrait's face.
    ASSERT_TRUE(Local::EF[0]);
    const clsFrame& frame = *Local::EF[0];
    ASSERT_EQ(frame.DotCount(), 112);
    QPointF mean;
    for (int32_t i = 0; i < frame.DotCount(); ++i) mean += QPointF(frame.PT[size_t(i)].x, frame.PT[size_t(i)].y);
    mean /= frame.DotCount();
    EXPECT_TRUE(largest.contains(mean)) << mean.x() << "," << mean.y();

    Local::EDIT->Clear();  // nothing to offer for saving at closing
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

}  // namespace
}  // namespace apptest
