// An XML document held in memory as a tree of elements, in the form the project file's records read
// and write: attributes keep the order they were set in, children are reached by position, and the
// text written is the same for the same tree. Reading refuses document type declarations and caps
// the nesting and the number of elements, since documents come from outside.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace core {

class XmlNode {
public:
    explicit XmlNode(QString name) : mName(std::move(name)) {}
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    const QString& Name() const { return mName; }

    // Sets the attribute: in its place when it exists, else after the others.
    void SetAttribute(const QString& name, const QString& value);
    // Appends the attribute, for a reader that knows the element has none of that name yet; the
    // room for `expected` attributes in all made at the first.
    void AppendAttribute(QString name, QString value, size_t expected = 1) {
        if (mAttributes.empty()) mAttributes.reserve(expected);
        mAttributes.emplace_back(std::move(name), std::move(value));
    }
    bool HasAttribute(const QString& name) const;
    // The attribute's text, matched exactly; "" when it is missing.
    QString Attribute(const QString& name) const;
    QString Attribute(QLatin1StringView name) const;
    // The same text seen in place, for a reader that only looks at it: valid while the element and
    // its attribute are; empty when it is missing. Many threads may look at once at the texts that
    // elements share, which a copy would count.
    QStringView AttributeView(const QString& name) const;
    QStringView AttributeView(QLatin1StringView name) const;
    const std::vector<std::pair<QString, QString>>& Attributes() const { return mAttributes; }

    // A new element appended as the last child.
    XmlNode& AppendChild(const QString& name);
    qsizetype ChildCount() const { return qsizetype(mChildren.size()); }
    // Child element `index` counted from 0; null outside the children.
    XmlNode* Child(qsizetype index) const;

    // The text directly inside the element; HasText tells an element that holds text (even an
    // empty one read from a file as such) from one that holds none.
    void AppendText(const QString& text);
    const QString& Text() const { return mText; }
    bool HasText() const { return mHasText; }
    // The text moved out, for a reader done with it as soon as it has it; HasText stays.
    QString TakeText() { return std::exchange(mText, QString()); }
    // Drops text that is only the blanks between child elements.
    void DropLayoutText();

    // An embedded file's text, too large to hold whole, made only as the document is written: after
    // any text appended, the base64 lines (Base64Lines.h) of the bytes `bytes` answers then. The
    // element holds text from then on; Text() has only what was appended.
    using LaterBytes = std::function<QByteArray()>;
    void SetLaterBase64(LaterBytes bytes);
    const LaterBytes& LaterBase64() const { return mLaterBase64; }

private:
    QString mName;
    std::vector<std::pair<QString, QString>> mAttributes;
    std::vector<std::unique_ptr<XmlNode>> mChildren;
    QString mText;
    bool mHasText = false;
    LaterBytes mLaterBase64;
};

struct XmlLimits {
    int maxDepth = 64;                // elements nested deeper make the document unreadable
    qint64 maxElements = 4'000'000;   // elements in the whole document
};

class XmlDocument {
public:
    explicit XmlDocument(const QString& rootName) : mRoot(std::make_unique<XmlNode>(rootName)) {}

    XmlNode& Root() { return *mRoot; }
    const XmlNode& Root() const { return *mRoot; }

    // The document as UTF-8 text with an XML declaration, elements indented by two blanks. Throws
    // std::invalid_argument when a name or a text holds a character XML cannot carry.
    QByteArray ToBytes() const;
    // The same text written to an open device as it is made, in large blocks, so that the later
    // texts are never held whole; std::invalid_argument also when the device refuses a write. What
    // fetching a later text throws passes through.
    void Write(QIODevice& device) const;

    // The document the bytes hold, or null with the reason in `error`: malformed XML, a document
    // type declaration, nesting or element counts beyond the limits, or no root element.
    static std::unique_ptr<XmlDocument> Parse(const QByteArray& bytes, const XmlLimits& limits, QString* error);
    // The same, read from an open device to its end.
    static std::unique_ptr<XmlDocument> Parse(QIODevice& device, const XmlLimits& limits, QString* error);
    // The same with the stream reader alone, which Parse leaves everything to that is not of the
    // plain form (XmlPlainReader.h) and whose tree for that form is the plain reader's.
    static std::unique_ptr<XmlDocument> ParseFully(const QByteArray& bytes, const XmlLimits& limits, QString* error);

private:
    std::unique_ptr<XmlNode> mRoot;
};

}  // namespace core
