// The undo history of the edit frames on the recording stand-in of the engine: records and what
// they share, no bound on its length, captions and engine key frames kept apart from later edits,
// restoring a selection, the menu texts, the views' zoom and scroll that no step holds, and the
// state last saved: its record, the selection steps around it and the views of that moment.
#include "tests/editor/edit/EditFixture.h"

#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsSequence.h"
#include "editor/project/records/CaptionPack.h"

#include <functional>

namespace edittest {
namespace {

class MenuHost : public RecordingEditHost {
public:
    QString menuText[2];
    void EditMenuText(int32_t item, const QString& text) override {
        if (item == 0 || item == 1) menuText[item] = text;
    }
};

class EditUndo : public EditFixture {
protected:
    void SetUp() override {
        mEditHost = mMenuHost;
        EditFixture::SetUp();
        Edit().InitActionString();
        TwoFrames(640, 480, 640, 480);
        Edit().Undo.Clear(false);
        Edit().Undo.Init();
        ClearJournal();
    }
    std::shared_ptr<MenuHost> mMenuHost = std::make_shared<MenuHost>();
};

TEST_F(EditUndo, ARecordCopiesTheFramesItChangesAndSharesTheOthers) {
    const std::shared_ptr<clsFrame> f0 = Local::EF[0], f1 = Local::EF[1];
    Edit().Undo.Add(5, 0, false);  // a move on image 1
    EXPECT_NE(Local::EF[0], f0);
    EXPECT_EQ(Local::EF[1], f1);
    const std::vector<UndoData>& steps = Edit().Undo.Steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].Image[0], f0);
    EXPECT_EQ(steps[1].Image[0], Local::EF[0]);
    EXPECT_EQ(steps[1].Image[1], steps[0].Image[1]);
    // A copy shares the engine key frame; a crop of image 1 copies image 2 too.
    EXPECT_EQ(Local::EF[0]->KFClass(), f0->KFClass());
    Edit().Undo.Add(1, 0, false);
    EXPECT_NE(Local::EF[1], f1);
    // Both images, and a swap that exchanges them with their slots.
    const std::shared_ptr<clsFrame> g0 = Local::EF[0], g1 = Local::EF[1];
    Edit().Undo.Add(17, 3, false);
    EXPECT_EQ(Local::EF[0]->KFClass(), g1->KFClass());
    EXPECT_EQ(Local::EF[0]->Index(), 0);
    EXPECT_EQ(Local::EF[1]->KFClass(), g0->KFClass());
    EXPECT_EQ(Local::EF[1]->Index(), 1);
}

TEST_F(EditUndo, AnActionOnAMissingImageGivesRecordAndEditorOneNewFrame) {
    Local::EF[0].reset();
    Edit().Undo.Add(4, 0, false);
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Edit().Undo.Steps().back().Image[0], Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->DotCount(), 0);
}

TEST_F(EditUndo, UndoingACaptionChangeBringsTheEarlierCaptionBack) {
    auto first = std::make_shared<CaptionPack>();
    first->Text = QStringLiteral("First");
    Edit().ChangeCaption(first);
    auto second = std::make_shared<CaptionPack>();
    second->Text = QStringLiteral("Second");
    Edit().ChangeCaption(second);
    ASSERT_EQ(Local::EF[0]->Caption()->Text, QStringLiteral("Second"));
    Edit().Undo.DoUndo();
    ASSERT_TRUE(Local::EF[0]->Caption());
    EXPECT_EQ(Local::EF[0]->Caption()->Text, QStringLiteral("First"));
    Edit().Undo.DoRedo();
    EXPECT_EQ(Local::EF[0]->Caption()->Text, QStringLiteral("Second"));
    // The caption handed in is not the frame's own: changing it later changes no record.
    second->Text = QStringLiteral("Changed outside");
    EXPECT_EQ(Local::EF[0]->Caption()->Text, QStringLiteral("Second"));
}

TEST_F(EditUndo, DroppedRecordsFreeNoEngineKeyFrameStillInUse) {
    Local::EF[0]->DotAdd(10, 10, Local::Paired);
    for (int k = 0; k < 3; ++k) Edit().Undo.Add(5, 0, false);
    Edit().Undo.DoUndo();
    Edit().Undo.DoUndo();
    ClearJournal();
    Edit().Undo.Add(5, 0, false);  // drops the redo tail and its copies
    Edit().Undo.Clear(false);      // and every record
    Edit().Undo.Init();
    EXPECT_TRUE(JournalCalls("KeyFrameClear").empty()) << Journal();
    EXPECT_NE(Local::EF[0]->KFClass(), 0);
}

TEST_F(EditUndo, TheHistoryKeepsEveryStepWhateverTheUndoLevelsSetting) {
    Local::PROF->UndoLevels(10);
    for (int32_t k = 0; k < 15; ++k) {
        Edit().Undo.Add(k % 2 == 0 ? 4 : 5, 0, false);
        Local::EF[0]->DotAdd(float(k), 0, Local::Paired);
    }
    EXPECT_EQ(Edit().Undo.Total(), 15);
    EXPECT_EQ(Edit().Undo.Position(), 15);
    EXPECT_EQ(Edit().Undo.Steps().size(), 16u);
    // Fifteen steps back reach the state before the first addition.
    for (int32_t k = 0; k < 15; ++k) {
        ASSERT_TRUE(Edit().Undo.UndoEnabled()) << k;
        Edit().Undo.DoUndo();
    }
    EXPECT_FALSE(Edit().Undo.UndoEnabled());
    EXPECT_EQ(Local::EF[0]->DotCount(), 0);
    EXPECT_EQ(mMenuHost->menuText[0], QStringLiteral("Undo"));
    EXPECT_EQ(mMenuHost->menuText[1], QStringLiteral("Redo Add Dot (image 1)"));
}

TEST_F(EditUndo, UndoAndRedoClearTheMarkAtTheSavedRecordAndSetItElsewhere) {
    clsEditUndo& undo = Edit().Undo;
    undo.Add(4, 2, false);
    Edit().EditChangedRecorded();
    undo.MarkSaved();  // as a save does
    undo.Add(4, 2, false);
    Edit().EditChangedRecorded();
    EXPECT_TRUE(Edit().EditChange);
    undo.DoUndo();
    EXPECT_FALSE(Edit().EditChange) << "back at the saved record";
    undo.DoUndo();
    EXPECT_TRUE(Edit().EditChange) << "before the saved record";
    undo.DoRedo();
    EXPECT_FALSE(Edit().EditChange);
    undo.DoRedo();
    EXPECT_TRUE(Edit().EditChange) << "after the saved record";
}

TEST_F(EditUndo, TheSavedRecordGoesOutOfReach) {
    clsEditUndo& undo = Edit().Undo;
    const struct {
        const char* how;
        std::function<void()> step;
    } ways[] = {
        // The record that takes the saved record's place holds other frames.
        {"the redo tail that held it is dropped", [&undo] {
             undo.DoUndo();
             undo.Add(5, 0, false);
         }},
        {"a change the history cannot take back", [this] { Edit().EditChanged(); }},
        // A change that claims to be the recorded step with none open is not one.
        {"a change with no step open", [this] { Edit().EditChangedRecorded(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        undo.Clear(false);
        undo.Init();
        undo.Add(4, 0, false);
        undo.Add(4, 0, false);
        undo.MarkSaved();
        ASSERT_TRUE(undo.AtSaved());
        w.step();
        EXPECT_FALSE(undo.AtSaved());
        undo.DoUndo();
        undo.DoRedo();
        EXPECT_FALSE(undo.AtSaved());
        EXPECT_TRUE(Edit().EditChange);
    }
}

TEST_F(EditUndo, ARestartOrAKeptHistoryKeepsTheSavedStateOnlyWithoutChangesMeanwhile) {
    clsEditUndo& undo = Edit().Undo;
    Edit().Clear();  // an empty project, unchanged
    EXPECT_TRUE(undo.AtSaved()) << "the empty project's baseline";
    Edit().EditChanged();
    undo.Clear(false);
    undo.Init();
    EXPECT_FALSE(undo.AtSaved()) << "a baseline made after a change";

    // Work that visits other sequences empties the history and puts it back afterwards.
    const struct {
        const char* meanwhile;
        std::function<void()> step;
        bool saved;
    } visits[] = {
        {"nothing changed", [] {}, true},
        {"a change the history cannot take back", [this] { Edit().EditChanged(); }, false},
    };
    for (const auto& v : visits) {
        SCOPED_TRACE(v.meanwhile);
        undo.Add(4, 0, false);
        undo.MarkSaved();
        clsEditUndo::Kept kept = undo.Keep();
        undo.Clear(false);
        undo.Init();
        v.step();
        undo.PutBackKept(std::move(kept));
        EXPECT_EQ(undo.AtSaved(), v.saved);
        EXPECT_FALSE(undo.StepOpen());
    }
}

TEST_F(EditUndo, UndoToTheBaselineAndTheMenuTexts) {
    Edit().Undo.Add(4, 2, false);
    EXPECT_EQ(mMenuHost->menuText[0], QStringLiteral("Undo Add Dot"));
    Edit().Undo.Add(10, 1, false);
    EXPECT_EQ(mMenuHost->menuText[0], QStringLiteral("Undo Select Dots (image 2)"));
    Edit().Undo.DoUndo();
    Edit().Undo.DoUndo();
    EXPECT_EQ(Edit().Undo.Position(), 0);
    EXPECT_FALSE(Edit().Undo.UndoEnabled());
    EXPECT_TRUE(Edit().Undo.RedoEnabled());
    EXPECT_EQ(mMenuHost->menuText[0], QStringLiteral("Undo"));
    EXPECT_EQ(mMenuHost->menuText[1], QStringLiteral("Redo Add Dot"));
    Edit().Undo.Clear(false);
    Edit().Undo.Init();
    EXPECT_FALSE(Edit().Undo.UndoEnabled());
    EXPECT_FALSE(Edit().Undo.RedoEnabled());
    EXPECT_EQ(Edit().Undo.Steps().front().Image[0], Local::EF[0]);
    EXPECT_EQ(mMenuHost->menuText[1], QStringLiteral("Redo"));
}

TEST_F(EditUndo, RestoringASelectionListsEverySelectedDot) {
    clsFrame& f = *Local::EF[0];
    for (float x : {100.f, 200.f, 300.f}) f.DotAdd(x, x, Local::Paired);
    const std::vector<int32_t> all{0, 1, 2};
    f.DotsSelect(all);
    f.DotsMakeSelection(all);
    Local::EditObjectTotal = 1;  // a count that does not match the frame's selection
    Edit().Undo.Add(10, 0, false);
    Edit().Undo.Add(11, 0, false);
    Edit().Undo.DoUndo();
    EXPECT_EQ(Edit().EditObjectNo, all);
    EXPECT_EQ(Local::EditObjectTotal, 3);
    EXPECT_TRUE(Edit().PickBoxVisible);
    EXPECT_EQ(Edit().MouseID, clsEdit::MOUSE_SELECTION);
    EXPECT_EQ(Edit().NowDoID, 8);
    // The box is laid out on the frame's zone, 10 pixels around the dots.
    EXPECT_EQ(float(Edit().SelZone.x1), 90);
    EXPECT_EQ(float(Edit().SelZone.y2), 310);
}

TEST_F(EditUndo, UndoingADotEditLeavesNoSelectionAndKeepsTheTool) {
    Local::EF[0]->DotAdd(10, 10, Local::Paired);
    Local::EF[0]->DotSelect(0);
    Edit().SetNowDo(9);
    Edit().Undo.Add(4, 2, false);
    Local::EF[0]->DotAdd(20, 20, Local::Paired);
    Edit().Undo.DoUndo();
    EXPECT_FALSE(Edit().PickBoxVisible);
    EXPECT_FALSE(Local::EF[0]->HasSelect());
    EXPECT_EQ(Edit().NowDoID, 9);
    EXPECT_EQ(Edit().MouseID, clsEdit::MOUSE_TOOL);
    EXPECT_EQ(Local::EF[0]->DotCount(), 1);
}

// The zoom a user gives each view after the step: undo and redo leave it, the preview's included.
TEST_F(EditUndo, UndoAndRedoLeaveTheViewsZoomAsTheUserSetIt) {
    clsEditUndo& undo = Edit().Undo;
    clsSequence& seq = *Local::NOWSEQ;
    const auto zoom = [&seq](float one, float two, float preview) {
        Local::EF[0]->ViewMode(14);
        Local::EF[0]->ViewScale(one);
        Local::EF[1]->ViewMode(14);
        Local::EF[1]->ViewScale(two);
        seq.ViewMode(14);
        seq.ViewScale(preview);
    };
    const auto expectZoom = [&seq](float one, float two, float preview, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(Local::EF[0]->ViewMode(), 14);
        EXPECT_EQ(Local::EF[0]->ViewScale(), one);
        EXPECT_EQ(Local::EF[1]->ViewScale(), two);
        EXPECT_EQ(seq.ViewMode(), 14);
        EXPECT_EQ(seq.ViewScale(), preview);
    };
    zoom(0.8f, 0.8f, 0.783f);
    undo.Add(4, 2, false);
    Local::EF[0]->DotAdd(10, 10, Local::Paired);
    Local::EF[1]->DotAdd(10, 10, Local::Paired);
    zoom(0.5f, 0.667f, 0.6f);
    const std::shared_ptr<clsFrame> added = Local::EF[0];
    undo.DoUndo();
    ASSERT_NE(Local::EF[0], added) << "nothing was undone";
    EXPECT_EQ(Local::EF[0]->DotCount(), 0);
    expectZoom(0.5f, 0.667f, 0.6f, "Undo Add Dot");
    zoom(2.0f, 3.0f, 4.0f);
    undo.DoRedo();
    EXPECT_EQ(Local::EF[0]->DotCount(), 1);
    expectZoom(2.0f, 3.0f, 4.0f, "Redo Add Dot");

}

// Saved, then Select All, a transform and Undo: the project is the saved one again (the selection is
// no part of what a project keeps); a redo tail dropped past such a step keeps the saved state too.
TEST_F(EditUndo, SelectionStepsLieBetweenNoStateAndTheSavedOne) {
    clsEditUndo& undo = Edit().Undo;
    for (float x : {100.f, 200.f}) Local::EF[0]->DotAdd(x, x, Local::Paired);
    undo.MarkSaved();
    const struct {
        const char* selection;
        int32_t action;
    } selections[] = {{"Select All", 10}, {"a press that drops the selection", 14}};
    for (const auto& s : selections) {
        SCOPED_TRACE(s.selection);
        undo.Add(s.action, 0, false);
        EXPECT_TRUE(undo.AtSaved()) << "after the selection step";
        undo.Add(12, 0, false);  // the transform
        Edit().EditChangedRecorded();
        EXPECT_FALSE(undo.AtSaved());
        undo.DoUndo();
        EXPECT_TRUE(undo.AtSaved()) << "the transform undone";
        EXPECT_FALSE(Edit().EditChange);
        undo.DoRedo();
        EXPECT_TRUE(Edit().EditChange) << "the transform redone";
        undo.DoUndo();
    }
    // Saved past the selection steps, undone to before them, and a new selection step recorded:
    // the saved record is dropped and its state is still here.
    undo.MarkSaved();
    undo.DoUndo();
    undo.DoUndo();
    undo.Add(10, 0, false);
    EXPECT_TRUE(undo.AtSaved());
    // A selection step during which the dots changed too is more than a selection.
    undo.Add(10, 0, false);
    Edit().EditChangedRecorded();
    undo.Add(4, 0, false);
    Edit().EditChangedRecorded();
    undo.DoUndo();
    EXPECT_FALSE(undo.AtSaved());
    EXPECT_TRUE(Edit().EditChange);
}

// A zoom changed after the save is written by the next save: undo and redo back to the saved
// record leave the project changed until the zoom is the saved one again.
TEST_F(EditUndo, AZoomChangedSinceTheSaveKeepsTheProjectChanged) {
    clsEditUndo& undo = Edit().Undo;
    undo.Add(4, 0, false);
    Edit().EditChangedRecorded();
    // The views laid out as undo and redo lay them out, then the save.
    undo.DoUndo();
    undo.DoRedo();
    undo.MarkSaved();
    for (int view : {1, 2}) {
        SCOPED_TRACE(view == 2 ? "the preview" : "edit view 2");
        const auto mode = [view](Local::VIEWSCALE_MODE m) {
            if (view == 2) Local::NOWSEQ->ViewMode(m);
            else Local::EF[1]->ViewMode(m);
        };
        const Local::VIEWSCALE_MODE saved = view == 2 ? Local::NOWSEQ->ViewMode() : Local::EF[1]->ViewMode();
        mode(saved == 4 ? 6 : 4);
        Edit().EditChangedView();
        EXPECT_TRUE(Edit().EditChange);
        undo.DoUndo();
        EXPECT_TRUE(Edit().EditChange) << "Undo";
        undo.DoRedo();
        EXPECT_TRUE(Edit().EditChange) << "Redo to the saved record with another zoom";
        mode(saved);
        Edit().EditChangedView();
        undo.DoUndo();
        undo.DoRedo();
        EXPECT_FALSE(Edit().EditChange) << "Redo to the saved record with the saved zoom";
    }
}

}  // namespace
}  // namespace edittest
