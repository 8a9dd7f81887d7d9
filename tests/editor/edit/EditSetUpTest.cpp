// The controller's set-up: what it hands the engine, the sliders it sets without their change
// reactions, the view flags, the file-type table of the open and save dialogs, its small queries,
// and the magnifier's redrawing.
#include "tests/editor/edit/EditFixture.h"

#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UISlider.h"

namespace edittest {
namespace {

class EditSetUp : public EditFixture {};

// A language whose texts are all missing.
class SilentLanguage : public clsLanguage {
public:
    QString GetLanStr(const QString&, const QString&) override { return {}; }
};

TEST_F(EditSetUp, TheEngineTakesTheStylesAndTheSlidersStartQuietly) {
    // The sliders elsewhere, so that the new controller's values are changes.
    Local::NoAutoChange = true;
    Local::scrMag->Value(3);
    Local::scrMag->MaxValue = 5;
    Local::scrP->Value(40);
    Local::NoAutoChange = false;
    UI::Neighbours.ChangeMoviePos = [](bool) { FAIL() << "the play slider's change reaction ran"; };
    UI::Neighbours.ReshowMagZone = [](float) { FAIL() << "the magnifier slider's change reaction ran"; };
    Local::ShowGrid = true;
    ClearJournal();
    Local::EDIT = std::make_shared<clsEdit>();
    EXPECT_EQ(Journal(),
              "DotStyleMake,SetTrColor,SetTrColor,SetTrColor,SetTrColor,SetTrColor,SetTrColor,SetTrColor,SetGridStyle");
    EXPECT_EQ(Local::scrMag->MaxValue, 30);
    EXPECT_EQ(Local::scrMag->Value(), 10);
    EXPECT_EQ(Local::scrP->MaxValue, 100);
    EXPECT_EQ(Local::scrP->Value(), 0);
    EXPECT_FALSE(Local::NoAutoChange);
    EXPECT_FALSE(Local::ShowGrid);
    EXPECT_TRUE(Local::ShowDots);
    EXPECT_TRUE(Local::ShowLines);
    EXPECT_FALSE(Local::ShowTriangle);
    EXPECT_FALSE(Local::ShowTrack);
    EXPECT_FLOAT_EQ(Edit().mMagScale, 2.0f);
    EXPECT_TRUE(Edit().Undo.Steps().empty());
}

TEST_F(EditSetUp, TheFileTypeTable) {
    const auto& t = Local::fileTypes;
    EXPECT_TRUE(t[5].Extensions.contains(QStringLiteral(".jpe")));
    EXPECT_TRUE(t[6].Extensions.contains(QStringLiteral(".dib")));
    EXPECT_TRUE(t[23].Extensions.contains(QStringLiteral(".aiff")));
    EXPECT_TRUE(t[23].Extensions.contains(QStringLiteral(".wav")));
    EXPECT_TRUE(t[2].Extensions.contains(QStringLiteral(".ble")));
    EXPECT_TRUE(t[2].Extensions.contains(QStringLiteral(".bld")));
    EXPECT_FALSE(t[1].Extensions.contains(QStringLiteral(".bld")));
    // The movie writer writes both kinds, so its save dialog shows both.
    EXPECT_EQ(t[19].Extensions, (QStringList{QStringLiteral(".mov"), QStringLiteral(".mp4")}));
    for (int k = 13; k <= 19; ++k) EXPECT_EQ(t[size_t(k)].Name, Local::LAN->CommonStr(k + 21)) << k;
    EXPECT_EQ(t[13].Name, QStringLiteral("AVI Movie"));
    EXPECT_EQ(t[27].Name, QStringLiteral("Blendivore Project"));
    EXPECT_TRUE(Local::SaveGraphFilter.startsWith(QStringLiteral("JPEG")));
    EXPECT_TRUE(Local::SaveGraphFilter.endsWith(QStringLiteral("(*.tga)")));
    EXPECT_LT(Local::SaveGraphFilter.indexOf(QStringLiteral("BMP")), Local::SaveGraphFilter.indexOf(QStringLiteral("PNG")));

    // Without the language's texts the project types keep their own names.
    Local::LAN = std::make_shared<SilentLanguage>();
    Local::EDIT = std::make_shared<clsEdit>();
    EXPECT_EQ(t[27].Name, QStringLiteral("Project File/blp"));
    EXPECT_EQ(t[28].Name, QStringLiteral("Project File/xml"));
}

TEST_F(EditSetUp, FramesCounted) {
    TwoFrames(64, 48, 64, 48);
    Edit().GetTotalFrame();
    EXPECT_EQ(Edit().TotalFrames, 2);
    Local::EF[0].reset();
    Edit().GetTotalFrame();
    EXPECT_EQ(Edit().TotalFrames, 1);
    EXPECT_FALSE(Edit().HasFrame(0));
    EXPECT_TRUE(Edit().HasFrame(1));
    EXPECT_FALSE(Edit().HasFrame(2));
    Local::EF[1].reset();
    Edit().GetTotalFrame();
    EXPECT_EQ(Edit().TotalFrames, 0);
}

TEST_F(EditSetUp, TheMagnifierFollowsItsSlider) {
    // No frame in the window last magnified: nothing, the factor kept.
    Edit().ReshowMagZone(3);
    EXPECT_FLOAT_EQ(Edit().mMagScale, 2.0f);
    TwoFrames(640, 480, 640, 480);
    Layout();
    Edit().LastMagIndex = 1;
    Edit().LastMagCX = 320;
    Edit().LastMagCY = 240;
    ClearJournal();
    Local::scrMag->Value(0);  // as the user sets it: factor 1, the window's own zoom
    EXPECT_FLOAT_EQ(Edit().mMagScale, 1.0f);
    const std::vector<int32_t> shows = JournalCalls("KeyFrameShowFrame");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(JournalInt(shows[0], 0), 1);
    const UICanvas& mag = *Local::pMag;
    EXPECT_EQ(JournalInt(shows[0], 7), mag.Width);
    Local::scrMag->Value(10);
    EXPECT_FLOAT_EQ(Edit().mMagScale, 2.0f);
    // After a skin was read again: the same factor.
    Edit().ReshowMagZone(0);
    EXPECT_FLOAT_EQ(Edit().mMagScale, 2.0f);
    EXPECT_EQ(JournalCalls("KeyFrameShowFrame").size(), 3u);
}

}  // namespace
}  // namespace edittest

namespace edittest {
namespace {

// The host's own entries over the main window's registered preview surface and Local.SKIN.
TEST(EditStandInHost, MovesTheRegisteredSurfaceAndReadsNoSkin) {
    StandInEditHost host;
    EXPECT_FALSE(host.ESVisible());
    EXPECT_FALSE(host.PVVisible());
    host.PlacePreview(5, 6, 70, 80);
    EXPECT_EQ(host.PreviewGeometry(), QRect(5, 6, 70, 80));
    QWidget surface;
    Local::Neighbours.frmMAIN_P = &surface;
    host.PlacePreview(15, 25, 300, 200);
    EXPECT_EQ(surface.geometry(), QRect(15, 25, 300, 200));
    host.HidePreview();
    EXPECT_EQ(surface.geometry(), QRect(-300, 25, 300, 200));
    EXPECT_EQ(host.PreviewGeometry(), surface.geometry());
    host.RenderPreview();  // not a preview surface: nothing to draw
    Local::Neighbours = Local::StandInNeighbours();
}

}  // namespace
}  // namespace edittest
