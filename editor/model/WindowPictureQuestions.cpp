// The key frame's questions in message boxes and the picture open dialog.
#include "editor/model/WindowPictureQuestions.h"

#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/FilledText.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/ShownNumbers.h"

#include <QStringList>

#include <iterator>

namespace {

// The text of the main window's section, with its argument put in; the argument alone while there
// are no language tables.
QString Text(const char* key, const QString& argument = {}) {
    const QString section = QStringLiteral("MAIN");
    // With neither tables nor an argument the result is an empty string, so callers that pass a
    // path still show something useful.
    if (!Local::LAN) return argument;
    // An empty argument picks the plain lookup, so the text then comes back without any
    // substitution.
    return argument.isEmpty() ? Local::LAN->GetLanStr(section, QString::fromLatin1(key))
                              : Local::LAN->GetFormatStr(section, QString::fromLatin1(key), argument);
}

}  // namespace

// The window is held by a QPointer, so if it has been destroyed, data() gives null and the box is
// asked without an owner instead of through a dangling pointer.
bool WindowPictureQuestions::LookForMissing(const core::FolderItem& file) {
    return Common::YesNoMsgBox(Text("SourceError", file.NativePath()), mWindow.data());
}

core::FolderItem WindowPictureQuestions::ChooseInPlaceOf(const core::FolderItem& file) {
    return Common::OpenGraphFile(nullptr, file.Parent(), file.Name(), Text("LocateImage"), true, false);
}

// Text takes a single argument, so the path and the sizes travel as one string on two lines; both
// stay visible even when there are no language tables.
bool WindowPictureQuestions::FitToNewSize(const core::FolderItem& file, const QString& sizes) {
    return Common::YesNoMsgBox(Text("SizeError", file.NativePath() + QLatin1Char('\n') + sizes), mWindow.data());
}

bool WindowPictureQuestions::WorkOnReducedCopy(int32_t width, int32_t height, const core::FolderItem& copy,
                                               int32_t copyWidth, int32_t copyHeight) {
    const auto size = [](int32_t w, int32_t h) { return Common::ShownWhole(w) + QStringLiteral(" x ") + Common::ShownWhole(h); };
    // The question says what a Yes writes, and where, before it is written.
    const QString values[] = {size(width, height), size(copyWidth, copyHeight), copy.Name(), copy.Parent().NativePath()};
    // The format is fetched with an empty argument, then Filled puts in the four values. Their
    // order is fixed: picture size, copy size, copy name, folder. Without tables the same values
    // appear one per line.
    const QString text = Local::LAN ? Common::Filled(Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("ResizeImage"), {}),
                                                     {values[0], values[1], values[2], values[3]})
                                    : QStringList(std::begin(values), std::end(values)).join(QLatin1Char('\n'));
    return Common::YesNoMsgBox(text, mWindow.data());
}

// This only reports: nothing is returned, so the caller decides how to go on.
void WindowPictureQuestions::ReducedCopyNotWritten(const core::FolderItem& copy, const QString& reason) {
    const QString path = copy.NativePath();
    Common::ErrInfoMsgBox(Common::WithFileReason(Text("SaveError", path), path, reason));
}
