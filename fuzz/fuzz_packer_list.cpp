// Fuzzes the reading of the packer's list files (".bll"): any bytes give a list whose rows and sound
// are absolute paths of one line each, within the bounds, and a complete list writes out as lines
// that read back the same.
#include "editor/dialogs/packer/PackerListFile.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

namespace {

bool OneLinePath(const core::FolderItem& file) {
    const QString& path = file.NativePath();
    return path.startsWith(QLatin1Char('/')) && !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r')) &&
           !path.contains(QChar(0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Packer::ListContent content = Packer::ParseList(bytes);
    Check(int64_t(content.Pictures.size()) <= Packer::kMaxListLines);
    for (const core::FolderItem& picture : content.Pictures) Check(OneLinePath(picture) && !Packer::IsSoundLine(picture.NativePath()));
    if (!content.Sound.IsNull()) Check(OneLinePath(content.Sound) && Packer::IsSoundLine(content.Sound.NativePath()));
    Check(content.Complete == false || !content.Pictures.empty());
    if (!content.Complete) return 0;
    const Packer::ListContent back = Packer::ParseList(Packer::ListBytes(content.Pictures, content.Sound));
    Check(back.Complete && back.Pictures == content.Pictures && back.Sound == content.Sound);
    return 0;
}
