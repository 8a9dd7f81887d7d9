// A skin chosen through Tools > Choose Skin... keeps what the edit views show: each view's zoom, and
// the part of the picture in the middle of it, as far as the new skin's view sizes allow.
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UIScroll.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace apptest {
namespace {

class SkinSwitch : public ProgramWiring {};

// Where the middle of the old view lands in a view of the new size: the same picture point,
// moved only as far as keeps the view inside the picture.
int32_t KeptStart(int32_t oldStart, int32_t oldLength, int32_t newLength, int32_t picture) {
    const int32_t start = oldStart + oldLength / 2 - newLength / 2;
    return std::clamp(start, 0, std::max(0, picture - newLength));
}

TEST_F(SkinSwitch, EachEditViewKeepsItsZoomAndWhereItIsScrolled) {
    StartWithTwoPictures({1400, 1000}, {1200, 900});
    // Each view zoomed in with the zoom tool, away from its middle, so that it scrolls both ways.
    ClickCanvas(Middle(12));
    for (int i = 0; i < 3; ++i) ClickCanvas(InEditView(0, 40, 30));
    for (int i = 0; i < 2; ++i) ClickCanvas(InEditView(1, -35, 25));
    const std::array<int32_t, 2> widths{1400, 1200}, heights{1000, 900};
    for (int32_t n = 0; n < 2; ++n) {
        ASSERT_TRUE(Local::scrH[size_t(n)]->Visible && Local::scrV[size_t(n)]->Visible) << "view " << n;
        ASSERT_GT(Local::EFView[size_t(n)].y, 0) << "view " << n;
    }

    const QString first = Local::PROF->NowSkin();
    // The other two skins, then the first one again: tiles 0 Standard, 1 MAC, 2 Blue.
    const struct {
        int32_t tile;
        const char* skin;
    } skins[] = {{2, "Blue"}, {1, "MAC"}, {0, "Standard"}};
    for (const auto& s : skins) {
        SCOPED_TRACE(s.skin);
        std::array<float, 2> zoom{};
        std::array<Local::RECTWH, 2> view{};
        for (size_t n = 0; n < 2; ++n) {
            zoom[n] = Local::EF[n]->ViewScale();
            view[n] = Local::EFView[n];
        }
        ChooseSkin(s.tile);
        EXPECT_EQ(Local::PROF->NowSkin(), QLatin1String(s.skin));
        for (size_t n = 0; n < 2; ++n) {
            SCOPED_TRACE("view " + std::to_string(n));
            EXPECT_FLOAT_EQ(Local::EF[n]->ViewScale(), zoom[n]);
            const Local::RECTWH now = Local::EFView[n];
            EXPECT_NEAR(now.x, KeptStart(view[n].x, view[n].w, now.w, widths[n]), 1);
            EXPECT_NEAR(now.y, KeptStart(view[n].y, view[n].h, now.h, heights[n]), 1);
            EXPECT_GT(now.y, 0) << "the view went to the top";
        }
    }
    EXPECT_EQ(Local::PROF->NowSkin(), first);
}

}  // namespace
}  // namespace apptest
