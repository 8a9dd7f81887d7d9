// Alt letters for the buttons and tab titles of a window: one whose text has none, as a language's
// own text or the toolkit's often has not, takes a letter of its text that no other button, tab or
// labelled field of the window (nor a menu of the window a tool window belongs to) uses yet, or
// where every one is used, one that no control shown or on a tab holds (the others are on hidden
// pages or options).
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAbstractButton;
class QWidget;

namespace Common {

// Gives every button under `window` (push buttons, check boxes, option buttons) and every tab title
// of its tab sets an Alt letter it lacks: the buttons of `first` (the window's own row: OK, Next,
// Cancel) first, then the tab titles, each its own, then the other buttons, buttons of one text one
// letter; run again after texts change, it leaves the letters given before.
void GiveAltLetters(QWidget* window, const QList<QAbstractButton*>& first = {});

// The letters of the menus of the window a tool window belongs to, which the tool window's keys
// share; none for another window.
QString OwnersMenuLetters(const QWidget* window);

// Gives the buttons and tabs of every window of the program their Alt letters as it is shown and
// as it becomes the active window, the push buttons first, and again when a button whose text
// changed is drawn: an application-wide event filter. Menus, pop-ups and a window with a menu
// bar, whose letters are the menus', are left alone.
class AltLetterGiving : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Gives every shown item of a menu (or the menu bar) an Alt letter it lacks, a letter no other item
// of that menu uses where its text has one, else its first; run as the menu opens, after its texts
// are brought up to date.
void GiveMenuAltLetters(QWidget* menu);

// The letter a text's "&" marks, lower-cased; a null character when it marks none ("&&" is a
// plain "&").
QChar AltLetter(const QString& text);

// The text without the "&" that marks its letter ("&&" stays).
QString Unmarked(const QString& text);

// `text` with an "&" before its first letter or digit that `used` does not hold; the text as it
// stands when it has a letter already or none is free.
QString WithAltLetter(const QString& text, const QString& used);

}  // namespace Common
