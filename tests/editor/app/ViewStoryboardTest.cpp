// View > Storyboard in the running editor: the strip goes and comes back, and the main window is
// laid out again around it each time.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/clsSequenceList.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/skin/clsSkin.h"

#include <QApplication>

namespace apptest {
namespace {

using ViewStoryboard = AppSandbox;

TEST_F(ViewStoryboard, TheViewCommandHidesAndShowsTheStripAndLaysTheWindowOut) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    ASSERT_TRUE(Local::EDIT && Local::SEQLIST && Local::panSeq && Local::SKIN);
    const bool shown = Local::SEQLIST->Visible;
    const int32_t width = Local::SKIN->Width;  // what the layout leaves beside the strip

    Local::EDIT->MenuViewFunc(7);
    QApplication::processEvents();
    EXPECT_EQ(Local::SEQLIST->Visible, !shown);
    EXPECT_EQ(Local::panSeq->Visible, !shown) << "the storyboard panel does not follow the command";
    // The panels take the strip's room, or give it back.
    EXPECT_EQ(Local::SKIN->Width, shown ? width + 164 : width - 164);

    Local::EDIT->MenuViewFunc(7);
    QApplication::processEvents();
    EXPECT_EQ(Local::SEQLIST->Visible, shown);
    EXPECT_EQ(Local::panSeq->Visible, shown);
    EXPECT_EQ(Local::SKIN->Width, width);
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

}  // namespace
}  // namespace apptest
