// Common's five message boxes: how the editor reports errors and asks questions. Titles and button
// texts come from the common texts of the language tables (Local.LAN); the message is the caller's.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

namespace Common {

// An information note with one OK button, modal to the application.
void InfoMsgBox(const QString& text);
// The editor's error report: a caution with one OK button, modal to the application.
void ErrInfoMsgBox(const QString& text);
// While the start-up's splash is up the two notes above are held back, not shown beneath it: held
// from HoldNotes(true), then shown in their order by ShowHeldNotes on `over` (the main window, once
// it is on screen), which ends the hold.
void HoldNotes(bool hold);
void ShowHeldNotes(QWidget* over);
// A warning after a beep, with Retry and Cancel (the default); True when Retry is chosen.
bool ErrorMsgBox(const QString& text);
// A question on the window (modal to it) with "Yes" (the default) and "No"; True only for "Yes".
bool YesNoMsgBox(const QString& text, QWidget* window);
// The same with a Cancel button: 1 for Yes, 0 for No, -1 for Cancel (also Escape and closing).
int32_t YesNoCancelMsgBox(const QString& text, QWidget* window);

}  // namespace Common
