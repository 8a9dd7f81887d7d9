// Editing dots in the running editor: the Edit menu's Undo and Redo items name the step they would
// take, a right click inside the selection box brings up Edit > Transform, whose choice acts on the
// selection as the submenu's own items do, and a partner added with Add Dot Sync lands where its dot
// lies on the other picture, whatever the two pictures' sizes.
#include "editor/app/frmMainButtons.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/support/WidgetMouse.h"

#include <QAction>
#include <QCursor>
#include <QPointF>
#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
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

TEST_F(EditingWiring, ADragOnAHandleOfEditTransformScalesOrRotatesTheSelection) {
    StartWithTwoPictures();
    AddDots({{-20, -15}, {20, -10}, {-5, 20}});
    ClickCanvas(Middle(8));  // the edit tool
    // Each corner handle outward for a scale; the bottom-right one round for a rotation.
    const struct {
        const char* name;
        int32_t item;    // of Edit > Transform
        size_t handle;   // 0 top left, 2 top right, 4 bottom right, 6 bottom left
        QPoint by;       // the drag from the handle, in canvas pixels
    } cases[] = {{"Scale top left", 0, 0, {-12, -10}},    {"Scale top right", 0, 2, {12, -10}},
                 {"Scale bottom right", 0, 4, {12, 10}},  {"Scale bottom left", 0, 6, {-12, 10}},
                 {"Rotate", 1, 4, {-30, 30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickCanvas(InEditView(0, 70, 0));  // beside the dots: any selection drops
        DragCanvas(InEditView(0, -50, -45), InEditView(0, 50, 50));  // a rubber band round the dots
        ASSERT_EQ(Local::EditObjectTotal, 3);
        Choose("mnuEditTransform", c.item);
        float before[3][2];
        for (int32_t i = 0; i < 3; ++i) Local::EF[0]->DotPos(i, before[i][0], before[i][1]);
        const Local::FLOATPOINT handle = Local::EDIT->BlockPickPoint[c.handle][clsEdit::PICKPOINT_SHOWN];
        const QPoint from = AtFramePoint(0, handle.x, handle.y);
        DragCanvas(from, from + c.by);

        // The selection stays, and its dots moved as the handle says.
        EXPECT_TRUE(Local::EDIT->PickBoxVisible) << "the press on the handle dropped the selection";
        EXPECT_EQ(Local::EditObjectTotal, 3);
        float after[3][2];
        for (int32_t i = 0; i < 3; ++i) Local::EF[0]->DotPos(i, after[i][0], after[i][1]);
        auto distance = [](const float (&d)[3][2], int a, int b) { return std::hypot(d[a][0] - d[b][0], d[a][1] - d[b][1]); };
        auto angle = [](const float (&d)[3][2], int a, int b) { return std::atan2(d[b][1] - d[a][1], d[b][0] - d[a][0]); };
        if (c.item == 0) {
            EXPECT_GT(distance(after, 0, 2), distance(before, 0, 2) * 1.1) << "no scale";
        } else {
            EXPECT_NEAR(distance(after, 0, 1), distance(before, 0, 1), 0.5) << "a rotation keeps the distances";
            EXPECT_GT(std::fabs(angle(after, 0, 1) - angle(before, 0, 1)), 0.1) << "no rotation";
        }
        EXPECT_EQ(MenuText(0), "Undo Transform Selection (image 1)");
        Choose("mnuEditSub", 0);  // Edit > Undo: the dots go back for the next case
        float x = 0, y = 0;
        Local::EF[0]->DotPos(2, x, y);
        EXPECT_NEAR(x, before[2][0], 0.01);
        EXPECT_NEAR(y, before[2][1], 0.01);
    }
}

TEST_F(EditingWiring, DeleteTakesThePickedDotAwayAndSelectAllDrawsEveryDotSelected) {
    StartWithTwoPictures();
    AddDots({{-20, -15}, {20, -10}, {-5, 20}, {10, 25}});
    ClickCanvas(Middle(8));  // the edit tool
    auto at = [this](int32_t dot) {
        float x = 0, y = 0;
        Local::EF[0]->DotPos(dot, x, y);
        return AtFramePoint(0, x, y);
    };
    const QColor paired = Local::MainImage.pixelColor(at(0));
    ASSERT_GT(paired.green(), paired.red() + 60) << "a paired dot is drawn green";

    // One dot picked with a click, then Delete: it goes from both pictures and from the view.
    const QPoint picked = at(3);
    ClickCanvas(picked);
    Choose("mnuEditSub", 6);  // Edit > Delete
    RunEventsFor(300);        // the blink of the picked dot has had its turns
    EXPECT_EQ(Local::EF[0]->DotCount(), 3);
    EXPECT_EQ(Local::EF[1]->DotCount(), 3);
    const QColor gone = Local::MainImage.pixelColor(picked);
    EXPECT_EQ(gone, QColor(90, 140, 200)) << "the deleted dot is still drawn: " << gone.name().toStdString();

    // The pointer rests on a dot, then leaves it; Select All shows every dot selected, and goes on
    // showing them so.
    testsupport::SendMouse(*startup->MainWindow()->PB, QEvent::MouseMove, at(0), Qt::NoButton, Qt::NoButton);
    RunEventsFor(250);
    testsupport::SendMouse(*startup->MainWindow()->PB, QEvent::MouseMove, InEditView(0, 60, 45), Qt::NoButton, Qt::NoButton);
    Choose("mnuEditSub", 7);  // Edit > Select All
    ASSERT_EQ(Local::EditObjectTotal, 3);
    RunEventsFor(400);
    for (int32_t d = 0; d < 3; ++d) {
        const QColor c = Local::MainImage.pixelColor(at(d));
        EXPECT_TRUE(c.red() > 230 && c.green() > 230 && c.blue() > 230)
            << "dot " << d << " is drawn " << c.name().toStdString() << ", not as selected";
    }
}

TEST_F(EditingWiring, JumpToPartnerPutsThePointerOnThePartnerDot) {
    StartWithTwoPictures();
    Local::PROF->AddDotJump(true);
    AddDots({{-20, -15}, {25, 10}});
    ASSERT_EQ(Local::EF[1]->DotCount(), 2);
    for (int32_t d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        ClickCanvas(InEditView(0, 40 - 60 * d, 30));  // a new dot: the pointer goes to its partner
        float nx = 0, ny = 0;
        Local::EF[1]->DotPos(2 + d, nx, ny);
        const QPoint expected = startup->MainWindow()->PB->mapToGlobal(AtFramePoint(1, nx, ny));
        EXPECT_LE((QCursor::pos() - expected).manhattanLength(), 2)
            << "pointer at " << QCursor::pos().x() << "," << QCursor::pos().y() << ", partner at " << expected.x() << ","
            << expected.y();
    }
}

// Two pictures of these sizes, Add Dot Sync on, dots added in image 1.
struct SizePair {
    const char* name;
    QSize first, second;
};

void PrintTo(const SizePair& p, std::ostream* out) { *out << p.name; }

class PartnerPlace : public EditingWiring, public ::testing::WithParamInterface<SizePair> {};

// Past the second dot the partner is placed against the partners of the new dot's two nearest
// dots; whatever the two pictures' shapes, it lands on image 2 at the place the new dot holds on
// image 1.
TEST_P(PartnerPlace, EachPartnerLandsAtTheSameRelativePlaceOfTheOtherPicture) {
    const SizePair pair = GetParam();
    StartWithTwoPictures(pair.first, pair.second);
    if (!Local::PROF->AddDotSync()) Click(16);  // the add-dot check box of sync adding
    ASSERT_TRUE(Local::PROF->AddDotSync());
    ClickCanvas(Middle(9));  // the add tool
    // Each click records an undo step, which puts copies of the key frames in their places.
    const int32_t width = Local::EF[0]->FrameWidth(), height = Local::EF[0]->FrameHeight();
    const QPointF places[] = {{0.30, 0.35}, {0.70, 0.35}, {0.50, 0.55}, {0.35, 0.75},
                              {0.65, 0.78}, {0.50, 0.15}, {0.15, 0.50}, {0.85, 0.50}};
    for (const QPointF& p : places) ClickCanvas(AtFramePoint(0, float(p.x() * width), float(p.y() * height)));
    const clsFrame& f = *Local::EF[0];
    const clsFrame& g = *Local::EF[1];
    ASSERT_EQ(f.DotCount(), int32_t(std::size(places)));
    ASSERT_EQ(g.DotCount(), f.DotCount());
    ASSERT_EQ(g.FrameWidth(), pair.second.width());
    ASSERT_EQ(g.FrameHeight(), pair.second.height());
    for (int32_t d = 0; d < f.DotCount(); ++d) {
        SCOPED_TRACE(d);
        float x = 0, y = 0, px = 0, py = 0;
        f.DotPos(d, x, y);
        g.DotPos(d, px, py);
        EXPECT_TRUE(px >= 0 && px <= g.FrameWidth() && py >= 0 && py <= g.FrameHeight())
            << "partner at (" << px << ", " << py << ") off the picture";
        EXPECT_NEAR(px / g.FrameWidth(), x / f.FrameWidth(), 0.01);
        EXPECT_NEAR(py / g.FrameHeight(), y / f.FrameHeight(), 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartnerPlace,
                         ::testing::Values(SizePair{"WideThenTall", {600, 300}, {450, 600}},
                                           SizePair{"TallThenWide", {450, 600}, {600, 300}},
                                           SizePair{"LargeThenSmall", {640, 480}, {200, 400}},
                                           SizePair{"OneSize", {400, 300}, {400, 300}}),
                         [](const ::testing::TestParamInfo<SizePair>& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace apptest
