// The file dialog's order of names, over QCollator in numeric mode.
#include "editor/dialogs/NameOrder.h"

#include <QCollator>
#include <QLocale>

NameOrder::NameOrder() {
    // The C locale's collator compares plain text, numbers and all, so there names are compared as
    // in English.
    const QLocale locale;
    mCollator = std::make_unique<QCollator>(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    mCollator->setNumericMode(true);
    mCollator->setCaseSensitivity(Qt::CaseInsensitive);
}

NameOrder::~NameOrder() = default;

bool NameOrder::Before(const QString& a, const QString& b) const { return mCollator->compare(a, b) < 0; }
