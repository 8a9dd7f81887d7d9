// zorPoints: point lists and shape sets, shape vectors (all x, then all y), similarity (a, b, tx, ty:
// x = a u + b v + tx, y = -b u + a v + ty) and affine fits by least squares, placing and mapping back,
// Procrustes alignment of training shapes, a reference shape, and helpers on points and rectangles.
#pragma once

#include "engine/zor/zorBase.h"

struct ZORpointlist {
    int32_t count;
    ZORpoint* points;
};
struct ZORpointflist {
    int32_t count;
    ZORpointf* points;
};
// A shape set: shapes x points, shape after shape.
struct ZORpointfrows {
    int32_t shapes;
    int32_t points;
    ZORpointf* data;
};

// Records.
ZORpointlist* zorMakePointList(int32_t n);
void zorFreePointList(ZORpointlist** list);
ZORpointflist* zorMakePointfList(int32_t n);
void zorFreePointfList(ZORpointflist** list);
ZORpointflist zorPointfList(int32_t count, ZORpointf* points);
ZORpointfrows* zorMakePointfRows(int32_t shapes, int32_t points);
void zorFreePointfRows(ZORpointfrows** rows);
ZORpointflist* zorClonePointfList(const ZORpointflist* list);

// Fits and transforms.
void zorGetAffMat(const ZORpointf* target, const ZORpointf* source, const float* weights, const int32_t* flags,
                  float* similarity, int32_t first, int32_t last);
void zorGetAffine4Param(const ZORpointf* target, const ZORpointf* source, const float* weights,
                        const int32_t* flags, float* similarity, int32_t first, int32_t last);
void zorAffinePoints(int32_t n, const ZORpointf* target, const ZORpointf* source, const float* weights,
                     const int32_t* flags, ZORpointf* mapped, float* similarity);
void zorAffinePointsForword(int32_t n, const ZORpointf* points, ZORpointf* out, const float* similarity);
void zorAffinePointsBack(int32_t n, const ZORpointf* points, ZORpointf* out, const float* similarity);
void zorAffineShapeSetForword(const ZORpointfrows* in, const float* similarity, ZORpointfrows* out);
void zorGetAffMat6(int32_t n, const ZORpointf* source, const ZORpointf* target, float* affine);
void zorAffinePoints6(int32_t n, const ZORpointf* in, ZORpointf* out, const float* affine);
void zorGetReconPoints(int32_t n, ZORpointf* points, const int32_t* flags, const ZORpointf* model);

// Point helpers of the library's base.
int32_t zorPntAffMat(int32_t n, const ZORpointf* first, const ZORpointf* second, float* similarity);
int32_t zorPntAffForword(const float* similarity, int32_t n, const ZORpointf* points, ZORpointf* out);
int32_t zorPntAffBackword(const float* similarity, int32_t n, const ZORpointf* points, ZORpointf* out);
ZORrectf zorPntBoundRect(int32_t n, const ZORpointf* points);

// Alignment and shape sets.
void zorGetPointsWeight(const ZORpointfrows* shapes, float* weights);
void zorAlignPointsRows(const ZORpointfrows* shapes, const ZORpointf* reference, const float* weights,
                        ZORpointfrows* out);
ZORpointfrows* zorAlignPointsRows2(const ZORpointfrows* shapes, const ZORpointf* reference, const float* weights);
int32_t zorAlignPointsRowsIterly(const ZORpointfrows* shapes, ZORpointfrows* out, const float* weights);
ZORpointfrows* zorAlignPointsRowsIterly2(const ZORpointfrows* shapes, int32_t useWeights);
ZORpointflist* zorGetRefShape(const ZORpointfrows* shapes, int32_t distance, int32_t pairCount,
                              const int32_t* firstPoints, const int32_t* secondPoints);
ZORpointflist* zorGetMeanPoints(const ZORpointfrows* shapes);
void zorGetMeanPoints2(const ZORpointfrows* shapes, ZORpointflist* out);
void zorGetMeanPoints3(const ZORpointfrows* shapes, ZORpointf* out);
void zorGetSubShapeSet(const ZORpointfrows* in, const int32_t* flags, ZORpointfrows* out);
ZORpointflist* zorPointsSRT2Rect(const ZORpointflist* list, int32_t size, int32_t margin);

// Helpers.
void zorPointsToVector(int32_t n, const ZORpointf* points, float* vector);
void zorVectorToPoints(const float* vector, int32_t n, ZORpointf* points);
void zorPointsToPointfs(int32_t n, const ZORpoint* points, ZORpointf* out);
void zorPointfsToPoints(int32_t n, const ZORpointf* points, ZORpoint* out);
void zorTrimPointfList(ZORpointflist* list);
void zorMirrorPoints(int32_t pairs, const ZORpoint* in, ZORpoint* out, int32_t width, const int32_t* first,
                     const int32_t* second);
void zorMirrorPointfs(int32_t pairs, const ZORpointf* in, ZORpointf* out, float width, const int32_t* first,
                      const int32_t* second);
ZORpointf zorGetMeanPoint4(const ZORpointf* points, int32_t n);
ZORpointf zorGetMeanPoint(const ZORpointf* points, int32_t n, const int32_t* indices);
void zorTransPoints(const ZORpointflist* in, ZORpointflist* out, float dx, float dy);
void zorTransPoints2(int32_t n, const ZORpointf* in, ZORpointf* out, float dx, float dy);
void zorScalePoints(const ZORpointflist* in, ZORpointflist* out, float s);
void zorScalePoints2(int32_t n, const ZORpointf* in, ZORpointf* out, float s);
void zorTransPointsZeroTopLeft(ZORpointflist* list);
ZORrectf zorGetBoundRect(int32_t n, const ZORpointf* points, int32_t* indices);
ZORrect zorCombineRects(int32_t n, const ZORrect* rects);
float zorTwoPointsDst(ZORpointf p, ZORpointf q);
float zorPointListDist(int32_t n, const ZORpointf* a, const ZORpointf* b);
int32_t zorIsPointsInRect(int32_t n, const ZORpointf* points, ZORrectf rect);
int32_t zorPntInRect(float px, float py, ZORrectf rect);
int32_t zorRectInterSect(ZORrectf a, ZORrectf b);
int32_t zorPntInPoly(int32_t n, const ZORpointf* polygon, ZORpointf point);
void zorGetSubPoints(const ZORpointf* points, const int32_t* flags, int32_t n, ZORpointf* out);
void zorGetPntListWithIdx(const ZORpointf* points, int32_t n, const int32_t* indices, ZORpointf* out);
void zorGetPntListWithIdx2(const ZORpointf* points, int32_t first, int32_t last, ZORpointf* out);
ZORpointflist* zorGetPntListWithIdx3(const ZORpointf* points, int32_t n, const int32_t* flags);
