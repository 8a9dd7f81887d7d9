// The options window's bench.
#include "tests/editor/dialogs/EditOptionFixture.h"

#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace dialogtest {

// The globals changed here outlive a test, so their values are kept first and TearDown puts them
// back.
void EditOptionFixture::SetUp() {
    DialogFixture::SetUp();
    mMaxWidth = Local::MAX_WIDTH;
    mMaxHeight = Local::MAX_HEIGHT;
    mShowGrid = Local::ShowGrid;
    // These limits are also the upper ends of the custom width and height fields, so the ranges
    // the tests expect depend on them.
    Local::MAX_WIDTH = 4096;
    Local::MAX_HEIGHT = 2160;
    // With the grid hidden the grid fields do not turn Apply on; a test that wants that shows the
    // grid itself.
    Local::ShowGrid = false;
    TwoFrames(640, 480, 640, 480);
    Edit().InitCreatePreview(false);
    Layout();
    // Done last, so that a test's counts leave out what the set-up itself caused.
    mEditHost->calls.clear();
    ClearJournal();
}

void EditOptionFixture::TearDown() {
    // The window goes first, while the settings and the bench it works on still exist.
    W.reset();
    Local::MAX_WIDTH = mMaxWidth;
    Local::MAX_HEIGHT = mMaxHeight;
    Local::ShowGrid = mShowGrid;
    Local::NoAutoChange = false;
    DialogFixture::TearDown();
}

void EditOptionFixture::Open() {
    // Opening again replaces the previous window, which is destroyed only after the new one has
    // been made.
    W = std::make_unique<frmEditOption>();
    W->show();
    W->activateWindow();
    // Focus moves only in an active window, and the field helpers depend on focus. A failure here
    // returns from Open, not from the calling test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(W.get()));
}

void EditOptionFixture::ClickSwatch(int i, const std::function<void(frmChooseRGBA&)>& answer) {
    bool answered = false;
    // The press below does not return while the modal chooser is open, so the answer is queued
    // beforehand and runs inside the chooser's own event loop.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<frmChooseRGBA*>(QApplication::activeModalWidget());
        if (!chooser) return;
        answered = true;
        answer(*chooser);
    });
    Press(W->pColor[size_t(i)], QPoint(20, 8));
    Release(W->pColor[size_t(i)], QPoint(20, 8));
    EXPECT_TRUE(answered) << "the chooser did not open for swatch " << i;
}

std::function<void(frmChooseRGBA&)> EditOptionFixture::ChooseOk(uint32_t argb) {
    return [argb](frmChooseRGBA& c) {
        // The chooser's fields run red, green, blue, alpha, while the number starts with alpha:
        // 0x80102030 is typed as 16, 32, 48, 128.
        const int parts[4] = {int((argb >> 16) & 255), int((argb >> 8) & 255), int(argb & 255), int(argb >> 24)};
        // Each field is left for the next one, and alpha for red, so all four texts are taken
        // before OK is clicked.
        for (int k = 0; k < 4; ++k)
            TypeAndLeave(c.txtColor[size_t(k)], QString::number(parts[k]), c.txtColor[size_t((k + 1) % 4)]);
        QTest::mouseClick(c.cmdOK, Qt::LeftButton);
    };
}

std::function<void(frmChooseRGBA&)> EditOptionFixture::ChooseCancel() {
    return [](frmChooseRGBA& c) {
        // The typed red is taken by the chooser before Cancel, which therefore has something to
        // discard.
        TypeAndLeave(c.txtColor[0], QStringLiteral("12"), c.txtColor[1]);
        QTest::mouseClick(c.cmdCancel, Qt::LeftButton);
    };
}

void EditOptionFixture::PressDot(int i, int x) {
    Press(W->pDot[size_t(i)], QPoint(x, 7));
    Release(W->pDot[size_t(i)], QPoint(x, 7));
}

void EditOptionFixture::TypeField(int i, const QString& text) {
    TypeAndLeave(W->txtOption[size_t(i)], text, W->cmdCancel);
}

QString EditOptionFixture::FieldAfter(int i, const QString& text) {
    const int tabs[12] = {2, 2, 2, 1, 2, 2, 1, 1, 3, 0, 0, 3};
    W->tabPage->setCurrentIndex(tabs[i]);
    TypeField(i, text);
    return W->txtOption[size_t(i)]->text();
}

void EditOptionFixture::Restart() {
    // The order matters: opening reads the file, so changes not yet written back would be lost.
    ASSERT_TRUE(Local::PROF->WriteBack());
    // The settings object is replaced, so a reference taken to the old one must not be used after
    // a restart.
    Local::PROF = mSandbox.Open();
}

}  // namespace dialogtest
