#pragma once

// The database's character set, Central European Windows code page 1250. The program
// speaks Unicode; every text crosses into the database through this conversion, so a
// character the database cannot hold is found before anything is written.
//
// Five bytes (0x81, 0x83, 0x88, 0x90, 0x98) have no character in the code page, yet
// older data hold them. Each is read as the private-use character U+F700 + byte
// (U+F781 ...) and written back as the same byte, so such a text survives a load and a
// save unchanged.

#include <QString>
#include <string>

namespace Win1250 {
// The first character of the text that code page 1250 cannot hold, whole (both halves
// of a character outside the Basic Multilingual Plane), or an empty text.
QString FirstUnencodable(const QString& text);
// The refusal of a text that code page 1250 cannot hold, naming the field as given and
// showing the character and its code; an empty text when the whole text can be stored.
QString Refusal(const QString& field, const QString& text);
// The refusal of a text typed or pasted into a field, of which code page 1250 cannot hold
// a character: "<name> - znak „…” (U+…) nie należy do strony kodowej Windows-1250 i nie
// może być wpisany.", the field named as the user knows it ("Pozycja 4", "Pole „Nazwisko”");
// an empty text when the whole text can be stored.
QString TypedRefusal(const QString& name, const QString& text);
// Encodes the text; the caller has checked it with FirstUnencodable.
std::string Encode(const QString& text);
QString Decode(const char* data, std::size_t length);
inline QString Decode(const std::string& bytes) {
    return Decode(bytes.data(), bytes.size());
}
} // namespace Win1250
