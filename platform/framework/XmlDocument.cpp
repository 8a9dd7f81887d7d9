// The element tree, written by the text writer of its own and read with Qt's stream reader (after
// the plain reader's quick look).
#include "platform/framework/XmlDocument.h"

#include "platform/framework/XmlPlainReader.h"
#include "platform/framework/XmlTextWriter.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {

// The text of the attribute named `name`, or null.
template <class Name>
const QString* FindAttribute(const std::vector<std::pair<QString, QString>>& attributes, const Name& name) {
    // A linear search by exact, case-sensitive name. The pointer leads into the vector, so it
    // holds only until the attributes change.
    for (const auto& [key, text] : attributes) {
        if (key == name) return &text;
    }
    return nullptr;
}

}  // namespace

// Names stay unique and the order stays that of first setting: a=1, b=2, then a=3 leaves a=3, b=2.
void XmlNode::SetAttribute(const QString& name, const QString& value) {
    for (auto& [key, text] : mAttributes) {
        if (key == name) {
            text = value;
            return;
        }
    }
    mAttributes.emplace_back(name, value);
}

bool XmlNode::HasAttribute(const QString& name) const { return FindAttribute(mAttributes, name) != nullptr; }

// A missing attribute and one set to "" both come back empty; HasAttribute tells them apart.
QString XmlNode::Attribute(const QString& name) const {
    const QString* text = FindAttribute(mAttributes, name);
    return text ? *text : QString();
}

QString XmlNode::Attribute(QLatin1StringView name) const {
    const QString* text = FindAttribute(mAttributes, name);
    return text ? *text : QString();
}

QStringView XmlNode::AttributeView(const QString& name) const {
    const QString* text = FindAttribute(mAttributes, name);
    return text ? QStringView(*text) : QStringView();
}

QStringView XmlNode::AttributeView(QLatin1StringView name) const {
    const QString* text = FindAttribute(mAttributes, name);
    return text ? QStringView(*text) : QStringView();
}

// Each child is allocated on its own, so the reference stays valid when the vector grows. Read
// relies on this for its stack of open elements.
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

// Only stores the function; nothing is fetched here. A second call replaces the first.
void XmlNode::SetLaterBase64(LaterBytes bytes) {
    mLaterBase64 = std::move(bytes);
    mHasText = true;
}

void XmlNode::DropLayoutText() {
    // An element without children keeps its blanks, as they may be its value. With children, one
    // visible character keeps the whole text, blanks included.
    if (mChildren.empty() || !mText.trimmed().isEmpty()) return;
    mText.clear();
    mHasText = false;
}

QByteArray XmlDocument::ToBytes() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Write(buffer);
    return bytes;
}

void XmlDocument::Write(QIODevice& device) const { WriteXmlText(*mRoot, device); }

namespace {

// Builds the tree from the reader's events. `open` is the path from the root to the element being
// read: its last entry receives children and text, and its size is the nesting depth. The entries
// are owned by `document`, so a failure at any point frees the whole partial tree.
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
            // Refusing here comes before any element is read, so entities a document type declares
            // are never expanded into the tree.
            return fail(QStringLiteral("the document declares a document type"));
        case QXmlStreamReader::StartElement: {
            if (++elements > limits.maxElements) return fail(QStringLiteral("the document holds too many elements"));
            // Tested before the element is added: with maxDepth 2, a third nested element finds
            // two open and is refused.
            if (qsizetype(open.size()) >= limits.maxDepth) return fail(QStringLiteral("the elements nest too deeply"));
            XmlNode* node;
            if (open.empty()) {
                if (document) return fail(QStringLiteral("the document has more than one root element"));
                document = std::make_unique<XmlDocument>(reader.name().toString());
                node = &document->Root();
            } else {
                // The element's local name is kept, without a prefix, whereas attributes below
                // keep theirs. The reader's names and values are views into its own buffer, so
                // toString copies them before the next event.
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
                // Only at the end tag are all children and text known, so blanks can be judged as
                // layout here and not earlier.
                open.back()->DropLayoutText();
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            // An element's text can arrive in several pieces, for instance around a child or a
            // comment, so it is appended. Text outside the root is passed over.
            if (!open.empty()) open.back()->AppendText(reader.text().toString());
            break;
        default:
            break;
        }
    }
    // A syntax error ends the loop with a partial tree, which must not be returned. Asking for the
    // error first also gives empty input the reader's own reason.
    if (reader.hasError()) return fail(reader.errorString());
    if (!document) return fail(QStringLiteral("the document has no root element"));
    return document;
}

}  // namespace

// `error` is written only on failure and is not cleared on success, so the returned pointer tells
// the outcome.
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
    // A sequential device has no usable size and is left to readAll. The lower bound of 0 covers a
    // position beyond the end, where the difference would be negative.
    if (!device.isSequential()) bytes = device.read(std::max<qint64>(device.size() - device.pos(), 0));
    bytes += device.readAll();
    return Parse(bytes, limits, error);
}

}  // namespace core
