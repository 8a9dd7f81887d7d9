// The frame of the modal face windows that work through the movie's sources (the face locator and
// the face extractor): the face canvas and the source strip with its bar and Prev/Next, every
// handler run through one guard, the first showing, the closing steps run once, and the opener.
#pragma once

#include "editor/face/FaceSearchBeside.h"
#include "editor/face/FaceSourceStrip.h"

#include <QDialog>

#include <array>
#include <exception>
#include <memory>

class CanvasAR;
class PushButtonCP;
class QScrollBar;

class FaceStripWindow : public QDialog {
    Q_OBJECT

public:
    // ---- The face canvas and the strip: controls, by name and index.
    CanvasAR* pHand = nullptr;
    CanvasAR* pClip = nullptr;
    QScrollBar* scrP = nullptr;
    std::array<PushButtonCP*, 2> cmdPos{};

    // SourceData, SourceTotal, SelectSource, EFIndex, P, PSW, PSH
    Face::FaceSourceStrip Strip{nullptr, nullptr};

    // Shows the selected source on the face canvas.
    virtual void JumpToSource() = 0;

    // ---- The strip's handlers.
    void pClip_MouseDown(int x, int y);
    void scrP_ValueChanged();
    void cmdPos_Action(int index);

    // ---- The face canvas's mouse, the press contextual when it was made with the right button.
    virtual void pHand_MouseDown(int x, int y, bool contextual) = 0;
    virtual void pHand_MouseMove(int x, int y) = 0;
    virtual void pHand_MouseDrag(int x, int y) = 0;
    virtual void pHand_MouseUp(int x, int y) = 0;

    // An apply command is writing.
    bool Applying() const { return mApplying; }
    // The window has closed.
    bool Closed() const { return mClosed; }

public slots:
    // During a face search the window closes once the search has ended, its result dropped.
    void done(int result) override;
    // The first showing draws the strip and shows the first source, once the window is on screen, so
    // that it is painted while the first search runs.
    void setVisible(bool visible) override;

protected:
    // A movable modal window of a fixed size with a close box; `log` names it in warnings.
    FaceStripWindow(QWidget* parent, const QString& name, const QString& title, QSize size, const char* log);

    // The strip's canvas and bar at their rectangles.
    void CreateStrip(const QRect& clip, const QRect& bar);
    // The canvas's mouse, the strip's press, its bar and Prev/Next to their handlers, each guarded.
    void ConnectStrip();
    // The face canvas's press is seen before the canvas hands it on: its button is noted.
    void NotePress(QObject* watched, QEvent* event);

    // Runs a handler unless the window has closed, an apply command is writing or a face search runs
    // (Cancel and the close button bypass it); an error ends the handler with what it has done.
    template <typename F> void Guard(F&& handler) {
        if (mClosed || mApplying || Face::SearchRunning()) return;
        try {
            handler();
        } catch (const std::exception& e) {
            Warn(e);
        }
    }
    void Warn(const std::exception& e) const;

    virtual void ShowSources() = 0;
    // The closing steps (Cancel, the close box, the end of an apply); they run once, from CloseOnce.
    virtual void Event_Close() = 0;
    void CloseOnce();

    // Opens window W modally over `parent`; when it cannot be built, warns and runs `failed`.
    template <typename W, typename F> static void RunModal(QWidget* parent, const char* log, F&& failed) {
        std::unique_ptr<W> window;
        try {
            window = std::make_unique<W>(parent);
        } catch (const std::exception& e) {
            WarnOf(log, e);
            failed();
            return;
        }
        window->exec();
    }
    static void WarnOf(const char* log, const std::exception& e);

    bool mShown = false;
    bool mClosed = false;
    bool mApplying = false;
    bool mContextPress = false;

private:
    const char* mLog;
};
