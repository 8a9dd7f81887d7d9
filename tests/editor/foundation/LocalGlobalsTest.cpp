// The globals of Local before anything runs: the start values the editor relies on (view switches
// off, no transfer entries, zero rectangles and records, empty references).
#include "editor/foundation/LocalGlobals.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalGlobals, StartValues) {
    for (bool on : {Local::ShowDots, Local::ShowLines, Local::ShowGrid, Local::ShowTrack, Local::ShowTriangle,
                    Local::ChooseCancel, Local::NoAutoChange})
        EXPECT_FALSE(on);
    EXPECT_TRUE(Local::PTBuf.empty());
    EXPECT_TRUE(Local::CLBuf.empty());
    for (const Local::RECTWH& r : Local::EFView) EXPECT_EQ(r.StringValue(true), QByteArray(16, '\0'));
    EXPECT_EQ(Local::EditFilter.StringValue(true), QByteArray(44, '\0'));
    EXPECT_EQ(Local::EditCrop.StringValue(true), QByteArray(24, '\0'));
    for (const auto& control : Local::uiCont) EXPECT_EQ(control, nullptr);
    EXPECT_EQ(Local::LAN, nullptr);
    EXPECT_EQ(Local::PROF, nullptr);
    EXPECT_TRUE(Local::SourceReplacePath.IsNull());
    EXPECT_TRUE(Local::MainImage.isNull());
    EXPECT_EQ(Local::IsMaximized, 0);
    EXPECT_EQ(Local::ChooseEColorColor, QColor(0, 0, 0));
}

}  // namespace
