// The morph view's texture names, texture sides and uploads.
#include "engine/gl/Textures.h"

#include "engine/gl/Capabilities.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <utility>
#include <vector>

uint32_t textureID[21] = {};
bool TextureNamesLive = false;

namespace {

// The names whose content is known, with it.
std::vector<std::pair<uint32_t, uint64_t>>& Contents() {
    static std::vector<std::pair<uint32_t, uint64_t>> contents;
    return contents;
}

void ForgetTextureContent(uint32_t name) {
    std::erase_if(Contents(), [name](const auto& c) { return c.first == name; });
}

}  // namespace

uint64_t TextureContent(uint32_t name) {
    for (const auto& [held, content] : Contents())
        if (held == name) return content;
    return 0;
}

void NoteTextureContent(uint32_t name, uint64_t content) {
    ForgetTextureContent(name);
    if (name != 0 && content != 0) Contents().emplace_back(name, content);
}

void ForgetTextureContents() { Contents().clear(); }

int32_t PowerOfTwoTextureSide(int64_t side, int32_t limit) {
    for (int64_t p = kSmallestTextureSide; p <= limit; p *= 2)
        if (p >= side) return int32_t(p);
    return limit;
}

void BindTextureKernel(uint32_t name, int32_t filter, int32_t mode) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, TEX_CLAMP_MODE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, TEX_CLAMP_MODE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

bool SetTextureKernel(uint32_t name, int32_t width, int32_t height, const void* pixels, int32_t filter, int32_t mode) {
    if (name == 0) return false;
    ForgetTextureContent(name);
    glGetError();
    BindTextureKernel(name, filter, mode);
    // Our pictures are premultiplied ARGB words: bytes B, G, R, A. Left to choose the storage, the
    // driver keeps the texture in the pictures' own byte order and copies the rows as they are;
    // asked for RGBA8 it would reorder every pixel's bytes on the calling thread (about 5 ms for a
    // 1080p picture in Mesa's software renderer).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    return glGetError() == GL_NO_ERROR;
}
