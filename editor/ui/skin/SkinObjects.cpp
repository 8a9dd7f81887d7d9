// Object codes, caption keys and the fixed 24-byte expression texts of the window skin.
#include "editor/ui/skin/SkinObjects.h"

#include "editor/foundation/CommonBString.h"

namespace Skin {

// Looks up the keys of objects and caption boxes by number and cuts expression texts to their
// fixed size.
QString ObjectCode(int32_t n) {
    // The position in the table is the object number, so the unused numbers keep an empty place;
    // without it the later codes would shift.
    static const std::array<const char*, kObjects> codes = {
        "",   "BK", "BKOV", "ES", "ESOV", "ED", "EDOV", "ET", "ETOV", "MG", "PV", "PVOV", "PE", "PP",
        "OV", "",   "",     "EX", "EY",   "EZ", "FC",   "SC", "DC",   "MC", "PC", "SQ",   "SL"};
    if (n < 0 || n >= kObjects) return {};
    return QString::fromLatin1(codes[size_t(n)]);
}

QString CaptionKey(int32_t k) {
    static const std::array<const char*, kLabels> keys = {"ESCAP", "EDCAP", "PVCAP", "FVCAP", "", "SQCAP"};
    if (k < 0 || k >= kLabels) return {};
    return QString::fromLatin1(keys[size_t(k)]);
}

void FixedText24::Text(const QString& text) { mBytes = Common::Utf8Prefix(text, kBytes); }

}  // namespace Skin
