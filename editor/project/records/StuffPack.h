// The effect-layer record: a file laid over the morph (or the movie's sound), switched on or off,
// with two parameters whose meaning depends on the slot and an optional camera track; in its
// binary form and its XML form "Stuff".
#pragma once

#include "editor/project/records/CameraPack.h"
#include "editor/project/records/RefFileTable.h"
#include "platform/framework/BinaryStream.h"
#include "platform/framework/FolderItem.h"
#include "platform/framework/XmlDocument.h"

#include <cstdint>
#include <memory>

class StuffPack {
public:
    std::shared_ptr<CameraPack> Camera;  // none when the layer does not move
    core::FolderItem File;               // the empty reference when the layer has no file
    bool On = false;
    int32_t Para1 = 0;                   // a colour for the colour layer
    int32_t Para2 = 0;                   // 16 bits in the binary form

    // A copy with its own camera; the file reference names the same file.
    std::shared_ptr<StuffPack> Clone() const;

    // The file by its portable reference; without a camera a new one is written.
    void WriteToFile(core::BinaryStream& stream) const;
    void ReadFromFile(core::BinaryStream& stream);
    // Appends the element "Stuff" to the parent and registers the layer's file with the project.
    void WriteToFile(core::XmlNode& parent, RefFileTable& project) const;
    // Reads the "Stuff" element itself; the file is the copy the project unpacked.
    void ReadFromFile(const core::XmlNode* element, const RefFileResolver& files);
};
