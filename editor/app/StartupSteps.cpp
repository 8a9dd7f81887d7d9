/*
 * Puts up the splash overlay, writes the version line on it and shows the same overlay again as
 * the about box, with the small timing and placement sums beside it. LoadSplash keeps a clean
 * picture in SplashPicture and gives the window its own copy in Pict. DrawLayeredSplashBox repairs
 * that copy from the clean one before it writes, so repeated calls don't pile text on text. Both
 * meet through Local::frmSplash, so LoadSplash has to run first.
 */
#include "editor/app/StartupSteps.h"

#include "editor/app/SplashWindow.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace CallBack {

float ProgStartTime = 0;
bool StartupDone = false;
QImage SplashPicture;

float TickSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The tick count (sixtieths of a second, whole) divided by 60.
    const int64_t ticks = int64_t(now.tv_sec) * 60 + int64_t(now.tv_nsec) * 60 / 1000000000;
    // At 2 s and 500000000 ns the count is 120 + 30 = 150 ticks, which gives 2.5.
    return float(ticks) / 60.0f;
}

void InitSub1() { ProgStartTime = TickSeconds(); }

float SplashWaitSeconds(float elapsed) { return elapsed < 3.0f ? 2.0f : 1.0f; }

// Only the corner counts, so a frame that reaches onto a screen from the left is still out of
// sight. With no screens the answer is true.
bool OutOfSight(const QRect& frame, const QList<QRect>& screens) {
    for (const QRect& screen : screens)
        if (screen.contains(frame.topLeft())) return false;
    return true;
}

int32_t CentredOffset(int32_t screen, int32_t picture) {
    // A 514 pixel picture on a 1920 pixel screen starts at 703; on a 500 pixel screen it starts at
    // -7.
    return int32_t(std::trunc((double(screen) - double(picture)) / 2.0));
}

namespace {

QImage PlainSplash() {
    QImage picture(514, 302, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xE8, 0xEC, 0xF2));
    QPainter g(&picture);
    QFont font = g.font();
    font.setPointSize(28);
    font.setBold(true);
    g.setFont(font);
    g.setPen(QColor(0x20, 0x38, 0x70));
    g.drawText(40, 80, QStringLiteral("Blendivore"));
    return picture;
}

}  // namespace

void LoadSplash() {
    // An earlier overlay still up (an about box opened again) gives way to the new one.
    if (Local::frmSplash) Local::frmSplash->close();
    SplashPicture = SPLASH_PICTURE().isNull() ? PlainSplash() : SPLASH_PICTURE().copy();
    const int32_t w = SplashPicture.width(), h = SplashPicture.height();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, w, h);
    auto* splash = new SplashWindow(area.x() + CentredOffset(area.width(), w),
                                    area.y() + CentredOffset(area.height(), h), w, h);
    splash->Pict = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    splash->Pict.fill(Qt::transparent);
    {
        QPainter g(&splash->Pict);
        g.drawImage(0, 0, SplashPicture);
    }
    Local::frmSplash = splash;
    splash->UpdateShow();
}

void DrawLayeredSplashBox(const QString& version) {
    SplashWindow* splash = Local::frmSplash;
    if (!splash) throw std::logic_error("no splash overlay to draw the version on");
    QPainter g(&splash->Pict);
    // Source replaces the pixels with their alpha, so old text goes even where the clean picture
    // is transparent.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : {QRect(29, 35, 485, 267), QRect(427, 26, 80, 10)}) g.drawImage(r.topLeft(), SplashPicture, r);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    if (version.isEmpty()) return;
    QFont font = QGuiApplication::font();
    font.setPointSizeF(10);
    g.setFont(font);
    g.setPen(QColor(0x60, 0x60, 0x60));
    // drawText takes the baseline; adding the ascent makes 94 the top of the text.
    g.drawText(393, 94 + QFontMetrics(font).ascent(), version);
}

void ShowAbout() {
    LoadSplash();
    SplashWindow* splash = Local::frmSplash;
    splash->BecomeAbout(QStringLiteral("About Blendivore"));
    if (QWidget* main = Local::Neighbours.frmMAIN) {
        const QRect frame = main->frameGeometry();
        splash->move(frame.x() + (frame.width() - splash->width()) / 2, frame.y() + (frame.height() - splash->height()) / 2);
    }
    // This changes only Pict, so the Update after it is what brings the version to the screen.
    DrawLayeredSplashBox(Local::REAL_VERSION);
    splash->Update();
}

}  // namespace CallBack
