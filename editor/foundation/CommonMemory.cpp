// Free memory from the kernel's /proc/meminfo, with the arithmetic of page counts, and the reading
// the memory guard keeps between two looks at it.
#include "editor/foundation/CommonMemory.h"

#include <algorithm>
#include <mutex>

#include <QByteArray>
#include <QList>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Common {

namespace {

// The kilobytes after "<field>:" at the start of a line, or -1 when the field is missing.
int64_t Kilobytes(QStringView text, QStringView field) {
    for (QStringView line : text.tokenize(u'\n')) {
        if (!line.startsWith(field) || line.size() <= field.size() || line[field.size()] != u':') continue;
        QStringView rest = line.mid(field.size() + 1).trimmed();
        qsizetype digits = 0;
        while (digits < rest.size() && rest[digits].isDigit() && rest[digits].unicode() < 128) ++digits;
        if (digits == 0) return -1;
        bool ok = false;
        const int64_t value = rest.left(digits).toLongLong(&ok);
        return ok ? value : -1;
    }
    return -1;
}

// The text of a small file of the kernel's (under /proc), read to its end; empty when it cannot be
// read. Read with the plain calls: a file object asks the file system about the file as well.
QByteArray KernelText(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray text;
    char part[4096];
    for (;;) {
        const ssize_t got = ::read(fd, part, sizeof part);
        if (got <= 0) break;
        text.append(part, qsizetype(got));
    }
    ::close(fd);
    return text;
}

// This process's resident size now, in kilobytes (/proc/self/statm); 0 when it cannot be read.
int64_t ResidentKb() {
    const QList<QByteArray> fields = KernelText("/proc/self/statm").split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The largest resident size this process has had, in kilobytes.
int64_t PeakResidentKb() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? int64_t(usage.ru_maxrss) : 0;
}

}  // namespace

int64_t MemoryFromPages(int64_t pageSize, int64_t freePages, int64_t speculativePages) {
    return int64_t(double(pageSize) / 1024.0 * double(freePages + speculativePages) / 1024.0);
}

int64_t MemoryFromMeminfo(const QString& meminfo, int64_t pageSize) {
    const int64_t freeKb = Kilobytes(meminfo, u"MemFree");
    const int64_t availableKb = Kilobytes(meminfo, u"MemAvailable");
    if (pageSize <= 0 || (freeKb < 0 && availableKb < 0)) return 0;
    const int64_t freeBytes = std::max<int64_t>(freeKb, 0) * 1024;
    const int64_t reclaimable = availableKb > freeKb ? (availableKb - std::max<int64_t>(freeKb, 0)) * 1024 : 0;
    return MemoryFromPages(pageSize, freeBytes / pageSize, reclaimable / pageSize);
}

int64_t MemoryAvail() {
    const QByteArray meminfo = KernelText("/proc/meminfo");
    if (meminfo.isEmpty()) return 0;
    return MemoryFromMeminfo(QString::fromLatin1(meminfo), sysconf(_SC_PAGESIZE));
}

std::optional<int64_t> MemoryStillFree(const MemoryReading& reading, int64_t peakResidentKb,
                                       std::chrono::steady_clock::time_point now) {
    if (now < reading.at || now - reading.at > kMemoryReadingLife) return std::nullopt;
    const int64_t takenKb = std::max<int64_t>(peakResidentKb - reading.residentKb, 0);
    return reading.freeMb - (takenKb + 1023) / 1024;
}

bool MemoryAbove(int64_t reserveMb) {
    static std::mutex guard;
    static std::optional<MemoryReading> last;
    const std::lock_guard<std::mutex> hold(guard);
    const auto now = std::chrono::steady_clock::now();
    if (last) {
        const std::optional<int64_t> still = MemoryStillFree(*last, PeakResidentKb(), now);
        if (still && *still > reserveMb) return true;
    }
    // The size first: what the process takes while the kernel is read counts as taken after it.
    const int64_t resident = ResidentKb();
    last = MemoryReading{MemoryAvail(), resident, now};
    return last->freeMb > reserveMb;
}

}  // namespace Common
