#include "Nip1_3Layout.h"

#include "Nip3EdSheet.h"
#include "sheets/nip/FNip1Captions.h"
#include "sheets/nip/FNip1Wsp.h"

using namespace nip3edsheet;

namespace {

constexpr const char* Symbol = "NIP-1";
constexpr CaptionTable Captions(Nip1Captions);
const HeadingTable Parts{Nip1_3Headings};

const char* const Basis = "Składający: Osoba fizyczna prowadząca jednoosobowo działalność gospodarczą.\n"
                          "Miejsce składania: Urząd skarbowy według miejsca zamieszkania składającego.";

// A place of business: its reason (squares at records `square` and the next) and address.
void PlaceOfBusiness(Writer& w, int reason, int square) {
    w.Row({Squares(Captions, reason, {square, square + 1})});
    w.Address(reason + 1);
}

} // namespace

const PageDescription& Nip1_3Page1() {
    static const PageDescription page = [] {
        constexpr double BandH = 282.05;
        PageDescription p = NipPage(Symbol, {5, 10, 10, 10}, BandH);
        p.Footer =
            FooterDescription{TFormularz::fmNip1, 1, QStringLiteral("3"), {151.87, 270.14, 38.10, 6.09}};
        Writer w(p, Nip1Wsp, false);
        w.Header(Captions(1));
        w.Title(Symbol,
                {"ZGŁOSZENIE IDENTYFIKACYJNE / AKTUALIZACYJNE OSOBY FIZYCZNEJ",
                 "PROWADZĄCEJ JEDNOOSOBOWO DZIAŁALNOŚĆ GOSPODARCZĄ"},
                Basis, "Box", 14);
        w.PurposeSection(Parts.Printed("A."), Captions, 148);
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
        for (const auto& [kraj, square] : {std::pair{21, 154}, std::pair{24, 156}})
            w.ForeignNumber(Captions, kraj, square);
        w.Footnotes();
        w.Reference(BandH, "Min.Fin. 2814/IB");
        return p;
    }();
    return page;
}

const PageDescription& Nip1_3Page2() {
    static const PageDescription page = [] {
        constexpr double BandH = 285.75;
        PageDescription p = NipPage(Symbol, {5, 5, 10, 0}, BandH);
        Writer w(p, Nip1Wsp, false);
        w.Section("QRLabel5", Parts.Printed("B.3."));
        w.Address(27);
        w.Row({Squares("", {{"P39_1", Captions(39, 1), 39, "F39"}}, "BoxB3")});
        w.Section("QRLabel22", Parts.Printed("B.4."), 4);
        w.Address(40);
        w.Section("QRLabel4", Parts.Printed("B.5."));
        w.Account(Captions, 52, 55);
        w.Section("QRLabel41", Parts.Printed("C."));
        w.Section("QRLabel12", Parts.Printed("C.1."), 4.5);
        w.Row({Squares(Captions, 56, {158, 159, 160}, "BoxC1")});
        w.Row({DateBox(Captions, 57)});
        w.Section("QRLabel18", Parts.Printed("C.2."), 4.5);
        w.Row({CellsBox(Captions, 58, 9)});
        w.Section("QRLabel19", Parts.Printed("C.3."), 4.5);
        w.Row({LinesBox(Captions, 59, 12), CellsBox(Captions, 60, 5),
               Grey(22, Numbered(Captions, 61), "kod61"), Grey(22, Numbered(Captions, 62), "kod62")});
        w.Section("QRLabel24", Parts.Printed("C.4."), 4.5);
        w.Row({Squares(Captions, 63, {161, 162, 163}, "BoxC4")});
        w.Section("QRLabel30", Parts.Printed("C.5."), 4.5);
        w.Row({Squares("", {{"P64_1", Captions(64, 1), 64, "F64"}}, "BoxC5")});
        w.Account(Captions, 65, 68);
        w.Foot(BandH, Symbol, "3", 2, 4);
        return p;
    }();
    return page;
}

const PageDescription& Nip1_3Page3() {
    static const PageDescription page = [] {
        constexpr double BandH = 290.25;
        PageDescription p = NipPage(Symbol, {5, 10, 10, 0}, BandH);
        Writer w(p, Nip1Wsp, false);
        w.Section("QRLabel1", Parts.Printed("C.5.") + " (cd.)");
        for (const int bank : {69, 73, 77})
            w.Account(Captions, bank, bank + 3);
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
        w.Foot(BandH, Symbol, "3", 3, 4);
        return p;
    }();
    return page;
}

const PageDescription& Nip1_3Page4() {
    static const PageDescription page = [] {
        constexpr double BandH = 290.51;
        PageDescription p = NipPage(Symbol, {5, 10, 10, 0}, BandH);
        Writer w(p, Nip1Wsp, false);
        w.Section("QRLabel5", Parts.Printed("C.8."));
        w.Row({Squares("", {{"P103_1", Captions(103, 1), 103, "F103"}}, "BoxC8")});
        w.Address(104);
        w.Section("QRLabel22", Parts.Printed("C.9."));
        PlaceOfBusiness(w, 116, 170);
        PlaceOfBusiness(w, 129, 172);
        w.Section("QRLabel41", Parts.Printed("D."));
        w.Row({CountBox(Captions, 142), CountBox(Captions, 143), CountBox(Captions, 144)});
        w.Section("QRLabel15", Parts.Printed("E."));
        w.Signer(145, Captions(148), nullptr, Captions(147));
        w.Section("QRLabel23", Parts.Printed("F."));
        w.OfficeNotes(Captions, 149, DesignOfficeNames);
        w.Foot(BandH, Symbol, "3", 4, 4);
        return p;
    }();
    return page;
}
