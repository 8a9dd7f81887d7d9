// Captions much larger than the frame, reaching past its edges, on the real engine off screen: the
// frames rendered with a key frame's, the sequence's and the movie's caption, at the movie's size and
// at a smaller one, and the caption window's preview, each the picture kept of them.
#include "tests/editor/dialogs/CaptionFixture.h"

#include "editor/dialogs/CaptionRules.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"

#include <QApplication>

namespace captiontest {
namespace {

struct Large {
    const char* text;
    int32_t TSize, BSize, SDDistance, SDSize, alignment;
    float x, y;
};

std::shared_ptr<CaptionPack> CaptionOf(const Large& l) {
    auto c = CaptionRules::NewCaption();
    c->Name = QStringLiteral("DejaVu Sans");
    c->Text = QString::fromUtf8(l.text);
    c->TSize = l.TSize;
    c->BSize = l.BSize;
    c->BColor = int32_t(0xFFC02020u);
    c->SDDistance = l.SDDistance;
    c->SDSize = l.SDSize;
    c->Alignment = l.alignment;
    c->XPos = l.x;
    c->YPos = l.y;
    return c;
}

// Reaching past the left and bottom edges; past the right and bottom ones, starting above the frame;
// past the right and top ones.
constexpr Large kSequence{"Anna & Ben", 160, 5, 10, 9, 0, -0.2f, 0.0f};
constexpr Large kMovie{"Wave", 300, 0, 6, 5, 0, 0.55f, -0.3f};
constexpr Large kKeyFrame{"Hi there", 200, 3, 4, 3, 0, 0.75f, -0.5f};

class CaptionPastTheFrame : public CaptionBench {};

TEST_F(CaptionPastTheFrame, FramesWithCaptionsReachingPastTheEdgesLookAsKept) {
    Local::MORPH->Width(kWidth);
    Local::MORPH->Height(kHeight);
    Frames();
    // As the caption window's OK gives each its caption.
    ASSERT_TRUE(Local::EF[0]->CaptionStart());
    Local::EDIT->ChangeCaption(CaptionOf(kKeyFrame));
    Local::NOWSEQ->Caption(CaptionOf(kSequence));
    Local::NOWSEQ->PushSF();
    Local::MORPH->Caption(CaptionOf(kMovie));
    // At the size the captions are laid out for, and scaled down as a preview shows them.
    CompareWithKept(RenderMovieFrame(), QStringLiteral("CaptionPastTheFrame"), 0);
    CompareWithKept(RenderMovieFrame(200, 150), QStringLiteral("CaptionPastTheFrameSmaller"), 0);
}

TEST_F(CaptionPastTheFrame, TheCaptionWindowShowsALargeCaptionAsKept) {
    // A movie larger than the preview: the caption is shown scaled down.
    Local::MORPH->Width(640);
    Local::MORPH->Height(480);
    Frames(640, 480);
    Large lower = kSequence;
    lower.y = 0.3f;
    Local::MORPH->Caption(CaptionOf(lower));
    auto dialog = Open(2);
    ASSERT_LT(dialog->ViewScale, 1.0f);
    ASSERT_NE(dialog->P->Handle(), nullptr);
    QApplication::processEvents();
    CompareWithKept(dialog->P->Handle()->Image(), QStringLiteral("CaptionWindowPastTheFrame"), 0);
    // The box outlined is the caption's whole box, most of it beyond the preview.
    EXPECT_LT(dialog->mBound.x1, 0);
    EXPECT_GT(dialog->mBound.y2, float(dialog->P->height()));
    dialog->cmdCancel->click();
}

}  // namespace
}  // namespace captiontest
