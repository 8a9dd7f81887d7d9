/*
 * Builds one shared clsINI table from the embedded English bytes on the first call and answers
 * text lookups from it.
 */
#include "editor/foundation/BuiltInEnglish.h"

#include <cstddef>

namespace Local {

// Made by the build from resources/Language/English.lng.
extern const unsigned char kEnglishLng[];
// Needed beside the array, whose declaration here has no length for sizeof to use.
extern const std::size_t kEnglishLngSize;

clsINI& BuiltInEnglish() {
    static clsINI table(clsINI::Text{
        QByteArrayView(reinterpret_cast<const char*>(kEnglishLng), qsizetype(kEnglishLngSize))});
    return table;
}

QString BuiltInText(const QString& section, const QString& key) {
    return BuiltInEnglish().ContentDirect(section, key);
}

}  // namespace Local
