#pragma once

// The database's character set, Central European Windows code page 1250. The program
// speaks Unicode; every text crosses into the database through this conversion, so a
// character the database cannot hold is found before anything is written.

#include <QString>
#include <string>

namespace Win1250 {
// The first character of the text that code page 1250 cannot hold, or a null QChar.
// Characters outside the Basic Multilingual Plane are reported by their first half.
QChar FirstUnencodable(const QString& text);
// Encodes the text; the caller has checked it with FirstUnencodable.
std::string Encode(const QString& text);
QString Decode(const char* data, std::size_t length);
inline QString Decode(const std::string& bytes) {
    return Decode(bytes.data(), bytes.size());
}
} // namespace Win1250
