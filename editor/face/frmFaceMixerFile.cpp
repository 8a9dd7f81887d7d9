// The face mixer's Load and Save buttons: face-mix files read whole and checked before they are
// applied, and written through a temporary file that replaces the old one only when complete.
#include "editor/face/frmFaceMixer.h"

#include "editor/face/FaceMixFile.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/WholeFileSave.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "platform/framework/FolderItem.h"

#include <QFile>

namespace {

// Face-mix files are a few lines a source; anything far larger is not one.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

QString Lan(const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("FACEMIXER"), QString::fromLatin1(key)) : QString();
}

void FileError(const char* key, const core::FolderItem& file, const QString& reason = {}) {
    Common::ErrInfoMsgBox(Common::MainFileMessage(QString::fromLatin1(key), file.NativePath(), reason));
}

QString Filter() { return Common::DialogFilter(core::FileType{Lan("FileType"), {QStringLiteral(".blx")}}); }

}  // namespace

void frmFaceMixer::cmdFile_Action(int32_t index) {
    const clsProfile* prof = Local::PROF.get();
    // Load starts where Save puts the mixes, the curve folder, so that a saved mix is found again.
    const core::FolderItem mixes = prof ? prof->CurvePath() : core::FolderItem();
    if (index == 0) {
        const core::FolderItem file = Common::OpenFile(this, mixes, QString(), Filter(), Lan("File0"));
        if (file.IsNull() || !file.Exists()) return;
        repaint();
        MixerOpen(file);
    } else if (index == 1) {
        const core::FolderItem file =
            Common::SaveFile(this, mixes, QStringLiteral("FaceMix.blx"), Filter(), Lan("File1"));
        if (file.IsNull()) return;
        MixerSave(file);
    }
}

bool frmFaceMixer::MixerSave(const core::FolderItem& file) {
    FaceMix::MixFileContent content;
    for (const MIXSOURCE& m : Mix.SourceData) content.current.emplace_back(m.Feature, m.Shape);
    for (int32_t c = 0; c < LibTotal && size_t(c) < LibData.size(); ++c) content.candidates.push_back(LibData[size_t(c)]);
    const QByteArray bytes = FaceMix::WriteMixFile(content);
    if (!Common::SaveWholeFile(file.NativePath(), bytes)) {
        FileError("SaveError", file);
        return false;
    }
    return true;
}

bool frmFaceMixer::MixerOpen(const core::FolderItem& file) {
    QFile in(file.NativePath());
    QByteArray bytes;
    QString why;
    bool readable = in.open(QIODevice::ReadOnly);
    if (!readable) why = in.errorString();
    if (readable && in.size() > kMaxFileBytes) {
        readable = false;
        why = QStringLiteral("the file is far larger than a face mix");
    }
    if (readable) {
        bytes = in.read(kMaxFileBytes + 1);
        readable = in.error() == QFileDevice::NoError && bytes.size() <= kMaxFileBytes;
        if (!readable) why = in.errorString();
    }
    in.close();
    FaceMix::MixFileContent content;
    const FaceMix::MixFileRead result =
        readable ? FaceMix::ReadMixFile(bytes, SourceTotal(), content, &why) : FaceMix::MixFileRead::Bad;
    if (result == FaceMix::MixFileRead::OtherCount) return false;
    if (result == FaceMix::MixFileRead::Bad) {
        FileError("OpenError", file, why);
        return false;
    }
    for (size_t i = 0; i < content.current.size(); ++i) {
        Mix.SourceData[i].Feature = content.current[i].first;
        Mix.SourceData[i].Shape = content.current[i].second;
    }
    RefreshRate();
    if (content.candidates.empty()) return true;
    std::vector<QImage> pictures;
    if (!RenderThumbs(content.candidates, pictures)) {
        // The weights are in; the strip keeps what it had.
        FileError("OpenError", file);
        return false;
    }
    PL = std::move(pictures);
    LibData = std::move(content.candidates);
    LibTotal = int32_t(LibData.size());
    SelectLib = 0;
    ShowThumbs();
    SelectLib = 1;
    JumpToLib();
    return true;
}
