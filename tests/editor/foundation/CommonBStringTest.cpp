// BString: the exact bytes written, round trips through little- and big-endian streams, the empty
// and negative lengths, streams that end early, and texts too long for the Int16 length, which are
// cut at a UTF-8 character boundary.
#include "editor/foundation/CommonBString.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QByteArray Written(const QString& text, QDataStream::ByteOrder order = QDataStream::LittleEndian) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(order);
    Common::WriteBString(out, text);
    return bytes;
}

TEST(CommonBString, WritesTheByteLengthThenTheUtf8Bytes) {
    EXPECT_EQ(Written(QString()), QByteArray("\x00\x00", 2));
    // Three characters, the last two bytes long in UTF-8: length 4.
    EXPECT_EQ(Written(QString::fromUtf8("abé")), QByteArray("\x04\x00" "ab\xc3\xa9", 6));
    EXPECT_EQ(Written(QString::fromUtf8("abé"), QDataStream::BigEndian), QByteArray("\x00\x04" "ab\xc3\xa9", 6));
}

TEST(CommonBString, RoundTripsInBothByteOrders) {
    const QString texts[] = {QString(), QStringLiteral("x"), QString::fromUtf8("Gesicht – Ü 😀"),
                             QString(QStringLiteral("long text ")).repeated(3000)};
    for (auto order : {QDataStream::LittleEndian, QDataStream::BigEndian}) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setByteOrder(order);
            for (const QString& t : texts) Common::WriteBString(out, t);
            out << qint32(0x11223344);  // what follows is read from the right place
        }
        QDataStream in(bytes);
        in.setByteOrder(order);
        for (const QString& t : texts) EXPECT_EQ(Common::ReadBString(in), t);
        qint32 tail = 0;
        in >> tail;
        EXPECT_EQ(tail, 0x11223344);
        EXPECT_EQ(in.status(), QDataStream::Ok);
    }
}

TEST(CommonBString, LengthBelowOneIsEmptyAndReadsNothingMore) {
    for (const QByteArray& length : {QByteArray("\x00\x00", 2), QByteArray("\xfb\xff", 2), QByteArray("\x00\x80", 2)}) {
        QByteArray bytes = length + QByteArray("rest");
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        EXPECT_EQ(Common::ReadBString(in), QString());
        EXPECT_EQ(in.device()->pos(), 2);
    }
}

TEST(CommonBString, StreamEndingEarlyGivesEmptyAndReadPastEnd) {
    for (const QByteArray& bytes : {QByteArray("\x05\x00" "abc", 5), QByteArray("\x05", 1), QByteArray()}) {
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        EXPECT_EQ(Common::ReadBString(in), QString());
        EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
    }
}

// Texts past the limit: the length never wraps, and the cut never splits a character.
TEST(CommonBString, LongTextIsCutAtACharacterBoundary) {
    struct Case {
        QString text;
        qsizetype expectedBytes;
    };
    const QString euro = QString::fromUtf8("€");           // 3 bytes
    const QString smile = QString::fromUtf8("😀");         // 4 bytes, a surrogate pair in QString
    const Case cases[] = {
        {QString(32767, QLatin1Char('a')), 32767},           // exactly fits
        {QString(32768, QLatin1Char('a')), 32767},           // one byte over
        {QString(70000, QLatin1Char('a')), 32767},           // would wrap to a small positive length
        {QString(65536 + 3, QLatin1Char('a')), 32767},       // would wrap to 3
        {QString(32766, QLatin1Char('a')) + euro, 32766},    // the euro sign does not fit: dropped whole
        {QString(32765, QLatin1Char('a')) + euro, 32765},         // two bytes short of it
        {QString(32764, QLatin1Char('a')) + euro, 32767},    // fits exactly
        {QString(32765, QLatin1Char('a')) + smile, 32765},
        {euro.repeated(20000), 32766},                       // 10922 signs of 3 bytes
    };
    for (const Case& c : cases) {
        const QByteArray bytes = Written(c.text);
        QDataStream in(bytes);
        in.setByteOrder(QDataStream::LittleEndian);
        qint16 n = 0;
        in >> n;
        EXPECT_EQ(n, c.expectedBytes) << c.text.size();
        EXPECT_EQ(bytes.size(), 2 + c.expectedBytes);
        QDataStream again(bytes);
        again.setByteOrder(QDataStream::LittleEndian);
        const QString read = Common::ReadBString(again);
        EXPECT_TRUE(c.text.startsWith(read)) << "not a prefix of the text: " << c.text.size();
        EXPECT_EQ(read.toUtf8().size(), c.expectedBytes);
        EXPECT_FALSE(read.contains(QChar::ReplacementCharacter));
    }
}

}  // namespace
