// The preview surface.
#include "editor/ui/PreviewSurfaceWidget.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPaintEngine>
#include <QPainter>

namespace {

// Render after render comes sooner than this during playback: such a frame is read when the next
// comes, or this long after it once none has; a render on its own is looked at for being done, and
// shown, at the shorter interval.
constexpr int kSettleMs = 30;
constexpr int kPollMs = 2;

}  // namespace

PreviewSurfaceWidget::PreviewSurfaceWidget(QWidget* parent) : QWidget(parent), mFormat(QSurfaceFormat::defaultFormat()) {
    mShowTimer.setSingleShot(true);
    connect(&mShowTimer, &QTimer::timeout, this, [this] { ShowWhenDone(); });
}

PreviewSurfaceWidget::~PreviewSurfaceWidget() {
    if (!mContext || !mContext->makeCurrent(mOffscreen.get())) return;
    mReadback.reset();
    mFramebuffer.reset();
    mContext->doneCurrent();
}

void PreviewSurfaceWidget::Render() {
    if (!isVisible() || !isValid() || !MakeCurrent()) return;
    // The frame before is done by now, or nearly: it is read and shown while this one is drawn.
    ShowWaitingFrame();
    DrawFrame();
    mDrawnAhead = true;
    // A render on its own (an open, a click) is shown as soon as it is done, by the next paint at
    // the latest; one of a quick run of renders (playback, a drag) is read when the next comes, or
    // once the run has settled.
    mInRun = mSinceRender.isValid() && mSinceRender.elapsed() < kSettleMs;
    mSinceRender.start();
    mShowTimer.start(mInRun ? kSettleMs : kPollMs);
}

QImage PreviewSurfaceWidget::grabFramebuffer() {
    if (!isValid() || !MakeCurrent()) return {};
    if (ShownIsStale()) DrawFrame();
    ShowWaitingFrame();
    return mShown;
}

int64_t PreviewSurfaceWidget::ContextHandle() const { return reinterpret_cast<int64_t>(mContext.get()); }

bool PreviewSurfaceWidget::IsCurrent() const {
    return mContext != nullptr && QOpenGLContext::currentContext() == mContext.get();
}

bool PreviewSurfaceWidget::MakeCurrent() {
    if (!mContext || !mContext->makeCurrent(mOffscreen.get())) return false;
    return BindFramebuffer();
}

void PreviewSurfaceWidget::DoneCurrent() {
    if (mContext) mContext->doneCurrent();
}

void PreviewSurfaceWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    MakeContext();
}

void PreviewSurfaceWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    mDrawnAhead = false;  // drawn at the size before
}

void PreviewSurfaceWidget::paintEvent(QPaintEvent*) {
    if (!isValid()) return;
    QPainter painter(this);
    // The window's own buffer, which the window system shows, takes the frame read back last; a
    // picture made of the widget (a screenshot) waits for the frame drawn last.
    QBackingStore* store = backingStore();
    const bool toScreen = store && painter.paintEngine() && painter.paintEngine()->paintDevice() == store->paintDevice();
    bool taken = false;
    if (MakeCurrent()) {
        // A paint that no render came before draws the frame itself, and shows it.
        if (!mDrawnAhead || ShownIsStale()) {
            DrawFrame();
            taken = mReadback->Take(mShown);
        } else if (!toScreen || mShown.isNull() || !mInRun || mReadback->Done()) {
            // The screen takes the frame drawn on its own, waiting for it if need be, and of a run
            // a frame that is done already rather than the one before it.
            taken = mReadback->Take(mShown);
        }
    }
    if (toScreen) {
        mDrawnAhead = false;
    } else if (taken) {
        // The screen comes to show the frame taken here too.
        mDrawnAhead = true;
        update();
    }
    if (mShown.isNull()) return;
    if (toScreen) {
        // Shown opaque, as the window system shows an OpenGL surface.
        const QImage opaque(mShown.constBits(), mShown.width(), mShown.height(), mShown.bytesPerLine(),
                            QImage::Format_RGB32);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRect(QPoint(0, 0), size()), opaque);
    } else {
        painter.drawImage(QRect(QPoint(0, 0), size()), mShown);
    }
}

void PreviewSurfaceWidget::MakeContext() {
    if (mContextTried) return;
    mContextTried = true;
    // Qt's platforms without windows on a screen have no OpenGL surface to preview on.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(mFormat);
    if (!context->create()) return;
    auto offscreen = std::make_unique<QOffscreenSurface>();
    offscreen->setFormat(context->format());
    offscreen->create();
    if (!offscreen->isValid() || !context->makeCurrent(offscreen.get())) return;
    mOffscreen = std::move(offscreen);
    mContext = std::move(context);
    mReadback = std::make_unique<FrameReadback>(*mContext);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!BindFramebuffer()) return;
    if (mContextReady) mContextReady();
}

QSize PreviewSurfaceWidget::DeviceSize() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(qMax(1, qRound(width() * ratio)), qMax(1, qRound(height() * ratio)));
}

bool PreviewSurfaceWidget::ShownIsStale() const { return mShown.size() != DeviceSize() && !mReadback->Waiting(); }

bool PreviewSurfaceWidget::BindFramebuffer() {
    const QSize size = DeviceSize();
    if (!mFramebuffer || mFramebuffer->size() != size) {
        // A frame drawn at the size before is not shown.
        mReadback->Drop();
        mFramebuffer.reset();
        mFramebuffer = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
    }
    return mFramebuffer->bind();
}

void PreviewSurfaceWidget::DrawFrame() {
    ++mRenders;
    // Nothing is drawn over a frame still to be read.
    mReadback->Take(mShown);
    const QSize size = mFramebuffer->size();
    QOpenGLFunctions* gl = mContext->functions();
    gl->glViewport(0, 0, size.width(), size.height());
    if (mRender) {
        mRender();
    } else {
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
    mReadback->Issue(mFramebuffer->handle(), size);
}

void PreviewSurfaceWidget::ShowWhenDone() {
    if (!isValid() || !mReadback->Waiting()) return;
    if (!IsCurrent() && !MakeCurrent()) return;
    if (!mReadback->Done()) {
        mShowTimer.start(kPollMs);
        return;
    }
    ShowWaitingFrame();
}

void PreviewSurfaceWidget::ShowWaitingFrame() {
    if (!mReadback->Take(mShown)) return;
    mDrawnAhead = true;
    update();
}
