// The caption dialog's preview on the real engine, replayed as a user works it: the preview's size
// and scale, moving the caption by dragging and with the arrow keys, alignment in the room, the
// background of each target, and the dialog's window against kept pictures.
#include "tests/editor/dialogs/CaptionFixture.h"

#include "editor/dialogs/CaptionRules.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace captiontest {
namespace {

// Replays mouse and key input on the dialog's preview P and reads the outcome from mEditCaption,
// mBound, PBImage and the position fields. SetUp makes the two key frames; movie size and captions
// must be set before Open, since the dialog takes them up when it is built. Positions are
// fractions of the frame, so at scale 1 a drag of 40 pixels over a width of 320 adds 0.125 to
// XPos. The tests leave by cmdCancel, so the edits stay in the dialog's working copy.
class CaptionPreview : public CaptionBench {
protected:
    void SetUp() override {
        CaptionBench::SetUp();
        // Without this check Frames would run on a bench whose own setup had failed, because a
        // fatal assertion there returns only from the base method.
        if (HasFatalFailure()) return;
        Frames();
    }
    // A movie caption with that text and alignment set before the dialog opens.
    void MovieCaption(const QString& text, int32_t alignment = 0, float x = 0.1f, float y = 0.5f) {
        auto c = CaptionRules::NewCaption();
        c->Text = text;
        c->Alignment = alignment;
        c->XPos = x;
        c->YPos = y;
        Local::MORPH->Caption(c);
    }
    // P's origin is mapped into the dialog's coordinates, which holds even if P sits inside
    // another child widget.
    static QRect PlaceOfP(const frmCaption& dialog) {
        return QRect(dialog.P->mapTo(&dialog, QPoint(0, 0)), dialog.P->size());
    }
};

TEST_F(CaptionPreview, AWideMovieIsShrunkIntoTheFrameBox) {
    Local::MORPH->Width(1920);
    Local::MORPH->Height(1080);
    auto dialog = Open(2);
    // The room is 483 x 296 and the width is the tighter side: 483 / 1920 = 0.2515625. The height
    // is 1080 times that, 271.69, cut to 271. The spare 25 rows are halved to 12, which puts the
    // top at 22 + 12 = 34.
    EXPECT_EQ(PlaceOfP(*dialog), QRect(206 + 24, 34, 483, 271));
    EXPECT_FLOAT_EQ(dialog->ViewScale, 0.2515625f);
    EXPECT_EQ(dialog->PBImage.size(), QSize(483, 271));
    EXPECT_TRUE(dialog->P->isVisible());
    dialog->cmdCancel->click();
}

TEST_F(CaptionPreview, AFrameThatFitsIsShownAtScaleOneCentred) {
    auto dialog = Open(0);
    // A frame smaller than the room is not enlarged. The spare space is halved with integer
    // division: 163 / 2 = 81 gives x = 311, and 56 / 2 = 28 gives y = 50.
    EXPECT_EQ(PlaceOfP(*dialog), QRect(206 + 24 + (483 - kWidth) / 2, 22 + (296 - kHeight) / 2, kWidth, kHeight));
    EXPECT_FLOAT_EQ(dialog->ViewScale, 1.0f);
    dialog->cmdCancel->click();
}

TEST_F(CaptionPreview, ArrowKeysMoveByOnePreviewPixelAndTenWithCtrl) {
    MovieCaption(QStringLiteral("Keys"));
    auto dialog = Open(2);
    // The keys reach the preview once a press has given it the focus.
    QTest::mouseClick(dialog->P, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(dialog->P->hasFocus());
    const float x0 = dialog->mEditCaption->XPos, y0 = dialog->mEditCaption->YPos;
    Key(*dialog, Qt::Key_Right);
    // The sum is made in double and then narrowed, with a step of 1 / 320 = 0.003125.
    EXPECT_FLOAT_EQ(dialog->mEditCaption->XPos, float(double(x0) + 1.0 / kWidth));
    Key(*dialog, Qt::Key_Left, Qt::ControlModifier);
    // One pixel right and ten left make nine to the left of the start, not ten.
    EXPECT_NEAR(dialog->mEditCaption->XPos, x0 - 9.0 / kWidth, 1e-6);
    Key(*dialog, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_NEAR(dialog->mEditCaption->YPos, y0 + 10.0 / kHeight, 1e-6);
    EXPECT_EQ(dialog->txtPos[1]->text(), CaptionRules::PositionText(dialog->mEditCaption->YPos));
    // A key that is no arrow has to leave the position as it was.
    Key(*dialog, Qt::Key_A);
    EXPECT_NEAR(dialog->mEditCaption->YPos, y0 + 10.0 / kHeight, 1e-6);
    dialog->cmdCancel->click();
}

TEST_F(CaptionPreview, DraggingMovesTheCaptionWithoutLimit) {
    MovieCaption(QStringLiteral("Drag me"));
    auto dialog = Open(2);
    // The box is copied because mBound changes as the caption is dragged.
    const QRectF before(QPointF(dialog->mBound.x1, dialog->mBound.y1), QPointF(dialog->mBound.x2, dialog->mBound.y2));
    ASSERT_GT(before.width(), 10);
    const QPoint from = BoxCentre(*dialog);
    Drag(*dialog, from, from + QPoint(40, -20));
    // At scale 1 the expected position is 0.1 + 0.125 = 0.225 across and 0.5 - 20 / 240 = 0.4167
    // down.
    EXPECT_NEAR(dialog->mEditCaption->XPos, 0.1 + 40.0 / kWidth, 1e-5);
    EXPECT_NEAR(dialog->mEditCaption->YPos, 0.5 - 20.0 / kHeight, 1e-5);
    EXPECT_NEAR(dialog->mBound.x1, before.left() + 40, 1.01);
    EXPECT_EQ(dialog->txtPos[0]->text(), CaptionRules::PositionText(dialog->mEditCaption->XPos));
    // Far beyond the frame's bottom right.
    Drag(*dialog, BoxCentre(*dialog), BoxCentre(*dialog) + QPoint(600, 500));
    // From 0.225 and 0.4167 the second drag leads to about 2.1 and 2.5, so a limit at the frame's
    // edge would show here.
    EXPECT_GT(dialog->mEditCaption->XPos, 1.0f);
    EXPECT_GT(dialog->mEditCaption->YPos, 1.0f);
    dialog->cmdCancel->click();
}

TEST_F(CaptionPreview, APressWithoutAMoveIntoTheBoxStartsNoDrag) {
    MovieCaption(QStringLiteral("Still"));
    auto dialog = Open(2);
    const QPoint centre = BoxCentre(*dialog);
    // The pointer last rested outside the box.
    QMouseEvent away(QEvent::MouseMove, QPointF(1, 1), dialog->P->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dialog->P, &away);
    // The press itself is inside the box, yet what counts is where the pointer last moved. Drag
    // sends a move to its starting point first, which is why it does pick the caption up.
    QTest::mousePress(dialog->P, Qt::LeftButton, {}, centre);
    QMouseEvent drag(QEvent::MouseMove, QPointF(centre + QPoint(30, 30)),
                     dialog->P->mapToGlobal(QPointF(centre + QPoint(30, 30))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(dialog->P, &drag);
    QTest::mouseRelease(dialog->P, Qt::LeftButton, {}, centre + QPoint(30, 30));
    EXPECT_FLOAT_EQ(dialog->mEditCaption->XPos, 0.1f);
    EXPECT_FLOAT_EQ(dialog->mEditCaption->YPos, 0.5f);
    dialog->cmdCancel->click();
}

TEST_F(CaptionPreview, AlignmentShiftsTheBoxWithinItsRoom) {
    // The room runs from XPos to the right edge. Alignment 0 puts the box at its left, so the box
    // moves the full 40. Alignment 1 centres it, and a room 40 narrower moves the centre by 20.
    // Alignment 2 holds it at the right edge, where it does not move. 5 and 6 are 1 and 2 with the
    // bit 4 added, and the box then starts at XPos as with 0.
    struct Case {
        int32_t alignment;
        double boxMovesBy;  // for a drag of 40 pixels to the right
        bool atRightEdge;
    } cases[] = {{0, 40, false}, {1, 20, false}, {2, 0, true}, {5, 40, false}, {6, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        MovieCaption(QStringLiteral("Aligned"), c.alignment, 0.1f, 0.4f);
        auto dialog = Open(2);
        const float left = dialog->mBound.x1;
        if (c.atRightEdge) {
            EXPECT_NEAR(dialog->mBound.x2, kWidth, 1.01);
        }
        if (c.alignment >= 4) {
            EXPECT_NEAR(left, 0.1 * kWidth, 1.01) << "the vertical bit shifts nothing";
        }
        Drag(*dialog, BoxCentre(*dialog), BoxCentre(*dialog) + QPoint(40, 0));
        EXPECT_NEAR(dialog->mBound.x1 - left, c.boxMovesBy, 1.01);
        EXPECT_NEAR(dialog->mEditCaption->XPos, 0.1 + 40.0 / kWidth, 1e-5) << "the position follows the drag";
        if (c.atRightEdge) {
            EXPECT_NEAR(dialog->mBound.x2, kWidth, 1.01);
        }
        dialog->cmdCancel->click();
    }
}

TEST_F(CaptionPreview, AnEmptyTextKeepsTheLastBoxDraggable) {
    MovieCaption(QStringLiteral("Gone"));
    auto dialog = Open(2);
    const Local::EDITRECT box = dialog->mBound;
    // Clearing the field empties the working caption at once, but mBound keeps the box of the last
    // text. That box is what the drag below takes hold of, and 24 of 240 pixels bring YPos to 0.6.
    dialog->txtText->clear();
    EXPECT_TRUE(dialog->mEditCaption->Text.isEmpty());
    EXPECT_EQ(dialog->mBound.x1, box.x1);
    Drag(*dialog, BoxCentre(*dialog), BoxCentre(*dialog) + QPoint(0, 24));
    EXPECT_NEAR(dialog->mEditCaption->YPos, 0.5 + 24.0 / kHeight, 1e-5);
    dialog->cmdCancel->click();
}

TEST_F(CaptionPreview, TheMovieShowsTheMixerWhileItIsShownAndTheSequenceTheMorph) {
    Local::FaceMixerVisible = true;
    auto sequence = Open(1);
    // The mixer is marked visible, yet opening the dialog for the sequence must not ask for its
    // composite.
    EXPECT_EQ(mModelHost->composites, 0);
    const QImage morph = sequence->PBImage;
    sequence->cmdCancel->click();
    auto movie = Open(2);
    EXPECT_EQ(mModelHost->composites, 1);
    // The stand-in composite is the first key frame alone: red on its left, blue on its right.
    const QRgb left = movie->PBImage.pixel(10, kHeight - 10), right = movie->PBImage.pixel(kWidth - 10, kHeight - 10);
    // The samples lie 10 pixels in from the sides at y = 230, well below the white block. The
    // source colours have 200 in the channel checked, so 150 leaves a margin.
    EXPECT_GT(qRed(left), 150) << std::hex << left;
    EXPECT_GT(qBlue(right), 150) << std::hex << right;
    EXPECT_NE(morph.pixel(10, kHeight - 10), left) << "the sequence shows the morph, not the mixer";
    movie->cmdCancel->click();
}

TEST_F(CaptionPreview, TheWindowLooksAsKeptForEachTarget) {
    const testsupport::KeptLocale english;
    for (int target : {0, 1, 2}) {
        SCOPED_TRACE(target);
        auto caption = CaptionRules::NewCaption();
        caption->Name = QStringLiteral("DejaVu Sans");
        caption->Text = QStringLiteral("Target %1").arg(target);
        // Apart, so that each background shows the captions below the edited one and not the edited one.
        caption->XPos = 0.05f + 0.2f * float(target);
        // The three captions land at (0.05, 0.05), (0.25, 0.35) and (0.45, 0.65).
        caption->YPos = 0.05f + 0.3f * float(target);
        caption->BSize = 1;
        // The captions of earlier rounds stay in place, so the order of targets matters: the
        // window for the movie is taken with the key frame's and the sequence's captions already
        // set.
        if (target == 0) Local::EF[0]->Caption(caption);
        if (target == 1) Local::NOWSEQ->Caption(caption);
        if (target == 2) Local::MORPH->Caption(caption);
        auto dialog = Open(target);
        // The list's rows are the machine's fonts: the picture shows two fixed ones.
        dialog->lstFont->clear();
        dialog->lstFont->addItems({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        dialog->lstFont->setCurrentRow(0);
        QApplication::processEvents();
        // The whole window is compared, widgets included, with 8 allowed per channel instead of
        // the default 2.
        CompareWithKept(dialog->grab().toImage(), QStringLiteral("CaptionWindowTarget%1").arg(target), 8);
        dialog->cmdCancel->click();
    }
}

}  // namespace
}  // namespace captiontest
