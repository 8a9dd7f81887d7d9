// A live sequence written as a sequence record: the record read back writes the same bytes (binary)
// and the same document (XML); the markers, zones and zooms come from the live key frames and views,
// an absent key frame writes -1 and zero zoom, and a sequence read back through UnPack keeps its
// lengths, morph type, effects and preview zoom.
#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/model/MovieSandbox.h"

#include <QBuffer>

namespace movietest {
namespace {

using SequenceRecord = MovieSandbox;

QByteArray BinaryOf(const SequencePack& record) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    core::BinaryStream stream(buffer);
    record.WriteToFile(stream);
    return bytes;
}

void ReadBinary(SequencePack& record, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    core::BinaryStream stream(buffer);
    record.ReadFromFile(stream);
    EXPECT_TRUE(stream.AtEnd());
}

QByteArray XmlOf(const SequencePack& record) {
    core::XmlDocument doc(QStringLiteral("SequenceList"));
    RefFileTable table;
    record.WriteToFile(doc.Root(), table);
    return doc.ToBytes();
}

class Unresolved : public RefFileResolver {
public:
    core::FolderItem ResolveRefFile(const QString&) const override { return {}; }
};

void ReadXml(SequencePack& record, const QByteArray& bytes) {
    QString error;
    auto doc = core::XmlDocument::Parse(bytes, {}, &error);
    ASSERT_TRUE(doc) << error.toStdString();
    ASSERT_EQ(doc->Root().ChildCount(), 1);
    record.ReadFromFile(doc->Root().Child(0), Unresolved());
}

// A sequence with every part of the record set to something other than its default.
void Fill(clsSequence& s) {
    s.Description = QStringLiteral("Grin to frown");
    s.Visible = false;
    s.Frames(57);
    s.StayFrames = {3, 11};
    s.SFView = {Local::RECTWH{5, 6, 70, 80}, Local::RECTWH{-2, 1, 300, 200}, Local::RECTWH{0, 0, 640, 480}};
    s.ViewMode(4);
    s.ViewScale(1.25f);
    s.MorphType1(1024 + 3);
    auto curve = std::make_shared<CurvePack>();
    curve->Reset(1);
    curve->Style = 1;
    s.mCurve[1] = curve;
    auto layer = std::make_shared<StuffPack>();
    layer->On = true;
    layer->Para1 = 0x00ff8040;
    layer->Para2 = 9;
    s.mSeqStuff[7] = layer;
    Local::FILTER_BLOCK block;
    block.Type = 4;
    block.Visible = 1;
    block.Param = -20;
    s.mFilter.Filter(0, block);
    s.mFilter.Total = 1;
    auto caption = std::make_shared<CaptionPack>();
    caption->Text = QStringLiteral("Hello");
    caption->XPos = 0.3f;
    s.mCaption = caption;
    s.mCamera = std::make_shared<CameraPack>();
}

TEST_F(SequenceRecord, WrittenRecordsReadBackAndWriteTheSameBytes) {
    clsSequence& s = *Local::NOWSEQ;
    Fill(s);
    s.SF[1] = Frame(1, 120, 90);
    s.SF[1]->ViewMode(2);
    s.SF[1]->ViewScale(0.75f);

    const QByteArray binary = BinaryOf(s);
    SequencePack back;
    ReadBinary(back, binary);
    EXPECT_EQ(BinaryOf(back), binary);
    // What the live sequence supplied: the missing source writes -1 and no zoom.
    EXPECT_EQ(back.EditNo, (std::array<int32_t, 2>{-1, 0}));
    EXPECT_EQ(back.EditViewMode, (std::array<int32_t, 3>{0, 2, 4}));
    EXPECT_EQ(back.EditViewScale, (std::array<float, 3>{0, 0.75f, 1.25f}));
    EXPECT_EQ(back.EditZone[1].x, 1);
    EXPECT_EQ(back.EditZone[1].w, 300);

    const QByteArray xml = XmlOf(s);
    SequencePack fromXml;
    ReadXml(fromXml, xml);
    EXPECT_EQ(XmlOf(fromXml), xml);
    EXPECT_EQ(BinaryOf(fromXml), binary);  // the two forms carry the same record
}

TEST_F(SequenceRecord, AnEmptySequenceWritesDefaultSubRecords) {
    clsSequence& s = *Local::NOWSEQ;
    s.mCamera.reset();
    s.mCaption.reset();
    const QByteArray binary = BinaryOf(s);
    SequencePack back;
    ReadBinary(back, binary);
    EXPECT_EQ(BinaryOf(back), binary);
    EXPECT_EQ(back.EditNo, (std::array<int32_t, 2>{-1, -1}));
    // What is written in place of none is a record with its class's defaults (the camera's
    // tension among them), which reads back as none again.
    EXPECT_FALSE(back.mCamera);
    EXPECT_FALSE(back.mCaption);
    s.mCamera = std::make_shared<CameraPack>();
    s.mCaption = std::make_shared<CaptionPack>();
    s.mCurve[2] = std::make_shared<CurvePack>();
    EXPECT_EQ(BinaryOf(s), binary);
}

TEST_F(SequenceRecord, ARecordTakenIntoANewSequence) {
    clsSequence& s = *Local::NOWSEQ;
    Fill(s);
    SequencePack back;
    ReadBinary(back, BinaryOf(s));

    Movie().SeqAdd(1);
    clsSequence& taken = *Movie().Seq[1];
    ClearJournal();
    taken.UnPack(back);
    EXPECT_EQ(Journal(), "MorphSetType");  // the rest reaches the engine on a switch
    EXPECT_EQ(LastInt(0), 1024 + 3);
    EXPECT_EQ(taken.Description, s.Description);
    EXPECT_FALSE(taken.Visible);
    EXPECT_EQ(taken.Frames(), 57);
    EXPECT_EQ(taken.StayFrames, s.StayFrames);
    EXPECT_EQ(taken.ViewMode(), 4);
    EXPECT_EQ(taken.ViewScale(), 1.25f);
    EXPECT_EQ(taken.mSeqStuff[7]->Para1, 0x00ff8040);
    EXPECT_EQ(taken.mCaption->Text, QStringLiteral("Hello"));
    // Taken in, it writes what it was read from, but for the key frames it does not hold.
    back.EditNo = {-1, -1};
    back.EditViewMode[0] = back.EditViewMode[1] = 0;
    back.EditViewScale[0] = back.EditViewScale[1] = 0;
    back.EditZone = {};
    EXPECT_EQ(BinaryOf(taken), BinaryOf(back));
}

TEST_F(SequenceRecord, ADamagedFilterChainIsRepairedWhenTakenIn) {
    SequencePack damaged;
    damaged.mFilter.Total = 40;
    for (int i = 0; i < 10; ++i) damaged.mFilter.Blocks[i] = {uint8_t(i == 0 ? 99 : 11), 1, int16_t(100)};
    clsSequence& taken = *Local::NOWSEQ;
    taken.UnPack(damaged);
    EXPECT_EQ(taken.mFilter.Total, 9);
    EXPECT_EQ(taken.mFilter.Blocks[0].Type, 11);
    EXPECT_EQ(taken.mFilter.Blocks[0].Param, 32);  // every later push to the engine sends this chain
}

TEST_F(SequenceRecord, LengthsBeyondTheFileFieldFailTheSave) {
    clsSequence& s = *Local::NOWSEQ;
    const struct {
        int32_t frames, before, after;
        bool fits;
    } cases[] = {{32767, 0, 0, true}, {32768, 0, 0, false}, {10, 40000, 0, false}, {10, 0, -32769, false}};
    for (const auto& c : cases) {
        s.Frames(c.frames);
        s.StayFrames = {c.before, c.after};
        if (c.fits) {
            EXPECT_NO_THROW(BinaryOf(s)) << c.frames;
        } else {
            EXPECT_ANY_THROW(BinaryOf(s)) << c.frames << " " << c.before << " " << c.after;
        }
    }
}

}  // namespace
}  // namespace movietest
