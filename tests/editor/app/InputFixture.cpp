/*
 * Builds a main canvas with a working storyboard around the edit fixture, and turns what the
 * editor would do outside it into text that a test can compare. Input goes in through the panel
 * helpers as mouse events on the main canvas, and commands that reach the replaced table entries
 * come out as strings in `commands`. Calls to the edit host are recorded and also passed on to the
 * real sequence list. The hooks and the command table are global, so a test has to run between
 * SetUp and TearDown, and Storyboard comes before the panel helpers.
 */
#include "tests/editor/app/InputFixture.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/EditorHooks.h"
#include "editor/app/EditorWiring.h"
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMainAttach.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"

namespace inputtest {

namespace {

// The controller's host with the storyboard behind it, as the main window's host has.
class StoryboardHost : public edittest::RecordingEditHost {
public:
    bool StoryboardVisible() const override { return Local::SEQLIST && Local::SEQLIST->Visible; }
    // Records the call first, then forwards it. The null test matters because the host is created
    // before the sequence list and outlives it in TearDown.
    void SeqShowList() override {
        RecordingEditHost::SeqShowList();
        if (Local::SEQLIST) Local::SEQLIST->SeqShowList();
    }
    void SeqLocateList() override {
        RecordingEditHost::SeqLocateList();
        if (Local::SEQLIST) Local::SEQLIST->SeqLocateList();
    }
};

}  // namespace

void InputFixture::SetUp() {
    mEditHost = std::make_shared<StoryboardHost>();
    EditFixture::SetUp();
    mMain = std::make_unique<MainCanvas>();
    // Takes its size from the base fixture's canvas, so this can only follow EditFixture::SetUp.
    mMain->resize(mCanvas->size());
    UI::Neighbours.PB = mMain.get();
    mSeqField = std::make_unique<TextFieldAS>(mMain.get());
    mSeqField->hide();
    App::SetDescriptionField(mSeqField.get());
    Common::ReleaseCapture();
    // The storyboard as the program makes it.
    App::AttachSequenceList();
    // Run by hand once to create the list now, then cleared so that the hook cannot make a second
    // one.
    App::Hooks().MakeSequenceList();
    App::Hooks().MakeSequenceList = nullptr;
    // Answers at once from mHeld, ignoring the time passed in, so a press counts as held or
    // released by what the test chose and not by real timing.
    clsSequenceList::SetMouseUpWait([this](float) { return !mHeld; });
    clsSequenceList::SetContextualTest([] { return false; });
    // Every sample clears Shift, so a ShiftKey set by a test lasts only until the list samples the
    // keys.
    clsSequenceList::SetKeySample([] { Common::ShiftKey = false; });
    // The program's command table, with the entries that would open windows or run the
    // controller's commands recorded instead.
    App::WireEditorCommands();
    // A reference to the live table: the assignments below replace entries that the wiring has
    // just set, so they must come after it.
    App::EditorCommands& c = App::Commands();
    const char* menus[] = {"MenuFile", "MenuEdit", "MenuView", "MenuImage", "MenuSeq",
                           "MenuMovie", "MenuPlay", "MenuTool", "MenuAddin", "MenuHelp"};
    // Each lambda owns a copy of its menu's name, since `menus` ends with SetUp. Item 3 of the
    // second menu is recorded as "MenuEdit 3".
    for (int32_t m = 0; m < App::kMenus; ++m)
        c.MenuFunc[size_t(m)] = [this, name = std::string(menus[m])](int32_t item) {
            commands.push_back(name + " " + std::to_string(item));
        };
    c.LoadSource = [this](int32_t i) { commands.push_back("LoadSource " + std::to_string(i)); };
    c.SetEditFrame = [this](int32_t i, const core::FolderItem& file) {
        commands.push_back("SetEditFrame " + std::to_string(i) + " " + file.NativePath().toStdString());
    };
    c.ALTHand = [this](bool held) { commands.push_back(std::string("ALTHand ") + (held ? "on" : "off")); };
    c.ShowCrop = [this] { commands.push_back("ShowCrop"); };
    c.ShowFilter = [this] { commands.push_back("ShowFilter"); };
    c.ShowCaption = [this] { commands.push_back("ShowCaption"); };
    c.ShowCustomSize = [this] { commands.push_back("ShowCustomSize"); };
    c.ReloadSeqLength = [this] { commands.push_back("ReloadSeqLength"); };
    c.ProjectOpenSamples = [this](const QString& caption) { commands.push_back("Sample " + caption.toStdString()); };
    c.TransformSelect = [this](int32_t item) { commands.push_back("TransformSelect " + std::to_string(item)); };
    App::SetCloseMainWindow([this] { commands.push_back("Close"); });
    App::FillControlNeighbours();
    // The window's new layout after a splitter step, which the main window would make.
    UI::Neighbours.ChangeFormSize = [this] { Layout(); };
}

void InputFixture::TearDown() {
    App::Commands() = App::EditorCommands();
    App::Hooks() = App::EditorHooks();
    App::SetCloseMainWindow(nullptr);
    App::SetDescriptionField(nullptr);
    clsSequenceList::SetMouseUpWait(nullptr);
    clsSequenceList::SetContextualTest(nullptr);
    clsSequenceList::SetKeySample(nullptr);
    Local::SEQLIST.reset();
    Common::ShiftKey = false;
    Common::CtrlKey = false;
    // The field was constructed with mMain as its parent, so it goes first; a Qt parent deletes
    // its remaining children, and the pointer here would then delete the field again.
    mSeqField.reset();
    mMain.reset();
    EditFixture::TearDown();
}

void InputFixture::Storyboard(int32_t count) {
    MovieOf(count);
    // Counts down so that sequence 0 is the one left current.
    for (int32_t j = count - 1; j >= 0; --j) {
        Movie().SeqSwitchOnly(j);
        Local::NOWSEQ->SF = {Frame(0, 64, 48), Frame(1, 64, 48)};
        Local::NOWSEQ->Description = QStringLiteral("s%1").arg(j);
        Local::NOWSEQ->PopSF();
        Local::NOWSEQ->PushSF();
    }
    Edit().InitCreatePreview(false);
    Local::SEQLIST->Visible = true;
    Layout();
    // Drops what the preparation itself recorded, so a test sees only the results of its own
    // input.
    ClearJournal();
    mEditHost->calls.clear();
}

// Gives the descriptions in movie order: "s0,s1,s2" after Storyboard(3), "s1,s2,s0" once the first
// has moved to the end.
std::string InputFixture::Order() const {
    std::string order;
    for (int32_t i = 0; i < Local::MORPH->SeqTotal; ++i) {
        if (i) order += ",";
        order += Local::MORPH->SeqDesc(i).toStdString();
    }
    return order;
}

// Coordinates are relative to the panel. mHeld is set before the events because the list may ask
// for it while handling the press.
void InputFixture::PanelPress(int32_t x, int32_t y, bool held) {
    mHeld = held;
    UICanvas& panel = *Local::panSeq;
    mMain->PB_MouseMove(panel.Left + x, panel.Top + y);
    mMain->PB_MouseDown(panel.Left + x, panel.Top + y);
}

void InputFixture::PanelDrag(int32_t x, int32_t y) {
    mMain->PB_MouseDrag(Local::panSeq->Left + x, Local::panSeq->Top + y);
}

void InputFixture::PanelRelease(int32_t x, int32_t y) {
    mHeld = false;
    mMain->PB_MouseUp(Local::panSeq->Left + x, Local::panSeq->Top + y);
}

}  // namespace inputtest
