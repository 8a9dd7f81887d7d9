// A key frame's dots and lines exported to, and imported from, a point file.
#include "editor/model/clsFrame.h"

#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/PointFile.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/WholeFileSave.h"

#include <QFile>

// A frame without dots counts as success, and no file is written.
bool clsFrame::ExportPointFile(const core::FolderItem& file) const {
    if (TotalPT <= 0) return true;
    // Both vectors may be longer than the counts in use, so only the used front part is handed
    // over.
    const QByteArray text = PointFile::Write(std::span(PT).first(size_t(TotalPT)), std::span(CL).first(size_t(std::max(TotalCL, 0))));
    QString reason;
    const bool written = Common::SaveWholeFile(file.NativePath(), text, &reason);
    if (!written) {
        Common::MouseNormal();
        const QString path = file.NativePath();
        const QString message = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("ExportErr"), path) : path;
        Common::ErrInfoMsgBox(Common::WithFileReason(message, path, reason));
    }
    return written;
}

// The file is found, read and parsed before any member changes, so false leaves the old dots and
// lines in place.
bool clsFrame::ImportPointFile(const core::FolderItem& file) {
    core::FolderItem taken = file;
    if (!taken.Exists()) {
        // The same file name is tried in the project folder, then under SourceReplacePath. The
        // second assignment replaces the first when both are set.
        if (Local::PROF && !Local::PROF->ProjectPath().IsNull()) taken = Local::PROF->ProjectPath().Child(file.Name());
        if (!Local::SourceReplacePath.IsNull()) taken = Local::SourceReplacePath.Child(file.Name());
        if (!taken.Exists()) return false;
    }
    QFile in(taken.NativePath());
    // A file above the limit is refused whole rather than read in part.
    if (!in.open(QIODevice::ReadOnly) || in.size() > PointFile::kMaxFileBytes) return false;
    const QByteArray text = in.read(PointFile::kMaxFileBytes);
    if (in.error() != QFileDevice::NoError) return false;
    const PointFile::Content content = PointFile::Parse(text);
    if (content.dots.empty()) return false;
    TotalPT = int32_t(content.dots.size());
    // Starts from default entries, because only positions are taken from the file and the status,
    // selection and line group of the former dots must not carry over.
    PT.assign(size_t(TotalPT), {});
    for (int32_t i = 0; i < TotalPT; ++i) {
        PT[size_t(i)].x = content.dots[size_t(i)].x;
        PT[size_t(i)].y = content.dots[size_t(i)].y;
    }
    CL = content.lines;
    TotalCL = int32_t(CL.size());
    return true;
}
