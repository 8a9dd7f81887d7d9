// Message boxes over QMessageBox. A common text that the language tables do not give (no Local.LAN
// yet, or an empty text) leaves the toolkit's own title or button text in place.
#include "editor/foundation/CommonMessageBoxes.h"

#include "editor/foundation/CommonAltLetters.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace Common {

namespace {

QString CommonText(int32_t index) { return Local::LAN ? Local::LAN->CommonStr(index) : QString(); }

void SetTitle(QMessageBox& box, int32_t index) {
    const QString title = CommonText(index);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
}

QPushButton* AddButton(QMessageBox& box, QMessageBox::StandardButton button, int32_t textIndex) {
    QPushButton* b = box.addButton(button);
    const QString text = textIndex < 0 ? QString() : CommonText(textIndex);
    if (!text.isEmpty()) b->setText(text);
    return b;
}

// Shows the box until a button closes it, with its default and Escape buttons (no Escape button
// leaves the toolkit's choice); on a window, modal to that window alone, without one, modal to the
// application. The button that closed it.
QAbstractButton* Ask(QMessageBox& box, QPushButton* byDefault, QPushButton* onEscape, QWidget* window) {
    // Every button answers to an Alt letter, or to the letter alone.
    GiveAltLetters(&box);
    box.setDefaultButton(byDefault);
    if (onEscape) box.setEscapeButton(onEscape);
    box.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
    return box.clickedButton();
}

struct HeldNote {
    QMessageBox::Icon icon;
    QString text;
};
bool gHolding = false;
std::vector<HeldNote> gHeld;

void Note(QMessageBox::Icon icon, const QString& text, QWidget* over = nullptr) {
    if (gHolding) {
        gHeld.push_back({icon, text});
        return;
    }
    QMessageBox box(icon, QString(), text, QMessageBox::NoButton, over);
    SetTitle(box, Resource::LAN_INFOTITLE);
    Ask(box, AddButton(box, QMessageBox::Ok, -1), nullptr, nullptr);
}

}  // namespace

void HoldNotes(bool hold) { gHolding = hold; }

void ShowHeldNotes(QWidget* over) {
    gHolding = false;
    const std::vector<HeldNote> held = std::exchange(gHeld, {});
    for (const HeldNote& note : held) Note(note.icon, note.text, over);
}

void InfoMsgBox(const QString& text) { Note(QMessageBox::Information, text); }

void ErrInfoMsgBox(const QString& text) { Note(QMessageBox::Warning, text); }

bool ErrorMsgBox(const QString& text) {
    QApplication::beep();
    QMessageBox box(QMessageBox::Critical, QString(), text, QMessageBox::NoButton);
    SetTitle(box, Resource::LAN_ERRORTITLE);
    QPushButton* retry = AddButton(box, QMessageBox::Retry, -1);
    QPushButton* cancel = AddButton(box, QMessageBox::Cancel, Resource::LAN_CANCEL);
    return Ask(box, cancel, cancel, nullptr) == retry;
}

bool YesNoMsgBox(const QString& text, QWidget* window) {
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::NoButton, window);
    QPushButton* yes = AddButton(box, QMessageBox::Yes, Resource::LAN_YES);
    QPushButton* no = AddButton(box, QMessageBox::No, Resource::LAN_NO);
    return Ask(box, yes, no, window) == yes;
}

int32_t YesNoCancelMsgBox(const QString& text, QWidget* window) {
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::NoButton, window);
    QPushButton* yes = AddButton(box, QMessageBox::Yes, Resource::LAN_YES);
    AddButton(box, QMessageBox::No, Resource::LAN_NO);
    QPushButton* cancel = AddButton(box, QMessageBox::Cancel, -1);
    const QAbstractButton* clicked = Ask(box, yes, cancel, window);
    if (clicked == yes) return 1;
    if (clicked == cancel) return -1;
    return 0;
}

}  // namespace Common
