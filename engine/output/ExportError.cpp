// The reason of the last export's first failure, shared by the writers' threads.
#include "engine/output/ExportError.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace output {

namespace {

struct Noted {
    std::mutex mutex;
    bool noted = false;
    int errorNumber = 0;
    std::string reason;
};

// The local static is built on first use, and only once even when several threads arrive together,
// so a worker can note a failure without any setup.
Noted& Reason() {
    static Noted noted;
    return noted;
}

}  // namespace

void ClearExportError() {
    Noted& n = Reason();
    std::lock_guard<std::mutex> lock(n.mutex);
    n.noted = false;
    n.errorNumber = 0;
    n.reason.clear();
}

void NoteExportError(int errorNumber, const std::string& reason) {
    // With neither number nor words it would take the only slot and shut out a later failure that
    // says something.
    if (errorNumber == 0 && reason.empty()) return;
    Noted& n = Reason();
    std::lock_guard<std::mutex> lock(n.mutex);
    if (n.noted) return;
    try {
        // If copying the words runs out of memory, the number is still kept and the failure still
        // counts as the first.
        n.reason = reason;
    } catch (...) {
        n.reason.clear();
    }
    n.errorNumber = errorNumber;
    n.noted = true;
}

void NoteSinkError(const ByteSink& sink, const std::string& otherwise) {
    if (sink.ErrorNumber() != 0 || !sink.Reason().empty())
        NoteExportError(sink.ErrorNumber(), sink.Reason());
    else
        NoteExportError(0, otherwise);
}

int32_t CopyExportError(char* text, int32_t capacity, int32_t* errorNumber) {
    Noted& n = Reason();
    std::lock_guard<std::mutex> lock(n.mutex);
    if (errorNumber) *errorNumber = n.noted ? n.errorNumber : 0;
    const size_t length = n.noted ? n.reason.size() : 0;
    if (text && capacity > 0) {
        // One byte is held back for the closing 0: a 20-byte reason with capacity 8 copies 7 bytes
        // and still answers 20, so the caller can tell it was cut.
        const size_t copied = std::min(length, size_t(capacity - 1));
        std::memcpy(text, n.reason.data(), copied);
        text[copied] = 0;
    }
    return int32_t(std::min<size_t>(length, INT32_MAX));
}

}  // namespace output
