// A quick reader for the plain XML the program writes: UTF-8 text of elements, attributes, text and
// the five named and the numeric character references, after an optional XML declaration. It
// answers null for anything beyond that plain form, well formed or not (comments, CDATA, processing
// instructions, document types, namespaces, other encodings, malformed text, a limit passed), and
// the full reader then reads the bytes and gives its answer: the tree it makes is the same.
#pragma once

#include "platform/framework/XmlDocument.h"

#include <QByteArrayView>

#include <memory>

namespace core {

std::unique_ptr<XmlDocument> ReadPlainXml(QByteArrayView bytes, const XmlLimits& limits);

}  // namespace core
