// zorColorPCA: the principal component analysis of the colours under a mask, and the re-expression
// of every pixel's colour from one colour PCA in another.
#include "engine/zor/zorColor.h"

#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorMatrix.h"
#include "engine/zor/zorPixels.h"

#include <initializer_list>

using zor::Holds;
using zor::Row8;

namespace {

// The masked colours as rows of a count x 3 matrix (those beyond count are not stored); the PCA of
// the rows when exactly count pixels are masked.
template <typename Colour>
ZORpca* ColourPCA(const ZORarr* mask, int32_t count, Colour colour) {
    if (count <= 0) return nullptr;
    ZORarr* samples = zorMakeArr(3, count, ZOR_C1F32);
    if (!samples) return nullptr;
    int64_t masked = 0;
    for (int32_t y = 0; y < mask->height; ++y)
        for (int32_t c = 0; c < mask->width; ++c) {
            if (!Row8(mask, y)[c]) continue;
            if (masked < count) colour(y, c, zorRow(samples, int32_t(masked)));
            ++masked;
        }
    ZORpca* pca = masked == count ? zorGetPCA(samples, nullptr, nullptr, 0) : nullptr;
    zorFreeArr(&samples);
    return pca;
}

}  // namespace

ZORpca* zorGetColorPCA(const ZORarr* image, const ZORarr* mask, int32_t count) {
    if (!image || (image->code != ZOR_BGR24 && image->code != ZOR_RGB24) ||
        !Holds(mask, ZOR_C1B8, image->width, image->height))
        return nullptr;
    // The image's size bounds the walk; the mask may be larger.
    ZORarr view;
    zorSetArr(&view, ZOR_C1B8, image->width, image->height, mask->data);
    view.stride = mask->stride;
    return ColourPCA(&view, count, [&](int32_t y, int32_t c, float* out) {
        const uint8_t* p = Row8(image, y) + 3 * c;
        out[0] = p[0], out[1] = p[1], out[2] = p[2];
    });
}

ZORpca* zorGetColorPCA3(const ZORarr* plane0, const ZORarr* plane1, const ZORarr* plane2, const ZORarr* mask,
                        int32_t count) {
    if (!Holds(mask, ZOR_C1B8, 0, 0)) return nullptr;
    for (const ZORarr* p : {plane0, plane1, plane2})
        if (!Holds(p, ZOR_C1B8, mask->width, mask->height)) return nullptr;
    return ColourPCA(mask, count, [&](int32_t y, int32_t c, float* out) {
        out[0] = Row8(plane0, y)[c], out[1] = Row8(plane1, y)[c], out[2] = Row8(plane2, y)[c];
    });
}

void zorRecByColorPCA3(ZORarr* plane0, ZORarr* plane1, ZORarr* plane2, const ZORarr* sizeImage, ZORpca* from,
                       ZORpca* to) {
    if (!sizeImage || !from || !to || from->n != 3 || to->n != 3) return;
    for (const ZORarr* p : {plane0, plane1, plane2})
        if (!Holds(p, ZOR_C1B8, sizeImage->width, sizeImage->height)) return;
    for (int32_t y = 0; y < sizeImage->height; ++y)
        for (int32_t c = 0; c < sizeImage->width; ++c) {
            float v[3] = {float(Row8(plane0, y)[c]), float(Row8(plane1, y)[c]), float(Row8(plane2, y)[c])};
            zorGetRecInAnotherPCAspace(v, from, to);
            Row8(plane0, y)[c] = zor::ClampByte(v[0]);
            Row8(plane1, y)[c] = zor::ClampByte(v[1]);
            Row8(plane2, y)[c] = zor::ClampByte(v[2]);
        }
}
