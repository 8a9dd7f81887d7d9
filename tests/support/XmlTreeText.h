// An element tree written out whole, to set two trees side by side: every name, attribute and text
// in order, an element that holds text told from one that holds none.
#pragma once

#include "platform/framework/XmlDocument.h"

#include <string>

namespace testsupport {

inline void AppendTreeText(const core::XmlNode& node, std::string& out) {
    out += '<' + node.Name().toStdString();
    for (const auto& [name, value] : node.Attributes()) out += ' ' + name.toStdString() + "=[" + value.toStdString() + ']';
    out += '>';
    if (node.HasText()) out += "text[" + node.Text().toStdString() + ']';
    for (qsizetype i = 0; i < node.ChildCount(); ++i) AppendTreeText(*node.Child(i), out);
    out += "</>";
}

inline std::string TreeText(const core::XmlDocument& document) {
    std::string out;
    AppendTreeText(document.Root(), out);
    return out;
}

}  // namespace testsupport
