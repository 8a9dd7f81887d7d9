// Picture files about to be loaded into key frames, decoded several at once on the worker threads
// ahead of their loads. An open names the files its key frames show as it reads their records; the
// first load of a named file that is not decoded yet decodes it together with the next named ones,
// each on a thread of the slice pool, so that a project over many photos decodes them side by side
// instead of one after another; once half of them are taken, the next ones decode on a thread beside
// the loads while these build their key frames. A file counts by the identity FrameShare gives it, so one that
// changed on disk after it was decoded is decoded again by its load.
#pragma once

#include "engine/image/PowerImage.h"

#include <cstddef>
#include <memory>
#include <string>

namespace comingpictures {

// The most decoded pictures that wait for their loads.
constexpr size_t kBatch = 8;

// Names the file a key frame loads after those named before ("" when the identity cannot be asked).
// A file named already and not yet loaded counts once.
void Name(const std::string& identity, const char* url);
// The decoded picture for the load of the file, which may have failed to decode (mFailed), when the
// file was named; it and the next named files not yet decoded are decoded then, up to kBatch of them.
// None when the file was not named: the load decodes it itself. Named files before it are passed
// over, since the loads come in the order the files were named. The next named files may then start
// decoding beside the loads, within kBatch pictures decoded in all with this one.
std::unique_ptr<PowerImage> Take(const std::string& identity);
// The picture of the file for its load: the one decoded ahead when the file was named (Take), else
// read and decoded here.
std::unique_ptr<PowerImage> TakeOrRead(const std::string& identity, const char* url);
// Forgets the named files not loaded and their decoded pictures.
void Forget();
// The named files not loaded, and how many of them are decoded (once those decoding beside are).
size_t Named();
size_t Decoded();

}  // namespace comingpictures
