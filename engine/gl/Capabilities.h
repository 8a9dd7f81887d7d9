// What the OpenGL context can do, read once when the morph view starts on it: the largest texture,
// the wrap mode, textures of any size, acceleration and the entry points of framebuffer objects.
#pragma once

#include <cstdint>
#include <string>

extern int32_t MaxTextureSize;
extern int32_t TEX_CLAMP_MODE;
extern bool HardwareSupportTextureAnySize;

// Entry points of framebuffer objects, from GL_EXT_framebuffer_object or the core/ARB functions.
struct FramebufferApi {
    void (*GenFramebuffers)(int, unsigned*) = nullptr;
    void (*BindFramebuffer)(unsigned, unsigned) = nullptr;
    void (*DeleteFramebuffers)(int, const unsigned*) = nullptr;
    void (*GenRenderbuffers)(int, unsigned*) = nullptr;
    void (*BindRenderbuffer)(unsigned, unsigned) = nullptr;
    void (*DeleteRenderbuffers)(int, const unsigned*) = nullptr;
    void (*RenderbufferStorage)(unsigned, unsigned, int, int) = nullptr;
    void (*FramebufferRenderbuffer)(unsigned, unsigned, unsigned, unsigned) = nullptr;
    unsigned (*CheckFramebufferStatus)(unsigned) = nullptr;

    bool Complete() const;
};

// A text of glGetString; empty when the context has none.
std::string GLText(unsigned name);
// Every extension name, separated by spaces: GL_EXTENSIONS, or one by one on contexts without it.
std::string ExtensionText();
// Software rasterisers of Mesa stand for an unaccelerated context.
bool IsAccelerated(const std::string& renderer);
// The framebuffer entry points under their EXT names, or their core names.
FramebufferApi ResolveFramebufferApi(bool ext);
