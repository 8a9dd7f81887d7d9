// Local's XML node helpers, through which the persistent records write and read their elements
// and attributes in the XML project file.
#pragma once

#include <QDomElement>
#include <QDomNode>
#include <QString>

#include <cstdint>

namespace Local {

// A new element of that name, made in the parent's document and appended as the parent's last
// child. A null parent gives a null element.
QDomElement CreateChildXmlNode(const QString& name, QDomNode& parent);
// The attribute read as a decimal number and rounded half up (the floor of the number plus 0.5),
// held to the Int32 range: "12.5" gives 13, "-2.5" gives -2, "-2.6" gives -3. A missing attribute,
// a text without a number, or a null node gives 0.
int32_t GetAttrInt_XML(const QString& name, const QDomNode& node);

}  // namespace Local
