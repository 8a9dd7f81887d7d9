// The editor controller on the real engine, off screen: the engine started on an off-screen OpenGL
// host, settings over a sandbox, the language tables, the Standard skin's main window of 1024 x 768
// laid out into Local.MainImage, an empty movie, and the preview surface as a framebuffer whose last
// frame the host keeps.
#pragma once

#include "tests/editor/edit/RealEngineEditor.h"
#include "tests/editor/edit/StandInEditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/skin/clsSkin.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace edittest {

// The skin's layout pass into Local.MainImage, and the preview surface as a framebuffer.
class OffscreenEditHost : public StandInEditHost {
public:
    explicit OffscreenEditHost(gl::OffscreenGLHost& gl) : mGL(gl) {}

    void InitView() override { Local::SKIN->InitView(); }
    void RenderPreview() override {
        const QRect g = PreviewGeometry();
        if (g.width() < 1 || g.height() < 1) return;
        gl::OffscreenGLHost::Framebuffer surface(mGL, g.width(), g.height());
        ASSERT_TRUE(surface.IsReady()) << surface.Error();
        Local::EDIT->Preview();
        const std::vector<uint32_t> pixels = surface.ReadPixels();
        shot = QImage(g.width(), g.height(), QImage::Format_ARGB32);
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x) shot.setPixel(x, y, pixels[size_t(y) * size_t(g.width()) + size_t(x)]);
    }

    QImage shot;  // the surface's last frame

private:
    gl::OffscreenGLHost& mGL;
};

class RealEditFixture : public ::testing::Test {
protected:
    void SetUp() override { mEngine.Start({.host = mHost}); }
    void TearDown() override { mEngine.Stop(); }

    RealEngineEditor mEngine;
    gl::OffscreenGLHost& mGL = mEngine.gl;
    profiletest::ProfileSandbox& mSandbox = mEngine.sandbox;
    std::shared_ptr<OffscreenEditHost> mHost = std::make_shared<OffscreenEditHost>(mGL);
};

}  // namespace edittest
