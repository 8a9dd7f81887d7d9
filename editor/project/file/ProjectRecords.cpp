// The open, save and thumbnail orders over the containers.
#include "editor/project/file/ProjectRecords.h"

#include "editor/project/file/ProjectFileFactory.h"
#include "editor/project/file/ProjectFileXML.h"
#include "editor/project/file/RefFileManager.h"
#include "editor/project/records/RecordErrors.h"

namespace {

// Moves a whole project between its file and a ProjectContent, and can fetch the thumbnail alone.
// ProjectFileFactory picks a container for the file, and the calls on it must follow the order in
// which the file is laid out. Opening settles the version first, then unpacks embedded files, then
// fills the content. Exceptions end here as ProjectError codes. After a successful open the
// unpacked folder stays, named by content.Extraction, until RemoveExtraction is called.
bool VersionRead(int32_t version) { return version == HeadPack::kWrittenVersion || version == HeadPack::kOlderVersion; }

}  // namespace

QString ErrorKey(ProjectError error) {
    switch (error) {
    case ProjectError::None: return {};
    case ProjectError::FileLost: return QStringLiteral("FileLost");
    case ProjectError::VersionError: return QStringLiteral("VersionError");
    case ProjectError::OpenError: return QStringLiteral("OpenError");
    case ProjectError::SaveError: return QStringLiteral("SaveError");
    }
    // Reached only by a value outside the enumeration, since the switch has no default.
    return {};
}

// Clearing the field at the end makes a second call do nothing, so the failure paths may call this
// whether or not anything was unpacked.
void RemoveExtraction(ProjectContent& content) {
    if (content.Extraction.IsNull()) return;
    ExtractedFiles::ForgetFolder(content.Extraction);
    RefFileManager().RemoveFolder(content.Extraction);
    content.Extraction = {};
}

// Expects a fresh `content`: sequences are appended to the list, so earlier ones would stay in
// front of those read.
ProjectError OpenProjectRecords(const core::FolderItem& file, ProjectContent& content, bool keepThumb) {
    if (file.IsNull() || !file.Exists()) return ProjectError::FileLost;
    std::unique_ptr<IProjectFile> io;
    try {
        io = ProjectFileFactory::CreateFileIO(file);
        io->Open(file);
        io->ReadHead(content.Head);
        // A version that is not read stops the open before anything is unpacked.
        if (!VersionRead(content.Head.Version)) return ProjectError::VersionError;
        io->ReadRefFiles();
        // Noted before any record is read, so that a failure further down finds the folder to
        // remove.
        if (auto* xml = dynamic_cast<ProjectFileXML*>(io.get())) content.Extraction = xml->ExtractionFolder();
        if (content.Head.Version == HeadPack::kOlderVersion) {
            io->ReadMovie(content.Movie);
            io->PassThumbData(HeadPack::kOlderVersion);
        } else {
            if (keepThumb) content.Thumb = io->ReadThumb();
            else io->PassThumbData(HeadPack::kWrittenVersion);
            io->ReadMovie(content.Movie);
        }
        for (int32_t k = 0; k < content.Movie.SeqTotal; ++k) {
            auto sequence = std::make_unique<StoredSequence>();
            io->ReadSequence(k, *sequence);
            for (int i = 0; i < 2; ++i) {
                // A negative number means the sequence lacks that key frame and no frame record is
                // read for it: with EditNo 5 and -1, one frame goes to slot 0 and slot 1 stays
                // null.
                if (sequence->EditNo[size_t(i)] < 0) continue;
                auto frame = std::make_unique<FramePack>();
                io->ReadFrame(*frame);
                sequence->Frames[size_t(i)] = std::move(frame);
            }
            content.Sequences.push_back(std::move(sequence));
        }
        io->Close();
        return ProjectError::None;
    } catch (const ProjectVersionError&) {
        RemoveExtraction(content);
        return ProjectError::VersionError;
    } catch (const std::exception&) {
        RemoveExtraction(content);
        return ProjectError::OpenError;
    }
}

ProjectError SaveProjectRecords(const core::FolderItem& file, const ProjectContent& content) {
    try {
        std::unique_ptr<IProjectFile> io = ProjectFileFactory::CreateFileIO(file);
        io->Create(file, true);
        HeadPack head;
        head.ID = HeadPack::kProjectID;
        head.Version = HeadPack::kWrittenVersion;
        io->WriteHead(head);
        io->WriteThumb(content.Thumb);
        MoviePack movie = content.Movie;
        // The count comes from the list, not the stored record: a record saying 5 with 3 sequences
        // held is written as 3. Reading loops by this number.
        movie.SeqTotal = int32_t(content.Sequences.size());
        io->WriteMovie(movie);
        io->WriteSequenceListTag();
        for (const auto& sequence : content.Sequences) {
            io->WriteSequence(*sequence);
            for (const auto& frame : sequence->Frames) {
                if (frame) io->WriteFrame(*frame);
            }
        }
        io->WriteRefFiles();
        io->Close();
        return ProjectError::None;
    } catch (const std::exception&) {
        return ProjectError::SaveError;
    }
}

ProjectError ReadProjectThumb(const core::FolderItem& file, std::optional<QByteArray>& thumb) {
    thumb.reset();
    if (file.IsNull() || !file.Exists()) return ProjectError::FileLost;
    try {
        std::unique_ptr<IProjectFile> io = ProjectFileFactory::CreateFileIO(file);
        io->Open(file);
        HeadPack head;
        io->ReadHead(head);
        // The older version is refused too, because its thumbnail lies behind the movie record.
        if (head.Version != HeadPack::kWrittenVersion) return ProjectError::VersionError;
        thumb = io->ReadThumb();
        io->Close();
        return ProjectError::None;
    } catch (const std::exception&) {
        thumb.reset();
        return ProjectError::OpenError;
    }
}
