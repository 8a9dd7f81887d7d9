// The head record of a project file: the format's identifying text and its version; 16 bytes in a
// binary file (the text cut or zero-padded to 12 bytes, then the version), the element "Head" in an
// XML project.
#pragma once

#include "platform/framework/BinaryStream.h"
#include "platform/framework/XmlDocument.h"

#include <QString>

#include <cstdint>

class HeadPack {
public:
    static inline const QString kProjectID = QStringLiteral("Blendivore");
    static constexpr int32_t kWrittenVersion = 11;
    static constexpr int32_t kOlderVersion = 10;  // read, never written

    QString ID;
    int32_t Version = 0;

    void WriteToFile(core::BinaryStream& stream) const;
    void ReadFromFile(core::BinaryStream& stream);
    // Appends the element "Head" to the parent.
    void WriteToFile(core::XmlNode& parent) const;
    // Reads the "Head" element itself.
    void ReadFromFile(const core::XmlNode* element);
};
