// Fuzzes the detector's model folder reader: the input, cut at each "\n%%\n", gives the files
// 0.lay, 0.btm, 1.lay, 1.btm ... of a folder in memory-backed /dev/shm. A folder that loads is run as a
// detector over a small picture, scaled, and written as source code. Run with -close_fd_mask=1: the
// detector prints a trace line for every call.
#include "engine/zor/zorDol.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int gWritten = 0;
char gFolder[64] = "";

std::string FileName(int k) { return std::string(gFolder) + "/" + std::to_string(k / 2) + (k % 2 ? ".btm" : ".lay"); }

void RemoveFiles() {
    for (int k = 0; k < gWritten; ++k) unlink(FileName(k).c_str());
    gWritten = 0;
}

// A private folder, removed with its files when the run ends normally.
const char* Folder() {
    if (!gFolder[0]) {
        std::strcpy(gFolder, "/dev/shm/fuzz-dol-XXXXXX");
        if (!mkdtemp(gFolder)) std::strcpy(gFolder, "/tmp");
        std::atexit([] {
            RemoveFiles();
            rmdir(gFolder);
        });
    }
    return gFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* folder = Folder();
    RemoveFiles();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; gWritten < 64;) {
        size_t end = text.find("\n%%\n", start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        FILE* f = std::fopen(FileName(gWritten).c_str(), "wb");
        if (!f) break;
        std::fwrite(part.data(), 1, part.size(), f);
        std::fclose(f);
        ++gWritten;
        if (end == std::string::npos) break;
        start = end + 4;
    }

    ZORnestcas* cascade = zorDolLoadCascadeFromFile(folder);
    if (!cascade) return 0;
    ZORdol dol{cascade, zorNestCasClone(cascade)};
    if (dol.work) {
        const int32_t w = 48, h = 40;
        std::vector<uint8_t> pixels(size_t(w * h));
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 2654435761u >> 24);
        ZORimginfo image = zorImginfo(pixels.data(), ZOR_C1B8, w, h, w);
        ZORdolresult result{};
        zorDolSearch(&dol, &image, 20, &result);
        zorFree(result.faces);
        zorNestCasScaleUp(cascade, dol.work, 7.3f);
    }
    zorDolSaveCascadeToCode(cascade, "/dev/null");
    zorFreeNestCas(&dol.work);
    zorFreeNestCas(&cascade);
    return 0;
}
