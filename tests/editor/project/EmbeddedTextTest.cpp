// The base64 text of an embedded file read back: the bytes Qt's own decoder finds in the text
// without its line layout, the refusals where it refuses, and the size held to its bound.
#include "editor/project/file/ProjectFileXML.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <optional>

namespace {

// What the text holds by Qt's decoder, blanks of the layout left out; none when it is no base64.
std::optional<QByteArray> QtReading(QString text) {
    for (const char* blank : {"\n", "\r", " ", "\t"}) text.remove(QLatin1String(blank));
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return decoded.decoded;
}

std::optional<QByteArray> Reading(const QString& text, qint64 maxBytes) {
    try {
        return ProjectFileXML::FromBase64Lines(text, maxBytes);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

TEST(EmbeddedText, ReadsAsQtsDecoderReadsTheTextWithoutItsLayout) {
    const char* cases[] = {"", "  \n", "YQ==", "YWI=", "YWJj", "YW\nJj\r\n", " YWJj\tYWJj ", "YR==", "YWJ=",
                           "YQ", "YWI", "Y", "YQ=", "YQ=x", "Y===", "YQ==YQ==", "YQ==\n", "YQ==\n=", "@@@",
                           "YW-j", "YW_j", "YWJj\x01", "=YWJ", "YWJj===="};
    for (const char* text : cases) {
        const QString t = QString::fromLatin1(text);
        EXPECT_EQ(Reading(t, 1000), QtReading(t)) << text;
    }
    EXPECT_EQ(Reading(QStringLiteral("YW\u00e9Jj"), 1000), std::nullopt);
}

TEST(EmbeddedText, TheLinesWrittenReadBackToTheBytesUpToTheBound) {
    for (const qsizetype size : {1, 2, 3, 56, 57, 58, 1000, 100000}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes) c = char(QRandomGenerator::global()->bounded(256));
        const QString text = ProjectFileXML::Base64Lines(bytes);
        EXPECT_EQ(Reading(text, size), bytes) << size;
        EXPECT_EQ(Reading(text, size - 1), std::nullopt) << size;
        QString crlf = text;
        EXPECT_EQ(Reading(crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n")), size), bytes) << size;
    }
}

}  // namespace
