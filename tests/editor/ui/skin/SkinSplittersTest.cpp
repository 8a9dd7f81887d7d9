// The splitters with the Standard skin: their hit zones, drags that move one offset by one axis,
// a drag starting from the offset the layout gives, the restore and the reset, and the panel
// limits that hold the edit windows and the preview whatever the offsets.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/foundation/LocalGlobals.h"

namespace skintest {
namespace {

class SkinSplitters : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        OpenProfile();
        skin = StartSkin();
    }
    void TearDown() override {
        skin.reset();
        SkinFixture::TearDown();
    }
    void Layout(int32_t mode = 0) {
        skin->ViewMode(mode);
        skin->InitView();
    }
    std::shared_ptr<RecordingSkin> skin;
};

TEST_F(SkinSplitters, AZoneHoldsItsLeftAndTopEdgesButNotItsRightAndBottom) {
    Layout();
    for (int zone = 0; zone < 3; ++zone) {
        SCOPED_TRACE(zone);
        const Skin::OBJ_SET& o = skin->OBJ[size_t(Skin::OBJ_EX + zone)];
        ASSERT_GT(o.Width, 0);
        const float l = float(o.Left), t = float(o.Top), r = float(o.Left + o.Width), b = float(o.Top + o.Height);
        EXPECT_TRUE(skin->CheckInSplit(zone, l, t));
        EXPECT_TRUE(skin->CheckInSplit(zone, r - 0.5f, b - 0.5f));
        EXPECT_FALSE(skin->CheckInSplit(zone, r, t));
        EXPECT_FALSE(skin->CheckInSplit(zone, l, b));
        EXPECT_FALSE(skin->CheckInSplit(zone, l - 0.5f, t));
    }
    // A zone without width is never hit.
    skin->OBJ[Skin::OBJ_EY].Width = 0;
    EXPECT_FALSE(skin->CheckInSplit(1, float(skin->OBJ[Skin::OBJ_EY].Left), float(skin->OBJ[Skin::OBJ_EY].Top)));
}

TEST_F(SkinSplitters, DragsMoveTheirOffsetByTheirAxisAndTheLayoutFollows) {
    Layout();
    const int32_t esWidth = skin->OBJ[Skin::OBJ_ES].Width, pvWidth = skin->OBJ[Skin::OBJ_PV].Width;
    const int32_t esHeight = skin->OBJ[Skin::OBJ_ES].Height;
    for (int step = 0; step < 3; ++step) {
        skin->SplitActing(1, 5, 3);
        skin->SplitActing(3, 5, 3);
        skin->SplitActing(2, 7, 4);
        skin->SplitActing(4, 9, 9);  // no such splitter
        skin->SplitActing(0, 9, 9);
    }
    EXPECT_EQ(skin->SplitXYZ[0], 15);
    EXPECT_EQ(skin->SplitXYZ[1], 12);
    EXPECT_EQ(skin->SplitXYZ[2], 15);
    Layout();
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Width, esWidth + 15);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Height, esHeight + 12);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_PV].Width, pvWidth - 15);
    // A double click restores one offset; clearing the project resets them all.
    skin->SplitRestore(2);
    EXPECT_EQ(skin->SplitXYZ, (std::array<int32_t, 3>{15, 0, 15}));
    skin->SplitReset();
    EXPECT_EQ(skin->SplitXYZ, (std::array<int32_t, 3>{0, 0, 0}));
}

TEST_F(SkinSplitters, ADragStartsFromWhereTheLimitsStoppedThePanels) {
    // Far past the edit windows' greatest width (W - 380 = 644 at 1024): the panel stops there.
    skin->SplitXYZ[0] = 10000;
    Layout();
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Width, 644);
    skin->SplitBegin(1);
    // ESW - (W - 140) / 2 = 644 - 442.
    EXPECT_EQ(skin->SplitXYZ[0], 202);
    Layout();
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Width, 644);
    skin->SplitActing(1, -10, 0);
    Layout();
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Width, 634);
}

TEST_F(SkinSplitters, ALowerLimitAboveTheUpperHoldsTheWidthWhateverTheOffset) {
    skin->ESWMin = QStringLiteral("200");
    skin->ESWMax = QStringLiteral("150");
    for (int32_t x : {-500, 0, 500}) {
        skin->SplitXYZ[0] = x;
        Layout();
        EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Width, 200) << x;
        EXPECT_EQ(skin->OBJ[Skin::OBJ_ED].Width, 200) << x;
    }
    // The preview between its own limits in view mode 0.
    skin->PVWMin = QStringLiteral("400");
    skin->PVWMax = QStringLiteral("500");
    skin->SplitXYZ[2] = 1000;
    Layout();
    EXPECT_EQ(skin->OBJ[Skin::OBJ_PV].Width, 400);
    skin->SplitXYZ[2] = -1000;
    Layout();
    EXPECT_EQ(skin->OBJ[Skin::OBJ_PV].Width, 500);
}

}  // namespace
}  // namespace skintest
