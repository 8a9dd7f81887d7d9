// The head of the binary project, edit-frame and face-library files (Local.HeadPack_Deprecated,
// 16 bytes): an identifying text of at most 12 bytes, zero-padded, and the format version.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Local {

#pragma pack(push, 1)

struct HeadPack_Deprecated {
    char IDBytes[12] = {};  // UTF-8, zero-padded; through ID
    int32_t Version = 0;

    // The identifying text: the bytes before the first zero byte; assigning cuts it to 12 bytes.
    QString ID() const;
    void ID(const QString& id);

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

#pragma pack(pop)

static_assert(sizeof(HeadPack_Deprecated) == 16);

}  // namespace Local
