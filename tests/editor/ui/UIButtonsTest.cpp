// The skin's clickable controls: the command button runs its command on a release on it, the
// check box flips and runs its command on the press, and the radio buttons keep one checked button
// per group, checked on the press and told to the editor on the click.
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/UICheckBox.h"
#include "editor/ui/UICommandButton.h"
#include "editor/ui/UIGroupButton.h"
#include "tests/editor/ui/SkinHost.h"

namespace {

using uitest::kStateColour;
using Calls_ = std::vector<std::string>;

class UIButtonsTest : public uitest::SkinHost {
protected:
    void SetUp() override {
        SkinHost::SetUp();
        AddStrip(3, 20, 20);
        ASSERT_TRUE(UIGroupButton::ButtonList().empty());
    }

    // Hover, press and release at (x, y) of the canvas; the release at (rx, ry).
    static void Click(UIControl& c, int x, int y, int rx, int ry) {
        c.CheckEnter(c.Part, x, y);
        c.CheckDown(x, y);
        c.CheckUp(rx, ry);
    }

    // Radio buttons: tools 8 to 13 (group 1), dot and line 14 and 15 (group 2), project types 50 and
    // 51 (group 3), 20 pixels apart along the top.
    void PlaceGroups() {
        for (int32_t id : {8, 9, 10, 11, 12, 13, 14, 15, 50, 51}) {
            auto button = Place<UIGroupButton>(id, 20 * (id % 16), id >= 50 ? 40 : 0, 20, 20, 3);
            button->GroupID(id <= 13 ? 1 : id <= 15 ? 2 : 3);
        }
    }
    UIGroupButton& Group(int32_t id) { return static_cast<UIGroupButton&>(*Local::uiCont[size_t(id)]); }
    std::vector<int32_t> CheckedOf(std::initializer_list<int32_t> ids) {
        std::vector<int32_t> checked;
        for (int32_t id : ids)
            if (Group(id).Checked()) checked.push_back(id);
        return checked;
    }
};

TEST_F(UIButtonsTest, ACommandButtonRunsItsCommandOnlyOnAReleaseOnIt) {
    auto button = Place<UICommandButton>(24, 100, 100, 20, 20, 3);
    Click(*button, 105, 105, 300, 5);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(At(105, 105), kStateColour[Resource::BUTTON_NORMAL]) << "released away: back to normal";
    Click(*button, 105, 105, 119, 119);
    EXPECT_EQ(Calls(), Calls_({"DOButtonAction 24"}));
}

TEST_F(UIButtonsTest, ACheckBoxFlipsAndRunsItsCommandOnEveryPressWhereverItIsReleased) {
    auto box = Place<UICheckBox>(16, 100, 100, 20, 20, 3);
    box->CheckEnter(0, 105, 105);
    EXPECT_EQ(box->CheckDown(105, 105), 1);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(Calls(), Calls_({"DOButtonAction 16"})) << "the command runs on the press";
    EXPECT_EQ(At(105, 105), kStateColour[Resource::BUTTON_DOWN]);
    box->CheckUp(300, 5);
    EXPECT_TRUE(Calls().empty()) << "the release runs nothing";
    Click(*box, 105, 105, 300, 5);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(Calls(), Calls_({"DOButtonAction 16"}));
    // The editor sets the box from its setting: drawn at once.
    box->Checked(true);
    EXPECT_EQ(At(105, 105), kStateColour[Resource::BUTTON_DOWN]);
    EXPECT_EQ(Painted(), QRegion(100, 100, 20, 20));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UIButtonsTest, PressingARadioButtonChecksItAtOnceAndTheReleaseOnItTellsTheEditor) {
    PlaceGroups();
    Group(8).Checked(true);
    Group(9).CheckEnter(0, 185, 5);
    EXPECT_EQ(Group(9).CheckDown(185, 5), 1);
    EXPECT_EQ(CheckedOf({8, 9, 10, 11, 12, 13}), std::vector<int32_t>({9})) << "before the release";
    EXPECT_EQ(At(8 * 20 + 5, 5), kStateColour[Resource::BUTTON_NORMAL]);
    EXPECT_TRUE(Calls().empty());
    Group(9).CheckUp(185, 5);
    EXPECT_EQ(Calls(), Calls_({"SetNowDo 9"}));

    // Released off the button: it stays checked and the editor is not told.
    Group(10).CheckEnter(0, 205, 5);
    Group(10).CheckDown(205, 5);
    Group(10).CheckUp(205, 100);
    EXPECT_EQ(CheckedOf({8, 9, 10, 11, 12, 13}), std::vector<int32_t>({10}));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UIButtonsTest, PressingTheCheckedRadioButtonIsRefusedAndChangesNothing) {
    PlaceGroups();
    Group(11).Checked(true);
    Painted();
    Group(11).CheckEnter(0, 225, 5);
    EXPECT_EQ(Group(11).CheckDown(225, 5), -1);
    EXPECT_TRUE(Group(11).Checked());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(UIButtonsTest, GroupsAreIndependentAndCheckingFromCodeTurnsTheOthersOff) {
    PlaceGroups();
    Group(14).Checked(true);
    Group(51).Checked(true);
    Group(8).Checked(true);
    Group(11).Checked(true);
    EXPECT_EQ(CheckedOf({8, 9, 10, 11, 12, 13}), std::vector<int32_t>({11}));
    EXPECT_EQ(CheckedOf({14, 15}), std::vector<int32_t>({14}));
    EXPECT_EQ(CheckedOf({50, 51}), std::vector<int32_t>({51}));
    EXPECT_EQ(At(8 * 20 + 5, 5), kStateColour[Resource::BUTTON_NORMAL]) << "the button turned off is drawn";
    Group(11).Checked(false);
    EXPECT_TRUE(CheckedOf({8, 9, 10, 11, 12, 13}).empty());
    UIGroupButton::TurnOffOtherThan(2, 14);  // nothing checked but 14 itself
    EXPECT_EQ(CheckedOf({14, 15}), std::vector<int32_t>({14}));
}

TEST_F(UIButtonsTest, EachRadioButtonTellsTheEditorWhatItStandsFor) {
    PlaceGroups();
    auto odd = Place<UIGroupButton>(30, 0, 100, 20, 20, 3);
    odd->GroupID(4);
    for (int32_t id : {12, 15, 50, 51, 30}) {
        UIControl& c = *Local::uiCont[size_t(id)];
        Click(c, c.Left + 1, c.Top + 1, c.Left + 1, c.Top + 1);
    }
    EXPECT_EQ(Calls(), Calls_({"SetNowDo 12", "SetDotLineMode 15", "SetProjectType 0", "SetProjectType 1"}));
}

TEST_F(UIButtonsTest, AButtonLeavesTheGroupListWhenItGoes) {
    PlaceGroups();
    EXPECT_EQ(UIGroupButton::ButtonList().size(), 10u);
    Local::uiCont[9].reset();
    EXPECT_EQ(UIGroupButton::ButtonList().size(), 9u);
    Group(8).Checked(true);  // walks the list without the button that went
    EXPECT_TRUE(Group(8).Checked());
}

TEST_F(UIButtonsTest, AMissingEditorFailsTheClickAfterTheButtonWasChecked) {
    PlaceGroups();
    UI::Neighbours.SetNowDo = nullptr;
    Group(12).CheckEnter(0, 245, 5);
    Group(12).CheckDown(245, 5);
    EXPECT_THROW(Group(12).CheckUp(245, 5), UI::MissingNeighbour);
    EXPECT_TRUE(Group(12).Checked());
}

TEST_F(UIButtonsTest, TheLanguageTablesGiveTheControlsTheirTooltips) {
    UI::FillFoundationNeighbours();
    auto play = Place<UICommandButton>(24, 0, 0, 20, 20, 3);
    auto add = Place<UICommandButton>(80, 0, 30, 20, 20, 3);
    Local::Neighbours.SetLanguage(QStringLiteral("English"));
    clsLanguage lan(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR "/Language")));
    lan.LoadLanguage();  // also reaches controls that are not there
    EXPECT_EQ(play->Tooltip, QStringLiteral("Play"));
    EXPECT_EQ(add->Tooltip, QStringLiteral("Add a sequence"));
    play->CheckEnter(0, 5, 5);
    EXPECT_EQ(mCanvas.HelpTag(), QStringLiteral("Play"));
    Local::Neighbours.SetTooltip(-1, QStringLiteral("none"));
    Local::Neighbours.SetTooltip(91, QStringLiteral("none"));
}

}  // namespace
