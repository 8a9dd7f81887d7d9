// The window tests' fixture: a private copy of a package, a main window on it whose message boxes a
// catcher records and closes, and helpers that load every frame and read the canvas back.
#pragma once

#include "player/PlayerCanvas.h"
#include "player/PlayerLocal.h"
#include "player/frmMAIN.h"
#include "tests/player/MessageCatcher.h"
#include "tests/player/PlayerPackages.h"
#include "tests/support/ColourNear.h"
#include "tests/support/TempDir.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace playertest {

class PlayerWindowFixture : public ::testing::Test {
protected:
    void TearDown() override {
        mWindow.reset();
        player::Local::Reset();
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }

    std::string Package(const std::string& name = "Three.app") const { return mDir.File(name); }
    // A copy of the rendered package under the name.
    std::string CopyRendered(const std::string& name = "Three.app") {
        CopyPackage(RenderedPackage(), Package(name));
        return Package(name);
    }

    // The window on the package; Event_Open's result.
    bool Open(const std::string& package, player::SoundFactory sound = player::MediaSoundFactory(),
              std::optional<int64_t> budget = std::nullopt) {
        mWindow = std::make_unique<player::frmMAIN>(QString::fromStdString(PlayerOf(package)), std::move(sound));
        if (budget) mWindow->FrameBudget = *budget;
        mQuits = std::make_unique<QSignalSpy>(mWindow.get(), &player::frmMAIN::QuitRequested);
        if (!mWindow->Event_Open()) return false;
        // Until the window is on the screen nothing is painted: wait for that, the timers held.
        const bool loading = W().tmrInit->isActive(), playing = W().tmrDisplay->isActive();
        StopTimers();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
        if (loading) W().tmrInit->start();
        if (playing) W().tmrDisplay->start();
        return true;
    }
    player::frmMAIN& W() { return *mWindow; }

    // Stops both timers, so that a test can drive the ticks itself.
    void StopTimers() {
        W().tmrInit->stop();
        W().tmrDisplay->stop();
    }
    // Runs loader ticks until nothing is left to load (or `ticks` have run).
    void LoadAll(int ticks = 1000) {
        for (int i = 0; i < ticks && !player::Local::pica.Complete(); ++i) W().tmrInit_Action();
    }

    // The canvas as the screen shows it now: its part of the screen, read back from the window's
    // backing store.
    static QImage Grab(QWidget* canvas) {
        const QPoint at = canvas->mapToGlobal(QPoint(0, 0));
        return canvas->screen()
            ->grabWindow(0, at.x(), at.y(), canvas->width(), canvas->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // True when the picture is of one colour near `c` (JPEG and scaling allow a little).
    static bool Near(const QImage& image, Rgb c, int tolerance = 16) {
        if (image.isNull() || image.width() == 0) return false;
        for (const QPoint p : {QPoint(image.width() / 2, image.height() / 2), QPoint(2, 2),
                               QPoint(image.width() - 3, image.height() - 3)}) {
            if (!testsupport::ColourNear(image.pixelColor(p), QColor(c.r, c.g, c.b), tolerance)) return false;
        }
        return true;
    }
    // The quit codes the window has asked for.
    std::vector<int> Quits() const {
        std::vector<int> codes;
        for (const QList<QVariant>& call : *mQuits) codes.push_back(call.at(0).toInt());
        return codes;
    }

    testsupport::TempDir mDir;
    MessageCatcher mMessages;
    std::unique_ptr<player::frmMAIN> mWindow;
    std::unique_ptr<QSignalSpy> mQuits;
};

}  // namespace playertest
