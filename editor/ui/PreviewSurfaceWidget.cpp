// The preview surface.
#include "editor/ui/PreviewSurfaceWidget.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

PreviewSurfaceWidget::PreviewSurfaceWidget(QWidget* parent) : QOpenGLWidget(parent) {
    // A frame drawn by Render stays in the framebuffer until the window shows it.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

PreviewSurfaceWidget::~PreviewSurfaceWidget() = default;

void PreviewSurfaceWidget::Render() {
    // The window system composes widgets at its own pace, so a repaint would not draw at once: the
    // frame is drawn into the widget's framebuffer now and shown with the next composition.
    if (!isVisible() || !isValid()) return;
    makeCurrent();
    Draw();
    mDrawnAhead = true;
    update();
}

int64_t PreviewSurfaceWidget::ContextHandle() const { return reinterpret_cast<int64_t>(context()); }

bool PreviewSurfaceWidget::IsCurrent() const {
    return context() != nullptr && QOpenGLContext::currentContext() == context();
}

bool PreviewSurfaceWidget::MakeCurrent() {
    if (context() == nullptr) return false;
    makeCurrent();
    return IsCurrent();
}

void PreviewSurfaceWidget::DoneCurrent() { doneCurrent(); }

void PreviewSurfaceWidget::initializeGL() {
    if (mContextReady) mContextReady();
}

void PreviewSurfaceWidget::paintGL() {
    if (mDrawnAhead) {
        mDrawnAhead = false;
        return;
    }
    Draw();
}

void PreviewSurfaceWidget::Draw() {
    ++mRenders;
    if (mRender) {
        mRender();
        return;
    }
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
}
