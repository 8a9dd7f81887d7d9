// A label that reports the mouse press and release in its own coordinates: the set-up window's
// language, link and skin lines, and the wizard's project-type descriptions. A label made with
// `passOn` lets the press and release go on to the window behind it, as a plain label does; the
// others take them.
#pragma once

#include <QLabel>

class QMouseEvent;

class PressLabel : public QLabel {
    Q_OBJECT

public:
    PressLabel(const QString& text, QWidget* parent, bool passOn = false)
        : QLabel(text, parent), mPassOn(passOn) {}

signals:
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mPassOn;
};
