#include "TNip2A.h"

#include "NipFindings.h"

namespace {

using R = TNip2A;
using N = nip::Fields<R>;
using V = nip::RulesOf<R>;

constexpr auto AllFields =
    nip::Concat(nip::ParentUnitFields<R>(), nip::BlockFields<R, R::Jednostki>(),
                std::array{N::Header("IMIE_DEKL", 73, &R::P73), N::Header("NAZW_DEKL", 74, &R::P74),
                           N::Header("DATA_DEKL", 75, &R::P75)});

constexpr auto Groups = nip::BlockGroups<R::Jednostki>();

const nip::Layout<R> NipLayout = {.Groups = Groups, .SaveNeedsClient = true};

// Every finding reads "Pozycja <n> <item> - brak wpisu"; every text is trimmed first.
constexpr auto PartA = std::array{V::Blank(2, "nazwa pełna - brak wpisu"), V::Blank(4, "REGON - brak wpisu")};

// One unit, verified with the offset of its reason position.
constexpr auto Unit = std::array{
    V::NoBox(0, "powód zgłoszenia jednostki - brak wpisu"),
    V::Blank(1, "nazwa pełna - brak wpisu"),
    V::NipEmpty(3, "NIP - brak wpisu"),
    V::RegonEmpty(4, "REGON - brak wpisu"),
    V::Address(5, nip::AddressNoEntry).Trimmed(),
};

constexpr auto PartC = std::array{
    V::Blank(73, "imię - brak wpisu"),
    V::Blank(74, "nazwisko - brak wpisu"),
    V::NoDate(75, "data wypełnienia formularza - brak wpisu"),
};

} // namespace

FieldTable<R> TNip2A::Fields() {
    return AllFields;
}

const nip::Layout<R>& TNip2A::Layout() {
    return NipLayout;
}

FindingLines TNip2A::Findings() const {
    nip::Findings found("\n", " ");
    nip::Verify<R>(*this, PartA, found);
    // Without a first unit the form holds no unit at all: one line says so.
    if (!HasJednostka5()) {
        found.Append(PozycjaLine(5, QStringLiteral("brak danych"), {.After = QStringLiteral("-21")}));
    } else {
        for (int k = 0; k < Jednostki.Count; ++k)
            if (HasJednostka(Jednostki.Start(k)))
                nip::Verify<R>(*this, Unit, found, Jednostki.Start(k));
    }
    nip::Verify<R>(*this, PartC, found);
    return found.Lines();
}

template class TNipAttachment<TNip2A>;
