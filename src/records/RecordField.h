#pragma once

// How a declaration record describes its members to the record engine.
//
// Every record class (TPit5_15, TVat7_9, ...) keeps its members as real members and
// publishes one static table of them:
//
//     class TVat7_9 : public TDeklaracja {
//     public:
//         QString P1; Currency P20; bool P7_1 = false; ...
//         static const FieldTable<TVat7_9>& Fields();
//     };
//
//     using F = FieldsOf<TVat7_9>;
//     static constexpr FieldEntry<TVat7_9> fields[] = {
//         F::Header("NIP", &TVat7_9::P1, "P1"),
//         F::Check(7, 1, &TVat7_9::P7_1).Exclusive(),
//         F::Amount(20, &TVat7_9::P20).Entered().Negatives().Cut().PrintNonZero(),
//         F::Amount(40, &TVat7_9::P40).NotStored().PrintAlways(),
//         ...
//     };
//
// A field says where the member is kept (a header column of PITY, or a value table with
// its position and box number), how an amount is entered (SetValue's rule), when it is
// printed (PrintCheck's rule), and whether Save writes it, Load reads it and Clear
// empties it. The engine (RecordEngine.h) runs clearing, loading, saving, by-position and
// by-name access and the print check from the table; a record writes by hand only what
// is its own: the recalculation, the prefill of a new declaration and the verification.
//
// The member is named after its position ("P19", a box "P7_1") unless the field names
// it (`As("Nazwisko")`); `AlsoAs("P6")` gives it a second name for by-name access. Amounts
// without a member of their own live in the record's slot array (AmountSlots), reached by
// position number; texts, dates and boxes without a member live in slots of their own (a
// record that provides `SlotOf(pole, box, std::type_identity<T>)`), as the repeated blocks
// of a form do.
//
// Inside a record class the member Kind hides the namespace of kind indexes: construct
// the frame with `TDeklaracja(::Kind::Vat7)`. tests/records/RecordEngineTest.cpp holds a
// small worked record with every kind of field; tests/records/RecordTesting.h checks any
// record's table (ExpectFieldTableConsistent) and round-trips every stored member through
// the database (ExpectRoundTrip).

#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

// Where a value is kept.
enum class ValueKind : std::uint8_t {
    Naglowek, // a column of the header row, PITY
    Liczba,   // LICZBY: a count
    Kwota,    // KWOTY: an amount
    Tekst,    // TEKSTY: a text up to 100 characters
    Opis,     // OPISY: lines of text
    Data,     // DATY: a date
    Logiczne, // LOGICZNE: a check mark, by position and box number
    Zmienna,  // ZMIENNE: an amount kept as text under a name
};

// How SetValue takes an entered amount.
struct EntryRule {
    bool Entered = false;                   // SetValue accepts the position; otherwise it is computed
    bool Negatives = false;                 // a negative amount is accepted
    bool Cut = false;                       // stored as whole zloty, the fraction dropped
    std::int8_t Round = -1;                 // stored rounded by RoundAmount in this mode (-1: not rounded)
    Currency Limit = Currency::FromRaw(-1); // the largest amount accepted (negative: none)
    bool Recalc = true;                     // an accepted amount recomputes the record
};

// When PrintCheck says a position is printed.
enum class PrintWhen : std::uint8_t {
    Never,      // not a printed position: PrintCheck warns as for an unknown number
    Always,     // the totals
    NonZero,    // its own amount (or count) is not zero
    AnyNonZero, // its own amount or one of the listed positions is not zero
    Custom,     // the record's own test
};

template <class R> struct PrintRule {
    PrintWhen When = PrintWhen::Never;
    std::array<std::int16_t, 3> With{}; // AnyNonZero: the other positions (0 = none)
    bool (*Test)(const R&) = nullptr;   // Custom
};

// A pointer to the member that holds the value. std::monostate: the amount slot of the
// field's position. A function gives an element of an array member (named values kept
// per source, the texts and marks of a table's rows).
template <class R>
using MemberRef = std::variant<std::monostate, int R::*, Currency R::*, QString R::*, QStringList R::*,
                               QDate R::*, bool R::*, Currency& (*)(R&), QString& (*)(R&), bool& (*)(R&)>;

template <class R> struct FieldEntry {
    ValueKind Kind = ValueKind::Kwota;
    std::int16_t Pole = 0;        // position number on the form
    std::int8_t Numer = 0;        // box number of a check mark
    std::string_view Name;        // the member's name; empty: "P<Pole>" or "P<Pole>_<Numer>"
    std::string_view Alias;       // a second name other parts of the program read it by
    const char* Column = nullptr; // the header column, or the name of a named value
    MemberRef<R> Member{};
    EntryRule Rule{};
    PrintRule<R> Print{};
    bool Stored = true;       // Save writes it
    bool Loaded = true;       // LoadStored reads it
    bool Kept = false;        // Clear leaves it alone
    bool PersonOnly = false;  // a header column written only when the client is a person
    bool IsExclusive = false; // a check mark that clears the other boxes of its position
    bool IsSingle = false;    // a position of one box kept under box 1: named "P<n>", also "P<n>_1"

    constexpr FieldEntry As(std::string_view name) const {
        return With([&](FieldEntry& f) { f.Name = name; });
    }
    // A second name for the same member, where the screens, printouts or pages call a
    // header member by its position ("P6") and the record by its meaning ("Nazwisko").
    constexpr FieldEntry AlsoAs(std::string_view alias) const {
        return With([&](FieldEntry& f) { f.Alias = alias; });
    }
    constexpr FieldEntry Entered() const {
        return With([](FieldEntry& f) { f.Rule.Entered = true; });
    }
    constexpr FieldEntry Negatives() const {
        return With([](FieldEntry& f) {
            f.Rule.Entered = true;
            f.Rule.Negatives = true;
        });
    }
    // Entered as whole zloty: the fraction is dropped.
    constexpr FieldEntry Cut() const {
        return With([](FieldEntry& f) {
            f.Rule.Entered = true;
            f.Rule.Cut = true;
        });
    }
    // Entered and rounded half up in the mode of RoundAmount.
    constexpr FieldEntry Rounded(int mode) const {
        return With([mode](FieldEntry& f) {
            f.Rule.Entered = true;
            f.Rule.Round = static_cast<std::int8_t>(mode);
        });
    }
    // Entered up to a limit: a rate or a share in percent.
    constexpr FieldEntry Limit(Currency limit) const {
        return With([limit](FieldEntry& f) {
            f.Rule.Entered = true;
            f.Rule.Limit = limit;
        });
    }
    // A share from 0 to 100 %, which recomputes nothing.
    constexpr FieldEntry Share() const {
        return With([](FieldEntry& f) {
            f.Rule.Entered = true;
            f.Rule.Limit = Currency::FromZloty(100);
            f.Rule.Recalc = false;
        });
    }
    constexpr FieldEntry NoRecalc() const {
        return With([](FieldEntry& f) { f.Rule.Recalc = false; });
    }
    constexpr FieldEntry NotStored() const {
        return With([](FieldEntry& f) { f.Stored = false; });
    }
    constexpr FieldEntry NotLoaded() const {
        return With([](FieldEntry& f) { f.Loaded = false; });
    }
    constexpr FieldEntry Keep() const {
        return With([](FieldEntry& f) { f.Kept = true; });
    }
    constexpr FieldEntry PersonOnlyColumn() const {
        return With([](FieldEntry& f) { f.PersonOnly = true; });
    }
    constexpr FieldEntry Single() const {
        return With([](FieldEntry& f) { f.IsSingle = true; });
    }
    constexpr FieldEntry Exclusive() const {
        return With([](FieldEntry& f) { f.IsExclusive = true; });
    }
    constexpr FieldEntry PrintAlways() const {
        return With([](FieldEntry& f) { f.Print.When = PrintWhen::Always; });
    }
    constexpr FieldEntry PrintNonZero() const {
        return With([](FieldEntry& f) { f.Print.When = PrintWhen::NonZero; });
    }
    // Printed when this position or any of the others is not zero (the base and tax of a row).
    constexpr FieldEntry PrintWith(int a, int b = 0, int c = 0) const {
        return With([=](FieldEntry& f) {
            f.Print.When = PrintWhen::AnyNonZero;
            f.Print.With = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                            static_cast<std::int16_t>(c)};
        });
    }
    constexpr FieldEntry PrintIf(bool (*test)(const R&)) const {
        return With([test](FieldEntry& f) {
            f.Print.When = PrintWhen::Custom;
            f.Print.Test = test;
        });
    }

private:
    template <class Change> constexpr FieldEntry With(Change change) const {
        FieldEntry f = *this;
        change(f);
        return f;
    }
};

// Builders of the fields of record R, one per kind of value.
template <class R> struct FieldsOf {
    using F = FieldEntry<R>;

    static constexpr F Header(const char* column, QString R::*member, std::string_view name) {
        return Make(ValueKind::Naglowek, 0, 0, member, column).As(name);
    }
    static constexpr F Header(const char* column, QDate R::*member, std::string_view name) {
        return Make(ValueKind::Naglowek, 0, 0, member, column).As(name);
    }
    static constexpr F Header(const char* column, QStringList R::*member, std::string_view name) {
        return Make(ValueKind::Naglowek, 0, 0, member, column).As(name);
    }
    // An amount kept in the record's slot array.
    static constexpr F Amount(int pole) { return Make(ValueKind::Kwota, pole, 0, std::monostate{}); }
    static constexpr F Amount(int pole, Currency R::*member) {
        return Make(ValueKind::Kwota, pole, 0, member);
    }
    static constexpr F Count(int pole, int R::*member) { return Make(ValueKind::Liczba, pole, 0, member); }
    static constexpr F Text(int pole, QString R::*member) { return Make(ValueKind::Tekst, pole, 0, member); }
    // A text or a mark of one row of a table of rows, reached through a function.
    static constexpr F Text(int pole, QString& (*element)(R&)) {
        return Make(ValueKind::Tekst, pole, 0, element);
    }
    static constexpr F Check(int pole, int numer, bool& (*element)(R&)) {
        return Make(ValueKind::Logiczne, pole, numer, element);
    }
    static constexpr F Memo(int pole, QStringList R::*member) {
        return Make(ValueKind::Opis, pole, 0, member);
    }
    static constexpr F Date(int pole, QDate R::*member) { return Make(ValueKind::Data, pole, 0, member); }
    static constexpr F Check(int pole, int numer, bool R::*member) {
        return Make(ValueKind::Logiczne, pole, numer, member);
    }
    // A text, date or box without a member of its own, kept in the record's slots.
    static constexpr F Slot(ValueKind kind, int pole, int numer = 0) {
        return Make(kind, pole, numer, std::monostate{});
    }
    // An amount kept as text under a name in ZMIENNE.
    static constexpr F Named(const char* name, Currency R::*member, std::string_view memberName) {
        return Make(ValueKind::Zmienna, 0, 0, member, name).As(memberName);
    }
    static constexpr F Named(const char* name, Currency& (*element)(R&), std::string_view memberName) {
        return Make(ValueKind::Zmienna, 0, 0, element, name).As(memberName);
    }

private:
    static constexpr F Make(ValueKind kind, int pole, int numer, MemberRef<R> member,
                            const char* column = nullptr) {
        F f;
        f.Kind = kind;
        f.Pole = static_cast<std::int16_t>(pole);
        f.Numer = static_cast<std::int8_t>(numer);
        f.Member = member;
        f.Column = column;
        return f;
    }
};

// A record's table of fields.
template <class R> using FieldTable = std::span<const FieldEntry<R>>;

// The member's name: the field's own, else "P<position>" or "P<position>_<box>" (a box, or
// one part of a value kept as one text).
template <class R> QString FieldName(const FieldEntry<R>& f) {
    if (!f.Name.empty())
        return QString::fromLatin1(f.Name.data(), static_cast<qsizetype>(f.Name.size()));
    QString name = QLatin1Char('P') + QString::number(f.Pole);
    if (f.Numer != 0 && !f.IsSingle) // a box, or one part of a value kept as one text
        name += QLatin1Char('_') + QString::number(f.Numer);
    return name;
}

// The member's second name: its alias, or "P<position>_<box>" of a single box; empty when
// it has none.
template <class R> QString SecondName(const FieldEntry<R>& f) {
    if (!f.Alias.empty())
        return QString::fromLatin1(f.Alias.data(), static_cast<qsizetype>(f.Alias.size()));
    if (f.IsSingle)
        return QLatin1Char('P') + QString::number(f.Pole) + QLatin1Char('_') + QString::number(f.Numer);
    return QString();
}

// The position the form gives the member: its field's position, or for a member of the
// header row, which is kept by column, the position it is named after ("P6" for the tax
// office, or a second name such as "P20" for a surname); 0 when it has none.
template <class R> int FieldPosition(const FieldEntry<R>& f) {
    if (f.Pole != 0 || f.Kind != ValueKind::Naglowek)
        return f.Pole;
    for (const std::string_view name : {f.Name, f.Alias}) {
        if (name.size() < 2 || name.size() > 4 || name[0] != 'P' || name[1] == '0')
            continue;
        int n = 0;
        for (const char c : name.substr(1))
            n = c >= '0' && c <= '9' && n >= 0 ? n * 10 + (c - '0') : -1;
        if (n > 0)
            return n;
    }
    return 0;
}

// A value of any member, for by-name access.
using RecordValue = std::variant<int, Currency, QString, QStringList, QDate, bool>;
