// The frame canvas PS of both player windows: paints the current frame at the drawn size from the
// declared frame area of its picture, and reports mouse presses.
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
};

}  // namespace player
