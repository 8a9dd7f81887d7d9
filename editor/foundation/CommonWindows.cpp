// Control and window helpers over Qt widgets.
#include "editor/foundation/CommonWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QWindow>

#include <algorithm>

namespace Common {

namespace {

// The dark view behind a window's contents: it keeps to the top strip (or the whole window) as the
// window is resized, and drags a frameless window by its background.
class VibrancyView : public QWidget {
public:
    VibrancyView(QWidget* window, int32_t height) : QWidget(window), mHeight(height) {
        setObjectName(QStringLiteral("VibrancyView"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette p = DarkPalette();
        p.setColor(QPalette::Window, QColor(30, 30, 30, 235));
        setPalette(p);
        setAutoFillBackground(true);
        Fit();
        lower();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWidget* window = parentWidget();
        if (watched != window) return false;
        switch (event->type()) {
            case QEvent::Resize: Fit(); break;
            case QEvent::MouseButtonPress: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (mHeight > 0 && e->button() == Qt::LeftButton) {
                    // Only a drag moves the window: a click on the background leaves it where it is.
                    // (A move handed to the window manager at the press itself can begin after a
                    // quick click's release, and then the window follows the pointer.)
                    mPressedAt = e->globalPosition().toPoint();
                    mDragFrom = mPressedAt - window->frameGeometry().topLeft();
                    mPressed = true;
                    return true;
                }
                break;
            }
            case QEvent::MouseMove: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (mPressed && !(e->buttons() & Qt::LeftButton)) mPressed = mDragging = false;
                if (mPressed && !mDragging &&
                    (e->globalPosition().toPoint() - mPressedAt).manhattanLength() >= QApplication::startDragDistance()) {
                    if (window->windowHandle() && window->windowHandle()->startSystemMove()) {
                        mPressed = false;
                        return true;
                    }
                    mDragging = true;
                }
                if (mDragging) {
                    window->move(e->globalPosition().toPoint() - mDragFrom);
                    return true;
                }
                if (mPressed) return true;
                break;
            }
            case QEvent::MouseButtonRelease: mPressed = mDragging = false; break;
            default: break;
        }
        return false;
    }

private:
    void Fit() {
        const QWidget* window = parentWidget();
        setGeometry(0, 0, window->width(), mHeight > 0 ? mHeight : window->height());
    }

    int32_t mHeight;
    bool mPressed = false;   // the left button went down on the background
    bool mDragging = false;  // ... and the window follows the pointer (no window manager move)
    QPoint mPressedAt;
    QPoint mDragFrom;
};

// Changing a window's flags hides it; a window that was shown is shown again.
void SetFlags(QWidget* window, Qt::WindowFlags flags) {
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (shown) window->show();
}

}  // namespace

void CheckButtonPos(QPushButton* button1, QPushButton* button2) {
    if (!button1 || !button2) return;
    const int left1 = button1->x();
    button1->move(button2->x(), button1->y());
    button2->move(left1, button2->y());
}

void Move(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height) {
    if (!control) return;
    control->move(left, top);
    if (width > 0) control->resize(width, control->height());
    if (height > 0) control->resize(control->width(), height);
}

void SetHUDStyle(QWidget* window, bool resizable) {
    if (!window) return;
    SetFlags(window, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setPalette(DarkPalette());
    window->setAutoFillBackground(true);
    const QPalette marks = MarkPalette(DarkPalette());
    for (QWidget* mark : window->findChildren<QCheckBox*>()) mark->setPalette(marks);
    for (QWidget* mark : window->findChildren<QRadioButton*>()) mark->setPalette(marks);
    // A slider's handle and ticks are outlined in the same light grey, so that they stand out of the
    // dark window as the marks do.
    for (QWidget* mark : window->findChildren<QSlider*>()) mark->setPalette(marks);
    if (resizable) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window->setFixedSize(window->size());
    }
}

void VibrancyWindowStyle(QWidget* window, int32_t height) {
    if (!window) return;
    new VibrancyView(window, height);
}

void SetHUDScroll(QWidget* control) {
    if (control) control->setPalette(DarkPalette());
}

void GrowToText(QWidget* control) {
    if (!control) return;
    const int need = control->sizeHint().width();
    if (need > control->width()) control->resize(need, control->height());
}

void WrapToWidth(QAbstractButton* control) {
    if (!control) return;
    QString text = control->text();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    control->setText(text);
    if (control->sizeHint().width() <= control->width()) return;
    // the room beside the text: the mark and its gap
    const QFontMetrics fm(control->font());
    const int room = control->width() - (control->sizeHint().width() - fm.horizontalAdvance(text));
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= room)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    control->setText(lines.join(QLatin1Char('\n')));
    const int need = control->sizeHint().height();
    if (need > control->height()) control->resize(control->width(), need);
    if (QWidget* parent = control->parentWidget(); parent && !control->isWindow()) {
        const int bottom = control->y() + control->height();
        if (bottom > parent->height()) parent->resize(parent->width(), bottom);
    }
}

void FitCaptionColumn(QWidget* window, const std::vector<QWidget*>& captions, int32_t column) {
    if (!window) return;
    constexpr int kGap = 4;
    int shift = 0;
    for (const QWidget* c : captions)
        if (c) shift = std::max(shift, c->x() + c->sizeHint().width() + kGap - column);
    if (shift <= 0) return;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->x() >= column && !child->isWindow()) child->move(child->x() + shift, child->y());
    for (QWidget* c : captions)
        if (c) c->resize(column + shift - kGap - c->x(), c->height());
    const bool fixed = window->minimumSize() == window->maximumSize();
    if (fixed)
        window->setFixedSize(window->width() + shift, window->height());
    else
        window->resize(window->width() + shift, window->height());
}

bool IsWindowsXP() { return false; }

QString WindowsLanguage() { return {}; }

}  // namespace Common
