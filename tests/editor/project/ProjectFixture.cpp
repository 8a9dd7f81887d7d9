// The two-sequence project and the hand-written record images.
#include "tests/editor/project/ProjectFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstring>

namespace recordtest {

void ProjectSandbox::SetUp() {
    // EXPECT and ASSERT differ in the helpers below: a failed ASSERT here ends SetUp, while a
    // failed EXPECT is recorded and the helper carries on.
    RecordSandbox::SetUp();
    ASSERT_TRUE(QDir().mkpath(ProjectFolder().NativePath()));
}

// The suffix of the name picks the file format, since save gets no format argument. A failed save
// is reported, yet the item is still returned. Height must be at least 1 because of the modulo
// below.
core::FolderItem ProjectSandbox::Picture(const QString& name, int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    // Draws an opaque diagonal that wraps at the bottom edge: with height 48, x = 50 lands on row
    // 2. Red also wraps, so x = 37 gives 259 % 256 = 3.
    for (int x = 0; x < width; ++x) image.setPixel(x, x % height, qRgb(x * 7 % 256, 20, 200));
    const core::FolderItem file = ProjectFolder().Child(name);
    EXPECT_TRUE(image.save(file.NativePath()));
    return file;
}

core::FolderItem ProjectSandbox::Sound(const QString& name) {
    // 0.1 s of a 440 Hz tone, 8-bit mono at 8000 Hz.
    QByteArray samples;
    // The integer division numbers the half waves: samples 0 to 9 give 0 and the byte 68, sample
    // 10 gives 8800 / 8000 = 1 and the byte 188.
    for (int i = 0; i < 800; ++i) samples += char(128 + ((i * 440 * 2 / 8000) % 2 ? 60 : -60));
    auto le32 = [](uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts everything after its own field: 36 header bytes plus 800 samples makes
    // 836.
    QByteArray wave = "RIFF" + le32(36 + uint32_t(samples.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
                      le32(8000) + le16(1) + le16(8) + "data" + le32(uint32_t(samples.size())) + samples;
    const core::FolderItem file = ProjectFolder().Child(name);
    WriteBytes(file, wave.toStdString());
    return file;
}

ProjectContent ProjectSandbox::TwoSequences() {
    ProjectContent p;
    // The 47 bytes are 46 of text plus the literal's closing zero, so the thumb contains a zero
    // byte.
    p.Thumb = QByteArray("\x89PNG not really, the container keeps any bytes", 47);
    p.Movie.ProjectType = 0;
    p.Movie.SizeMode = 9;
    p.Movie.Width(640);
    p.Movie.Height(480);
    p.Movie.AutoLoop = true;
    p.Movie.mCustomSize = {800, 600};
    p.Movie.mCrop.x = 1;
    p.Movie.mCrop.y = 2;
    p.Movie.mCrop.w = 3;
    p.Movie.mCrop.h = 4;
    p.Movie.mCaption = std::make_shared<CaptionPack>();
    p.Movie.mCaption->Text = QStringLiteral("The End");
    p.Movie.mStuff[0] = std::make_shared<StuffPack>();
    p.Movie.mStuff[0]->File = Picture(QStringLiteral("background.png"), 64, 48, qRgb(0, 0, 90));
    p.Movie.mStuff[0]->On = true;
    p.Movie.mStuff[5] = std::make_shared<StuffPack>();
    p.Movie.mStuff[5]->On = true;
    // The value does not fit a positive int32_t; the cast keeps its bits and yields -13408615.
    p.Movie.mStuff[5]->Para1 = int32_t(0xFF336699);
    p.Movie.mStuff[6] = std::make_shared<StuffPack>();
    p.Movie.mStuff[6]->File = Sound(QStringLiteral("tone.wav"));
    p.Movie.mNowSeqNo = 1;

    auto first = std::make_unique<StoredSequence>();
    first->Description = QStringLiteral("Anna to Ben");
    first->Visible = true;
    first->mFrames = 60;
    first->StayFrames = {5, 10};
    first->EditZone[0].w = 640;
    first->EditZone[2].x = -20;
    first->EditViewMode = {1, 2, 3};
    // These fractions are exact in binary, so they can be compared for equality after being stored
    // as floats.
    first->EditViewScale = {0.5f, 1.25f, 2};
    first->mMorphType = 1542;
    first->mCurve[1] = std::make_shared<CurvePack>();
    first->mCurve[1]->Reset(1);
    first->mTrack = std::make_shared<TrackCurvePack>();
    first->mTrack->Reset();
    first->mCamera = std::make_shared<CameraPack>();
    first->mCamera->Reset();
    first->mSeqStuff[1] = std::make_shared<StuffPack>();
    first->mSeqStuff[1]->File = Picture(QStringLiteral("mask.png"), 32, 32, qRgba(255, 255, 255, 128));
    first->mFilter.Total = 1;
    first->mFilter.Blocks[0] = {3, 1, 40};
    first->mCaption = std::make_shared<CaptionPack>();
    first->mCaption->Text = QStringLiteral("Anna");
    for (int i = 0; i < 2; ++i) {
        auto frame = std::make_unique<FramePack>();
        // The widths 40 and 41 tell the two frames apart. The source size and crop zone below
        // repeat these numbers and must change with them.
        frame->File = Picture(i == 0 ? QStringLiteral("anna.png") : QStringLiteral("ben.jpg"), 40 + i, 30, qRgb(200, 100 * i, 50));
        frame->mSourceSize = {40 + i, 30};
        frame->mCrop.Zone = {0, 0, float(40 + i), 30};
        frame->DotCount(2);
        frame->PT[0] = {10.5f, 12.25f, 0, 0, 0, 0};
        frame->PT[1] = {20, 22, 1, 0, 0, 0};
        // Set by hand to match the single entry in CL; change both together.
        frame->TotalCL = 1;
        frame->CL = {{0, 1, 0}};
        first->Frames[size_t(i)] = std::move(frame);
    }
    auto second = std::make_unique<StoredSequence>();
    second->Description = QStringLiteral("only a target");
    second->mFrames = 30;
    second->EditNo[0] = -1;
    auto target = std::make_unique<FramePack>();
    // Only names the file, which the loop above has already written. Slot 0 of this sequence is
    // left unfilled.
    target->File = ProjectFolder().Child(QStringLiteral("anna.png"));  // the same picture again
    target->mSourceSize = {40, 30};
    second->Frames[1] = std::move(target);
    p.Sequences.push_back(std::move(first));
    p.Sequences.push_back(std::move(second));
    // Must equal the number of sequences pushed above.
    p.Movie.SeqTotal = 2;
    return p;
}

// Builds the usual project first, then copies its files around the given folder and points the
// content at the copies. The originals stay in the project folder.
ProjectContent ProjectSandbox::TwoSequencesAround(const core::FolderItem& folder) {
    ProjectContent content = TwoSequences();
    // QFile::copy does not create folders, so both must exist before the first place call.
    EXPECT_TRUE(QDir().mkpath(folder.Child(QStringLiteral("p files")).NativePath()) &&
                QDir().mkpath(folder.Child(QStringLiteral("layers")).NativePath()));
    auto place = [&](core::FolderItem& file, const char* at) {
        const core::FolderItem there = folder.Child(QString::fromUtf8(at));
        // QFile::copy refuses to overwrite, and anna.png is placed twice; the second call just
        // reuses the copy.
        if (!there.Exists()) {
            EXPECT_TRUE(QFile::copy(file.NativePath(), there.NativePath())) << at;
        }
        file = there;
    };
    StoredSequence& first = *content.Sequences[0];
    place(first.Frames[0]->File, "anna.png");
    place(first.Frames[1]->File, "p files/ben.jpg");
    place(content.Sequences[1]->Frames[1]->File, "anna.png");
    place(first.mSeqStuff[1]->File, "p files/mask.png");
    place(content.Movie.mStuff[0]->File, "layers/background.png");
    place(content.Movie.mStuff[6]->File, "tone.wav");
    return content;
}

core::FolderItem ProjectSandbox::Out(const QString& name) const {
    return core::FolderItem(QString::fromStdString(mOut.Path())).Child(name);
}

// A file that can't be opened yields a marker text, which keeps it distinct from an empty file.
std::string ProjectSandbox::ReadBytes(const core::FolderItem& file) const {
    QFile f(file.NativePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<unreadable>");
}

// Replaces any earlier content. A failed ASSERT leaves only this function, so callers such as
// Sound continue.
void ProjectSandbox::WriteBytes(const core::FolderItem& file, const std::string& bytes) const {
    QFile f(file.NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

namespace handmade {

// Low byte first, keeping only the low 16 bits: 2560 becomes 00 0A and -1 becomes FF FF.
std::string Int16(int v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
std::string Int32(int32_t v) { return Int16(v & 0xFFFF) + Int16((v >> 16) & 0xFFFF); }

// 18 bytes. The explicit length 2 is needed because the literal starts with a zero, which would
// otherwise end it at once.
std::string EmptyStuff() { return std::string(10, '\0') + std::string("\x00\x0A", 2) + std::string(6, '\0'); }

// 292 bytes: 22 up front, seven stuffs of 18, then 144 zeros. The count is only written in; no
// sequence records are appended.
std::string EmptyMovie(int sequences) {
    std::string m = Int16(0) + Int16(sequences) + Int16(0) + std::string(16, '\0');
    for (int i = 0; i < 7; ++i) m += EmptyStuff();
    m += std::string(16 + 44 + 38 + 46, '\0');
    return m;
}

// 336 bytes, with the two edit numbers at offsets 10 and 14.
std::string EmptySequence(int editNo0, int editNo1) {
    std::string s = Int16(0) + std::string(8, '\0') + Int32(editNo0) + Int32(editNo1) + std::string(48 + 6 + 12 + 2, '\0');
    s += std::string(3 * 4 + 4, '\0');
    for (int i = 0; i < 8; ++i) s += EmptyStuff();
    s += std::string(44 + 38, '\0') + std::string("\x00\x0A", 2) + std::string(6, '\0');
    return s;
}

std::string EmptyFrame() { return std::string(192, '\0'); }

// 16 bytes: ten letters, two zeros kept by the explicit length, then the version.
std::string Head(int version) { return std::string("Blendivore\0\0", 12) + Int32(version); }

}  // namespace handmade

}  // namespace recordtest
