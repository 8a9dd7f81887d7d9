// Saving the project: the live movie written in the project order through the container the
// file's name chooses; the thumbnail strip of
// a normal save; the editor's state after a normal save.
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/edit/EditControls.h"
#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalProjectFilter.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/LiveProject.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/file/ProjectFileFactory.h"
#include "editor/project/file/ProjectOrder.h"
#include "editor/project/records/RefFileTable.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <memory>
#include <optional>

namespace {

constexpr int32_t kCell = 32;
constexpr int32_t kCellStep = 34;
constexpr int32_t kMaxCells = 16;

// The duplicate test of the thumbnail walk: the same picture with the same crop.
bool SameThumb(const clsFrame& a, const clsFrame& b) {
    return a.File.NativePath() == b.File.NativePath() && a.FramePosX() == b.FramePosX() &&
           a.FramePosY() == b.FramePosY() && a.FrameWidth() == b.FrameWidth() && a.FrameHeight() == b.FrameHeight() &&
           a.Flip() == b.Flip() && a.Rotate() == b.Rotate();
}

}  // namespace

QByteArray clsEdit::ProjectThumbStrip() {
    clsMovie& movie = Edit::Movie();
    const int32_t start = Local::NOWSEQ ? Local::NOWSEQ->Index() : -1;
    std::vector<QImage> cells;
    std::shared_ptr<clsFrame> kept;
    try {
        for (int32_t k = 0; k <= movie.SeqTotal - 1 && int32_t(cells.size()) < kMaxCells; ++k) {
            movie.SeqSwitchOnly(k);
            for (size_t j = 0; j < 2 && int32_t(cells.size()) < kMaxCells; ++j) {
                const std::shared_ptr<clsFrame> frame = Local::EF[j];
                if (!frame) continue;
                if (kept && SameThumb(*frame, *kept)) continue;
                int32_t w = frame->FrameWidth();
                int32_t h = frame->FrameHeight();
                Common::CalcBestWH(w, h, kCell, kCell);
                // A crop more than 32 times wider than high (or the reverse) gives an empty cell.
                Declares::EnginePicture picture(std::max(w, 1), std::max(h, 1));
                picture.Image().fill(Qt::transparent);
                if (w > 0 && h > 0) {
                    Declares::libImageSetViewHeight(h);
                    frame->ShowFrameThumb(picture, 0, 0, w, h);
                    cells.push_back(picture.Image().copy(0, 0, w, h));
                } else {
                    cells.push_back(QImage());
                }
                kept = frame;
            }
        }
    } catch (...) {
        if (start >= 0) movie.SeqSwitchOnly(start);
        throw;
    }
    if (start >= 0) movie.SeqSwitchOnly(start);
    // No key frame at all: an empty thumbnail.
    if (cells.empty()) return QByteArray();
    const int32_t n = int32_t(cells.size());
    QImage strip(kCellStep * n - 2, kCell, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        QPainter g(&strip);
        for (int32_t i = 0; i < n; ++i) {
            const QImage& cell = cells[size_t(i)];
            if (cell.isNull()) continue;
            const double x = kCellStep * i + (kCell - cell.width()) / 2.0;
            const double y = (kCell - cell.height()) / 2.0;
            g.drawImage(QPointF(x, y), cell);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!strip.save(&buffer, "PNG")) throw std::runtime_error("the thumbnail cannot be encoded");
    return bytes;
}

bool clsEdit::ProjectSave(const core::FolderItem& file, bool autosave) {
    ProjectBusyScope busy(*this);
    EditProjectHost& project = Edit::ProjectHost();
    if (!autosave) Common::MouseWait();
    int32_t start = -1;
    try {
        clsMovie& movie = Edit::Movie();
        if (Local::NOWSEQ) {
            Local::NOWSEQ->PushSF();
            start = Local::NOWSEQ->Index();
        }
        // The autosave's name is fixed: a link put in its place is replaced, never followed.
        if (autosave && QFileInfo(file.NativePath()).isSymLink()) QFile::remove(file.NativePath());
        std::unique_ptr<IProjectFile> io = ProjectFileFactory::CreateFileIO(file);
        // The live movie as the source, with the thumbnail strip of a normal save.
        class EditorSource : public LiveProjectSource {
        public:
            EditorSource(clsEdit& edit, clsMovie& movie, bool autosave) : LiveProjectSource(movie), mEdit(edit), mAutosave(autosave) {}
            std::optional<QByteArray> Thumb() override {
                if (mAutosave) return std::nullopt;
                return mEdit.ProjectThumbStrip();
            }

        private:
            clsEdit& mEdit;
            const bool mAutosave;
        };
        EditorSource source(*this, movie, autosave);
        // Only a finished file takes the old one's place; a container dropped on a failure
        // leaves the old file as it was. A project that names its pictures by path keeps copies
        // of those unpacked from XML projects beside it: the unpacked files go when the project
        // is closed. The autosave names the user's own pictures where they still are, the
        // unpacked copies only of those that are nowhere else; they stay while it may be
        // recovered.
        if (autosave) {
            const ExtractedFiles::OriginalsScope originals;
            WriteProject(*io, file, source);
        } else {
            WriteProjectKeepingFiles(*io, file, source);
        }
        if (start >= 0) movie.SeqSwitchOnly(start);
    } catch (const std::exception& error) {
        qWarning("Blendivore: %s cannot be saved: %s", qPrintable(file.NativePath()), error.what());
        try {
            if (start >= 0 && Local::MORPH) Local::MORPH->SeqSwitchOnly(start);
        } catch (const std::exception&) {
        }
        Common::MouseNormal();
        project.ShowError(Common::WithFileReason(Edit::MainText(QStringLiteral("SaveError"), file.NativePath()),
                                                 file.NativePath(), QString::fromUtf8(error.what())));
        return false;
    }
    if (autosave) return true;
    Common::MouseNormal();
    EditProjectName = file;
    if (Local::PROF) Local::PROF->AddFileRencent(file);
    ShowProjectTitle();
    EditNoChanged();
    project.StopAutoSaveTimer();
    RemoveAutoSave();
    return true;
}

core::FolderItem clsEdit::OwnProjectFile() const {
    if (EditProjectName.NativePath().isEmpty() || Local::IsInstalledFile(EditProjectName)) return {};
    return EditProjectName;
}
