// Sequences read ahead of the reader: the reader is handed the same calls, the same records and the
// same failure as without looking ahead, whole files and cut ones alike, in both containers; and the
// key frames to come are told before the sequences ahead of them are handed over (an XML document's
// all before the first, as it is read whole).
#include "editor/project/file/ProjectOrder.h"
#include "tests/editor/project/ProjectFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace recordtest {
namespace {

using ReadAhead = ProjectSandbox;

// Keeps each call with what it was handed, and the key frames told to come with the number of
// calls made before.
class Journal : public ProjectReader {
public:
    explicit Journal(int32_t ahead) : mAhead(ahead) {}

    int32_t ReadAhead() const override { return mAhead; }
    void Coming(const FramePack& named) override {
        coming.push_back(named.File.Name().toStdString());
        comingAfter.push_back(calls.size());
    }
    void Movie(const MoviePack& record) override { calls.push_back("movie " + std::to_string(record.SeqTotal)); }
    SequencePack& NextSequence(int32_t index) override {
        calls.push_back("next " + std::to_string(index));
        return sequence = {};
    }
    void SequenceRead(int32_t index, SequencePack& record) override {
        calls.push_back("sequence " + std::to_string(index) + " " + record.Description.toStdString() + " " +
                        std::to_string(record.EditNo[0]) + std::to_string(record.EditNo[1]));
    }
    FramePack& NextFrame(int32_t index, int which) override {
        calls.push_back("next frame " + std::to_string(index) + "." + std::to_string(which));
        return frame = {};
    }
    void FrameRead(int32_t index, int which) override {
        calls.push_back("frame " + std::to_string(index) + "." + std::to_string(which) + " " +
                        frame.File.Name().toStdString() + " " + std::to_string(frame.TotalPT));
    }
    void SequenceDone(int32_t index) override { calls.push_back("done " + std::to_string(index)); }
    void Failed(const std::exception& error) override { calls.push_back(std::string("failed ") + error.what()); }

    std::vector<std::string> calls, coming;
    std::vector<size_t> comingAfter;

private:
    const int32_t mAhead;
    SequencePack sequence;
    FramePack frame;
};

// A project of `count` sequences over TwoSequences' key frames.
ProjectContent ManySequences(const ProjectContent& two, int count) {
    ProjectContent p;
    p.Head = two.Head;
    p.Movie = two.Movie;
    for (int k = 0; k < count; ++k) {
        auto s = std::make_unique<StoredSequence>();
        const StoredSequence& from = *two.Sequences[size_t(k % 2)];
        static_cast<SequencePack&>(*s) = from;
        s->Description = QStringLiteral("sequence %1").arg(k);
        for (size_t i = 0; i < 2; ++i)
            if (from.Frames[i]) s->Frames[i] = std::make_unique<FramePack>(*from.Frames[i]);
        p.Sequences.push_back(std::move(s));
    }
    p.Movie.SeqTotal = count;
    return p;
}

ProjectContent FiveSequences(const ProjectContent& two) { return ManySequences(two, 5); }

TEST_F(ReadAhead, HandsOverWhatAReadWithoutLookingAheadDoes) {
    const ProjectContent project = FiveSequences(TwoSequences());
    for (const QString& name : {QStringLiteral("p.blp"), QStringLiteral("p.xml")}) {
        const core::FolderItem file = Out(name);
        ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);
        Journal plain(0);
        ASSERT_EQ(ReadProject(file, plain), ProjectError::None);
        ASSERT_EQ(plain.calls.size(), 1u + 5 * 3 + 8 * 2) << name.toStdString();
        for (const int32_t ahead : {1, 2, 4, 100}) {
            Journal reader(ahead);
            EXPECT_EQ(ReadProject(file, reader), ProjectError::None);
            EXPECT_EQ(reader.calls, plain.calls) << name.toStdString() << " " << ahead;
            // Every key frame is told once, in the file's order: with sequence j - ahead, before
            // it is handed over and after sequence j - ahead - 1 was.
            std::vector<std::string> files;
            std::vector<size_t> nextAt;  // where "next j" stands, j the told key frame's sequence
            std::vector<size_t> sequenceAt;
            for (size_t at = 0; at < plain.calls.size(); ++at) {
                const std::string& call = plain.calls[at];
                if (call.rfind("next ", 0) == 0 && call.rfind("next frame", 0) != 0) sequenceAt.push_back(at);
                if (call.rfind("frame ", 0) != 0) continue;
                files.push_back(call.substr(10, call.rfind(' ') - 10));
                nextAt.push_back(sequenceAt.back());
            }
            ASSERT_EQ(reader.coming, files) << ahead;
            if (name.endsWith(QStringLiteral(".xml"))) {
                // An XML document is read into records whole before the first is handed over, so
                // that it can be let go of: every key frame is told right after the movie.
                for (size_t after : reader.comingAfter) EXPECT_EQ(after, 1u) << ahead;
                continue;
            }
            for (size_t c = 0; c < files.size(); ++c) {
                const size_t j = size_t(std::find(sequenceAt.begin(), sequenceAt.end(), nextAt[c]) - sequenceAt.begin());
                const size_t a = size_t(ahead);
                if (j >= a) {
                    EXPECT_LE(reader.comingAfter[c], sequenceAt[j - a]) << c;
                }
                if (j >= a + 1) {
                    EXPECT_GT(reader.comingAfter[c], sequenceAt[j - a - 1]) << c;
                }
            }
        }
        // Told all at once when the reader looks further ahead than the file goes.
        Journal all(100);
        ASSERT_EQ(ReadProject(file, all), ProjectError::None);
        for (size_t after : all.comingAfter) EXPECT_EQ(after, 1u) << name.toStdString();
    }
}

TEST_F(ReadAhead, ACutFileFailsWhereAndAsAReadWithoutLookingAheadDoes) {
    const core::FolderItem file = Out(QStringLiteral("whole.blp"));
    ASSERT_EQ(SaveProjectContent(file, FiveSequences(TwoSequences())), ProjectError::None);
    const std::string bytes = ReadBytes(file);
    const core::FolderItem cut = Out(QStringLiteral("cut.blp"));
    for (size_t n = 0; n < bytes.size(); n += 7) {
        WriteBytes(cut, bytes.substr(0, n));
        Journal plain(0);
        const ProjectError error = ReadProject(cut, plain);
        // Past the movie, a read stops right after the reader was asked for the record it failed in.
        if (plain.calls.size() > 2 && error == ProjectError::OpenError) {
            EXPECT_EQ(plain.calls.back().rfind("failed ", 0), 0u) << n;
            EXPECT_EQ(plain.calls[plain.calls.size() - 2].rfind("next ", 0), 0u) << n;
        }
        for (const int32_t ahead : {1, 3}) {
            Journal reader(ahead);
            EXPECT_EQ(ReadProject(cut, reader), error) << n;
            EXPECT_EQ(reader.calls, plain.calls) << n << " " << ahead;
        }
    }
}

TEST_F(ReadAhead, AnXmlRecordThatFailsStopsTheReaderWhereAReadWithoutLookingAheadDoes) {
    const core::FolderItem file = Out(QStringLiteral("whole.xml"));
    ASSERT_EQ(SaveProjectContent(file, FiveSequences(TwoSequences())), ProjectError::None);
    const std::string whole = ReadBytes(file);
    // The fourth sequence's key frames taken out of the document.
    size_t from = 0;
    for (int k = 0; k < 4; ++k) from = whole.find("<FrameList", from + 1);
    const size_t to = whole.find("</FrameList>", from);
    ASSERT_NE(to, std::string::npos);
    const core::FolderItem damaged = Out(QStringLiteral("damaged.xml"));
    WriteBytes(damaged, whole.substr(0, from) + whole.substr(to + std::string("</FrameList>").size()));
    Journal plain(0);
    ASSERT_EQ(ReadProject(damaged, plain), ProjectError::OpenError);
    ASSERT_EQ(plain.calls.back().rfind("failed ", 0), 0u);
    EXPECT_NE(std::find(plain.calls.begin(), plain.calls.end(), "done 2"), plain.calls.end());
    EXPECT_EQ(std::find(plain.calls.begin(), plain.calls.end(), "done 3"), plain.calls.end());
    for (const int32_t ahead : {1, 32}) {
        Journal reader(ahead);
        EXPECT_EQ(ReadProject(damaged, reader), ProjectError::OpenError) << ahead;
        EXPECT_EQ(reader.calls, plain.calls) << ahead;
    }
}

// A document of many sequences is read side by side in blocks: one that fails far into it still stops
// the reader right there, every sequence before it handed over and its key frames told, none after.
TEST_F(ReadAhead, AnXmlRecordFarIntoALongDocumentStopsTheReaderThere) {
    const ProjectContent project = ManySequences(TwoSequences(), 1200);
    const core::FolderItem file = Out(QStringLiteral("long.xml"));
    ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);
    const std::string whole = ReadBytes(file);
    Journal intact(32);
    ASSERT_EQ(ReadProject(file, intact), ProjectError::None);
    for (const int failing : {0, 511, 512, 700, 1199}) {
        // The key frames of sequence `failing` taken out of the document.
        size_t from = 0;
        for (int k = 0; k <= failing; ++k) from = whole.find("<FrameList", from + 1);
        const size_t to = whole.find("</FrameList>", from);
        ASSERT_NE(to, std::string::npos);
        const core::FolderItem damaged = Out(QStringLiteral("long-damaged.xml"));
        WriteBytes(damaged, whole.substr(0, from) + whole.substr(to + std::string("</FrameList>").size()));
        Journal reader(32);
        EXPECT_EQ(ReadProject(damaged, reader), ProjectError::OpenError) << failing;
        // What the intact read was handed up to the failing sequence's first key frame, then the failure.
        const std::string next = "next frame " + std::to_string(failing) + ".";
        const auto stop = std::find_if(intact.calls.begin(), intact.calls.end(),
                                       [&](const std::string& call) { return call.rfind(next, 0) == 0; });
        ASSERT_NE(stop, intact.calls.end()) << failing;
        std::vector<std::string> expected(intact.calls.begin(), std::next(stop));
        ASSERT_EQ(reader.calls.size(), expected.size() + 1) << failing;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), reader.calls.begin())) << failing;
        EXPECT_EQ(reader.calls.back().rfind("failed ", 0), 0u) << failing;
        size_t frames = 0;
        for (const std::string& call : expected) frames += call.rfind("frame ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(reader.coming.size(), frames) << failing;
        EXPECT_TRUE(std::equal(reader.coming.begin(), reader.coming.end(), intact.coming.begin())) << failing;
    }
}

}  // namespace
}  // namespace recordtest
