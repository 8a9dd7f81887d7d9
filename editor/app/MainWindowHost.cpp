/*
 * Answers the movie model's requests by passing them to the main window's timers and preview
 * surface, and to the global skin. The window is held by a QPointer, which turns null when the
 * window is destroyed, so later calls do nothing or return 0 or false.
 */
#include "editor/app/MainWindowHost.h"

#include "editor/app/frmMain.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/skin/clsSkin.h"

namespace App {

MainWindowHost::MainWindowHost(frmMain& window) : mWindow(&window) {}

bool MainWindowHost::FlashTimerRunning() const { return mWindow && mWindow->tmrFlash.isActive(); }

void MainWindowHost::StopFlashTimer() {
    if (mWindow) mWindow->tmrFlash.stop();
}

int32_t MainWindowHost::SkinViewMode() const { return Local::SKIN ? Local::SKIN->ViewMode() : 0; }

// Without a skin the preview panel counts as visible.
bool MainWindowHost::PVVisible() const { return Local::SKIN ? Local::SKIN->PVVisible() : true; }

void MainWindowHost::RenderPreview() {
    if (mWindow) mWindow->P->Render();
}

int32_t MainWindowHost::PreviewWidth() const { return mWindow ? mWindow->P->width() : 0; }

int32_t MainWindowHost::PreviewHeight() const { return mWindow ? mWindow->P->height() : 0; }

void MainWindowHost::ResizePreview(int32_t width, int32_t height) {
    if (mWindow) mWindow->P->resize(width, height);
}

void MainWindowHost::StartPlayTimer(int32_t periodMs) {
    if (!mWindow) return;
    // Set before the start, so the first tick already uses the new period.
    mWindow->tmrPlay.setInterval(periodMs);
    mWindow->tmrPlay.start();
}

void MainWindowHost::ForceStopPlay() {
    if (mWindow) mWindow->tmrPlay.stop();
}

}  // namespace App
