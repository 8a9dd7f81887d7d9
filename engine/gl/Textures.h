// The morph view's texture names and texture uploads.
#pragma once

#include <cstdint>

// 0 the preview's checkerboard, 2 and 3 the segment's key frames, 4 + k overlay slot k, 18 + k
// caption k, 20 the layer morph's saved frame.
extern uint32_t textureID[21];
// The texture names of the morph view's segment: its source (0) and its target (1) key frame's.
inline uint32_t SegmentTextureName(int32_t which) { return textureID[2 + which]; }
// True while a morph view owns the texture names: key frames upload their pictures only then.
extern bool TextureNamesLive;

// The smallest texture side where textures must be powers of two.
constexpr int32_t kSmallestTextureSide = 16;
// The smallest power of two from kSmallestTextureSide upward, not above `limit`, that holds `side`;
// `limit` when there is none.
int32_t PowerOfTwoTextureSide(int64_t side, int32_t limit);

// Uploads pixels in the engine's picture layout (premultiplied ARGB words) to a texture name; what
// the name was known to hold is forgotten.
bool SetTextureKernel(uint32_t name, int32_t width, int32_t height, const void* pixels, int32_t filter, int32_t mode);
// What SetTextureKernel sets besides the pixels: the name bound, its wrap and filters, the texture
// environment's mode and the unpacking of rows.
void BindTextureKernel(uint32_t name, int32_t filter, int32_t mode);

// What a texture name holds, as the one who filled it last noted (a texture picture's serial); 0 when
// not known. Any upload to the name, the view's clearing of its textures and the names' making anew
// forget it.
uint64_t TextureContent(uint32_t name);
void NoteTextureContent(uint32_t name, uint64_t content);
void ForgetTextureContents();
