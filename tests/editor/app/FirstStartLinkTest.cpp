// The first start's set-up window, before the main window exists: its "Get more languages" link,
// when nothing on the system opens the page, says so and why, as the same link of Tools > Choose
// Language does later.
#include "editor/dialogs/config/frmConfig.h"
#include "editor/edit/EditHelp.h"
#include "editor/foundation/LocalAutoOpen.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/WidgetMouse.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fstream>

namespace apptest {
namespace {

class FirstStartLink : public AppSandbox {};

TEST_F(FirstStartLink, GetMoreLanguagesSaysSoWhenNothingOpensThePage) {
    StartLikeTheProgram();
    // A user who has chosen no language yet: the set-up window comes first (the diagnosis is done
    // and the wizard declined, so that the main window follows it).
    QDir().mkpath(QString::fromStdString(data.File("Korvenix Blendivore")));
    std::ofstream(SettingsFile()) << "[System]\nDiagnosed=1\nDontShowWizard=1\n";
    // A desktop opener that finds nothing to hand the page to, as xdg-open does with no browser set
    // up (status 3).
    const std::string opener = data.File("xdg-open");
    std::ofstream(opener) << "#!/bin/sh\nexit 3\n";
    QFile::setPermissions(QString::fromStdString(opener), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString savedOpener = Local::DesktopOpener;
    Local::DesktopOpener = QString::fromStdString(opener);

    bool clicked = false;
    WhenShown<frmConfig>([&clicked](frmConfig* window) {
        RunEventsFor(100);
        clicked = true;
        testsupport::SendMouse(*window->lblLan[3], QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        testsupport::SendMouse(*window->lblLan[3], QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
        RunEventsFor(300);
        // Next through the set-up's pages until it ends.
        for (int i = 0; i < 10 && window->isVisible(); ++i) {
            window->cmdOK->click();
            RunEventsFor(50);
        }
    });
    const int started = Start();
    Local::DesktopOpener = savedOpener;
    ASSERT_TRUE(clicked) << "the set-up window did not come";
    const QString says = QStringLiteral("\"%1#languages\" cannot be opened: no program").arg(Edit::HelpPageUrl().toString());
    int told = 0;
    for (const QString& m : messages) told += m.startsWith(says);
    EXPECT_EQ(told, 1) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(started, -1);
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

}  // namespace
}  // namespace apptest
