// The binary project file: its head and layout byte for byte, the sequence and movie records with
// their keeping rules, the version-10 file of an independent writer, versions that are not read,
// thumbnails, damaged files, round trips and a save that fails.
#include "editor/project/file/ProjectFileBinary.h"
#include "editor/project/file/ProjectFileFactory.h"
#include "editor/project/file/ProjectFileXML.h"
#include "editor/project/records/RecordErrors.h"
#include "tests/editor/project/ProjectFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>

#include <cmath>
#include <cstring>

namespace recordtest {
namespace {

using namespace handmade;
using ProjectBinary = ProjectSandbox;

// A new sequence and a new movie are held against records put together by hand, so a field that is
// added, moved or resized shows here first. Sizes come before contents, as a wrong length would
// shift everything compared after it.
TEST_F(ProjectBinary, RecordsOfNewSequencesAndMoviesByteForByte) {
    StoredSequence sequence;
    // Both key frame numbers are set to the -1 that the handmade record is asked for; -1 marks a
    // key frame that is not there.
    sequence.EditNo = {-1, -1};
    const std::string s = BinaryOf(static_cast<const SequencePack&>(sequence));
    EXPECT_EQ(s.size(), 336u);
    EXPECT_EQ(Hex(s), Hex(EmptySequence(-1, -1)));

    MoviePack movie;
    // Four different values, so that two fields written in each other's place cannot go unseen.
    movie.mCrop.x = 1;
    movie.mCrop.y = 2;
    movie.mCrop.w = 3;
    movie.mCrop.h = 4;
    const std::string m = BinaryOf(movie);
    ASSERT_EQ(m.size(), 292u);
    // The crop rectangle after 22 bytes and seven layers: y first, then x, w, h.
    EXPECT_EQ(Hex(m.substr(22 + 7 * 18, 16)), "02 00 00 00 01 00 00 00 03 00 00 00 04 00 00 00");
    // With the crop's 16 bytes at offset 148 (22 + 7 * 18) zeroed, the rest of the record must
    // equal that of a movie with nothing set.
    std::string blank = m;
    std::memset(&blank[22 + 7 * 18], 0, 16);
    EXPECT_EQ(Hex(blank), Hex(EmptyMovie(0)));
}

// The layout is checked by reading the records one by one with their own readers, not through the
// project reader, so a mistake that the project's writer and reader share would still be seen.
TEST_F(ProjectBinary, TheFileLaysOutHeadThumbnailMovieAndSequences) {
    ProjectContent project = TwoSequences();
    project.Thumb.reset();  // as the autosave writes it
    const core::FolderItem file = Out(QStringLiteral("p.blp"));
    ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);
    const std::string bytes = ReadBytes(file);
    // The head takes 16 bytes and the thumbnail's size the next 4; a project without a thumbnail
    // writes the size 0 and no bytes after it, so the movie starts at 20.
    EXPECT_EQ(Hex(bytes.substr(0, 20)), Hex(Head(11) + Int32(0)));

    MoviePack movie;
    const std::string movieBytes = bytes.substr(20);
    // The rest parses as the movie, sequence 0 with two frames, sequence 1 with one.
    QByteArray data = QByteArray::fromStdString(movieBytes);
    // The buffer reads from the array it points to without owning it, so data has to live as long
    // as the stream is used.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    core::BinaryStream stream(buffer);
    movie.ReadFromFile(stream);
    EXPECT_EQ(movie.SeqTotal, 2);
    StoredSequence first, second;
    first.ReadFromFile(stream);
    // The two numbers tell which key frames follow the sequence: 0 or above means a frame record
    // comes, -1 means none. Two frames must therefore be read here before the second sequence.
    EXPECT_EQ(first.EditNo[0], 0);
    EXPECT_EQ(first.EditNo[1], 0);
    FramePack a, b, c;
    a.ReadFromFile(stream);
    b.ReadFromFile(stream);
    second.ReadFromFile(stream);
    // Only key frame 1 follows this time. Reading two frames would run past the end, and reading
    // none would leave the stream short of it.
    EXPECT_EQ(second.EditNo[0], -1);
    EXPECT_EQ(second.EditNo[1], 0);
    c.ReadFromFile(stream);
    // Nothing may be left over: a record that reads fewer bytes than it wrote would fail here even
    // if its values looked right.
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_EQ(c.File, ProjectFolder().Child(QStringLiteral("anna.png")));
}

// The values compared are ones a default record would hardly hold, and empty places are checked
// beside filled ones (curve 0 and curve 1, the second sequence's key frames), so that nothing
// slides into a neighbouring slot.
TEST_F(ProjectBinary, ProjectsComeBackWhole) {
    const ProjectContent project = TwoSequences();
    const core::FolderItem file = Out(QStringLiteral("p.blp"));
    ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);
    ProjectContent back;
    ASSERT_EQ(OpenProjectContent(file, back, true), ProjectError::None);
    EXPECT_EQ(back.Head.ID, QStringLiteral("Blendivore"));
    EXPECT_EQ(back.Head.Version, 11);
    EXPECT_EQ(back.Thumb, project.Thumb);
    EXPECT_EQ(back.Movie.Width(), 640);
    EXPECT_EQ(back.Movie.mpSeqNo, 1);
    EXPECT_EQ(back.Movie.mCrop.StringValue(true), project.Movie.mCrop.StringValue(true));
    ASSERT_TRUE(back.Movie.mStuff[5]);
    // The cast compares the bits: as a signed 32-bit number 0xFF336699 is negative and would not
    // compare cleanly with the unsigned literal.
    EXPECT_EQ(uint32_t(back.Movie.mStuff[5]->Para1), 0xFF336699u);
    EXPECT_EQ(back.Movie.mStuff[0]->File, project.Movie.mStuff[0]->File);
    ASSERT_EQ(back.Sequences.size(), 2u);
    const StoredSequence& s = *back.Sequences[0];
    EXPECT_EQ(s.Description, QStringLiteral("Anna to Ben"));
    EXPECT_EQ(s.mMorphType, 1542);
    EXPECT_EQ(s.EditViewScale[1], 1.25f);
    EXPECT_EQ(s.EditZone[2].x, -20);
    EXPECT_FALSE(s.mCurve[0]);
    ASSERT_TRUE(s.mCurve[1]);
    EXPECT_TRUE(s.mTrack && s.mCamera && s.mSeqStuff[1] && s.mCaption);
    ASSERT_TRUE(s.Frames[0] && s.Frames[1]);
    EXPECT_EQ(s.Frames[1]->File, ProjectFolder().Child(QStringLiteral("ben.jpg")));
    EXPECT_EQ(s.Frames[0]->PT[0].y, 12.25f);
    EXPECT_FALSE(back.Sequences[1]->Frames[0]);
    EXPECT_TRUE(back.Sequences[1]->Frames[1]);

    // Written again, the file is the same byte for byte.
    back.Movie.mNowSeqNo = back.Movie.mpSeqNo;
    const core::FolderItem again = Out(QStringLiteral("again.blp"));
    ASSERT_EQ(SaveProjectContent(again, back), ProjectError::None);
    EXPECT_EQ(ReadBytes(again), ReadBytes(file));
}

TEST_F(ProjectBinary, AVersion10FileOfAnIndependentWriterOpens) {
    // Head 10, the movie, a thumbnail area of a 101 x 2 block (612 bytes) and the end block, then a
    // sequence whose key frame 0 is missing and its one frame.
    std::string thumb = Int16(101) + Int16(2) + std::string(304 * 2, '\x7F') + Int16(0) + Int16(0);
    // The block is 4 bytes of width and height and 2 rows of 304 bytes: 101 * 3 = 303, rounded up
    // to a multiple of 4. That makes 612, and the end block of two zeros adds 4.
    ASSERT_EQ(thumb.size(), 616u);
    // In version 10 the thumbnail area comes after the movie, where version 11 has it before. The
    // 7 in the sequence is no index into the file; being no -1, it just says that a frame follows.
    const std::string bytes = Head(10) + EmptyMovie(1) + thumb + EmptySequence(-1, 7) + EmptyFrame();
    const core::FolderItem file = Out(QStringLiteral("old.BLP"));
    WriteBytes(file, bytes);
    ProjectContent back;
    ASSERT_EQ(OpenProjectContent(file, back), ProjectError::None);
    EXPECT_EQ(back.Head.Version, 10);
    ASSERT_EQ(back.Sequences.size(), 1u);
    EXPECT_FALSE(back.Sequences[0]->Frames[0]);
    EXPECT_TRUE(back.Sequences[0]->Frames[1]);

    // A thumbnail area of only the end block; a last block that runs to the end of the file.
    WriteBytes(file, Head(10) + EmptyMovie(0) + Int16(0) + Int16(0));
    EXPECT_EQ(OpenProjectContent(file, back), ProjectError::None);
    // A block of 3 x 1 needs one row of 3 * 3 = 9 bytes, rounded up to 12. The file ends right
    // there with no end block, and that is accepted.
    WriteBytes(file, Head(10) + EmptyMovie(0) + Int16(3) + Int16(1) + std::string(12, '\0'));
    EXPECT_EQ(OpenProjectContent(file, back), ProjectError::None);
}

// The versions on either side of 10 and 11 are tried, with zero and a negative one. The text after
// the head is no movie, so VersionError instead of OpenError shows that the version is judged
// before anything else is parsed.
TEST_F(ProjectBinary, VersionsThatAreNotReadStopAfterTheHead) {
    for (int version : {9, 12, 0, -1}) {
        const core::FolderItem file = Out(QStringLiteral("v.blp"));
        WriteBytes(file, Head(version) + "anything at all");
        ProjectContent back;
        EXPECT_EQ(OpenProjectContent(file, back), ProjectError::VersionError) << version;
        std::optional<QByteArray> thumb;
        EXPECT_EQ(ReadProjectThumb(file, thumb), ProjectError::VersionError) << version;
    }
    EXPECT_EQ(ErrorKey(ProjectError::VersionError), QStringLiteral("VersionError"));
    ProjectContent none;
    // A file that is not there has an error of its own, apart from one that is there but cannot be
    // read.
    EXPECT_EQ(OpenProjectContent(Out(QStringLiteral("missing.blp")), none), ProjectError::FileLost);
}

TEST_F(ProjectBinary, Thumbnails) {
    ProjectContent project = TwoSequences();
    const core::FolderItem file = Out(QStringLiteral("t.blp"));
    ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);
    std::optional<QByteArray> thumb;
    ASSERT_EQ(ReadProjectThumb(file, thumb), ProjectError::None);
    EXPECT_EQ(thumb, project.Thumb);
    project.Thumb.reset();
    ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);
    // thumb still holds the bytes of the first reading, so the check below also proves that a
    // project without a thumbnail clears what the caller passed in.
    ASSERT_EQ(ReadProjectThumb(file, thumb), ProjectError::None);
    EXPECT_FALSE(thumb);
}

TEST_F(ProjectBinary, DamagedFilesFailToOpen) {
    const core::FolderItem file = Out(QStringLiteral("d.blp"));
    // Each file breaks one rule and is otherwise well formed up to that point. The sizes claimed
    // are far beyond what is there: 32767 sequences of at least 336 bytes would need 11009712
    // bytes, and the file has 336 after its movie.
    const struct {
        const char* name;
        // A std::string and not a C string, because the records are full of zero bytes that would
        // end a C string early.
        std::string bytes;
    } cases[] = {
        {"a negative thumbnail size", Head(11) + Int32(-5) + EmptyMovie(0)},
        {"a thumbnail past the end", Head(11) + Int32(1 << 30) + EmptyMovie(0)},
        {"a negative old thumbnail block", Head(10) + EmptyMovie(0) + Int16(-1) + Int16(5)},
        {"an old thumbnail block past the end", Head(10) + EmptyMovie(0) + Int16(100) + Int16(100) + "xx"},
        {"a negative sequence count", Head(11) + Int32(0) + EmptyMovie(-1)},
        {"more sequences than the file holds", Head(11) + Int32(0) + EmptyMovie(32767) + EmptySequence(-1, -1)},
        {"a frame the sequence counts but the file lacks", Head(11) + Int32(0) + EmptyMovie(1) + EmptySequence(0, -1)},
        {"only a head", Head(11)},
        {"half a head", Head(11).substr(0, 9)},
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        ProjectContent back;
        EXPECT_EQ(OpenProjectContent(file, back), ProjectError::OpenError) << c.name;
    }
}

// The movie's sequence count is held against the bytes after it before a reader gets the movie: a
// short file that counts thousands of sequences fails before the editor would build them, and a
// file of as many of the smallest sequences as it counts opens.
TEST_F(ProjectBinary, ASequenceCountTheFileCannotHoldFailsBeforeTheMovie) {
    const core::FolderItem file = Out(QStringLiteral("many.blp"));
    // With no key frames this is the smallest sequence there is, 336 bytes, so three of them are
    // exactly what a count of 3 needs: the bound has to let an equal size through.
    const std::string sequence = EmptySequence(-1, -1);
    const struct {
        const char* name;
        std::string bytes;
        ProjectError error;
        // How often the reader is handed the movie. For the refused files it must be 0, as an
        // error that came only after the movie would be too late.
        int movies;
    } cases[] = {
        {"32767 sequences counted, one there", Head(11) + Int32(0) + EmptyMovie(32767) + sequence, ProjectError::OpenError, 0},
        {"an old file of 32767 counted, 2 there", Head(10) + EmptyMovie(32767) + Int16(0) + Int16(0) + sequence + sequence,
         ProjectError::OpenError, 0},
        {"3 counted, 3 there", Head(11) + Int32(0) + EmptyMovie(3) + sequence + sequence + sequence, ProjectError::None, 1},
        {"an old file of 2 counted, 2 there", Head(10) + EmptyMovie(2) + Int16(0) + Int16(0) + sequence + sequence,
         ProjectError::None, 1},
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        // A new counter for each file, or the movies of earlier cases would be counted again.
        MovieCounter reader;
        EXPECT_EQ(ReadProject(file, reader), c.error) << c.name;
        EXPECT_EQ(reader.movies, c.movies) << c.name;
    }
}

// Every prefix of a whole project file fails to open, and nothing worse.
TEST_F(ProjectBinary, EveryPrefixOfAProjectFailsCleanly) {
    const core::FolderItem file = Out(QStringLiteral("whole.blp"));
    ASSERT_EQ(SaveProjectContent(file, TwoSequences()), ProjectError::None);
    const std::string bytes = ReadBytes(file);
    const core::FolderItem cut = Out(QStringLiteral("cut.blp"));
    // The whole length is left out, since that file does open; n = 0 is the empty file.
    for (size_t n = 0; n < bytes.size(); ++n) {
        WriteBytes(cut, bytes.substr(0, n));
        ProjectContent back;
        const ProjectError error = OpenProjectContent(cut, back);
        // A cut within the 16 bytes of the head may be reported either way. From 16 on the version
        // is whole and right, so only OpenError is left.
        EXPECT_TRUE(error == ProjectError::OpenError || (n < 16 && error == ProjectError::VersionError)) << n;
    }
}

// A file that ends inside its last field fails with the stream's own reason.
TEST_F(ProjectBinary, AFileCutInItsLastFieldFailsAsEndingEarly) {
    class Failure : public MovieCounter {
    public:
        // Keeps the text of the exception, which the error code returned by ReadProject does not
        // carry.
        void Failed(const std::exception& error) override { why = error.what(); }
        std::string why;
    };
    const core::FolderItem file = Out(QStringLiteral("whole.blp"));
    ASSERT_EQ(SaveProjectContent(file, TwoSequences()), ProjectError::None);
    const std::string bytes = ReadBytes(file);
    const core::FolderItem cut = Out(QStringLiteral("cut.blp"));
    // One byte less is the smallest damage possible: all records but the last are whole, and the
    // failure must come from the stream running out and not from a count or size check.
    WriteBytes(cut, bytes.substr(0, bytes.size() - 1));
    Failure reader;
    EXPECT_EQ(ReadProject(cut, reader), ProjectError::OpenError);
    EXPECT_EQ(reader.why, "the data ends early");
    // The same path with all its bytes is the counterpart: it opens, and no reason is reported.
    WriteBytes(cut, bytes);
    Failure whole;
    EXPECT_EQ(ReadProject(cut, whole), ProjectError::None);
    EXPECT_EQ(whole.why, "");
}

TEST_F(ProjectBinary, AFailedSaveKeepsTheOldFile) {
    const core::FolderItem file = Out(QStringLiteral("kept.blp"));
    ProjectContent small;
    ASSERT_EQ(SaveProjectContent(file, small), ProjectError::None);
    const std::string before = ReadBytes(file);
    ProjectContent big = TwoSequences();
    // The thumbnail alone is twice the 100000 bytes allowed below, so the save has to fail while
    // writing, whatever the rest of the project takes.
    big.Thumb = QByteArray(200000, 'x');
    {
        // The limit lives only in this block, so that it covers the one save and not the checks
        // and saves after it.
        testsupport::FileSizeLimit limit(100000);
        EXPECT_EQ(SaveProjectContent(file, big), ProjectError::SaveError);
    }
    EXPECT_EQ(ReadBytes(file), before);
    // Nothing is left beside it.
    EXPECT_EQ(QDir(QString::fromStdString(mOut.Path())).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A value that does not fit its field fails the save too, before the file is touched.
    ProjectContent wide = TwoSequences();
    // NaN compares false with every bound, so a plain test for too small or too large would let it
    // pass.
    wide.Sequences[0]->Frames[0]->PT[1].x = std::nanf("");
    EXPECT_EQ(SaveProjectContent(file, wide), ProjectError::SaveError);
    EXPECT_EQ(ReadBytes(file), before);
}

// Only the name decides: none of these files is ever written. A dot is not needed ("ablp" is
// binary) and case does not matter, while "a.blp.bak" ends in "bak" and is refused.
TEST_F(ProjectBinary, TheFactoryGoesByTheLastThreeLetters) {
    const struct {
        const char* name;
        int kind;  // 0 binary, 1 XML, 2 refused
    } cases[] = {{"a.blp", 0}, {"a.BLP", 0}, {"ablp", 0}, {"a.xml", 1}, {"a.Xml", 1},
                 {"a.blp.bak", 2}, {"a.bl", 2}, {"xml.txt", 2}, {"", 2}};
    for (const auto& c : cases) {
        // The empty name stands for a null item, which has to be refused like a wrong ending.
        const core::FolderItem file = *c.name ? Out(QString::fromLatin1(c.name)) : core::FolderItem();
        if (c.kind == 2) {
            EXPECT_ANY_THROW(ProjectFileFactory::CreateFileIO(file)) << c.name;
            continue;
        }
        const auto io = ProjectFileFactory::CreateFileIO(file);
        // Both casts are checked for each name, so an object of neither kind fails as well as one
        // of the wrong kind.
        EXPECT_EQ(dynamic_cast<ProjectFileBinary*>(io.get()) != nullptr, c.kind == 0) << c.name;
        EXPECT_EQ(dynamic_cast<ProjectFileXML*>(io.get()) != nullptr, c.kind == 1) << c.name;
    }
    EXPECT_THROW(ProjectFileFactory::CreateFileIO(Out(QStringLiteral("p.blp.bak"))), TypeMismatchException);
}

TEST_F(ProjectBinary, SequenceKeepingRules) {
    // Slots 0 and 2 are kept for their file alone, even when off; being on without a file is not
    // enough. Slots 5 to 7 go by their values: in slot 5 a Para2 of 1 is enough, in slot 6 both 0
    // and 306 count as unset but 307 does not, and in slot 7 the pairs 0, 0 and 0x40FFFFFF, 20
    // count as unset while off. Switching the latter on keeps it.
    const struct {
        int slot;
        bool on;
        int32_t para1, para2;
        bool file;
        bool kept;
    } cases[] = {
        {6, false, 0, 306, false, false}, {6, false, 0, 307, false, true},   {6, false, 0, 0, false, false},
        {7, false, 0x40FFFFFF, 20, false, false}, {7, true, 0x40FFFFFF, 20, false, true}, {7, false, 0, 0, false, false},
        {7, false, 0, 20, false, true},   {5, false, 0, 0, false, false},    {5, false, 0, 1, false, true},
        {2, true, 5, 5, false, false},    {2, false, 0, 0, true, true},      {0, false, 0, 0, true, true},
    };
    for (const auto& c : cases) {
        StoredSequence s;
        auto stuff = std::make_shared<StuffPack>();
        stuff->On = c.on;
        stuff->Para1 = c.para1;
        stuff->Para2 = c.para2;
        if (c.file) stuff->File = ProjectFolder().Child(QStringLiteral("x.png"));
        s.mSeqStuff[size_t(c.slot)] = stuff;
        StoredSequence back;
        // The casts write and read the sequence's record by itself, without the key frames that a
        // project stores after it.
        ReadBinary(static_cast<SequencePack&>(back), BinaryOf(static_cast<const SequencePack&>(s)));
        EXPECT_EQ(back.mSeqStuff[size_t(c.slot)] != nullptr, c.kept) << "slot " << c.slot << " para2 " << c.para2;
    }

    // Captions are kept for a font name or a text; empty curves, tracks and cameras read as none.
    StoredSequence s;
    s.mCaption = std::make_shared<CaptionPack>();
    // The name is given and the text left empty, so one of the two must be enough to keep the
    // caption.
    s.mCaption->Name = QStringLiteral("Liberation Sans");
    s.mCurve[0] = std::make_shared<CurvePack>();
    s.mCamera = std::make_shared<CameraPack>();
    s.mTrack = std::make_shared<TrackCurvePack>();
    s.Visible = true;
    s.mFrames = 999;
    s.mMorphType = 1542;
    std::string bytes = BinaryOf(static_cast<const SequencePack&>(s));
    // The flag is the byte at offset 2. Changing it to 7 shows that the reader tests for not 0 and
    // does not insist on 1.
    bytes[2 + 0] = 7;  // visible: any value but 0
    StoredSequence back;
    ReadBinary(static_cast<SequencePack&>(back), bytes);
    ASSERT_TRUE(back.mCaption);
    EXPECT_EQ(back.mCaption->Name, QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(back.mCurve[0]);
    EXPECT_FALSE(back.mCamera);
    EXPECT_FALSE(back.mTrack);
    EXPECT_TRUE(back.Visible);
    EXPECT_EQ(back.mFrames, 999);
    EXPECT_EQ(back.mMorphType, 1542);
}

// A live movie: the main window's view mode and magnifier come from the editor.
class LiveMovie : public MoviePack {
public:
    int32_t viewMode = 0, magnifier = 0;

protected:
    // The record asks for these two values at the moment it is written, so a test can change them
    // between two writes without touching the movie's other fields.
    int32_t SkinViewMode() const override { return viewMode; }
    int32_t MagnifierValue() const override { return magnifier; }
};

TEST_F(ProjectBinary, MovieRecordValuesFromTheEditor) {
    LiveMovie movie;
    movie.SeqTotal = 5;
    movie.mNowSeqNo = 3;
    movie.Width(640);
    movie.Height(480);
    const std::string a = BinaryOf(static_cast<const MoviePack&>(movie));
    movie.viewMode = 2;
    movie.magnifier = 70000;
    const std::string b = BinaryOf(static_cast<const MoviePack&>(movie));
    ASSERT_EQ(a.size(), 292u);
    // Width and height, four bytes each with the lowest first: 640 is 0x280 and 480 is 0x1E0.
    EXPECT_EQ(Hex(a.substr(6, 8)), "80 02 00 00 E0 01 00 00");
    // Only the view mode and the magnifier differ: bytes 254 to 259, before the current sequence.
    for (size_t i = 0; i < a.size(); ++i) {
        if (i < 254 || i >= 260) {
            EXPECT_EQ(a[i], b[i]) << i;
        }
    }
    // Two bytes of view mode (2), four of magnifier (70000 is 0x11170, too large for two bytes),
    // then two of the current sequence (3).
    EXPECT_EQ(Hex(b.substr(254, 8)), "02 00 70 11 01 00 03 00");

    LiveMovie reader;
    reader.mNowSeqNo = 9;
    std::string dirty = b;
    // The last 30 bytes start at 262, just after the current sequence. Filled with junk, they must
    // not disturb the values read from before them.
    for (size_t i = dirty.size() - 30; i < dirty.size(); ++i) dirty[i] = char(0xAB);
    ReadBinary(static_cast<MoviePack&>(reader), dirty);
    EXPECT_EQ(reader.mpSeqNo, 3);
    EXPECT_EQ(reader.mpMag, 70000);
    // The sequence stored in the file goes to mpSeqNo; the reader's own current sequence stays as
    // it was.
    EXPECT_EQ(reader.mNowSeqNo, 9);
    EXPECT_EQ(reader.Width(), 640);

    // The current sequence is held inside the project's sequences.
    movie.SeqTotal = 2;
    MoviePack clamped;
    ReadBinary(clamped, BinaryOf(static_cast<const MoviePack&>(movie)));
    EXPECT_EQ(clamped.mpSeqNo, 1);
    // One less than the count would be -1 here, so 0 is the floor. The same object is read into
    // again and must lose its earlier 1.
    movie.SeqTotal = 0;
    ReadBinary(clamped, BinaryOf(static_cast<const MoviePack&>(movie)));
    EXPECT_EQ(clamped.mpSeqNo, 0);
}

// A movie's slots follow rules like a sequence's: a file keeps slot 3 though it is off, being on
// does not keep slot 2 without a file, and slot 5 needs no file once it is on. An untouched
// caption reads back as none, and a font name alone keeps it.
TEST_F(ProjectBinary, MovieKeepingRules) {
    MoviePack movie;
    for (int slot = 0; slot < MoviePack::kStuffSlots; ++slot) movie.mStuff[size_t(slot)] = std::make_shared<StuffPack>();
    movie.mStuff[2]->On = true;  // on, but no file
    movie.mStuff[3]->File = ProjectFolder().Child(QStringLiteral("x.png"));  // a file, off
    movie.mCaption = std::make_shared<CaptionPack>();
    MoviePack back;
    ReadBinary(back, BinaryOf(movie));
    for (int slot = 0; slot < MoviePack::kStuffSlots; ++slot) EXPECT_EQ(back.mStuff[size_t(slot)] != nullptr, slot == 3) << slot;
    EXPECT_FALSE(back.mCaption);
    movie.mStuff[5]->On = true;
    movie.mCaption->Name = QStringLiteral("Liberation Serif");
    ReadBinary(back, BinaryOf(movie));
    EXPECT_TRUE(back.mStuff[5]);
    EXPECT_TRUE(back.mCaption);
    // 40000 is above 32767; cut down to a signed 16-bit number it would turn into -25536, so the
    // write has to throw and not store a wrong count.
    movie.SeqTotal = 40000;
    EXPECT_THROW(BinaryOf(movie), RecordWriteError);
}

}  // namespace
}  // namespace recordtest
