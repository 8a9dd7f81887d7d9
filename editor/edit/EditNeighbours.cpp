// The controller's neighbour entries and its model host.
#include "editor/edit/EditNeighbours.h"

#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/SkinNeighbours.h"

namespace Edit {

namespace {

// Looked up at each call instead of being captured by the entries below, so the tables can be
// filled before the controller exists, and a controller put in later is the one that gets used.
clsEdit& Editor() { return Need(Local::EDIT, "editor controller"); }

}  // namespace

void FillUINeighbours() {
    // Works on the one global table by reference and sets only the entries named here; others keep
    // what they hold. Calling it again simply puts the same entries in once more.
    UI::UINeighbours& n = UI::Neighbours;
    // The editing half's entries: tools, modes and the mouse in the edit views.
    n.SetNowDo = [](int32_t tool) { Editor().SetNowDo(tool); };
    n.SetDotLineMode = [](int32_t id) { Editor().SetDotLineMode(id); };
    // Of the four mouse entries only this one hands a result back to the control; drag, up and
    // move just pass the event on.
    n.CheckMouseDown = [](int32_t i, float x, float y) { return Editor().CheckMouseDown(i, x, y); };
    n.CheckMouseDrag = [](int32_t i, float x, float y) { Editor().CheckMouseDrag(i, x, y); };
    n.CheckMouseUp = [](int32_t i, float x, float y) { Editor().CheckMouseUp(i, x, y); };
    n.CheckMouseMove = [](int32_t i, float x, float y) { Editor().CheckMouseMove(i, x, y); };
    n.CheckInEditWin = [](int32_t x, int32_t y) { return Editor().CheckInEditWin(x, y); };
    n.ChangeViewport = [](int32_t window, int32_t direction) { Editor().ChangeViewport(window, direction); };
    n.ReshowMagZone = [](float factor) { Editor().ReshowMagZone(factor); };
    n.ChangeMoviePos = [](bool follow) { Editor().ChangeMoviePos(follow); };
    n.HasFrame = [](int32_t i) { return Editor().HasFrame(i); };
    n.ZoomFree = [](int32_t window, int32_t direction, float x, float y) {
        Editor().ZoomFree(window, direction, x, y);
    };
}

// These two entries are the return path of a layout request: EditHost::InitView starts the skin's
// pass, and the pass hands its rectangles to the controller through them.
void FillSkinNeighbours() {
    Skin::SkinNeighbours& n = Skin::Neighbours;
    n.InitEditWin = [](const Local::RECTWH& sc, const Local::RECTWH& dc) { Editor().InitEditWin(sc, dc); };
    n.InitPreviewWin = [](const Local::RECTWH& pc) { Editor().InitPreviewWin(pc); };
}

// Entries that go through Host() raise std::logic_error until SetHost has been called, so the host
// must be in place before the model first uses this object.
bool EditModelHost::StoryboardVisible() const { return Host().StoryboardVisible(); }
void EditModelHost::SeqLocateList() { Host().SeqLocateList(); }
void EditModelHost::SeqJumpTo(int32_t n, bool keep) { Editor().SeqJumpTo(n, keep); }
void EditModelHost::SeqClearInvisible() { Editor().SeqClearInvisible(); }
void EditModelHost::SeqCheckReloadEffectWindow() { Editor().SeqCheckReloadEffectWindow(); }
bool EditModelHost::FlashTimerRunning() const { return Host().FlashTimerEnabled(); }
void EditModelHost::StopFlashTimer() { Host().StopFlashTimer(); }
int32_t EditModelHost::SkinViewMode() const { return Host().ViewMode(); }
// Reads the slider directly rather than through the host; while there is no slider the value is 0.
int32_t EditModelHost::MagnifierValue() const { return Local::scrMag ? Local::scrMag->Value() : 0; }
bool EditModelHost::PVVisible() const { return Host().PVVisible(); }
void EditModelHost::CheckFrameViewRefresh() { Host().CheckFrameViewRefresh(); }
void EditModelHost::RenderPreview() { Host().RenderPreview(); }
// Width and height come from the registered surface, or from the rectangle last given to
// PlacePreview when there is none, so the model gets a size in both cases.
int32_t EditModelHost::PreviewWidth() const { return Host().PreviewGeometry().width(); }
int32_t EditModelHost::PreviewHeight() const { return Host().PreviewGeometry().height(); }
void EditModelHost::ForceStopPlay() { Editor().ForceStopPlay(); }
bool EditModelHost::FaceMixerVisible() const { return Local::FaceMixerVisible; }
void EditModelHost::FaceMixerComposite() {
    // The hook is optional: as long as none is set, a request to composite does nothing.
    if (CommandHooks().FaceMixerComposite) CommandHooks().FaceMixerComposite();
}

}  // namespace Edit
