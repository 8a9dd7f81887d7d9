// The camera record: the keys of a camera track (move, scale, turn, aspect), the tension of the
// path through them and its own timing curve; in its binary form and its XML form "Camera".
#pragma once

#include "editor/foundation/records/LocalCameraPoint.h"
#include "editor/project/records/CurvePack.h"
#include "platform/framework/BinaryStream.h"
#include "platform/framework/XmlDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

class CameraPack {
public:
    std::shared_ptr<CurvePack> Curve;      // the speed curve along the sequence; none for the default
    int32_t Point = 0;                     // keys in use; the binary form holds at most 255
    int32_t Tension = 10;                  // in tenths (10 is 1.0); the binary form holds 0..255
    std::vector<Local::CAMERAPOINT> TSR;   // exactly Point keys after every operation but a read

    // The default camera: two keys at the picture's own place and size, no curve.
    void Reset();
    // An independent copy, the curve included.
    std::shared_ptr<CameraPack> Clone() const;
    // Takes the other camera's keys, tension and a copy of its curve; keeps its identity.
    void Restore(const CameraPack& other);

    // More than 255 keys, or fewer keys than Point, throws RecordWriteError; the tension is held
    // to 0..255. Without a curve an empty one is written.
    void WriteToFile(core::BinaryStream& stream) const;
    void ReadFromFile(core::BinaryStream& stream);
    // Appends the element "Camera" to the parent.
    void WriteToFile(core::XmlNode& parent) const;
    // Reads the "Camera" element itself.
    void ReadFromFile(const core::XmlNode* element);
};

// A holder's camera as read from a file: kept when it has keys, else none.
std::shared_ptr<CameraPack> KeptCamera(std::shared_ptr<CameraPack> camera);
