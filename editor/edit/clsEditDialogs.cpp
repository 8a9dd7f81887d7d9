// The results of the crop, filter and caption dialogs, of the face extractor and of the options
// dialog's dot, grid and line styles. Crop and filter arrive already in the frame (the dialog
// previews them there): the frame is taken back to its state before the dialog, the undo step is
// recorded, and the result is put in again.
#include "editor/edit/clsEdit.h"

#include "editor/bindings/DeclaresGraphics.h"
#include "editor/dialogs/clsCropView.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditScopes.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"

namespace {

enum EditAction : int32_t { kCrop = 1, kFilter = 2, kCaption = 3 };

}  // namespace

void clsEdit::DropSelection(clsFrame& frame) {
    frame.DotSelect(-1);
    Local::EditObjectTotal = 0;
    PickBoxVisible = false;
    if (NowDoID == 8) MouseID = 0;
}

void clsEdit::ChangeCaption(const std::shared_ptr<CaptionPack>& caption) {
    Edit::BusyCursor busy;
    const int32_t n = mEditIndex;
    Undo.Add(kCaption, n, false);
    clsFrame& f = Edit::Frame(n);
    f.Caption(caption);
    DropSelection(f);
    f.CaptionEnd(true);
    InitShowEditFrame(n, kNoPoint, kNoPoint);
    ReinitCreatePreview();
    RefreshStoryBoard();
    EditChangedRecorded();
}

void clsEdit::ChangeCrop() {
    Edit::BusyCursor busy;
    const int32_t n = mEditIndex;
    const Local::CROP_PARAM before = Local::EditCrop;
    Edit::Frame(n).CropPrepare();
    const Local::CROP_PARAM chosen = Local::EditCrop;
    Local::EditCrop = before;
    Edit::Frame(n).CropSet();
    Undo.Add(kCrop, n, false);
    // The history may hand the edit views copies of the frames: the frame is taken afresh.
    clsFrame& f = Edit::Frame(n);
    Local::EditCrop = chosen;
    f.CropSet();
    f.CropChange();
    DropSelection(f);
    f.CreateFrame();
    InitShowEditFrame(n, kNoPoint, kNoPoint);
    if (HasFrame(1 - n)) {
        Edit::Frame(1 - n).DotRefresh();
        Edit::Need(Local::PSF[size_t(1 - n)], "edit canvas").Refresh();
    }
    ReinitCreatePreview();
    if (Local::ShowTriangle) RefreshSource();
    RefreshStoryBoard();
    EditChangedRecorded();
}

void clsEdit::ChangeFilter() {
    Edit::BusyCursor busy;
    const int32_t n = mEditIndex;
    const Local::FILTER_PARAM before = Local::EditFilter;
    Edit::Frame(n).FilterPrepare();
    const Local::FILTER_PARAM chosen = Local::EditFilter;
    Local::EditFilter = before;
    Edit::Frame(n).FilterSet();
    Undo.Add(kFilter, n, false);
    clsFrame& f = Edit::Frame(n);
    Local::EditFilter = chosen;
    f.FilterSet();
    DropSelection(f);
    f.CreateFrame();
    InitShowEditFrame(n, kNoPoint, kNoPoint);
    ReinitCreatePreview();
    RefreshStoryBoard();
    EditChangedRecorded();
}

void clsEdit::ChangeExtractor(int32_t n) {
    Edit::BusyCursor busy;
    clsFrame& g = Edit::Frame(n);
    const Local::CROP_PARAM chosen = Local::EditCrop;
    g.CropPrepare();
    const Local::CROP_PARAM before = Local::EditCrop;
    if (chosen.Rotate != before.Rotate) {
        // A crop turned with a leaning face: the dots go through the source picture into the turned
        // one, as the crop dialog's turns take them.
        const Local::FLOATPOINT shown = clsCropView::ShownSizeOf({g.SourceWidth(), g.SourceHeight()}, before.Rotate);
        g.CropPrepareDots(shown.x, shown.y);
        Local::EditCrop = chosen;
        g.CropSet();
        g.ExtractorTurnChange();
    } else {
        Local::EditCrop = chosen;
        g.CropSet();
        g.ExtractorChange(float(double(before.Zone.x1) - double(chosen.Zone.x1)),
                          float(double(before.Zone.y1) - double(chosen.Zone.y1)));
    }
    g.CreateFrame();
    InitShowEditFrame(n, kNoPoint, kNoPoint);
}

void clsEdit::ChangeDotStyle() {
    Declares::libDotStyleMake();
    RefreshSource();
}

void clsEdit::ChangeGridStyle() {
    const clsProfile& profile = Edit::Need(Local::PROF, "settings");
    Declares::libSetGridStyle(profile.GridEvery(), profile.GridSubdivisions());
    RefreshSource();
    if (PreviewCreated) Edit::Movie().Preview();
}

void clsEdit::ChangeTriangleStyle(int32_t k) {
    const clsProfile& profile = Edit::Need(Local::PROF, "settings");
    Declares::libSetTrColor(k, profile.TrackColor(k));
    if (k != 6) {
        RefreshSource();
        if (PreviewCreated) Edit::Movie().Preview();
        return;
    }
    Declares::libMorphCreatePreviewBack();
    RefreshSource();
    EditHost& host = Edit::Host();
    if (PreviewCreated && host.PVVisible()) {
        // A size change makes the surface draw its new background.
        const QRect surface = host.PreviewGeometry();
        host.PlacePreview(surface.left(), surface.top(), surface.width(), surface.height() + 1);
        host.PlacePreview(surface.left(), surface.top(), surface.width(), surface.height());
    }
}
