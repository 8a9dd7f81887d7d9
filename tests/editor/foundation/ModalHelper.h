// For tests of modal boxes and dialogs: runs a step on the first shown top-level widget of a kind
// as soon as it appears, while the code under test waits in the widget's own event loop.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Each time the event loop runs, looks for a visible top-level T; the first found gets `step`.
// Gives up after `tries` looks, so that a box that never appears fails the test instead of
// hanging it (the box under test then stays open and the test's own checks fail).
template <typename T> void WhenShown(std::function<void(T*)> step, int tries = 2000) {
    auto timer = new QTimer(qApp);
    auto left = std::make_shared<int>(tries);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, step, left] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                timer->stop();
                timer->deleteLater();
                step(t);
                return;
            }
        }
        if (--*left <= 0) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Answers the first file dialog that shows with `path` and accepts it once the dialog holds that
// file as its selection: a dialog still reading its folder puts its suggested name back when the
// folder is read, so a selection made before then would be lost and the dialog left open.
inline void ChooseInFileDialog(const QString& path, int tries = 2000) {
    auto timer = new QTimer(qApp);
    auto left = std::make_shared<int>(tries);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, path, left] {
        const auto done = [timer] {
            timer->stop();
            timer->deleteLater();
        };
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            dialog->selectFile(path);
            const QStringList selected = dialog->selectedFiles();
            if (selected.size() == 1 && QFileInfo(selected[0]).absoluteFilePath() == QFileInfo(path).absoluteFilePath()) {
                done();
                QMetaObject::invokeMethod(dialog, "accept");
                return;
            }
            break;
        }
        if (--*left <= 0) done();
    });
    timer->start();
}
