// The face extractor's arithmetic without widgets: the template that starts centred on the movie
// frame, the frame's place on the template canvas, the crop rectangle that brings a source's face
// (its eyes, or its box) onto the template, its place in the preview, its limits on the source, and the face-cache
// entry that follows an applied crop.
#pragma once

#include "editor/face/FaceBase.h"
#include "editor/foundation/records/LocalRects.h"

#include <cstdint>
#include <vector>

namespace Face {

// The template of a new window for a W x H movie: the largest centred square.
Local::RECTWH ExtractTemplate(int32_t W, int32_t H);
// The movie frame's place on a canvas of drawable size (drawW, drawH): shrunk into drawW - 10 x
// drawH - 10 keeping the proportions, never enlarged, centred.
Local::RECTWH ExtractHandZone(int32_t W, int32_t H, int32_t drawW, int32_t drawH);

// The crop rectangle of a source by its edges, in source pixels (it may reach beyond the picture).
struct ExtractCrop {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};

// The movie frame W x H scaled by k = face width / template width and placed on the source so that
// the template box falls on the face box of entry `e`. A template narrower than one movie pixel is
// taken as one pixel wide.
ExtractCrop ExtractCropFor(const FACEBASE& e, const Local::RECTWH& tmpl, int32_t W, int32_t H);
// The pupils of the 112-point face model.
constexpr int32_t kPupilPoints[2] = {29, 40};
// The crop that brings the fitted pupils of entry `e` onto the template's eye marks, the pupils of
// the face guide (`mean`, in the 256-unit face space) drawn in the template box: the scale from the
// distance between the two eyes, the place from their midpoint. So every source's face stands at the
// template's place and scale in the movie frame, whatever the detector's box around it. Without a fit
// (or with the eyes on one spot) it is the face box's crop, ExtractCropFor.
ExtractCrop ExtractCropByEyes(const FACEBASE& e, const Shape& mean, const Local::RECTWH& tmpl, int32_t W, int32_t H);
// The crop drawn into a view of drawable size (scaleW, scaleH) at origin (originX, originY):
// shrunk keeping its proportions, never enlarged, centred.
Local::RECTWH ExtractPreviewPlace(const ExtractCrop& c, int32_t scaleW, int32_t scaleH, int32_t originX,
                                  int32_t originY);
// The crop as a source keeps it: each edge held on the source picture unless crops may leave it.
Local::RECTWH ExtractZoneOf(ExtractCrop c, const Local::POINTAPI& sourceSize, bool allowOutside);
// A zone a key frame can take: at least one pixel wide and high.
inline bool UsableZone(const Local::RECTWH& z) { return z.w >= 1 && z.h >= 1; }

// The entry after its key frames took the crop `z`: the face box keeps its place in the picture,
// measured from the new crop corner, and the entry knows the new crop.
void ExtractUpdateEntry(FACEBASE& e, const Local::RECTWH& z);

// Size modes whose size the key frames' pictures give: Same as Image 1, Same as Image 2, Average.
inline bool SizeFollowsPictures(int32_t mode) { return mode >= 0 && mode <= 2; }

// The first sequence that can show source `source` (sources are numbered in movie order).
inline int32_t ExtractFirstSequence(int32_t source) { return source < 1 ? 0 : (source - 1) / 2; }

// The source a new window starts on: the first whose entry (by `fdNo`, 1-based sources) has not
// been through detection, else 1; 0 without sources.
int32_t ExtractInitialSource(const std::vector<int32_t>& fdNo, const std::vector<FACEBASE>& cache);

}  // namespace Face
