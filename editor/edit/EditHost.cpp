// The host's answers from the window skin and the registered preview surface, and the host in use.
#include "editor/edit/EditHost.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalPreview.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/ui/PreviewSurfaceWidget.h"
#include "editor/ui/skin/clsSkin.h"

#include <stdexcept>

bool EditHost::ESVisible() const { return Local::SKIN && Local::SKIN->ESVisible(); }

bool EditHost::PVVisible() const { return Local::SKIN && Local::SKIN->PVVisible(); }

// Without a skin the answer is 0, which a caller cannot tell from a skin that is in view mode 0.
int32_t EditHost::ViewMode() const { return Local::SKIN ? Local::SKIN->ViewMode() : 0; }

void EditHost::ViewMode(int32_t mode) {
    if (Local::SKIN) Local::SKIN->ViewMode(mode);
}

void EditHost::InitView() {
    if (Local::SKIN) Local::SKIN->InitView();
}

std::optional<Skin::ShownWindow> EditHost::WindowShown() const {
    if (!Local::SKIN) return std::nullopt;
    return Local::SKIN->ShownNow();
}

std::optional<Skin::ShownWindow> EditHost::LastLaidOut() const {
    if (!Local::SKIN) return std::nullopt;
    return Local::SKIN->LastLaidOut();
}

void EditHost::BatchRefresh(bool on) {
    if (Local::SKIN) Local::SKIN->BatchRefresh(on);
}

void EditHost::DualViewClose() {
    if (Local::SKIN) Local::SKIN->DualViewClose();
}

void EditHost::CheckFrameViewRefresh() {
    if (Local::SKIN) Local::SKIN->CheckFrameViewRefresh();
}

QRect EditHost::PreviewGeometry() const {
    const QWidget* surface = Local::Neighbours.frmMAIN_P;
    return surface ? surface->geometry() : mPreview;
}

// The rectangle is kept even while a surface is registered, because HidePreview takes its width
// from it and PreviewGeometry falls back to it once the surface is gone.
void EditHost::PlacePreview(int32_t left, int32_t top, int32_t width, int32_t height) {
    mPreview = QRect(left, top, width, height);
    if (QWidget* surface = Local::Neighbours.frmMAIN_P) {
        surface->resize(width, height);
        surface->move(left, top);
    }
}

void EditHost::HidePreview() {
    // Shifted by its own width: a kept rectangle 640 wide gets left -640 and so ends just outside
    // the window's left edge. Its size and top stay as they were.
    mPreview.moveLeft(-mPreview.width());
    Local::HidePreview();
}

void EditHost::RenderPreview() {
    // The cast gives null both when no surface is registered and when the registered widget is of
    // another class; nothing is drawn then.
    if (auto* surface = qobject_cast<PreviewSurfaceWidget*>(Local::Neighbours.frmMAIN_P.data())) surface->Render();
}

namespace Edit {

namespace {

// A function-local static is built on first use, so the slot does not depend on the order in which
// other files' statics are initialised.
std::shared_ptr<EditHost>& Current() {
    static std::shared_ptr<EditHost> host;
    return host;
}

}  // namespace

EditHost& Host() {
    if (!Current()) throw std::logic_error("the editor controller has no host: the main window puts its own in");
    return *Current();
}

// The previous host is released here and destroyed if nobody else shares it, so a reference
// obtained from Host() must not be kept across this call.
void SetHost(std::shared_ptr<EditHost> host) { Current() = std::move(host); }

}  // namespace Edit
