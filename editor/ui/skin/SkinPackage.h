// A skin package (".bls"): a 16-byte header that is never read, then named entries back to back
// (a name length byte, the name, an Int32 little-endian data size, the data). The entry "skin" holds
// the settings text, every other entry a picture file. Reading checks every entry against the end.
#pragma once

#include "platform/framework/MemoryBlock.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Skin {

// The bytes before the first entry, and what PackBytes writes there.
constexpr int kPackageHeaderBytes = 16;
// The largest package a user may import.
constexpr qsizetype kMaxPackageBytes = qsizetype(256) * 1024 * 1024;

struct PackageEntry {
    QString name;
    int32_t offset = 0;  // of the entry's size field; the data follows it
    int32_t size = 0;    // of the data
};

class Package {
public:
    Package() = default;

    // The package indexed (clsSkin.ReadINI), or nothing with a one-line reason in `reason` when an
    // entry's name, size field or data runs past the end, a size is negative, the package is larger
    // than kMaxPackageBytes, or it has no "skin" entry.
    static std::optional<Package> Read(QByteArray bytes, QString* reason);
    // The package of a file, or nothing with the reason: the system's when the file cannot be
    // read, "the file is empty", or Read's.
    static std::optional<Package> ReadFile(const QString& path, QString* reason);

    // The whole package, little-endian, for the settings store that reads the "skin" entry.
    const core::MemoryBlock& Block() const { return mBlock; }
    // Every entry in the order of the file, names as written.
    const std::vector<PackageEntry>& Entries() const { return mEntries; }
    // The offset of the entry's size field; letter case ignored, the last entry of a name wins.
    std::optional<int32_t> Offset(const QString& name) const;
    bool Contains(const QString& name) const { return Offset(name).has_value(); }
    // The entry's data; empty when there is no such entry.
    QByteArray Data(const QString& name) const;

private:
    core::MemoryBlock mBlock;
    std::vector<PackageEntry> mEntries;
    QHash<QString, int32_t> mIndex;  // lower-case name to offset
};

// A package of the entries in the order given, or an empty array with a reason when a name is longer
// than 255 bytes of UTF-8 or the data would not fit.
QByteArray PackBytes(const std::vector<std::pair<QString, QByteArray>>& entries, QString* reason);

// The data of a "skin" entry for settings text in lines: each line ended by a zero byte.
QByteArray SettingsEntry(const QString& text);

}  // namespace Skin
