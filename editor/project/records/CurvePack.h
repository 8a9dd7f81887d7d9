// The timing-curve record: control points on a 256 by 256 byte grid and the editor's "Linear"
// style; in its binary form and its XML form "Curve".
#pragma once

#include "editor/foundation/records/LocalPoints.h"
#include "platform/framework/BinaryStream.h"
#include "platform/framework/XmlDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

class CurvePack {
public:
    int32_t Point = 0;                  // points in use; the binary form holds at most 255
    int32_t Style = 0;                  // 1 straight lines between the points, 0 smooth
    std::vector<Local::BYTEPOINT> XY;   // exactly Point elements after every operation but a read

    std::shared_ptr<CurvePack> Clone() const;
    // Takes the other curve's values; this curve keeps its identity.
    void Restore(const CurvePack& other);
    // The default curve of a curve type: the master curve (type 0) a level line at the top, every
    // other type the rising diagonal.
    void Reset(int32_t curveType);

    // A curve with more than 255 points, or fewer points in XY than Point, throws RecordWriteError.
    void WriteToFile(core::BinaryStream& stream) const;
    void ReadFromFile(core::BinaryStream& stream);
    // Appends the element "Curve" to the parent.
    void WriteToFile(core::XmlNode& parent) const;
    // Reads the "Curve" element itself.
    void ReadFromFile(const core::XmlNode* element);
};

// A holder's curve as read from a file: kept when it has points, else none.
std::shared_ptr<CurvePack> KeptCurve(std::shared_ptr<CurvePack> curve);
