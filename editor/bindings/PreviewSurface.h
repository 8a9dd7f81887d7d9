// The OpenGL surface the morph view draws its preview on, as the bindings see it: a context handle
// and a way to make that context current. The main window adapts its OpenGL widget to it.
#pragma once

#include <cstdint>

namespace Declares {

class PreviewSurface {
public:
    // A surface that is the drawing surface stops being it.
    virtual ~PreviewSurface();

    // The surface's OpenGL context as an opaque handle (the engine does not read it).
    virtual int64_t ContextHandle() const = 0;
    // Whether the surface's context is current on the calling thread.
    virtual bool IsCurrent() const = 0;
    // Makes the surface's context current on the calling thread; false when it cannot.
    virtual bool MakeCurrent() = 0;
    // Leaves the calling thread without a current context.
    virtual void DoneCurrent() = 0;
};

// The surface the engine draws on: the one the morph view was made on (libMorphInit sets it). The
// window system composes windows with contexts of its own, so between two events any context may be
// current; every wrapper's engine call from the thread that set the surface first makes the
// surface's context current again (KeepDrawingSurfaceCurrent; the engine draws on whatever context
// is current). Null for none.
void DrawingSurface(PreviewSurface* surface);
PreviewSurface* DrawingSurface();

// The surface's context current for the life of the guard. A context that was current already
// stays current afterwards; one made current here is given up again at the end.
class CurrentSurface {
public:
    explicit CurrentSurface(PreviewSurface& surface)
        : mSurface(surface), mWasCurrent(surface.IsCurrent()), mReady(mWasCurrent || surface.MakeCurrent()) {}
    ~CurrentSurface() {
        if (mReady && !mWasCurrent) mSurface.DoneCurrent();
    }
    CurrentSurface(const CurrentSurface&) = delete;
    CurrentSurface& operator=(const CurrentSurface&) = delete;

    // False when the context could not be made current.
    bool IsReady() const { return mReady; }

private:
    PreviewSurface& mSurface;
    bool mWasCurrent;
    bool mReady;
};

}  // namespace Declares
