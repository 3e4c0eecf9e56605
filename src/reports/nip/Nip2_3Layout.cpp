#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"
#include "reports/DescribedOnce.h"
#include "sheets/nip/FNip2Captions.h"
#include "sheets/nip/FNip2Wsp.h"

using namespace nip3edsheet;

namespace {

constexpr CaptionTable Captions(Nip2Captions);
constexpr Form Nip2{"NIP-2", Nip2Wsp, Captions, 4, false};
const HeadingTable Parts{Nip2_3Headings};
constexpr double BandH = 289.98;

const char* const Basis =
    "Składający: Osoba prawna lub jednostka organizacyjna niemająca osobowości prawnej będąca podatnikiem "
    "lub płatnikiem.\n"
    "Miejsce składania: Urząd skarbowy według siedziby składającego.";

} // namespace

const PageDescription& Nip2_3Page1() {
    return DescribedOnce<[] {
        return Nip2.Make({5, 10, 10, 10}, BandH, [](Writer& w) {
            w.Title({"ZGŁOSZENIE IDENTYFIKACYJNE / AKTUALIZACYJNE PODATNIKA",
                     "NIEBĘDĄCEGO OSOBĄ FIZYCZNĄ ORAZ PŁATNIKA"},
                    Basis, "Box", 14);
            w.PurposeSection(Parts.Printed("A."), 141, 3);
            w.Section("QRLabel41", Parts.Printed("B."));
            w.Section("QRLabel42", Parts.Printed("B.1."), 4.5);
            w.Row({Text(Captions, 8)});
            w.Row({Text(Captions, 9)});
            w.Row({CellsBox(Captions, 10, 15)});
            w.Section("QRLabel25", Parts.Printed("B.2."), 4.5);
            w.Row({Text(Captions, 11)});
            w.Row({Text(Captions, 12)});
            w.Row({DateBox(Captions, 13), CellsBox(Captions, 14, 11)});
            w.Section("QRLabel18", Parts.Printed("B.3."), 4.5);
            w.Address(15);
            w.Foot(1, "Min.Fin. 2816/IB");
        });
    }>();
}

const PageDescription& Nip2_3Page2() {
    return DescribedOnce<[] {
        return Nip2.Make({5, 5, 10, 10}, BandH, [](Writer& w) {
            w.Section("l1", Parts.Printed("B.4."));
            w.Row({Squares(Captions, 27, {146, 147}, "B1")});
            w.Row({DateBox(Captions, 28)});
            w.Section("l2", Parts.Printed("B.5."));
            // The forms' labels wrap below their squares.
            Item forms = Squares(Captions, 29, {148, 149, 150, 151}, "B2");
            forms.MinH = 7;
            w.Row({forms});
            w.Row({Squares(Captions, 30, {152, 153}, "B3")});
            w.Row({LabelBox(Captions, 31, 9), CellsBox(Captions, 32, 2)});
            w.Row({Squares(Captions, 33, {154, 155}, "BoxB4")});
            w.Section("l6", Parts.Printed("B.6."));
            w.CodeCells(34, 7, 156);
            w.Section("l7", Parts.Printed("B.7."));
            w.ForeignNumbers({{35, 163}, {38, 165}}, Plain);
            w.Section("l9", Parts.Printed("B.8."));
            w.Row({LinesBox(Captions, 41, 12), CellsBox(Captions, 42, 5), Grey(Captions, 43, 22, "F43"),
                   Grey(Captions, 44, 22, "F44")});
            w.Section("l14", Parts.Printed("B.9."));
            w.Row({OneSquare(Captions, 45, 167, "BoxB9")});
            for (const auto& [bank, square] : {std::pair{46, 168}, std::pair{50, 169}, std::pair{54, 170}})
                w.Account(bank, square);
            w.Foot(2);
        });
    }>();
}

const PageDescription& Nip2_3Page3() {
    return DescribedOnce<[] {
        return Nip2.Make({5, 5, 10, 10}, BandH, [](Writer& w) {
            w.Section("QRLabel5", Parts.Printed("B.10."));
            w.Row({Squares(Captions, 58, {171, 172, 173, 174}, "BoxB10")});
            w.Row({Squares(Captions, 59, {175, 176}, "B1")});
            w.Section("QRLabel46", Parts.Printed("B.10.1."), 4.5);
            w.Row({NipBox(Captions, 60), Text(Captions, 61)});
            w.Section("QRLabel8", Parts.Printed("B.10.2."), 4.5);
            w.Address(62, Upper | Centred);
            // The places of business, their postal codes upper-cased.
            w.Section("QRLabel22", Parts.Printed("B.11."));
            for (const auto& [reason, square] : {std::pair{74, 177}, std::pair{87, 179}, std::pair{100, 181}})
                w.PlaceOfBusiness(reason, square, Upper | Centred);
            w.Footnotes();
            w.Foot(3);
        });
    }>();
}

const PageDescription& Nip2_3Page4() {
    return DescribedOnce<[] {
        return Nip2.Make({5, 5, 10, 10}, BandH, [](Writer& w) {
            w.Section("QRLabel41", Parts.Printed("C."));
            w.Section("QRLabel42", Parts.Printed("C.1."), 4.5);
            w.Row({Text(Captions, 113)});
            w.Row({Text(Captions, 114)});
            w.Row({NipBox(Captions, 115), CellsBox(Captions, 116, 9, Upper)});
            w.Section("QRLabel6", Parts.Printed("C.2."), 4.5);
            w.Row({Text(Captions, 117)});
            w.Row({Text(Captions, 118)});
            w.Row({DateBox(Captions, 119), CellsBox(Captions, 120, 11, Upper)});
            w.Section("QRLabel22", Parts.Printed("C.3."), 4.5);
            w.Address(121, Stored, Plain, false, Big);
            w.Section("QRLabel4", Parts.Printed("D."));
            w.Row({CountBox(Captions, 133), CountBox(Captions, 134), CountBox(Captions, 135),
                   CountBox(Captions, 136)});
            w.Section("QRLabel15", Parts.Printed("E."));
            w.Signer(137);
            w.Section("QRLabel23", Parts.Printed("F."));
            w.OfficeNotes(141,
                          {"F141", "F142", "F143", "F144", "F145", "F146", "F147", "F148", "F142a", "F154a"});
            w.Foot(4);
        });
    }>();
}
