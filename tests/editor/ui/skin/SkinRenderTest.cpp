// The built-in skins painted as the main window: every pixel of the window is painted at 800 x 600
// and 1024 x 768, with the storyboard hidden or at either side, in the view modes that paint; the
// window grows to the skin's least size; the user's colour offsets tint every skin picture.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/skin/SkinBundle.h"

namespace skintest {
namespace {

class SkinRender : public SkinFixture {};

// The first pixel that nothing painted, as "x,y"; empty when there is none.
QString Unpainted(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 255) return QStringLiteral("%1,%2").arg(x).arg(y);
    return {};
}

TEST_F(SkinRender, TheBuiltInSkinsPaintEveryPixelOfTheWindow) {
    OpenProfile();
    for (const QString& name : Skin::BuiltInSkins()) {
        Local::PROF->NowSkin(name);
        auto skin = StartSkin();
        ASSERT_TRUE(skin->reported.isEmpty()) << name.toStdString();
        for (const QSize size : {QSize(800, 600), QSize(1024, 768)})
            for (Skin::Storyboard side : {Skin::Storyboard::Hidden, Skin::Storyboard::Left, Skin::Storyboard::Right})
                for (int mode = 0; mode <= 3; ++mode) {
                    Skin::LayoutCase c;
                    c.windowWidth = size.width();
                    c.windowHeight = size.height();
                    c.storyboard = side;
                    c.viewMode = mode;
                    QImage window;
                    skin->LayOut(c, &window);
                    const std::string where = name.toStdString() + ": " + Skin::Describe(c).toStdString();
                    ASSERT_EQ(window.size(), size) << where;
                    EXPECT_EQ(Unpainted(window), "") << where;
                }
    }
}

TEST_F(SkinRender, AWindowBelowTheLeastSizeGrowsToIt) {
    OpenProfile();
    auto skin = StartSkin();
    Skin::LayoutCase c;
    c.windowWidth = 300;
    c.windowHeight = 200;
    c.storyboard = Skin::Storyboard::Left;
    QImage window;
    const Skin::LayoutRecord r = skin->LayOut(c, &window);
    EXPECT_EQ(r.windowWidth, skin->MinWidth[0] + 164);
    EXPECT_EQ(r.windowHeight, skin->MinHeight[0]);
    EXPECT_EQ(window.size(), QSize(r.windowWidth, r.windowHeight));
    EXPECT_EQ(Unpainted(window), "");
    EXPECT_EQ(skin->UI.x, 164);
    EXPECT_EQ(skin->Width, skin->MinWidth[0]);
}

TEST_F(SkinRender, ColourOffsetsTintTheWindow) {
    OpenProfile();
    Skin::LayoutCase c;
    auto plain = StartSkin();
    QImage before;
    plain->LayOut(c, &before);
    Local::PROF->SkinHue(0, 40);
    Local::PROF->SkinHue(2, -40);
    plain->UpdateSkin();
    QImage after;
    plain->LayOut(c, &after);
    // A point of the window's background, below the magnifier.
    const QPoint ground(c.windowWidth - 60, c.windowHeight - 10);
    const QColor was = before.pixelColor(ground), now = after.pixelColor(ground);
    EXPECT_EQ(now.red(), std::min(255, was.red() + 40));
    EXPECT_EQ(now.green(), was.green());
    EXPECT_EQ(now.blue(), std::max(0, was.blue() - 40));
}

TEST_F(SkinRender, TheBuiltInSkinsShareOneLayoutAndDifferInColour) {
    OpenProfile();
    std::vector<Skin::LayoutRecord> layouts;
    std::vector<QImage> windows;
    for (const QString& name : Skin::BuiltInSkins()) {
        Local::PROF->NowSkin(name);
        auto skin = StartSkin();
        QImage window;
        layouts.push_back(skin->LayOut(Skin::LayoutCase(), &window));
        windows.push_back(window);
    }
    for (size_t k = 1; k < layouts.size(); ++k) {
        ASSERT_EQ(layouts[k].objects.size(), layouts[0].objects.size());
        for (size_t i = 0; i < layouts[0].objects.size(); ++i) {
            const Local::RECTWH a = layouts[0].objects[i].rect, b = layouts[k].objects[i].rect;
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h) << layouts[0].objects[i].entry.toStdString();
        }
        EXPECT_NE(windows[k], windows[0]);
    }
}

}  // namespace
}  // namespace skintest
