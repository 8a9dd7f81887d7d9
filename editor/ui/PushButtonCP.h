// The push button of every dialog and of the player: it opens 20 pixels high, whatever height the
// dialog's layout gave it; later changes of height are the dialog's.
#pragma once

#include <QPushButton>

class PushButtonCP : public QPushButton {
public:
    static constexpr int kHeight = 20;

    explicit PushButtonCP(QWidget* parent = nullptr);
    explicit PushButtonCP(const QString& text, QWidget* parent = nullptr);

    // Layouts are asked for the same height.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool mOpened = false;
};
