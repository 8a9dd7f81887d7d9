// The editor drawn on the real engine, off screen: a two-picture project laid out in the Standard
// skin's main window at 1024 x 768 shows each key frame in its edit view with its dots and connect
// lines, and the preview surface (an off-screen framebuffer here) the morph half way. The whole
// window, the preview pasted where the surface lies, is written to the build tree as
// "edit-render.png".
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/edit/RealEditFixture.h"
#include "tests/support/ColourNear.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace edittest {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class EditRender : public RealEditFixture {
protected:
    // A key frame of a one-colour picture with five dots (the corners of a box and its middle) and
    // the box's four sides as connect lines.
    std::shared_ptr<clsFrame> KeyFrame(int32_t slot, const QString& name, QColor colour) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(colour);
        const core::FolderItem file = mSandbox.Documents().Child(name);
        EXPECT_TRUE(image.save(file.NativePath()));
        auto frame = std::make_shared<clsFrame>();
        frame->Index(slot);
        EXPECT_TRUE(frame->LoadSource(file, false, false, true));
        for (const Local::FLOATPOINT& p : kDots) frame->DotAdd(p.x, p.y, Local::Paired);
        Local::CLBuf = {{0, 1, 0}, {1, 3, 0}, {3, 2, 0}, {2, 0, 0}};
        frame->LineTransmit(4);
        frame->CreateFrame();
        frame->ViewMode(11);  // best fit, as a picture is loaded
        return frame;
    }

    // The main window's pixel at a frame point of edit view n.
    static QRgb AtFramePoint(int n, float x, float y) {
        const UICanvas& c = *Local::PSF[size_t(n)];
        return Local::MainImage.pixel(c.Left + c.ClipX(x), c.Top + c.ClipY(y));
    }
    // Whether a pixel within two of the frame point differs from the picture's colour.
    static bool Marked(int n, float x, float y, QColor picture) {
        const UICanvas& c = *Local::PSF[size_t(n)];
        const int px = c.Left + c.ClipX(x), py = c.Top + c.ClipY(y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (!testsupport::ColourNear(Local::MainImage.pixel(px + dx, py + dy), picture, 40)) return true;
        return false;
    }

    static constexpr Local::FLOATPOINT kDots[5] = {{60, 50}, {260, 50}, {60, 190}, {260, 190}, {160, 120}};
};

TEST_F(EditRender, TheEditorShowsBothKeyFramesWithDotsAndLinesAndThePreview) {
    const QColor red(200, 0, 0), blue(0, 0, 200);
    Local::NOWSEQ->SF = {KeyFrame(0, QStringLiteral("red.png"), red), KeyFrame(1, QStringLiteral("blue.png"), blue)};
    Local::NOWSEQ->PopSF();
    Local::EDIT->InitCreatePreview(false);
    mHost->InitView();
    Local::scrP->Value(50);  // the user puts the play position half way

    ASSERT_FALSE(mHost->shot.isNull());
    QImage window = Local::MainImage.convertToFormat(QImage::Format_ARGB32);
    {
        QPainter g(&window);
        g.drawImage(mHost->PreviewGeometry().topLeft(), mHost->shot);
    }
    EXPECT_TRUE(window.save(QStringLiteral(BV_EDIT_RENDER_OUT)));

    const QColor pictures[2] = {red, blue};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Local::PSF[size_t(n)]->Visible);
        // The picture between the marks, the dots on their places, the lines halfway between them.
        EXPECT_TRUE(testsupport::ColourNear(AtFramePoint(n, 110, 85), pictures[n], 2));
        EXPECT_TRUE(testsupport::ColourNear(AtFramePoint(n, 300, 220), pictures[n], 2));
        for (const Local::FLOATPOINT& p : kDots) EXPECT_TRUE(Marked(n, p.x, p.y, pictures[n])) << p.x << "," << p.y;
        EXPECT_TRUE(Marked(n, 160, 50, pictures[n])) << "top side";
        EXPECT_TRUE(Marked(n, 260, 120, pictures[n])) << "right side";
        EXPECT_TRUE(Marked(n, 60, 120, pictures[n])) << "left side";
        EXPECT_FALSE(Marked(n, 110, 85, pictures[n])) << "inside the box";
    }
    // The preview, the whole movie shown: the morph halfway between the pictures.
    EXPECT_EQ(Local::MORPH->Width(), kWidth);
    const QRect surface = mHost->PreviewGeometry();
    EXPECT_GT(surface.width(), 0);
    EXPECT_FLOAT_EQ(Local::MORPH->PosSeqPercent(), 0.5f);
    const QRgb middle = window.pixel(surface.left() + surface.width() / 4, surface.top() + surface.height() / 3);
    EXPECT_TRUE(testsupport::ColourNear(middle, QColor(100, 0, 100), 6)) << qRed(middle) << "," << qGreen(middle) << "," << qBlue(middle);
    // Beside the surface the skin's own picture stays.
    EXPECT_EQ(window.pixel(surface.left() - 1, surface.top() + 5), Local::MainImage.pixel(surface.left() - 1, surface.top() + 5));
}

}  // namespace
}  // namespace edittest
