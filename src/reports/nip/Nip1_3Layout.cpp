#include "Nip3EdSheet.h"
#include "NipEdition3Pages.h"
#include "reports/DescribedOnce.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip1Wsp.h"

using namespace nip3edsheet;

namespace {

constexpr CaptionTable Captions(Nip1Captions);
constexpr Form Nip1{"NIP-1", Nip1Wsp, Captions, 4, false};
const HeadingTable Parts{Nip1_3Headings};

const char* const Basis = "Składający: Osoba fizyczna prowadząca jednoosobowo działalność gospodarczą.\n"
                          "Miejsce składania: Urząd skarbowy według miejsca zamieszkania składającego.";

} // namespace

const PageDescription& Nip1_3Page1() {
    return DescribedOnce<[] {
        return Nip1.Make({5, 10, 10, 10}, 282.05, [](Writer& w) {
            w.Title({"ZGŁOSZENIE IDENTYFIKACYJNE / AKTUALIZACYJNE OSOBY FIZYCZNEJ",
                     "PROWADZĄCEJ JEDNOOSOBOWO DZIAŁALNOŚĆ GOSPODARCZĄ"},
                    Basis, "Box", 14);
            w.PurposeSection(Parts.Printed("A."), 148);
            w.Section("QRLabel41", Parts.Printed("B."));
            w.Section("QRLabel42", Parts.Printed("B.1."), 4.5);
            w.Row({CellsBox(Captions, 8, 11), Text(Captions, 9, Plain, "FNazwisko")});
            w.Row({Text(Captions, 10, Plain, "FImie1"), Text(Captions, 11, Plain, "FImie2")});
            w.Row({Text(Captions, 12, Plain, "FImie3"), Text(Captions, 13, Plain, "FImie4")});
            w.Row({DateBox(Captions, 14, "FDataur"), Text(Captions, 15)});
            w.Row({Squares(Captions, 16, {152, 153}, "BoxB1"), Text(Captions, 17)});
            w.Row({Text(Captions, 18), Text(Captions, 19, Stored)});
            w.Row({Text(Captions, 20)});
            w.Section("QRLabel46", Parts.Printed("B.2."), 4.5);
            w.ForeignNumbers({{21, 154}, {24, 156}});
            w.Footnotes();
            w.Reference("Min.Fin. 2814/IB");
            w.Page.Footer =
                FooterDescription{TFormularz::fmNip1, 1, QStringLiteral("3"), {151.87, 270.14, 38.10, 6.09}};
        });
    }>();
}

const PageDescription& Nip1_3Page2() {
    return DescribedOnce<[] {
        return Nip1.Make({5, 5, 10, 0}, 285.75, [](Writer& w) {
            w.Section("QRLabel5", Parts.Printed("B.3."));
            w.Address(27);
            w.Row({OneSquare(Captions, 39, 39, "BoxB3")});
            w.Section("QRLabel22", Parts.Printed("B.4."));
            w.Address(40);
            w.Section("QRLabel4", Parts.Printed("B.5."));
            w.Account(52, 55);
            w.Section("QRLabel41", Parts.Printed("C."));
            w.Section("QRLabel12", Parts.Printed("C.1."), 4.5);
            w.Row({Squares(Captions, 56, {158, 159, 160}, "BoxC1")});
            w.Row({DateBox(Captions, 57)});
            w.Section("QRLabel18", Parts.Printed("C.2."), 4.5);
            w.Row({CellsBox(Captions, 58, 9)});
            w.Section("QRLabel19", Parts.Printed("C.3."), 4.5);
            w.Row({LinesBox(Captions, 59, 12), CellsBox(Captions, 60, 5), Grey(Captions, 61, 22, "kod61"),
                   Grey(Captions, 62, 22, "kod62")});
            w.Section("QRLabel24", Parts.Printed("C.4."), 4.5);
            w.Row({Squares(Captions, 63, {161, 162, 163}, "BoxC4")});
            w.Section("QRLabel30", Parts.Printed("C.5."), 4.5);
            w.Row({OneSquare(Captions, 64, 64, "BoxC5")});
            w.Account(65, 68);
            w.Foot(2);
        });
    }>();
}

const PageDescription& Nip1_3Page3() {
    return DescribedOnce<[] {
        return Nip1.Make({5, 10, 10, 0}, 290.25, [](Writer& w) {
            w.Section("QRLabel1", Parts.Printed("C.5.") + " (cd.)");
            for (const int bank : {69, 73, 77})
                w.Account(bank, bank + 3);
            w.Section("QRLabel11", Parts.Printed("C.6."));
            w.Section("QRLabel16", Parts.Printed("C.6.1."), 4.5);
            w.Row({Squares(Captions, 81, {164, 165, 166, 167}, "BoxC61")});
            w.Row({Squares(Captions, 82, {168, 169}, "BoxC62")});
            w.Section("QRLabel19", Parts.Printed("C.6.2."), 4.5);
            w.Row({NipBox(Captions, 83), Text(Captions, 84)});
            w.Section("QRLabel25", Parts.Printed("C.6.3."), 4.5);
            w.Address(85);
            w.Section("QRLabel8", Parts.Printed("C.7."));
            w.Section("QRLabel29", Parts.Printed("C.7.1."), 4.5);
            w.Row({Text(Captions, 97)});
            w.Row({Text(Captions, 98)});
            w.Row({DateBox(Captions, 99), CellsBox(Captions, 100, 11)});
            w.Section("QRLabel31", Parts.Printed("C.7.2."), 4.5);
            w.Row({Text(Captions, 101)});
            w.Row({Text(Captions, 102)});
            w.Footnotes();
            w.Foot(3);
        });
    }>();
}

const PageDescription& Nip1_3Page4() {
    return DescribedOnce<[] {
        return Nip1.Make({5, 10, 10, 0}, 290.51, [](Writer& w) {
            w.Section("QRLabel5", Parts.Printed("C.8."));
            w.Row({OneSquare(Captions, 103, 103, "BoxC8")});
            w.Address(104);
            w.Section("QRLabel22", Parts.Printed("C.9."));
            w.PlaceOfBusiness(116, 170);
            w.PlaceOfBusiness(129, 172);
            w.Section("QRLabel41", Parts.Printed("D."));
            w.Row({CountBox(Captions, 142), CountBox(Captions, 143), CountBox(Captions, 144)});
            w.Section("QRLabel15", Parts.Printed("E."));
            w.Signer(145);
            w.Section("QRLabel23", Parts.Printed("F."));
            w.OfficeNotes(149, DesignOfficeNames);
            w.Foot(4);
        });
    }>();
}
