// The base64 lines of embedded files: the standard alphabet and padding, 76 characters to a line,
// and lines made piece by piece joining to the whole.
#include "platform/framework/Base64Lines.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Lines(const QByteArray& bytes) {
    std::string out(size_t(core::Base64LinesSize(bytes.size())), '?');
    const char* end = core::WriteBase64Lines(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size(), out.data());
    EXPECT_EQ(end, out.data() + out.size()) << bytes.size();
    return out;
}

QByteArray Bytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char((i * 131 + 7) & 0xFF);
    return bytes;
}

TEST(Base64Lines, AreTheBase64OfTheBytesInLinesOf76) {
    for (const qsizetype size : {0, 1, 2, 3, 56, 57, 58, 113, 114, 115, 1000, 4000}) {
        const QByteArray bytes = Bytes(size);
        std::string expected = bytes.toBase64().toStdString();
        for (size_t at = 76; at < expected.size(); at += 77) expected.insert(at, 1, '\n');
        EXPECT_EQ(Lines(bytes), expected) << size;
    }
    EXPECT_EQ(Lines("\xff\xfe\xfd"), "//79");
    EXPECT_EQ(Lines("ab"), "YWI=");
    EXPECT_EQ(Lines("a"), "YQ==");
}

// Pieces of whole lines joined by line feeds are the lines of the whole, at the pieces' edges too.
TEST(Base64Lines, PiecesOfWholeLinesJoinToTheWhole) {
    for (const qsizetype size : {1, 56, 57, 58, 113, 114, 115, 1000, 4000}) {
        const QByteArray bytes = Bytes(size);
        const std::string whole = Lines(bytes);
        for (const qsizetype piece : {57, 114, 570, 5700}) {
            std::string joined;
            for (qsizetype from = 0; from < size; from += piece) {
                if (from > 0) joined += '\n';
                joined += Lines(bytes.mid(from, piece));
            }
            EXPECT_EQ(joined, whole) << size << " in pieces of " << piece;
        }
    }
}

}  // namespace
