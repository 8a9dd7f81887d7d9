// make_sample_projects: writes the sample projects of the File menu into the samples folder of an
// application folder, as binary project files whose key frames name the sample pictures already
// drawn there (make_sample_pictures) and carry dots and connect lines on the features drawn.
//
//   make_sample_projects APPLICATION_FOLDER
//
// The same build writes the same bytes. Nothing is read from or written to the user's settings.
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/project/file/ProjectContent.h"
#include "tools/samples/picture_size.h"
#include "tools/samples/sample_projects.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int kViewFit = 11;  // the zoom mode of a new key frame and preview
constexpr int kThumbCell = 32;
constexpr int kThumbStep = 34;
constexpr int kThumbCells = 16;

std::unique_ptr<FramePack> KeyFrame(const core::FolderItem& folder, const samples::SampleKeyFrame& key,
                                    const std::vector<std::pair<int, int>>& lines) {
    auto frame = std::make_unique<FramePack>();
    frame->File = folder.Child(key.picture);
    frame->mSourceSize = {samples::kPictureWidth, samples::kPictureHeight};
    frame->mCrop.Zone = {0, 0, float(samples::kPictureWidth), float(samples::kPictureHeight)};
    frame->DotCount(int32_t(key.dots.size()));
    for (size_t i = 0; i < key.dots.size(); ++i) {
        frame->PT[i].x = float(key.dots[i].x());
        frame->PT[i].y = float(key.dots[i].y());
        frame->PT[i].Status = 0;  // paired with the dot of the same number in the other key frame
    }
    frame->TotalCL = int32_t(lines.size());
    for (const auto& [a, b] : lines) frame->CL.push_back({int16_t(a), int16_t(b), 0});
    return frame;
}

// The thumbnail strip a save stores: one 32 x 32 cell per key frame, 2 pixels apart, a key frame
// that shows the same picture as the one before it left out, at most 16 cells.
std::optional<QByteArray> ThumbStrip(const ProjectContent& project) {
    std::vector<QImage> cells;
    QString previous;
    for (const auto& sequence : project.Sequences) {
        for (const auto& frame : sequence->Frames) {
            if (!frame || cells.size() == kThumbCells) continue;
            const QString file = frame->File.NativePath();
            if (file == previous) continue;
            previous = file;
            QImage picture(file);
            if (picture.isNull()) return std::nullopt;
            int32_t w = frame->SourceWidth(), h = frame->SourceHeight();
            Common::CalcBestWH(w, h, kThumbCell, kThumbCell);
            cells.push_back(picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    if (cells.empty()) return std::nullopt;
    QImage strip(kThumbStep * int(cells.size()) - 2, kThumbCell, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter g(&strip);
    for (size_t i = 0; i < cells.size(); ++i) {
        const QImage& cell = cells[i];
        g.drawImage(QPointF(kThumbStep * double(i) + (kThumbCell - cell.width()) / 2.0, (kThumbCell - cell.height()) / 2.0), cell);
    }
    g.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!strip.save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

ProjectContent Project(const core::FolderItem& folder, const samples::SampleProject& sample) {
    ProjectContent project;
    project.Movie.ProjectType = sample.projectType;
    project.Movie.SizeMode = 0;  // the first key frame's size
    project.Movie.mSize = {samples::kPictureWidth, samples::kPictureHeight};
    project.Movie.AutoLoop = true;
    project.Movie.AutoReverse = sample.projectType == 0 && sample.sequences.size() == 1;
    project.Movie.mNowSeqNo = 0;
    int n = 0;
    for (const samples::SampleSequence& s : sample.sequences) {
        auto sequence = std::make_unique<StoredSequence>();
        sequence->Description = QStringLiteral("Seq.%1").arg(++n);
        sequence->Visible = true;
        sequence->mFrames = s.frames;
        sequence->StayFrames = {s.stayBefore, s.stayAfter};
        sequence->mMorphType = s.morphType;
        sequence->EditNo = {0, 1};
        sequence->EditViewMode = {kViewFit, kViewFit, kViewFit};
        sequence->Frames[0] = KeyFrame(folder, s.source, s.lines);
        sequence->Frames[1] = KeyFrame(folder, s.target, s.lines);
        project.Sequences.push_back(std::move(sequence));
    }
    project.Movie.SeqTotal = int32_t(project.Sequences.size());
    project.Thumb = ThumbStrip(project);
    return project;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_sample_projects APPLICATION_FOLDER\n");
        return 2;
    }
    const core::FolderItem application(QFileInfo(args[1]).absoluteFilePath());
    // Settings that name files as the installed editor does, read from nowhere.
    const ProfilePlaces places{application, application.Child(QStringLiteral(".no-settings")),
                               application.Child(QStringLiteral(".no-documents"))};
    Local::PROF = std::make_shared<clsProfile>(places, clsProfile::NothingMade{});
    const core::FolderItem folder = Local::PROF->SamplesPath();

    for (const samples::SampleProject& sample : samples::Projects()) {
        const ProjectContent project = Project(folder, sample);
        if (!project.Thumb) {
            std::fprintf(stderr, "cannot make the thumbnail of %s from the pictures in %s\n", qPrintable(sample.name),
                         qPrintable(folder.NativePath()));
            return 1;
        }
        const core::FolderItem file = folder.Child(sample.name + QStringLiteral(".blp"));
        if (SaveProjectContent(file, project) != ProjectError::None) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.NativePath()));
            return 1;
        }
        for (const auto& [original, copy] : samples::ProjectCopies()) {
            if (original != sample.name) continue;
            if (SaveProjectContent(folder.Child(copy + QStringLiteral(".blp")), project) != ProjectError::None) {
                std::fprintf(stderr, "cannot write %s.blp\n", qPrintable(copy));
                return 1;
            }
        }
    }
    Local::PROF.reset();
    return 0;
}
