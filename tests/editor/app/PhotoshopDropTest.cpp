// A Photoshop document dropped from a file manager on an edit view of the running editor, on a real
// X server and the real engine: the document (written by ImageMagick with a layer after its merged
// picture) loads as the key frame without a message, and the edit view shows its merged picture,
// not the layer.
#include "tests/editor/app/AppSandbox.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/ui/CanvasAR.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/support/ColourNear.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"

#include <QColor>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace apptest {
namespace {

using PhotoshopDrop = AppSandbox;

// How far a shown colour may lie from the picture's: the edit view scales it smoothly.
constexpr int kScaled = 12;

TEST_F(PhotoshopDrop, ADocumentDroppedOnAnEditViewShowsItsMergedPicture) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Local::EDIT);

    // Red on the left and blue on the right, as merged; the layer after it the other way round.
    testsupport::TempDir work;
    const QColor red(200, 40, 40), blue(40, 60, 200);
    QImage picture(240, 180, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, (x < 120 ? red : blue).rgb());
    ASSERT_TRUE(picture.save(QString::fromStdString(work.File("halves.png"))));
    const std::string document = work.File("halves.psd");
    const testsupport::CommandResult made = testsupport::RunCommand(
        {"convert", work.File("halves.png"), "-type", "TrueColor", "(", work.File("halves.png"), "-flop", ")", document});
    ASSERT_EQ(made.exitCode, 0) << made.err;

    // A message the load shows (a picture it cannot read) is kept and answered.
    {
        KeptMessages said;
        QMimeData carried;
        carried.setUrls({QUrl::fromLocalFile(QString::fromStdString(document))});
        ASSERT_TRUE(DropOnEditView(0, carried));
        RunEventsFor(200);
        EXPECT_TRUE(said.texts.isEmpty()) << said.texts.join(QStringLiteral(" | ")).toStdString();
    }
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 240);
    EXPECT_EQ(Local::EF[0]->FrameHeight(), 180);

    const QImage shown = window->PB->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Local::RECTWH& box = Local::EDIT->EFWin[0];
    const int y = box.y + box.h / 2;
    EXPECT_TRUE(testsupport::ColourNear(shown.pixel(box.x + box.w * 3 / 8, y), red, kScaled)) << std::hex << shown.pixel(box.x + box.w * 3 / 8, y);
    EXPECT_TRUE(testsupport::ColourNear(shown.pixel(box.x + box.w * 5 / 8, y), blue, kScaled)) << std::hex << shown.pixel(box.x + box.w * 5 / 8, y);
}

}  // namespace
}  // namespace apptest
