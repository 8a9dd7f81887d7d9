// The set-up window's pictures, taken from the bundle items (read on first use and kept): the page
// icons, the language captions, the skin previews and hue samples, and the test image.
#pragma once

#include <QImage>

#include <cstdint>

namespace Config {

// The header icon of a page (0, 2 and 10 the set-up pages; 3 to 9 the diagnosis pages); a null
// picture for another page.
const QImage& PageIcon(int32_t page);
// Language tile i's caption (0 to 27).
const QImage& LanguageCaption(int32_t i);
// Skin tile i's preview and hue sample (0 to 2).
const QImage& SkinPreview(int32_t i);
const QImage& SkinHueSample(int32_t i);
// The diagnosis pages' reference picture.
const QImage& TestImage();

}  // namespace Config
