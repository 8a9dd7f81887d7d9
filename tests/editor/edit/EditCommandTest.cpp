// The Edit and Sequence menus' commands on the controller's bench, and the skin buttons' group
// enabling.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditMenus.h"
#include "editor/edit/EditShare.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"

#include <QAction>
#include <QMenu>
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/edit/EditFixture.h"

#include <gtest/gtest.h>

namespace edittest {
namespace {

// Item numbers as MenuEditFunc takes them. They have to match the controller's own numbering, so a
// renumbered menu must be renumbered here too; the gaps are items these tests do not use.
enum EditItem { kUndo = 0, kCut = 3, kCopy = 4, kPaste = 5, kSelectAll = 7, kClearAll = 8 };

// Bench for the Edit menu's commands. Tests put dots on the two working frames, set up a selection
// or clipboard by hand, run a command by its number, then read back the dots, the selection and
// the undo steps.
class EditCommands : public EditFixture {
protected:
    void TearDown() override {
        // The hooks are shared by the whole process, and tests install lambdas that hold
        // references to their own locals or to the fixture. They are replaced with fresh ones
        // before the fixture goes down, so no later call reaches a variable that is gone.
        Edit::CommandHooks() = Edit::EditCommandHooks();
        EditFixture::TearDown();
    }
    // The index is not checked: the frames must have been made first, and the reference is good
    // only while EF holds that frame.
    clsFrame& F(int32_t i) { return *Local::EF[size_t(i)]; }
    // Dots of frame i selected as the mouse would leave them.
    void Select(std::vector<int32_t> dots, Local::EDITRECT zone) {
        // A selection lives in several places at once: the list of dot numbers, its count, the
        // zone, the marks in the frame itself and the visible pick box. They are set together
        // because a command may read any of them; the count in particular is a separate variable
        // that does not follow the list.
        Edit().EditObjectNo = dots;
        Local::EditObjectTotal = int32_t(dots.size());
        Edit().SelZone = zone;
        // The marks go to the frame being edited, whichever EditIndex gives, so the dot numbers
        // must be valid in that frame.
        F(Edit().EditIndex()).DotsSelect(dots);
        Edit().PickBoxVisible = true;
    }
    // Two key frames with the undo history started as a sequence switch starts it.
    void Frames(int w0, int h0, int w1, int h1) {
        // The frames come first, then the history is emptied and started on them. That leaves one
        // step, the starting state, so tests count from 1 and not from 0.
        TwoFrames(w0, h0, w1, h1);
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
    }
    // Position in the frame's own pixels, not the 0 to 1 fractions that the clipboard uses.
    Local::FLOATPOINT Dot(int32_t frame, int32_t i) {
        float x = 0, y = 0;
        F(frame).DotPos(i, x, y);
        return {x, y};
    }
};

// The clipboard holds fractions of the frame's size: (10, 20) in 200 x 100 becomes (0.05, 0.2).
// Pasting shifts by 8 pixels of the edited frame, giving (18, 28).
TEST_F(EditCommands, CopyKeepsFractionsAndPasteLandsEightPixelsOn) {
    Frames(200, 100, 400, 300);
    F(0).DotAdd(10, 20, Local::Paired);
    F(1).DotAdd(20, 60, Local::Paired);
    Select({0}, {5, 15, 15, 25});
    Edit().MenuEditFunc(kCopy);
    ASSERT_EQ(Edit().CopyEditObjectTotal, 1);
    EXPECT_FLOAT_EQ(Edit().CopyEditObject[0].x, 0.05f);
    EXPECT_FLOAT_EQ(Edit().CopyEditObject[0].y, 0.2f);
    EXPECT_EQ(Edit().Undo.Steps().size(), 1u);  // copying records nothing

    Edit().MenuEditFunc(kPaste);
    ASSERT_EQ(F(0).DotCount(), 2);
    EXPECT_FLOAT_EQ(Dot(0, 1).x, 18.0f);
    EXPECT_FLOAT_EQ(Dot(0, 1).y, 28.0f);
    // The partner waits in the other frame at the same fractions of its own size.
    ASSERT_EQ(F(1).DotCount(), 2);
    // The shift is turned into a fraction of the edited frame before it is scaled to the other
    // one: (0.05 + 0.04) * 400 = 36 and (0.2 + 0.08) * 300 = 84. Adding 8 pixels directly would
    // give 28 and 68.
    EXPECT_NEAR(Dot(1, 1).x, (0.05f + 8.0f / 200) * 400, 1e-3);
    EXPECT_NEAR(Dot(1, 1).y, (0.2f + 8.0f / 100) * 300, 1e-3);
    ASSERT_EQ(Edit().Undo.Steps().size(), 2u);
    // The selection passes from the copied dot 0 to the pasted dot 1.
    EXPECT_EQ(Edit().EditObjectNo, std::vector<int32_t>{1});
    EXPECT_TRUE(Edit().PickBoxVisible);
    // The zone moves with the paste by the same 8 pixels: 5 becomes 13 and 25 becomes 33.
    EXPECT_FLOAT_EQ(Edit().SelZone.x1, 13.0f);
    EXPECT_FLOAT_EQ(Edit().SelZone.y2, 33.0f);
    EXPECT_TRUE(Edit().EditChange);
}

TEST_F(EditCommands, PasteStopsAtTheDotLimit) {
    struct Case {
        int32_t existing, copied, added;
    };
    // A frame takes 2044 dots here. With 2040 present, only 4 of the 10 copied dots fit, so a
    // paste may be partial; with 2044 present, nothing is added.
    for (const Case c : {Case{2040, 10, 4}, Case{2044, 1, 0}}) {
        Frames(100, 100, 100, 100);
        // Spreads the dots over the frame in rows of 100, so no two share a place. They are
        // unpaired, so the other frame starts with none and its count afterwards is just the
        // number of pasted partners.
        for (int32_t i = 0; i < c.existing; ++i) F(0).DotAdd(float(i % 100), float(i / 100), Local::Unpaired);
        // The clipboard is filled directly, without a copy command, so its separate count has to
        // be set as well.
        Edit().CopyEditObject.assign(size_t(c.copied), Local::KEYPOINT{0.5f, 0.5f});
        Edit().CopyEditObjectTotal = c.copied;
        const size_t steps = Edit().Undo.Steps().size();
        Edit().MenuEditFunc(kPaste);
        EXPECT_EQ(F(0).DotCount(), c.existing + c.added) << c.existing;
        EXPECT_EQ(F(1).DotCount(), c.added) << c.existing;
        // A paste records one step however many dots it adds, and none when it adds nothing.
        EXPECT_EQ(Edit().Undo.Steps().size(), steps + (c.added ? 1 : 0)) << c.existing;
    }
}

TEST_F(EditCommands, PastePushedPastTheEdgeLandsOnIt) {
    Frames(100, 100, 100, 100);
    // 0.99 of 100 is 99, and 8 more makes 107, which is held at 100. The far edge itself is a
    // valid place for a dot.
    Edit().CopyEditObject = {Local::KEYPOINT{0.99f, 0.5f}};
    Edit().CopyEditObjectTotal = 1;
    Edit().MenuEditFunc(kPaste);
    EXPECT_FLOAT_EQ(Dot(0, 0).x, 100.0f);
}

TEST_F(EditCommands, CutCopiesThenDeletesAsACut) {
    Frames(200, 100, 200, 100);
    F(0).DotAdd(10, 20, Local::Paired);
    F(1).DotAdd(10, 20, Local::Paired);
    std::vector<int32_t> kinds;
    // This hook only notes the kind it is given and deletes nothing, so the test sees that a cut
    // asks for one deletion and with which kind, apart from what the deletion does.
    Edit::CommandHooks().DeleteSelectDots = [&kinds](int32_t kind) { kinds.push_back(kind); };
    Select({0}, {5, 15, 15, 25});
    Edit().MenuEditFunc(kCut);
    EXPECT_EQ(Edit().CopyEditObjectTotal, 1);
    EXPECT_EQ(kinds, std::vector<int32_t>{15});
}

TEST_F(EditCommands, SelectAllAndClearAll) {
    Frames(200, 100, 200, 100);
    // On frames without dots both commands must leave the history alone, or Undo would offer steps
    // that change nothing.
    Edit().MenuEditFunc(kSelectAll);
    Edit().MenuEditFunc(kClearAll);
    EXPECT_EQ(Edit().Undo.Steps().size(), 1u);  // nothing to select or clear

    for (int32_t i = 0; i < 3; ++i) {
        F(0).DotAdd(float(10 * i), 5, Local::Paired);
        F(1).DotAdd(float(10 * i), 5, Local::Paired);
    }
    Edit().MenuEditFunc(kSelectAll);
    EXPECT_EQ(Local::EditObjectTotal, 3);
    // The zone becomes the whole 200 x 100 frame, not the box around the dots, which reach only to
    // x = 20.
    EXPECT_FLOAT_EQ(Edit().SelZone.x2, 200.0f);
    EXPECT_FLOAT_EQ(Edit().SelZone.y2, 100.0f);
    EXPECT_TRUE(Edit().PickBoxVisible);
    Edit().MenuEditFunc(kClearAll);
    EXPECT_EQ(F(0).DotCount(), 0);
    EXPECT_EQ(F(1).DotCount(), 0);
    EXPECT_FALSE(Edit().PickBoxVisible);
    // The starting step plus two from selecting and clearing; the DotAdd calls record nothing by
    // themselves.
    EXPECT_EQ(Edit().Undo.Steps().size(), 3u);
}

TEST_F(EditCommands, CutThenUndoBringsTheDotBackAndTheClipboardKeepsIt) {
    Frames(200, 100, 200, 100);
    for (const auto& [x, y] : {std::pair{10.0f, 20.0f}, std::pair{50.0f, 60.0f}}) {
        F(0).DotAdd(x, y, Local::Paired);
        F(1).DotAdd(x, y, Local::Paired);
    }
    Edit::EditCommandHooks& hooks = Edit::CommandHooks();
    // Unlike the previous cut test, the hooks here lead to the real controller, so the cut truly
    // deletes and Undo truly restores.
    hooks.DeleteSelectDots = [](int32_t kind) { Local::EDIT->DeleteSelectDots(kind); };
    hooks.UndoEnabled = [] { return Local::EDIT->Undo.UndoEnabled(); };
    hooks.DoUndo = [] { Local::EDIT->Undo.DoUndo(); };
    // The zone and the list take in the first dot only; the one at (50, 60) has to survive the
    // cut.
    Select({0}, {5, 15, 15, 25});
    Edit().MenuEditFunc(kCut);
    EXPECT_EQ(F(0).DotCount(), 1);
    EXPECT_EQ(F(1).DotCount(), 1);
    EXPECT_EQ(Edit().CopyEditObjectTotal, 1);
    Edit().MenuEditFunc(kUndo);
    ASSERT_EQ(F(0).DotCount(), 2);
    EXPECT_EQ(F(1).DotCount(), 2);
    // The restored dot is number 0 again, ahead of the one that stayed, so dot numbers hold across
    // an undo.
    EXPECT_FLOAT_EQ(Dot(0, 0).x, 10.0f);
    EXPECT_FLOAT_EQ(Dot(0, 0).y, 20.0f);
    EXPECT_EQ(Edit().CopyEditObjectTotal, 1);  // the clipboard keeps the cut dot
}

// Adds a movie of several sequences to the bench, for commands that add, move, delete, show or
// play them.
class SeqCommands : public EditCommands {
public:
    void Three() {
        MovieOf(3);
        // Runs from the last sequence to the first, so the first one is current when the set-up
        // ends; the tests count on starting there.
        for (int32_t j = 2; j >= 0; --j) {
            Movie().SeqSwitchOnly(j);
            Local::NOWSEQ->SF = {Frame(0, 200, 100), Frame(1, 200, 100)};
            Local::NOWSEQ->PopSF();
            Local::NOWSEQ->PushSF();
        }
        Edit().InitCreatePreview(false);
        Layout();
        // Building the movie may mark it as changed. The flag is cleared so that a test finding it
        // set knows its own command did that.
        Edit().EditChange = false;
    }
    // The names in movie order, which lets a test see at once whether sequences were moved, added
    // or removed.
    QStringList Names() {
        QStringList names;
        for (int32_t i = 0; i < Movie().SeqTotal; ++i) names << Movie().SeqDesc(i);
        return names;
    }
};

TEST_F(SeqCommands, NamesOfAddedAndDuplicatedSequences) {
    Three();
    const QStringList before = Names();
    Edit().MenuSeqFunc(1);  // Add Blank after the first
    EXPECT_EQ(Local::NOWSEQ->Index(), 1);
    // The new sequence stands second but takes the next unused number, 4, after the three existing
    // ones; names do not follow position.
    EXPECT_EQ(Movie().SeqDesc(1), QStringLiteral("Seq.4")) << before.join(',').toStdString();
    EXPECT_TRUE(Edit().EditChange);

    Movie().SeqDesc(1, QStringLiteral("Seq.2"));
    Edit().MenuSeqFunc(4);
    EXPECT_EQ(Local::NOWSEQ->Index(), 2);
    EXPECT_EQ(Movie().SeqDesc(2), QStringLiteral("Seq.2_copy"));
    // Duplicating makes the copy current. Without going back to the original, the next command
    // would copy the copy and the numbered suffix would not be tested.
    Edit().SeqJumpTo(1, false);
    Edit().MenuSeqFunc(4);
    EXPECT_EQ(Movie().SeqDesc(2), QStringLiteral("Seq.2_copy2"));
    EXPECT_EQ(Movie().SeqTotal, 6);
}

TEST_F(SeqCommands, ADuplicatedSequenceReloadsTheOpenCurveWindows) {
    // The copy becomes current with copies of the curves: open curve windows must take those up,
    // or their next edit would hand the original's record to the copy.
    Three();
    // Only windows marked as loaded are reloaded, so of the curve windows just number 1 shows up
    // in the calls.
    Local::CurveWindowLoaded[1] = true;
    Local::TrackWindowLoaded = true;
    // Calls made while the movie was set up would otherwise be counted with the command's own.
    mEditHost->calls.clear();
    Edit().MenuSeqFunc(4);
    EXPECT_EQ(mEditHost->Calls("Reload"), (std::vector<std::string>{"ReloadCurveEditor 1", "ReloadTrackCurveEditor"}));
}

TEST_F(SeqCommands, AddCopiesThePreviousTargetFrame) {
    Three();
    Movie().SeqSwitchOnly(0);
    // The dot goes on the second frame only. Finding one dot on the new sequence's first frame
    // therefore shows that it came from the previous target and not from the previous source.
    Local::EF[1]->DotAdd(30, 40, Local::Paired);
    Local::NOWSEQ->PushSF();
    Edit().MenuSeqFunc(0);
    ASSERT_EQ(Local::NOWSEQ->Index(), 1);
    EXPECT_TRUE(Edit().HasFrame(0));
    EXPECT_EQ(Local::EF[0]->DotCount(), 1);
}

TEST_F(SeqCommands, MovesAndGuardsAtTheEnds) {
    Three();
    const QStringList start = Names();
    // At an end of the list these commands must be silent: same current sequence, same order, and
    // no change flag that would ask the user to save.
    Edit().MenuSeqFunc(8);   // Previous, at the first
    Edit().MenuSeqFunc(13);  // Move Up, at the first
    Edit().MenuSeqFunc(11);  // Bring to Top, at the first
    Edit().MenuSeqFunc(3);   // Link, at the first
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_EQ(Names(), start);
    EXPECT_FALSE(Edit().EditChange);

    Edit().MenuSeqFunc(7);  // Last
    EXPECT_EQ(Local::NOWSEQ->Index(), 2);
    Edit().MenuSeqFunc(9);   // Next, at the last
    Edit().MenuSeqFunc(14);  // Move Down, at the last
    EXPECT_EQ(Local::NOWSEQ->Index(), 2);
    EXPECT_EQ(Names(), start);

    // Order 0, 1, 2 becomes 2, 0, 1: the other sequences keep their order, and the moved one stays
    // current at its new place.
    Edit().MenuSeqFunc(11);  // Bring to Top from the last place
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_EQ(Names(), (QStringList{start[2], start[0], start[1]}));
    EXPECT_TRUE(Edit().EditChange);
}

TEST_F(SeqCommands, DeleteAsksFirst) {
    Three();
    // With no hook installed the answer counts as no, so deletion cannot happen unasked.
    Edit().MenuSeqFunc(2);  // no question answered: nothing
    EXPECT_EQ(Movie().SeqTotal, 3);
    bool yes = false;
    // The lambda reads the flag by reference, so changing the flag later changes the answer
    // without installing the hook again.
    Edit::CommandHooks().AskDeleteSequence = [&yes] { return yes; };
    Edit().MenuSeqFunc(2);
    EXPECT_EQ(Movie().SeqTotal, 3);
    yes = true;
    const QStringList start = Names();
    Edit().MenuSeqFunc(2);  // the first goes; the new first is current
    EXPECT_EQ(Names(), (QStringList{start[1], start[2]}));
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_TRUE(Edit().EditChange);
}

TEST_F(SeqCommands, StoryboardButtonsFollowTheMovie) {
    Three();
    mEditHost->storyboardVisible = true;
    struct Case {
        int32_t current;
        std::vector<int32_t> off;
    };
    // At the first sequence 82 and 84 are off, at the last 83 is off, and in the middle all are
    // on.
    for (const Case& c : {Case{0, {82, 84}}, Case{1, {}}, Case{2, {83}}}) {
        Movie().SeqSwitchOnly(c.current);
        Edit::EnablePVControl(false);
        for (int32_t id = 80; id <= 87; ++id) {
            // A slot is empty when there is no such control, so each one is tested before use.
            if (!Local::uiCont[size_t(id)]) continue;
            const bool off = std::find(c.off.begin(), c.off.end(), id) != c.off.end();
            EXPECT_EQ(Local::uiCont[size_t(id)]->Enabled, !off) << "current " << c.current << " control " << id;
        }
    }
}

TEST_F(EditCommands, GroupEnablingOfTheEditAndPreviewSides) {
    MovieOf(1);
    ASSERT_TRUE(Local::SKIN->ESVisible());
    Edit::EnableESControl(false);
    // With the edit side disabled, controls 0 and 4 alone stay usable in this range. Empty slots
    // are passed over.
    for (int32_t id = 0; id <= 21; ++id)
        if (auto& c = Local::uiCont[size_t(id)]) EXPECT_EQ(c->Enabled, id == 0 || id == 4) << id;
    if (auto& c = Local::uiCont[73]) EXPECT_FALSE(c->Enabled);

    // Set before the preview side is enabled, because that call also brings the check marks up to
    // date: 33 follows AutoLoop, and project type 1 leaves 50 unchecked and 51 checked.
    Movie().AutoLoop = true;
    Movie().ProjectType = 1;
    ASSERT_TRUE(Local::SKIN->PVVisible());
    Edit::EnablePVControl(true);
    // These controls were in the range just disabled with the edit side, so enabling the preview
    // side has to turn them on again.
    for (int32_t id = 14; id <= 19; ++id)
        if (auto& c = Local::uiCont[size_t(id)]) EXPECT_TRUE(c->Enabled) << id;
    ASSERT_TRUE(Local::uiCont[33] && Local::uiCont[50] && Local::uiCont[51]);
    EXPECT_TRUE(Local::uiCont[33]->Checked());
    EXPECT_FALSE(Local::uiCont[50]->Checked());
    EXPECT_TRUE(Local::uiCont[51]->Checked());
    EXPECT_TRUE(Local::scrP->Enabled);
    Edit::EnablePVControl(false);
    EXPECT_FALSE(Local::scrP->Enabled);
}

// Replaces saving and the save dialog with recorders, so tests see which file would be written and
// what the dialog was offered, and no file is touched.
class FileCommands : public SeqCommands {
protected:
    void SetUp() override {
        SeqCommands::SetUp();
        auto& h = Edit::CommandHooks();
        h.ProjectSave = [this](const core::FolderItem& file, bool autoSave) {
            saved.push_back(file.NativePath().toStdString() + (autoSave ? " auto" : ""));
            // Taking the file over as the project's own is what lets a second Save go straight to
            // it without a dialog.
            Edit().EditProjectName = file;
            return true;
        };
        h.ChooseProjectToSave = [this](const core::FolderItem& folder, const QString& name) {
            asked.push_back(folder.NativePath().toStdString() + "|" + name.toStdString());
            return answer;
        };
    }
    std::vector<std::string> saved, asked;
    // What the dialog returns. It starts as an empty item, which stands for a cancelled dialog
    // until a test sets a path.
    core::FolderItem answer;
};

TEST_F(FileCommands, SaveAndSaveAs) {
    MovieOf(1);
    Edit().MenuFileFunc(9);  // no picture: nothing, silently
    Edit().MenuFileFunc(10);
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(asked.empty());

    TwoFrames(200, 100, 200, 100);
    Local::PROF->ProjectPath(core::FolderItem(QStringLiteral("/projects")));
    Edit().MenuFileFunc(9);  // cancelled
    // A project without a file of its own is offered the profile's folder and the name "new".
    EXPECT_EQ(asked, std::vector<std::string>{"/projects|new"});
    EXPECT_TRUE(saved.empty());

    answer = core::FolderItem(QStringLiteral("/work/faces/Anna.blp"));
    Edit().MenuFileFunc(9);
    EXPECT_EQ(saved, std::vector<std::string>{"/work/faces/Anna.blp"});
    // A completed save moves the profile's folder to where the file went; the cancelled one before
    // it saved nothing.
    EXPECT_EQ(Local::PROF->ProjectPath().NativePath(), QStringLiteral("/work/faces"));

    asked.clear();
    Edit().MenuFileFunc(9);  // the project's own file, no dialog
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(saved.size(), 2u);
    Edit().MenuFileFunc(10);  // Save As always asks, in the file's folder with its name and type
    EXPECT_EQ(asked, std::vector<std::string>{"/work/faces|Anna.blp"});
}

TEST_F(FileCommands, ShareListsEachFileOnceInOrderAndKeepsTheCurrentSequence) {
    Three();
    auto file = [](const char* name) { return core::FolderItem(QString::fromLatin1(name)); };
    // Six entries but four different files: c.jpg and a.jpg come up twice and must be listed at
    // their first place only.
    const char* pictures[3][2] = {{"/p/a.jpg", "/p/b.jpg"}, {"/p/B.JPG", "/p/c.jpg"}, {"/p/c.jpg", "/p/a.jpg"}};
    for (int32_t j = 0; j < 3; ++j) {
        Movie().SeqSwitchOnly(j);
        Local::EF[0]->File = file(pictures[j][0]);
        Local::EF[1]->File = file(pictures[j][1]);
    }
    Movie().SeqSwitchOnly(1);
    auto layer = std::make_shared<StuffPack>();
    layer->File = file("/p/layer.png");
    // The layer hangs on the second sequence while the sound belongs to the movie as a whole, so
    // both places have to be searched.
    Local::NOWSEQ->SeqStuff(2, layer);
    auto sound = std::make_shared<StuffPack>();
    sound->File = file("/p/sound.wav");
    Movie().Stuff(6, sound);
    // The list is asked for with the third sequence current. Collecting the files must leave it
    // current, as the last check confirms.
    Movie().SeqSwitchOnly(2);
    const std::vector<core::FolderItem> list = Edit::ShareAttachments(file("/p/project.blp"), Movie());
    std::vector<std::string> paths;
    for (const auto& f : list) paths.push_back(f.NativePath().toStdString());
    // B.JPG and b.jpg are two files.
    EXPECT_EQ(paths, (std::vector<std::string>{"/p/project.blp", "/p/a.jpg", "/p/b.jpg", "/p/B.JPG", "/p/c.jpg",
                                               "/p/layer.png", "/p/sound.wav"}));
    EXPECT_EQ(Local::NOWSEQ->Index(), 2);
}

TEST_F(FileCommands, CommandsWithoutTheirPartsAreShownDisabled) {
    // Drops the save hooks that SetUp installed, so Save has nothing to call and counts as
    // unavailable.
    Edit::CommandHooks() = Edit::EditCommandHooks();
    EXPECT_FALSE(Edit::CommandAvailable(0, 9));
    EXPECT_FALSE(Edit::CommandAvailable(4, 19));  // no curve window yet
    EXPECT_TRUE(Edit::CommandAvailable(4, 13));   // moving sequences needs nothing more
    EXPECT_TRUE(Edit::CommandAvailable(0, 21));
    // Windows are keyed by menu and item number. Having an entry is enough to make the item
    // available; it is not run here.
    Edit::CommandHooks().Windows[{4, 19}] = [] {};
    EXPECT_TRUE(Edit::CommandAvailable(4, 19));
    Edit::CommandHooks().ExportStart = [] {};
    EXPECT_TRUE(Edit::CommandAvailable(0, 14));
    // The Image menu's import, export, face-library and swap items are the controller's own; its
    // crop, adjust and caption items need their windows.
    for (int32_t item : {0, 4, 5, 7, 11, 12, 14}) EXPECT_TRUE(Edit::CommandAvailable(3, item)) << item;
    for (int32_t item : {1, 2, 3, 8, 9, 10}) EXPECT_FALSE(Edit::CommandAvailable(3, item)) << item;
}

TEST_F(SeqCommands, ViewSwitchesFlipTheirFlags) {
    Three();
    const bool grid = Local::ShowGrid, dots = Local::ShowDots, track = Local::ShowTrack;
    Edit().MenuViewFunc(9);
    Edit().MenuViewFunc(10);
    Edit().MenuViewFunc(13);
    EXPECT_EQ(Local::ShowGrid, !grid);
    EXPECT_EQ(Local::ShowDots, !dots);
    EXPECT_EQ(Local::ShowTrack, !track);
    // A second call brings each flag back, which also leaves the shared view flags as the test
    // found them.
    Edit().MenuViewFunc(9);
    Edit().MenuViewFunc(10);
    Edit().MenuViewFunc(13);
    EXPECT_EQ(Local::ShowGrid, grid);
    EXPECT_FALSE(Edit().EditChange);
    Edit().MenuViewFunc(1);
    EXPECT_EQ(Local::SKIN->ViewMode(), 1);
}

TEST_F(SeqCommands, SizeSubmenuShowsSizesAndMarksTheMode) {
    MovieOf(1);
    QMenu size;
    for (int32_t i = 0; i < 20; ++i) size.addAction(QStringLiteral("item %1").arg(i));
    Local::Neighbours.mnuMovieMovieSize = &size;
    // A width of 0 must leave the menu untouched: texts and check marks stay as they were.
    Movie().Width(0);
    Edit::CheckMovieSizeMenu(Edit());  // no movie width yet: nothing
    EXPECT_EQ(size.actions()[0]->text(), QStringLiteral("item 0"));
    EXPECT_FALSE(size.actions()[0]->isChecked());

    // Each side is larger in one direction, so the three entries differ: the first frame, the
    // second frame, and their average, (641 + 640) / 2 by (480 + 481) / 2.
    TwoFrames(641, 480, 640, 481);
    Movie().Width(1280);
    Movie().Height(720);
    // Mode 16 marks the item at index 8 and no other.
    Movie().SizeMode = 16;
    Edit::CheckMovieSizeMenu(Edit());
    EXPECT_TRUE(size.actions()[0]->text().startsWith(QStringLiteral("641 x 480 (")));
    EXPECT_TRUE(size.actions()[1]->text().startsWith(QStringLiteral("640 x 481 (")));
    EXPECT_TRUE(size.actions()[2]->text().startsWith(QStringLiteral("641 x 481 (")));  // 640.5 rounds up
    for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(size.actions()[i]->isChecked(), i == 8) << i;
    // The menu is a local variable; the shared pointer must be cleared before it goes out of
    // scope.
    Local::Neighbours.mnuMovieMovieSize = nullptr;
}

TEST_F(SeqCommands, PlayOptionsAndSteps) {
    Three();
    ASSERT_TRUE(Local::SKIN->PVVisible());
    const bool loop = Movie().AutoLoop;
    Edit().MenuPlayFunc(2);
    EXPECT_EQ(Movie().AutoLoop, !loop);
    ASSERT_TRUE(Local::uiCont[33]);
    EXPECT_EQ(Local::uiCont[33]->Checked(), Movie().AutoLoop);
    EXPECT_TRUE(Edit().EditChange);

    // With AutoAll off, Last Frame stays within the current sequence and does not go to the end of
    // the movie.
    Movie().AutoAll = false;
    Edit().MenuPlayFunc(7);  // First Frame
    EXPECT_EQ(Movie().PosFrame(), 0);
    // Taken after the jump to the first frame, so that only a redraw by the step itself would
    // raise it.
    const int32_t renders = mEditHost->renders;
    Edit().MenuPlayFunc(9);  // Previous at frame 0: nothing, no redraw
    EXPECT_EQ(Movie().PosFrame(), 0);
    EXPECT_EQ(mEditHost->renders, renders);
    Edit().MenuPlayFunc(10);
    EXPECT_EQ(Movie().PosFrame(), 1);
    EXPECT_GT(mEditHost->renders, renders);

    Edit().MenuPlayFunc(8);  // Last Frame of the current sequence
    const int32_t last = Movie().PosFrame();
    // Frames count from 0, so the last one is one less than the sequence's number of frames.
    EXPECT_EQ(last, Local::NOWSEQ->FullFrames() - 1);
    Edit().MenuPlayFunc(10);  // Next at the last frame: nothing
    EXPECT_EQ(Movie().PosFrame(), last);
}

TEST_F(SeqCommands, PlayStartsAndPausesOnlyWithThePreviewShown) {
    Three();
    Movie().pos(Movie().PosMax());
    Edit().MenuPlayFunc(0);
    EXPECT_EQ(Movie().pos(), 0);  // from the end it starts again at the beginning
    ASSERT_TRUE(Local::uiCont[24] && Local::uiCont[25]);
    // Controls 24 and 25 trade places when playing starts: the first is hidden and the second
    // shown.
    EXPECT_FALSE(Local::uiCont[24]->Visible);
    EXPECT_TRUE(Local::uiCont[25]->Visible);

    Edit().ChangeViewMode(1);  // edit views only: no preview panel
    ASSERT_FALSE(Local::SKIN->PVVisible());
    // Without the preview panel the play commands do nothing, so even the loop switch keeps its
    // value.
    const bool loop = Movie().AutoLoop;
    Edit().MenuPlayFunc(2);
    EXPECT_EQ(Movie().AutoLoop, loop);
}

TEST_F(EditCommands, SkinImportKeepsTheSkinWhenCancelledAndResetsTheTintWhenDone) {
    MovieOf(1);
    // A hue other than 0 and a name of its own, so that a reset or a replaced skin would show.
    Local::PROF->SkinHue(1, 40);
    Local::PROF->NowSkin(QStringLiteral("Blue"));
    Edit::CommandHooks().ChooseSkinFile = [] { return core::FolderItem(); };
    // An empty item makes LoadSkin ask through the hook, and an empty answer means cancelled: it
    // returns false and changes neither hue nor name.
    EXPECT_FALSE(Edit().LoadSkin(core::FolderItem()));
    EXPECT_EQ(Local::PROF->SkinHue(1), 40);
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Blue"));
    // A file that cannot be loaded must leave the current skin's name standing, just as a
    // cancelled choice does.
    EXPECT_FALSE(Edit().LoadSkin(core::FolderItem(QStringLiteral("/no/such/skin.bls"))));
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Blue"));

    const core::FolderItem package(QStringLiteral(BV_RESOURCES_DIR "/Standard.bls"));
    Edit::CommandHooks().ChooseSkinFile = [package] { return package; };
    Edit().MenuToolFunc(4);
    // The full path of its copy in the user's skin folder, not the name or the file chosen.
    const core::FolderItem copy = Local::PROF->SkinPath().Child(QStringLiteral("Standard.bls"));
    EXPECT_EQ(Local::PROF->NowSkin(), copy.NativePath());
    EXPECT_TRUE(copy.Exists());
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Local::PROF->SkinHue(i), 0);

    // Selecting by name stores the bare name, where an import stores a full path, so readers of
    // NowSkin must be ready for both forms.
    Edit().SelectSkin(QStringLiteral("Standard"));
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Standard"));
}

}  // namespace
}  // namespace edittest
