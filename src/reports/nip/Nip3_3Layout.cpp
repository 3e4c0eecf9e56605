#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"
#include "reports/DescribedOnce.h"
#include "sheets/nip/FNip3Captions.h"
#include "sheets/nip/FNip3Wsp.h"

using namespace nip3edsheet;

namespace {

constexpr CaptionTable Captions(Nip3Captions);
constexpr Form Nip3{"NIP-3", Nip3Wsp, Captions, 2, false};
const HeadingTable Parts{Nip3_3Headings};
constexpr double BandH = 290.25;

const char* const Basis =
    "Składający: Osoba fizyczna niebędąca podatnikiem prowadzącym jednoosobowo działalność gospodarczą.\n"
    "Miejsce składania: Urząd skarbowy według miejsca zamieszkania składającego.";

} // namespace

const PageDescription& Nip3_3Page1() {
    return DescribedOnce<[] {
        return Nip3.Make({5, 10, 10, 0}, BandH, [](Writer& w) {
            w.Title({"ZGŁOSZENIE IDENTYFIKACYJNE / AKTUALIZACYJNE OSOBY FIZYCZNEJ"}, Basis, "Box", 14);
            w.PurposeSection(Parts.Printed("A."), 70);
            w.Section("QRLabel41", Parts.Printed("B."));
            w.Section("QRLabel42", Parts.Printed("B.1."), 4.5);
            w.Row({CellsBox(Captions, 8, 11), Text(Captions, 9, Plain, "FNazwisko")});
            w.Row({Text(Captions, 10, Plain, "FImie1"), Text(Captions, 11)});
            w.Row({Text(Captions, 12), Text(Captions, 13)});
            w.Row({DateBox(Captions, 14, "FDataUr"), Text(Captions, 15)});
            w.Row({Squares(Captions, 16, {74, 75}, "BoxB1"), Text(Captions, 17)});
            w.Row({Text(Captions, 18), Text(Captions, 19)});
            w.Row({Text(Captions, 20)});
            w.Section("QRLabel43", Parts.Printed("B.2."), 4.5);
            w.Row({Text(Captions, 21, Stored), DateBox(Captions, 22), Text(Captions, 23, Stored),
                   DateBox(Captions, 24)});
            w.Section("QRLabel46", Parts.Printed("B.3."), 4.5);
            w.ForeignNumbers({{25, 76}, {28, 78}});
            w.Foot(1, "Min.Fin. 2818/IB");
        });
    }>();
}

const PageDescription& Nip3_3Page2() {
    return DescribedOnce<[] {
        return Nip3.Make({5, 10, 10, 0}, BandH, [](Writer& w) {
            w.Section("QRLabel22", Parts.Printed("B.4."));
            w.Address(31, Stored, Plain, true, Big, {DateBox(Captions, 43)});
            w.Row({OneSquare(Captions, 44, 44, "Box4")});
            w.Section("QRLabel5", Parts.Printed("B.5."));
            w.Address(45, Stored, Plain, true, Plain, {DateBox(Captions, 57)});
            w.Section("QRLabel8", Parts.Printed("B.6."));
            w.Account(58, 61, Stored);
            w.Section("QRLabel41", Parts.Printed("C."));
            w.Row({BlankCells(Captions, 62, 2, "QRMonth1"), DateBox(Captions, 63)});
            w.Section("QRLabel13", Parts.Printed("D."));
            w.Signer(64);
            w.Section("QRLabel20", Parts.Printed("E."));
            w.Row({NipBox(Captions, 68), LinesBox(Captions, 69, 10)});
            w.Section("QRLabel23", Parts.Printed("F."));
            w.OfficeNotes(70, DesignOfficeNames, 7);
            w.Page.Footer =
                FooterDescription{TFormularz::fmNip3, 2, QStringLiteral("3"), {0, 275.17, 38.10, 6.09}};
        });
    }>();
}
