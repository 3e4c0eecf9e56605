#pragma once

// What the NIP-B, NIP-C and NIP-D sheets share beyond the attachment pattern: their layout
// (box groups and number checks, nothing prefilled), their header positions, what they take
// of their main declaration (the kind of the main form, a person's name line, the PESEL of a
// NIP-1, whether the main form is an update) and the verification of a sheet of repeated
// blocks, each examined when it holds anything.

#include "NipBlocks.h"
#include "NipFindings.h"
#include "core/Kinds.h"
#include "platform/Dataset.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace nip {

// The kind of the main declaration's row: the kind of its SYMBOL, 0 (NIP-1) for a symbol
// the kind table does not know.
std::uint8_t MainKind(Dataset& main);

// A new attachment of a NIP-1 whose main row holds no name lines gets one: the person's
// surname, first name and birth date from the main row.
void DefaultNameLine(QStringList& lines, Dataset& main, std::uint8_t glKind, int pitId);

// A text position of the main declaration (the PESEL of a NIP-1 at position 8).
QString MainText(int glPitId, int pole);

// Whether the stored main declaration, of any edition, is an update ("zgłoszenie
// aktualizacyjne"): box 2 of position 4, or for a NIP-2 also box 3. Any other kind, a main
// declaration not stored, or one whose client is missing (with the warning), is not.
bool MainIsUpdate(std::uint8_t glKind, int glPitId, int podatId);

// The header of an edition-4 NIP-B or NIP-C: the main form's kind, and the NIP and the name
// lines kept in the main declaration's row, with the sheet's own REGON or PESEL.
struct NameSheetHeader {
    std::uint8_t GlKind = 0; // the main declaration's kind: 0 NIP-1, 1 NIP-2
    QString P1;
    QStringList P2; // name lines
    QString P3;     // REGON or PESEL
};

// The header of an edition-3 NIP-B or NIP-C: the NIP and the name lines kept in the main
// declaration's row, the kind of subject and the REGON or PESEL.
struct KindSheetHeader {
    QString P1;
    bool P2_1 = false, P2_2 = false; // Rodzaj podmiotu
    QStringList P3;                  // name lines
    QString P4;                      // REGON or PESEL
};

// A sheet's layout: its box groups and number checks.
template <class R>
constexpr Layout<R> SheetLayout(std::span<const BoxGroup> groups,
                                std::span<const NumberCheck<R>> checks = {}) {
    Layout<R> layout{};
    layout.Groups = groups;
    layout.Checks = checks;
    return layout;
}

// The kind of the main form and, for a new sheet of a NIP-1, a name line.
template <class R> void ReadKindAndName(R& r, Dataset& main, QStringList& names) {
    r.GlKind = MainKind(main);
    DefaultNameLine(names, main, r.GlKind, r.PitId);
}

// A new sheet of a NIP-1 without a REGON or PESEL takes the PESEL of the main declaration.
template <class R> void TakeMainPesel(const R& r, QString& number) {
    if (number.isEmpty() && r.GlKind == ::Kind::Nip1 && r.PitId == 0)
        number = MainText(r.GlPitId, 8);
}

// The NIP of a sheet whose main declaration is an update must be given.
template <class R> void RequireNipOfUpdate(const R& r, Findings& found) {
    if (MainIsUpdate(r.GlKind, r.GlPitId, r.PodatId) && IsEmptyNip(r.P1))
        found.Add(1, QStringLiteral("NIP nie podany"));
}

// The header of an edition-4 NIP-B or NIP-C: the NIP, the name lines and the REGON or PESEL.
template <class R> constexpr auto NameSheetFields() {
    using N = Fields<R>;
    return std::array{N::Header("NIP", 1, &R::P1), N::Header("NAZWAMEM", 2, &R::P2), N::Text(3, &R::P3)};
}

// The header of an edition-3 NIP-B or NIP-C: the NIP, the kind of subject, the name lines
// and the REGON or PESEL.
template <class R> constexpr auto KindSheetFields() {
    using N = Fields<R>;
    return Concat(std::array{N::Header("NIP", 1, &R::P1)}, N::Group(2, {&R::P2_1, &R::P2_2}),
                  std::array{N::Header("NAZWAMEM", 3, &R::P3), N::Text(4, &R::P4)});
}

// The header of a NIP-D: the company's NIP, full and short name and REGON.
template <class R> constexpr auto CompanySheetFields() {
    using N = Fields<R>;
    return std::array{N::Header("NIP", 1, &R::P1), N::Header("NAZWA", 2, &R::P2),
                      N::Header("NAZWASKR", 3, &R::P3), N::Text(4, &R::P4)};
}

// The signer and the date of filling of an edition-3 sheet, kept in the main row.
template <class R>
constexpr auto SignerFields(int first, QString R::*imie, QString R::*nazwisko, QDate R::*data) {
    using N = Fields<R>;
    return std::array{N::Header("IMIE_DEKL", first, imie), N::Header("NAZW_DEKL", first + 1, nazwisko),
                      N::Header("DATA_DEKL", first + 2, data)};
}

// Words of the edition-4 NIP-B and NIP-C header checks.
template <class R> constexpr auto NameSheetRules() {
    using V = RulesOf<R>;
    return std::array{
        V::NipInvalid(1, "Nieprawidłowy NIP"),
        V::Blank(2, "Nazwa pełna / Nazwisko, imię, data urodzenia nie podane"),
        V::Blank(3, "REGON / PESEL nie podany"),
    };
}

// The edition-3 NIP-B and NIP-C header, written "Pozycja <n> <words> - brak wpisu".
template <class R> constexpr auto KindSheetRules() {
    using V = RulesOf<R>;
    return std::array{
        V::If(1, "NIP - brak wpisu", [](const R& r) { return IsBlankMasked(r.P1); }),
        V::NoBox(2, "rodzaj podmiotu - brak wpisu"),
        V::Blank(3, "- brak wpisu"),
        V::Blank(4, "- brak wpisu"),
    };
}

// The signer of an edition-3 NIP-B or NIP-C.
template <class R, int First> constexpr auto SignerRules() {
    using V = RulesOf<R>;
    return std::array{
        V::Blank(First, "imię - brak wpisu"),
        V::Blank(First + 1, "nazwisko - brak wpisu"),
        V::NoDate(First + 2, "data wypełnienia informacji - brak wpisu"),
    };
}

// Each block k (0-based) that `examined` accepts, by the block's rules at its first position.
template <class R, std::size_t S, class Examined>
void VerifyBlocks(const R& r, const Block<S>& b, std::span<const Rule<R>> rules, Findings& found,
                  Examined examined) {
    for (int k = 0; k < b.Count; ++k)
        if (examined(k))
            Verify(r, rules, found, b.Start(k));
}

// The tests of places 2 to 8 of a NIP-C sheet by their names; R has HasAdres(k).
template <class R> class PlaceTests {
public:
    bool HasAdres2() const { return Self().HasAdres(2); }
    bool HasAdres3() const { return Self().HasAdres(3); }
    bool HasAdres4() const { return Self().HasAdres(4); }
    bool HasAdres5() const { return Self().HasAdres(5); }
    bool HasAdres6() const { return Self().HasAdres(6); }
    bool HasAdres7() const { return Self().HasAdres(7); }
    bool HasAdres8() const { return Self().HasAdres(8); }

private:
    const R& Self() const { return static_cast<const R&>(*this); }
};

} // namespace nip
