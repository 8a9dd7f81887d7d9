// Local's XML node helpers, through which the persistent records write and read their elements
// and attributes in the XML project file.
#pragma once

#include "platform/framework/XmlDocument.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace Local {

// A new element of that name appended as the parent's last child.
core::XmlNode& CreateChildXmlNode(const QString& name, core::XmlNode& parent);
// The attribute read as a decimal number and rounded half up (the floor of the number plus 0.5),
// held to the Int32 range: "12.5" gives 13, "-2.5" gives -2, "-2.6" gives -3. A missing attribute
// or a text without a number gives 0.
int32_t GetAttrInt_XML(const QString& name, const core::XmlNode& node);
// The same reading of a text.
int32_t XmlInt(QStringView text);

}  // namespace Local
