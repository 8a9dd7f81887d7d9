// The XML project file: the document the save builds (checked by xmllint and base64), its files
// unpacked into a folder of the project's own, hostile names, round trips and what may be embedded.
#include "editor/project/file/ExtractionFolders.h"
#include "editor/project/file/ProjectFileFactory.h"
#include "editor/project/file/ProjectFileXML.h"
#include "editor/project/file/RefFileManager.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/RefFileTable.h"
#include "tests/editor/project/ProjectFixture.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace recordtest {
namespace {

using ProjectXml = ProjectSandbox;

QString Q(const char* text) { return QString::fromUtf8(text); }

std::unique_ptr<core::XmlDocument> ParseFile(const core::FolderItem& file) {
    QFile in(file.NativePath());
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QString error;
    auto doc = core::XmlDocument::Parse(in.readAll(), {}, &error);
    EXPECT_TRUE(doc) << error.toStdString();
    return doc;
}

std::string Names(const core::XmlNode& e) {
    std::string names;
    for (qsizetype i = 0; i < e.ChildCount(); ++i) names += (i ? " " : "") + e.Child(i)->Name().toStdString();
    return names;
}

// Every file below a folder, with the folder's own path cut off.
QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next().mid(folder.size() + 1);
    files.sort();
    return files;
}

QString TemporaryRoot() { return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Korvenix Blendivore/Temporary"); }

TEST_F(ProjectXml, TheSavedDocument) {
    const ProjectContent project = TwoSequences();
    const core::FolderItem file = Out(QStringLiteral("p.xml"));
    ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);

    const auto lint = testsupport::RunCommand({"xmllint", "--noout", file.NativePath().toStdString()});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;

    const auto doc = ParseFile(file);
    ASSERT_TRUE(doc);
    const core::XmlNode& root = doc->Root();
    EXPECT_EQ(root.Name(), Q("Project"));
    EXPECT_EQ(Names(root), "Head Thumb Movie SequenceList RefFiles");
    EXPECT_EQ(root.Child(0)->Attribute(Q("Id")), Q("Blendivore"));
    EXPECT_EQ(root.Child(0)->Attribute(Q("Version")), Q("11"));
    EXPECT_EQ(Names(*root.Child(2)), "Size CustomSize StuffList RectWH FilterParam Caption");
    const core::XmlNode& sequences = *root.Child(3);
    ASSERT_EQ(sequences.ChildCount(), 2);
    EXPECT_EQ(Names(*sequences.Child(0)), "StayFrames EditNo EditZone EditViewMode EditViewScale Curves TrackCurve StuffList "
                                          "FilterParam Caption Camera FrameList");
    EXPECT_EQ(Names(*sequences.Child(0)->Child(11)), "Frame Frame");
    EXPECT_EQ(Names(*sequences.Child(1)->Child(11)), "Frame");
    EXPECT_EQ(sequences.Child(1)->Child(1)->Child(0)->Text(), Q("-1"));

    // One embedded file per referenced file, in the order first referenced; each decodes to the
    // file's bytes.
    const core::XmlNode& files = *root.Child(4);
    QStringList names;
    for (qsizetype i = 0; i < files.ChildCount(); ++i) names << files.Child(i)->Attribute(Q("Name"));
    EXPECT_EQ(names, (QStringList{Q("Project/background.png"), Q("Project/tone.wav"), Q("Project/mask.png"),
                                  Q("Project/anna.png"), Q("Project/ben.jpg")}));
    for (qsizetype i = 0; i < files.ChildCount(); ++i) {
        const core::XmlNode& e = *files.Child(i);
        const QString text = e.Text();
        for (const QString& line : text.split(QLatin1Char('\n'))) EXPECT_LE(line.size(), 76);
        const std::string encoded = Out(QStringLiteral("encoded.txt")).NativePath().toStdString();
        WriteBytes(Out(QStringLiteral("encoded.txt")), text.toStdString());
        const auto decoded = testsupport::RunCommand({"base64", "-d", encoded});
        ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
        const QString reference = e.Attribute(Q("Name"));
        EXPECT_EQ(decoded.out, ReadBytes(ProjectFolder().Child(reference.section(QLatin1Char('/'), 1)))) << reference.toStdString();
    }
    EXPECT_EQ(ProjectFileXML::Base64Lines(QByteArray(100, 'x')).size(), 76 + 1 + 60);
}

// The texts users give (a sequence's name, a caption's font and words) are written escaped as they
// always were, read back as they were given, and a character XML cannot carry fails the save.
TEST_F(ProjectXml, NamesAndCaptionsAreEscapedInTheFile) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"Anna & Ben", "Anna &amp; Ben"},
        {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {"\"quoted\" and 'single'", "&quot;quoted&quot; and 'single'"},
        {"tab\tline\nreturn\r", "tab&#9;line&#10;return&#13;"},
        {"Zo\xC3\xAB \xE2\x80\x93 \xE5\xBC\xB5 \xF0\x9F\x98\x80", "Zo\xC3\xAB \xE2\x80\x93 \xE5\xBC\xB5 \xF0\x9F\x98\x80"},
        {"&lt;", "&amp;lt;"},
    };
    for (const auto& c : cases) {
        ProjectContent project = TwoSequences();
        StoredSequence& s = *project.Sequences[0];
        s.Description = Q(c.text);
        s.mCaption = std::make_shared<CaptionPack>();
        s.mCaption->Name = Q(c.text) + Q(" font");
        s.mCaption->Text = Q(c.text);
        const core::FolderItem file = Out(QStringLiteral("texts.xml"));
        ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None) << c.text;
        const std::string bytes = ReadBytes(file);
        const std::string written = c.written;
        EXPECT_NE(bytes.find(" Description=\"" + written + "\""), std::string::npos) << c.text;
        EXPECT_NE(bytes.find("<Caption Name=\"" + written + " font\""), std::string::npos) << c.text;
        EXPECT_NE(bytes.find(" Text=\"" + written + "\""), std::string::npos) << c.text;
        const auto lint = testsupport::RunCommand({"xmllint", "--noout", file.NativePath().toStdString()});
        EXPECT_EQ(lint.exitCode, 0) << lint.err;

        ProjectContent back;
        ASSERT_EQ(OpenProjectContent(file, back), ProjectError::None) << c.text;
        EXPECT_EQ(back.Sequences[0]->Description, Q(c.text));
        ASSERT_TRUE(back.Sequences[0]->mCaption);
        EXPECT_EQ(back.Sequences[0]->mCaption->Name, Q(c.text) + Q(" font"));
        EXPECT_EQ(back.Sequences[0]->mCaption->Text, Q(c.text));
        RemoveExtraction(back);
    }
    for (const char* bad : {"bell \x07", "form \x0C feed"}) {
        ProjectContent project = TwoSequences();
        project.Sequences[1]->Description = Q(bad);
        const core::FolderItem file = Out(QStringLiteral("bad.xml"));
        std::string why;
        EXPECT_EQ(SaveProjectContent(file, project, &why), ProjectError::SaveError);
        EXPECT_NE(why.find("cannot carry"), std::string::npos) << why;
        EXPECT_FALSE(QFile::exists(file.NativePath()));
    }
}

// A picture larger than the pieces a save turns into text at a time is embedded as the whole text
// would have it, and opens back to its bytes.
TEST_F(ProjectXml, APictureOfManyPiecesIsEmbeddedWhole) {
    QImage noise(900, 700, QImage::Format_RGB32);
    uint32_t seed = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    const core::FolderItem big = ProjectFolder().Child(Q("noise.png"));
    ASSERT_TRUE(noise.save(big.NativePath(), "PNG"));
    const QByteArray bytes = QByteArray::fromStdString(ReadBytes(big));
    ASSERT_GT(bytes.size(), 2 * 57 * 16384);
    ProjectContent project = TwoSequences();
    project.Sequences[0]->Frames[0]->File = big;
    const core::FolderItem file = Out(QStringLiteral("big.xml"));
    ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);

    const auto doc = ParseFile(file);
    ASSERT_TRUE(doc);
    const core::XmlNode& files = *doc->Root().Child(4);
    const core::XmlNode* embedded = nullptr;
    for (qsizetype i = 0; i < files.ChildCount(); ++i)
        if (files.Child(i)->Attribute(Q("Name")).endsWith(Q("noise.png"))) embedded = files.Child(i);
    ASSERT_TRUE(embedded);
    EXPECT_EQ(embedded->Text(), ProjectFileXML::Base64Lines(bytes));

    ProjectContent back;
    ASSERT_EQ(OpenProjectContent(file, back), ProjectError::None);
    EXPECT_EQ(QByteArray::fromStdString(ReadBytes(back.Sequences[0]->Frames[0]->File)), bytes);
    RemoveExtraction(back);
}

TEST_F(ProjectXml, OpeningUnpacksIntoAFolderOfItsOwn) {
    const core::FolderItem file = Out(QStringLiteral("p.xml"));
    ASSERT_EQ(SaveProjectContent(file, TwoSequences()), ProjectError::None);
    const QStringList before = FilesBelow(TemporaryRoot());

    ProjectContent back;
    ASSERT_EQ(OpenProjectContent(file, back, true), ProjectError::None);
    ASSERT_FALSE(back.Extraction.IsNull());
    EXPECT_EQ(back.Extraction.Parent().NativePath(), TemporaryRoot());
    EXPECT_EQ(QFile::permissions(back.Extraction.NativePath()) & 0x0077, 0);
    EXPECT_EQ(FilesBelow(back.Extraction.NativePath()),
              (QStringList{Q(".references"), Q("Project_anna.png"), Q("Project_background.png"), Q("Project_ben.jpg"),
                           Q("Project_mask.png"), Q("Project_tone.wav")}));
    const StoredSequence& s = *back.Sequences[0];
    EXPECT_EQ(s.Frames[0]->File, back.Extraction.Child(Q("Project_anna.png")));
    EXPECT_EQ(back.Sequences[1]->Frames[1]->File, s.Frames[0]->File);  // one copy for both
    EXPECT_EQ(ReadBytes(s.Frames[1]->File), ReadBytes(ProjectFolder().Child(Q("ben.jpg"))));
    EXPECT_EQ(back.Movie.mStuff[6]->File, back.Extraction.Child(Q("Project_tone.wav")));
    EXPECT_EQ(back.Thumb, TwoSequences().Thumb);

    // A second project opened beside it (as when appending) leaves the first one's files alone.
    ProjectContent second;
    ASSERT_EQ(OpenProjectContent(file, second), ProjectError::None);
    EXPECT_NE(second.Extraction, back.Extraction);
    EXPECT_TRUE(s.Frames[0]->File.Exists());

    // Saved again from the unpacked copies, the document is the same as the first.
    back.Movie.mNowSeqNo = back.Movie.mpSeqNo;
    const core::FolderItem again = Out(QStringLiteral("again.xml"));
    ASSERT_EQ(SaveProjectContent(again, back), ProjectError::None);
    EXPECT_EQ(ReadBytes(again), ReadBytes(file));

    RemoveExtraction(back);
    RemoveExtraction(second);
    EXPECT_EQ(FilesBelow(TemporaryRoot()), before);
}

// A run that takes over the folder an earlier run unpacked into (the earlier one was killed and
// its autosave names the files) knows every file there by the reference it was embedded under.
TEST_F(ProjectXml, ALaterRunKnowsUnpackedFilesByTheirReferences) {
    const core::FolderItem file = Out(QStringLiteral("p.xml"));
    ASSERT_EQ(SaveProjectContent(file, TwoSequences()), ProjectError::None);
    ProjectContent back;
    ASSERT_EQ(OpenProjectContent(file, back), ProjectError::None);
    std::vector<std::pair<core::FolderItem, QString>> unpacked;
    for (const auto& s : back.Sequences)
        for (const auto& frame : s->Frames)
            if (frame) unpacked.emplace_back(frame->File, ExtractedFiles::ReferenceOf(frame->File));
    for (const core::FolderItem& layer : {back.Movie.mStuff[0]->File, back.Movie.mStuff[6]->File, back.Sequences[0]->mSeqStuff[1]->File})
        unpacked.emplace_back(layer, ExtractedFiles::ReferenceOf(layer));
    ASSERT_EQ(unpacked.size(), 6u);
    EXPECT_EQ(unpacked[0].second, Q("Project/anna.png"));
    for (const auto& [copy, reference] : unpacked) ASSERT_FALSE(reference.isEmpty()) << copy.NativePath().toStdString();

    // The run ends without closing the project: what it knew of the folder goes, the folder stays.
    ExtractedFiles::ForgetFolder(back.Extraction);
    for (const auto& [copy, reference] : unpacked) EXPECT_TRUE(ExtractedFiles::ReferenceOf(copy).isEmpty());
    ExtractionFolders::KnowStaleReferences();
    for (const auto& [copy, reference] : unpacked)
        EXPECT_EQ(ExtractedFiles::ReferenceOf(copy), reference) << copy.NativePath().toStdString();

    // A list that is damaged, or names what is not a file of the folder, names nothing.
    const core::FolderItem list = back.Extraction.Child(RefFileManager::kReferencesName);
    for (const std::string& damaged : {std::string("{\"Project_anna.png\""), std::string("[1,2]"),
                                       std::string("{\"../p.xml\":\"x\",\"nothing.png\":\"y\",\"Project_ben.jpg\":3}")}) {
        ExtractedFiles::ForgetFolder(back.Extraction);
        QFile::remove(list.NativePath());
        WriteBytes(list, damaged);
        EXPECT_TRUE(RefFileManager().ReadReferences(back.Extraction).empty()) << damaged;
        ExtractionFolders::KnowStaleReferences();
        for (const auto& [copy, reference] : unpacked) EXPECT_TRUE(ExtractedFiles::ReferenceOf(copy).isEmpty()) << damaged;
    }
    RemoveExtraction(back);
}

// While the autosave is written, an unpacked picture is named by the user's own file where that
// still holds the picture; a picture found nowhere else, or changed since, by its unpacked copy.
TEST_F(ProjectXml, TheAutosaveNamesTheUsersOwnPictures) {
    const core::FolderItem file = Out(QStringLiteral("p.xml"));
    ASSERT_EQ(SaveProjectContent(file, TwoSequences()), ProjectError::None);
    const core::FolderItem anna = ProjectFolder().Child(Q("anna.png"));
    const core::FolderItem ben = ProjectFolder().Child(Q("ben.jpg"));
    const core::FolderItem mask = ProjectFolder().Child(Q("mask.png"));
    ASSERT_TRUE(QFile::remove(ben.NativePath()));
    WriteBytes(mask, "another picture since");
    ProjectContent back;
    ASSERT_EQ(OpenProjectContent(file, back), ProjectError::None);
    const StoredSequence& s = *back.Sequences[0];
    const struct {
        const char* name;
        core::FolderItem copy;
        core::FolderItem named;
    } cases[] = {
        {"a picture that is still there", s.Frames[0]->File, anna},
        {"a picture that is gone", s.Frames[1]->File, s.Frames[1]->File},
        {"a picture changed since", s.mSeqStuff[1]->File, s.mSeqStuff[1]->File},
    };
    {
        const ExtractedFiles::OriginalsScope originals;
        for (const auto& c : cases) EXPECT_EQ(ExtractedFiles::SavedFile(c.copy), c.named) << c.name;
    }
    // A save by path copies them all beside it, as before; outside a save nothing changes.
    for (const auto& c : cases) EXPECT_EQ(ExtractedFiles::SavedFile(c.copy), c.copy) << c.name;
    RemoveExtraction(back);
}

TEST_F(ProjectXml, HostileNamesStayInsideTheProjectsFolder) {
    const core::FolderItem picture = Picture(QStringLiteral("p.png"), 4, 4, qRgb(1, 2, 3));
    const QString overlong = QString(300, QLatin1Char('n')) + Q(".png");
    const QStringList names = {Q(""), Q("."), Q(".."), Q("../../escape.png"), Q("/etc/passwd"), Q("a/b.png"),
                               Q("a_b.png"), Q("sub\\dir.png"), Q("line\nbreak.png"), overlong, Q("same"), Q("same")};
    // A document written by hand: one frame per name, each file with its own bytes.
    QString files;
    QString frames;
    for (int i = 0; i < names.size(); ++i) {
        QString name = names[i];
        name.replace(Q("&"), Q("&amp;")).replace(Q("\""), Q("&quot;")).replace(Q("\n"), Q("&#10;"));
        files += Q("<File Name=\"%1\">%2</File>").arg(name, QString::fromLatin1(QByteArray("file ").append(QByteArray::number(i)).toBase64()));
        frames += Q("<Sequence Frames=\"1\"><A/><EditNo><Item>-1</Item><Item>0</Item></EditNo><Z><R/><R/><R/></Z><A/><A/>"
                    "<C><Curve/><Curve/><Curve/></C><TrackCurve/><S>%1</S><F/><Caption/><Camera><L/><Curve/></Camera>"
                    "<FrameList><Frame File=\"%2\"><P/><Crop><Zone/></Crop><F/><Caption/><PT/><CL/></Frame></FrameList>"
                    "</Sequence>")
                      .arg(QString(Q("<Stuff><Camera><L/><Curve/></Camera></Stuff>")).repeated(8), name);
    }
    const QString xml = Q("<?xml version=\"1.0\"?><Project><Head Id=\"x\" Version=\"11\"/><Thumb/>"
                          "<Movie SeqTotal=\"%1\"><P/><P/><S>%2</S><R/><F/><Caption/></Movie><SequenceList>%3</SequenceList>"
                          "<RefFiles>%4</RefFiles></Project>")
                            .arg(names.size())
                            .arg(QString(Q("<Stuff><Camera><L/><Curve/></Camera></Stuff>")).repeated(7), frames, files);
    const core::FolderItem file = Out(QStringLiteral("hostile.xml"));
    WriteBytes(file, xml.toStdString());
    const QStringList outsideBefore = FilesBelow(QString::fromStdString(mOut.Path()));

    ProjectContent back;
    ASSERT_EQ(OpenProjectContent(file, back), ProjectError::None);
    QStringList unpacked = FilesBelow(back.Extraction.NativePath());
    // The list of the references beside the files is no embedded file's.
    EXPECT_TRUE(unpacked.removeOne(Q(".references")));
    EXPECT_EQ(unpacked.size(), names.size());
    for (const QString& name : unpacked) {
        EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
        EXPECT_LE(name.toUtf8().size(), 200);
    }
    EXPECT_TRUE(unpacked.contains(Q("file")));
    EXPECT_TRUE(unpacked.contains(Q("a_b.png")));
    EXPECT_TRUE(unpacked.contains(Q("a_b-2.png")));
    EXPECT_EQ(FilesBelow(QString::fromStdString(mOut.Path())), outsideBefore);
    // Each frame reads the bytes embedded under its own name; the second "same" has no file of its
    // own and reads the first's.
    for (int i = 0; i < names.size(); ++i) {
        const FramePack& frame = *back.Sequences[size_t(i)]->Frames[1];
        if (names[i].isEmpty()) {
            EXPECT_TRUE(frame.File.IsNull());
            continue;
        }
        const int expected = i == names.size() - 1 ? i - 1 : i;
        EXPECT_EQ(ReadBytes(frame.File), "file " + std::to_string(expected)) << names[i].toStdString();
        EXPECT_TRUE(frame.File.NativePath().startsWith(back.Extraction.NativePath() + QLatin1Char('/')));
    }
    RemoveExtraction(back);
    Q_UNUSED(picture);
}

TEST_F(ProjectXml, DocumentsThatAreRefused) {
    const core::FolderItem file = Out(QStringLiteral("r.xml"));
    const QStringList before = FilesBelow(TemporaryRoot());
    const struct {
        const char* name;
        const char* text;
        ProjectError error;
    } cases[] = {
        {"version 12", "<Project><Head Version=\"12\"/><Thumb/><Movie/><SequenceList/><RefFiles><File Name=\"a\">YQ==</File></RefFiles></Project>",
         ProjectError::VersionError},
        {"a document type", "<!DOCTYPE Project [<!ENTITY x \"11\">]><Project><Head Version=\"&x;\"/></Project>", ProjectError::OpenError},
        {"not XML", "Blendivore\0\0", ProjectError::OpenError},
        {"no files element", "<Project><Head Version=\"11\"/><Thumb/><Movie/><SequenceList/></Project>", ProjectError::OpenError},
        {"a file that is not base64", "<Project><Head Version=\"11\"/><Thumb/><Movie/><SequenceList/><RefFiles><File Name=\"a\">@@@</File></RefFiles></Project>",
         ProjectError::OpenError},
        {"a file without text", "<Project><Head Version=\"11\"/><Thumb/><Movie/><SequenceList/><RefFiles><File Name=\"a\"/></RefFiles></Project>",
         ProjectError::OpenError},
        {"a huge sequence count",
         "<Project><Head Version=\"11\"/><Thumb/><Movie SeqTotal=\"2000000000\"/><SequenceList/><RefFiles/></Project>",
         ProjectError::OpenError},
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.text);
        ProjectContent back;
        EXPECT_EQ(OpenProjectContent(file, back), c.error) << c.name;
        EXPECT_TRUE(back.Extraction.IsNull()) << c.name;
        EXPECT_EQ(FilesBelow(TemporaryRoot()), before) << c.name;
    }
}

// The movie's sequence count is held against the sequences the document holds before a reader gets
// the movie: a document that counts thousands and holds two fails before the editor would build
// them; the same document counting its two opens.
TEST_F(ProjectXml, ASequenceCountTheDocumentDoesNotHoldFailsBeforeTheMovie) {
    const core::FolderItem saved = Out(QStringLiteral("two.xml"));
    ASSERT_EQ(SaveProjectContent(saved, TwoSequences()), ProjectError::None);
    const std::string text = ReadBytes(saved);
    const std::string count = "SeqTotal=\"2\"";
    ASSERT_NE(text.find(count), std::string::npos);
    const core::FolderItem file = Out(QStringLiteral("many.xml"));
    for (const auto& [total, error, movies] : {std::tuple{"2", ProjectError::None, 1}, {"3", ProjectError::OpenError, 0},
                                              {"32767", ProjectError::OpenError, 0}}) {
        std::string edited = text;
        edited.replace(edited.find(count), count.size(), "SeqTotal=\"" + std::string(total) + "\"");
        WriteBytes(file, edited);
        MovieCounter reader;
        EXPECT_EQ(ReadProject(file, reader), error) << total;
        EXPECT_EQ(reader.movies, movies) << total;
        ExtractionFolders::RemoveInUse();
    }
}

TEST_F(ProjectXml, OnlyPicturesAndSoundsAreEmbedded) {
    ProjectContent project = TwoSequences();
    const core::FolderItem secret = ProjectFolder().Child(QStringLiteral("notes.txt"));
    WriteBytes(secret, "not a picture at all");
    const core::FolderItem file = Out(QStringLiteral("e.xml"));
    ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);
    const std::string before = ReadBytes(file);

    const core::FolderItem fifo = Out(QStringLiteral("fifo.png"));
    ASSERT_EQ(::mkfifo(fifo.EncodedPath().constData(), 0600), 0);
    for (const core::FolderItem& bad : {secret, fifo, ProjectFolder().Child(QStringLiteral("gone.png")), core::FolderItem(QStringLiteral("/dev/zero")),
                                        ProjectFolder()}) {
        ProjectContent withBad = TwoSequences();
        withBad.Sequences[0]->Frames[0]->File = bad;
        EXPECT_EQ(SaveProjectContent(file, withBad), ProjectError::SaveError) << bad.NativePath().toStdString();
        EXPECT_EQ(ReadBytes(file), before);
    }
    // A binary project names files without carrying them, so any reference may be saved there.
    ProjectContent withText = TwoSequences();
    withText.Sequences[0]->Frames[0]->File = secret;
    EXPECT_EQ(SaveProjectContent(Out(QStringLiteral("e.blp")), withText), ProjectError::None);
}

TEST_F(ProjectXml, EveryPrefixOfAProjectFailsCleanly) {
    const core::FolderItem file = Out(QStringLiteral("whole.xml"));
    ProjectContent project = TwoSequences();
    project.Movie.mStuff[6].reset();  // keep the document small
    ASSERT_EQ(SaveProjectContent(file, project), ProjectError::None);
    const std::string bytes = ReadBytes(file);
    const core::FolderItem cut = Out(QStringLiteral("cut.xml"));
    for (size_t n = 0; n < bytes.size(); n += 7) {
        WriteBytes(cut, bytes.substr(0, n));
        ProjectContent back;
        const ProjectError error = OpenProjectContent(cut, back);
        EXPECT_NE(error, ProjectError::None) << n;
        EXPECT_TRUE(back.Extraction.IsNull());
    }
}

// The project with sequences added up to `count`, each with two key frames of 60 dots: a document
// of some 10 MB, more than the writer holds before it hands the text on to the file.
ProjectContent ManySequences(ProjectContent project, int count) {
    const FramePack frame = *project.Sequences[0]->Frames[0];
    for (int k = int(project.Sequences.size()); k < count; ++k) {
        auto s = std::make_unique<StoredSequence>();
        s->Description = QStringLiteral("Sequence %1").arg(k + 1);
        s->mFrames = 30;
        for (size_t i = 0; i < 2; ++i) {
            s->Frames[i] = std::make_unique<FramePack>(frame);
            s->Frames[i]->DotCount(60);
        }
        project.Sequences.push_back(std::move(s));
    }
    return project;
}

// The project's sequences handed over until sequence `stop`, which throws, as a live movie's would
// when it cannot make a record.
class FailingSource : public ProjectSource {
public:
    FailingSource(const ProjectContent& content, int stop) : mContent(content), mMovie(content.Movie), mStop(stop) {
        mMovie.SeqTotal = int32_t(content.Sequences.size());
    }
    std::optional<QByteArray> Thumb() override { return mContent.Thumb; }
    const MoviePack& Movie() override { return mMovie; }
    const SequencePack& Sequence(int32_t index) override {
        if (index == mStop) throw std::runtime_error("the sequence cannot be made");
        return *mContent.Sequences[size_t(index)];
    }
    const FramePack* Frame(int32_t index, int frame) override { return mContent.Sequences[size_t(index)]->Frames[size_t(frame)].get(); }

private:
    const ProjectContent& mContent;
    MoviePack mMovie;
    const int mStop;
};

// The document goes to the disk as it is made; a save that fails part way, with much of it written,
// keeps the old file whole, leaves nothing beside it and tells why. What the save refuses of its own
// accord (a file that may not be embedded) it tells before a character XML cannot carry, as when the
// document was written only at the end.
TEST_F(ProjectXml, ASaveThatFailsPartWayKeepsTheOldFile) {
    const core::FolderItem file = Out(QStringLiteral("kept.xml"));
    ASSERT_EQ(SaveProjectContent(file, TwoSequences()), ProjectError::None);
    const std::string before = ReadBytes(file);
    const QDir folder(QString::fromStdString(mOut.Path()));
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const core::FolderItem notes = ProjectFolder().Child(QStringLiteral("notes.txt"));
    WriteBytes(notes, "not a picture at all");
    const QString bell = Q("bell \x07");
    const struct {
        const char* name;
        std::function<void(ProjectContent&)> spoil;
        rlim_t room;       // the disk's room for the file; 0 for no limit
        std::string why;   // in the reason
    } cases[] = {
        {"a character XML cannot carry in the last sequence", [&](ProjectContent& p) { p.Sequences.back()->Description = bell; }, 0,
         "cannot carry"},
        {"a character XML cannot carry in the movie", [&](ProjectContent& p) { p.Movie.mCaption->Text = bell; }, 0, "cannot carry"},
        {"a full disk", [](ProjectContent&) {}, rlim_t(5) << 20, std::strerror(EFBIG)},
        {"a file that may not be embedded after such a character",
         [&](ProjectContent& p) {
             p.Sequences[1]->Description = bell;
             p.Sequences.back()->Frames[1]->File = notes;
         },
         0, "neither a picture nor a sound"},
    };
    for (const auto& c : cases) {
        ProjectContent project = ManySequences(TwoSequences(), 800);
        c.spoil(project);
        std::string why;
        {
            std::optional<testsupport::FileSizeLimit> full;
            if (c.room) full.emplace(c.room);
            EXPECT_EQ(SaveProjectContent(file, project, &why), ProjectError::SaveError) << c.name;
        }
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
        EXPECT_EQ(ReadBytes(file), before) << c.name;
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries) << c.name;
    }
    // A sequence that cannot be made, after hundreds written: the container is dropped unfinished.
    const ProjectContent project = ManySequences(TwoSequences(), 800);
    FailingSource source(project, 700);
    EXPECT_THROW(WriteProject(*ProjectFileFactory::CreateFileIO(file), file, source), std::runtime_error);
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
    // A folder that does not exist: the system's reason, as a file opened there meets it.
    const core::FolderItem missing = Out(QStringLiteral("missing/p.xml"));
    QFile probe(missing.NativePath());
    ASSERT_FALSE(probe.open(QIODevice::WriteOnly));
    std::string why;
    EXPECT_EQ(SaveProjectContent(missing, project, &why), ProjectError::SaveError);
    EXPECT_NE(why.find(probe.errorString().toStdString()), std::string::npos) << why;
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
}

}  // namespace
}  // namespace recordtest
