// Writing image 1 or image 2 out of the project: as an edit-frame file, a face-library item, the
// dot-data file or the edited picture, from the Image menu's Export and Save to Face Library.
#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/bindings/ExportReason.h"
#include "editor/edit/EditControls.h"
#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/EditScopes.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/project/file/EditFrameFile.h"
#include "editor/foundation/ShownNumbers.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int32_t kThumbSide = 64;

// The file named, and on a line of its own why it could not be written.
void ShowExportError(const core::FolderItem& file, const QString& reason) {
    const QString path = file.NativePath();
    Edit::ProjectHost().ShowError(Common::WithFileReason(Edit::MainText(QStringLiteral("ExportErr"), path), path, reason));
}

// The key frame as edited, fitted into 64 x 64, as PNG bytes; empty when it cannot be drawn.
QByteArray FaceThumb(clsFrame& frame) {
    int32_t w = frame.FrameWidth(), h = frame.FrameHeight();
    if (w <= 0 || h <= 0) return {};
    Common::CalcBestWH(w, h, kThumbSide, kThumbSide);
    // Fitting a very long, thin picture can round its short side down to nothing: 1000 x 5 scaled
    // to a width of 64 is 0.32 high. Each side therefore keeps at least one pixel.
    w = std::max(w, 1);
    h = std::max(h, 1);
    Declares::EnginePicture picture(w, h);
    // Pixels the drawing does not touch must have a defined value, and the PNG keeps them
    // transparent.
    picture.Image().fill(Qt::transparent);
    frame.ShowFrameDirect(picture, 0, 0, w, h);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.Image().save(&buffer, "PNG")) return {};
    return png;
}

}  // namespace

// False means that nothing usable was written. A bad index or a missing image returns it silently,
// while a failure during the work has already been shown to the user, so callers add no message.
bool clsEdit::ExportBLE(const core::FolderItem& file, int32_t i, bool faceItem) {
    if (i < 0 || i > 1 || !HasFrame(i)) return false;
    clsFrame& frame = Edit::Frame(i);
    try {
        EditFrameFiles::FaceBlock face;
        if (faceItem) {
            face.Name = Common::FilePureName(file.Name());
            face.Thumb = FaceThumb(frame);
            // Thrown before the write begins, so a face without a thumbnail leaves no file behind;
            // the catch below reports it.
            if (face.Thumb.isEmpty()) throw std::runtime_error("the thumbnail cannot be drawn");
        }
        // The view goes through the shared NowFrameView, which keeps these values afterwards. The
        // rectangle comes from the editor's own table, the scale and mode from the frame.
        Local::NowFrameView.ViewRect = Local::EFView[size_t(i)];
        Local::NowFrameView.ViewScale = frame.ViewScale();
        Local::NowFrameView.ViewMode = frame.ViewMode();
        EditFrameFiles::Write(file, frame, Local::NowFrameView, faceItem ? &face : nullptr);
    } catch (const std::exception& e) {
        // The pointer may still be the busy one set by ExportEditingFrame, so it goes back to
        // normal before the message waits for the user.
        Common::MouseNormal();
        ShowExportError(file, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// The extension alone picks the writer, compared in lower case, so "Face.BLE" is written as "ble".
// Whatever is neither "ble" nor "bld" goes to the engine as a picture.
void clsEdit::ExportEditingFrame(const core::FolderItem& file, int32_t i) {
    if (i < 0 || i > 1 || !HasFrame(i)) return;
    Edit::BusyCursor busy;
    const QString ext = Common::FileEXT(file.Name()).toLower();
    bool written = false;
    if (ext == QLatin1String("ble")) {
        written = ExportBLE(file, i, false);
    } else if (ext == QLatin1String("bld")) {
        written = Edit::Frame(i).ExportPointFile(file);
    } else {
        // The quality is a setting of the engine rather than an argument of the save, so it has to
        // be set first.
        if (Local::PROF) Declares::libMorphSaveSetQuality(Local::PROF->JPEGQuality());
        written = Declares::libKeyFrameSaveFrame(Edit::Frame(i).Index(), file);
        if (!written) {
            Common::MouseNormal();
            ShowExportError(file, Declares::LastExportReason());
        }
    }
    // Only a format that was really written is remembered.
    if (written && Local::PROF) Local::PROF->EditingFrameFormat(ext);
}

void clsEdit::ExportImage(int32_t i) {
    if (i < 0 || i > 1 || !HasFrame(i)) return;
    // The dialog starts in the project's folder; a project without a file, or a path without a
    // parent, falls back to the profile's project folder.
    core::FolderItem folder = EditProjectName.NativePath().isEmpty() ? core::FolderItem() : EditProjectName.Parent();
    if (folder.NativePath().isEmpty() && Local::PROF) folder = Local::PROF->ProjectPath();
    const QString name = Common::FilePureName(Edit::Frame(i).File.Name());
    const QString filter = Common::JoinFilters({Local::SaveGraphFilter, Common::DialogFilter(Local::fileTypes[3]),
                                                Common::DialogFilter(Local::fileTypes[4])});
    const core::FolderItem chosen = Edit::ProjectHost().AskSaveFile(
        folder, name, filter, Edit::MainText(QStringLiteral("Export"), Common::ShownWhole(i + 1)));
    if (chosen.NativePath().isEmpty()) return;
    ExportEditingFrame(chosen, i);
}

void clsEdit::ExportFaceLib(int32_t i) {
    if (i < 0 || i > 1 || !HasFrame(i) || !Local::PROF) return;
    const core::FolderItem folder = Local::PROF->FaceLibPath();
    const QString base = Common::FilePureName(Edit::Frame(i).File.Name());
    core::FolderItem candidate = folder.Child(base + QStringLiteral(".blb"));
    // An existing face is not overwritten. Each try adds a new random number to the original base,
    // not to the last candidate: a draw of 0.0042 gives 42, so "anna" becomes "anna0042.blb".
    while (candidate.Exists()) {
        const int digits = int(std::lround(QRandomGenerator::global()->generateDouble() * 10000.0));
        candidate = folder.Child(base + QStringLiteral("%1.blb").arg(digits, 4, 10, QLatin1Char('0')));
    }
    if (!ExportBLE(candidate, i, true)) return;
    // The name comes from the candidate finally written, which may carry added digits, and is set
    // before the library is shown.
    Local::FaceLibLocateDest = candidate.Name();
    Edit::ProjectHost().ShowFaceLibrary();
}
