// Reading, checking and writing skin packages.
#include "editor/ui/skin/SkinPackage.h"

#include <QFile>
#include <QStringList>

namespace Skin {

namespace {

// Reads a skin package into an index of named entries, and builds such packages. Read walks the
// entries once and checks each length before using it; the index then maps the lower-case name to
// the place of the entry's size, from which Data cuts out the bytes. ReadFile adds the file's own
// errors and passes the bytes to Read. PackBytes writes the same layout that Read expects, and
// SettingsEntry prepares text as the data of one entry.
QString Lower(const QString& name) { return name.toLower(); }

}  // namespace

std::optional<Package> Package::Read(QByteArray bytes, QString* reason) {
    auto refuse = [reason](const QString& why) -> std::optional<Package> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (bytes.size() > kMaxPackageBytes)
        return refuse(QStringLiteral("the package is larger than %1 bytes").arg(kMaxPackageBytes));
    Package package;
    const int64_t end = bytes.size();
    int64_t p = kPackageHeaderBytes;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    // An entry is a length byte, the name, four size bytes and the data. For "skin" with 10 bytes
    // of data at p, the size is at p + 5, the data at p + 9 and the next entry at p + 19.
    while (p < end) {
        const QString where = QStringLiteral("entry %1 at byte %2").arg(package.mEntries.size() + 1).arg(p);
        const int64_t n = data[p];
        // Each bound is tested before the bytes behind it are read, and in 64 bits, so a large
        // size cannot wrap past the test.
        if (p + 1 + n > end) return refuse(where + QStringLiteral(": its name runs past the end of the package"));
        const QString name = QString::fromUtf8(bytes.constData() + p + 1, qsizetype(n));
        const int64_t sizeAt = p + 1 + n;
        if (sizeAt + 4 > end)
            return refuse(where + QStringLiteral(" (\"%1\"): its size runs past the end of the package").arg(name));
        const int32_t s = int32_t(uint32_t(data[sizeAt]) | uint32_t(data[sizeAt + 1]) << 8 |
                                  uint32_t(data[sizeAt + 2]) << 16 | uint32_t(data[sizeAt + 3]) << 24);
        if (s < 0) return refuse(where + QStringLiteral(" (\"%1\"): negative size %2").arg(name).arg(s));
        if (sizeAt + 4 + s > end)
            return refuse(where + QStringLiteral(" (\"%1\"): its %2 bytes run past the end of the package")
                                      .arg(name)
                                      .arg(s));
        package.mEntries.push_back({name, int32_t(sizeAt), s});
        package.mIndex.insert(Lower(name), int32_t(sizeAt));
        p = sizeAt + 4 + s;
    }
    // A package with no bytes after its header is refused here too, since the loop then never
    // runs.
    if (!package.mIndex.contains(QStringLiteral("skin")))
        return refuse(QStringLiteral("the package has no \"skin\" entry"));
    package.mBlock = core::MemoryBlock(std::move(bytes));
    package.mBlock.LittleEndian(true);
    return package;
}

std::optional<Package> Package::ReadFile(const QString& path, QString* reason) {
    QFile file(path);
    auto refuse = [reason](const QString& why) -> std::optional<Package> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
    // Tested before reading, so an oversized file is not loaded into memory first.
    if (file.size() > kMaxPackageBytes)
        return refuse(QStringLiteral("the package is larger than %1 bytes").arg(kMaxPackageBytes));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return refuse(file.errorString());
    if (bytes.isEmpty()) return refuse(QStringLiteral("the file is empty"));
    return Read(std::move(bytes), reason);
}

std::optional<int32_t> Package::Offset(const QString& name) const {
    const auto it = mIndex.constFind(Lower(name));
    if (it == mIndex.constEnd()) return std::nullopt;
    return *it;
}

QByteArray Package::Data(const QString& name) const {
    const std::optional<int32_t> at = Offset(name);
    if (!at) return {};
    const int32_t size = mBlock.Int32Value(*at);
    // The index points at the size, so the data starts four bytes later.
    return mBlock.Bytes().mid(*at + 4, size);
}

QByteArray PackBytes(const std::vector<std::pair<QString, QByteArray>>& entries, QString* reason) {
    QByteArray out("BLENDIVORE SKIN\n", kPackageHeaderBytes);
    for (const auto& [name, data] : entries) {
        const QByteArray nameBytes = name.toUtf8();
        // The length has a single byte, and it counts UTF-8 bytes, not characters.
        if (nameBytes.size() > 255) {
            if (reason) *reason = QStringLiteral("the entry name \"%1\" is longer than 255 bytes").arg(name);
            return {};
        }
        // The 5 is the length byte and the four size bytes.
        if (out.size() + 5 + nameBytes.size() + data.size() > kMaxPackageBytes) {
            if (reason) *reason = QStringLiteral("the package would be larger than %1 bytes").arg(kMaxPackageBytes);
            return {};
        }
        out.append(char(nameBytes.size()));
        out.append(nameBytes);
        const auto size = uint32_t(data.size());
        // Low byte first, as Read puts it together: 300 becomes 2C 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) out.append(char((size >> shift) & 0xFF));
        out.append(data);
    }
    return out;
}

QByteArray SettingsEntry(const QString& text) {
    QByteArray out;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : normalised.split(QLatin1Char('\n'))) {
        // Empty lines are dropped, as they would leave a zero byte alone; "a", an empty line and
        // "b" give a, 0, b, 0.
        if (line.isEmpty()) continue;
        out.append(line.toUtf8());
        out.append('\0');
    }
    return out;
}

}  // namespace Skin
