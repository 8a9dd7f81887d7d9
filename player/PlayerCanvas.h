// The frame canvas PS of both player windows: paints the current frame's whole picture at the drawn
// size, and reports mouse presses; it takes the keyboard focus without showing it.
#pragma once

#include <QWidget>

namespace player {

class PlayerCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PlayerCanvas(QWidget* parent = nullptr);

signals:
    void MouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The canvas looks the same with and without the keyboard focus (it draws no focus ring), so
    // taking or losing the focus paints nothing.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace player
