// Every window of the player as a user meets it, with the packaged DejaVu Sans: the main window with
// its panel, the about box and the error box. Each shown text fits the room its control gives it and
// stands out of what is drawn behind it; check marks stand out too.
#include "tests/player/PlayerWindowFixture.h"

#include "player/frmAbout.h"
#include "tests/editor/PinnedFont.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ReadableWalk.h"

#include "editor/ui/PushButtonCP.h"

#include <QMessageBox>

namespace {

using namespace playertest;
using testsupport::UnreadableTexts;

class PlayerReadableTest : public PlayerWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::PinFont(QFont(QStringLiteral("DejaVu Sans"), 9)))
            << "the packaged font fonts-dejavu-core is missing";
    }
    QStringList faults;
};

TEST_F(PlayerReadableTest, EveryTextFitsAndStandsOutInEveryWindow) {
    ASSERT_TRUE(Open(CopyRendered()));
    LoadAll();
    QCoreApplication::processEvents();
    faults << UnreadableTexts(&W(), QStringLiteral("player"));

    bool aboutSeen = false;
    WhenShown<player::frmAbout>([&](player::frmAbout* box) {
        aboutSeen = true;
        faults << UnreadableTexts(box, QStringLiteral("About"));
        box->close();
    });
    QTest::mouseClick(W().cmdAbout, Qt::LeftButton);
    EXPECT_TRUE(aboutSeen);

    // The box the player shows when a package cannot be read.
    bool errorSeen = false;
    mMessages.look = [&](QMessageBox* box) {
        errorSeen = true;
        faults << UnreadableTexts(box, QStringLiteral("Error box"));
    };
    player::Local::ErrInfoMsgBox(QStringLiteral("This executable file is corrupt!"));
    EXPECT_TRUE(errorSeen);

    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " unreadable texts:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
