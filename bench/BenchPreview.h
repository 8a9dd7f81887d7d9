// The pieces of the benchmarks that render the editor's main preview off screen: a model host that
// draws the movie's preview on the session's context, a framebuffer to draw in (the context itself
// has no surface), a smooth photo-like test picture and a sequence of two such pictures.
#pragma once

#include "bench/BenchSession.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/WindowlessModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "tools/export/HeadlessExport.h"

#include <QImage>
#include <QString>

#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace benchpreview {

// The main preview: the movie at its position drawn on the session's off-screen context.
class PreviewHost : public WindowlessModelHost {
public:
    PreviewHost(int32_t width, int32_t height) : mWidth(width), mHeight(height) {}
    bool PVVisible() const override { return true; }
    void RenderPreview() override {
        Local::MORPH->PreviewKernel();
        glFinish();  // the render itself, not only its queueing
    }
    int32_t PreviewWidth() const override { return mWidth; }
    int32_t PreviewHeight() const override { return mHeight; }

private:
    int32_t mWidth, mHeight;
};

// A framebuffer of `width` x `height` bound on the current context, with the viewport over it.
inline bool BindFramebuffer(int width, int height) {
    auto gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(eglGetProcAddress("glGenFramebuffers"));
    auto bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(eglGetProcAddress("glBindFramebuffer"));
    auto genRb = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(eglGetProcAddress("glGenRenderbuffers"));
    auto bindRb = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(eglGetProcAddress("glBindRenderbuffer"));
    auto storage = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(eglGetProcAddress("glRenderbufferStorage"));
    auto attach = reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(eglGetProcAddress("glFramebufferRenderbuffer"));
    auto status = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(eglGetProcAddress("glCheckFramebufferStatus"));
    if (!gen || !bind || !genRb || !bindRb || !storage || !attach || !status) return false;
    GLuint fb = 0, rb = 0;
    gen(1, &fb);
    bind(GL_FRAMEBUFFER, fb);
    genRb(1, &rb);
    bindRb(GL_RENDERBUFFER, rb);
    storage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb);
    glViewport(0, 0, width, height);
    return status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Smooth colour waves, shifted by `tint`; `tintBlue` shifts the blue wave as well.
inline QImage Photo(int width, int height, int tint, bool tintBlue = false) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            row[x] = qRgb(int(128 + 110 * std::sin(6.0 * u + tint)), int(128 + 100 * std::sin(4.0 * v - tint)),
                          int(128 + 90 * std::cos(5.0 * (u + v) + (tintBlue ? tint : 0))));
        }
    }
    return image;
}

// The main preview of a movie of `width` x `height` whose current sequence morphs two photos in
// `frames` frames: the session started and current, a framebuffer bound, the preview host in place,
// and the photos saved in `folder` and loaded as a user's pictures are. False, with a message that
// names `bench` on the error output, when any of it fails.
inline bool StartTwoPhotoPreview(headless::Session& session, const char* bench, const std::string& folder,
                                 int32_t width, int32_t height, int32_t frames) {
    if (!benchsession::Start(session, bench)) return false;
    if (!BindFramebuffer(width, height)) {
        std::fprintf(stderr, "%s: no framebuffer for the preview\n", bench);
        return false;
    }
    Model::SetHost(std::make_shared<PreviewHost>(width, height));
    clsMovie& movie = *Local::MORPH;
    movie.Width(width);
    movie.Height(height);
    std::array<std::shared_ptr<clsFrame>, 2> keys;
    for (int slot = 0; slot < 2; ++slot) {
        const QString file = QString::fromStdString(folder + "/frame" + std::to_string(slot) + ".png");
        Photo(width, height, slot).save(file);
        auto frame = std::make_shared<clsFrame>();
        frame->Index(slot);
        if (!frame->LoadSource(core::FolderItem(file), false, false, true)) {
            std::fprintf(stderr, "%s: the key frame cannot be loaded\n", bench);
            return false;
        }
        frame->CreateFrame();
        keys[size_t(slot)] = frame;
    }
    Local::NOWSEQ->SF = keys;
    Local::NOWSEQ->PopSF();
    Local::NOWSEQ->Frames(frames);
    movie.CalcFrames();
    // The sequence becomes current again, so that the engine takes its key frames.
    movie.SeqSwitchForce();
    movie.SeqSwitch(0);
    Local::NOWSEQ->SetPreviewSize(0, 0, width, height, width, height, width, height);
    Local::NOWSEQ->InitFrameView();
    return true;
}

}  // namespace benchpreview
