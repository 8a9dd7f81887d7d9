// zorColor: conversions between colour planes (YUV, grey, HSV) and the brightness, contrast,
// saturation and hue adjustments.
#include "engine/zor/zorColor.h"

#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorPixels.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using zor::ClampByte;
using zor::Holds;
using zor::Row8;

namespace {

// Every plane a C1B8 image at least as large as the first; each is walked with its own row step.
bool Planes(std::initializer_list<const ZORarr*> planes) {
    const ZORarr* first = *planes.begin();
    if (!Holds(first, ZOR_C1B8, 0, 0)) return false;
    for (const ZORarr* p : planes)
        if (!Holds(p, ZOR_C1B8, first->width, first->height)) return false;
    return true;
}

template <typename PerPixel>
void EachPixel(const ZORarr* loop, PerPixel f) {
    for (int32_t y = 0; y < loop->height; ++y)
        for (int32_t c = 0; c < loop->width; ++c) f(y, c);
}

}  // namespace

void zorRGB2YUV(const ZORarr* r, const ZORarr* g, const ZORarr* b, ZORarr* y, ZORarr* u, ZORarr* v) {
    if (!Planes({r, g, b, y, u, v})) return;
    EachPixel(r, [&](int32_t row, int32_t c) {
        float R = Row8(r, row)[c], G = Row8(g, row)[c], B = Row8(b, row)[c];
        Row8(y, row)[c] = ClampByte(0.098f * B + (0.504f * G + 0.257f * R) + 16);
        Row8(u, row)[c] = ClampByte(0.439f * B + (-0.291f * G + -0.148f * R) + 128);
        Row8(v, row)[c] = ClampByte(-0.071f * B + (-0.368f * G + 0.439f * R) + 128);
    });
}

void zorYUV2RGB(const ZORarr* y, const ZORarr* u, const ZORarr* v, ZORarr* r, ZORarr* g, ZORarr* b) {
    if (!Planes({r, g, b, y, u, v})) return;
    EachPixel(r, [&](int32_t row, int32_t c) {
        float o = float(Row8(y, row)[c] - 16) * 1.164f;
        float V = float(Row8(v, row)[c] - 128), U = float(Row8(u, row)[c] - 128);
        Row8(r, row)[c] = ClampByte(V * 1.596f + o);
        Row8(g, row)[c] = ClampByte((V * -0.813f + o) + U * -0.391f);
        Row8(b, row)[c] = ClampByte(o + U * 2.018f);
    });
}

void zorRGBtoGray(const ZORarr* r, const ZORarr* g, const ZORarr* b, ZORarr* grey) {
    if (!Planes({r, g, b, grey})) return;
    EachPixel(r, [&](int32_t row, int32_t c) {
        Row8(grey, row)[c] = uint8_t((306 * Row8(r, row)[c] + 601 * Row8(g, row)[c] + 117 * Row8(b, row)[c]) >> 10);
    });
}

void zorChangeBC(ZORarr* plane, int32_t offset, float gain) {
    if (!Planes({plane})) return;
    EachPixel(plane, [&](int32_t row, int32_t c) {
        Row8(plane, row)[c] = ClampByte(float(Row8(plane, row)[c]) * gain + float(offset));
    });
}

void zorAdjustBCS(ZORarr* r, ZORarr* g, ZORarr* b, int32_t brightness, int32_t contrast, int32_t saturation) {
    if (!Planes({r, g, b})) return;
    int32_t c = contrast == 100 ? 99 : contrast;
    float theta = float(c) * 0.015707951f;
    double cosine = std::cos(double(theta));
    float k = c <= 0 ? float(cosine) : float(1.0 / cosine);
    uint8_t T[256], L[256];
    int64_t S[256], M[768];
    for (int32_t i = 0; i < 256; ++i) T[i] = uint8_t(std::clamp(zor::TruncInt(float(i - 170) * k + 170), 0, 255));
    for (int32_t i = 0; i < 256; ++i) L[i] = T[std::clamp<int64_t>((256 + int64_t(i - 1) * brightness) / 256, 0, 255)];
    for (int32_t i = 0; i < 256; ++i) S[i] = (int64_t(i + 1) * saturation) >> 8;
    for (int32_t s = 0; s < 768; ++s) M[s] = s / 3 - S[s / 3];
    EachPixel(r, [&](int32_t row, int32_t col) {
        uint8_t& R = Row8(r, row)[col];
        uint8_t& G = Row8(g, row)[col];
        uint8_t& B = Row8(b, row)[col];
        int64_t t = M[R + G + B];
        R = L[std::clamp<int64_t>(t + S[R], 0, 255)];
        G = L[std::clamp<int64_t>(t + S[G], 0, 255)];
        B = L[std::clamp<int64_t>(t + S[B], 0, 255)];
    });
}

void zorRGBtoHSV(float* h, float* s, float* v, float r, float g, float b) {
    float V = std::max({r, g, b});
    float S = 0, H = 0;
    if (V != 0) {
        float d = V - std::min({r, g, b});
        S = d / V;
        if (d != 0) {
            if (r == V) H = 60 * (g - b) / d;
            else if (g == V) H = 60 * ((b - r) / d + 2);
            else H = 60 * ((r - g) / d + 4);
            if (H < 0) H += 360;
        }
    }
    *h = H;
    *s = S;
    *v = V;
}

void zorHSVtoRGB(float* r, float* g, float* b, float h, float s, float v) {
    if (s == 0) {
        *r = *g = *b = v;
        return;
    }
    float x = h / 60;
    float sectorF = std::floor(x);
    int32_t sector = zor::TruncInt(sectorF);
    float f = x - sectorF;
    float p = (1 - s) * v, q = (1 - s * f) * v, t = (1 - s * (1 - f)) * v;
    switch (sector) {
    case 0: *r = v, *g = t, *b = p; break;
    case 1: *r = q, *g = v, *b = p; break;
    case 2: *r = p, *g = v, *b = t; break;
    case 3: *r = p, *g = q, *b = v; break;
    case 4: *r = t, *g = p, *b = v; break;
    default: *r = v, *g = p, *b = q; break;
    }
}

void zorAdjustSatHue(ZORarr* r, ZORarr* g, ZORarr* b, float saturationChange, float hueChange) {
    if (!Planes({r, g, b})) return;
    EachPixel(r, [&](int32_t row, int32_t c) {
        uint8_t& R = Row8(r, row)[c];
        uint8_t& G = Row8(g, row)[c];
        uint8_t& B = Row8(b, row)[c];
        float h, s, v;
        zorRGBtoHSV(&h, &s, &v, R, G, B);
        s = std::clamp(s + saturationChange, 0.0f, 1.0f);
        h += hueChange;
        if (h >= 360) h -= 360;
        else if (h < 0) h += 360;
        float fr, fg, fb;
        zorHSVtoRGB(&fr, &fg, &fb, h, s, v);
        R = ClampByte(fr), G = ClampByte(fg), B = ClampByte(fb);
    });
}

void zorRGBtoHSVimg(const ZORarr* r, const ZORarr* g, const ZORarr* b, ZORarr* h, ZORarr* s, ZORarr* v) {
    if (!Planes({r, g, b, h, s, v})) return;
    EachPixel(r, [&](int32_t row, int32_t c) {
        float H, S, V;
        zorRGBtoHSV(&H, &S, &V, Row8(r, row)[c], Row8(g, row)[c], Row8(b, row)[c]);
        Row8(h, row)[c] = ClampByte(H / 359 * 255);
        Row8(s, row)[c] = ClampByte(S * 255);
        Row8(v, row)[c] = ClampByte(V);
    });
}

void zorHSVtoRGBimg(const ZORarr* h, const ZORarr* s, const ZORarr* v, ZORarr* r, ZORarr* g, ZORarr* b) {
    if (!Planes({r, g, b, h, s, v})) return;
    EachPixel(r, [&](int32_t row, int32_t c) {
        float S = float(Row8(s, row)[c]) / 255, V = Row8(v, row)[c];
        float H = float(Row8(h, row)[c]) / 255 * 359;
        float fr, fg, fb;
        zorHSVtoRGB(&fr, &fg, &fb, H, S, V);
        Row8(r, row)[c] = ClampByte(fr);
        Row8(g, row)[c] = ClampByte(fg);
        Row8(b, row)[c] = ClampByte(fb);
    });
}
