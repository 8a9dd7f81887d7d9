// The text of an element tree: an XML declaration, one element to a line indented by two blanks,
// "/>" closing an element with nothing inside, texts escaped, UTF-8. It is made in a large buffer
// that goes to the device in big blocks, and an embedded file's base64 is encoded straight into it.
#pragma once

#include <QIODevice>

#include <memory>

namespace core {

class XmlNode;
class XmlTextMaker;

// Writes the document whose root is `root`. Throws std::invalid_argument when a name or a text
// holds a character XML cannot carry, when elements nest deeper than 1000, or when the device
// refuses a write; what fetching a later text throws passes through.
void WriteXmlText(const XmlNode& root, QIODevice& device);

// The same text made piece by piece, for a document not held whole: its elements handed over in
// the document's order, each begun and later ended around what goes inside it, or given whole.
// The text is the one WriteXmlText makes of the tree they form, and fails as it does; after a
// failure nothing more is to be handed over.
class XmlTextStream {
public:
    // The declaration comes first.
    explicit XmlTextStream(QIODevice& device);
    ~XmlTextStream();
    XmlTextStream(const XmlTextStream&) = delete;
    XmlTextStream& operator=(const XmlTextStream&) = delete;

    // The element's start with its attributes and text, inside the innermost element begun; its
    // children are not written: what follows until End goes inside it.
    void Begin(const XmlNode& element);
    // The element with all its children, inside the innermost element begun.
    void Whole(const XmlNode& element);
    // The end of the innermost element begun.
    void End();
    // Ends every element begun and puts the last piece on the device.
    void Finish();

private:
    std::unique_ptr<XmlTextMaker> mMaker;
};

}  // namespace core
