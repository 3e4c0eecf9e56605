#pragma once

// The rows of the table of editions (EditionTable.h), each made from its edition's sheet, and
// the families of PIT-4, PIT-5 and PIT-5L: an edition's row is its record, its current record,
// its sheet and its rules; its family gives its kind, how it is opened, who files it, its
// screen (unless the row names one of its own), its printout and its preview, each described
// from the sheet; it is known by its record's edition ("17").

#include "EditionTable.h"
#include "core/Kinds.h"
#include "overprint/pit/Pit4Overprint.h"
#include "overprint/pit/Pit5LPrintItems.h"
#include "overprint/pit/Pit5Overprint.h"
#include "reports/pit/Pit4Pages.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit5Pages.h"
#include "screens/pit/Pit4Screen.h"
#include "screens/pit/Pit5LScreen.h"
#include "screens/pit/Pit5Screen.h"

#include <optional>
#include <utility>

namespace declaration_forms {

// What a family gives each of its rows besides its screen, printout and preview: its kind,
// how a declaration of it is opened, whether a person files it, the kind of declaration it is
// attached to (-1 for a declaration of its own) and where its screen opens otherwise than by
// its keys (nothing: by its keys).
template <std::uint8_t K, KeyOrder By, bool Person, int MainKind = -1> struct FamilyOf {
    static constexpr std::uint8_t Kind = K;
    static constexpr KeyOrder Keys = By;
    static constexpr bool OfPerson = Person;
    static constexpr int Main = MainKind;
    static ScreenOpener Opener() { return {}; }
};

struct Pit4Family : FamilyOf<::Kind::Pit4, KeyOrder::FirmaClientPeriod, Company> {
    // The screens of the 2006 form; edition 16's row names its 2005 screen.
    template <class R, const Pit4Sheet& S> using Screen = Pit4Screen<R, S, pit4screen::Look2006>;
    template <class R, R*& Current, const Pit4Sheet& S>
    static constexpr Printout<R> Out = Pit4Printout<R, Current, S>;
    template <auto Current, const Pit4Sheet& S> static constexpr PageMaker Pages = Pit4Preview<Current, S>;
};

struct Pit5Family : FamilyOf<::Kind::Pit5, KeyOrder::ClientPeriod, Person> {
    template <class R, const Pit5Sheet& S> using Screen = Pit5Screen<R, S>;
    template <class R, R*& Current, const Pit5Sheet& S>
    static constexpr Printout<R> Out = Pit5Overprint<R, Current, S>;
    template <auto Current, const Pit5Sheet& S> static constexpr PageMaker Pages = Pit5Preview<Current, S>;
};

struct Pit5LFamily : FamilyOf<::Kind::Pit5L, KeyOrder::ClientPeriod, Person> {
    template <class R, const Pit5LSheet& S> using Screen = Pit5LScreen<R, S>;
    template <class R, R*& Current, const Pit5LSheet& S>
    static constexpr Printout<R> Out = Pit5LPrintout<R, Current, S>;
    template <auto Current, const Pit5LSheet& S> static constexpr PageMaker Pages = Pit5LPreview<Current, S>;
};

constexpr int EditionNumber(const char* wersja) {
    int n = 0;
    for (; *wersja >= '0' && *wersja <= '9'; ++wersja)
        n = 10 * n + (*wersja - '0');
    return n;
}

// A rule that names the row's own edition, made when the row is made from the edition its
// sheet gives (Version), so that a row types no edition's number: stored declarations of its
// edition read as a number, of its edition's text exactly, or of every edition numbered up
// to its own.
enum class OwnEdition : std::uint8_t { Number, Text, UpTo };
inline constexpr OwnEdition ThisEdition = OwnEdition::Number, ThisEditionText = OwnEdition::Text,
                            UpToThisEdition = OwnEdition::UpTo;

// A command's rule of a row: one given whole, or one of the row's own edition.
struct RowMatch {
    RowMatch(EditionMatch given) : given_(std::move(given)) {}
    RowMatch(OwnEdition own) : own_(own) {}

    EditionMatch For(const char* version) const {
        if (!own_)
            return given_;
        switch (*own_) {
        case OwnEdition::Number:
            return Edition(EditionNumber(version));
        case OwnEdition::Text:
            return EditionText(QString::fromLatin1(version));
        case OwnEdition::UpTo:
            return EditionNumbers(Since, EditionNumber(version));
        }
        return given_;
    }

private:
    EditionMatch given_;
    std::optional<OwnEdition> own_;
};

// A row's rules for the four commands, where each may name the row's own edition.
struct RowRules {
    RowMatch New, Edit, Preview, Print;

    RowRules(RowMatch n, RowMatch e, RowMatch v, RowMatch p)
        : New(std::move(n)), Edit(std::move(e)), Preview(std::move(v)), Print(std::move(p)) {}
    RowRules(const EditionRules& r) : New(r.New), Edit(r.Edit), Preview(r.Preview), Print(r.Print) {}

    EditionRules For(const char* version) const {
        return {New.For(version), Edit.For(version), Preview.For(version), Print.For(version)};
    }
};

template <class Family, class R, R*& Current, const auto& S,
          class Screen = typename Family::template Screen<R, S>>
EditionRow<Screen, R, Family::Keys> SheetRow(const RowRules& rules) {
    return {.Kind = Family::Kind,
            .Edition = R::Wersja,
            .Main = Family::Main,
            .OfPerson = Family::OfPerson,
            .Rules = rules.For(S.Version),
            .Current = &Current,
            .Sheet = S.Form,
            .Overprint = Family::template Out<R, Current, S>,
            .ReportPages = Family::template Pages<&Current, S>,
            .Open = Family::Opener()};
}

// The years first to last an edition takes new declarations for. Its row is numbered by its
// sheet's edition (the record's Wersja is the same), so an edition's number is written once.
struct NewFor {
    int First = 0, Last = 0;
};

// The row of an edition numbered by its record's edition: new declarations of the years
// `years`, stored ones of its edition.
template <class Family, class R, R*& Current, const auto& S,
          class Screen = typename Family::template Screen<R, S>>
EditionRow<Screen, R, Family::Keys> SheetRow(NewFor years) {
    return SheetRow<Family, R, Current, S, Screen>(
        Numbered(EditionNumber(S.Version), years.First, years.Last));
}

// The row of a form's only edition, made from its sheet: the list names it by its kind alone.
template <class Family, class R, R*& Current, const auto& S> auto OnlyEdition() {
    auto row = SheetRow<Family, R, Current, S>(OneEdition());
    row.Edition = "";
    return row;
}

} // namespace declaration_forms
