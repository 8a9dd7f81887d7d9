// What the movie model asks of the main window: the flash and play timers, the skin's view mode
// and preview panel, and the preview surface it renders into.
#pragma once

#include "editor/model/ModelHost.h"

#include <QPointer>

class frmMain;

namespace App {

class MainWindowHost : public ModelHost {
public:
    explicit MainWindowHost(frmMain& window);

    bool FlashTimerRunning() const override;
    void StopFlashTimer() override;
    int32_t SkinViewMode() const override;
    bool PVVisible() const override;
    void RenderPreview() override;
    int32_t PreviewWidth() const override;
    int32_t PreviewHeight() const override;
    void ResizePreview(int32_t width, int32_t height) override;
    void StartPlayTimer(int32_t periodMs) override;
    void ForceStopPlay() override;

private:
    QPointer<frmMain> mWindow;
};

}  // namespace App
