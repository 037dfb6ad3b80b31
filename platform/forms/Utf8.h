#pragma once
// The windows' texts: UTF-8 in the sources and in the models' strings.
// One definition for every window source, so that the sources of a folder
// can compile as one unit.

#include <QtCore/QString>
#include <string>
#include <string_view>

inline QString Q(const char* s) { return QString::fromUtf8(s); }
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
