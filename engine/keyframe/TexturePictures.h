// The texture pictures of the key frames, within a budget. A key frame keeps its texture picture (the
// frame at the texture size) for the views that draw it and for uploading it to OpenGL; a project of
// many large photographs would hold every one of them at once. Beyond the budget, the pictures used
// longest ago go first, never those of the key frames the morph shows (its segment and the engine's
// two slots); a key frame that let its picture go builds it again from its source file when it is
// next drawn or uploaded, the same pixels as before.
#pragma once

#include <cstdint>

class KeyFrame;

namespace texturepictures {

// The bytes of texture pictures the key frames may hold between them: room for the pictures of a
// few dozen 12-megapixel photographs.
constexpr int64_t kBudget = int64_t(1) << 30;

// Whether a key frame is one the morph shows, and so keeps its picture whatever the budget. The morph
// view sets it when it is made; until then no key frame is kept aside.
using ShownTest = bool (*)(const KeyFrame*);
void SetShownTest(ShownTest test);

// `k` now holds texture picture `picture` of `bytes` bytes (again), the most recently used of all.
// Key frames that share one picture count its bytes once.
void Held(KeyFrame* k, const void* picture, int64_t bytes);
// `k` drew or uploaded its picture: the most recently used.
void Used(const KeyFrame* k);
// `k` let its picture go, or is gone.
void Dropped(const KeyFrame* k);
// The bytes held now, each picture counted once.
int64_t HeldBytes();

// While the pictures take more than `budget` bytes, the one used longest ago goes (KeyFrame::
// DeleteTexture), passing over `keep` and the key frames the morph shows.
void KeepWithin(int64_t budget, const KeyFrame* keep);

}  // namespace texturepictures
