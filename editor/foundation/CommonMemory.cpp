// Free memory from the kernel's /proc/meminfo, with the arithmetic of page counts.
#include "editor/foundation/CommonMemory.h"

#include <algorithm>

#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

namespace Common {

namespace {

// The kilobytes after "<field>:" at the start of a line, or -1 when the field is missing.
int64_t Kilobytes(const QString& text, const QString& field) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+)").arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

}  // namespace

int64_t MemoryFromPages(int64_t pageSize, int64_t freePages, int64_t speculativePages) {
    return int64_t(double(pageSize) / 1024.0 * double(freePages + speculativePages) / 1024.0);
}

int64_t MemoryFromMeminfo(const QString& meminfo, int64_t pageSize) {
    const int64_t freeKb = Kilobytes(meminfo, QStringLiteral("MemFree"));
    const int64_t availableKb = Kilobytes(meminfo, QStringLiteral("MemAvailable"));
    if (pageSize <= 0 || (freeKb < 0 && availableKb < 0)) return 0;
    const int64_t freeBytes = std::max<int64_t>(freeKb, 0) * 1024;
    const int64_t reclaimable = availableKb > freeKb ? (availableKb - std::max<int64_t>(freeKb, 0)) * 1024 : 0;
    return MemoryFromPages(pageSize, freeBytes / pageSize, reclaimable / pageSize);
}

int64_t MemoryAvail() {
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return MemoryFromMeminfo(QString::fromLatin1(file.readAll()), sysconf(_SC_PAGESIZE));
}

}  // namespace Common
