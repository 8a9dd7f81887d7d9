// The frame drawn last, read back from its framebuffer once it is done: its drawing is marked by a
// fence, so that the editor can show it when the renderer has finished it, and read it before the
// next frame is drawn over it. A context without fences reads the frame at once.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

class QOpenGLContext;

class FrameReadback {
public:
    // Every call with `context` current.
    explicit FrameReadback(QOpenGLContext& context);
    // Marks the frame just drawn into the framebuffer `framebuffer` (`size` device pixels) for
    // reading; it is to be taken out before anything is drawn over it.
    void Issue(uint32_t framebuffer, QSize size);
    // Whether a frame is marked and not yet taken out.
    bool Waiting() const { return mWaiting; }
    // Whether the waiting frame is done, without waiting for it.
    bool Done();
    // Copies the waiting frame into `image` (32-bit premultiplied ARGB of the frame's size, rows top
    // down), waiting for it when it is still being drawn; false when no frame waits.
    bool Take(QImage& image);
    // Forgets the waiting frame (its framebuffer is about to go).
    void Drop();

private:
    void Read(uchar* pixels, bool topDown);

    QOpenGLContext& mContext;
    bool mFences = false;
    bool mInvertedPack = false;  // the context can pack rows top down
    bool mWaiting = false;
    uint32_t mFramebuffer = 0;
    QSize mSize;
    void* mFence = nullptr;     // signalled when the frame is drawn; null when read at once
    std::vector<uchar> mPixels;  // the frame read at once, or without packing top down; rows bottom up
};
