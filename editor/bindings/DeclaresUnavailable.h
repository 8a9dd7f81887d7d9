// Wrappers whose engine function does not exist on Linux: printing, screen-saver frames and AVI
// files. They look nothing up and call nothing; those with a result answer failure, which their
// callers report as a command that could not be done.
#pragma once

#include "editor/bindings/EnginePicture.h"
#include "platform/framework/FolderItem.h"

#include <cstdint>

namespace Declares {

bool libMorphPrintFrameStart(bool fit, int32_t width, int32_t height);
void libMorphPrintFrameView(EnginePicture& pic, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
void libMorphPrintFrameEnd(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h);
bool libMorphSaveSCRFrame();
bool libImagePackSCREnd();

bool libImagePackAVIStart(int32_t count, bool compress, const core::FolderItem& file, int32_t a, int32_t b, int32_t c,
                          int32_t d, int32_t e);
bool libImagePackAVIFrame(int32_t index, const core::FolderItem& file);
bool libMorphSaveAVIChoose(int64_t handle, bool compress, const core::FolderItem& file, int32_t a, int32_t b, int32_t c,
                           int32_t d);
void libMorphSaveAVIStart(int32_t frames);
bool libMorphSaveAVIFrame(int32_t index);
bool libMorphSaveAVISound(const core::FolderItem& file, float start, int32_t a, int32_t b);
bool libMorphSaveAVIEnd(const core::FolderItem& file, bool keep);
void libSetContainerHandle(int64_t handle);
void libSetOpenAVIIndex(int32_t index);

}  // namespace Declares
