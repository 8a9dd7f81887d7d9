// The INI store: a table of entries loaded from INI text in a file or in a region of a memory
// block, and written back to its file, sorted, by Save. Sections and keys match without regard to
// letter case.
#pragma once

#include "editor/foundation/ini/clsPreferences.h"
#include "platform/framework/FolderItem.h"
#include "platform/framework/MemoryBlock.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

class clsINI : public clsPreferences {
public:
    // Loads the INI text of the file. A missing file gives an empty store that Save creates. The
    // empty reference gives a store without a table: reads give "" and 0, assignments are refused,
    // Save writes nothing. A file that exists but cannot be read gives an empty store that refuses
    // to Save over it (ReadFailed).
    explicit clsINI(const core::FolderItem& file);
    // Loads the region at `offset`: an Int32 little-endian byte count N, then N bytes of lines each
    // ended by a NUL byte. Reading stops at the block's end; Save writes nothing for such a store.
    clsINI(const core::MemoryBlock& block, int32_t offset);
    // INI text held in memory (UTF-8, as a file holds it). Save writes nothing for such a store.
    struct Text {
        QByteArrayView bytes;
    };
    explicit clsINI(Text text);

    QString Content() const override;
    // Refuses (false, nothing changed) an entry that the file could not give back as the same
    // entry: CR, LF or NUL in the section, key or text, "=" in the key or a key opening with "[".
    bool Content(const QString& text) override;

    // Rewrites the file with every entry, sorted by section and key, through a temporary file that
    // replaces the old one only when everything was written. False when nothing was saved: a store
    // without a file, one whose file could not be read, or any failure to write; the old file then
    // stays as it was, and `reason` (when asked for) says why in the system's words.
    bool Save(QString* reason = nullptr) const;
    // Save in two steps, the second of which touches nothing of the store and may run on another
    // thread: the text Save writes (false, with the reason, where Save would write nothing), and
    // its writing to a file as Save writes it.
    bool SavedText(QByteArray& out, QString* reason = nullptr) const;
    static bool WriteText(const QString& path, const QByteArray& text, QString* reason = nullptr);

    // The store key of a section and key: trimmed section, "/", trimmed key.
    static QString Real_Key(const QString& section, const QString& key);

    // The file the store was loaded from; the empty reference for a store from memory.
    const core::FolderItem& FileInfo() const { return mFileInfo; }
    // True when the file existed but could not be read.
    bool ReadFailed() const { return mReadFailed; }
    // Why it could not be read, in the system's words.
    const QString& ReadReason() const { return mReadReason; }
    // The number of entries.
    qsizetype Count() const { return INI_Data ? qsizetype(INI_Data->size()) : 0; }
    // The section and key of every entry, in the sorted order Save writes them.
    QList<std::pair<QString, QString>> Keys() const;

private:
    // One entry: its section and key as last assigned (trimmed), and its text.
    struct Entry {
        QString section;
        QString key;
        QString value;
    };

    void LoadText(QByteArray bytes);
    void LoadLine(QStringView line, QString& section);
    void Store(const QString& section, const QString& key, const QString& value);
    const Entry* Find() const;

    core::FolderItem mFileInfo;
    // Keyed by the case-folded store key, so that iteration is the case-blind sorted order.
    std::optional<std::map<QString, Entry>> INI_Data;
    bool mReadFailed = false;
    QString mReadReason;
};
