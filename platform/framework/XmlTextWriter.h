// The text of an element tree: an XML declaration, one element to a line indented by two blanks,
// "/>" closing an element with nothing inside, texts escaped, UTF-8. It is made in a large buffer
// that goes to the device in big blocks, and an embedded file's base64 is encoded straight into it.
#pragma once

#include <QIODevice>

namespace core {

class XmlNode;

// Writes the document whose root is `root`. Throws std::invalid_argument when a name or a text
// holds a character XML cannot carry, when elements nest deeper than 1000, or when the device
// refuses a write; what fetching a later text throws passes through.
void WriteXmlText(const XmlNode& root, QIODevice& device);

}  // namespace core
