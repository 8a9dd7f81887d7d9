// The track-curve record: control points in Singles and the tension of the curve laid through
// them; in its binary form and its XML form "TrackCurve".
#pragma once

#include "editor/foundation/records/LocalPoints.h"
#include "platform/framework/BinaryStream.h"
#include "platform/framework/XmlDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

class TrackCurvePack {
public:
    int32_t Point = 0;                   // points in use; the binary form holds at most 255
    int32_t Tension = 0;                 // the binary form holds 0..255
    std::vector<Local::FLOATPOINT> XY;   // exactly Point elements after every operation but a read

    std::shared_ptr<TrackCurvePack> Clone() const;
    // Takes the other track's values; this track keeps its identity.
    void Restore(const TrackCurvePack& other);
    // The default track: the level line from (0, 0) to (255, 0), tension 10.
    void Reset();

    // More than 255 points, or fewer points than Point, throws RecordWriteError; the tension is
    // held to 0..255.
    void WriteToFile(core::BinaryStream& stream) const;
    void ReadFromFile(core::BinaryStream& stream);
    // Appends the element "TrackCurve" to the parent.
    void WriteToFile(core::XmlNode& parent) const;
    // Reads the "TrackCurve" element itself.
    void ReadFromFile(const core::XmlNode* element);
};

// A holder's track as read from a file: kept when it has points, else none.
std::shared_ptr<TrackCurvePack> KeptTrack(std::shared_ptr<TrackCurvePack> track);
