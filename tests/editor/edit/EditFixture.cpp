// The editor controller's bench.
#include "tests/editor/edit/EditFixture.h"
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInProjectHost.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/SkinObjects.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/ui/skin/DropSkinControls.h"

namespace edittest {

// Builds the controller's surroundings out of global state and takes them down again. The host
// answers InitView by running the skin's layout and copying three rectangles out of the skin's
// objects; its calls are kept as lines of text, which Calls picks by prefix. SetUp goes from the
// resources and language over the canvas and the skin to the hosts and the controller, and ends
// with a layout pass and empty records. The callback tables hold plain pointers into the fixture,
// so TearDown replaces them before the canvas is destroyed.
std::vector<std::string> RecordingEditHost::Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& c : calls)
        if (c.rfind(prefix, 0) == 0) found.push_back(c);
    return found;
}

void RecordingEditHost::InitView() {
    calls.push_back("InitView");
    clsSkin& skin = *Local::SKIN;
    skin.InitView();
    const auto rect = [&](int32_t i) {
        const Skin::OBJ_SET& o = skin.OBJ[size_t(i)];
        // RECTWH starts with the top, then the left; swapping the two would compile and turn the
        // views' places round.
        return Local::RECTWH{o.Top, o.Left, o.Width, o.Height};
    };
    // Read after skin.InitView, which is the layout pass these rectangles come from.
    editRect[0] = rect(Skin::OBJ_SC);
    editRect[1] = rect(Skin::OBJ_DC);
    previewRect = rect(Skin::OBJ_PC);
}

void RecordingEditHost::PlacePreview(int32_t left, int32_t top, int32_t width, int32_t height) {
    EditHost::PlacePreview(left, top, width, height);
    calls.push_back("PlacePreview " + std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) +
                    "x" + std::to_string(height));
}

void RecordingEditHost::HidePreview() {
    EditHost::HidePreview();
    calls.push_back("HidePreview");
}

void RecordingEditHost::RenderPreview() {
    ++renders;
    calls.push_back("RenderPreview");
    // Runs the controller at once, within the call, so Local::EDIT has to be set before a render
    // is asked for.
    Local::EDIT->Preview();
}

void EditFixture::SetUp() {
    MovieSandbox::SetUp();
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Local::LAN = std::make_shared<clsLanguage>();
    Local::LAN->CheckLanguage();
    mCanvas = std::make_unique<UIMainCanvas>();
    mCanvas->resize(1024, 768);
    UI::Neighbours.PB = mCanvas.get();
    Skin::FillUINeighbours();
    // The main window as the skin's layout pass sees it: the window of the host's size, which
    // takes any size asked for.
    Skin::Neighbours.WindowSize = [host = mEditHost.get()] {
        return QSize(host->layout.windowWidth, host->layout.windowHeight);
    };
    Skin::Neighbours.ResizeWindow = [host = mEditHost.get()](int32_t w, int32_t h) {
        host->layout.windowWidth = w;
        host->layout.windowHeight = h;
    };
    Skin::Neighbours.MinimumSize = [](int32_t, int32_t) {};
    Skin::Neighbours.Playing = [host = mEditHost.get()] { return host->playTimer; };
    Skin::Neighbours.StoryboardVisible = [host = mEditHost.get()] { return host->storyboardVisible; };
    Skin::Neighbours.SeqWindowShow = [] {};
    Local::SKIN = std::make_shared<clsSkin>();
    Local::SKIN->InitSkin();
    Edit::SetHost(mEditHost);
    Edit::SetProjectHost(std::make_shared<edittest::StandInProjectHost>());
    Model::SetHost(std::make_shared<edittest::StandInEditModelHost>());
    // Made after both hosts are set and the skin is initialised, and before the two tables below
    // are filled.
    Local::EDIT = std::make_shared<clsEdit>();
    Edit::FillUINeighbours();
    Edit::FillSkinNeighbours();
    Layout();
    ClearJournal();
    mEditHost->calls.clear();
}

void EditFixture::TearDown() {
    // Goes first, while the hosts, the skin and the canvas are still there.
    Local::EDIT.reset();
    Edit::SetHost(nullptr);
    Edit::SetProjectHost(nullptr);
    Local::SKIN.reset();
    skintest::DropSkinControls();
    // A fresh table drops the plain canvas pointer in PB before mCanvas is reset.
    UI::Neighbours = UI::UINeighbours();
    Skin::Neighbours = Skin::SkinNeighbours();
    mCanvas.reset();
    Local::LAN.reset();
    // These globals outlive the fixture, so they are put back by hand; otherwise the next test
    // would start with this one's pictures, views and window flags.
    Local::MainImage = QImage();
    Local::MainImageCopy = QImage();
    Local::EFView = {};
    Local::PScale = {};
    Local::NoAutoChange = false;
    Local::CurveWindowLoaded = {};
    Local::CameraWindowLoaded = {};
    Local::TrackWindowLoaded = false;
    Local::SeqEffectWindowLoaded = false;
    Local::SeqLengthWindowLoaded = false;
    Local::SeqMorphTypeWindowLoaded = false;
    Local::EditObjectTotal = 0;
    Local::ResourcesFolder(core::FolderItem());
    MovieSandbox::TearDown();
}

void EditFixture::TwoFrames(int32_t w0, int32_t h0, int32_t w1, int32_t h1) {
    // Replaces the sequence's frames; PopSF then brings them into the edit views.
    Local::NOWSEQ->SF = {Frame(0, w0, h0), Frame(1, w1, h1)};
    Local::NOWSEQ->PopSF();
    ClearJournal();
}

void EditFixture::LayOut(int32_t n, Local::RECTWH rect) {
    Edit().EFWin[size_t(n)] = rect;
    Edit().InitShowEditFrame(n, clsEdit::kNoPoint, clsEdit::kNoPoint);
}

}  // namespace edittest
