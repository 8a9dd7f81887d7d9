// The settings store as its users see it: values addressed by a current section and key, read and
// assigned as text or as a number, with shortcuts that name the section and key in the same call.
#pragma once

#include <QString>

#include <cstdint>

class clsPreferences {
public:
    virtual ~clsPreferences() = default;

    // The current section and key, kept as given (untrimmed).
    const QString& Section() const { return m_sSection; }
    void Section(const QString& name) { m_sSection = name; }
    const QString& Key() const { return m_sKey; }
    void Key(const QString& name) { m_sKey = name; }

    // The text of the current entry; the empty text when there is none. A store class supplies it.
    virtual QString Content() const;
    // Creates or replaces the current entry with the text, unchanged. False, and nothing changed,
    // when the store refuses the entry (this base class keeps nothing).
    virtual bool Content(const QString& text);

    // The number at the start of the current entry's text, truncated toward zero and held to the
    // Int32 range; 0 when there is no entry or no number.
    int32_t Value() const;
    // Creates or replaces the current entry with the number's decimal text.
    bool Value(int32_t number);
    // The same at 64 bits, the player's width.
    int64_t Value64() const;
    bool Value64(int64_t number);

    // Set Section and Key, then read or assign; Section and Key stay at the given names.
    QString ContentDirect(const QString& section, const QString& key);
    bool ContentDirect(const QString& section, const QString& key, const QString& text);
    int32_t ValueDirect(const QString& section, const QString& key);
    bool ValueDirect(const QString& section, const QString& key, int32_t number);
    int64_t ValueDirect64(const QString& section, const QString& key);
    bool ValueDirect64(const QString& section, const QString& key, int64_t number);

    // Field `index` (from 0) of the current entry's text cut at every ",", untrimmed; the empty
    // text when the entry is empty or has no such field.
    QString MultiContent(int32_t index) const;
    // The number at the start of that field, read as Value reads it.
    int32_t MultiValue(int32_t index) const;
    int64_t MultiValue64(int32_t index) const;

protected:
    QString m_sSection;
    QString m_sKey;
};
