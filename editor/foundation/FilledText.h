// A text with several values put in: each "%s" takes the next value, in order.
#pragma once

#include <QString>

#include <initializer_list>

namespace Common {

// The text with its "%s" filled in order; a value's own "%s" is left as it is, and "%s" beyond the
// values stay.
QString Filled(QString text, std::initializer_list<QString> values);

}  // namespace Common
