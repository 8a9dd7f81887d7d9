// The read and write orders over the containers.
#include "editor/project/file/ProjectOrder.h"

#include "editor/project/file/ProjectFileFactory.h"
#include "editor/project/file/ProjectFileXML.h"
#include "editor/project/file/SequencesAhead.h"
#include "editor/project/records/RefFileTable.h"

#include <memory>

namespace {

bool VersionRead(int32_t version) { return version == HeadPack::kWrittenVersion || version == HeadPack::kOlderVersion; }

// A binary head whose version is not read is an older or newer project when it carries the
// project's identifying text, and no project at all otherwise (a picture given a project's name).
// An XML document is a project's by its elements, which its reading checks.
ProjectError UnreadHead(const HeadPack& head, const IProjectFile& io) {
    if (dynamic_cast<const ProjectFileXML*>(&io)) return ProjectError::VersionError;
    return head.ID == HeadPack::kProjectID ? ProjectError::VersionError : ProjectError::NotProject;
}

// The container of the file, opened, with its head read.
std::unique_ptr<IProjectFile> OpenAtHead(const core::FolderItem& file, HeadPack& head) {
    std::unique_ptr<IProjectFile> io = ProjectFileFactory::CreateFileIO(file);
    io->Open(file);
    io->ReadHead(head);
    return io;
}

}  // namespace

QString ErrorKey(ProjectError error) {
    switch (error) {
    case ProjectError::None: return {};
    case ProjectError::FileLost: return QStringLiteral("FileLost");
    case ProjectError::VersionError: return QStringLiteral("VersionError");
    case ProjectError::NotProject: return QStringLiteral("NotProject");
    case ProjectError::OpenError: return QStringLiteral("OpenError");
    case ProjectError::SaveError: return QStringLiteral("SaveError");
    }
    return {};
}

void SettleFile(MovedPictures::Finder& moved, ProjectReader& reader, core::FolderItem& file) {
    const core::FolderItem named = moved.Settle(file);
    if (!named.IsNull()) reader.FileFound(named, file);
}

ProjectError ReadProject(const core::FolderItem& file, ProjectReader& reader) {
    if (file.IsNull() || !file.Exists()) return ProjectError::FileLost;
    try {
        HeadPack head;
        std::unique_ptr<IProjectFile> io = OpenAtHead(file, head);
        reader.Head(head);
        if (!VersionRead(head.Version)) return UnreadHead(head, *io);
        io->ReadRefFiles();
        auto* xml = dynamic_cast<ProjectFileXML*>(io.get());
        if (xml) reader.Unpacked(xml->ExtractionFolder());
        MoviePack movie;
        if (head.Version == HeadPack::kOlderVersion) {
            io->ReadMovie(movie);
            io->PassThumbData(HeadPack::kOlderVersion);
        } else {
            if (reader.KeepsThumb()) reader.Thumb(io->ReadThumb());
            else io->PassThumbData(HeadPack::kWrittenVersion);
            io->ReadMovie(movie);
        }
        MovedPictures::Finder moved(file);
        for (const std::shared_ptr<StuffPack>& layer : movie.mStuff)
            if (layer) SettleFile(moved, reader, layer->File);
        reader.Movie(movie);
        // An XML document is many times the size of its records: it is read into records whole and
        // let go of before the reader builds the first key frame and loads its picture.
        SequencesAhead sequences(*io, reader, movie.SeqTotal, moved, xml);
        for (int32_t k = 0; k < movie.SeqTotal; ++k) sequences.Hand(k);
        io->Close();
        return ProjectError::None;
    } catch (const ProjectVersionError& error) {
        reader.Failed(error);
        return ProjectError::VersionError;
    } catch (const std::exception& error) {
        reader.Failed(error);
        return ProjectError::OpenError;
    }
}

void WriteProject(IProjectFile& io, const core::FolderItem& file, ProjectSource& source) {
    io.Create(file, true);
    HeadPack head;
    head.ID = HeadPack::kProjectID;
    head.Version = HeadPack::kWrittenVersion;
    io.WriteHead(head);
    io.WriteThumb(source.Thumb());
    const MoviePack& movie = source.Movie();
    io.WriteMovie(movie);
    io.WriteSequenceListTag();
    const int32_t total = movie.SeqTotal;
    for (int32_t k = 0; k < total; ++k) {
        io.WriteSequence(source.Sequence(k));
        for (int i = 0; i < 2; ++i)
            if (const FramePack* frame = source.Frame(k, i)) io.WriteFrame(*frame);
    }
    io.WriteRefFiles();
    // Only a finished file takes the old one's place.
    io.Close();
}

void WriteProjectKeepingFiles(IProjectFile& io, const core::FolderItem& file, ProjectSource& source) {
    // An XML project embeds the files themselves.
    if (dynamic_cast<ProjectFileXML*>(&io)) {
        WriteProject(io, file, source);
        return;
    }
    ExtractedFiles::CopiesScope copies(MovedPictures::FilesFolder(file));
    WriteProject(io, file, source);
    copies.Keep();
}

ProjectError ReadProjectThumb(const core::FolderItem& file, std::optional<QByteArray>& thumb, QString* reason) {
    thumb.reset();
    if (reason) reason->clear();
    if (file.IsNull() || !file.Exists()) return ProjectError::FileLost;
    try {
        HeadPack head;
        std::unique_ptr<IProjectFile> io = OpenAtHead(file, head);
        if (!VersionRead(head.Version)) return UnreadHead(head, *io);
        if (head.Version != HeadPack::kWrittenVersion) return ProjectError::VersionError;
        thumb = io->ReadThumb();
        io->Close();
        return ProjectError::None;
    } catch (const std::exception& error) {
        thumb.reset();
        if (reason) *reason = QString::fromUtf8(error.what());
        return ProjectError::OpenError;
    }
}
