#pragma once

#include <QString>
#include <ostream>

// GoogleTest prints a QString that an assertion names as its quoted text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
