// The caption record: a text over a key frame, a sequence or the movie, with its font, colours,
// border, shadow, style, alignment and position; in its binary form and its XML form "Caption".
#pragma once

#include "platform/framework/BinaryStream.h"
#include "platform/framework/XmlDocument.h"

#include <QString>

#include <cstdint>
#include <memory>

class CaptionPack {
public:
    // The largest sizes a caption can be given (the caption dialog holds a typed size to them): a
    // file may hold larger ones, which would make caption pictures of gigabytes.
    static constexpr int32_t kMostTextSize = 1000;
    static constexpr int32_t kMostBorderSize = 100;
    static constexpr int32_t kMostShadowDistance = 100;
    static constexpr int32_t kMostShadowSize = 32;

    QString Name;            // font name
    int32_t TSize = 0;       // text size; 16 bits in the binary form
    int32_t TColor = 0;      // colours packed 0xAARRGGBB
    int32_t BSize = 0;       // border width; 16 bits in the binary form
    int32_t BColor = 0;
    int32_t Style = 0;       // style flags; 16 bits in the binary form
    int32_t Alignment = 0;   // 16 bits in the binary form
    int32_t SDAngle = 0;     // shadow; angle, distance and size 16 bits in the binary form
    int32_t SDColor = 0;
    int32_t SDDistance = 0;
    int32_t SDSize = 0;
    QString Text;
    float XPos = 0;
    float YPos = 0;

    // An independent copy of all fourteen fields.
    std::shared_ptr<CaptionPack> Clone() const { return std::make_shared<CaptionPack>(*this); }
    // Takes the other caption's fields; this caption keeps its identity.
    void Restore(const CaptionPack& other) { *this = other; }
    // -1 without another caption, 0 when all fields are equal (the texts without regard to letter
    // case), else 1.
    int32_t Operator_Compare(const CaptionPack* other) const;
    // Whether a holder keeps this caption: it has a font name or a text.
    bool HasContent() const { return !Name.isEmpty() || !Text.isEmpty(); }

    void WriteToFile(core::BinaryStream& stream) const;
    void ReadFromFile(core::BinaryStream& stream);
    // Appends the element "Caption" to the parent.
    void WriteToFile(core::XmlNode& parent) const;
    // Reads the "Caption" element itself.
    void ReadFromFile(const core::XmlNode* element);
};

// A holder's caption as read from a file: kept when it has content, else none.
std::shared_ptr<CaptionPack> KeptCaption(std::shared_ptr<CaptionPack> caption);
// A caption given to a holder that keeps `held`: the first becomes it, a later one's fields go into
// the caption held (std::invalid_argument when there is none to take then).
void TakeCaption(std::shared_ptr<CaptionPack>& held, const std::shared_ptr<CaptionPack>& caption);
