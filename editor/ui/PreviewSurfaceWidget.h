// The main window's preview surface: the engine draws the frame at the play position on the
// surface's own OpenGL context, into a framebuffer of the widget's size, and the widget shows the
// frame read back from it. Its render event is raised at once by Render and handled by the editor's
// preview handler, which calls the engine while the context is current and the framebuffer bound.
// A frame is not waited for: it is read back when the next render comes, before that one is drawn,
// and shown while the next one is drawn; once no render follows, as soon as it is done. The
// engine's morph view keeps the widget as its surface, through which it makes the context current
// around its own drawing.
#pragma once

#include "editor/bindings/PreviewSurface.h"
#include "editor/ui/FrameReadback.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

class PreviewSurfaceWidget : public QWidget, public Declares::PreviewSurface {
    Q_OBJECT

public:
    explicit PreviewSurfaceWidget(QWidget* parent = nullptr);
    ~PreviewSurfaceWidget() override;

    // The render event's handler (the editor's preview); none draws an empty surface.
    void SetRenderHandler(std::function<void()> handler) { mRender = std::move(handler); }
    // Called once, with the context current, when the widget's context has been made.
    void SetContextReadyHandler(std::function<void()> handler) { mContextReady = std::move(handler); }
    // Raises the render event now when the widget is shown and has its context; a hidden widget
    // draws when it is shown.
    void Render();
    // The times the render event was handled.
    int64_t Renders() const { return mRenders; }
    // Whether the frame the widget shows is the one drawn last.
    bool ShowsLastFrame() const { return !mReadback || !mReadback->Waiting(); }

    // The context's format, to be set before the widget is first shown.
    void setFormat(const QSurfaceFormat& format) { mFormat = format; }
    QSurfaceFormat format() const { return mFormat; }
    // Whether the widget has its context (made when it is first shown, on a platform with OpenGL).
    bool isValid() const { return mContext != nullptr; }
    QOpenGLContext* context() const { return mContext.get(); }
    // The frame drawn last, as the engine drew it into the framebuffer; null without a context.
    QImage grabFramebuffer();

    int64_t ContextHandle() const override;
    bool IsCurrent() const override;
    bool MakeCurrent() override;
    void DoneCurrent() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MakeContext();
    QSize DeviceSize() const;
    // Whether the frame on show has another size than the widget and no frame waits to replace it.
    bool ShownIsStale() const;
    bool BindFramebuffer();
    void DrawFrame();
    void ShowWhenDone();
    // Reads the frame waiting to be read, if any, and has the window show it.
    void ShowWaitingFrame();

    std::function<void()> mRender;
    std::function<void()> mContextReady;
    QSurfaceFormat mFormat;
    bool mContextTried = false;
    std::unique_ptr<QOffscreenSurface> mOffscreen;
    std::unique_ptr<QOpenGLContext> mContext;
    std::unique_ptr<QOpenGLFramebufferObject> mFramebuffer;
    std::unique_ptr<FrameReadback> mReadback;
    QImage mShown;             // the frame on show, premultiplied ARGB
    bool mDrawnAhead = false;  // Render drew the frame the next paint shows
    QTimer mShowTimer;         // shows the frame drawn last once no other follows
    QElapsedTimer mSinceRender;  // since the last render
    bool mInRun = false;         // the last render came soon after the one before
    int64_t mRenders = 0;
};
