// Editing dots in the running editor: the Edit menu's Undo and Redo items name the step they would
// take.
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QAction>

#include <gtest/gtest.h>

#include <functional>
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

}  // namespace
}  // namespace apptest
