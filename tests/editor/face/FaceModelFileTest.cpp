// Face-model files byte for byte, the reading of damaged and hostile files (refused whole, with the
// live model and the engine's copy as they were), saving through a temporary file, and the presets
// the build ships.
#include "editor/face/Face.h"
#include "editor/face/FaceModelFile.h"
#include "editor/face/FaceModelSave.h"
#include "tests/support/FileSizeLimit.h"
#include "editor/foundation/BundleItems.h"
#include "platform/framework/FolderItem.h"
#include "tests/editor/face/FaceModelBench.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <set>

namespace facemodeltest {
namespace {

// Runs face models along two paths: straight between a FaceModelData and bytes with FaceModelBytes
// and ParseFaceModel, and through the live model with FaceModelSave, FaceModelLoad and
// FaceModelLoadFromMemory. The live model is shared state, so tests put it in place with SetModel
// before a save or load and read it back with Live. The numeric offsets rest on one layout: 16
// bytes of name and version, 112 kind bytes, a 16-bit line count at 128, then four bytes a line
// from 130. Damaged files are made by patching or cutting good bytes at those offsets.
QByteArray Bytes(const std::vector<uint8_t>& v) { return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size())); }

// A refused file comes back as an empty optional, so callers check it before reading the model.
std::optional<Face::FaceModelData> Parse(const QByteArray& b) {
    return Face::ParseFaceModel(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
}

// Low byte first. Each byte goes through uint8_t because a plain char may be signed, and a low
// byte of 0xFF would otherwise fill the high bits. The last cast brings the sign back: FF FF reads
// as -1.
int Int16At(const QByteArray& b, int offset) { return int(int16_t(uint16_t(uint8_t(b[offset])) | uint16_t(uint8_t(b[offset + 1])) << 8)); }

// The inverse of Int16At: 112 is stored as 70 00 and -4 as FC FF. It overwrites two bytes in
// place, so the file keeps its length.
void PutInt16(QByteArray& b, int offset, int v) {
    b[offset] = char(v & 0xFF);
    b[offset + 1] = char((v >> 8) & 0xFF);
}

using FaceModelFiles = FaceModelBench;

TEST_F(FaceModelFiles, TheDefaultModelSavesAsTheKeptFile) {
    const QByteArray bytes = Bytes(Face::FaceModelBytes(Face::DefaultFaceModel()));
    // 130 fixed bytes and 110 lines of four bytes give 570. The assertion stops the test before a
    // short array is indexed at 128.
    ASSERT_EQ(bytes.size(), 570);
    EXPECT_EQ(bytes.left(14), QByteArray("ZelvoFaceModel"));
    EXPECT_EQ(Int16At(bytes, 14), 1);
    EXPECT_EQ(Int16At(bytes, 128), 110);
    QFile kept(QStringLiteral(BV_FACE_TEST_DIR "/kept/DefaultFaceModel.blo"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes, kept.readAll());
    // The live default model writes the same file.
    const QString path = mSandbox.Documents().Child(QStringLiteral("default.blo")).NativePath();
    // The save takes no model argument; it writes the live one, which this test has not changed.
    ASSERT_TRUE(Face::FaceModelSave(core::FolderItem(path)));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), bytes);
}

TEST_F(FaceModelFiles, SizesAndOffsetsFollowTheLineCount) {
    const QByteArray none = Bytes(Face::FaceModelBytes(Model({})));
    ASSERT_EQ(none.size(), 130);
    EXPECT_EQ(Int16At(none, 128), 0);
    const QByteArray three = Bytes(Face::FaceModelBytes(Model({{1, 2}, {3, 4}, {57, 111}})));
    ASSERT_EQ(three.size(), 142);
    EXPECT_EQ(Int16At(three, 128), 3);
    EXPECT_EQ(Int16At(three, 138), 57) << "line 2's first point";
    EXPECT_EQ(Int16At(three, 140), 111);
}

TEST_F(FaceModelFiles, SavingThenLoadingGivesTheSameModel) {
    // The model holds a line in both directions and, with the kinds set below, all four values 0
    // to 3. A round trip must neither merge the pair nor alter a kind.
    Face::FaceModelData model = Model({{5, 9}, {9, 5}, {0, 111}, {40, 41}}, 0);
    model.Kinds[3] = 1;
    model.Kinds[50] = 2;
    model.Kinds[111] = 3;
    SetModel(model);
    // Marks a line as selected in the live buffer only, to show that the mark does not come back
    // with the load.
    Face::FM_CLBuf[1].Selected = 1;
    const core::FolderItem file(mSandbox.Documents().Child(QStringLiteral("round.blo")).NativePath());
    ASSERT_TRUE(Face::FaceModelSave(file));
    // Without this step the saved model would still be live, and a load that changed nothing would
    // pass the comparison of kinds and lines.
    Face::InitFaceModel();
    ASSERT_TRUE(Face::FaceModelLoad(file));
    EXPECT_EQ(Live().Kinds, model.Kinds);
    EXPECT_EQ(Live().Lines, model.Lines);
    ASSERT_EQ(Face::FM_TotalCL, 4);
    for (const auto& l : Face::FM_CLBuf) EXPECT_EQ(int(l.Selected), 0);
    EXPECT_EQ(EngineModel(), (SetModel(model), EngineModel())) << "the engine took the loaded model";
}

TEST_F(FaceModelFiles, HeaderVersionNegativeCountsAndTrailingBytesAreNotLookedAt) {
    QByteArray other = Bytes(Face::FaceModelBytes(Model({{7, 8}, {9, 10}})));
    // The new text is exactly 16 characters long, so the kinds, the count and the lines keep their
    // offsets.
    other.replace(0, 16, QByteArray("something else!!"));
    other.append("trailing bytes");
    auto read = Parse(other);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Lines, (std::vector<std::pair<int16_t, int16_t>>{{7, 8}, {9, 10}}));
    QByteArray negative = Bytes(Face::FaceModelBytes(Model({})));
    // A count below zero is accepted and reads as no lines, unlike a count too large for the file.
    PutInt16(negative, 128, -4);
    read = Parse(negative);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Lines.empty());
    // Through the live model too.
    QBuffer buffer(&other);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    ASSERT_TRUE(Face::FaceModelLoadFromMemory(&buffer));
    EXPECT_EQ(Face::FM_TotalCL, 2);
}

// Every hostile file is refused with MAIN/"LoadError" naming it, and neither the live model nor the
// engine's copy changes.
TEST_F(FaceModelFiles, HostileFilesAreRefusedWholeWithAMessage) {
    const QByteArray good = Bytes(Face::FaceModelBytes(Face::DefaultFaceModel()));
    std::vector<std::pair<std::string, QByteArray>> cases;
    // Cuts at 0 to 569 bytes, so a case's index is also the length it keeps. The five changed
    // files below follow as 570 to 574. The disk loop picks its cases by these numbers, so a new
    // case belongs at the end.
    for (int n = 0; n < good.size(); ++n) cases.push_back({"cut at " + std::to_string(n), good.left(n)});
    auto changed = [&](const char* name, auto change) {
        QByteArray b = good;
        change(b);
        cases.push_back({name, b});
    };
    changed("line end 112", [](QByteArray& b) { PutInt16(b, 130 + 4 * 7 + 2, 112); });
    changed("line end -1", [](QByteArray& b) { PutInt16(b, 130 + 4 * 109, -1); });
    // Kind 3 is the highest that loads, as the round trip shows, so 4 is the nearest bad value.
    changed("kind 4", [](QByteArray& b) { b[16 + 30] = char(4); });
    changed("kind 255", [](QByteArray& b) { b[16 + 111] = char(255); });
    // That many lines would need 130 + 4 * 32767 = 131198 bytes, and the file has 570.
    changed("count 32767 on a short file", [](QByteArray& b) { PutInt16(b, 128, 32767); });

    // Differs from the default model in kinds and lines, so even a partly applied file would show
    // in the comparisons below.
    Face::FaceModelData start = Model({{1, 2}, {2, 3}}, 1);
    start.Kinds[60] = 0;
    SetModel(start);
    const QImage engineBefore = EngineModel();
    int shown = 0;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // QBuffer takes a pointer to a non-const array, and the case is const here.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_FALSE(Face::FaceModelLoadFromMemory(&buffer));
        EXPECT_FALSE(Parse(bytes).has_value());
        EXPECT_EQ(Live().Kinds, start.Kinds);
        EXPECT_EQ(Live().Lines, start.Lines);
    }
    // Files on disk: the message names the file.
    for (const auto& [name, bytes] :
         std::vector<std::pair<std::string, QByteArray>>{cases[0], cases[129], cases[569], cases[570], cases[572], cases[574]}) {
        SCOPED_TRACE(name);
        const QString path = WriteFile(QStringLiteral("hostile.blo"), bytes);
        QString text;
        // Set up before the load, since the box has to be answered while the load is still
        // running. The text is copied out before the click closes the box.
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_FALSE(Face::FaceModelLoad(core::FolderItem(path)));
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        shown += text.isEmpty() ? 0 : 1;
        EXPECT_EQ(Live().Kinds, start.Kinds);
        EXPECT_EQ(Live().Lines, start.Lines);
    }
    // One message for each of the six cases picked above: an empty file, a cut inside the count, a
    // cut one byte short, a bad line end, a bad kind and a count too large.
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(EngineModel(), engineBefore);
}

TEST_F(FaceModelFiles, SavingReplacesAFileWholeAndAFailedSaveKeepsIt) {
    const core::FolderItem file(mSandbox.Documents().Child(QStringLiteral("kept.blo")).NativePath());
    ASSERT_TRUE(Face::FaceModelSave(file));  // the default, 570 bytes
    SetModel(Model({{1, 2}}));
    ASSERT_TRUE(Face::FaceModelSave(file));
    EXPECT_EQ(QFileInfo(file.NativePath()).size(), 134) << "no bytes of the longer file stay behind";
    // A disk that fills part way through the file: the save fails and the old file stays whole.
    SetModel(Model({{1, 2}, {3, 4}, {5, 6}}));
    {
        // Three lines need 142 bytes, so the limit of 100 is reached during the write. The object
        // lives to the end of this block, and the later saves run without it. The 134 bytes
        // checked afterwards are those of the one-line model.
        testsupport::FileSizeLimit full(100);
        EXPECT_FALSE(Face::FaceModelSave(file));
    }
    EXPECT_EQ(QFileInfo(file.NativePath()).size(), 134);
    EXPECT_FALSE(Face::FaceModelSave(core::FolderItem(QStringLiteral("/nonexistent-folder/x.blo"))));
    // A target that cannot be replaced (a folder) stays as it was, and no temporary file is left.
    const QString folder = mSandbox.Documents().Child(QStringLiteral("a folder.blo")).NativePath();
    // A folder under the target's own name: the path is valid, but a file cannot take its place.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(Face::FaceModelSave(core::FolderItem(folder)));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // QDir::Files leaves the folder itself out of the list, so kept.blo is the one name expected
    // after the three failed saves.
    const QStringList left = QDir(mSandbox.Documents().NativePath()).entryList(QDir::Files);
    EXPECT_EQ(left, QStringList{QStringLiteral("kept.blo")});
}

TEST_F(FaceModelFiles, TheShippedPresetsReadBack) {
    const QByteArray* presets[] = {&FaceModel1(), &FaceModel2(), &FaceModel3()};
    std::vector<Face::FaceModelData> read;
    for (const QByteArray* bytes : presets) {
        ASSERT_FALSE(bytes->isEmpty());
        QByteArray copy = *bytes;
        QBuffer buffer(&copy);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        ASSERT_TRUE(Face::FaceModelLoadFromMemory(&buffer));
        // Each load replaces the live model, so it has to be copied before the next preset is
        // read.
        read.push_back(Live());
    }
    const Face::FaceModelData def = Face::DefaultFaceModel();
    EXPECT_EQ(read[0].Kinds, def.Kinds);
    EXPECT_EQ(read[0].Lines, def.Lines);
    // Points 0 to 18 and 93 to 111 are the outline, 38 in all; the 74 points from 19 to 92 are the
    // inner parts.
    auto outline = [](int i) { return i <= 18 || i >= 93; };
    // The outline alone, and the inner parts alone: together they hold every default line once.
    for (int i = 0; i < 112; ++i) {
        // A preset keeps the default kind for its own points and sets the others to 0, which takes
        // them out of the model.
        EXPECT_EQ(read[1].Kinds[size_t(i)], outline(i) ? def.Kinds[size_t(i)] : 0) << i;
        EXPECT_EQ(read[2].Kinds[size_t(i)], outline(i) ? 0 : def.Kinds[size_t(i)]) << i;
    }
    for (const auto& [a, b] : read[1].Lines) EXPECT_TRUE(outline(a) && outline(b));
    for (const auto& [a, b] : read[2].Lines) EXPECT_TRUE(!outline(a) && !outline(b));
    // No line crosses between the two groups, so the sizes can be added without counting one
    // twice: 36 outline lines and 74 inner ones make the default's 110.
    EXPECT_EQ(read[1].Lines.size() + read[2].Lines.size(), def.Lines.size());
    EXPECT_EQ(read[1].Lines.size(), 36u);
}

}  // namespace
}  // namespace facemodeltest
