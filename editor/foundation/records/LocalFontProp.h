// A font of the window skin's labels (Local.FontProp, 44 bytes): a name of at most 32 bytes, the
// size in points, the style bits of the label text drawing and the text colour as an ARGB word.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Local {

#pragma pack(push, 1)

struct FontProp {
    char NameBytes[32] = {};  // UTF-8, zero-padded; through Name
    float Size = 0;
    int32_t Style = 0;        // 1 and 2 alignment, 4 bold, 8 italic, 16 underline, more for shadows
    int32_t Color = 0;        // 0xAARRGGBB

    // The name field: the bytes before the first zero byte; assigning cuts the text to 32 bytes.
    QString Name() const;
    void Name(const QString& name);

    QByteArray StringValue(bool littleEndian) const;
    bool StringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
};

#pragma pack(pop)

static_assert(sizeof(FontProp) == 44);

}  // namespace Local
