// The results of the crop, filter and caption dialogs, of the face extractor and of the options
// dialog's styles: the undo step holds the frame from before the dialog, the exchange record the
// dialog's result, the selection is dropped and the engine, the views and the preview follow.
#include "tests/editor/edit/EditFixture.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/records/CaptionPack.h"
#include "editor/ui/UILabel.h"

namespace edittest {
namespace {

// Plays the part of a dialog's OK and checks what the controller's Change methods leave behind.
// SetUp puts two 640x480 frames into the edit views, builds the preview and lays the window out,
// then empties the records, so that what a test finds comes from its own action. Crop and filter
// settings travel through shared records, Local::EditCrop and Local::EditFilter: a frame writes
// its settings there with its Prepare method and takes them back with its Set method. A test
// therefore has to watch what the record holds at each step. The engine's side is read from the
// journal.
class EditDialogs : public EditFixture {
protected:
    void SetUp() override {
        EditFixture::SetUp();
        TwoFrames(640, 480, 640, 480);
        Edit().InitCreatePreview(false);
        Layout();
        // The tests read this flag both ways: a crop, a filter and a caption must raise it, the
        // face extractor must leave it down. It therefore has to start false.
        Edit().EditChange = false;
        mEditHost->calls.clear();
        ClearJournal();
    }
    static Local::CROP_PARAM CropOf(const clsFrame& frame) {
        // CropPrepare gives its answer by overwriting the shared record. The record is put aside
        // and restored, so that looking at a frame's crop doesn't disturb what the controller left
        // in Local::EditCrop, which the tests compare as well.
        const Local::CROP_PARAM kept = Local::EditCrop;
        frame.CropPrepare();
        const Local::CROP_PARAM crop = Local::EditCrop;
        Local::EditCrop = kept;
        return crop;
    }
    // The crop dialog's OK: the chosen crop already in the frame, the frame's crop from before in
    // the exchange record.
    static void CropDialog(clsFrame& frame, Local::EDITRECT zone) {
        frame.CropPrepare();
        const Local::CROP_PARAM before = Local::EditCrop;
        // Zone and Rotate are laid over the frame's own values, so the other fields go back into
        // the frame as they came.
        Local::EditCrop.Zone = zone;
        Local::EditCrop.Rotate = 90;
        frame.CropSet();
        // Must follow CropSet: ChangeCrop then finds the new crop in the frame and the old one in
        // the record, and the undo step has to show the old one.
        Local::EditCrop = before;
    }
    static void DotsOn(clsFrame& frame) {
        for (float x : {100.f, 200.f, 300.f}) frame.DotAdd(x, x, Local::Paired);
        frame.DotSelect(1);
    }
};

TEST_F(EditDialogs, ACropIsUndoneToTheFrameBeforeTheDialog) {
    clsFrame& frame = *Local::EF[0];
    DotsOn(frame);
    // The pick box, the tool, the mouse ID and the object total get values that differ from the
    // idle ones, so that the checks after ChangeCrop can tell a reset from a value that was idle
    // all along.
    Edit().PickBoxVisible = true;
    Edit().SetNowDo(8);
    Edit().MouseID = 3;
    Local::EditObjectTotal = 1;
    const size_t steps = Edit().Undo.Steps().size();
    CropDialog(frame, {10, 20, 410, 320});
    Edit().ChangeCrop();

    ASSERT_EQ(Edit().Undo.Steps().size(), steps + 1);
    const UndoData& step = Edit().Undo.Steps().back();
    EXPECT_EQ(step.Action, 1);
    EXPECT_EQ(step.ActionOn, 0);
    EXPECT_EQ(CropOf(*step.Image[0]).Zone.x2, 640);  // as before the dialog
    EXPECT_EQ(CropOf(*step.Image[0]).Rotate, 0);
    const clsFrame& now = *Local::EF[0];
    EXPECT_EQ(CropOf(now).Zone.x2, 410);
    EXPECT_EQ(CropOf(now).Rotate, 90);
    EXPECT_EQ(Local::EditCrop.Zone.x2, 410);  // the exchange record holds the result
    EXPECT_FALSE(now.HasSelect());
    EXPECT_FALSE(Edit().PickBoxVisible);
    EXPECT_EQ(Local::EditObjectTotal, 0);
    EXPECT_EQ(Edit().MouseID, 0);
    EXPECT_TRUE(Edit().EditChange);
    // The zone's size, 410 - 10 by 320 - 20. The label isn't turned with the picture: the rotation
    // by 90 leaves it at 400x300.
    EXPECT_EQ(Local::lblEdit[1]->Text(), QStringLiteral("400x300"));
    EXPECT_FALSE(JournalCalls("KeyFrameCalcCropNewDots").empty());
    EXPECT_FALSE(JournalCalls("KeyFrameCreateFrame").empty());
    // The other view is drawn again with its dots, then the preview is rebuilt.
    const std::string journal = Journal();
    EXPECT_NE(journal.find("MorphSetSize"), std::string::npos);
    bool otherDrawn = false;
    // Argument 0 is compared with the index of the other image, since image 0 is the one cropped.
    // One matching call is enough, whatever else was drawn.
    for (int32_t k : JournalCalls("KeyFrameShowFrame")) otherDrawn |= JournalInt(k, 0) == 1;
    EXPECT_TRUE(otherDrawn);
}

TEST_F(EditDialogs, ACropThatLeavesDotsOutsideRemovesThemAndTheirPartners) {
    Local::PROF->CropDeleteOutside(true);
    for (const auto& frame : Local::EF)
        for (float x : {100.f, 200.f, 300.f}) frame->DotAdd(x, x, Local::Paired);
    // The engine puts the three dots at (0.5, 0), (10.5, -1) and (20.5, -2) under the new crop.
    Declares::Bind<void(int32_t)>("RecSetOwnDots")(3);
    CropDialog(*Local::EF[0], {0, 0, 320, 240});
    // Adding the dots and setting the crop come before this point, so the calls looked for below
    // are those of ChangeCrop.
    ClearJournal();
    Edit().ChangeCrop();
    Declares::Bind<void(int32_t)>("RecSetOwnDots")(0);
    // Of the three places the engine reports, (0.5, 0) lies within the new 320x240 picture, while
    // -1 and -2 are above its top edge. One dot is left here, and one partner in the other image.
    EXPECT_EQ(Local::EF[0]->DotCount(), 1);
    EXPECT_EQ(Local::EF[1]->DotCount(), 1);
    // The surviving partner is the first one and keeps its place at 100, because the other image
    // wasn't cropped.
    EXPECT_FLOAT_EQ(Local::EF[1]->PT[0].x, 100);
    // The other frame's dots reach the engine and its view is drawn again at once.
    bool sent = false, drawn = false;
    // Both arguments have to be 1 in the same call; two calls that match one argument each don't
    // count.
    for (int32_t k : JournalCalls("KeyFrameSetPoints")) sent |= JournalInt(k, 0) == 1 && JournalInt(k, 1) == 1;
    for (int32_t k : JournalCalls("KeyFrameShowFrame")) drawn |= JournalInt(k, 0) == 1;
    EXPECT_TRUE(sent);
    EXPECT_TRUE(drawn);
}

TEST_F(EditDialogs, ACropOfAFrameWithoutDotsStillRebuildsFrameAndPreview) {
    CropDialog(*Local::EF[1], {0, 0, 320, 240});
    // ChangeCrop takes no index and works on the image chosen here, so the choice has to come
    // first.
    Edit().EditIndex(1);
    Edit().ChangeCrop();
    EXPECT_TRUE(JournalCalls("KeyFrameCalcCropNewDots").empty());
    EXPECT_FALSE(JournalCalls("KeyFrameCreateFrame").empty());
    EXPECT_FALSE(JournalCalls("MorphGen").empty());
    EXPECT_EQ(Edit().Undo.Steps().back().ActionOn, 1);
    // Image 1 has its size in label 5, image 0 in label 1.
    EXPECT_EQ(Local::lblEdit[5]->Text(), QStringLiteral("320x240"));
}

TEST_F(EditDialogs, AFilterIsUndoneToTheChainBeforeTheDialog) {
    clsFrame& frame = *Local::EF[0];
    DotsOn(frame);
    frame.FilterPrepare();
    const Local::FILTER_PARAM before = Local::EditFilter;
    Local::EditFilter.Total = 2;
    frame.FilterSet();
    Local::EditFilter = before;
    Edit().ChangeFilter();
    const UndoData& step = Edit().Undo.Steps().back();
    EXPECT_EQ(step.Action, 2);
    // FilterPrepare overwrites the shared record, so a total has to be read before the next frame
    // is prepared: 0 from the step's copy, then 2 from the live frame.
    step.Image[0]->FilterPrepare();
    EXPECT_EQ(Local::EditFilter.Total, 0);
    Local::EF[0]->FilterPrepare();
    EXPECT_EQ(Local::EditFilter.Total, 2);
    EXPECT_FALSE(Local::EF[0]->HasSelect());
    EXPECT_TRUE(Edit().EditChange);
    EXPECT_FALSE(JournalCalls("KeyFrameCreateFrame").empty());
}

TEST_F(EditDialogs, ACaptionIsKeptAndTheFrameBuiltWithIt) {
    auto caption = std::make_shared<CaptionPack>();
    caption->Text = QStringLiteral("Hello");
    Edit().ChangeCaption(caption);
    EXPECT_EQ(Edit().Undo.Steps().back().Action, 3);
    EXPECT_FALSE(Edit().Undo.Steps().back().Image[0]->Caption());
    ASSERT_TRUE(Local::EF[0]->Caption());
    EXPECT_EQ(Local::EF[0]->Caption()->Text, QStringLiteral("Hello"));
    const std::vector<int32_t> end = JournalCalls("KeyFrameEndCaption");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(JournalInt(end[0], 1), 1);
    EXPECT_TRUE(Edit().EditChange);
}

TEST_F(EditDialogs, TheFaceExtractorsCropMovesTheDotsWithoutAnUndoStep) {
    clsFrame& frame = *Local::EF[1];
    frame.DotAdd(100, 100, Local::Paired);
    // Here the record itself carries the request. The frame keeps its old crop until
    // ChangeExtractor applies the record, unlike in CropDialog, where the frame has the new crop
    // beforehand.
    Local::EditCrop = CropOf(frame);
    Local::EditCrop.Aspect = 3;
    Local::EditCrop.Scape = 1;
    Local::EditCrop.Zone = {30, 40, 330, 440};
    const size_t steps = Edit().Undo.Steps().size();
    Edit().ChangeExtractor(1);
    EXPECT_EQ(Edit().Undo.Steps().size(), steps);
    EXPECT_FALSE(Edit().EditChange);
    const Local::CROP_PARAM crop = CropOf(*Local::EF[1]);
    // The record asked for aspect 3 and scape 1; ChangeExtractor puts in 7 and 0 and takes the
    // zone as given.
    EXPECT_EQ(crop.Aspect, 7);
    EXPECT_EQ(crop.Scape, 0);
    EXPECT_EQ(crop.Zone.x1, 30);
    // The dot keeps its place on the picture while the origin moves to (30, 40): 100 - 30 = 70 and
    // 100 - 40 = 60.
    EXPECT_FLOAT_EQ(Local::EF[1]->PT[0].x, 70);
    EXPECT_FLOAT_EQ(Local::EF[1]->PT[0].y, 60);
    EXPECT_EQ(Local::EditCrop.Zone.x1, 30);
    EXPECT_TRUE(JournalCalls("MorphGen").empty());  // the preview is the caller's
}

TEST_F(EditDialogs, OptionsStyles) {
    Edit().ChangeDotStyle();
    // The result is 0 only if the journal begins with this call, so the dot style must be made
    // before the views are drawn with it.
    EXPECT_EQ(Journal().rfind("DotStyleMake", 0), 0u);
    EXPECT_EQ(JournalCalls("KeyFrameShowFrame").size(), 2u);

    ClearJournal();
    Edit().ChangeTriangleStyle(2);
    EXPECT_EQ(JournalCalls("SetTrColor").size(), 1u);
    EXPECT_TRUE(JournalCalls("MorphCreatePreviewBack").empty());
    EXPECT_FALSE(JournalCalls("MorphPreviewPercent").empty());

    // The transparent background: rebuilt, and the surface nudged to draw it.
    ClearJournal();
    mEditHost->calls.clear();
    const QRect surface = mEditHost->PreviewGeometry();
    Edit().ChangeTriangleStyle(6);
    EXPECT_FALSE(JournalCalls("MorphCreatePreviewBack").empty());
    const std::vector<std::string> placed = mEditHost->Calls("PlacePreview");
    // Two placements: one pixel taller, then back to the old height. The surface must end where it
    // began.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0], "PlacePreview " + std::to_string(surface.left()) + "," + std::to_string(surface.top()) + " " +
                             std::to_string(surface.width()) + "x" + std::to_string(surface.height() + 1));
    EXPECT_EQ(mEditHost->PreviewGeometry(), surface);
}

TEST_F(EditDialogs, StylesBeforeAnyPreviewRedrawOnlyTheEditViews) {
    Edit().PreviewCreated = false;
    Edit().ChangeGridStyle();
    Edit().ChangeTriangleStyle(1);
    EXPECT_TRUE(JournalCalls("MorphPreviewPercent").empty());
    // Two style changes, with both edit views drawn for each.
    EXPECT_EQ(JournalCalls("KeyFrameShowFrame").size(), 4u);
    const std::vector<int32_t> grid = JournalCalls("SetGridStyle");
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(JournalInt(grid[0], 0), Local::PROF->GridEvery());
    // The transparent background with the preview panel hidden leaves the surface's size.
    Edit().PreviewCreated = true;
    Local::SKIN->ViewMode(1);
    mEditHost->calls.clear();
    Edit().ChangeTriangleStyle(6);
    EXPECT_TRUE(mEditHost->Calls("PlacePreview").empty());
}

}  // namespace
}  // namespace edittest
