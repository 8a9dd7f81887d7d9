// Editing dots in the running editor: the Edit menu's Undo and Redo items name the step they would
// take, and a right click inside the selection box brings up Edit > Transform, whose choice acts on
// the selection as the submenu's own items do.
#include "editor/app/frmMainButtons.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QAction>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace apptest {
namespace {

class EditingWiring : public ProgramWiring {
protected:
    std::string MenuText(int32_t item) { return Bar().Item(QStringLiteral("mnuEditSub"), item)->text().toStdString(); }
    // The add tool, then a click at each point of edit view 0 (pixels from its middle). Each dot
    // gets its partner in image 2 at once (the "sync add" setting), so no placeholder waits there.
    void AddDots(std::initializer_list<QPoint> points) {
        Local::PROF->AddDotSync(true);
        ClickCanvas(Middle(9));
        for (const QPoint& p : points) ClickCanvas(InEditView(0, p.x(), p.y()));
    }
};

TEST_F(EditingWiring, UndoAndRedoNameTheStepTheyWouldTake) {
    StartWithTwoPictures();
    // Each step the user takes, and what the two items read after it: a dot added to both images,
    // then the dots of image 1 selected.
    const struct {
        const char* step;
        std::function<void()> take;
        const char* undo;
        const char* redo;
    } steps[] = {
        {"add a dot", [this] { AddDots({{0, 0}}); }, "Undo Add Dot", "Redo"},
        {"Edit > Select All", [this] { Choose("mnuEditSub", 7); }, "Undo Select Dots (image 1)", "Redo"},
        {"Edit > Undo", [this] { Choose("mnuEditSub", 0); }, "Undo Add Dot", "Redo Select Dots (image 1)"},
        {"Edit > Undo", [this] { Choose("mnuEditSub", 0); }, "Undo Load Image (image 2)", "Redo Add Dot"},
        {"Edit > Redo", [this] { Choose("mnuEditSub", 1); }, "Undo Add Dot", "Redo Select Dots (image 1)"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.take();
        EXPECT_EQ(MenuText(0), s.undo);
        EXPECT_EQ(MenuText(1), s.redo);
    }
    EXPECT_EQ(Local::EF[0]->DotCount(), 1);
}

TEST_F(EditingWiring, ARightClickInsideTheSelectionBoxBringsUpTheTransformMenu) {
    StartWithTwoPictures();
    AddDots({{-20, -15}, {20, -10}, {-5, 20}});
    ASSERT_EQ(Local::EF[0]->DotCount(), 3);
    ClickCanvas(Middle(8));  // the edit tool
    DragCanvas(InEditView(0, -40, -35), InEditView(0, 40, 40));  // a rubber band round the dots
    ASSERT_TRUE(Local::EDIT->PickBoxVisible);
    ASSERT_EQ(Local::EditObjectTotal, 3);
    float before[3][2];
    for (int32_t i = 0; i < 3; ++i) Local::EF[0]->DotPos(i, before[i][0], before[i][1]);

    // The pop-up offers the submenu's items; Flip Horizontal is chosen.
    QStringList offered;
    int32_t popups = 0;
    App::SetPopupChooser([&](const QStringList& items, int32_t, QPoint) -> std::optional<int32_t> {
        ++popups;
        offered = items;
        return 4;
    });
    // A right click outside the box brings up nothing; one inside brings up the menu.
    ClickCanvas(InEditView(0, 60, 45), Qt::RightButton);
    EXPECT_EQ(popups, 0);
    ClickCanvas(InEditView(0), Qt::RightButton);
    App::SetPopupChooser(nullptr);

    EXPECT_EQ(popups, 1);
    EXPECT_EQ(offered, (QStringList{"Scale", "Rotate", "Skew", "-", "Flip Horizontal", "Flip Vertical"}));
    // Mirrored about one upright line: each dot's x plus its old x is the same sum for all.
    float sum[3];
    for (int32_t i = 0; i < 3; ++i) {
        float x = 0, y = 0;
        Local::EF[0]->DotPos(i, x, y);
        sum[i] = x + before[i][0];
        EXPECT_NEAR(y, before[i][1], 0.5) << "dot " << i;
    }
    EXPECT_NEAR(sum[1], sum[0], 0.5);
    EXPECT_NEAR(sum[2], sum[0], 0.5);
    float x0 = 0, y0 = 0;
    Local::EF[0]->DotPos(0, x0, y0);
    EXPECT_NEAR(x0, before[1][0], 0.5) << "the leftmost dot takes the rightmost one's place";
    EXPECT_EQ(MenuText(0), "Undo Transform Selection (image 1)");
}

}  // namespace
}  // namespace apptest
