// The main window's preview surface: an OpenGL widget on which the engine draws the frame at the
// play position. Its render event is raised at once by Render and handled by the editor's preview
// handler, which calls the engine while the widget's context is current and its framebuffer bound.
// The engine's morph view keeps the widget as its surface, through which it makes the context
// current around its own drawing.
#pragma once

#include "editor/bindings/PreviewSurface.h"

#include <QOpenGLWidget>

#include <functional>

class PreviewSurfaceWidget : public QOpenGLWidget, public Declares::PreviewSurface {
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

    int64_t ContextHandle() const override;
    bool IsCurrent() const override;
    bool MakeCurrent() override;
    void DoneCurrent() override;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void Draw();

    std::function<void()> mRender;
    bool mDrawnAhead = false;  // Render drew the frame the next paint shows
    std::function<void()> mContextReady;
    int64_t mRenders = 0;
};
