// Notes of refused number fields (FieldNote.h).
#include "editor/ui/FieldNote.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QVariant>

namespace {

constexpr const char* kNote = "bvFieldNote";
constexpr const char* kOwnTip = "bvFieldOwnTip";

}  // namespace

namespace UI {

void KeepInField(QLineEdit* field, const QString& note, bool& returning) {
    if (!field) return;
    // The field's own tooltip is saved only while no note is up; a second refusal in a row would
    // otherwise save the first note as the field's own.
    if (!field->property(kNote).isValid()) field->setProperty(kOwnTip, field->toolTip());
    field->setProperty(kNote, note);
    field->setToolTip(note);
    returning = true;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    returning = false;
    // Shown once the focus has settled: a tip goes away at every change of the focus.
    QPointer<QLineEdit> at(field);
    // The comparison drops the tip when the field has taken its number, or got another note,
    // before the timer fires.
    QTimer::singleShot(0, field, [at, note] {
        if (at && at->isVisible() && FieldNoteOf(at) == note)
            QToolTip::showText(at->mapToGlobal(QPoint(0, at->height())), note, at);
    });
}

void FieldTaken(QLineEdit* field) {
    if (!field || !field->property(kNote).isValid()) return;
    // Hides the tip only if it shows this field's note.
    if (QToolTip::isVisible() && QToolTip::text() == FieldNoteOf(field)) QToolTip::hideText();
    field->setToolTip(field->property(kOwnTip).toString());
    // An invalid QVariant removes the property, so the next refusal saves the tooltip afresh.
    field->setProperty(kNote, QVariant());
    field->setProperty(kOwnTip, QVariant());
}

QString FieldNoteOf(const QLineEdit* field) { return field ? field->property(kNote).toString() : QString(); }

}  // namespace UI
