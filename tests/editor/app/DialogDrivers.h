// The user's hands in the editor's modal windows: each runs its step once the window the menu item
// opens is up and ready, inside the window's own loop. The save dialog and the message boxes are
// the program's own (QFileDialog, QMessageBox), answered as a user answers them.
#pragma once

#include "editor/dialogs/frmCrop.h"
#include "editor/export/frmExport.h"
#include "editor/face/FaceSearchBeside.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace apptest {

// While it lives, the first top-level T that shows gets `step`, run inside the window's own loop.
template <class T>
class Answering {
public:
    explicit Answering(std::function<void(T*)> step) {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this, step = std::move(step)] {
            T* window = VisibleWindow<T>();
            if (!window) return;
            mTimer.stop();
            shown = true;
            step(window);
        });
        mTimer.start();
    }
    bool shown = false;

private:
    QTimer mTimer;
};

// The file dialog's name field given `file` (a full path or a name in the dialog's folder), then
// Return, as a user types it.
inline void TypeFileName(QFileDialog* dialog, const QString& file) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(field) << "the file dialog has no name field";
    field->setText(file);
    QTest::keyClick(field, Qt::Key_Return);
}

// While it lives, every message box that shows (every one `which` takes, when given) is read into
// `texts` and closed with its default answer (OK).
class KeptMessages {
public:
    explicit KeptMessages(std::function<bool(const QMessageBox&)> which = {}) {
        mTimer.setInterval(20);
        QObject::connect(&mTimer, &QTimer::timeout, [this, which] {
            if (auto* box = VisibleWindow<QMessageBox>(); box && (!which || which(*box))) {
                texts << box->text();
                box->accept();
            }
        });
        mTimer.start();
    }
    QStringList texts;

private:
    QTimer mTimer;
};

// The export dialog that `open` opens (File > Export Movie): format `format`, all sequences, the
// start button, and the save dialog that comes answered with `file`; once the run has ended,
// `done` gets the dialog, which is closed then. Whether the save dialog came up.
inline bool ExportAllSequences(int32_t format, const QString& file, const std::function<void()>& open,
                               const std::function<void(frmExport*)>& done = {}) {
    bool asked = false;
    WhenShown<frmExport>([&](frmExport* dialog) {
        dialog->cboFormat->setCurrentIndex(format - 1);
        dialog->optExportZone[0]->click();
        EXPECT_TRUE(dialog->optExportZone[0]->isChecked()) << "All, clicked again, is no longer chosen";
        Answering<QFileDialog> save([&file](QFileDialog* d) { TypeFileName(d, file); });
        dialog->cmdOK->click();
        asked = save.shown;
        if (done) done(dialog);
        dialog->cmdCancel->click();
    });
    open();
    return asked;
}

// Runs `step` on the face window of type W once it shows a fitted face (the locator) or has its
// sources (the extractor), while `open` opens it from the menu; whether the window came up.
template <typename W> bool DriveFaceWindow(const std::function<void(W&)>& step, const std::function<void()>& open) {
    bool done = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        W* w = VisibleWindow<W>();
        // The window shows while it searches, and takes no command until the search has ended.
        if (!w || done || Face::SearchRunning()) return;
        if constexpr (std::is_same_v<W, frmFaceLocator>)
            if (!w->FaceShown) return;
        done = true;
        step(*w);
    });
    driver.start();
    // The extractor's question whether the movie keeps its size (Yes, No, Cancel, on the window) is
    // answered No: the size follows the pictures, as the apply did before it asked. (A timer of its
    // own: the driver's is still in its step while the question waits.)
    QTimer answers;
    if constexpr (std::is_same_v<W, frmFaceExtractor>) {
        answers.setInterval(20);
        QObject::connect(&answers, &QTimer::timeout, [] {
            W* w = VisibleWindow<W>();
            if (!w) return;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top);
                    box && box->isVisible() && box->parentWidget() == w && box->button(QMessageBox::Cancel))
                    if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
        });
        answers.start();
    }
    open();
    driver.stop();
    answers.stop();
    return done;
}

// The crop dialog that `open` opens: the 1 : 1 preset, OK; whether the dialog came up.
inline bool CropSquare(const std::function<void()>& open) {
    bool shown = false;
    WhenShown<frmCrop>([&shown](frmCrop* d) {
        shown = true;
        d->cboAspect->setCurrentIndex(1);
        QApplication::processEvents();
        d->cmdOK->click();
    });
    open();
    return shown;
}

}  // namespace apptest
