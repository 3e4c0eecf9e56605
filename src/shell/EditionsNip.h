#pragma once

// The NIP forms' rows of the table of editions (EditionTable.h), in the order the
// declarations list tries them.

#include "EditionTable.h"
#include "core/Kinds.h"
#include "overprint/nip/NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "reports/nip/NipEdition3Pages.h"
#include "reports/nip/NipEdition4Pages.h"
#include "screens/nip/NipScreens.h"
#include "sheets/nip/FNip1ACaptions.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip1_4Captions.h"
#include "sheets/nip/FNip2ACaptions.h"
#include "sheets/nip/FNip2A_4Captions.h"
#include "sheets/nip/FNip2Captions.h"
#include "sheets/nip/FNip2_4Captions.h"
#include "sheets/nip/FNip3Captions.h"
#include "sheets/nip/FNip3_4Captions.h"
#include "sheets/nip/FNipBCaptions.h"
#include "sheets/nip/FNipB_4Captions.h"
#include "sheets/nip/FNipCCaptions.h"
#include "sheets/nip/FNipC_4Captions.h"
#include "sheets/nip/FNipDCaptions.h"
#include "sheets/nip/FNipD_4Captions.h"

namespace declaration_forms {

// The attachments' design: the editions of the main declaration whose attachments share one
// shape. An attachment is chosen by the edition of its main when it is created and by its own
// afterwards, each read as a number, so that a later edition of the main that keeps the
// design takes the same attachments.
struct AttachmentDesign {
    int First = 0, Last = 0;
};
inline constexpr AttachmentDesign Nip4Design{4, Ever}, Nip3Design{3, 3};

inline EditionRules AttachedTo(AttachmentDesign design) {
    const EditionMatch m = EditionNumbers(design.First, design.Last);
    return {m, m, m, m};
}

// What the editions of one NIP form share: its kind, the main declaration it is attached to
// (-1 for a declaration), who files it, whether its editions are numbered, and its preview
// from the family's table of pages; each family below adds its screen and its printout, both
// made from an edition's record and sheet.
template <std::uint8_t K, int M, bool P, class Table, bool Numbered = true> struct NipFamily {
    static constexpr std::uint8_t Kind = K;
    static constexpr int Main = M;
    static constexpr bool OfPerson = P, IsNumbered = Numbered;
    static constexpr KeyOrder Keys = M < 0 ? KeyOrder::PitClient : KeyOrder::MainPit;
    template <auto Current, const NipSheet&>
    static constexpr PageMaker Pages = Table::template Pages<Current>;
};

struct Nip1_4Family : NipFamily<Kind::Nip1, -1, Person, NipEdition4PageTable> {
    template <class R, const NipSheet& S> using Screen = Nip1_4Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = Nip1_4Out<R, Current, S>;
};

struct Nip1_3Family : NipFamily<Kind::Nip1, -1, Person, NipEdition3PageTable> {
    template <class R, const NipSheet& S> using Screen = Nip1_3Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = Nip1_3Out<R, Current, S>;
};

struct Nip2_4Family : NipFamily<Kind::Nip2, -1, Company, NipEdition4PageTable> {
    template <class R, const NipSheet& S> using Screen = Nip2_4Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = Nip2_4Out<R, Current, S>;
};

struct Nip2_3Family : NipFamily<Kind::Nip2, -1, Company, NipEdition3PageTable> {
    template <class R, const NipSheet& S> using Screen = Nip2_3Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = Nip2_3Out<R, Current, S>;
};

struct Nip3_4Family : NipFamily<Kind::Nip3, -1, Person, NipEdition4PageTable> {
    template <class R, const NipSheet& S> using Screen = Nip3_4Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = Nip3_4Out<R, Current, S>;
};

struct Nip3_3Family : NipFamily<Kind::Nip3, -1, Person, NipEdition3PageTable> {
    template <class R, const NipSheet& S> using Screen = Nip3_3Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = Nip3_3Out<R, Current, S>;
};

struct Nip1AFamily : NipFamily<Kind::Nip1A, Kind::Nip1, Person, NipEdition3PageTable, false> {
    template <class R, const NipSheet& S> using Screen = Nip1AScreen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = Nip1AOut<R, Current, S>;
};

struct Nip2A_4Family : NipFamily<Kind::Nip2A, Kind::Nip2, Company, NipEdition4PageTable> {
    template <class R, const NipSheet& S> using Screen = Nip2A_4Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = Nip2A_4Out<R, Current, S>;
};

struct Nip2A_3Family : NipFamily<Kind::Nip2A, Kind::Nip2, Company, NipEdition3PageTable> {
    template <class R, const NipSheet& S> using Screen = Nip2A_3Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = Nip2A_3Out<R, Current, S>;
};

struct NipB_4Family : NipFamily<Kind::NipB, Kind::Nip2, Company, NipEdition4PageTable> {
    template <class R, const NipSheet& S> using Screen = NipB_4Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = NipB_4Out<R, Current, S>;
};

struct NipB_3Family : NipFamily<Kind::NipB, Kind::Nip2, Company, NipEdition3PageTable> {
    template <class R, const NipSheet& S> using Screen = NipB_3Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = NipB_3Out<R, Current, S>;
};

struct NipC_4Family : NipFamily<Kind::NipC, Kind::Nip2, Company, NipEdition4PageTable> {
    template <class R, const NipSheet& S> using Screen = NipC_4Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = NipC_4Out<R, Current, S>;
};

struct NipC_3Family : NipFamily<Kind::NipC, Kind::Nip2, Company, NipEdition3PageTable> {
    template <class R, const NipSheet& S> using Screen = NipC_3Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = NipC_3Out<R, Current, S>;
};

struct NipD_4Family : NipFamily<Kind::NipD, Kind::Nip2, Company, NipEdition4PageTable> {
    template <class R, const NipSheet& S> using Screen = NipD_4Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = NipD_4Out<R, Current, S>;
};

struct NipD_3Family : NipFamily<Kind::NipD, Kind::Nip2, Company, NipEdition3PageTable> {
    template <class R, const NipSheet& S> using Screen = NipD_3Screen<R, S>;
    template <class R, R*& Current, const NipSheet& S>
    static constexpr Printout<R> Out = NipD_3Out<R, Current, S>;
};

// The row of an edition of family F: its record R, its current record and its sheet S. (Named
// apart from SheetRows.h's SheetRow, which would take a NipSheet too and make the call ambiguous.)
template <class F, class R, R*& Current, const NipSheet& S, class Screen = typename F::template Screen<R, S>>
EditionRow<Screen, R, F::Keys> NipRow(const EditionRules& rules) {
    return {.Kind = F::Kind,
            .Edition = F::IsNumbered ? R::Wersja : "",
            .Main = F::Main,
            .OfPerson = F::OfPerson,
            .Rules = rules,
            .Current = &Current,
            .Sheet = S.Form,
            .Overprint = F::template Out<R, Current, S>,
            .ReportPages = F::template Pages<&Current, S>};
}

template <class Visit> void NipRows(Visit&& visit) {
    const EditionMatch never = {EditionMatch::By::Never, {}, 0, 0};
    const EditionMatch nip4 = EditionText(QStringLiteral("4")), nip3 = EditionText(QStringLiteral("3"));
    // NIP-1, NIP-2 and NIP-3: new ones in edition 4 whatever the year; a stored one reopens
    // by its edition read as a number ("04" is edition 4), and is previewed and printed by its
    // edition text.
    const EditionRules edition4{Years(Since, Ever), Edition(4), nip4, nip4},
        edition3{never, Edition(3), nip3, nip3};
    visit(NipRow<Nip1_4Family, TNip1_4, CurrentNip1_4, Nip1_4Sheet>(edition4));
    visit(NipRow<Nip1_3Family, TNip1, CurrentNip1, Nip1Sheet>(edition3));
    visit(NipRow<Nip2_4Family, TNip2_4, CurrentNip2_4, Nip2_4Sheet>(edition4));
    visit(NipRow<Nip2_3Family, TNip2, CurrentNip2, Nip2Sheet>(edition3));
    visit(NipRow<Nip3_4Family, TNip3_4, CurrentNip3_4, Nip3_4Sheet>(edition4));
    visit(NipRow<Nip3_3Family, TNip3, CurrentNip3, Nip3Sheet>(edition3));
    visit(NipRow<Nip1AFamily, TNip1A, CurrentNip1A, Nip1ASheet>(OneEdition()));
    // The attachments of NIP-2, in the design of their main declaration.
    visit(NipRow<Nip2A_4Family, TNip2A_4, CurrentNip2A_4, Nip2A_4Sheet>(AttachedTo(Nip4Design)));
    visit(NipRow<Nip2A_3Family, TNip2A, CurrentNip2A, Nip2ASheet>(AttachedTo(Nip3Design)));
    visit(NipRow<NipB_4Family, TNipB_4, CurrentNipB_4, NipB_4Sheet>(AttachedTo(Nip4Design)));
    visit(NipRow<NipB_3Family, TNipB, CurrentNipB, NipBSheet>(AttachedTo(Nip3Design)));
    visit(NipRow<NipC_4Family, TNipC_4, CurrentNipC_4, NipC_4Sheet>(AttachedTo(Nip4Design)));
    visit(NipRow<NipC_3Family, TNipC, CurrentNipC, NipCSheet>(AttachedTo(Nip3Design)));
    visit(NipRow<NipD_4Family, TNipD_4, CurrentNipD_4, NipD_4Sheet>(AttachedTo(Nip4Design)));
    visit(NipRow<NipD_3Family, TNipD, CurrentNipD, NipDSheet>(AttachedTo(Nip3Design)));
}

} // namespace declaration_forms
