// The editor controller's bench on the real engine (RealEditFixture.h).
#include "tests/editor/edit/RealEditFixture.h"
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInProjectHost.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/edit/EditNeighbours.h"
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

#include <QDir>

namespace edittest {

// Starts the real engine off screen and builds the editor's globals on it, each layer after the
// ones it stands on: engine, settings, language, canvas, skin, hosts, movie, controller. TearDown
// takes the controller and movie down first and the engine last. A failed assertion leaves SetUp
// at once, yet GoogleTest still runs TearDown, so that has to cope with a half-built state.
void RealEditFixture::SetUp() {
    ASSERT_TRUE(mGL.IsReady()) << mGL.Error();
    ASSERT_TRUE(mGL.MakeCurrent());
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    ASSERT_TRUE(Declares::libGraphInit());
    int32_t maxWidth = 0, maxHeight = 0;
    ASSERT_EQ(Declares::libMorphInit(&mSurface, maxWidth, maxHeight, false, false), 1);
    // Set only after both engine inits have succeeded; TearDown makes the matching end calls only
    // then.
    mStarted = true;
    Local::PROF = mSandbox.Open();
    ASSERT_TRUE(QDir().mkpath(mSandbox.Documents().NativePath()));
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Local::LAN = std::make_shared<clsLanguage>();
    Local::LAN->CheckLanguage();
    mCanvas = std::make_unique<UIMainCanvas>();
    mCanvas->resize(1024, 768);
    // A plain pointer: mCanvas keeps ownership, so TearDown clears the neighbours before it
    // destroys the canvas.
    UI::Neighbours.PB = mCanvas.get();
    Skin::FillUINeighbours();
    // The same 1024 x 768 as the canvas above; change both together. The other callbacks describe
    // an idle window that ignores requests to resize.
    Skin::Neighbours.WindowSize = [] { return QSize(1024, 768); };
    Skin::Neighbours.ResizeWindow = [](int32_t, int32_t) {};
    Skin::Neighbours.MinimumSize = [](int32_t, int32_t) {};
    Skin::Neighbours.Playing = [] { return false; };
    Skin::Neighbours.StoryboardVisible = [] { return false; };
    Skin::Neighbours.SeqWindowShow = [] {};
    Local::SKIN = std::make_shared<clsSkin>();
    Local::SKIN->InitSkin();
    Edit::SetHost(mHost);
    Edit::SetProjectHost(std::make_shared<edittest::StandInProjectHost>());
    Model::SetHost(std::make_shared<edittest::StandInEditModelHost>());
    Local::MORPH = std::make_shared<clsMovie>();
    // The movie is cleared before the controller is made, so the controller starts on an empty
    // one.
    Local::MORPH->Clear();
    Local::EDIT = std::make_shared<clsEdit>();
    Edit::FillUINeighbours();
    Edit::FillSkinNeighbours();
}

void RealEditFixture::TearDown() {
    Local::EDIT.reset();
    Local::EF = {};
    Local::EFView = {};
    Local::NOWSEQ.reset();
    Local::MORPH.reset();
    Model::SetHost(nullptr);
    Edit::SetHost(nullptr);
    Edit::SetProjectHost(nullptr);
    Local::SKIN.reset();
    // The controls live in globals that outlast the fixture, so each slot is emptied by hand or
    // the next test would find this one's controls.
    for (auto& control : Local::uiCont) control.reset();
    for (auto& label : Local::lblEdit) label.reset();
    for (auto& bar : Local::scrH) bar.reset();
    for (auto& bar : Local::scrV) bar.reset();
    for (auto& canvas : Local::PSF) canvas.reset();
    Local::scrMag.reset();
    Local::scrP.reset();
    Local::pMag.reset();
    Local::PS.reset();
    Local::scrSeq.reset();
    Local::panSeq.reset();
    Local::scrPF.reset();
    UI::Neighbours = UI::UINeighbours();
    Skin::Neighbours = Skin::SkinNeighbours();
    mCanvas.reset();
    Local::LAN.reset();
    Local::MainImage = QImage();
    Local::MainImageCopy = QImage();
    Local::PROF.reset();
    Local::ResourcesFolder(core::FolderItem());
    if (mStarted) {
        // The engine's end calls get the same current context that its start had.
        mGL.MakeCurrent();
        Declares::libMorphEnd();
        Declares::libGraphQuit();
    }
    // Runs even when the engine never started, because SetUp names the library before the first
    // init that can fail.
    Declares::EngineLibraryFile(QString());
}

}  // namespace edittest
