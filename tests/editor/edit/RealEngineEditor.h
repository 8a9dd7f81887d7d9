// The editor's globals on the real engine, off screen, as the fixtures of windows that draw through
// the engine need them: the engine started on an off-screen OpenGL host, settings over a sandbox,
// the language tables, the Standard skin's main window of 1024 x 768 laid out into Local.MainImage,
// the hosts the caller chooses, an empty movie and the controller.
#pragma once

#include "editor/edit/EditHost.h"
#include "editor/model/ModelHost.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/edit/StandInEditHost.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <functional>
#include <memory>

namespace edittest {

// The skin's layout pass, and a preview that draws nothing: what these fixtures look at are their
// windows and the engine's pictures, not the main preview.
class QuietEditHost : public StandInEditHost {
public:
    void InitView() override;
    void RenderPreview() override {}
};

struct RealEngineOptions {
    std::shared_ptr<EditHost> host{};         // none: a QuietEditHost
    std::shared_ptr<ModelHost> model{};       // none: a StandInEditModelHost
    bool captions = false;                    // the engine draws captions through the editor's callback
    std::function<void()> movie{};            // run on the empty movie before the controller is made
};

class RealEngineEditor {
public:
    // Records a test failure and leaves the rest unstarted when a step fails; the caller's SetUp
    // returns on HasFatalFailure().
    void Start(const RealEngineOptions& options = {});
    // Puts every global back, and ends the engine when it was started.
    void Stop();

    gl::OffscreenGLHost gl;
    Declares::OffscreenPreviewSurface surface{gl};
    profiletest::ProfileSandbox sandbox;
    std::unique_ptr<UIMainCanvas> canvas;

private:
    bool mStarted = false;
};

}  // namespace edittest
