// The sources of the face windows without widgets: every distinct placement of a picture among the
// key frames of the movie (file, crop, turn, flip and filters), numbered in movie order, each tied to its
// face-cache entry; which source every key-frame slot shows; and the strip's cells.
#pragma once

#include "editor/face/ThumbStrip.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Face {

// One source of a strip.
struct LOCATORSOURCE {
    int32_t SeqNo = 0;    // the first sequence that shows it
    int32_t FrameNo = 0;  // 0 its first key frame, 1 its second
    int64_t KFClass = 0;  // that key frame's engine handle
    int32_t FDNo = 0;     // its face-cache entry
};

// What collection reads of a key frame.
struct Placement {
    QString File;                 // native path, compared whole
    float Left = 0, Top = 0;      // the crop's origin in source pixels
    int32_t Width = 0, Height = 0;
    int32_t Flip = 0, Rotate = 0;
    QByteArray Filter;            // the key frame's filter chain, which changes what it shows
    int32_t SourceWidth = 0, SourceHeight = 0;
    int64_t KFClass = 0;
    bool SamePlace(const Placement& o) const {
        return File == o.File && Left == o.Left && Top == o.Top && Width == o.Width && Height == o.Height &&
               Flip == o.Flip && Rotate == o.Rotate && Filter == o.Filter;
    }
};

// The face-cache entry of a placement: the one that holds it, or a new one added for it.
int32_t EntryFor(const Placement& k);

class FaceSources {
public:
    // Fills the sources and EFIndex from the key-frame keyFrames in movie order (slot 2s + f is key frame
    // f of sequence s; none where the sequence has no such key frame) and adds face-cache entries
    // for placements the cache does not hold.
    void Collect(const std::vector<std::optional<Placement>>& keyFrames);

    // The strip's cells: one a source, the selected source highlighted.
    StripCells Cells() const { return {SourceTotal, SelectSource, PSH, PSW}; }

    std::vector<LOCATORSOURCE> SourceData;  // 1 .. SourceTotal, element 0 unused
    int32_t SourceTotal = 0;
    int32_t SelectSource = 0;
    std::vector<int32_t> EFIndex;
    int32_t PSW = 0;
    int32_t PSH = 0;
};

}  // namespace Face
