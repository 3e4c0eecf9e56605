#pragma once

// Verification of the NIP records from rule lists. A rule tests one position (a text
// empty or blank, a date missing, no box of a group set, a number empty or failing its
// check, a country given as Poland, the parts of an address) or the record's own
// condition, optionally only when a section of the form is filled, and reports its
// message at its position. The findings go either into the data module's findings table
// (edition 4) or into the lines "Pozycja <n> - <message>" of one text (edition 3), each
// ended by the line end of the record and leading to its position.

#include "NipRecord.h"
#include "core/Findings.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace nip {

// The findings of one verification.
class Findings {
public:
    // Into the findings table, emptied first; each finding passes through `blad`.
    explicit Findings(TBlad& blad);
    // Into a text: "Pozycja ", the position, `separator`, the message and `eol`.
    explicit Findings(const char* eol, const char* separator = " - ");

    void Add(int pole, const QString& message);
    // A line of its own words, ended by the line end, leading to no position.
    void Whole(const QString& line);
    // A finding as it was made, into the text alone.
    void Append(FindingLine line);
    // The findings of the text.
    const FindingLines& Lines() const { return lines_; }

private:
    TBlad* blad_ = nullptr;
    PozycjaWords words_;
    FindingLines lines_;
};

// The words of the eight address parts that must be given, in block order: country,
// voivodeship, district, commune, street, house number, town, postcode (the flat number
// and the post office never are).
using AddressWords = std::array<const char*, 8>;
inline constexpr std::array<int, 8> AddressParts = {0, 1, 2, 3, 4, 5, 7, 8};

inline constexpr AddressWords AddressNames = {"Nazwa kraju nie podana",        "Nazwa województwa nie podana",
                                              "Nazwa powiatu nie podana",      "Nazwa gminy nie podana",
                                              "Nazwa ulicy nie podana",        "Numer domu nie podany",
                                              "Nazwa miejscowości nie podana", "Kod pocztowy nie podany"};
inline constexpr AddressWords AddressNotGiven = {
    "kraj nie podany",  "województwo nie podane", "powiat nie podany",      "gmina nie podana",
    "ulica nie podana", "numer domu nie podany",  "miejscowość nie podana", "kod pocztowy nie podany"};
inline constexpr AddressWords AddressNoEntry = {"kraj - brak wpisu",        "województwo - brak wpisu",
                                                "powiat - brak wpisu",      "gmina - brak wpisu",
                                                "ulica - brak wpisu",       "nr domu - brak wpisu",
                                                "miejscowość - brak wpisu", "kod pocztowy - brak wpisu"};

enum class Test : std::uint8_t {
    Empty,        // a text (or the lines of a long text) with no characters
    Blank,        // nothing left after trimming
    NoDate,       // no date
    NoBox,        // no box of the position set
    NipEmpty,     // IsEmptyNip
    NipInvalid,   // a NIP given and failing its check
    PeselEmpty,   // IsEmptyPesel
    PeselInvalid, // a PESEL failing its check
    RegonEmpty,   // IsEmptyRegon
    RegonInvalid, // a REGON failing its check
    Account,      // an account failing its check, wherever its bank is
    AccountHere,  // an account failing its check, its bank in Poland (or no country given)
    Polska,       // a country given as Poland, where another one is required
    Address,      // each required part of the address starting at the position, empty
    If,           // the record's own condition
};

// How a finding is written into a text.
enum class Line : std::uint8_t {
    Position, // "Pozycja <n> - <message>"
    Whole,    // the message alone, as the whole line
    Account,  // "Pozycja <n> - nieprawidłowy numer rachunku" with a line feed, in any record
};

template <class R> struct Rule {
    Test What = Test::If;
    std::int16_t Pole = 0;
    const char* Message = nullptr;       // an address rule: the suffix after each part's words
    bool (*When)(const R&) = nullptr;    // the rule applies only when this holds
    bool (*Fails)(const R&) = nullptr;   // Test::If
    const AddressWords* Words = nullptr; // Test::Address
    std::uint8_t Parts = 0xFF;           // Test::Address: the parts required, bit i for part i
    nip::Line Written = nip::Line::Position;
    bool Trim = false; // Test::Address: a part of blanks counts as not given

    constexpr Rule Only(bool (*when)(const R&)) const {
        Rule c = *this;
        c.When = when;
        return c;
    }
    constexpr Rule AsWhole() const {
        Rule c = *this;
        c.Written = nip::Line::Whole;
        return c;
    }
    constexpr Rule AsAccountLine() const {
        Rule c = *this;
        c.Written = nip::Line::Account;
        return c;
    }
    constexpr Rule Trimmed() const {
        Rule c = *this;
        c.Trim = true;
        return c;
    }
    // An address rule that does not require part i (7: the postcode).
    constexpr Rule Without(int part) const {
        Rule c = *this;
        c.Parts = static_cast<std::uint8_t>(c.Parts & ~(1u << part));
        return c;
    }
};

template <class R> struct RulesOf {
    using V = Rule<R>;
    static constexpr V Make(Test what, int pole, const char* message) {
        V v;
        v.What = what;
        v.Pole = static_cast<std::int16_t>(pole);
        v.Message = message;
        return v;
    }
    static constexpr V Empty(int pole, const char* message) { return Make(Test::Empty, pole, message); }
    static constexpr V Blank(int pole, const char* message) { return Make(Test::Blank, pole, message); }
    static constexpr V NoDate(int pole, const char* message) { return Make(Test::NoDate, pole, message); }
    static constexpr V NoBox(int pole, const char* message) { return Make(Test::NoBox, pole, message); }
    static constexpr V NipEmpty(int pole, const char* message) { return Make(Test::NipEmpty, pole, message); }
    static constexpr V NipInvalid(int pole, const char* message) {
        return Make(Test::NipInvalid, pole, message);
    }
    static constexpr V PeselEmpty(int pole, const char* message) {
        return Make(Test::PeselEmpty, pole, message);
    }
    static constexpr V PeselInvalid(int pole, const char* message) {
        return Make(Test::PeselInvalid, pole, message);
    }
    static constexpr V RegonEmpty(int pole, const char* message) {
        return Make(Test::RegonEmpty, pole, message);
    }
    static constexpr V RegonInvalid(int pole, const char* message) {
        return Make(Test::RegonInvalid, pole, message);
    }
    static constexpr V Account(int pole, const char* message) { return Make(Test::Account, pole, message); }
    static constexpr V AccountHere(int pole, const char* message) {
        return Make(Test::AccountHere, pole, message);
    }
    static constexpr V Polska(int pole, const char* message) { return Make(Test::Polska, pole, message); }
    static constexpr V If(int pole, const char* message, bool (*fails)(const R&)) {
        V v = Make(Test::If, pole, message);
        v.Fails = fails;
        return v;
    }
    // The required parts of the address whose country is at `first`.
    static constexpr V Address(int first, const AddressWords& words, const char* suffix = nullptr) {
        V v = Make(Test::Address, first, suffix);
        v.Words = &words;
        return v;
    }
};

// A text position's value, or the lines of a long text joined.
template <class R> QString TextOf(const R& r, int pole) {
    const FieldEntry<R>* f = FieldAt<R>(pole);
    if (f && record::HeldType(*f) == 3)
        return record::Ref<QStringList>(r, *f).join(QStringLiteral("\r\n"));
    return Text(r, pole);
}

template <class R> bool AccountFailsHere(const R& r, int pole) {
    for (const NumberCheck<R>& c : R::Layout().Checks)
        if (c.Pole == pole && c.Kind == Number::Account)
            return !NumberOk(r, c);
    return !IsValidAccount(Text(r, pole));
}

template <class R> bool Fails(const R& r, const Rule<R>& v, int pole) {
    switch (v.What) {
    case Test::Empty:
        return TextOf(r, pole).isEmpty();
    case Test::Blank:
        return TextOf(r, pole).trimmed().isEmpty();
    case Test::NoDate:
        return Date(r, pole).isNull();
    case Test::NoBox:
        return !AnyBox(r, pole);
    case Test::NipEmpty:
        return IsEmptyNip(Text(r, pole));
    case Test::NipInvalid:
        return !IsEmptyNip(Text(r, pole)) && !IsValidNip(Text(r, pole));
    case Test::PeselEmpty:
        return IsEmptyPesel(Text(r, pole));
    case Test::PeselInvalid:
        return !IsEmptyPesel(Text(r, pole)) && !IsValidPesel(Text(r, pole));
    case Test::RegonEmpty:
        return IsEmptyRegon(Text(r, pole));
    case Test::RegonInvalid:
        return !IsValidRegon(Text(r, pole));
    case Test::Account:
        return !IsValidAccount(Text(r, pole));
    case Test::AccountHere:
        return AccountFailsHere(r, pole);
    case Test::Polska:
        return IsPolska(Text(r, pole));
    case Test::Address:
    case Test::If:
        break;
    }
    return v.Fails && v.Fails(r);
}

// Runs the rules in order; `offset` moves every position (one block of several alike).
template <class R> void Verify(const R& r, std::span<const Rule<R>> rules, Findings& found, int offset = 0) {
    for (const Rule<R>& v : rules) {
        if (v.When && !v.When(r))
            continue;
        const int pole = v.Pole + offset;
        const QString message = QString::fromUtf8(v.Message ? v.Message : "");
        if (v.What == Test::Address) {
            for (std::size_t i = 0; i < AddressParts.size(); ++i)
                if ((v.Parts >> i & 1u) &&
                    (v.Trim ? Text(r, pole + AddressParts[i]).trimmed() : Text(r, pole + AddressParts[i]))
                        .isEmpty())
                    found.Add(pole + AddressParts[i], QString::fromUtf8((*v.Words)[i]) + message);
            continue;
        }
        if (!Fails(r, v, pole))
            continue;
        switch (v.Written) {
        case nip::Line::Position:
            found.Add(pole, message);
            break;
        case nip::Line::Whole:
            found.Whole(message);
            break;
        case nip::Line::Account:
            found.Append(PozycjaBadAccount(pole));
            break;
        }
    }
}

} // namespace nip
