// The filter dialog on the real engine, off screen: a user adds a blur and a brightness filter to a
// key frame, drags the blur, reorders them and presses OK; the change is one undo step, and the key
// frame rendered through the chain before it (undo) and after it (redo) matches the kept pictures,
// as does the dialog's own preview; the sequence's and the movie's previews stand upright.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/dialogs/frmFilter.h"
#include "tests/editor/edit/RealEngineEditor.h"
#include "tests/editor/edit/StandInEditHost.h"
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInProjectHost.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/PinnedFont.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "tests/support/KeptPicture.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QApplication>
#include <QFont>
#include <QListWidget>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace filtertest {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class EngineHost : public edittest::StandInEditHost {
public:
    void InitView() override { Local::SKIN->InitView(); }
    void RenderPreview() override { ++renders; }
    int renders = 0;
};

class FilterEngine : public ::testing::Test {
protected:
    void SetUp() override {
        mEngine.Start({.host = mHost});
        if (HasFatalFailure()) return;
        ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(12)))
            << "the packaged font fonts-dejavu-core is missing";
    }

    void TearDown() override {
        mEngine.Stop();
    }

    // Red on the left, blue on the right, a white square across the edge in the upper half: blur and
    // brightness show, and so does a picture drawn upside down.
    std::shared_ptr<clsFrame> KeyFrame(int32_t slot, const QString& name) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(QColor(200, 0, 0));
        QPainter g(&image);
        g.fillRect(kWidth / 2, 0, kWidth / 2, kHeight, QColor(0, 0, 200));
        g.fillRect(140, 40, 40, 40, Qt::white);
        g.end();
        const core::FolderItem file = mSandbox.Documents().Child(name);
        EXPECT_TRUE(image.save(file.NativePath()));
        auto frame = std::make_shared<clsFrame>();
        frame->Index(slot);
        EXPECT_TRUE(frame->LoadSource(file, false, false, true));
        frame->CreateFrame();
        frame->ViewMode(11);
        return frame;
    }

    // The key frame drawn through its own chain by the engine's filter preview.
    static QImage Render(clsFrame& frame) {
        const Local::FILTER_PARAM kept = Local::EditFilter;
        frame.FilterStart();
        Declares::EnginePicture picture(kWidth, kHeight);
        picture.Image().fill(Qt::transparent);
        frame.FilterShow(picture, 0, 0, kWidth, kHeight);
        frame.FilterEnd();
        Local::EditFilter = kept;
        return picture.Image().convertToFormat(QImage::Format_ARGB32);
    }

    static Local::FILTER_PARAM ChainOf(const clsFrame& frame) {
        const Local::FILTER_PARAM kept = Local::EditFilter;
        frame.FilterPrepare();
        const Local::FILTER_PARAM chain = Local::EditFilter;
        Local::EditFilter = kept;
        return chain;
    }

    // Within `tolerance` per channel of the kept picture dialogs/golden/<name>.png (written when
    // missing or with BV_UPDATE_GOLDEN=1; a picture that differs is written beside the test).
    static void CompareWithKept(const QImage& picture, const QString& name, int tolerance = 2) {
        testsupport::ExpectLikeKept(picture, QStringLiteral(BV_DIALOGS_GOLDEN_DIR), name, tolerance);
    }

    static void ClickRow(QListWidget& list, int row) {
        QListWidgetItem* item = list.item(row);
        list.scrollToItem(item);
        const QRect rect = list.visualItemRect(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 10, rect.center().y()));
    }

    edittest::RealEngineEditor mEngine;
    gl::OffscreenGLHost& mGL = mEngine.gl;
    profiletest::ProfileSandbox& mSandbox = mEngine.sandbox;
    std::unique_ptr<UIMainCanvas>& mCanvas = mEngine.canvas;
    std::shared_ptr<EngineHost> mHost = std::make_shared<EngineHost>();
};

TEST_F(FilterEngine, ABlurAndABrightnessAreOneUndoStepAndRenderAsKept) {
    Local::NOWSEQ->SF = {KeyFrame(0, QStringLiteral("one.png")), KeyFrame(1, QStringLiteral("two.png"))};
    Local::NOWSEQ->PopSF();
    Local::EDIT->InitCreatePreview(false);
    mHost->InitView();
    Local::EDIT->EditIndex(0);
    Local::EditFilterFor = 0;
    // The history starts as a sequence switch starts it: one record of the frames as they are.
    Local::EDIT->Undo.Clear(false);
    Local::EDIT->Undo.Init();
    const QImage plain = Render(*Local::EF[0]);
    const size_t steps = Local::EDIT->Undo.Steps().size();

    QWidget main;
    main.setGeometry(0, 0, 1024, 768);
    auto dialog = std::make_unique<frmFilter>(&main);
    dialog->show();
    QApplication::processEvents();
    ClickRow(*dialog->lstFilters, 11);  // Gaussian blur
    dialog->cmdTool[0]->click();        // a second one ...
    ClickRow(*dialog->lstFilters, 0);   // ... made brightness
    QTest::mouseClick(dialog->txtFilter, Qt::LeftButton);
    QTest::keyClicks(dialog->txtFilter, QStringLiteral("60"));
    QTest::keyClick(dialog->txtFilter, Qt::Key_Tab);
    ClickRow(*dialog->lstFilter, 0);  // back to the blur, dragged
    dialog->scrFilter->setFocus();
    for (int i = 0; i < 6; ++i) QTest::keyClick(dialog->scrFilter, Qt::Key_Right);
    ASSERT_EQ(dialog->txtFilter->text(), QStringLiteral("6"));
    dialog->cmdTool[3]->click();  // the blur after the brightness
    ASSERT_EQ(Local::EditFilter.Total, 2);
    EXPECT_EQ(Local::EditFilter.Blocks[0].Type, 1);
    EXPECT_EQ(Local::EditFilter.Blocks[0].Param, 60);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Type, 12);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Param, 6);
    ASSERT_NE(dialog->PB->Buffer(), nullptr);
    CompareWithKept(*dialog->PB->Buffer(), QStringLiteral("EnginePreviewInDialog"));
    dialog->cmdOK->click();
    dialog.reset();

    ASSERT_EQ(Local::EDIT->Undo.Steps().size(), steps + 1);
    const Local::FILTER_PARAM before = ChainOf(*Local::EDIT->Undo.Steps()[steps - 1].Image[0]);
    const Local::FILTER_PARAM after = ChainOf(*Local::EF[0]);
    EXPECT_EQ(before.Total, 0);
    EXPECT_EQ(after.Total, 2);

    // Redo's frame: brighter, and the red-blue edge blurred.
    const QImage redone = Render(*Local::EF[0]);
    CompareWithKept(redone, QStringLiteral("EngineKeyFrameWithChain"));
    EXPECT_GT(qRed(redone.pixel(40, 40)), qRed(plain.pixel(40, 40)) + 30);
    EXPECT_LT(qRed(plain.pixel(kWidth / 2 + 1, 200)), 10);
    EXPECT_GT(qRed(redone.pixel(kWidth / 2 + 1, 200)), 30) << "the edge is blurred";

    // Undo's frame: the chain of the step, none.
    Local::EditFilter = before;
    Local::EF[0]->FilterSet();
    const QImage undone = Render(*Local::EF[0]);
    CompareWithKept(undone, QStringLiteral("EngineKeyFrameWithoutChain"));
    CompareWithKept(undone, QStringLiteral("EngineKeyFrameWithoutChain"), 0);
    EXPECT_EQ(undone, plain);
    Local::EditFilter = after;
    Local::EF[0]->FilterSet();
    EXPECT_EQ(Render(*Local::EF[0]), redone);
}

// What OK leaves on the key frame, written out without loss, is the picture its chain gave before the
// filters were shared out over threads and the preview ran at its own size: a checksum kept from then.
TEST_F(FilterEngine, OkLeavesTheKeyFrameFilteredAsKept) {
    Local::NOWSEQ->SF = {KeyFrame(0, QStringLiteral("one.png")), KeyFrame(1, QStringLiteral("two.png"))};
    Local::NOWSEQ->PopSF();
    Local::EDIT->InitCreatePreview(false);
    mHost->InitView();
    Local::EDIT->EditIndex(0);
    Local::EditFilterFor = 0;
    QWidget main;
    main.setGeometry(0, 0, 1024, 768);
    auto dialog = std::make_unique<frmFilter>(&main);
    dialog->show();
    QApplication::processEvents();
    auto pick = [&](int kindRow, const QString& value) {
        if (dialog->lstFilter->count() > 0) dialog->cmdTool[0]->click();
        ClickRow(*dialog->lstFilters, kindRow);
        if (value.isEmpty()) return;
        QTest::mouseClick(dialog->txtFilter, Qt::LeftButton);
        dialog->txtFilter->selectAll();
        QTest::keyClicks(dialog->txtFilter, value);
        QTest::keyClick(dialog->txtFilter, Qt::Key_Tab);
    };
    pick(11, QStringLiteral("9"));    // Gaussian blur
    pick(9, QString());               // smoothing
    pick(0, QStringLiteral("-40"));   // brightness
    pick(21, QStringLiteral("70"));   // whirl
    ASSERT_EQ(Local::EditFilter.Total, 4);
    EXPECT_EQ(Local::EditFilter.Blocks[0].Param, 9);
    EXPECT_EQ(Local::EditFilter.Blocks[2].Param, -40);
    EXPECT_EQ(Local::EditFilter.Blocks[3].Param, 70);
    dialog->cmdOK->click();
    dialog.reset();

    const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("kept.png"));
    ASSERT_TRUE(Declares::libKeyFrameSaveFrame(0, file));
    const QImage saved = QImage(file.NativePath()).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(saved.size(), QSize(kWidth, kHeight));
    uint64_t checksum = 1469598103934665603ull;
    for (int y = 0; y < saved.height(); ++y)
        for (const uchar* p = saved.constScanLine(y), *end = p + saved.width() * 4; p < end; ++p) {
            checksum ^= *p;
            checksum *= 1099511628211ull;
        }
    EXPECT_EQ(checksum, 0x345c2a31a1b8f78bull) << std::hex << "0x" << checksum;
}

TEST_F(FilterEngine, TheSequencesAndTheMoviesPreviewsStandUpright) {
    Local::NOWSEQ->SF = {KeyFrame(0, QStringLiteral("one.png")), KeyFrame(1, QStringLiteral("two.png"))};
    Local::NOWSEQ->PopSF();
    Local::EDIT->InitCreatePreview(false);
    mHost->InitView();
    ASSERT_EQ(Local::MORPH->Width(), kWidth);
    QWidget main;
    main.setGeometry(0, 0, 1024, 768);
    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        Local::EditFilterFor = target;
        frmFilter dialog(&main);
        dialog.show();
        QApplication::processEvents();
        ClickRow(*dialog.lstFilters, 8);  // greyscale
        ASSERT_NE(dialog.PB->Buffer(), nullptr);
        const QImage shown = dialog.PB->Buffer()->convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
        const QRgb square = shown.pixel(kWidth / 2, 60), below = shown.pixel(kWidth / 2, kHeight - 60);
        EXPECT_GT(qRed(square), 240) << std::hex << square;
        EXPECT_LT(qRed(below), 120) << std::hex << below;
        EXPECT_EQ(qRed(below), qBlue(below)) << "grey";
        dialog.cmdCancel->click();
    }
}

}  // namespace
}  // namespace filtertest
