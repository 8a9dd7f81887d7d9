// The panels of the layout pass with the Standard skin: the edit panel's limits, objects and
// captions and its controls' plain-number sizes; the preview panel's play and pause buttons and
// the frame-count field laid over label 66; the storyboard's buttons enabled by the movie, and the
// descriptions written into its row pictures.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UILabel.h"

#include <QFontDatabase>

namespace skintest {
namespace {

class SkinPanels : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        OpenProfile();
        skin = StartSkin();
        ASSERT_TRUE(skin->reported.isEmpty());
    }
    void TearDown() override {
        skin.reset();
        SkinFixture::TearDown();
    }
    void Movie(int32_t count, int32_t current, int32_t width) {
        if (!mEngine) UseRecordingEngine();
        Local::MORPH = std::make_shared<clsMovie>();
        Local::MORPH->SeqTotal = count;
        Local::MORPH->Width(width);
        Local::MORPH->Height(240);
        Local::NOWSEQ = std::make_shared<clsSequence>();
        Local::NOWSEQ->Index(current);
    }
    void Layout(int32_t mode) {
        skin->ViewMode(mode);
        skin->InitView();
    }
    static UIControl& C(int id) { return *Local::uiCont[size_t(id)]; }
    // Pixels of the main picture in the rectangle that differ between two pictures.
    static int Differing(const QImage& a, const QImage& b, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    std::shared_ptr<RecordingSkin> skin;
};

TEST_F(SkinPanels, TheEditWindowsWidthIsHeldByItsLimitsInTheirViewModes) {
    // A maximum below the minimum gives way to it, whatever the object asks.
    skin->ESWMin = QStringLiteral("200");
    skin->ESWMax = QStringLiteral("100");
    for (const char* asked : {"50", "1000"}) {
        skin->OBJ[Skin::OBJ_ES].PosStr[1].w = QString::fromLatin1(asked);
        Layout(1);
        EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Width, 200) << asked;
    }
    // Heights are held in view mode 0 only.
    skin->ESHMin = QStringLiteral("300");
    skin->ESHMax = QStringLiteral("310");
    skin->OBJ[Skin::OBJ_ES].PosStr[1].h = QStringLiteral("100");
    Layout(1);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Height, 100);
    Layout(0);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Height, 310);
    // In view modes 2 and 3 the edit window's width is not held.
    skin->OBJ[Skin::OBJ_ES].PosStr[3].w = QStringLiteral("50");
    skin->ViewMode(3);
    skin->ComputeFaceObject(Skin::OBJ_ES);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Width, 50);
}

TEST_F(SkinPanels, APanelNotShownKeepsItsLastRectangle) {
    Layout(0);
    const Skin::OBJ_SET es = skin->OBJ[Skin::OBJ_ES];
    skin->SplitXYZ[0] = 30;
    Layout(2);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Width, es.Width);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].Left, es.Left);
    // An object of drawing mode 0 is laid out but not drawn.
    Layout(0);
    const QImage drawn = Local::MainImage.copy();
    skin->OBJ[Skin::OBJ_MG].FaceType = 0;
    Layout(0);
    const Skin::OBJ_SET& mg = skin->OBJ[Skin::OBJ_MG];
    EXPECT_EQ(mg.Width, 120);
    const QRect corner(mg.Left, mg.Top, 6, 6);
    EXPECT_GT(Differing(drawn, Local::MainImage, corner), 0);
    skin->OBJ[Skin::OBJ_MG].FaceType = 9;
    skin->OBJ[Skin::OBJ_MG].PosStr[0].w = QStringLiteral("0");
    const QImage withoutWidth = (Layout(0), Local::MainImage.copy());
    skin->OBJ[Skin::OBJ_MG].PosStr[0].w = QStringLiteral("120");
    skin->OBJ[Skin::OBJ_MG].FaceType = 0;
    Layout(0);
    EXPECT_EQ(Differing(withoutWidth, Local::MainImage, corner), 0);
}

TEST_F(SkinPanels, ACaptionWiderThanItsBoxIsNotDrawnAndAnEmptyBoxIsSkipped) {
    Layout(0);
    const QImage captioned = Local::MainImage.copy();
    const QRect box(skin->OBJ[Skin::OBJ_ES].Left + 8, skin->OBJ[Skin::OBJ_ES].Top + 2, 60, 20);
    skin->LabelPos[0].w = QStringLiteral("0");
    skin->LabelPos[0].h = QStringLiteral("0");
    Layout(0);
    const QImage none = Local::MainImage.copy();
    EXPECT_GT(Differing(captioned, none, box), 0);
    skin->LabelPos[0].w = QStringLiteral("5");
    skin->LabelPos[0].h = QStringLiteral("20");
    Layout(0);
    EXPECT_EQ(Differing(none, Local::MainImage, box), 0);
}

TEST_F(SkinPanels, ButtonsTakePlainNumberSizesAndLabelsExpressions) {
    struct Case {
        const char* posW;
        int button;  // width of button 0
        int label;   // width of label 54 with the same text
    };
    for (const Case& c : {Case{"24", 24, 24}, Case{"24.9", 24, 24}, Case{"30", 30, 30}, Case{"W-10", 30, 1014}}) {
        C(0).PosW = QString::fromLatin1(c.posW);
        C(54).PosW = QString::fromLatin1(c.posW);
        Layout(0);
        EXPECT_EQ(C(0).Width, c.button) << c.posW;
        EXPECT_EQ(C(54).Width, c.label) << c.posW;
    }
}

TEST_F(SkinPanels, ThePlayOrPauseButtonFollowsThePlayTimer) {
    for (bool playing : {false, true}) {
        mWindow->playing = playing;
        C(24).Left = C(25).Left = -99;
        Layout(2);
        EXPECT_EQ(C(24).Visible, !playing);
        EXPECT_EQ(C(25).Visible, playing);
        // The hidden one is placed too.
        EXPECT_EQ(C(24).Left, C(25).Left);
        EXPECT_EQ(C(24).Top, C(25).Top);
        EXPECT_NE(C(24).Left, -99);
    }
}

TEST_F(SkinPanels, TheFrameCountFieldLiesOverLabel66InItsLook) {
    skin->LabelFont[5].Color = int32_t(0x00336699u);  // fully transparent in the skin: opaque here
    auto& label = dynamic_cast<UILabel&>(C(66));
    label.Font.Name(QStringLiteral("DejaVu Sans"));
    label.Font.Size = 13;
    Layout(0);
    const TextFieldAS& field = mWindow->txtFrames;
    EXPECT_EQ(field.geometry(), QRect(label.Left, label.Top, label.Width, label.Height));
    EXPECT_FALSE(field.isVisible());
    QColor under = Local::MainImageCopy.pixelColor(label.Left, label.Top);
    under.setAlpha(255);
    EXPECT_EQ(field.palette().color(QPalette::Base), under);
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(field.font().family(), "DejaVu Sans");
    EXPECT_EQ(field.font().pixelSize(), 13);
    // A label outside the picture reads the nearest pixel of the picture's edge.
    C(66).PosX = QStringLiteral("-500");
    C(66).PosY = QStringLiteral("5000");
    Layout(0);
    EXPECT_EQ(field.pos(), QPoint(-500, 5000));
    QColor edge = Local::MainImageCopy.pixelColor(0, 767);
    edge.setAlpha(255);
    EXPECT_EQ(field.palette().color(QPalette::Base), edge);
    // Without the preview panel the field stays where it was.
    Layout(1);
    EXPECT_EQ(field.pos(), QPoint(-500, 5000));
}

TEST_F(SkinPanels, TheStoryboardButtonsAreEnabledByTheMovie) {
    struct Case {
        int count, current, width;
        const char* enabled;  // 80 to 87
    };
    const Case cases[] = {
        {1, 0, 320, "10000111"},  // one sequence: add, duplicate, close, side
        {3, 0, 320, "11010111"},  // first of three: no up, no link
        {3, 2, 320, "11101111"},  // last of three: no down
        {3, 1, 0, "01111011"},    // no pictures: no add, no duplicate
    };
    mWindow->storyboard = true;
    for (const Case& c : cases) {
        Movie(c.count, c.current, c.width);
        Layout(0);
        std::string enabled;
        for (int id = 80; id <= 87; ++id) {
            enabled += C(id).Enabled ? '1' : '0';
            EXPECT_TRUE(C(id).Visible) << id;
        }
        EXPECT_EQ(enabled, c.enabled) << c.count << " " << c.current << " " << c.width;
    }
}

TEST_F(SkinPanels, AHiddenStoryboardPlacesNothing) {
    for (int id = 80; id <= 89; ++id) C(id).Left = -7;
    Layout(0);
    for (int id = 80; id <= 89; ++id) {
        EXPECT_EQ(C(id).Left, -7) << id;
        EXPECT_FALSE(C(id).Visible) << id;
    }
    EXPECT_THROW(skin->SeqColor(5), std::out_of_range);
}

TEST_F(SkinPanels, DescriptionsAreWrittenBoldInColour4ForTheCurrentRowAndCutAtTheBox) {
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    skin->LabelFont[5].Name(QStringLiteral("DejaVu Sans"));
    skin->LabelFont[5].Color = int32_t(0xFF0000FFu);
    skin->mSeqColors[4] = QColor(255, 0, 0);
    auto row = [] {
        QImage picture(156, 39, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        return picture;
    };
    // Ink of a pure colour (red or blue, blended into the white row by the text's smoothing) inside
    // and outside the box "SQCAP" (56 x 35 at 96, 2, beside the two thumbnails).
    auto ink = [](const QImage& picture, QRgb colour, bool inside) {
        int n = 0;
        const QRect box(96, 2, 56, 35);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                const bool red = qRed(p) > qBlue(p) + 60, blue = qBlue(p) > qRed(p) + 60;
                if (box.contains(x, y) == inside && (qRed(colour) ? red : blue)) ++n;
            }
        return n;
    };
    QImage current = row(), other = row();
    skin->SeqDrawDesc(current, QStringLiteral("Seq 1"), true);
    skin->SeqDrawDesc(other, QStringLiteral("Seq 1"), false);
    EXPECT_GT(ink(current, qRgb(255, 0, 0), true), 0);
    EXPECT_EQ(ink(current, qRgb(0, 0, 255), true), 0);
    EXPECT_GT(ink(other, qRgb(0, 0, 255), true), 0);
    EXPECT_GT(ink(current, qRgb(255, 0, 0), true), ink(other, qRgb(0, 0, 255), true));  // bold
    QImage wide = row();
    skin->SeqDrawDesc(wide, QStringLiteral("A description far wider than its box"), false);
    EXPECT_GT(ink(wide, qRgb(0, 0, 255), true), 0);
    EXPECT_EQ(ink(wide, qRgb(0, 0, 255), false), 0);
    skin->LabelPos[5].w = QStringLiteral("0");
    skin->LabelPos[5].h = QStringLiteral("0");
    QImage none = row();
    skin->SeqDrawDesc(none, QStringLiteral("Seq 1"), true);
    EXPECT_EQ(none, row());
}

}  // namespace
}  // namespace skintest
