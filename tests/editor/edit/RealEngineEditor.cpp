// The editor's globals on the real engine (RealEngineEditor.h).
#include "tests/editor/edit/RealEngineEditor.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresCaption.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInProjectHost.h"
#include "tests/editor/ui/skin/DropSkinControls.h"

#include <QDir>

#include <gtest/gtest.h>

namespace edittest {

// Sets up and clears the editor's globals around a real off-screen engine, for fixtures that share
// this one bench. Start works upwards from the OpenGL context to the controller, taking hosts,
// captions and movie content from its options; Stop undoes it from the controller down. The state
// is global, so one instance at a time can be started, and each Start needs its Stop.
void QuietEditHost::InitView() { Local::SKIN->InitView(); }

void RealEngineEditor::Start(const RealEngineOptions& options) {
    ASSERT_TRUE(gl.IsReady()) << gl.Error();
    ASSERT_TRUE(gl.MakeCurrent());
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    ASSERT_TRUE(Declares::libGraphInit());
    // The caption callback is installed between the two engine inits, and only on request.
    if (options.captions) Declares::CaptionCallBackSet();
    int32_t maxWidth = 0, maxHeight = 0;
    ASSERT_EQ(Declares::libMorphInit(&surface, maxWidth, maxHeight, false, false), 1);
    // From here on Stop has an engine to end; a failure further up leaves the flag false.
    mStarted = true;
    Local::PROF = sandbox.Open();
    ASSERT_TRUE(QDir().mkpath(sandbox.Documents().NativePath()));
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Local::LAN = std::make_shared<clsLanguage>();
    Local::LAN->CheckLanguage();
    canvas = std::make_unique<UIMainCanvas>();
    canvas->resize(1024, 768);
    // The neighbours borrow the canvas, which this object owns, so Stop resets them before the
    // canvas.
    UI::Neighbours.PB = canvas.get();
    Skin::FillUINeighbours();
    Skin::Neighbours.WindowSize = [] { return QSize(1024, 768); };
    Skin::Neighbours.ResizeWindow = [](int32_t, int32_t) {};
    Skin::Neighbours.MinimumSize = [](int32_t, int32_t) {};
    Skin::Neighbours.Playing = [] { return false; };
    Skin::Neighbours.StoryboardVisible = [] { return false; };
    Skin::Neighbours.SeqWindowShow = [] {};
    Local::SKIN = std::make_shared<clsSkin>();
    Local::SKIN->InitSkin();
    // A host passed in is shared with the caller, who can go on reading it after Stop has cleared
    // the global.
    Edit::SetHost(options.host ? options.host : std::make_shared<QuietEditHost>());
    Edit::SetProjectHost(std::make_shared<StandInProjectHost>());
    Model::SetHost(options.model ? options.model : std::make_shared<StandInEditModelHost>());
    Local::MORPH = std::make_shared<clsMovie>();
    Local::MORPH->Clear();
    // Language, skin, hosts and the cleared movie are in place for this callback, but Local::EDIT
    // is not yet set, so it must not go through the controller.
    if (options.movie) options.movie();
    Local::EDIT = std::make_shared<clsEdit>();
    Edit::FillUINeighbours();
    Edit::FillSkinNeighbours();
    // These flags are plain globals that another test may have left on. Stop resets them too, so
    // neither side depends on the other having run.
    Local::ChooseCancel = false;
    Local::NoAutoChange = false;
    Local::FaceMixerVisible = false;
}

// Works after a Start that broke off half way: the resets do nothing on pointers that are still
// empty, and the engine is ended only if it was started.
void RealEngineEditor::Stop() {
    Local::EXPORT.reset();
    Local::EDIT.reset();
    Local::EF = {};
    Local::EFView = {};
    Local::NOWSEQ.reset();
    Local::MORPH.reset();
    Model::SetHost(nullptr);
    Edit::SetHost(nullptr);
    Edit::SetProjectHost(nullptr);
    Local::SKIN.reset();
    // The skin's controls are globals of their own and are not released with Local::SKIN, hence
    // the separate call.
    skintest::DropSkinControls();
    UI::Neighbours = UI::UINeighbours();
    Skin::Neighbours = Skin::SkinNeighbours();
    canvas.reset();
    Local::LAN.reset();
    Local::MainImage = QImage();
    Local::MainImageCopy = QImage();
    Local::PROF.reset();
    Local::ResourcesFolder(core::FolderItem());
    Local::EditCrop = {};
    Local::EditFilter = {};
    Local::EditCaptionFor = 0;
    Local::NoAutoChange = false;
    Local::ChooseCancel = false;
    Local::FaceMixerVisible = false;
    if (mStarted) {
        gl.MakeCurrent();
        Declares::libMorphEnd();
        Declares::libGraphQuit();
        // A second Stop then skips the engine's end calls.
        mStarted = false;
    }
    Declares::EngineLibraryFile(QString());
}

}  // namespace edittest
