// Plain records as the reader and the source of the project order.
#include "editor/project/file/ProjectContent.h"

#include "editor/project/file/ProjectFileFactory.h"
#include "editor/project/file/RefFileManager.h"

namespace {

// Takes in the records as ReadProject delivers them and stores them in a ProjectContent, while
// ContentSource hands the same records back out when a project is written. Key frames go to the
// sequence added last, so a sequence's frames have to arrive before the next sequence is asked
// for.
class ContentReader : public ProjectReader {
public:
    ContentReader(ProjectContent& content, bool keepThumb) : mContent(content), mKeepThumb(keepThumb) {}

    bool KeepsThumb() const override { return mKeepThumb; }
    void Thumb(std::optional<QByteArray> thumb) override { mContent.Thumb = std::move(thumb); }
    void Head(const HeadPack& head) override { mContent.Head = head; }
    void Unpacked(const core::FolderItem& folder) override { mContent.Extraction = folder; }
    void Movie(const MoviePack& record) override { mContent.Movie = record; }
    SequencePack& NextSequence(int32_t) override {
        // Each sequence has its own allocation, so the reference returned stays valid when the
        // vector grows.
        mContent.Sequences.push_back(std::make_unique<StoredSequence>());
        return *mContent.Sequences.back();
    }
    void SequenceRead(int32_t, SequencePack&) override {}
    FramePack& NextFrame(int32_t, int frame) override {
        // `frame` is 0 or 1. Filling the slot is also what makes HasKeyFrame true for it.
        auto& slot = mContent.Sequences.back()->Frames[size_t(frame)];
        slot = std::make_unique<FramePack>();
        return *slot;
    }
    void FrameRead(int32_t, int) override {}
    void Failed(const std::exception& error) override { mWhy = error.what(); }

    std::string mWhy;

private:
    ProjectContent& mContent;
    bool mKeepThumb;
};

class ContentSource : public ProjectSource {
public:
    explicit ContentSource(const ProjectContent& content) : mContent(content), mMovie(content.Movie) {
        // The count comes from the list, not the stored record: a movie read with 5 sequences and
        // cut to 3 is written with 3. Set in a copy, as `content` is const.
        mMovie.SeqTotal = int32_t(content.Sequences.size());
    }

    std::optional<QByteArray> Thumb() override { return mContent.Thumb; }
    const MoviePack& Movie() override { return mMovie; }
    const SequencePack& Sequence(int32_t index) override { return *mContent.Sequences[size_t(index)]; }
    const FramePack* Frame(int32_t index, int frame) override {
        return mContent.Sequences[size_t(index)]->Frames[size_t(frame)].get();
    }

private:
    const ProjectContent& mContent;
    MoviePack mMovie;
};

}  // namespace

void RemoveExtraction(ProjectContent& content) {
    if (content.Extraction.IsNull()) return;
    ExtractedFiles::ForgetFolder(content.Extraction);
    RefFileManager().RemoveFolder(content.Extraction);
    // Emptied so that a second call returns at once.
    content.Extraction = {};
}

ProjectError OpenProjectContent(const core::FolderItem& file, ProjectContent& content, bool keepThumb, std::string* why) {
    ContentReader reader(content, keepThumb);
    const ProjectError error = ReadProject(file, reader);
    // Set on success too, then to "", whereas SaveProjectContent leaves `why` alone unless it
    // fails.
    if (why) *why = reader.mWhy;
    // Works after a partial read because Unpacked has already noted the folder in `content`.
    if (error != ProjectError::None) RemoveExtraction(content);
    return error;
}

ProjectError SaveProjectContent(const core::FolderItem& file, const ProjectContent& content, std::string* why) {
    try {
        ContentSource source(content);
        // Inside the try, so a null `file`, refused by CreateFileIO with std::invalid_argument,
        // also ends as SaveError.
        WriteProjectKeepingFiles(*ProjectFileFactory::CreateFileIO(file), file, source);
        return ProjectError::None;
    } catch (const std::exception& error) {
        if (why) *why = error.what();
        return ProjectError::SaveError;
    }
}
