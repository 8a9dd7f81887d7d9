// zorPointList: point-list and shape-set records, shape vectors, and the small helpers on points,
// rectangles and polygons.
#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorPoints.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

template <typename List, typename Point>
List* MakeList(int32_t n) {
    if (n <= 0 || int64_t(n) > (kZorMaxBytes - int64_t(sizeof(List))) / int64_t(sizeof(Point))) return nullptr;
    auto* block = static_cast<uint8_t*>(zorAlloc(sizeof(List) + sizeof(Point) * size_t(n)));
    if (!block) return nullptr;
    auto* list = reinterpret_cast<List*>(block);
    list->count = n;
    list->points = reinterpret_cast<Point*>(block + sizeof(List));
    std::memset(list->points, 0, sizeof(Point) * size_t(n));
    return list;
}

}  // namespace

ZORpointlist* zorMakePointList(int32_t n) { return MakeList<ZORpointlist, ZORpoint>(n); }
ZORpointflist* zorMakePointfList(int32_t n) { return MakeList<ZORpointflist, ZORpointf>(n); }

void zorFreePointList(ZORpointlist** list) {
    if (!list || !*list) return;
    zorFree(*list);
    *list = nullptr;
}

void zorFreePointfList(ZORpointflist** list) {
    if (!list || !*list) return;
    zorFree(*list);
    *list = nullptr;
}

ZORpointflist zorPointfList(int32_t count, ZORpointf* points) { return ZORpointflist{count, points}; }

ZORpointfrows* zorMakePointfRows(int32_t shapes, int32_t points) {
    if (shapes <= 0 || points <= 0) return nullptr;
    int64_t count = int64_t(shapes) * points;
    if (count > (kZorMaxBytes - int64_t(sizeof(ZORpointfrows))) / int64_t(sizeof(ZORpointf))) return nullptr;
    auto* block = static_cast<uint8_t*>(zorAlloc(sizeof(ZORpointfrows) + sizeof(ZORpointf) * size_t(count)));
    if (!block) return nullptr;
    auto* rows = reinterpret_cast<ZORpointfrows*>(block);
    rows->shapes = shapes;
    rows->points = points;
    rows->data = reinterpret_cast<ZORpointf*>(block + sizeof(ZORpointfrows));
    std::memset(rows->data, 0, sizeof(ZORpointf) * size_t(count));
    return rows;
}

void zorFreePointfRows(ZORpointfrows** rows) {
    if (!rows || !*rows) return;
    zorFree(*rows);
    *rows = nullptr;
}

ZORpointflist* zorClonePointfList(const ZORpointflist* list) {
    if (!list || list->count <= 0) return nullptr;
    ZORpointflist* copy = zorMakePointfList(list->count);
    if (copy) std::memcpy(copy->points, list->points, sizeof(ZORpointf) * size_t(list->count));
    return copy;
}

void zorPointsToVector(int32_t n, const ZORpointf* points, float* vector) {
    for (int32_t i = 0; i < n; ++i) {
        float x = points[i].x, y = points[i].y;
        vector[i] = x;
        vector[n + i] = y;
    }
}

void zorVectorToPoints(const float* vector, int32_t n, ZORpointf* points) {
    for (int32_t i = 0; i < n; ++i) points[i] = ZORpointf{vector[i], vector[n + i]};
}

void zorPointsToPointfs(int32_t n, const ZORpoint* points, ZORpointf* out) {
    for (int32_t i = 0; i < n; ++i) out[i] = ZORpointf{float(points[i].x), float(points[i].y)};
}

void zorPointfsToPoints(int32_t n, const ZORpointf* points, ZORpoint* out) {
    for (int32_t i = 0; i < n; ++i) out[i] = ZORpoint{zor::TruncInt(points[i].x), zor::TruncInt(points[i].y)};
}

void zorTrimPointfList(ZORpointflist* list) {
    if (!list) return;
    for (int32_t i = 0; i < list->count; ++i) {
        list->points[i].x = float(zor::TruncInt(list->points[i].x));
        list->points[i].y = float(zor::TruncInt(list->points[i].y));
    }
}

void zorMirrorPoints(int32_t pairs, const ZORpoint* in, ZORpoint* out, int32_t width, const int32_t* first,
                     const int32_t* second) {
    for (int32_t k = 0; k < pairs; ++k) {
        int32_t i = first[k], j = second[k];
        ZORpoint pi = in[i], pj = in[j];
        out[j] = ZORpoint{width - pi.x, pi.y};
        out[i] = ZORpoint{width - pj.x, pj.y};
    }
}

void zorMirrorPointfs(int32_t pairs, const ZORpointf* in, ZORpointf* out, float width, const int32_t* first,
                      const int32_t* second) {
    for (int32_t k = 0; k < pairs; ++k) {
        int32_t i = first[k], j = second[k];
        ZORpointf pi = in[i], pj = in[j];
        out[j] = ZORpointf{width - pi.x, pi.y};
        out[i] = ZORpointf{width - pj.x, pj.y};
    }
}

ZORpointf zorGetMeanPoint4(const ZORpointf* points, int32_t n) {
    if (n <= 0) return ZORpointf{0, 0};
    float x = 0, y = 0;
    for (int32_t i = 0; i < n; ++i) {
        x += points[i].x;
        y += points[i].y;
    }
    return ZORpointf{x / float(n), y / float(n)};
}

ZORpointf zorGetMeanPoint(const ZORpointf* points, int32_t n, const int32_t* indices) {
    if (n <= 0) return ZORpointf{0, 0};
    float x = 0, y = 0;
    for (int32_t i = 0; i < n; ++i) {
        x += points[indices[i]].x;
        y += points[indices[i]].y;
    }
    return ZORpointf{x / float(n), y / float(n)};
}

void zorTransPoints2(int32_t n, const ZORpointf* in, ZORpointf* out, float dx, float dy) {
    for (int32_t i = 0; i < n; ++i) out[i] = ZORpointf{in[i].x + dx, in[i].y + dy};
}

void zorTransPoints(const ZORpointflist* in, ZORpointflist* out, float dx, float dy) {
    int32_t n = in->count < out->count ? in->count : out->count;
    zorTransPoints2(n, in->points, out->points, dx, dy);
}

void zorScalePoints2(int32_t n, const ZORpointf* in, ZORpointf* out, float s) {
    for (int32_t i = 0; i < n; ++i) out[i] = ZORpointf{in[i].x * s, in[i].y * s};
}

void zorScalePoints(const ZORpointflist* in, ZORpointflist* out, float s) {
    int32_t n = in->count < out->count ? in->count : out->count;
    zorScalePoints2(n, in->points, out->points, s);
}

ZORrectf zorGetBoundRect(int32_t n, const ZORpointf* points, int32_t* indices) {
    if (indices) indices[0] = indices[1] = indices[2] = indices[3] = 0;
    if (n <= 0) return ZORrectf{0, 0, 0, 0};
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    int32_t iMinX = 0, iMaxX = 0, iMinY = 0, iMaxY = 0;
    for (int32_t i = 1; i < n; ++i) {
        const ZORpointf& p = points[i];
        if (p.x <= minX) minX = p.x, iMinX = i;
        if (p.x >= maxX) maxX = p.x, iMaxX = i;
        if (p.y <= minY) minY = p.y, iMinY = i;
        if (p.y >= maxY) maxY = p.y, iMaxY = i;
    }
    if (indices) {
        indices[0] = iMinX;
        indices[1] = iMaxX;
        indices[2] = iMinY;
        indices[3] = iMaxY;
    }
    return ZORrectf{minX, minY, maxX - minX, maxY - minY};
}

void zorTransPointsZeroTopLeft(ZORpointflist* list) {
    if (!list || list->count <= 0) return;
    ZORrectf box = zorGetBoundRect(list->count, list->points, nullptr);
    zorTransPoints2(list->count, list->points, list->points, -box.x, -box.y);
}

ZORrect zorCombineRects(int32_t n, const ZORrect* rects) {
    if (n <= 0) return ZORrect{0, 0, 0, 0};
    float x0 = float(rects[0].x), y0 = float(rects[0].y);
    float x1 = x0 + float(rects[0].width), y1 = y0 + float(rects[0].height);
    for (int32_t i = 0; i < n; ++i) {
        float ax = float(rects[i].x), ay = float(rects[i].y);
        float bx = ax + float(rects[i].width), by = ay + float(rects[i].height);
        for (float x : {ax, bx}) {
            if (x < x0) x0 = x;
            if (x > x1) x1 = x;
        }
        for (float y : {ay, by}) {
            if (y < y0) y0 = y;
            if (y > y1) y1 = y;
        }
    }
    return ZORrect{zor::TruncInt(x0), zor::TruncInt(y0), zor::TruncInt(x1 - x0), zor::TruncInt(y1 - y0)};
}

float zorTwoPointsDst(ZORpointf p, ZORpointf q) {
    float dx = p.x - q.x, dy = p.y - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

float zorPointListDist(int32_t n, const ZORpointf* a, const ZORpointf* b) {
    float s = 0;
    for (int32_t i = 0; i < n; ++i) s += zorTwoPointsDst(a[i], b[i]);
    return s;
}

int32_t zorIsPointsInRect(int32_t n, const ZORpointf* points, ZORrectf rect) {
    for (int32_t i = 0; i < n; ++i) {
        const ZORpointf& p = points[i];
        if (!(rect.x <= p.x && p.x < rect.x + rect.width && rect.y <= p.y && p.y < rect.y + rect.height)) return 0;
    }
    return 1;
}

int32_t zorPntInRect(float px, float py, ZORrectf rect) {
    return rect.x <= px && px <= rect.x + rect.width && rect.y <= py && py <= rect.y + rect.height ? 1 : 0;
}

int32_t zorRectInterSect(ZORrectf a, ZORrectf b) {
    auto cornerIn = [](ZORrectf r, ZORrectf in) {
        return zorPntInRect(r.x, r.y, in) || zorPntInRect(r.x + r.width, r.y, in) ||
               zorPntInRect(r.x, r.y + r.height, in) || zorPntInRect(r.x + r.width, r.y + r.height, in);
    };
    return cornerIn(a, b) || cornerIn(b, a) ? 1 : 0;
}

int32_t zorPntInPoly(int32_t n, const ZORpointf* polygon, ZORpointf point) {
    if (n <= 0) return 0;
    bool inside = false;
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const ZORpointf& a = polygon[j];  // previous vertex
        const ZORpointf& b = polygon[i];
        bool spans = (a.y <= point.y && point.y < b.y) || (b.y <= point.y && point.y < a.y);
        if (!spans) continue;
        float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (point.x < x) inside = !inside;
    }
    return inside ? 1 : 0;
}

void zorGetSubPoints(const ZORpointf* points, const int32_t* flags, int32_t n, ZORpointf* out) {
    int32_t k = 0;
    for (int32_t i = 0; i < n; ++i)
        if (flags[i]) out[k++] = points[i];
}

void zorGetSubShapeSet(const ZORpointfrows* in, const int32_t* flags, ZORpointfrows* out) {
    int32_t shapes = in->shapes < out->shapes ? in->shapes : out->shapes;
    int32_t flagged = 0;
    for (int32_t i = 0; i < in->points; ++i) flagged += flags[i] != 0;
    if (flagged > out->points) return;  // each reduced shape must fit out's rows
    for (int32_t s = 0; s < shapes; ++s)
        zorGetSubPoints(in->data + size_t(s) * in->points, flags, in->points, out->data + size_t(s) * out->points);
}

void zorGetPntListWithIdx(const ZORpointf* points, int32_t n, const int32_t* indices, ZORpointf* out) {
    for (int32_t i = 0; i < n; ++i) out[i] = points[indices[i]];
}

void zorGetPntListWithIdx2(const ZORpointf* points, int32_t first, int32_t last, ZORpointf* out) {
    for (int32_t i = first; i <= last; ++i) out[i - first] = points[i];
}

ZORpointflist* zorGetPntListWithIdx3(const ZORpointf* points, int32_t n, const int32_t* flags) {
    int32_t count = flags ? 0 : n;
    if (flags)
        for (int32_t i = 0; i < n; ++i) count += flags[i] != 0;
    ZORpointflist* list = zorMakePointfList(count);
    if (!list) return nullptr;
    if (flags) zorGetSubPoints(points, flags, n, list->points);
    else std::memcpy(list->points, points, sizeof(ZORpointf) * size_t(n));
    return list;
}

ZORpointflist* zorPointsSRT2Rect(const ZORpointflist* list, int32_t size, int32_t margin) {
    ZORpointflist* out = zorClonePointfList(list);
    if (!out) return nullptr;
    ZORrectf box = zorGetBoundRect(out->count, out->points, nullptr);
    float longer = box.width > box.height ? box.width : box.height;
    float s = longer > 0 ? float(size - 2 * margin) / longer : 1.0f;
    float cx = box.x + box.width / 2, cy = box.y + box.height / 2, half = float(size) / 2;
    for (int32_t i = 0; i < out->count; ++i)
        out->points[i] = ZORpointf{(out->points[i].x - cx) * s + half, (out->points[i].y - cy) * s + half};
    return out;
}
