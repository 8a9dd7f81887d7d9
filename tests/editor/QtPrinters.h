// Qt texts in test failure messages as the texts they are. Every file of a test program that
// compares QStrings includes it, so that the program has one printer for them.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
