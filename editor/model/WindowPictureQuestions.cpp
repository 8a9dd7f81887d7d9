// The key frame's questions in message boxes and the picture open dialog.
#include "editor/model/WindowPictureQuestions.h"

#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/ShownNumbers.h"

namespace {

// The text of the main window's section, with its argument put in; the argument alone while there
// are no language tables.
QString Text(const char* key, const QString& argument = {}) {
    const QString section = QStringLiteral("MAIN");
    if (!Local::LAN) return argument;
    return argument.isEmpty() ? Local::LAN->GetLanStr(section, QString::fromLatin1(key))
                              : Local::LAN->GetFormatStr(section, QString::fromLatin1(key), argument);
}

}  // namespace

bool WindowPictureQuestions::LookForMissing(const core::FolderItem& file) {
    return Common::YesNoMsgBox(Text("SourceError", file.NativePath()), mWindow.data());
}

core::FolderItem WindowPictureQuestions::ChooseInPlaceOf(const core::FolderItem& file) {
    return Common::OpenGraphFile(nullptr, file.Parent(), file.Name(), Text("LocateImage"), true, false);
}

bool WindowPictureQuestions::FitToNewSize(const core::FolderItem& file, const QString& sizes) {
    return Common::YesNoMsgBox(Text("SizeError", file.NativePath() + QLatin1Char('\n') + sizes), mWindow.data());
}

bool WindowPictureQuestions::WorkOnReducedCopy(int32_t width, int32_t height) {
    return Common::YesNoMsgBox(Text("ResizeImage", Common::ShownWhole(width) + QStringLiteral(" x ") + Common::ShownWhole(height)),
                               mWindow.data());
}
