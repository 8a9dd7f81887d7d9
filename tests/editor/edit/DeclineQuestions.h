// A user who declines every question: while the timer runs, each message box that is up is answered
// No, or closed where it has no No. `asked`, when given, collects the questions' texts.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace edittest {

inline void DeclineQuestions(QTimer& timer, QStringList* asked = nullptr) {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [asked] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                if (asked) *asked << box->text();
                if (QAbstractButton* no = box->button(QMessageBox::No))
                    no->click();
                else
                    box->reject();
            }
    });
    timer.start();
}

}  // namespace edittest
