// Picture files about to be loaded into key frames, decoded several at once ahead of their loads.
// An open names the files its key frames show as it reads their records; the first load of a named
// file that is not decoded yet decodes it while the next named ones start decoding, each on a lane
// (a thread) of its own, so that a project over many photos decodes them side by side instead of one
// after another. Each load that takes its picture frees its lane for the next named file at once,
// so the decoding keeps ahead of the loads. A file counts by the identity FrameShare gives it, so one
// that changed on disk after it was decoded is decoded again by its load.
#pragma once

#include "engine/image/PowerImage.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace comingpictures {

// The most decoded pictures that wait for their loads.
constexpr size_t kBatch = 8;

// Names the file a key frame loads after those named before ("" when the identity cannot be asked).
// A file named already and not yet loaded counts once.
void Name(const std::string& identity, const char* url);
// The decoded picture for the load of the file, which may have failed to decode (mFailed), when the
// file was named; when it is not decoded yet it is decoded here, while the next named files start on
// the lanes. None when the file was not named: the load decodes it itself. Named files before it are
// passed over, since the loads come in the order the files were named. The next named files not yet
// decoded then start on the free lanes, within kBatch pictures decoded or decoding in all with this one.
std::unique_ptr<PowerImage> Take(const std::string& identity);
// The picture of the file for its load: the one decoded ahead when the file was named (Take), else
// read and decoded here.
std::unique_ptr<PowerImage> TakeOrRead(const std::string& identity, const char* url);
// Work of the loading thread's own that needs none of the pictures still to come, done by it the
// next times it would wait for a lane's picture, one piece a wait, in order, each once, on that
// thread only: waiting is time it has to spare. Work of `owner` not done yet is dropped by
// DropWork(owner), all of it by Forget; what a piece throws is dropped with it.
void WhileWaiting(const void* owner, std::function<void()> work);
void DropWork(const void* owner);
// Forgets the named files not loaded and their decoded pictures, and the work waiting for a wait.
void Forget();
// The named files not loaded, and how many of them are decoded (once those decoding on lanes are).
size_t Named();
size_t Decoded();

}  // namespace comingpictures
