// XML helpers over the editor's element tree.
#include "editor/foundation/LocalXml.h"

#include "platform/framework/LeadingNumber.h"

#include <cmath>
#include <limits>

namespace Local {

// Appends elements to an XML tree and reads whole numbers from it, GetAttrInt_XML leaving the
// conversion to XmlInt.
core::XmlNode& CreateChildXmlNode(const QString& name, core::XmlNode& parent) { return parent.AppendChild(name); }

int32_t GetAttrInt_XML(const QString& name, const core::XmlNode& node) { return XmlInt(node.AttributeView(name)); }

int32_t XmlInt(QStringView text) {
    const double number = core::Val(text);
    if (!std::isfinite(number)) return 0;
    const double rounded = std::floor(number + 0.5);
    // The limits are tested while the value is still a double, because casting one outside the
    // range is undefined; 3000000000 gives 2147483647.
    if (rounded >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (rounded <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(rounded);
}

}  // namespace Local
