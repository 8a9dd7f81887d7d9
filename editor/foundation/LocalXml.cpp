// XML helpers over Qt's DOM.
#include "editor/foundation/LocalXml.h"

#include "platform/core/LeadingNumber.h"

#include <QDomDocument>

#include <cmath>
#include <limits>

namespace Local {

QDomElement CreateChildXmlNode(const QString& name, QDomNode& parent) {
    if (parent.isNull()) return {};
    QDomDocument document = parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
    QDomElement element = document.createElement(name);
    parent.appendChild(element);
    return element;
}

int32_t GetAttrInt_XML(const QString& name, const QDomNode& node) {
    const double number = core::Val(node.toElement().attribute(name));
    if (!std::isfinite(number)) return 0;
    const double rounded = std::floor(number + 0.5);
    if (rounded >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (rounded <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(rounded);
}

}  // namespace Local
