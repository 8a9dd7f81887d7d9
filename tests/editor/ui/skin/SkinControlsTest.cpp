// The 91 controls of the main window as the skin makes them: classes, keys, panels, radio groups,
// scroll-bar orientation and thickness, and the module-level names; and the skin's drawing of
// control cells, free parts and picture sizes into the main window's picture.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UICheckBox.h"
#include "editor/ui/UICommandButton.h"
#include "editor/ui/UIGroupButton.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/UISlider.h"

namespace skintest {
namespace {

// Building a RecordingSkin fills the global control array and the named pointers in Local, and the
// first two tests read those, using the id as the array index and checking class, panel, group and
// direction against it. The drawing test instead gives the skin one small picture whose colours
// encode each pixel's place, then reads the results from Local::MainImage, which must exist before
// anything is drawn.
class SkinControls : public SkinFixture {};

// The cast also accepts classes derived from T, so an expected false shows that the control's
// class does not descend from T either. An empty slot gives false.
template <typename T> bool Is(int id) { return dynamic_cast<T*>(Local::uiCont[size_t(id)].get()) != nullptr; }

TEST_F(SkinControls, EveryIdHasItsClassKeyAndPanel) {
    RecordingSkin skin{Skin::Package()};
    int keyless = 0;
    for (int id = 0; id < Local::kUIControls; ++id) {
        SCOPED_TRACE(id);
        const UIControl& c = *Local::uiCont[size_t(id)];
        EXPECT_EQ(c.ID, id);
        EXPECT_FALSE(c.Visible);
        EXPECT_FALSE(c.Enabled);
        EXPECT_EQ(c.FaceGraphNo, 0);
        // Adds 1 for each control whose key is empty; the total is checked after the loop.
        keyless += c.ContStr.isEmpty();
        const bool group = (id >= 8 && id <= 15) || id == 50 || id == 51;
        const bool check = (id >= 16 && id <= 19) || (id >= 33 && id <= 36);
        const bool label = id >= 54 && id <= 66;
        const bool slider = id == 73 || id == 74;
        const bool scroll = (id >= 67 && id <= 72) || id == 88 || id == 90;
        const bool canvas = id == 75 || id == 76 || id == 77 || id == 79 || id == 89;
        EXPECT_EQ(Is<UIGroupButton>(id), group);
        EXPECT_EQ(Is<UICheckBox>(id), check);
        EXPECT_EQ(Is<UILabel>(id), label);
        EXPECT_EQ(Is<UISlider>(id), slider);
        EXPECT_EQ(Is<UIScroll>(id), scroll);
        EXPECT_EQ(Is<UICanvas>(id), canvas);
        EXPECT_EQ(Is<UICommandButton>(id), !(group || check || label || slider || scroll || canvas));
        // The third bar of each direction, ids 69 and 72, falls through to panel 1 together with
        // slider 74, while the first two bars of each direction belong to panel 0.
        const int panel = (id <= 21 || (id >= 54 && id <= 61) || id == 67 || id == 68 || id == 70 || id == 71 ||
                           id == 73 || (id >= 75 && id <= 77))
                              ? 0
                          : id >= 80 && id <= 89 ? 2
                          : id == 90             ? 3
                                                 : 1;
        EXPECT_EQ(c.Part, panel);
    }
    EXPECT_EQ(keyless, 13);
    EXPECT_EQ(Local::uiCont[4]->ContStr, "EDLOAD");
    EXPECT_EQ(Local::uiCont[66]->ContStr, "PVFRAMES");
    EXPECT_EQ(Local::uiCont[89]->ContStr, "SQPAN");
    EXPECT_EQ(Local::uiCont[78]->ContStr, "");
}

TEST_F(SkinControls, GroupsBarsAndModuleNames) {
    RecordingSkin skin{Skin::Package()};
    auto group = [](int id) { return static_cast<UIGroupButton&>(*Local::uiCont[size_t(id)]).GroupID(); };
    for (int id = 8; id <= 13; ++id) EXPECT_EQ(group(id), 1);
    EXPECT_EQ(group(14), 2);
    EXPECT_EQ(group(15), 2);
    EXPECT_EQ(group(50), 3);
    EXPECT_EQ(group(51), 3);
    for (int id : {67, 68, 69}) {
        auto& bar = static_cast<UIScroll&>(*Local::uiCont[size_t(id)]);
        EXPECT_EQ(bar.Direction, Local::SLIDER_HORIZONTAL);
        EXPECT_EQ(bar.Height, 17);
    }
    for (int id : {70, 71, 72, 88, 90}) {
        auto& bar = static_cast<UIScroll&>(*Local::uiCont[size_t(id)]);
        EXPECT_EQ(bar.Direction, Local::SLIDER_VERTICAL);
        EXPECT_EQ(bar.Width, 17);
        EXPECT_EQ(bar.ValueLength(), 1);
    }
    EXPECT_EQ(Local::scrP.get(), Local::uiCont[74].get());
    EXPECT_EQ(Local::scrMag.get(), Local::uiCont[73].get());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Local::scrH[size_t(i)].get(), Local::uiCont[size_t(67 + i)].get());
        EXPECT_EQ(Local::scrV[size_t(i)].get(), Local::uiCont[size_t(70 + i)].get());
    }
    for (int j = 0; j < 13; ++j) EXPECT_EQ(Local::lblEdit[size_t(j)].get(), Local::uiCont[size_t(54 + j)].get());
    EXPECT_EQ(Local::PSF[0].get(), Local::uiCont[75].get());
    EXPECT_EQ(Local::PSF[1].get(), Local::uiCont[76].get());
    EXPECT_EQ(Local::pMag.get(), Local::uiCont[77].get());
    EXPECT_EQ(Local::PS.get(), Local::uiCont[79].get());
    EXPECT_EQ(Local::panSeq.get(), Local::uiCont[89].get());
    EXPECT_EQ(Local::scrSeq.get(), Local::uiCont[88].get());
    EXPECT_EQ(Local::scrPF.get(), Local::uiCont[90].get());
    // Checking a tool releases the other tools, not the dot mode or the project type.
    for (int id : {8, 14, 50}) Local::uiCont[size_t(id)]->Checked(true);
    // Ids 8 and 9 share group 1, while 14 is in group 2 and 50 in group 3, so only 8 may be
    // released.
    Local::uiCont[9]->Checked(true);
    EXPECT_FALSE(Local::uiCont[8]->Checked());
    EXPECT_TRUE(Local::uiCont[14]->Checked());
    EXPECT_TRUE(Local::uiCont[50]->Checked());
}

TEST_F(SkinControls, ControlCellsFreePartsAndSizesComeFromThePictures) {
    RecordingSkin skin{Skin::Package()};
    QImage strip(10, 80, QImage::Format_ARGB32_Premultiplied);
    // Red tells the state row, green the column and blue the line within the cell, so one pixel
    // shows where it was copied from. State 2 starts with red 60 x 2 = 120.
    for (int s = 0; s < 4; ++s)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 10; ++x) strip.setPixelColor(x, s * 20 + y, QColor(60 * s, x * 20, y * 10));
    skin.FaceGraph = {QImage(), strip};
    EXPECT_THROW(skin.FaceGraphControlDraw(0, 0, 10, 20, 1, 2), UI::MissingNeighbour);  // no main picture yet
    Local::MainImage = QImage(40, 40, QImage::Format_ARGB32_Premultiplied);
    Local::MainImage.fill(Qt::transparent);
    UI::Neighbours.FaceGraphControlDraw(5, 6, 10, 20, 1, 2);  // through the controls' entry
    EXPECT_EQ(Local::MainImage.pixelColor(5, 6), QColor(120, 0, 0));
    EXPECT_EQ(Local::MainImage.pixelColor(14, 25), QColor(120, 180, 190));
    EXPECT_EQ(Local::MainImage.pixelColor(15, 6).alpha(), 0);
    skin.FaceGraphDrawFree(30, 30, 2, 2, 1, 8, 78);
    EXPECT_EQ(Local::MainImage.pixelColor(31, 31), QColor(180, 180, 190));
    // An absent picture draws nothing and keeps the caller's size.
    const QImage before = Local::MainImage;
    // Picture 0 is a null image and picture 7 lies past the end of the two-entry list; both count
    // as absent.
    skin.FaceGraphControlDraw(0, 0, 10, 20, 0, 0);
    skin.FaceGraphDrawFree(0, 0, 10, 20, 7, 0, 0);
    EXPECT_EQ(Local::MainImage, before);
    // Negative start values cannot be a picture's size, so finding them again proves that nothing
    // was written.
    int32_t w = -5, h = -6;
    skin.FaceGraphSize(0, w, h);
    EXPECT_EQ(w, -5);
    EXPECT_EQ(h, -6);
    skin.FaceGraphSize(1, w, h);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 80);
    // The controls' entry returns the size instead of filling in the caller's variables, so an
    // absent picture reads as 0 x 0 here.
    EXPECT_EQ(UI::Neighbours.FaceGraphSize(3), QSize(0, 0));
}

}  // namespace
}  // namespace skintest
