// An HTML5 check of the export's web page: the doctype first, <html lang> with a language, a UTF-8
// charset declared in the head, a title, and every element closed in the order it was opened (void
// elements excepted). Returns the first fault found, or empty for a page that passes.
#pragma once

#include <QByteArray>
#include <QString>

namespace exporttest {

QString Html5Fault(const QByteArray& page);

}  // namespace exporttest
