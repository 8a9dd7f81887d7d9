// The face locator on a large photo, in the running editor: a 4000 x 3000 picture holding one portrait
// shrunk so that its face is about 70 pixels wide, off the middle, imported as image 1 through the
// open dialog (the size question answered No, so that the photo itself is worked on); Add-Ins > Face
// Locator finds that face (not a guess of the closest window), and Apply to This puts the points on it.
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/FaceLocatorDriver.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "tests/editor/face/PortraitMontage.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointF>
#include <QRectF>

#include <cmath>
#include <vector>

namespace apptest {
namespace {

using FaceLocatorLargePhoto = AppSandbox;

TEST_F(FaceLocatorLargePhoto, ASmallFaceOfATwelveMegapixelPhotoIsFoundAndItsPointsStandOnIt) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT && Local::MORPH);
    testsupport::TempDir work;
    const QString picture = QString::fromStdString(work.File("large photo.jpg"));
    // The portrait's face box is 150 pixels wide: at 0.47 it is about 70, right of and above the middle.
    const std::vector<QRectF> faces =
        facetest::Montage(picture, QSize(4000, 3000), {{QStringLiteral("A000014.jpg"), 0.47, QPoint(2870, 640)}});
    ASSERT_EQ(faces.size(), 1u) << "the portrait or its box is missing";
    const QRectF face = faces[0];
    ASSERT_NEAR(face.width(), 70, 1);

    // The photo passes the size limit of the options: No, the photo itself is worked on.
    Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    ASSERT_TRUE(ImportAsImage1(picture) && Local::EF[0]);
    ASSERT_TRUE(question.shown) << "the size question did not come up";
    ASSERT_EQ(Local::EF[0]->File, core::FolderItem(picture)) << "a reduced copy is worked on";

    // Add-Ins > Face Locator: what it found once the face is fitted, then Apply to This.
    const LocatedFace located = LocateAndApplyToThis();
    ASSERT_TRUE(located.applied) << "the face locator did not come up with a fitted face";
    const QRectF taken = located.taken;
    const int32_t found = located.found;
    const bool guessed = located.guessed;
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(guessed) << "the box is the closest miss, not a face found";
    EXPECT_LT(std::hypot(taken.center().x() - face.center().x(), taken.center().y() - face.center().y()),
              face.width() / 3)
        << "the box taken (" << taken.x() << "," << taken.y() << " " << taken.width() << ") is not on the face";
    EXPECT_GT(taken.width(), face.width() * 0.7);
    EXPECT_LT(taken.width(), face.width() * 2.5);

    // The key frame's points: their middle on the face, and all of them near it.
    ASSERT_TRUE(Local::EF[0]);
    const clsFrame& frame = *Local::EF[0];
    ASSERT_EQ(frame.DotCount(), 112);
    QPointF mean;
    for (int32_t i = 0; i < frame.DotCount(); ++i) mean += QPointF(frame.PT[size_t(i)].x, frame.PT[size_t(i)].y);
    mean /= frame.DotCount();
    EXPECT_TRUE(face.contains(mean)) << mean.x() << "," << mean.y();
    const QRectF around = face.adjusted(-face.width(), -face.height(), face.width(), face.height());
    for (int32_t i = 0; i < frame.DotCount(); ++i)
        EXPECT_TRUE(around.contains(QPointF(frame.PT[size_t(i)].x, frame.PT[size_t(i)].y))) << "point " << i;

    Local::EDIT->Clear();  // nothing to offer for saving at closing
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

}  // namespace
}  // namespace apptest
