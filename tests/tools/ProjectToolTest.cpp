// project_tool, run as a user would with the settings of a sandboxed home: conversions between the
// binary and the XML kind and back, the pictures each converted project names still there after the
// tool has ended, a project moved with its files, the JSON dump, and the failures with their
// message keys.
#include "editor/project/file/ProjectContent.h"
#include "tests/editor/QtPrinters.h"
#include "tests/editor/project/ProjectFixture.h"
#include "tests/support/OwnTool.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SystemReason.h"
#include "tests/support/UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <iostream>
#include <map>
#include <optional>

namespace recordtest {
namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

class ProjectTool : public ProjectSandbox {
protected:
    struct Run {
        int exitCode;
        QByteArray out, err;
    };
    Run Tool(const QStringList& arguments) {
        const testsupport::OwnToolRun tool =
            testsupport::RunOwnTool(QStringLiteral(BV_PROJECT_TOOL), arguments, mSandbox.ToolEnvironment(), 60000);
        EXPECT_TRUE(tool.finished);
        return {tool.exitCode, tool.out, tool.err};
    }
    static QByteArray LastLine(const QByteArray& text) { return text.trimmed().split('\n').last(); }
    // What the private temporary folder holds: the folders XML projects were unpacked into.
    QStringList Unpacked() const {
        return QDir(mSandbox.Data().NativePath() + Q("/Korvenix Blendivore/Temporary"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QStringList FilesIn(const QString& folder) const {
        return QDir(Out(folder).NativePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    // The two-sequence project saved as XML, and the pictures and the sound it was made of
    // removed: from now on only the copies it carries are left.
    core::FolderItem XmlProjectAlone(const QString& name) {
        const core::FolderItem xml = Out(name);
        EXPECT_EQ(SaveProjectContent(xml, TwoSequences()), ProjectError::None);
        mSound = ReadBytes(ProjectFolder().Child(Q("tone.wav")));
        for (const char* file : {"anna.png", "ben.jpg", "background.png", "mask.png", "tone.wav"})
            EXPECT_TRUE(QFile::remove(ProjectFolder().Child(Q(file)).NativePath())) << file;
        return xml;
    }

    // Opens the project through the project reader and checks that every file it names is there:
    // each picture with its size, the sound with its bytes; `beside`, when given, is the folder
    // that must hold them. The project's unpacked files are removed again.
    void ExpectItsFiles(const core::FolderItem& project, const QString& beside = {}) {
        SCOPED_TRACE(project.Name().toStdString());
        ProjectContent p;
        ASSERT_EQ(OpenProjectContent(project, p), ProjectError::None);
        ASSERT_EQ(p.Sequences.size(), 2u);
        const StoredSequence& first = *p.Sequences[0];
        ASSERT_TRUE(first.Frames[0] && first.Frames[1] && p.Sequences[1]->Frames[1] && first.mSeqStuff[1]);
        ASSERT_TRUE(p.Movie.mStuff[0] && p.Movie.mStuff[6]);
        const std::map<std::string, std::pair<core::FolderItem, QSize>> pictures = {
            {"first key frame", {first.Frames[0]->File, {40, 30}}},
            {"second key frame", {first.Frames[1]->File, {41, 30}}},
            {"target of the second sequence", {p.Sequences[1]->Frames[1]->File, {40, 30}}},
            {"movie layer", {p.Movie.mStuff[0]->File, {64, 48}}},
            {"sequence layer", {first.mSeqStuff[1]->File, {32, 32}}},
        };
        std::vector<core::FolderItem> named;
        for (const auto& [what, picture] : pictures) {
            EXPECT_TRUE(picture.first.Exists()) << what << ": " << picture.first.NativePath().toStdString();
            const QSize size = QImage(picture.first.NativePath()).size();
            EXPECT_EQ(size, picture.second) << what << " is " << size.width() << " x " << size.height();
            named.push_back(picture.first);
        }
        const core::FolderItem sound = p.Movie.mStuff[6]->File;
        EXPECT_EQ(ReadBytes(sound), mSound);
        named.push_back(sound);
        if (!beside.isEmpty()) {
            for (const core::FolderItem& file : named) EXPECT_EQ(file.Parent(), Out(beside)) << file.NativePath().toStdString();
        }
        RemoveExtraction(p);
    }

    std::string mSound;
};

TEST_F(ProjectTool, ConvertsBetweenTheKindsAndBack) {
    const core::FolderItem blp = Out(QStringLiteral("p.blp"));
    ASSERT_EQ(SaveProjectContent(blp, TwoSequences()), ProjectError::None);
    const QString xml = Out(QStringLiteral("p.xml")).NativePath();
    const QString blp2 = Out(QStringLiteral("p2.blp")).NativePath();
    const QString xml2 = Out(QStringLiteral("p2.xml")).NativePath();
    Run r = Tool({blp.NativePath(), xml});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = Tool({xml, blp2});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = Tool({xml, xml2});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadBytes(core::FolderItem(xml2)), ReadBytes(core::FolderItem(xml)));
    r = Tool({blp.NativePath(), Out(QStringLiteral("p3.blp")).NativePath()});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(ReadBytes(Out(QStringLiteral("p3.blp"))), ReadBytes(blp));
    // The unpacked copies are gone again.
    EXPECT_TRUE(Unpacked().isEmpty()) << Unpacked().join(' ').toStdString();

    r = Tool({Q("--dump"), xml});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject dump = QJsonDocument::fromJson(r.out).object();
    EXPECT_EQ(dump[Q("version")].toInt(), 11);
    const QJsonArray sequences = dump[Q("sequences")].toArray();
    ASSERT_EQ(sequences.size(), 2);
    const QJsonObject frame = sequences[0].toObject()[Q("keyFrames")].toArray()[0].toObject();
    EXPECT_EQ(frame[Q("dots")].toArray().size(), 2);
    EXPECT_EQ(frame[Q("dots")].toArray()[0].toArray()[1].toDouble(), 12.25);
    EXPECT_EQ(frame[Q("lines")].toArray()[0].toArray()[1].toInt(), 1);
    EXPECT_TRUE(sequences[1].toObject()[Q("keyFrames")].toArray()[0].isNull());
}

// An XML project whose pictures it alone carries, converted to a binary project: the pictures are
// copied into "p files" beside it, as the editor's save copies them, and stay after the tool has
// ended. That project converts back to XML, and again to a binary one; each opens whole.
TEST_F(ProjectTool, ABinaryProjectFromAnXmlOneKeepsItsPicturesBesideIt) {
    const core::FolderItem xml = XmlProjectAlone(Q("p.xml"));
    const core::FolderItem blp = Out(Q("p.blp"));
    Run r = Tool({xml.NativePath(), blp.NativePath()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(Unpacked().isEmpty()) << Unpacked().join(' ').toStdString();
    // One copy of each file, the picture of two key frames once, each by the name the user gave it.
    const QStringList copies = {Q("anna.png"), Q("background.png"), Q("ben.jpg"), Q("mask.png"), Q("tone.wav")};
    EXPECT_EQ(FilesIn(Q("p files")), copies);
    ExpectItsFiles(blp, Q("p files"));
    // Converted again over it: the copies of the first run serve.
    r = Tool({xml.NativePath(), blp.NativePath()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(FilesIn(Q("p files")), copies);

    // Binary to binary: the same pictures named where they are, nothing copied.
    const core::FolderItem again = Out(Q("again.blp"));
    r = Tool({blp.NativePath(), again.NativePath()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(Out(Q("again files")).Exists());
    ExpectItsFiles(again, Q("p files"));

    // XML to XML: the pictures carried over, no folder beside it.
    const core::FolderItem xml2 = Out(Q("p2.xml"));
    r = Tool({xml.NativePath(), xml2.NativePath()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(Out(Q("p2 files")).Exists());
    ExpectItsFiles(xml2);

    // Binary to XML: the XML project carries the pictures itself, and opens whole once the binary
    // project's folder is gone.
    const core::FolderItem back = Out(Q("back.xml"));
    r = Tool({blp.NativePath(), back.NativePath()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(Out(Q("back files")).Exists());
    ASSERT_TRUE(QDir(Out(Q("p files")).NativePath()).removeRecursively());
    ExpectItsFiles(back);
    EXPECT_TRUE(Unpacked().isEmpty()) << Unpacked().join(' ').toStdString();
}

// A binary project moved to another folder with the files around it, the folder it was saved in
// gone: the tool finds them where they are now, dumps them there and converts the project to XML
// with every file carried.
TEST_F(ProjectTool, AProjectMovedWithItsFilesIsReadWithThemWhereTheyAre) {
    const core::FolderItem trip = Out(Q("trip"));
    ASSERT_EQ(SaveProjectContent(trip.Child(Q("p.blp")), TwoSequencesAround(trip)), ProjectError::None);
    mSound = ReadBytes(trip.Child(Q("tone.wav")));
    ASSERT_TRUE(QDir().rename(trip.NativePath(), Out(Q("moved")).NativePath()));
    const core::FolderItem blp = Out(Q("moved/p.blp"));

    Run r = Tool({Q("--dump"), blp.NativePath()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray frames = QJsonDocument::fromJson(r.out).object()[Q("sequences")].toArray()[0].toObject()[Q("keyFrames")].toArray();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0].toObject()[Q("file")].toString(), Out(Q("moved/anna.png")).NativePath());
    EXPECT_EQ(frames[1].toObject()[Q("file")].toString(), Out(Q("moved/p files/ben.jpg")).NativePath());

    const core::FolderItem xml = Out(Q("p.xml"));
    r = Tool({blp.NativePath(), xml.NativePath()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_TRUE(QDir(Out(Q("moved")).NativePath()).removeRecursively());
    ExpectItsFiles(xml);
}

// A project that cannot be saved where asked: the tool says so and why, ends with SaveError, and
// leaves no file that looks saved: none where there was none, an earlier file as it was, no copies.
TEST_F(ProjectTool, AnOutputThatCannotBeWrittenFailsWithSaveErrorAndLeavesNothingSaved) {
    const core::FolderItem xml = XmlProjectAlone(Q("p.xml"));
    const core::FolderItem blp = Out(Q("p.blp"));
    ASSERT_EQ(Tool({xml.NativePath(), blp.NativePath()}).exitCode, 0);
    ASSERT_TRUE(QDir().mkpath(Out(Q("locked")).NativePath()));
    ASSERT_TRUE(QDir().mkpath(Out(Q("taken")).NativePath()));
    // "q files" beside the output is taken by a plain file, in a folder that can be written; an
    // earlier "q.blp" is there.
    WriteBytes(Out(Q("taken/q files")), "not a folder");
    WriteBytes(Out(Q("taken/q.blp")), "an earlier project");
    const testsupport::UnwritableFolder locked(Out(Q("locked")).NativePath().toStdString());
    if (!locked.Ready()) GTEST_SKIP() << "no folder can be locked here";
    // A disk of one page, which the XML project with its pictures does not fit.
    ASSERT_TRUE(QDir().mkpath(Out(Q("small")).NativePath()));
    const testsupport::SmallDisk small(Out(Q("small")).NativePath().toStdString(), 4096);

    // The system's own words for a write into the locked folder: an immutable folder (root) refuses
    // the operation, a folder without write permission the permission.
    const QString refused = testsupport::SystemReason(geteuid() == 0 ? EPERM : EACCES);
    const struct {
        const char* what;
        core::FolderItem in;
        QString out;
        QString reason;
    } cases[] = {
        {"XML into a locked folder", xml, Q("locked/q.blp"), Out(Q("locked/q files")).NativePath() + Q(": ") + refused},
        {"XML into a locked folder as XML", xml, Q("locked/q.xml"), refused},
        {"binary into a locked folder", blp, Q("locked/q.blp"), refused},
        {"XML onto a full disk", xml, Q("small/q.xml"), testsupport::SystemReason(ENOSPC)},
        {"XML beside a plain file named for the pictures", xml, Q("taken/q.blp"),
         Out(Q("taken/q files")).NativePath() + Q(": ") + testsupport::SystemReason(EEXIST)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.out.startsWith(Q("small/")) && !small.Ready()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": no small disk can be mounted here" << std::endl;
            continue;
        }
        const QStringList before = FilesIn(Out(c.out).Parent().Name());
        const std::string earlier = ReadBytes(Out(c.out));
        const Run r = Tool({c.in.NativePath(), Out(c.out).NativePath()});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_EQ(LastLine(r.err), QByteArray("SaveError"));
        const QList<QByteArray> lines = r.err.trimmed().split('\n');
        ASSERT_GE(lines.size(), 2);
        const QByteArray said = lines[lines.size() - 2];
        // The editor's message with the reason on its one line.
        EXPECT_TRUE(said.startsWith("The file \"" + Out(c.out).NativePath().toUtf8() + "\" cannot be saved: "))
            << said.toStdString();
        EXPECT_TRUE(said.endsWith(c.reason.toUtf8())) << said.toStdString() << " | " << c.reason.toStdString();
        EXPECT_EQ(FilesIn(Out(c.out).Parent().Name()), before);
        EXPECT_EQ(ReadBytes(Out(c.out)), earlier);
        EXPECT_TRUE(Unpacked().isEmpty()) << Unpacked().join(' ').toStdString();
    }
    EXPECT_EQ(ReadBytes(Out(Q("taken/q files"))), "not a folder");
    // The failures left the project they were made from as it was.
    ExpectItsFiles(blp, Q("p files"));
}

// A picture of a binary project that cannot be carried into an XML one (gone, a folder, a text under
// a picture's name, unreadable): the tool ends with SaveError, and its line names the picture and
// says why, in the system's words where it gave some.
TEST_F(ProjectTool, APictureThatCannotBeCarriedIsNamedWithItsReason) {
    const core::FolderItem blp = Out(Q("p.blp"));
    ASSERT_EQ(SaveProjectContent(blp, TwoSequences()), ProjectError::None);
    const QString anna = ProjectFolder().Child(Q("anna.png")).NativePath();
    const std::string picture = ReadBytes(core::FolderItem(anna));
    const auto restore = [&] {
        QFile::setPermissions(anna, QFile::ReadOwner | QFile::WriteOwner);
        QDir().rmdir(anna);
        QFile::remove(anna);
        WriteBytes(core::FolderItem(anna), picture);
    };
    const struct {
        const char* what;
        std::function<void()> spoil;
        QString reason;
        bool locked;
    } cases[] = {
        {"gone", [&] { QFile::remove(anna); }, testsupport::SystemReason(ENOENT), false},
        {"a folder", [&] { QFile::remove(anna); QDir().mkdir(anna); }, Q("not a plain file"), false},
        {"a text", [&] { WriteBytes(core::FolderItem(anna), "Dear Sir"); }, Q("neither a picture nor a sound"), false},
        {"unreadable", [&] { QFile::setPermissions(anna, {}); }, testsupport::SystemReason(EACCES), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // Root reads it as a user would.
        std::optional<testsupport::BoundByFileModes> user;
        if (c.locked) user.emplace();
        if (c.locked && QFile(anna).open(QIODevice::ReadOnly)) {
            std::cout << "[ SKIPPED  ] " << c.what << ": this user reads past file modes" << std::endl;
            restore();
            continue;
        }
        const Run r = Tool({blp.NativePath(), Out(Q("p.xml")).NativePath()});
        restore();
        EXPECT_NE(r.exitCode, 0);
        EXPECT_EQ(LastLine(r.err), QByteArray("SaveError"));
        const QList<QByteArray> lines = r.err.trimmed().split('\n');
        ASSERT_GE(lines.size(), 2);
        const QByteArray said = lines[lines.size() - 2];
        EXPECT_TRUE(said.endsWith((anna + Q(": ") + c.reason).toUtf8())) << said.toStdString();
        EXPECT_FALSE(Out(Q("p.xml")).Exists());
    }
}

// A project the tool cannot read is told as the editor tells it: its message naming the file and,
// on the same line, the system's reason when there is one, the key last, a non-zero exit. An
// unreadable file is read as a user's process would read it, root included.
TEST_F(ProjectTool, AProjectThatCannotBeReadIsToldAsTheEditorTellsIt) {
    const core::FolderItem good = Out(Q("good.blp"));
    ASSERT_EQ(SaveProjectContent(good, TwoSequences()), ProjectError::None);
    const core::FolderItem locked = Out(Q("locked.blp"));
    ASSERT_TRUE(QFile::copy(good.NativePath(), locked.NativePath()));
    const core::FolderItem photo = Out(Q("photo.blp"));
    ASSERT_TRUE(QImage(QSize(16, 12), QImage::Format_RGB32).save(photo.NativePath(), "JPEG"));
    const core::FolderItem newer = Out(Q("v12.blp"));
    WriteBytes(newer, handmade::Head(12));
    const QString missing = Out(Q("nothing.blp")).NativePath();
    const struct {
        const char* what;
        QString in;
        QStringList lines;  // all that standard error says
    } cases[] = {
        {"missing", missing, {Q("The file \"%1\" does not exist.").arg(missing), Q("FileLost")}},
        {"unreadable", locked.NativePath(),
         {Q("The file \"%1\" cannot be opened: %2").arg(locked.NativePath(), testsupport::SystemReason(EACCES)),
          Q("OpenError")}},
        {"a JPEG named as a project", photo.NativePath(),
         {Q("The file \"%1\" is not a Blendivore project.").arg(photo.NativePath()), Q("NotProject")}},
        {"a newer version", newer.NativePath(),
         {Q("\"%1\" was saved by a version of Blendivore that this one cannot read.").arg(newer.NativePath()),
          Q("VersionError")}},
    };
    ASSERT_TRUE(QFile::setPermissions(locked.NativePath(), {}));
    const testsupport::BoundByFileModes user;
    ASSERT_TRUE(user.Bound());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Run r = Tool({c.in, Out(Q("x.xml")).NativePath()});
        EXPECT_EQ(r.exitCode, 1);
        // Nothing but the message and the key.
        EXPECT_EQ(QString::fromUtf8(r.err).trimmed().split(QLatin1Char('\n')), c.lines) << r.err.toStdString();
        EXPECT_FALSE(Out(Q("x.xml")).Exists());
    }
    QFile::setPermissions(locked.NativePath(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(ProjectTool, FailuresEndWithTheirKey) {
    const core::FolderItem old = Out(QStringLiteral("v12.blp"));
    WriteBytes(old, handmade::Head(12));
    const core::FolderItem broken = Out(QStringLiteral("broken.blp"));
    WriteBytes(broken, handmade::Head(11) + "\x05");
    const core::FolderItem good = Out(QStringLiteral("good.blp"));
    ASSERT_EQ(SaveProjectContent(good, TwoSequences()), ProjectError::None);
    const struct {
        QStringList args;
        const char* key;
    } cases[] = {
        {{Out(Q("nothing.blp")).NativePath(), Out(Q("x.blp")).NativePath()}, "FileLost"},
        {{old.NativePath(), Out(Q("x.blp")).NativePath()}, "VersionError"},
        {{broken.NativePath(), Out(Q("x.blp")).NativePath()}, "OpenError"},
        {{good.NativePath(), Out(Q("x.txt")).NativePath()}, "SaveError"},
        {{good.NativePath(), Q("/nonexistent-folder/x.blp")}, "SaveError"},
    };
    for (const auto& c : cases) {
        const Run r = Tool(c.args);
        EXPECT_NE(r.exitCode, 0) << c.key;
        EXPECT_EQ(LastLine(r.err), QByteArray(c.key));
    }
    EXPECT_FALSE(Out(Q("x.blp")).Exists());
    EXPECT_NE(Tool({Q("only-one")}).exitCode, 0);
}

}  // namespace
}  // namespace recordtest
