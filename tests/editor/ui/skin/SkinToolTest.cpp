// skin_tool run as a skin author runs it: the built-in packages list, dump and lint cleanly; a skin
// folder packs; a layout fault is named by its entry; and a damaged package makes every verb fail
// with one line, never a crash.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "tests/support/OwnTool.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace skintest {
namespace {

// The two output streams are kept apart because the tests ask different things of each: results on
// out, and exactly one line on err when a verb fails.
struct ToolRun {
    int exit = -1;
    QByteArray out, err;
};

// The tool inherits the test's own environment. A run that does not finish is only recorded with
// EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value; the
// caller still gets a ToolRun and goes on.
ToolRun SkinTool(const QStringList& arguments) {
    const testsupport::OwnToolRun tool =
        testsupport::RunOwnTool(QStringLiteral(BV_SKIN_TOOL), arguments, QProcessEnvironment::systemEnvironment(), 60000);
    EXPECT_TRUE(tool.finished);
    ToolRun run;
    run.exit = tool.exitCode;
    run.out = tool.out;
    run.err = tool.err;
    return run;
}

QString BuiltIn(const char* name) { return QStringLiteral(BV_RESOURCES_DIR "/%1.bls").arg(QString::fromLatin1(name)); }

TEST(SkinTool, TheBuiltInSkinsLintListAndDump) {
    for (const char* name : {"Standard", "MAC", "Blue"}) {
        const ToolRun lint = SkinTool({"lint", BuiltIn(name)});
        EXPECT_EQ(lint.exit, 0) << name << ": " << lint.err.toStdString();
        EXPECT_TRUE(lint.out.startsWith("ok: ")) << lint.out.toStdString();
        const ToolRun list = SkinTool({"list", BuiltIn(name)});
        EXPECT_EQ(list.exit, 0);
        EXPECT_TRUE(list.out.startsWith("skin\t")) << list.out.left(40).toStdString();
        const ToolRun dump = SkinTool({"dump", BuiltIn(name), "800x600"});
        // Fatal, unlike the checks above, because everything below reads the JSON this run
        // printed.
        ASSERT_EQ(dump.exit, 0) << dump.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(dump.out).object();
        const QJsonObject full = json["layout"].toArray()[0].toObject();
        EXPECT_EQ(full["window"].toArray(), (QJsonArray{800, 600}));
        // The dump gives x, y, width, height, while skin.ini writes the size first: Standard's
        // "ET=W,32,0,0" in a window 800 wide comes out as 0, 0, 800, 32. All three skins must
        // agree on it.
        EXPECT_EQ(full["objects"].toObject()["ET"].toArray(), (QJsonArray{0, 0, 800, 32}));
        EXPECT_EQ(json["objects"].toObject()["ES"].toObject()["mode"].toInt(), 9);
        EXPECT_FALSE(json.contains("unreadableEntries"));
    }
}

TEST(SkinTool, LintNamesTheFirstBadEntry) {
    // The Standard skin's folder as make_skins drew it, with one fault put in at a time.
    testsupport::TempDir dir;
    const QDir folder(QString::fromStdString(dir.Path()));
    const QDir standard(QStringLiteral(BV_SKIN_FOLDERS "/Standard"));
    // QFile::copy refuses to overwrite, so this relies on the temporary folder starting empty.
    for (const QString& file : standard.entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(standard.filePath(file), folder.filePath(file)));
    QFile settings(folder.filePath("skin.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The untouched text is kept so that each fault starts from the good layout and faults do not
    // pile up.
    const QByteArray layout = settings.readAll();
    settings.close();
    const QString package = folder.filePath("out.bls");
    // Writes skin.ini with one replacement, packs the folder and lints the result. The replacement
    // hits every occurrence of the text, so it must be specific. If the text is no longer in the
    // skin, the check below says so, instead of a puzzling clean lint.
    auto lintWith = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray text = layout;
        EXPECT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
        QFile out(folder.filePath("skin.ini"));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        out.close();
        // Packing has to accept a faulty layout, as only lint judges it. The package lies inside
        // the folder being packed, so from the second round on an old out.bls is there too and
        // must not get in the way.
        EXPECT_EQ(SkinTool({"pack", folder.path(), package}).exit, 0);
        return SkinTool({"lint", package});
    };
    // Text of the Standard skin.ini and its faulty replacement. The line breaks around ET keep the
    // match to that whole line. With W+10 from x 0, ET ends at 810 in a window of 800.
    const std::vector<std::pair<QByteArray, QByteArray>> faults = {
        {"\nET=W,32,0,0\n", "\nET=W+10,32,0,0\n"},                                    // past the right edge
        {"PPAUTOSWITCH=24,24,PPL+304", "PPAUTOSWITCH=24,24,PPL+290"},                    // on a neighbour
        {"SQCLOSE=18,20,124,5", "SQCLOSE=18,20,154,5"},                                  // off the storyboard
        {"EXYZ=ESW-(W-140)/2", "EXYZ=ESW-(W-100)/2"},                                    // a drag that jumps
        {"PVFRAMES=40,20,PVL+PVW-64", "PVFRAMES=40,20,2147483647+PVL"},                  // out of range
        {"FC=FCW+8,FCH+26,4,4", "FC=FCW+8,FCH-26,4,4"},                                  // the number box leaves the cell
        {"ESLOAD=24,24", "ESLOAD=25,24"},                                                 // a picture too narrow
        {"MinSize=636,560", "MinSize=636,56000"},                                         // beyond any screen
    };
    // Matched to the faults by index, so a new fault needs its name at the same place here. The
    // name is the entry lint reports, which need not be the one edited: the changed FC is reported
    // as FVCAP.
    const char* named[] = {"DIM0/ET", "CONTROL/PPAUTOSWITCH", "CONTROL/SQCLOSE", "DIM0/EXYZ X",
                           "CONTROL/PVFRAMES", "CONTROL/FVCAP", "CONTROL/ESLOAD", "DIM0/MinSize"};
    for (size_t i = 0; i < faults.size(); ++i) {
        const ToolRun lint = lintWith(faults[i].first, faults[i].second);
        EXPECT_EQ(lint.exit, 1) << named[i];
        EXPECT_TRUE(lint.err.contains(named[i])) << named[i] << ": " << lint.err.toStdString();
        EXPECT_EQ(lint.err.count('\n'), 1) << lint.err.toStdString();
    }
    // A picture the settings name but the folder lacks.
    ASSERT_TRUE(QFile::remove(folder.filePath("SQUP.png")));
    // Replacing the text with itself leaves the layout good, undoes the last fault and repacks
    // without the picture. It also confirms that the settings still name SQUP.
    const ToolRun lint = lintWith("SQUP=", "SQUP=");
    EXPECT_EQ(lint.exit, 1);
    EXPECT_TRUE(lint.err.contains("\"SQUP\"")) << lint.err.toStdString();
}

TEST(SkinTool, DamagedPackagesFailEveryVerbWithOneLine) {
    testsupport::TempDir dir;
    QFile good(BuiltIn("Standard"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    // The made-up entries follow the first 16 bytes of a good package: a length byte, the name,
    // then a four-byte size, lowest byte first. Lengths are passed explicitly because the zero
    // bytes would otherwise end the string. The literals are split after the length byte since a
    // hex escape runs on through hex digits: "\x02BK" would take the B with it.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"truncated", bytes.left(bytes.size() - 100)},
        {"truncated name", bytes.left(16) + QByteArray("\x30" "ski", 4)},
        {"size past the end", bytes.left(16) + QByteArray("\x04" "skin\x00\x00\x01\x00", 9)},
        {"negative size", bytes.left(16) + QByteArray("\x04" "skin\x00\x00\x00\x80", 9)},
        {"no skin entry", bytes.left(16) + QByteArray("\x02" "BK\x00\x00\x00\x00", 7)},
        {"empty", QByteArray()},
    };
    for (const auto& [what, content] : cases) {
        const QString path = QString::fromStdString(dir.File("damaged.bls"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        for (const char* verb : {"list", "dump", "lint"}) {
            const ToolRun run = SkinTool({verb, path});
            EXPECT_EQ(run.exit, 1) << what << " " << verb;
            // A truncated package still begins with good entries, so a verb may not print what it
            // has read before it knows that the rest is sound.
            EXPECT_TRUE(run.out.isEmpty()) << what << " " << verb;
            EXPECT_EQ(run.err.count('\n'), 1) << what << " " << verb << ": " << run.err.toStdString();
        }
    }
    EXPECT_EQ(SkinTool({"list", QString::fromStdString(dir.File("none.bls"))}).exit, 1);
    EXPECT_EQ(SkinTool({"pack", QString::fromStdString(dir.File("nofolder")), "x.bls"}).exit, 1);
    // An unknown verb exits with 2, distinct from the 1 of a verb that ran and failed.
    EXPECT_EQ(SkinTool({"frobnicate"}).exit, 2);
}

}  // namespace
}  // namespace skintest
