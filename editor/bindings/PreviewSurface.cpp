// The drawing surface the engine calls keep current.
#include "editor/bindings/PreviewSurface.h"

#include "editor/bindings/DeclaresBinding.h"

#include <thread>

namespace Declares {

namespace {

struct Drawing {
    PreviewSurface* surface = nullptr;
    std::thread::id thread;
};

Drawing& Registered() {
    static Drawing drawing;
    return drawing;
}

}  // namespace

PreviewSurface::~PreviewSurface() {
    if (Registered().surface == this) Registered() = {};
}

void DrawingSurface(PreviewSurface* surface) { Registered() = {surface, std::this_thread::get_id()}; }

PreviewSurface* DrawingSurface() { return Registered().surface; }

void KeepDrawingSurfaceCurrent() {
    const Drawing& drawing = Registered();
    // A context is current on one thread at a time: another thread's engine calls are left alone.
    if (drawing.surface == nullptr || drawing.thread != std::this_thread::get_id()) return;
    // A surface that calls the engine while it changes its context is not asked again.
    static bool making = false;
    if (making || drawing.surface->IsCurrent()) return;
    making = true;
    drawing.surface->MakeCurrent();
    making = false;
}

}  // namespace Declares
