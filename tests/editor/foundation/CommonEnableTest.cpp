// Common.Enable: a button's enabled state with its picture as it stands, or its disabled look (the
// picture at half opacity on a transparent picture of its size), shown on the button at once.
#include "editor/foundation/CommonPictures.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QPushButton>

namespace {

// Opaque red on the left half, transparent on the right.
QImage HalfRed() {
    QImage p(20, 10, QImage::Format_ARGB32_Premultiplied);
    p.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) p.setPixelColor(x, y, Qt::red);
    return p;
}

QImage IconOf(const QPushButton& button, QIcon::Mode mode) {
    return button.icon().pixmap(button.iconSize(), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(CommonEnable, DisabledPictureIsThePictureAtHalfOpacity) {
    const QImage disabled = Common::DisabledPicture(HalfRed());
    ASSERT_EQ(disabled.size(), QSize(20, 10));
    EXPECT_TRUE(disabled.hasAlphaChannel());
    const QColor left = disabled.pixelColor(3, 3), right = disabled.pixelColor(15, 3);
    EXPECT_NEAR(left.alpha(), 128, 1);
    EXPECT_EQ(left.red(), 255);
    EXPECT_EQ(left.green(), 0);
    EXPECT_EQ(right.alpha(), 0) << "what the picture does not cover stays transparent";
    EXPECT_TRUE(Common::DisabledPicture(QImage()).isNull());
}

TEST(CommonEnable, TheButtonShowsThePictureOrItsDisabledLook) {
    QPushButton button;
    const QImage picture = HalfRed();
    Common::Enable(button, false, picture);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.iconSize(), QSize(20, 10));
    // Shown as made, not greyed further by the style.
    EXPECT_EQ(IconOf(button, QIcon::Disabled), Common::DisabledPicture(picture).convertToFormat(QImage::Format_ARGB32));

    Common::Enable(button, true, picture);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(IconOf(button, QIcon::Normal), picture.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
