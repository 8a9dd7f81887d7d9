// The options window reached as the user reaches it: the Tools menu's options command, through the
// editor's wiring, shows the window modally, and what is chosen there reaches the settings.
#include "editor/app/EditorCommands.h"
#include "editor/app/EditorWiring.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditMenus.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/dialogs/EditOptionFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace dialogtest {
namespace {

class EditOptionMenu : public EditOptionFixture {
protected:
    void SetUp() override {
        EditOptionFixture::SetUp();
        mHooks = Edit::CommandHooks();
        mCommands = App::Commands();
        App::WireEditorParts();
    }
    void TearDown() override {
        Edit::CommandHooks() = mHooks;
        App::Commands() = mCommands;
        EditOptionFixture::TearDown();
    }
    Edit::EditCommandHooks mHooks;
    App::EditorCommands mCommands;
};

TEST_F(EditOptionMenu, ToolsOptionsShowsTheWindowAndOkKeepsTheChoice) {
    EXPECT_TRUE(Edit::CommandAvailable(7, 9));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmEditOption*>(QApplication::activeModalWidget());
        if (!w) return;
        shown = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Options"));
        EXPECT_FALSE(w->cmdApply->isEnabled());
        w->pDot_MouseDown(0, 30, 5);
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    });
    App::MenuAction(QStringLiteral("mnuToolsSub"), 9);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Local::PROF->DotStyle(0), 2);
    EXPECT_EQ(JournalCalls("DotStyleMake").size(), 1u);
    // A closed window is made anew at the next opening, from the settings.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmEditOption*>(QApplication::activeModalWidget());
        if (!w) return;
        EXPECT_EQ(w->DotStyle[0], 2);
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    });
    App::MenuAction(QStringLiteral("mnuToolsSub"), 9);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace dialogtest
