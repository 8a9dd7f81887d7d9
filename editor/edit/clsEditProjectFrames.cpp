// Putting a file into image 1 or image 2 of the current sequence: a picture, an edit-frame file, a
// face-library item or a dot-data file, chosen by its extension; the import command with its open
// dialog; and the file an image came from.
#include "editor/edit/EditControls.h"
#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsSequence.h"
#include "editor/project/file/EditFrameFile.h"
#include "editor/project/file/IProjectFile.h"
#include "editor/project/records/RefFileTable.h"
#include "editor/ui/UICanvas.h"
#include "editor/foundation/ShownNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

#include <stdexcept>

namespace {

enum class FrameFileKind { Picture, EditFrame, DotData };

FrameFileKind KindOf(const core::FolderItem& file) {
    const QString ext = Common::FileEXT(file.Name()).toLower();
    if (ext == QLatin1String("ble") || ext == QLatin1String("blb")) return FrameFileKind::EditFrame;
    if (ext == QLatin1String("bld")) return FrameFileKind::DotData;
    return FrameFileKind::Picture;
}

void ShowImportError(const core::FolderItem& file) {
    Edit::ProjectHost().ShowError(Edit::MainText(QStringLiteral("ImportErr"), file.NativePath()));
}

// A picture file that is there and still could not be loaded is either one the system does not let
// us read (told as unreadable) or not a picture (or a damaged one); under the message, the file and
// why, as the system or the decoder said it.
void ShowPictureError(const core::FolderItem& file, const QString& reason) {
    QString key = QStringLiteral("ImportErr"), why = reason;
    if (QFileInfo(file.NativePath()).isFile()) {
        QFile in(file.NativePath());
        if (in.open(QIODevice::ReadOnly)) {
            key = QStringLiteral("NotPicture");
        } else {
            key = QStringLiteral("LoadError");
            if (why.isEmpty()) why = in.errorString();
        }
    }
    Edit::ProjectHost().ShowError(Common::MainFileMessage(key, file.NativePath(), why));
}

// A face-library face whose dot count differs from the dots the image pairs with (its own, or the
// other image's when it has none) replaces them and pairs the two images anew: the user says first.
bool FaceDotsAccepted(int32_t i, const core::FolderItem& file, int32_t faceDots) {
    if (!EditFrameFiles::IsFaceItem(file)) return true;
    const auto dots = [](int32_t k) { return Local::EF[size_t(k)] ? Local::EF[size_t(k)]->DotCount() : 0; };
    const int32_t there = dots(i) > 0 ? dots(i) : dots(1 - i);
    if (there < 1 || there == faceDots) return true;
    QString text = Edit::MainText(QStringLiteral("FaceDotsDiffer"));
    text.replace(text.indexOf(QLatin1String("%s")), 2, Common::ShownCount(faceDots));
    text.replace(text.indexOf(QLatin1String("%s")), 2, Common::ShownCount(there));
    return Edit::ProjectHost().AskYesNo(text);
}

// Why an edit-frame file or a face-library item was not loaded: its picture is not where the file
// records it (and was not found elsewhere), or cannot be read; or the file's record is damaged. A
// question the user answered No needs no word.
void ShowFramePictureFault(const core::FolderItem& file, const core::FolderItem& picture, clsFrame::UnPackFault fault,
                           const QString& reason) {
    switch (fault) {
    case clsFrame::UnPackFault::Picture:
        if (!QFileInfo(picture.NativePath()).isFile()) {
            Edit::ProjectHost().ShowError(Edit::MainText(QStringLiteral("FramePictureMissing"), picture.NativePath()));
        } else {
            ShowPictureError(picture, reason);
        }
        break;
    case clsFrame::UnPackFault::Record:
        ShowImportError(file);
        break;
    case clsFrame::UnPackFault::Declined:
    case clsFrame::UnPackFault::None:
        break;
    }
}

// Why a picture given by its path is not there (the system's word: no such file, a folder on the
// way renamed or closed to the user); empty when it is.
QString MissingReason(const core::FolderItem& file) {
    struct stat st{};
    if (::stat(QFile::encodeName(file.NativePath()).constData(), &st) == 0) return {};
    return qt_error_string(errno);
}

bool SameFile(const core::FolderItem& a, const core::FolderItem& b) {
    return !a.NativePath().isEmpty() && a.NativePath() == b.NativePath();
}

}  // namespace

bool clsEdit::SetGivenEditFrame(int32_t i, const core::FolderItem& file) {
    // A picture given by its path that is not there (dragged from a folder since renamed, a stale
    // path) is no project's picture to look for elsewhere: it is told once, with the reason.
    if (!file.NativePath().isEmpty() && KindOf(file) == FrameFileKind::Picture) {
        if (const QString missing = MissingReason(file); !missing.isEmpty()) {
            ShowPictureError(file, missing);
            return false;
        }
    }
    return SetEditFrame(i, file);
}

bool clsEdit::SetEditFrame(int32_t i, const core::FolderItem& file) {
    if (i < 0 || i > 1) throw std::out_of_range("image index");
    if (file.NativePath().isEmpty()) throw std::invalid_argument("no file to load");
    switch (KindOf(file)) {
    case FrameFileKind::EditFrame:
        if (!LoadEditFrameFile(i, file)) return false;
        break;
    case FrameFileKind::DotData:
        if (!LoadDotFile(i, file)) return false;
        break;
    case FrameFileKind::Picture:
        if (!(HasFrame(i) ? ReplacePicture(i, file) : LoadNewPicture(i, file))) return false;
        break;
    }
    FinishLoad(i);
    return true;
}

bool clsEdit::ReplacePicture(int32_t i, const core::FolderItem& file) {
    if (SameFile(Edit::Frame(i).File, file)) return false;
    Undo.Add(0, i, false);
    clsFrame& frame = Edit::Frame(i);
    frame.Index(i);
    if (!frame.LoadSource(file, true, true, true)) {
        // Nothing came of the step: the image keeps its picture, with no step left for the load.
        // The reason is kept first: withdrawing the step may put another frame in this one's place.
        const QString reason = frame.LoadFailure();
        Undo.Withdraw();
        ShowPictureError(file, reason);
        return false;
    }
    frame.BLEFile(core::FolderItem());
    frame.CreateFrame();
    return true;
}

bool clsEdit::LoadNewPicture(int32_t i, const core::FolderItem& file) {
    const int32_t o = 1 - i;
    const int32_t n = HasFrame(o) ? Edit::Frame(o).DotCount() : 0;
    const bool sync = n >= 1 && Local::PROF && Local::PROF->AddDotSync();
    Undo.Add(0, sync ? 2 : i, false);
    clsFrame& frame = Edit::Frame(i);
    Local::EFNo[size_t(i)] = i;
    frame.Index(i);
    frame.Clear();
    frame.Index(i);
    if (!frame.LoadSource(file, false, true, true)) {
        // Nothing came of the step: the image stays missing rather than present without a picture.
        // The reason is kept first: withdrawing the step takes the frame away.
        const QString reason = frame.LoadFailure();
        Undo.Withdraw();
        ShowPictureError(file, reason);
        return false;
    }
    if (HasFrame(o)) {
        clsFrame& other = Edit::Frame(o);
        const int32_t m = other.LineCount();
        if (n >= 1) {
            other.DotsFormat();
            frame.DotsTransmit(n);
        }
        other.LineFormat();
        frame.LineLoad(m, false);
        if (n >= 1 && !sync) {
            for (int32_t k = 0; k < n; ++k) frame.DotSetStatus(k, Local::Dummy);
        } else if (sync) {
            for (int32_t k = 0; k < n; ++k) {
                frame.DotSetStatus(k, Local::Paired);
                other.DotSetStatus(k, Local::Paired);
            }
            other.DotRefresh();
            if (Local::PSF[size_t(o)]) Local::PSF[size_t(o)]->Refresh();
        }
    }
    frame.BLEFile(core::FolderItem());
    frame.CreateFrame();
    return true;
}

bool clsEdit::LoadEditFrameFile(int32_t i, const core::FolderItem& file) {
    GetEditingFrameInfo(file);
    if (!Local::NowFramePack) {  // not found, too old or damaged
        ShowImportError(file);
        return false;
    }
    if (!FaceDotsAccepted(i, file, Local::NowFramePack->TotalPT)) return false;
    const bool had = HasFrame(i);
    Undo.Add(0, i, true);
    clsFrame& frame = Edit::Frame(i);
    if (!had) {
        Local::EFNo[size_t(i)] = i;
        frame.Index(i);
    }
    const core::FolderItem picture = Local::NowFramePack->File;
    if (!frame.UnPack(had)) {
        // Nothing of the file is kept: the image stays as it was (or missing), with no step left for
        // the load, and the project unchanged. A key frame without its picture is never loaded.
        const clsFrame::UnPackFault fault = frame.LastUnPackFault();
        const QString reason = frame.LoadFailure();
        Undo.Withdraw();
        ShowFramePictureFault(file, picture, fault, reason);
        return false;
    }
    frame.BLEFile(mLastFrameFile);
    frame.ViewScale(Local::NowFrameView.ViewScale);
    frame.ViewMode(Local::NowFrameView.ViewMode);
    Local::EFView[size_t(i)] = Local::NowFrameView.ViewRect;
    OldViewZone[size_t(i)] = Local::NowFrameView.ViewRect;
    DotProcess(i, frame.DotCount());
    return true;
}

bool clsEdit::LoadDotFile(int32_t i, const core::FolderItem& file) {
    if (!HasFrame(i)) {
        Edit::ProjectHost().ShowError(Edit::MainText(QStringLiteral("ImportDotErr")));
        return false;
    }
    Undo.Add(0, i, true);
    clsFrame& frame = Edit::Frame(i);
    if (!frame.ImportPointFile(file)) {
        Undo.Withdraw();
        return false;
    }
    DotProcess(i, frame.DotCount());
    return true;
}

void clsEdit::FinishLoad(int32_t i) {
    InitShowEditFrame(i, kNoPoint, kNoPoint);
    InitCreatePreview(false);
    CreatePreview();
    if (PickBoxVisible) {
        PickBoxVisible = false;
        SetNowDo(8);
    } else {
        SetNowDo(9);
    }
    RefreshStoryBoard();
    EditChangedRecorded();
    Edit::NowSeq().PushSF();
}

core::FolderItem clsEdit::GetEditingFrameInfo(const core::FolderItem& given) {
    core::FolderItem file = given;
    mLastFrameFile = core::FolderItem();
    Local::NowFramePack.reset();
    if (!file.Exists()) {
        if (Local::PROF && !Local::PROF->ProjectPath().NativePath().isEmpty())
            file = Local::PROF->ProjectPath().Child(given.Name());
        if (!Local::SourceReplacePath.NativePath().isEmpty()) file = Local::SourceReplacePath.Child(given.Name());
        if (!file.Exists() || file.IsFolder()) return core::FolderItem();
    }
    auto pack = std::make_shared<FramePack>();
    Local::FrameView view{};
    try {
        EditFrameFiles::Read(file, *pack, view);
    } catch (const ProjectVersionError&) {
        Edit::ProjectHost().ShowError(Edit::MainText(QStringLiteral("VersionError"), file.NativePath()));
        return core::FolderItem();
    } catch (const std::exception&) {
        // A damaged or cut-short file is refused like a missing one.
        return core::FolderItem();
    }
    Local::NowFramePack = pack;
    Local::NowFrameView = view;
    mLastFrameFile = file;
    return pack->File;
}

core::FolderItem clsEdit::SourceFile(int32_t i) const {
    if (i < 0 || i > 1 || !HasFrame(i)) return core::FolderItem();
    const clsFrame& frame = *Local::EF[size_t(i)];
    if (!frame.BLEFile().NativePath().isEmpty()) return frame.BLEFile();
    return frame.File;
}

namespace {

// The picture file as the user knows it: a copy unpacked from an XML project lies in the program's
// private folder, and stands for the file its reference names.
QFileInfo KnownSourceFile(const core::FolderItem& file) {
    return QFileInfo(ExtractedFiles::ReferenceOf(file).isEmpty() ? file.NativePath() : ShownFilePath(file));
}

}  // namespace

void clsEdit::LoadSource(int32_t i) {
    if (i < 0 || i > 1) return;
    const core::FolderItem from = SourceFile(i);
    const QFileInfo known = KnownSourceFile(from);
    core::FolderItem folder;
    QString name;
    if (!from.NativePath().isEmpty() && known.isAbsolute() && known.dir().exists()) {
        folder = core::FolderItem(known.absolutePath());
        name = known.fileName();
    } else if (!from.NativePath().isEmpty() && !OwnProjectFile().IsNull()) {
        // Where the picture was is gone: beside the project.
        folder = EditProjectName.Parent();
        name = known.fileName();
    } else if (Local::PROF) {
        folder = Local::PROF->SourcePath();
    }
    const core::FolderItem chosen = Edit::ProjectHost().AskOpenPicture(
        folder, name, Edit::MainText(QStringLiteral("Import"), Common::ShownWhole(i + 1)));
    if (chosen.NativePath().isEmpty()) return;
    if (Local::PROF) Local::PROF->SourcePath(chosen.Parent());
    SetEditFrame(i, chosen);
}
