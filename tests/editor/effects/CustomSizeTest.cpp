// The custom movie size dialog: its numbers without widgets, and the dialog as a user meets it on
// the editor controller's real-engine bench, typing, leaving fields, OK, Cancel and Escape.
#include "tests/editor/effects/SeqEffectFixture.h"

#include "editor/effects/CustomSizeRules.h"
#include "editor/effects/frmCustomSize.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QCheckBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace seqeffecttest {

TEST(CustomSizeRules, NumbersProportionsAndLimits) {
    using namespace CustomSizeRules;
    const struct {
        const char* text;
        int32_t n;
    } fields[] = {{"12.9", 12}, {"640x480", 640}, {"abc", 0}, {"", 0}, {"-5", -5}, {"1e400", INT32_MAX},
                  {"-1e400", INT32_MIN}, {"nan", 0}, {"inf", 0}, {"99999999999", INT32_MAX}};
    for (const auto& f : fields) EXPECT_EQ(FieldNumber(QString::fromLatin1(f.text)), f.n) << f.text;
    EXPECT_EQ(Proportional(1280, 1920, 1080), 720);
    EXPECT_EQ(Proportional(100, 1080, 1920), 178);
    EXPECT_EQ(Proportional(0, 4, 3), 0);
    EXPECT_EQ(Proportional(1, 4, 3), 1);
    // No proportion to keep: the other field stays as it is, and nothing is divided by zero.
    EXPECT_EQ(Proportional(500, 0, 300), -1);
    EXPECT_EQ(Proportional(500, 300, 0), -1);
    EXPECT_EQ(Proportional(INT32_MAX, 1, 1000), INT32_MAX);
    EXPECT_EQ(Checked(0, 4096), 1);
    EXPECT_EQ(Checked(-5, 4096), 1);
    EXPECT_EQ(Checked(5000, 4096), 4096);
    EXPECT_EQ(Checked(640, 4096), 640);
}

class CustomSizeDialog : public SeqEffectFixture {
protected:
    void SetUp() override {
        SeqEffectFixture::SetUp();
        Local::MAX_WIDTH = 8192;
        Local::MAX_HEIGHT = 2000;
        mHost->InitView();  // the main window laid out, as the preview's rebuilding needs
    }
    void TearDown() override {
        Local::MAX_WIDTH = 0;
        Local::MAX_HEIGHT = 0;
        SeqEffectFixture::TearDown();
    }
    // The dialog shown as the menu shows it; `steps` runs on it while it is open.
    void Run(std::function<void(frmCustomSize*)> steps) {
        WhenShown<frmCustomSize>([steps](frmCustomSize* d) {
            steps(d);
            // A dialog that OK did not close fails the test instead of hanging it.
            QPointer<frmCustomSize> open = d;
            QTimer::singleShot(2000, [open] {
                if (open && open->isVisible()) {
                    ADD_FAILURE() << "the dialog is still open";
                    open->reject();
                }
            });
        });
        frmCustomSize::ShowModal(mMain.get());
    }
    static void Typed(TextFieldAS* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    static void Leave(TextFieldAS* field) { field->LostFocus(); }
};

TEST_F(CustomSizeDialog, TheLockKeepsTheProportionOfTheSizeAtOpening) {
    clsMovie& movie = *Local::MORPH;
    movie.CustomWidth(1920);
    movie.CustomHeight(1080);
    movie.SizeMode = 0;
    QStringList seen;
    Run([&seen](frmCustomSize* d) {
        EXPECT_TRUE(d->chkOption->isChecked());
        EXPECT_TRUE(d->pAspect->isVisibleTo(d));
        EXPECT_EQ(d->txtOption[0]->text(), QStringLiteral("1920"));
        Typed(d->txtOption[0], QStringLiteral("1280"));
        seen << d->txtOption[1]->text();
        Typed(d->txtOption[1], QStringLiteral("100"));
        seen << d->txtOption[0]->text();
        d->cmdOK->click();
    });
    EXPECT_EQ(seen, (QStringList{QStringLiteral("720"), QStringLiteral("178")}));
    EXPECT_EQ(movie.CustomWidth(), 178);
    EXPECT_EQ(movie.CustomHeight(), 100);
    EXPECT_EQ(movie.SizeMode, 3);
    EXPECT_TRUE(Local::EDIT->EditChange);
}

TEST_F(CustomSizeDialog, LeftFieldsAreHeldToOneAndTheLimit) {
    clsMovie& movie = *Local::MORPH;
    movie.CustomWidth(4);
    movie.CustomHeight(3);
    Run([](frmCustomSize* d) {
        Typed(d->txtOption[0], QStringLiteral("0"));
        EXPECT_EQ(d->txtOption[1]->text(), QStringLiteral("0"));
        Leave(d->txtOption[0]);
        EXPECT_EQ(d->txtOption[0]->text(), QStringLiteral("1"));
        EXPECT_EQ(d->txtOption[1]->text(), QStringLiteral("1"));
        d->chkOption->click();
        EXPECT_FALSE(d->pAspect->isVisibleTo(d));
        for (const auto& [typed, shown] : {std::pair{"12.9", "12"}, std::pair{"640x480", "640"}, std::pair{"abc", "1"},
                                           std::pair{"", "1"}, std::pair{"-5", "1"}, std::pair{"99999", "8192"}}) {
            Typed(d->txtOption[0], QString::fromLatin1(typed));
            EXPECT_EQ(d->txtOption[1]->text(), QStringLiteral("1")) << "the lock is off";
            Leave(d->txtOption[0]);
            EXPECT_EQ(d->txtOption[0]->text(), QString::fromLatin1(shown)) << typed;
        }
        d->cmdCancel->click();
    });
    EXPECT_EQ(movie.CustomWidth(), 4);
    EXPECT_EQ(movie.CustomHeight(), 3);
}

TEST_F(CustomSizeDialog, AHeightBeyondTheLimitBringsTheWidthDownWithIt) {
    clsMovie& movie = *Local::MORPH;
    movie.CustomWidth(1920);
    movie.CustomHeight(1080);
    Run([](frmCustomSize* d) {
        Typed(d->txtOption[0], QStringLiteral("4000"));
        EXPECT_EQ(d->txtOption[1]->text(), QStringLiteral("2250"));
        QTest::keyClick(d->txtOption[0], Qt::Key_Return);  // Return presses OK
    });
    EXPECT_EQ(movie.CustomHeight(), 2000);
    EXPECT_EQ(movie.CustomWidth(), 3556);
    EXPECT_EQ(movie.SizeMode, 3);
}

TEST_F(CustomSizeDialog, OkWithTheSameSizeChangesOnlyAnotherMode) {
    clsMovie& movie = *Local::MORPH;
    movie.CustomWidth(640);
    movie.CustomHeight(480);
    movie.SizeMode = 3;
    Run([](frmCustomSize* d) { d->cmdOK->click(); });
    EXPECT_FALSE(Local::EDIT->EditChange);
    movie.SizeMode = 9;
    Run([](frmCustomSize* d) { d->cmdOK->click(); });
    EXPECT_EQ(movie.SizeMode, 3);
    EXPECT_TRUE(Local::EDIT->EditChange);
    EXPECT_EQ(movie.CustomWidth(), 640);
}

TEST_F(CustomSizeDialog, CancelAndEscapeChangeNothing) {
    clsMovie& movie = *Local::MORPH;
    movie.CustomWidth(640);
    movie.CustomHeight(480);
    movie.SizeMode = 0;
    Run([](frmCustomSize* d) {
        Typed(d->txtOption[0], QStringLiteral("320"));
        d->cmdCancel->click();
    });
    Run([](frmCustomSize* d) {
        Typed(d->txtOption[0], QStringLiteral("320"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(movie.CustomWidth(), 640);
    EXPECT_EQ(movie.CustomHeight(), 480);
    EXPECT_EQ(movie.SizeMode, 0);
    EXPECT_FALSE(Local::EDIT->EditChange);
}

}  // namespace seqeffecttest
