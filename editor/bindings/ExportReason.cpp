// The reason of the last export's failure, the editor's own or the engine's.
#include "editor/bindings/ExportReason.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/foundation/FileReason.h"

#include <vector>

namespace Declares {

namespace {

QString& Noted() {
    static QString noted;
    return noted;
}

}  // namespace

void ClearExportReason() {
    Noted().clear();
    try {
        BV_BIND(ExportLastError)(nullptr, 0, nullptr, 1);
    } catch (const BindingFailure&) {
        // No engine: no reason of its to forget.
    }
}

void NoteExportReason(const QString& reason) {
    if (Noted().isEmpty()) Noted() = reason;
}

void NoteExportSystemError(int errorNumber) {
    if (errorNumber != 0) NoteExportReason(Common::SystemReason(errorNumber));
}

QString LastExportReason() {
    if (!Noted().isEmpty()) return Noted();
    try {
        int32_t systemError = 0;
        const int32_t length = BV_BIND(ExportLastError)(nullptr, 0, &systemError, 0);
        if (systemError != 0) return Common::SystemReason(systemError);
        if (length <= 0) return QString();
        std::vector<char> text(size_t(length) + 1);
        BV_BIND(ExportLastError)(text.data(), int32_t(text.size()), nullptr, 0);
        return QString::fromUtf8(text.data());
    } catch (const BindingFailure&) {
        // A message is never lost for want of its reason.
        return QString();
    }
}

}  // namespace Declares
