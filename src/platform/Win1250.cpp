/*
 * Converts between QString and Windows-1250 bytes, and words the Polish messages that refuse text
 * the code page cannot hold. Decoding reads the High table and encoding uses a map built by
 * inverting it, so both directions agree. Encode puts a question mark for what it cannot hold and
 * reports nothing, so a caller that must not lose text asks for a refusal first.
 */
#include "Win1250.h"

#include <array>
#include <unordered_map>

namespace {
// Unicode of the bytes 0x80 to 0xFF; 0 marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 128> High = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// The private-use character that stands for an undefined byte.
constexpr char16_t UndefinedBase = 0xF700;

// An undefined byte gets a private-use character of its own, so it survives Decode followed by
// Encode: 0x81 becomes U+F781, which Reverse maps back to 0x81.
char16_t CharacterOf(unsigned char b) {
    if (b < 0x80)
        return b;
    const char16_t c = High[b - 0x80];
    return c != 0 ? c : char16_t(UndefinedBase + b);
}

const std::unordered_map<char16_t, char>& Reverse() {
    static const std::unordered_map<char16_t, char> map = [] {
        std::unordered_map<char16_t, char> m;
        for (std::size_t i = 0; i < High.size(); ++i)
            m.emplace(CharacterOf(static_cast<unsigned char>(0x80 + i)), static_cast<char>(0x80 + i));
        return m;
    }();
    return map;
}

// On false `out` is left as it was, so the caller chooses the replacement.
bool EncodeOne(char16_t c, char& out) {
    if (c < 0x80) {
        out = static_cast<char>(c);
        return true;
    }
    const auto& map = Reverse();
    const auto it = map.find(c);
    if (it == map.end())
        return false;
    out = it->second;
    return true;
}
} // namespace

namespace Win1250 {

QString FirstUnencodable(const QString& text) {
    char byte;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (EncodeOne(text[i].unicode(), byte))
            continue;
        // Neither half of a surrogate pair is in the map, so the loop stops at the high one; both
        // are returned to keep the character whole in the message.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return QString();
}

namespace {
// "znak „…” (U+…)" of the first character of the text the code page cannot hold, or an
// empty text.
QString BadCharacter(const QString& text) {
    const QString bad = Win1250::FirstUnencodable(text);
    if (bad.isEmpty())
        return QString();
    // The halves D83D and DE00 join to U+1F600; a single unit is padded to four digits, as in
    // U+03B1.
    const char32_t code = bad.size() == 2 ? QChar::surrogateToUcs4(bad[0], bad[1]) : bad[0].unicode();
    return QStringLiteral("znak „%1” (U+%2)")
        .arg(bad, QString::number(code, 16).toUpper().rightJustified(4, u'0'));
}
} // namespace

QString Refusal(const QString& field, const QString& text) {
    const QString bad = BadCharacter(text);
    if (bad.isEmpty())
        return QString();
    // Both values go in through one arg call, so a "%2" inside the field name is not taken for a
    // placeholder.
    return QStringLiteral("Nie można zapisać pola „%1”: %2 nie należy do strony kodowej "
                          "Windows-1250. Usuń go lub zastąp innym.")
        .arg(field, bad);
}

QString TypedRefusal(const QString& name, const QString& text) {
    const QString bad = BadCharacter(text);
    if (bad.isEmpty())
        return QString();
    return QStringLiteral("%1 - %2 nie należy do strony kodowej Windows-1250 i nie może być wpisany.")
        .arg(name, bad);
}

std::string Encode(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    char byte = '?';
    for (const QChar c : text) {
        // Works per UTF-16 unit, so a surrogate pair comes out as two question marks.
        if (!EncodeOne(c.unicode(), byte))
            byte = '?';
        out.push_back(byte);
    }
    return out;
}

// Each byte gives exactly one character, zero bytes included: 0xA5 reads High[0x25] and yields
// U+0104.
QString Decode(const char* data, std::size_t length) {
    QString out;
    out.reserve(static_cast<qsizetype>(length));
    for (std::size_t i = 0; i < length; ++i)
        out.append(QChar(CharacterOf(static_cast<unsigned char>(data[i]))));
    return out;
}

} // namespace Win1250
