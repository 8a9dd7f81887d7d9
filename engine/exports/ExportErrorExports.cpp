// Why the last export failed, for the editor's message.
#include "engine/Blendivore.h"
#include "engine/output/ExportError.h"

extern "C" int32_t ExportLastError(char* text, int32_t capacity, int32_t* systemError, int32_t clear) {
    const int32_t length = output::CopyExportError(text, capacity, systemError);
    if (clear) output::ClearExportError();
    return length;
}
