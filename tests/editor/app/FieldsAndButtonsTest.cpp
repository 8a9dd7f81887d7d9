// The preview surface's mouse, the inline frame-count field, the skin-button dispatch and the menu
// routing, replayed on the editor's bench.
#include "tests/editor/app/InputFixture.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/frmMainAttach.h"
#include "editor/app/frmMainButtons.h"
#include "editor/app/frmMainFields.h"
#include "editor/app/frmMainMenus.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UINeighbours.h"

namespace inputtest {
namespace {

const QString kReturn = QString(QChar(13));

class FieldsAndButtons : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        TwoFrames(640, 480, 640, 480);
        Edit().InitCreatePreview(false);
        Layout();
        mFrames = std::make_unique<TextFieldAS>(mMain.get());
        UI::Neighbours.txtFrames = mFrames.get();
    }
    void TearDown() override {
        mFrames.reset();
        InputFixture::TearDown();
    }
    // Types `text` into the frame-count field opened over label 66 and presses Return; True when
    // the field closed.
    bool TypeFrames(const QString& text) {
        mFrames->show();
        mFrames->setText(text);
        EXPECT_TRUE(App::txtFrames_KeyDown(*mFrames, kReturn));
        return mFrames->isHidden();
    }
    std::unique_ptr<TextFieldAS> mFrames;
};

TEST_F(FieldsAndButtons, TheFrameCountFieldTakesASequencesFullLengthWithinTheMorphLimits) {
    Local::NOWSEQ->StayFrames = {5, 5};
    const struct {
        const char* text;
        bool taken;
        int32_t morph;
    } cases[] = {
        {"12", true, 2}, {"11", false, 2}, {"1009", true, 999}, {"1010", false, 999},
        {"12.9", true, 2}, {"abc", false, 2}, {"", false, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeFrames(QString::fromLatin1(c.text)), c.taken) << c.text;
        EXPECT_EQ(Local::NOWSEQ->Frames(), c.morph) << c.text;
        EXPECT_EQ(Local::NOWSEQ->StayFrames[0], 5);
        EXPECT_EQ(Local::NOWSEQ->StayFrames[1], 5);
    }
}

TEST_F(FieldsAndButtons, TheFrameCountFieldOffersTheNumberReturnReadsBack) {
    Local::NOWSEQ->StayFrames = {5, 5};
    Local::NOWSEQ->Frames(40);
    App::FillControlNeighbours();
    // A click on the frame-count label (control 66) fills and opens the field.
    UIControl& label = *Local::uiCont[66];
    ASSERT_TRUE(label.Live());
    const int32_t x = label.Left + 1, y = label.Top + 1;
    mMain->PB_MouseMove(x, y);
    mMain->PB_MouseDown(x, y);
    mMain->PB_MouseUp(x, y);
    ASSERT_FALSE(mFrames->isHidden());
    EXPECT_EQ(mFrames->text(), QStringLiteral("50"));
    // Return on the number offered changes nothing.
    EXPECT_TRUE(App::txtFrames_KeyDown(*mFrames, kReturn));
    EXPECT_EQ(Local::NOWSEQ->Frames(), 40);
    EXPECT_EQ(Local::NOWSEQ->FullFrames(), 50);
}

TEST_F(FieldsAndButtons, EscapeAndLostFocusCloseTheFrameCountFieldWithoutApplying) {
    const int32_t before = Local::NOWSEQ->Frames();
    mFrames->show();
    mFrames->setText(QStringLiteral("500"));
    EXPECT_TRUE(App::txtFrames_KeyDown(*mFrames, QString(QChar(27))));
    EXPECT_TRUE(mFrames->isHidden());
    mFrames->show();
    App::txtFrames_LostFocus(*mFrames);
    EXPECT_TRUE(mFrames->isHidden());
    EXPECT_FALSE(App::txtFrames_KeyDown(*mFrames, QStringLiteral("7")));  // typing reaches the field
    EXPECT_EQ(Local::NOWSEQ->Frames(), before);
}

}  // namespace
}  // namespace inputtest
