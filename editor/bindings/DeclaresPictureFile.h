// The picture-file wrappers of Declares: a file's size and transparency, a shrunk copy, a picture
// file drawn into an editor picture whole or as a centred thumbnail, and the engine's view height.
#pragma once

#include "editor/bindings/EnginePicture.h"
#include "platform/framework/FolderItem.h"

#include <QString>

#include <cstdint>

namespace Declares {

// The height by which engine drawing counts y from the top of the target; set it to the height of
// the picture drawn into next.
void libImageSetViewHeight(int32_t height);
bool libImageFileInfo(const core::FolderItem& file, int32_t& width, int32_t& height);
// alpha is false after a failure; width, height and videoFrames then keep their values.
bool libImageFileFullInfo(const core::FolderItem& file, int32_t& width, int32_t& height, bool& alpha,
                          int32_t& videoFrames);
// The pictures key frames load next, named in the order of their loads: the engine decodes a few of
// them at once as the loads reach them. Done forgets those not loaded.
void libImageFileComing(const core::FolderItem& file);
void libImageFilesComingDone();
// The copy fitted into width x height (never enlarged); they hold its size afterwards. JPEG for the
// format "jpg" exactly, PNG otherwise.
bool libImageFileResize(const core::FolderItem& source, const core::FolderItem& destination, const QString& format,
                        int32_t& width, int32_t& height);
// The size libImageFileResize gives a width x height picture with the limits maxWidth x maxHeight,
// written into them, without reading or writing a file.
void libImageFileResizedSize(int32_t width, int32_t height, int32_t& maxWidth, int32_t& maxHeight);
// Why the last picture file the engine read could not be had, in the system's or the decoder's
// words; empty when it was read.
QString libImageFileFailure();
bool libImageShow(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h, const core::FolderItem& file);
// Fitted and centred in the box; width and height get the picture's own size.
bool libImageShowThumb(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h, const core::FolderItem& file,
                       int32_t& width, int32_t& height);
void libImageShowThumb(EnginePicture& pic, int32_t x, int32_t y, int32_t w, int32_t h, const core::FolderItem& file);
// The memory the engine keeps for the next large pictures, and the allocator's free pages, given
// back to the system.
void libImageReleaseIdleMemory();

}  // namespace Declares
