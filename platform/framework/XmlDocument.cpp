// The element tree, written with Qt's stream writer and read with its stream reader (after the plain
// reader's quick look).
#include "platform/framework/XmlDocument.h"

#include "platform/framework/XmlPlainReader.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <stdexcept>

namespace core {

void XmlNode::SetAttribute(const QString& name, const QString& value) {
    for (auto& [key, text] : mAttributes) {
        if (key == name) {
            text = value;
            return;
        }
    }
    mAttributes.emplace_back(name, value);
}

bool XmlNode::HasAttribute(const QString& name) const {
    for (const auto& attribute : mAttributes) {
        if (attribute.first == name) return true;
    }
    return false;
}

QString XmlNode::Attribute(const QString& name) const {
    for (const auto& [key, text] : mAttributes) {
        if (key == name) return text;
    }
    return {};
}

QString XmlNode::Attribute(QLatin1StringView name) const {
    for (const auto& [key, text] : mAttributes) {
        if (key == name) return text;
    }
    return {};
}

XmlNode& XmlNode::AppendChild(const QString& name) {
    mChildren.push_back(std::make_unique<XmlNode>(name));
    return *mChildren.back();
}

XmlNode* XmlNode::Child(qsizetype index) const {
    if (index < 0 || index >= qsizetype(mChildren.size())) return nullptr;
    return mChildren[size_t(index)].get();
}

void XmlNode::AppendText(const QString& text) {
    mText += text;
    mHasText = true;
}

void XmlNode::SetLaterText(TextPieces pieces) {
    mLaterText = std::move(pieces);
    mHasText = true;
}

void XmlNode::DropLayoutText() {
    if (mChildren.empty() || !mText.trimmed().isEmpty()) return;
    mText.clear();
    mHasText = false;
}

namespace {

// Characters XML 1.0 allows: tab, line feed, carriage return and everything from the blank up,
// except the surrogate halves outside a pair and U+FFFE, U+FFFF.
bool CarriedByXml(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) return false;
        if (c == 0xFFFE || c == 0xFFFF) return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode())) return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

void Check(const QString& text) {
    if (!CarriedByXml(text)) throw std::invalid_argument("a text holds a character XML cannot carry");
}

void WriteElement(QXmlStreamWriter& writer, const XmlNode& node, int depth) {
    if (depth > 1000) throw std::invalid_argument("the elements nest too deeply");
    Check(node.Name());
    writer.writeStartElement(node.Name());
    for (const auto& [name, value] : node.Attributes()) {
        Check(name);
        Check(value);
        writer.writeAttribute(name, value);
    }
    if (node.HasText()) {
        Check(node.Text());
        writer.writeCharacters(node.Text());
    }
    if (node.LaterText()) {
        node.LaterText()([&writer](const QString& piece) {
            Check(piece);
            writer.writeCharacters(piece);
        });
    }
    for (qsizetype i = 0; i < node.ChildCount(); ++i) WriteElement(writer, *node.Child(i), depth + 1);
    writer.writeEndElement();
}

}  // namespace

QByteArray XmlDocument::ToBytes() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Write(buffer);
    return bytes;
}

void XmlDocument::Write(QIODevice& device) const {
    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    WriteElement(writer, *mRoot, 0);
    writer.writeEndDocument();
    if (writer.hasError()) throw std::invalid_argument("the document cannot be written");
}

namespace {

std::unique_ptr<XmlDocument> Read(QXmlStreamReader& reader, const XmlLimits& limits, QString* error) {
    auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return std::unique_ptr<XmlDocument>();
    };
    std::unique_ptr<XmlDocument> document;
    std::vector<XmlNode*> open;
    qint64 elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return fail(QStringLiteral("the document declares a document type"));
        case QXmlStreamReader::StartElement: {
            if (++elements > limits.maxElements) return fail(QStringLiteral("the document holds too many elements"));
            if (qsizetype(open.size()) >= limits.maxDepth) return fail(QStringLiteral("the elements nest too deeply"));
            XmlNode* node;
            if (open.empty()) {
                if (document) return fail(QStringLiteral("the document has more than one root element"));
                document = std::make_unique<XmlDocument>(reader.name().toString());
                node = &document->Root();
            } else {
                node = &open.back()->AppendChild(reader.name().toString());
            }
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                node->SetAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            }
            open.push_back(node);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                open.back()->DropLayoutText();
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) open.back()->AppendText(reader.text().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) return fail(reader.errorString());
    if (!document) return fail(QStringLiteral("the document has no root element"));
    return document;
}

}  // namespace

std::unique_ptr<XmlDocument> XmlDocument::Parse(const QByteArray& bytes, const XmlLimits& limits, QString* error) {
    // The plain form the program writes is read quickly; the stream reader has the last word on
    // everything else, and so gives every refusal its reason.
    if (auto plain = ReadPlainXml(bytes, limits)) return plain;
    return ParseFully(bytes, limits, error);
}

std::unique_ptr<XmlDocument> XmlDocument::ParseFully(const QByteArray& bytes, const XmlLimits& limits, QString* error) {
    QXmlStreamReader reader(bytes);
    return Read(reader, limits, error);
}

std::unique_ptr<XmlDocument> XmlDocument::Parse(QIODevice& device, const XmlLimits& limits, QString* error) {
    // A file's bytes in one read into a buffer of their size, then whatever came since.
    QByteArray bytes;
    if (!device.isSequential()) bytes = device.read(std::max<qint64>(device.size() - device.pos(), 0));
    bytes += device.readAll();
    return Parse(bytes, limits, error);
}

}  // namespace core
