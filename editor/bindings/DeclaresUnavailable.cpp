// Printing, screen-saver and AVI wrappers: no engine function on this platform.
#include "editor/bindings/DeclaresUnavailable.h"

namespace Declares {

// Nothing here keeps state or reads its arguments, so the order of calls does not matter: a frame
// or end step answers false whether or not a start came before it. Pictures passed by reference
// come back unchanged, and no file is written.
bool libMorphPrintFrameStart(bool, int32_t, int32_t) { return false; }
void libMorphPrintFrameView(EnginePicture&, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void libMorphPrintFrameEnd(EnginePicture&, int32_t, int32_t, int32_t, int32_t) {}
bool libMorphSaveSCRFrame() { return false; }
bool libImagePackSCREnd() { return false; }

bool libImagePackAVIStart(int32_t, bool, const core::FolderItem&, int32_t, int32_t, int32_t, int32_t, int32_t) {
    return false;
}
bool libImagePackAVIFrame(int32_t, const core::FolderItem&) { return false; }
bool libMorphSaveAVIChoose(int64_t, bool, const core::FolderItem&, int32_t, int32_t, int32_t, int32_t) { return false; }
// Without a result to give, this returns as if done; the failure shows only in the bool steps,
// such as libMorphSaveAVIFrame.
void libMorphSaveAVIStart(int32_t) {}
bool libMorphSaveAVIFrame(int32_t) { return false; }
bool libMorphSaveAVISound(const core::FolderItem&, float, int32_t, int32_t) { return false; }
bool libMorphSaveAVIEnd(const core::FolderItem&, bool) { return false; }
void libSetContainerHandle(int64_t) {}
void libSetOpenAVIIndex(int32_t) {}

}  // namespace Declares
