// Drawing that lays each pixel of the target at most once, however many of its triangles cover it:
// where a warped mesh folds over itself, an additive blend would otherwise count those pixels twice.
#pragma once

// While one lives, the first fragment drawn at a pixel passes and every later one there is dropped.
// It marks the pixels in the target's stencil buffer, cleared when it starts; a target without a
// stencil buffer draws as it would without it.
class OncePerPixel {
public:
    OncePerPixel();
    ~OncePerPixel();
    OncePerPixel(const OncePerPixel&) = delete;
    OncePerPixel& operator=(const OncePerPixel&) = delete;

private:
    bool mOn = false;
};
