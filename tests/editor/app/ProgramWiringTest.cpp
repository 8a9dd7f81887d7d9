// The running editor wired as main() wires it, on the real engine: the main window's command table
// has no empty entry; File > Open Recent opens a recent project, asking first about unsaved changes;
// the skin's add-dot check boxes keep their settings; the movie-size popup shows the sizes.
#include "editor/app/EditorCommands.h"
#include "editor/app/frmMainButtons.h"
#include "editor/edit/EditMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIControl.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace apptest {
namespace {

TEST_F(ProgramWiring, EveryEntryOfTheCommandTableIsFilled) {
    StartWithTwoPictures();
    const App::EditorCommands& c = App::Commands();
    for (int32_t m = 0; m < App::kMenus; ++m) EXPECT_TRUE(c.MenuFunc[size_t(m)]) << "MenuFunc " << m;
    const struct {
        const char* entry;
        bool filled;
    } entries[] = {
        {"TransformSelect", bool(c.TransformSelect)},
        {"MenuCheckEnabled", bool(c.MenuCheckEnabled)},
        {"CheckMovieSizeMenu", bool(c.CheckMovieSizeMenu)},
        {"ProjectOpenSamples", bool(c.ProjectOpenSamples)},
        {"FileRecentClick", bool(c.FileRecentClick)},
        {"LoadSource", bool(c.LoadSource)},
        {"SetEditFrame", bool(c.SetEditFrame)},
        {"CheckInEditWin", bool(c.CheckInEditWin)},
        {"ALTHand", bool(c.ALTHand)},
        {"SetProjectType", bool(c.SetProjectType)},
        {"ShowCrop", bool(c.ShowCrop)},
        {"ShowFilter", bool(c.ShowFilter)},
        {"ShowCaption", bool(c.ShowCaption)},
        {"ShowCustomSize", bool(c.ShowCustomSize)},
        {"ReloadSeqLength", bool(c.ReloadSeqLength)},
    };
    for (const auto& e : entries) EXPECT_TRUE(e.filled) << "EditorCommands::" << e.entry << " is left empty";
}

TEST_F(ProgramWiring, ARecentProjectOpensFromOpenRecentAfterTheSaveQuestion) {
    StartWithTwoPictures();
    const core::FolderItem project(QString::fromStdString(data.File("two.blp")));
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    ASSERT_EQ(Local::PROF->FileRecent(0).NativePath(), project.NativePath());
    Choose("mnuFileSub", 1);  // File > Close Project
    ASSERT_FALSE(Local::EDIT->HasFrame(0));
    // New work, not saved.
    App::Commands().SetEditFrame(0, core::FolderItem(Picture("c.png", 64, 64)));
    ASSERT_TRUE(Local::EDIT->EditChange);

    // Each answer to the save question: Cancel keeps the new work, No lets the recent project in.
    const struct {
        QMessageBox::StandardButton answer;
        bool opens;
    } answers[] = {{QMessageBox::Cancel, false}, {QMessageBox::No, true}};
    for (const auto& a : answers) {
        QString asked;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            box->button(a.answer)->click();
        });
        Choose("mnuFileRecent", 0);
        RunEventsFor(200);
        EXPECT_FALSE(asked.isEmpty()) << "no save question before the recent project opened";
        if (a.opens) {
            EXPECT_EQ(Local::EDIT->EditProjectName.NativePath(), project.NativePath());
            EXPECT_FALSE(Local::EDIT->EditChange);
            ASSERT_TRUE(Local::EF[0] && Local::EF[1]);
            EXPECT_EQ(Local::EF[0]->FrameWidth(), 160);
            EXPECT_EQ(Local::EF[1]->FrameWidth(), 200);
        } else {
            EXPECT_TRUE(Local::EDIT->EditProjectName.NativePath().isEmpty());
            EXPECT_TRUE(Local::EDIT->EditChange);
            ASSERT_TRUE(Local::EF[0]);
            EXPECT_EQ(Local::EF[0]->FrameWidth(), 64);
        }
    }

    // Clear Recent: the list is empty and the submenu can no longer be opened.
    Choose("mnuFileRecent", 11);
    EXPECT_TRUE(Local::PROF->FileRecent(0).IsNull());
    EXPECT_FALSE(Bar().Menu(QStringLiteral("mnuFileOpenRecent"))->menuAction()->isEnabled());
}

TEST_F(ProgramWiring, TheAddDotCheckBoxesChangeTheirSettingsAndKeepTheirMarksThroughAToolChange) {
    StartWithTwoPictures();
    clsProfile& prof = *Local::PROF;
    const bool sync = prof.AddDotSync();
    const bool jump = prof.AddDotJump();
    Click(16);  // ETSYNCA
    Click(17);  // ETJUMPA
    EXPECT_EQ(prof.AddDotSync(), !sync);
    EXPECT_EQ(prof.AddDotJump(), !jump);
    for (int32_t tool : {9, 8}) {  // the add tool, then the edit tool
        Click(tool);
        EXPECT_EQ(Local::uiCont[16]->Checked(), !sync) << "after tool " << tool;
        EXPECT_EQ(Local::uiCont[17]->Checked(), !jump) << "after tool " << tool;
    }
    EXPECT_EQ(prof.AddDotSync(), !sync);
    EXPECT_EQ(prof.AddDotJump(), !jump);
}

TEST_F(ProgramWiring, TheMovieSizePopupShowsTheSizesOfTheImagesAndMarksTheMode) {
    StartWithTwoPictures();
    Local::MORPH->CustomWidth(300);
    Local::MORPH->CustomHeight(200);
    QStringList shown;
    int32_t marked = -1;
    App::SetPopupChooser([&](const QStringList& items, int32_t checked, QPoint) -> std::optional<int32_t> {
        shown = items;
        marked = checked;
        return std::nullopt;
    });
    Click(22);  // the drop button beside the size label
    App::SetPopupChooser(nullptr);
    ASSERT_EQ(shown.size(), 20);
    const struct {
        int32_t item;
        const char* caption;
    } captions[] = {{0, "160 x 120 (Same as Image 1)"}, {1, "200 x 100 (Same as Image 2)"},
                    {2, "180 x 110 (Average of Images)"}, {3, "300 x 200 (Custom Size)"},
                    {4, "-"}, {7, "1920 x 1080 (FULL HD)"}};
    for (const auto& c : captions) EXPECT_EQ(shown[c.item].toStdString(), c.caption) << "item " << c.item;
    EXPECT_EQ(marked, Edit::SizeItemOfMode(Local::MORPH->SizeMode));
    EXPECT_GE(marked, 0);
}

}  // namespace
}  // namespace apptest
