// Key frames that show the same picture file build the same pictures from it. What one key frame
// learned of the file (its size and whether it carries alpha) and what it built from it (the texture
// picture and thumbnail of an opaque frame without a caption) go to the next key frame that shows the
// file with the same crop, turn, mirror and filters, so that a project of many sequences over a few
// photos decodes and builds each photo once. A file counts as the same while its path, device, inode,
// size and modification and change times stay; what it built is kept only while some key frame
// holds it, and what was learned of it only as long.
// Telling a file's facts (the picture-file export) and loading it into a key frame go through here
// too, so that a file is decoded once when the editor asks its facts and then loads it.
#pragma once

#include "engine/image/MemImage.h"
#include "engine/image/PowerImage.h"

#include <cstdint>
#include <memory>
#include <string>

namespace frameshare {

// The identity of the file a "file://" URL names; "" when it cannot be asked. While an open names
// the files its key frames show, the identity of a named file is the one it had when it was named.
std::string FileIdentity(const char* url);
// An open names the file a "file://" URL names (ImageFileComing): its identity, asked here, stands
// for the file until ForgetNamedIdentities, so that an open asks the file system once per distinct
// file, however many key frames show it. An identity that cannot be asked is asked again each time.
std::string NameIdentity(const char* url);
// The open is over (ImageFilesComingDone): identities are asked of the file system again.
void ForgetNamedIdentities();

struct Facts {
    int32_t width = 0, height = 0;
    bool alpha = false;
};

struct Built {
    std::shared_ptr<MemImage> texture, thumb;
    int32_t textureWidth = 0, textureHeight = 0;
    uint64_t serial = 0;
};

// The facts of a file some key frame holds pictures built from.
bool FindFacts(const std::string& identity, Facts& facts);
// The pictures built from the file for `build` (the crop and the rest), while a key frame holds them.
bool FindBuilt(const std::string& identity, const std::string& build, Built& built);
// Offers what a key frame built from the file, held weakly.
void Keep(const std::string& identity, const Facts& facts, const std::string& build, const Built& built);

// A picture decoded to tell its facts (the editor asks them right before it loads the file into a
// key frame), kept for that load: one at a time, the last one stashed.
void Stash(const std::string& identity, std::unique_ptr<PowerImage> picture);
// The stashed picture when it is of that file, else none; either way the stash is emptied.
std::unique_ptr<PowerImage> TakeStashed(const std::string& identity);

}  // namespace frameshare
