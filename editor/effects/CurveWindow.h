// CurveWindow: what the timing-curve and track-curve windows share: the edit canvas P and its
// pointer, the library strip of curve files on panList with its bar scrList, the Save button, and
// the closing steps that run once, whether the window is closed or deleted.
#pragma once

#include <QColor>
#include <QWidget>

class CanvasAR;
class CurveCanvasMouse;
class CurveLibrary;
class PushButtonCP;
class QScrollBar;

class CurveWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QRgb kBoxColour = 0x606060;   // the canvas's and the strip's background

    // Rebuilds the library strip from the user's curve folder.
    void InitDir();

    CanvasAR* P = nullptr;
    CurveCanvasMouse* CanvasMouse = nullptr;   // P's pointer, handed to the window's point editing
    CanvasAR* panList = nullptr;
    QScrollBar* scrList = nullptr;
    CurveLibrary* Library = nullptr;   // FileList, PL, TotalFile
    PushButtonCP* cmdSave = nullptr;

protected:
    explicit CurveWindow(QWidget* parent);

    // Makes the strip with its left edge at `left`; its bar stays hidden until ShowStrip.
    void CreateStrip(int left);
    // The strip's look, and its bar placed inside the strip's frame.
    void ShowStrip();

    void closeEvent(QCloseEvent* event) override;
    // Keeps the window's place and lets a window of its kind be opened again.
    virtual void Event_Close() = 0;

    bool mClosed = false;
};
