// The 22 filter kinds with their parameter ranges, and the repair of a chain read from a damaged
// project.
#include "editor/foundation/LocalFilterKinds.h"

#include <gtest/gtest.h>

namespace {

// Checks the filter table against a written-out copy of its ranges, then feeds damaged chains to
// the repair. The two belong together, because the repair drops kinds outside the table and clamps
// parameters to the ranges it lists. Repair works in place and reports whether it changed
// anything.
TEST(FilterKinds, TheTableHoldsTheRangesOfAll22Kinds) {
    const struct {
        int kind, minimum, maximum;
    } rows[] = {{1, -128, 128}, {2, -100, 100}, {3, -255, 255}, {4, -255, 255}, {5, -255, 255}, {6, -180, 180},
                {7, -100, 100}, {8, 0, 0},      {9, 0, 0},      {10, 0, 0},     {11, 0, 32},    {12, 0, 32},
                {13, 0, 32},    {14, 0, 90},    {15, 0, 16},    {16, 0, 360},   {17, 0, 100},   {18, 0, 8},
                {19, 0, 64},    {20, 0, 0},     {21, -360, 360}, {22, -100, 100}};
    ASSERT_EQ(Local::FilterKinds().size(), 22u);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(Local::FilterKind(r.kind).Minimum, r.minimum);
        EXPECT_EQ(Local::FilterKind(r.kind).Maximum, r.maximum);
        // The kinds without a parameter are the ones whose range is 0 to 0.
        const bool none = r.kind == 8 || r.kind == 9 || r.kind == 10 || r.kind == 20;
        EXPECT_EQ(Local::FilterKind(r.kind).HasParam(), !none);
    }
    // The numbers just outside 1 to 22 come first. Looking up an unknown kind still has to give an
    // entry, one without a parameter.
    for (int unknown : {0, 23, 255, -1}) {
        EXPECT_FALSE(Local::IsFilterKind(unknown));
        EXPECT_FALSE(Local::FilterKind(unknown).HasParam());
    }
}

// Total is passed apart from the blocks so that it can disagree with them, as in a damaged
// project. The list must not be longer than Blocks, since nothing here checks it.
Local::FILTER_PARAM Chain(int32_t total, std::initializer_list<Local::FILTER_BLOCK> blocks) {
    Local::FILTER_PARAM c;
    c.Total = total;
    int i = 0;
    for (const Local::FILTER_BLOCK& b : blocks) c.Blocks[i++] = b;
    return c;
}

TEST(FilterKinds, ADamagedChainIsRepaired) {
    // Blocks read as Type, Visible, Param. In the clamping case kind 11 runs from 0 to 32, so -4
    // becomes 0, and kind 21 turns -32768 into -360.
    const struct {
        const char* what;
        Local::FILTER_PARAM in;
        int32_t total;
        std::vector<Local::FILTER_BLOCK> out;
        bool changed;
    } cases[] = {
        {"sound", Chain(2, {{1, 1, -5}, {12, 0, 7}}), 2, {{1, 1, -5}, {12, 0, 7}}, false},
        {"negative Total", Chain(-3, {{1, 1, 5}}), 0, {}, true},
        {"Total above ten", Chain(99, {{1, 1, 5}, {2, 1, 6}, {3, 1, 7}, {4, 1, 8}, {5, 1, 9}, {6, 1, 1}, {7, 1, 2},
                                      {8, 1, 0}, {9, 1, 0}, {10, 1, 0}}),
         10, {{1, 1, 5}, {2, 1, 6}, {3, 1, 7}, {4, 1, 8}, {5, 1, 9}, {6, 1, 1}, {7, 1, 2}, {8, 1, 0}, {9, 1, 0}, {10, 1, 0}},
         true},
        {"kinds 0 and 23 dropped, later entries move up", Chain(4, {{0, 1, 3}, {11, 1, 4}, {23, 1, 5}, {22, 0, -9}}), 2,
         {{11, 1, 4}, {22, 0, -9}}, true},
        {"parameters clamped", Chain(4, {{1, 1, 1000}, {11, 1, -4}, {8, 1, 17}, {21, 1, -32768}}), 4,
         {{1, 1, 128}, {11, 1, 0}, {8, 1, 0}, {21, 1, -360}}, true},
        {"Visible made 0 or 1", Chain(2, {{2, 7, 0}, {3, 0, 0}}), 2, {{2, 1, 0}, {3, 0, 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Local::FILTER_PARAM chain = c.in;
        EXPECT_EQ(Local::RepairFilterChain(chain), c.changed);
        // Stops here on a wrong length, as the entries below would then be compared out of step.
        // Entries past Total are not looked at.
        ASSERT_EQ(chain.Total, c.total);
        for (int32_t i = 0; i < c.total; ++i) {
            EXPECT_EQ(chain.Blocks[i].Type, c.out[size_t(i)].Type) << i;
            EXPECT_EQ(chain.Blocks[i].Visible, c.out[size_t(i)].Visible) << i;
            EXPECT_EQ(chain.Blocks[i].Param, c.out[size_t(i)].Param) << i;
        }
        // A second pass finds nothing to do, so one repair is enough.
        EXPECT_FALSE(Local::RepairFilterChain(chain)) << "a repaired chain is sound";
    }
}

}  // namespace
