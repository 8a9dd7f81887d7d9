// The project dialogs' bench: the editor controller's bench (the recording stand-in of the engine,
// settings over a sandbox, the language tables, a movie in Local::MORPH and clsEdit in Local::EDIT),
// with the Fusion style and the packaged DejaVu Sans pinned so that screenshots of whole windows can
// be compared with the pictures kept in golden/, and helpers that act as the user does.
//
// A picture missing from golden/ is written by the first run; after an intended change of a window
// make them again with
//   BV_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen build/tests/editor_dialog_tests --gtest_filter='*Golden*'
// A picture that differs is written beside the test program as "<name>.actual.png".
#pragma once

#include "tests/editor/edit/EditFixture.h"

#include <QImage>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace dialogtest {

class DialogFixture : public edittest::EditFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types the text into the field as the user does (the field's text selected on taking the
    // focus, then overwritten); the focus stays in the field.
    static void TypeInto(QLineEdit* field, const QString& text);
    // The same, then the focus moved to `next`, so the field is left.
    static void TypeAndLeave(QLineEdit* field, const QString& text, QWidget* next);
    // A press, or a move with the left button held, at the widget's point.
    static void Press(QWidget* w, QPoint at);
    static void DragTo(QWidget* w, QPoint at);
    static void Release(QWidget* w, QPoint at);
    // The window's rectangle of a child widget.
    static QRect At(const QWidget* window, const QWidget* w);
    // The whole window's picture compared pixel for pixel with golden/<name>.png; a window that shows
    // numbers with the user's decimal separator keeps a picture of its own for a decimal comma.
    static void CompareWithGolden(QWidget* window, const QString& name, bool localeNumbers = false);
};

}  // namespace dialogtest
