// The filter dialog's chain editing without its window: the examples of picking kinds, the tools,
// selecting and switching entries, the slider and typed values, with what is pushed and drawn.
#include "editor/dialogs/FilterChainEdit.h"

#include "editor/foundation/LocalGlobals.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

namespace {

// Notes the name of each host call in one list, so a test can check the order of calls across the
// four methods as well as which were made.
class RecordingChainHost : public FilterChainHost {
public:
    std::vector<std::string> calls;
    void SetFilter() override { calls.push_back("SetFilter"); }
    void ShowFilter() override { calls.push_back("ShowFilter"); }
    void AddRefused() override { calls.push_back("AddRefused"); }
    void FocusPreview() override { calls.push_back("FocusPreview"); }
};

// The chain lives in the global Local::EditFilter, not in mEdit, so the tests prepare and inspect
// that record directly and use mEdit for the actions and the control states.
class FilterChain : public ::testing::Test {
protected:
    void SetUp() override { Local::EditFilter = {}; }
    // A chain of these kinds, all switched on, parameters 1, 2, 3, ..., opened at its last entry.
    void Open(std::initializer_list<int> kinds) {
        // Clearing the whole record first leaves zeros in the places after the new chain.
        Local::EditFilter = {};
        int i = 0;
        for (int k : kinds) {
            // The fields are kind, switched on, parameter: Open({1, 11, 2}) writes {1,1,1},
            // {11,1,2}, {2,1,3}. Nothing checks the length here, so a list must fit into Blocks.
            Local::EditFilter.Blocks[i] = {uint8_t(k), 1, int16_t(i + 1)};
            ++i;
        }
        // Total has to stand before mEdit.Open(), which picks the last entry from it.
        Local::EditFilter.Total = i;
        mEdit.Open();
        // Drops what opening may have recorded, so the expectations count the test's own actions.
        mHost.calls.clear();
    }
    // Stops at Total, so old contents left behind the end of the chain do not show up.
    static std::vector<int> Kinds() {
        std::vector<int> k;
        for (int i = 0; i < Local::EditFilter.Total; ++i) k.push_back(Local::EditFilter.Blocks[i].Type);
        return k;
    }
    const FilterControls& C() const { return mEdit.Controls(); }
    // In index order: add, delete, move up, move down.
    std::vector<bool> Tools() const { return {C().Tools[0], C().Tools[1], C().Tools[2], C().Tools[3]}; }

    // Must stay declared before mEdit, which takes a reference to it while being constructed;
    // members are built in declaration order.
    RecordingChainHost mHost;
    FilterChainEdit mEdit{mHost};
};

TEST_F(FilterChain, AnEmptyChainOpensWithNothingToDoUntilAKindIsPicked) {
    Open({});
    EXPECT_EQ(Tools(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(C().KindRow, -1);
    EXPECT_EQ(C().ChainRow, -1);
    EXPECT_FALSE(C().ParamEnabled);
    // Slider positions start at 1, so 1 is the left stop and not a parameter value.
    EXPECT_EQ(C().SliderPosition, 1);
    // Tools that are disabled do nothing.
    for (int t = 0; t < 4; ++t) mEdit.Tool(t);
    EXPECT_EQ(Local::EditFilter.Total, 0);
    EXPECT_TRUE(mHost.calls.empty());

    // Rows count from 0 and kinds from 1, so row 0 gives kind 1. With no entry to change, picking
    // a kind creates the first one.
    mEdit.PickKind(0);  // brightness
    ASSERT_EQ(Local::EditFilter.Total, 1);
    EXPECT_EQ(Local::EditFilter.Blocks[0].Type, 1);
    EXPECT_EQ(Local::EditFilter.Blocks[0].Visible, 1);
    EXPECT_EQ(Local::EditFilter.Blocks[0].Param, 0);
    EXPECT_EQ(mEdit.NowIndex(), 0);
    EXPECT_EQ(C().ChainRow, 0);
    EXPECT_EQ(C().LabelKind, 1);
    EXPECT_TRUE(C().ParamEnabled);
    // Brightness runs from -128 to 128, which is 257 positions. A position is the parameter minus
    // the minimum plus 1, so 0 stands at 0 + 128 + 1 = 129.
    EXPECT_EQ(C().SliderMaximum, 257);
    EXPECT_EQ(C().SliderPosition, 129);
    EXPECT_EQ(C().Text, QStringLiteral("0"));
    EXPECT_EQ(Tools(), (std::vector<bool>{true, true, false, false}));
    // The chain is pushed before it is drawn; the reverse order would draw the chain as it was.
    EXPECT_EQ(mHost.calls, (std::vector<std::string>{"SetFilter", "ShowFilter"}));
}

TEST_F(FilterChain, PickingAKindChangesTheEntryBeingEdited) {
    Open({11});
    mEdit.PickKind(5);  // hue on the single entry
    EXPECT_EQ(Kinds(), (std::vector<int>{6}));
    EXPECT_EQ(Local::EditFilter.Blocks[0].Param, 0);
    // Hue runs from -180 to 180: 361 positions, with 0 at 181. The old parameter 1 is not carried
    // over to the new kind.
    EXPECT_EQ(C().SliderMaximum, 361);
    EXPECT_EQ(C().SliderPosition, 181);

    // An entry switched off is switched on by a new kind.
    Open({1, 2, 3});
    mEdit.ToggleEntry(1);
    mEdit.SelectEntry(1);
    // Guards the premise: the entry must really be off, or the check after the pick would prove
    // nothing.
    ASSERT_EQ(Local::EditFilter.Blocks[1].Visible, 0);
    mEdit.PickKind(7);  // negative: no parameter
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 8, 3}));
    EXPECT_EQ(Local::EditFilter.Blocks[1].Visible, 1);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Param, 0);
    EXPECT_FALSE(C().ParamEnabled);
    EXPECT_TRUE(C().Text.isEmpty());
    EXPECT_EQ(C().ChainRow, 1);
    mEdit.PickKind(-1);  // the kinds list's selection cleared
    // Row -1 must be ignored; taken as a row it would give kind 0.
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 8, 3}));
}

TEST_F(FilterChain, AddAppendsACopyOfTheSliderValueAndRefusesTheEleventh) {
    Open({});
    mEdit.PickKind(11);  // Gaussian blur
    mEdit.SliderMoved(6);  // parameter 5
    // The pick and the slider move have recorded calls of their own, which would spoil the
    // comparison below.
    mHost.calls.clear();
    mEdit.Tool(0);
    ASSERT_EQ(Local::EditFilter.Total, 2);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Type, 12);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Param, 5);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Visible, 1);
    EXPECT_EQ(mEdit.NowIndex(), 1);
    EXPECT_EQ(C().ChainRow, 1);
    // The new entry is the last of two, so it can move up but not down.
    EXPECT_EQ(Tools(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(mHost.calls, (std::vector<std::string>{"SetFilter", "ShowFilter"}));

    // A kind without a parameter is added with 0 whatever the slider stood at.
    mEdit.PickKind(19);  // cylinder on entry 1
    mEdit.Tool(0);
    EXPECT_EQ(Local::EditFilter.Blocks[2].Type, 20);
    EXPECT_EQ(Local::EditFilter.Blocks[2].Param, 0);

    // Three entries exist by now; seven more fill the indexes 3 to 9 and bring the chain to ten.
    for (int i = 3; i < 10; ++i) mEdit.Tool(0);
    ASSERT_EQ(Local::EditFilter.Total, 10);
    // A copy of the whole record, so the comparison also catches a change in an entry that the
    // refused add had no business touching.
    const Local::FILTER_PARAM full = Local::EditFilter;
    const int32_t now = mEdit.NowIndex();
    mHost.calls.clear();
    mEdit.Tool(0);
    EXPECT_EQ(Local::EditFilter.Total, 10);
    EXPECT_EQ(std::memcmp(&full, &Local::EditFilter, sizeof full), 0);
    EXPECT_EQ(mEdit.NowIndex(), now);
    // A refused add still pushes and redraws the unchanged chain, after the refusal has been
    // reported.
    EXPECT_EQ(mHost.calls, (std::vector<std::string>{"AddRefused", "SetFilter", "ShowFilter"}));
}

TEST_F(FilterChain, DeleteMovesTheLaterEntriesUpAndEditsTheFirst) {
    Open({1, 2, 3, 4, 5});
    mEdit.SelectEntry(2);
    mEdit.Tool(1);
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 2, 4, 5}));
    // Parameters equal the kinds in this chain, so 4 at index 2 shows that the whole entry moved
    // and not just its kind.
    EXPECT_EQ(Local::EditFilter.Blocks[2].Param, 4);
    EXPECT_EQ(Local::EditFilter.Blocks[3].Param, 5);
    EXPECT_EQ(Local::EditFilter.Blocks[4].Type, 5) << "the freed place keeps its old contents";
    // Editing returns to index 0, not to the neighbour of the deleted entry, which was at index 2.
    EXPECT_EQ(mEdit.NowIndex(), 0);
    EXPECT_EQ(C().ChainRow, 0);
    EXPECT_EQ(C().KindRow, 0);
    EXPECT_EQ(C().Text, QStringLiteral("1"));

    Open({12});
    mEdit.Tool(1);
    EXPECT_EQ(Local::EditFilter.Total, 0);
    EXPECT_EQ(C().KindRow, -1);
    EXPECT_EQ(C().ChainRow, -1);
    EXPECT_EQ(C().LabelKind, 0);
    EXPECT_FALSE(C().ParamEnabled);
    EXPECT_EQ(C().SliderPosition, 1);
    EXPECT_TRUE(C().Text.isEmpty());
    EXPECT_EQ(Tools(), (std::vector<bool>{false, false, false, false}));
    // Emptying the chain first moves the focus to the preview, then pushes and draws the empty
    // chain.
    EXPECT_EQ(mHost.calls, (std::vector<std::string>{"FocusPreview", "SetFilter", "ShowFilter"}));
}

TEST_F(FilterChain, MovesStopAtTheEndsAndCarryTheCheckBox) {
    Open({1, 2, 3});  // the last entry is being edited
    EXPECT_EQ(Tools(), (std::vector<bool>{true, true, true, false}));
    mEdit.Tool(3);  // disabled at the end
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 2, 3}));
    // Switching the last entry off marks it, so the move below can show that the flag travels with
    // the entry.
    mEdit.ToggleEntry(2);
    mEdit.Tool(2);
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Local::EditFilter.Blocks[1].Visible, 0);
    EXPECT_EQ(Local::EditFilter.Blocks[2].Visible, 1);
    EXPECT_EQ(mEdit.NowIndex(), 1);
    EXPECT_EQ(C().ChainRow, 1);
    EXPECT_EQ(C().Text, QStringLiteral("3")) << "the controls show the same entry at its new place";
    mEdit.Tool(2);
    EXPECT_EQ(Kinds(), (std::vector<int>{3, 1, 2}));
    // At index 0 of three the two move tools have changed roles: up is off and down is on.
    EXPECT_EQ(Tools(), (std::vector<bool>{true, true, false, true}));
    mEdit.Tool(2);  // disabled at the top
    EXPECT_EQ(Kinds(), (std::vector<int>{3, 1, 2}));
    mEdit.Tool(3);
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 3, 2}));
}

TEST_F(FilterChain, TogglingAnotherEntryLeavesTheSliderAlone) {
    Open({1, 11, 2});
    mEdit.SelectEntry(1);
    // This kind starts at 0, so position 10 is parameter 9. The entry was opened with 2, so a
    // reload from old values would be noticed.
    mEdit.SliderMoved(10);
    mHost.calls.clear();
    mEdit.ToggleEntry(2);
    EXPECT_EQ(Local::EditFilter.Blocks[2].Visible, 0);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Visible, 1);
    EXPECT_EQ(mEdit.NowIndex(), 1);
    EXPECT_EQ(C().SliderPosition, 10);
    EXPECT_EQ(C().Text, QStringLiteral("9"));
    // The switched entry is not the one being edited, yet the chain is still pushed and drawn,
    // since its result changes.
    EXPECT_EQ(mHost.calls, (std::vector<std::string>{"SetFilter", "ShowFilter"}));
    mEdit.ToggleEntry(2);
    EXPECT_EQ(Local::EditFilter.Blocks[2].Visible, 1);
}

TEST_F(FilterChain, SelectingAnEntryLoadsItWithoutPushing) {
    Open({1, 21, 9});
    EXPECT_EQ(mEdit.NowIndex(), 2);
    EXPECT_FALSE(C().ParamEnabled) << "greyscale has no parameter";
    mEdit.SelectEntry(1);
    EXPECT_EQ(mEdit.NowIndex(), 1);
    EXPECT_EQ(C().KindRow, 20);
    EXPECT_EQ(C().SliderMaximum, 721);
    // Kind 21 runs from -360 to 360, hence 721 positions. Its parameter 2 stands at 2 + 360 + 1 =
    // 363.
    EXPECT_EQ(C().SliderPosition, 2 + 360 + 1);
    EXPECT_EQ(C().Text, QStringLiteral("2"));
    mEdit.SelectEntry(-1);  // a cleared selection keeps everything
    EXPECT_EQ(mEdit.NowIndex(), 1);
    // Selecting loads the controls without changing the chain, so the host has nothing to push or
    // draw.
    EXPECT_TRUE(mHost.calls.empty());
}

// The leading number counts, cut towards zero, then held within -128 to 128. Text without a number
// reads as 0, and a number too large for 32 bits must clamp and not wrap round.
TEST_F(FilterChain, TypedBrightnessTextsAreReadAndClamped) {
    const struct {
        const char* text;
        int param;
    } cases[] = {{"1000", 128}, {"-7.9", -7}, {"12px", 12}, {"abc", 0}, {"-99999999999", -128}, {" 5", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Open({1});
        mEdit.SliderMoved(1);  // -128 first, so that every value moves the slider
        mHost.calls.clear();
        mEdit.ValidateTextValue(QString::fromUtf8(c.text));
        EXPECT_EQ(Local::EditFilter.Blocks[0].Param, c.param);
        EXPECT_EQ(C().Text, QString::number(c.param));
        EXPECT_EQ(C().SliderPosition, c.param + 129);
        // The slider already stands at -128 for this case, so the text moves nothing and no calls
        // are expected of it.
        if (c.param != -128) {
            EXPECT_EQ(mHost.calls, (std::vector<std::string>{"SetFilter", "ShowFilter"}));
        }
    }
    // A value equal to the one shown writes the text back and pushes nothing.
    Open({1});
    // 1.5 is cut to 1, the parameter the entry was opened with.
    mEdit.ValidateTextValue(QStringLiteral("1.5"));
    EXPECT_EQ(C().Text, QStringLiteral("1"));
    EXPECT_TRUE(mHost.calls.empty());
}

TEST_F(FilterChain, AStoredParameterOutsideItsRangeShowsAsItIs) {
    Local::EditFilter = {};
    Local::EditFilter.Total = 1;
    // Written by hand because the fixture's Open() gives out parameters counting from 1.
    Local::EditFilter.Blocks[0] = {11, 1, 40};
    mEdit.Open();
    EXPECT_EQ(C().Text, QStringLiteral("40"));
    // By the usual sum 40 would stand at 41; the slider stops at its last position, 33, while the
    // text keeps the stored number.
    EXPECT_EQ(C().SliderPosition, 33);
}

}  // namespace
