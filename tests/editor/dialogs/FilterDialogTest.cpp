// The filter dialog as a user meets it, off screen on the recording stand-in of the engine: opened
// on a key frame, the current sequence or the movie, edited by clicks, keys and drags, left by OK,
// Cancel, Escape or closing, and its whole window compared with the kept pictures.
#include "tests/editor/dialogs/FilterDialogFixture.h"

#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QResizeEvent>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <functional>

namespace filtertest {
namespace {

TEST_F(FilterDialog, AnEmptyChainOpensWithNothingSelected) {
    // Target 0 means the frame of the current edit view, so the view is chosen before opening.
    // Index 1 appears as 2 in the title, which counts from one.
    Edit().EditIndex(1);
    auto dialog = Open(0);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Adjust Image 2"));
    // The rows 0 to 21 stand for the kinds 1 to 22.
    EXPECT_EQ(dialog->lstFilters->count(), 22);
    EXPECT_EQ(dialog->lstFilters->item(0)->text(), QStringLiteral("Brightness"));
    EXPECT_EQ(dialog->lstFilters->item(21)->text(), QStringLiteral("Pinch"));
    EXPECT_EQ(dialog->lstFilter->count(), 0);
    EXPECT_TRUE(dialog->lstFilters->selectedItems().isEmpty());
    EXPECT_EQ(dialog->scrFilter->value(), 1);
    EXPECT_FALSE(dialog->scrFilter->isEnabled());
    EXPECT_FALSE(dialog->txtFilter->isEnabled());
    EXPECT_TRUE(dialog->lblFilter[1]->text().isEmpty());
    EXPECT_EQ(ToolsEnabled(*dialog), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(dialog->fraFilter[0]->title(), QStringLiteral("Filters"));
    EXPECT_EQ(dialog->cmdTool[2]->toolTip(), QStringLiteral("Move up"));
    EXPECT_EQ(dialog->cmdOK->text(), Local::LAN->CommonStr(0));
    EXPECT_EQ(JournalCalls("KeyFrameStartFilter").size(), 1u);
    EXPECT_EQ(JournalInt(JournalCalls("KeyFrameStartFilter").front(), 0), 1) << "the key frame of edit view 2";
}

// Runs a single entry, a middling chain and the full ten, with each second entry switched off.
TEST_F(FilterDialog, AFullChainOpensAtItsLastEntry) {
    for (int n : {1, 4, 10}) {
        SCOPED_TRACE(n);
        Local::FILTER_PARAM chain;
        chain.Total = n;
        // Entry i gets kind i + 1, which sits in row i of the kinds list. That is why the checks
        // can compare the two lists row by row.
        for (int i = 0; i < n; ++i) chain.Blocks[i] = {uint8_t(i + 1), uint8_t(i % 2 == 0 ? 1 : 0), int16_t(i)};
        SetFrameChain(0, chain);
        auto dialog = Open(0);
        ASSERT_EQ(dialog->lstFilter->count(), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(dialog->lstFilter->item(i)->text(), dialog->lstFilters->item(i)->text());
            EXPECT_EQ(dialog->lstFilter->item(i)->checkState(), i % 2 == 0 ? Qt::Checked : Qt::Unchecked);
        }
        EXPECT_EQ(dialog->lstFilter->currentRow(), n - 1);
        EXPECT_EQ(dialog->NowIndex(), n - 1);
        EXPECT_EQ(dialog->lstFilters->currentRow(), n - 1);
        EXPECT_EQ(dialog->lblFilter[1]->text(), dialog->lstFilters->item(n - 1)->text());
        // Leaves the dialog before the next round sets another chain on the same frame.
        dialog->cmdCancel->click();
    }
}

TEST_F(FilterDialog, ChainEditingIsReplayedWithClicksKeysAndDrags) {
    auto dialog = Open(0);
    // Row 11 is kind 12. The chain was empty, so this click creates its first entry.
    ClickRow(*dialog->lstFilters, 11);  // Gaussian blur
    ASSERT_EQ(Local::EditFilter.Total, 1);
    // The frame is changed before OK is pressed, so leaving by Cancel has to write the old chain
    // back.
    EXPECT_EQ(FrameChain(0).Blocks[0].Type, 12) << "the key frame carries the chain at once";
    EXPECT_EQ(ToolsEnabled(*dialog), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(dialog->lblFilter[1]->text(), QStringLiteral("Gaussian Blur"));

    // The slider by keys and by a drag: the number, the chain and the preview follow every step.
    const int drawsBefore = dialog->Draws();
    dialog->scrFilter->setFocus();
    QTest::keyClick(dialog->scrFilter, Qt::Key_Right);
    QTest::keyClick(dialog->scrFilter, Qt::Key_Right);
    EXPECT_EQ(dialog->txtFilter->text(), QStringLiteral("2"));
    EXPECT_EQ(FrameChain(0).Blocks[0].Param, 2);
    // One draw for each key press: a step must not draw twice through the slider and the number
    // field both answering it.
    EXPECT_EQ(dialog->Draws(), drawsBefore + 2);
    DragSlider(*dialog->scrFilter, 1.0);
    EXPECT_EQ(dialog->txtFilter->text(), QStringLiteral("32"));
    EXPECT_EQ(FrameChain(0).Blocks[0].Param, 32);
    // Two draws came from the keys, so more than three means that the drag drew at least twice and
    // not just at its end.
    EXPECT_GT(dialog->Draws(), drawsBefore + 3) << "a drag draws at its steps";

    // Add a copy, then brightness typed as text.
    dialog->cmdTool[0]->click();
    ASSERT_EQ(Local::EditFilter.Total, 2);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Param, 32);
    // The added copy is now the entry being edited, so brightness replaces the copy and the blur
    // at index 0 keeps its 32.
    ClickRow(*dialog->lstFilters, 0);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Type, 1);
    const struct {
        const char* text;
        int param;
    } typed[] = {{"1000", 128}, {"-7.9", -7}, {"12px", 12}, {"abc", 0}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.text);
        // The click has to select the old text, so that typing replaces it. Appended to the old
        // 128, the second text would be 128-7.9 and read as 128 instead of -7.
        QTest::mouseClick(dialog->txtFilter, Qt::LeftButton);
        QTest::keyClicks(dialog->txtFilter, QString::fromUtf8(t.text));
        // Leaving the field is what gets the typed text read; until then it may hold anything.
        QTest::keyClick(dialog->txtFilter, Qt::Key_Tab);
        EXPECT_EQ(Local::EditFilter.Blocks[1].Param, t.param);
        EXPECT_EQ(dialog->txtFilter->text(), QString::number(t.param));
        EXPECT_EQ(FrameChain(0).Blocks[1].Param, t.param);
    }

    // Switch the first entry off by its box while the second is edited.
    ClickCheckBox(*dialog->lstFilter, 0);
    EXPECT_EQ(Local::EditFilter.Blocks[0].Visible, 0);
    // A click on the box of another row must switch that entry without selecting it.
    EXPECT_EQ(dialog->NowIndex(), 1);
    EXPECT_EQ(dialog->lstFilter->currentRow(), 1);

    // Move the second up: its box state goes with it; it stays the entry being edited.
    dialog->cmdTool[2]->click();
    EXPECT_EQ(Local::EditFilter.Blocks[0].Type, 1);
    EXPECT_EQ(Local::EditFilter.Blocks[1].Type, 12);
    EXPECT_EQ(dialog->lstFilter->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog->lstFilter->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog->lstFilter->currentRow(), 0);
    // The edited entry is now first of two: it cannot go up any more, but it can go down.
    EXPECT_EQ(ToolsEnabled(*dialog), (std::vector<bool>{true, true, false, true}));

    // Select the blur and delete it: the first entry is edited again.
    ClickRow(*dialog->lstFilter, 1);
    EXPECT_EQ(dialog->NowIndex(), 1);
    // The blur still has the 32 from the drag after the typing, the switching and the move, so the
    // entries did not mix their values.
    EXPECT_EQ(dialog->txtFilter->text(), QStringLiteral("32"));
    dialog->cmdTool[1]->click();
    EXPECT_EQ(Local::EditFilter.Total, 1);
    EXPECT_EQ(dialog->lstFilter->currentRow(), 0);
    // Delete the only entry.
    dialog->cmdTool[1]->click();
    EXPECT_EQ(Local::EditFilter.Total, 0);
    EXPECT_EQ(dialog->lstFilter->count(), 0);
    EXPECT_TRUE(dialog->lstFilters->selectedItems().isEmpty());
    EXPECT_EQ(dialog->scrFilter->value(), 1);
    EXPECT_FALSE(dialog->scrFilter->isEnabled());
    EXPECT_TRUE(dialog->txtFilter->text().isEmpty());
    EXPECT_TRUE(dialog->lblFilter[1]->text().isEmpty());
    EXPECT_EQ(ToolsEnabled(*dialog), (std::vector<bool>{false, false, false, false}));
    // The empty chain must reach the frame as well, or the picture would keep its last filter.
    EXPECT_EQ(FrameChain(0).Total, 0);
}

TEST_F(FilterDialog, TheEleventhEntryIsRefusedWithAMessage) {
    Local::FILTER_PARAM chain;
    chain.Total = 10;
    // Ten entries of the same kind differ by their parameters 0 to 9, so an entry overwritten or
    // moved by the refused add shows in the comparison.
    for (int i = 0; i < 10; ++i) chain.Blocks[i] = {uint8_t(11), 1, int16_t(i)};
    SetFrameChain(0, chain);
    auto dialog = Open(0);
    QString message;
    // Has to be arranged before the click: the message is modal, and the click does not return
    // until the box is closed.
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->accept();
    });
    dialog->cmdTool[0]->click();
    EXPECT_EQ(message, QStringLiteral("At most ten filters can be applied."));
    EXPECT_EQ(Local::EditFilter.Total, 10);
    EXPECT_EQ(dialog->lstFilter->count(), 10);
    // Compares the whole record, since the count alone would not show an entry that had been
    // changed.
    EXPECT_EQ(std::memcmp(&chain, &Local::EditFilter, sizeof chain), 0);
}

TEST_F(FilterDialog, CancelEscapeAndClosingGiveTheOpeningChainBack) {
    Local::FILTER_PARAM chain;
    chain.Total = 1;
    chain.Blocks[0] = {1, 1, 40};
    // Three ways out that must end alike: the button, the Escape key and closing the window.
    const std::function<void(frmFilter&)> ways[] = {
        [](frmFilter& d) { d.cmdCancel->click(); },
        [](frmFilter& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmFilter& d) { d.close(); },
    };
    for (const auto& leave : ways) {
        SetFrameChain(0, chain);
        // Set to false so that the true found after leaving comes from this way out and not from
        // the round before.
        Local::ChooseCancel = false;
        auto dialog = Open(0);
        ClickRow(*dialog->lstFilters, 16);  // mosaic in place of brightness
        dialog->cmdTool[0]->click();
        // Makes sure that the edits have reached the frame; otherwise there would be nothing to
        // give back and the comparison would pass for no reason.
        ASSERT_EQ(FrameChain(0).Total, 2);
        const size_t steps = Edit().Undo.Steps().size();
        // Leaves just the calls made on the way out, so that ending the filter twice would be
        // noticed.
        ClearJournal();
        leave(*dialog);
        EXPECT_TRUE(dialog->isHidden());
        EXPECT_TRUE(Local::ChooseCancel);
        const Local::FILTER_PARAM now = FrameChain(0);
        EXPECT_EQ(std::memcmp(&chain, &now, sizeof chain), 0);
        // A cancelled edit leaves nothing to undo.
        EXPECT_EQ(Edit().Undo.Steps().size(), steps);
        EXPECT_EQ(JournalCalls("KeyFrameEndFilter").size(), 1u);
    }
}

TEST_F(FilterDialog, OkOnAKeyFrameIsOneUndoStepEvenWithoutAChange) {
    Local::FILTER_PARAM chain;
    chain.Total = 1;
    chain.Blocks[0] = {2, 1, 10};
    SetFrameChain(0, chain);
    // The second round starts from the result of the first, greyscale, and presses OK without
    // touching it.
    for (bool change : {true, false}) {
        SCOPED_TRACE(change);
        // Read before opening, because the dialog writes to the frame while it is being edited.
        const Local::FILTER_PARAM before = FrameChain(0);
        const size_t steps = Edit().Undo.Steps().size();
        // Cleared first, so that true at the end is the work of this OK.
        Edit().EditChange = false;
        auto dialog = Open(0);
        if (change) ClickRow(*dialog->lstFilters, 8);  // greyscale
        QTest::keyClick(dialog->cmdOK, Qt::Key_Return);
        EXPECT_FALSE(Local::ChooseCancel);
        // An ASSERT, because the lines below look at the last step and would judge an older one if
        // none had been added.
        ASSERT_EQ(Edit().Undo.Steps().size(), steps + 1);
        const UndoData& step = Edit().Undo.Steps().back();
        EXPECT_EQ(step.Action, 2);
        // The step's frame holds its chain itself, so it is read the same way as that of a live
        // key frame.
        const Local::FILTER_PARAM held = ChainOf(*step.Image[0]);
        EXPECT_EQ(std::memcmp(&before, &held, sizeof before), 0) << "the step holds the chain before";
        EXPECT_EQ(FrameChain(0).Blocks[0].Type, change ? 9 : before.Blocks[0].Type);
        EXPECT_EQ(Local::EditFilter.Blocks[0].Type, FrameChain(0).Blocks[0].Type) << "the exchange record holds the result";
        EXPECT_TRUE(Edit().EditChange);
    }
}

TEST_F(FilterDialog, AFrameWithoutAnEngineImageStartsFromItsOwnChain) {
    Local::FILTER_PARAM own;
    own.Total = 1;
    own.Blocks[0] = {5, 1, -20};
    auto loose = std::make_shared<clsFrame>();
    Local::EditFilter = own;
    // Stores the chain in the frame through the exchange record, which is then free to be filled
    // with something else.
    loose->FilterSet();
    Local::EF[1] = loose;
    Edit().EditIndex(1);
    // Another target's chain left in the exchange record.
    Local::EditFilter = {};
    Local::EditFilter.Total = 3;
    // If the dialog took this leftover, the list would show three entries beginning with kind 14
    // instead of the single Blue, kind 5.
    Local::EditFilter.Blocks[0] = {14, 1, 5};
    auto dialog = Open(0);
    ASSERT_EQ(dialog->lstFilter->count(), 1);
    EXPECT_EQ(dialog->lstFilter->item(0)->text(), QStringLiteral("Blue"));
    EXPECT_EQ(dialog->txtFilter->text(), QStringLiteral("-20"));
    dialog->cmdCancel->click();
    const Local::FILTER_PARAM now = ChainOf(*loose);
    // Leaving must give back the frame's own chain and not the one that was left in the exchange
    // record.
    EXPECT_EQ(std::memcmp(&own, &now, sizeof own), 0);
}

// The count of 14 is cut to the ten places, the entry with the unknown kind 40 is dropped, which
// leaves nine, and the parameter 500 is held to the brightness maximum of 128.
TEST_F(FilterDialog, ADamagedChainIsRepairedBeforeTheListsShowIt) {
    Local::FILTER_PARAM damaged;
    damaged.Total = 14;
    for (int i = 0; i < 10; ++i) damaged.Blocks[i] = {uint8_t(i == 3 ? 40 : 1), 1, int16_t(500)};
    SetFrameChain(0, damaged);
    auto dialog = Open(0);
    ASSERT_EQ(dialog->lstFilter->count(), 9);
    EXPECT_EQ(dialog->txtFilter->text(), QStringLiteral("128"));
    // The dialog's kept copy is the repaired chain, so the damage does not come back through it.
    EXPECT_EQ(dialog->OldFilter.Total, 9);
}

TEST_F(FilterDialog, ThePanelIsLaidOutAgainOnResizeOnceOpen) {
    auto dialog = Open(0);
    // The first size is made from the frame: 640 + 144 + 60 wide and 480 + 34 high, which is 844 x
    // 514.
    EXPECT_EQ(dialog->size(), QSize(640 + 144 + 60, 480 + 34));
    dialog->resize(559, 424);
    QApplication::processEvents();
    // At a height of 424 the panel has 424 - 34 - 50 - 12 = 328 to share, so the scale is exactly
    // 1 and the two groups have their base heights, 187 and 141.
    EXPECT_EQ(dialog->fraFilter[0]->height(), 187);
    EXPECT_EQ(dialog->fraFilter[1]->height(), 141);
    EXPECT_EQ(dialog->lstFilters->height(), 95);
    EXPECT_EQ(dialog->lstFilter->height(), 79);
    EXPECT_EQ(dialog->cmdOK->mapTo(dialog.get(), QPoint(0, 0)), QPoint(436, 354));
    // The width left for the picture is 559 - 144 - 60 = 355; keeping the frame's 4:3 shape gives
    // a height of 266.
    EXPECT_EQ(dialog->PB->geometry(), QRect(20, 76, 355, 266));
    dialog->resize(659, 524);
    QApplication::processEvents();
    // At a height of 524 the scale is 428 / 328, about 1.305: 187 becomes 244 and 141 becomes 183,
    // with fractions cut off.
    EXPECT_EQ(dialog->fraFilter[0]->height(), 244);
    EXPECT_EQ(dialog->fraFilter[1]->height(), 183);
    EXPECT_EQ(dialog->fraFilter[1]->y(), 244 + 4);
    // The lists take up what their groups gain: 183 - 141 = 42 makes 79 into 121, and 244 - 187 =
    // 57 makes the upper list 152, the number used in the next two checks.
    EXPECT_EQ(dialog->lstFilter->height(), 121);
    EXPECT_EQ(dialog->lblFilter[1]->y(), 39 + 152 + 8);
    EXPECT_EQ(dialog->scrFilter->y(), 39 + 152 + 28);
    // 100 wider and 100 higher moves the button by the same amounts from (436, 354), so it keeps
    // to the bottom right corner.
    EXPECT_EQ(dialog->cmdOK->mapTo(dialog.get(), QPoint(0, 0)), QPoint(536, 454));
    EXPECT_EQ(dialog->minimumSize(), QSize(380, 424));
}

TEST_F(FilterDialog, EarlyResizeEventsDoNothing) {
    Local::EditFilterFor = 0;
    // Built directly and not through Open(), which would show it and so end the state being
    // tested.
    frmFilter dialog(mMain.get());
    EXPECT_FALSE(dialog.FormLoaded);
    const int opened = dialog.fraFilter[0]->height();  // laid out for the fitted window
    // For the opening height of 514 this is 187 * 418 / 328, cut to 238.
    EXPECT_EQ(opened, int(187 * (float(514 - 34 - 50 - 12) / 328)));
    dialog.resize(700, 600);
    // Qt holds back the resize event of a window that is not yet shown, so one is made and sent by
    // hand.
    QResizeEvent early(QSize(700, 600), QSize(844, 514));
    QApplication::sendEvent(&dialog, &early);
    EXPECT_EQ(dialog.Draws(), 0);
    // The height for 514 stands although the window is now 600 high: until it is loaded, the
    // dialog does not lay the panel out again.
    EXPECT_EQ(dialog.fraFilter[0]->height(), opened);
    dialog.show();
    EXPECT_TRUE(dialog.FormLoaded);
    // Showing draws once in all; the resizes before it must not add draws of their own.
    EXPECT_EQ(dialog.Draws(), 1);
    dialog.cmdCancel->click();
}

TEST_F(FilterDialog, ItIsCentredOverTheMainWindowOrMaximized) {
    mMain->setGeometry(100, 80, 1000, 800);
    TwoFrames(200, 150, 200, 150);
    auto dialog = Open(0);
    // 200 + 144 + 60 = 404 is wide enough, but 150 + 34 = 184 is below the minimum height, so 424
    // is used.
    EXPECT_EQ(dialog->size(), QSize(404, 424));
    // Half of the spare room on each side of the main window puts the corner at (398, 268).
    EXPECT_EQ(dialog->pos(), QPoint(100 + (1000 - 404) / 2, 80 + (800 - 424) / 2));
    dialog->cmdCancel->click();
    // A frame of this size asks for a window larger than the screen, so the dialog opens
    // maximized.
    TwoFrames(4000, 3000, 200, 150);
    dialog = Open(0);
    EXPECT_TRUE(dialog->isMaximized());
    dialog->cmdCancel->click();
}

TEST_F(FilterDialog, TheSequenceAndTheMovieKeepTheirChainsOnOk) {
    // The sequence and the movie take their picture size from the movie, not from a key frame.
    MovieSize(640, 480);
    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        Edit().EditChange = false;
        auto dialog = Open(target);
        EXPECT_EQ(dialog->windowTitle(), target == 1 ? QStringLiteral("Sequence Filter") : QStringLiteral("Movie Filter"));
        EXPECT_EQ(dialog->FrameWidth, 640);
        ClickRow(*dialog->lstFilters, 7);  // negative
        const std::vector<int32_t> sets = JournalCalls("MorphSetFilter");
        ASSERT_FALSE(sets.empty());
        // The first argument tells the engine whose chain it is: 0 for the sequence, 1 for the
        // movie.
        EXPECT_EQ(JournalInt(sets.back(), 0), target == 1 ? 0 : 1);
        EXPECT_FALSE(JournalCalls(target == 1 ? "MorphShowFilter" : "MorphShowFilter").empty());
        EXPECT_FALSE(JournalCalls("FaceGraphDrawBegin").empty()) << "drawn with a top-left origin";
        // Lowered by hand, so that finding it raised after OK shows that OK asked for the redraw.
        Local::NOWSEQ->FrameViewRedraw(false);
        dialog->cmdOK->click();
        EXPECT_FALSE(Local::ChooseCancel);
        EXPECT_TRUE(Edit().EditChange);
        EXPECT_TRUE(Local::NOWSEQ->FrameViewRedraw());
        // Emptied first, so that the chain read below must come from the sequence or the movie and
        // not from what the dialog left here.
        Local::EditFilter = {};
        if (target == 1) Local::NOWSEQ->FilterPrepare(); else Movie().FilterPrepare();
        EXPECT_EQ(Local::EditFilter.Total, 1);
        EXPECT_EQ(Local::EditFilter.Blocks[0].Type, 8);
    }
}

TEST_F(FilterDialog, DontPreviewFilterDecidesTheSequencesClosingPreview) {
    MovieSize(320, 240);
    for (bool dont : {false, true}) {
        for (int target : {1, 2}) {
            SCOPED_TRACE(std::to_string(target) + (dont ? " dont" : ""));
            // Set before opening, so that it holds for the dialog's whole life.
            Local::PROF->DontPreviewFilter(dont);
            auto dialog = Open(target);
            ClearJournal();
            // Counted after opening, so that renders made while the window came up are not taken
            // for the closing preview.
            const int32_t renders = mEditHost->renders;
            dialog->cmdCancel->click();
            ASSERT_FALSE(JournalCalls("MorphEndFilter").empty());
            const bool previewed = mEditHost->renders > renders;
            // Of the four combinations one goes without a preview: the sequence with the setting
            // on. The movie is previewed whatever the setting says.
            EXPECT_EQ(previewed, target == 2 || !dont);
        }
    }
    Local::PROF->DontPreviewFilter(false);
}

TEST_F(FilterDialog, ShowModalAnswersWhetherOkKeptTheChain) {
    Local::EditFilterFor = 0;
    // Arranged before ShowModal(), which does not return while the window is open; without it the
    // test would hang.
    WhenShown<frmFilter>([](frmFilter* d) {
        // Choosing the row from code picks the kind just as a click does: row 2 gives kind 3.
        d->lstFilters->setCurrentRow(2);
        d->cmdOK->click();
    });
    EXPECT_TRUE(frmFilter::ShowModal(mMain.get()));
    EXPECT_EQ(FrameChain(0).Blocks[0].Type, 3);
    WhenShown<frmFilter>([](frmFilter* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_FALSE(frmFilter::ShowModal(mMain.get()));
    // Targets are 0, 1 and 2. For another number the call must come back by itself with false, as
    // nothing is arranged here to close a window.
    Local::EditFilterFor = 7;
    EXPECT_FALSE(frmFilter::ShowModal(mMain.get()));
    EXPECT_TRUE(Local::ChooseCancel);
}

TEST_F(FilterDialog, TheThreeTargetsLookAsKept) {
    Local::FILTER_PARAM chain;
    chain.Total = 3;
    chain.Blocks[0] = {12, 1, 6};
    chain.Blocks[1] = {1, 0, -30};
    // The chain mixes kinds with different ranges and has its middle entry off, so the picture
    // shows both states of the check box.
    chain.Blocks[2] = {21, 1, 90};
    SetFrameChain(0, chain);
    auto dialog = Open(0);
    // The dialog opens at the last entry; selecting the first makes the picture show the blur's
    // values in the controls.
    ClickRow(*dialog->lstFilter, 0);
    CompareWithKept(dialog->grab().toImage(), QStringLiteral("FilterKeyFrame"));
    dialog->cmdCancel->click();

    // A size unlike that of the key frames, so that a picture made with the wrong size would
    // differ from the kept one.
    MovieSize(800, 600);
    dialog = Open(1);
    ClickRow(*dialog->lstFilters, 5);
    CompareWithKept(dialog->grab().toImage(), QStringLiteral("FilterSequence"));
    // Gives the sequence its old chain back, so that the hue picked here does not get into the
    // movie's picture.
    dialog->cmdCancel->click();

    dialog = Open(2);
    CompareWithKept(dialog->grab().toImage(), QStringLiteral("FilterMovie"));
    dialog->cmdCancel->click();
}

}  // namespace
}  // namespace filtertest
