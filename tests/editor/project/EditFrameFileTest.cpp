// Edit-frame files and face-library items: their layout, the key frame and its view read back, the
// face name field cut at a character boundary, the versions that are read, damaged files refused,
// renaming a face in place, and a failed write that keeps the earlier file.
#include "editor/project/file/EditFrameFile.h"
#include "editor/project/file/IProjectFile.h"
#include "tests/editor/project/RecordSandbox.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <cstring>

namespace recordtest {
namespace {

namespace EF = ::EditFrameFiles;

QByteArray Bytes(const core::FolderItem& file) {
    QFile f(file.NativePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const core::FolderItem& file, const QByteArray& bytes) {
    QFile f(file.NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

int32_t Int32At(const QByteArray& bytes, qsizetype at) {
    int32_t v = 0;
    std::memcpy(&v, bytes.constData() + at, 4);
    return v;
}

Local::FrameView View() {
    Local::FrameView view;
    view.ViewRect.x = 5;
    view.ViewRect.y = 6;
    view.ViewRect.w = 300;
    view.ViewRect.h = 200;
    view.ViewScale = 1.5f;
    view.ViewMode = 3;
    return view;
}

// A key frame of a picture in the project folder with three dots, a line and a caption.
FramePack Frame(const core::FolderItem& picture) {
    FramePack frame;
    frame.File = picture;
    frame.mSourceSize = {640, 480};
    frame.mCrop.Zone = {0, 0, 640, 480};
    frame.DotCount(3);
    for (int i = 0; i < 3; ++i) {
        frame.PT[size_t(i)].x = 10.5f * float(i);
        frame.PT[size_t(i)].y = 7;
    }
    frame.TotalCL = 1;
    frame.CL.resize(1);
    frame.CL[0].Dot0 = 0;
    frame.CL[0].Dot1 = 2;
    frame.mCaption = std::make_shared<CaptionPack>();
    frame.mCaption->Text = QStringLiteral("Hi");
    return frame;
}

class EditFrameFiles : public RecordSandbox {
protected:
    void SetUp() override {
        RecordSandbox::SetUp();
        ASSERT_TRUE(QDir().mkpath(ProjectFolder().NativePath()));
        mPicture = ProjectFolder().Child(QStringLiteral("Sun.jpg"));
    }
    core::FolderItem Place(const QString& name) const { return ProjectFolder().Child(name); }
    core::FolderItem mPicture;
};

TEST_F(EditFrameFiles, AnEditFrameFileOfAFrameWithoutDots) {
    FramePack frame;
    frame.File = mPicture;
    const core::FolderItem file = Place(QStringLiteral("Face.ble"));
    EF::Write(file, frame, View(), nullptr);
    const QByteArray bytes = Bytes(file);
    EXPECT_EQ(bytes.left(12), QByteArray("BlendivoreEF"));
    EXPECT_EQ(Int32At(bytes, 12), 11);
    // The tail: no dots (Int16 0, Int16 0), no lines (likewise), Int32 0, 64 zero bytes, the view.
    const QByteArray tail = bytes.right(24 + 64 + 4 + 8);
    EXPECT_EQ(tail.left(8 + 4 + 64), QByteArray(8 + 4 + 64, '\0'));
    EXPECT_EQ(tail.right(24), View().StringValue(true));
}

TEST_F(EditFrameFiles, TheFrameAndItsViewReadBack) {
    const FramePack frame = Frame(mPicture);
    for (const char* name : {"Face.ble", "Face.BLE", "Face.Blb", "Face.blb"}) {
        SCOPED_TRACE(name);
        const core::FolderItem file = Place(QString::fromLatin1(name));
        EF::FaceBlock face{QStringLiteral("Face"), QByteArray("\x89PNG fake", 9)};
        EF::Write(file, frame, View(), EF::IsFaceItem(file) ? &face : nullptr);
        FramePack back;
        Local::FrameView view;
        EXPECT_EQ(EF::Read(file, back, view), 11);
        EXPECT_EQ(BinaryOf(back), BinaryOf(frame));
        EXPECT_EQ(view.StringValue(true), View().StringValue(true));
        EXPECT_EQ(back.File, mPicture);
    }
    // A face-library item's record starts after its thumbnail; an edit-frame file's after the head.
    const QByteArray item = Bytes(Place(QStringLiteral("Face.blb")));
    EXPECT_EQ(Int32At(item, 48), 9);
    EXPECT_EQ(item.mid(52 + 9), Bytes(Place(QStringLiteral("Face.ble"))).mid(16));
}

TEST_F(EditFrameFiles, TheFaceNameField) {
    const struct {
        QString name;
        int stored;  // name bytes kept
    } cases[] = {
        {QString(40, QLatin1Char('a')), 31},
        {QString(31, QLatin1Char('b')), 31},
        {QStringLiteral("Sun0427"), 7},
        {QString(16, QChar(0x00C4)), 30},  // 2-byte characters: 15 kept, none split
        {QString(11, QChar(0x65E5)), 30},  // 3-byte characters: 10 kept
    };
    for (const auto& c : cases) {
        const QByteArray field = EF::FaceNameField(c.name);
        ASSERT_EQ(field.size(), 32);
        EXPECT_EQ(field.indexOf('\0'), c.stored) << c.name.toStdString();
        EXPECT_EQ(field.at(31), '\0');
        EXPECT_TRUE(c.name.startsWith(EF::FaceNameOf(field)));
        EXPECT_EQ(EF::FaceNameOf(field).toUtf8().size(), c.stored);
    }

    const core::FolderItem file = Place(QStringLiteral("Sun.blb"));
    EF::FaceBlock face{QStringLiteral("Sun"), QByteArray(20, 'T')};
    EF::Write(file, Frame(mPicture), View(), &face);
    // The name field after the head, then the thumbnail's length and bytes.
    const QByteArray bytes = Bytes(file);
    EXPECT_EQ(EF::FaceNameOf(bytes.mid(16, 32)), QStringLiteral("Sun"));
    EXPECT_EQ(Int32At(bytes, 48), face.Thumb.size());
    EXPECT_EQ(bytes.mid(52, face.Thumb.size()), face.Thumb);
}

TEST_F(EditFrameFiles, VersionsAndDamagedFiles) {
    const core::FolderItem file = Place(QStringLiteral("Face.ble"));
    EF::Write(file, Frame(mPicture), View(), nullptr);
    const QByteArray good = Bytes(file);
    auto withVersion = [&](int32_t version) {
        QByteArray b = good;
        std::memcpy(b.data() + 12, &version, 4);
        return b;
    };
    for (int32_t version : {10, 11, 12}) {
        Put(file, withVersion(version));
        FramePack back;
        Local::FrameView view;
        EXPECT_EQ(EF::Read(file, back, view), version);
    }
    Put(file, withVersion(9));
    FramePack back;
    Local::FrameView view;
    EXPECT_THROW(EF::Read(file, back, view), ProjectVersionError);

    // Another ID text is read all the same.
    QByteArray other = good;
    other.replace(0, 12, QByteArray("SomethingEls"));
    Put(file, other);
    EXPECT_NO_THROW(EF::Read(file, back, view));

    // Cut anywhere, the file is refused.
    for (qsizetype cut : {qsizetype(0), qsizetype(10), qsizetype(40), good.size() - 1}) {
        Put(file, good.left(cut));
        EXPECT_ANY_THROW(EF::Read(file, back, view)) << cut;
    }
    // A thumbnail length beyond the file, or negative.
    const core::FolderItem item = Place(QStringLiteral("Face.blb"));
    EF::FaceBlock face{QStringLiteral("Face"), QByteArray(4, 'T')};
    EF::Write(item, Frame(mPicture), View(), &face);
    for (int32_t n : {-1, 1 << 30, 100000}) {
        QByteArray b = Bytes(item);
        std::memcpy(b.data() + 48, &n, 4);
        Put(item, b);
        EXPECT_ANY_THROW(EF::Read(item, back, view)) << n;
    }
    EXPECT_ANY_THROW(EF::Read(Place(QStringLiteral("missing.ble")), back, view));
}

TEST_F(EditFrameFiles, AFailedWriteKeepsTheEarlierFile) {
    const core::FolderItem file = Place(QStringLiteral("Face.ble"));
    EF::Write(file, Frame(mPicture), View(), nullptr);
    const QByteArray before = Bytes(file);
    // A frame that cannot be written (more dots counted than held) writes nothing.
    FramePack broken = Frame(mPicture);
    broken.TotalPT = 50;
    EXPECT_ANY_THROW(EF::Write(file, broken, View(), nullptr));
    EXPECT_EQ(Bytes(file), before);
    // A disk that takes only part of the file.
    {
        testsupport::FileSizeLimit limit(100);
        EXPECT_ANY_THROW(EF::Write(file, Frame(mPicture), View(), nullptr));
    }
    EXPECT_EQ(Bytes(file), before);
}

}  // namespace
}  // namespace recordtest
