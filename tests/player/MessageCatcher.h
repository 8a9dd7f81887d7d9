// For tests of the player's message boxes: while a catcher lives, every message box that appears is
// recorded with its text and title, shown to `look` when one is set, and closed with its OK button,
// as a user would.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

class MessageCatcher {
public:
    MessageCatcher() {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || box->property("caught").toBool()) continue;
                box->setProperty("caught", true);
                texts << box->text();
                titles << box->windowTitle();
                if (look) look(box);
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
                else box->accept();
            }
        });
        mTimer.start(2);
    }

    QStringList texts;
    QStringList titles;
    std::function<void(QMessageBox*)> look;

private:
    QTimer mTimer;
};
