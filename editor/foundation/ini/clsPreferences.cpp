// The store-independent half of the settings store: numbers, comma fields and the direct shortcuts,
// all built on the text of the current entry.
#include "editor/foundation/ini/clsPreferences.h"

#include "platform/framework/LeadingNumber.h"

#include <QStringList>

// With this base version the number reads give 0 and the fields are empty.
QString clsPreferences::Content() const { return {}; }

bool clsPreferences::Content(const QString&) { return false; }

// Content is virtual, so the number comes from whatever text the derived store supplies.
int32_t clsPreferences::Value() const { return core::ValInteger32(Content()); }

bool clsPreferences::Value(int32_t number) { return Content(QString::number(number)); }

int64_t clsPreferences::Value64() const { return core::ValInteger(Content()); }

bool clsPreferences::Value64(int64_t number) { return Content(QString::number(number)); }

// Moves the current entry, which is why this read is not const: a following Content() or Value()
// refers to the same entry. Code that relies on an earlier Section and Key must set them again.
QString clsPreferences::ContentDirect(const QString& section, const QString& key) {
    Section(section);
    Key(key);
    return Content();
}

bool clsPreferences::ContentDirect(const QString& section, const QString& key, const QString& text) {
    Section(section);
    Key(key);
    return Content(text);
}

int32_t clsPreferences::ValueDirect(const QString& section, const QString& key) {
    Section(section);
    Key(key);
    return Value();
}

// Goes through Value and so through the virtual Content, whose refusal is passed back as false.
bool clsPreferences::ValueDirect(const QString& section, const QString& key, int32_t number) {
    Section(section);
    Key(key);
    return Value(number);
}

int64_t clsPreferences::ValueDirect64(const QString& section, const QString& key) {
    Section(section);
    Key(key);
    return Value64();
}

bool clsPreferences::ValueDirect64(const QString& section, const QString& key, int64_t number) {
    Section(section);
    Key(key);
    return Value64(number);
}

// For "a,b,,d", index 1 gives "b" and index 3 gives "d". Index 2 and index 4 both give the empty
// text, so an empty field cannot be told from a lacking one.
QString clsPreferences::MultiContent(int32_t index) const {
    const QString text = Content();
    if (text.isEmpty() || index < 0) return {};
    const QStringList fields = text.split(QLatin1Char(','));
    return index < fields.size() ? fields[index] : QString();
}

// A lacking field is read as empty text and so yields 0, the same as a field holding "0".
int32_t clsPreferences::MultiValue(int32_t index) const { return core::ValInteger32(MultiContent(index)); }

int64_t clsPreferences::MultiValue64(int32_t index) const { return core::ValInteger(MultiContent(index)); }
