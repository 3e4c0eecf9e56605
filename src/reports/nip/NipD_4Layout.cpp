#include "NipD_4Layout.h"

#include "Nip4Person.h"
#include "NipParts.h"
#include "sheets/nip/FNipD_4Captions.h"
#include "sheets/nip/FNipD_4Wsp.h"

namespace {

using namespace nip4;

// Where the paper NIP-D has its entries: its sheet.
constexpr Grid NipDGrid{NipD_4Wsp, NipD_4Captions};

constexpr double BandW = 189.97;
constexpr double BandH = 289.98;
const PageMargins Margins{5, 10, 10, 10};

PageDescription NewNipDPage(int pageNo, double footerLeft, double footerTop) {
    PageDescription p = NewPage("NIP-D", Margins, BandW, BandH);
    p.Footer = FooterDescription{
        TFormularz::fmNipD, pageNo, QStringLiteral("4"), {footerLeft, footerTop, 38.10, 6.61}};
    return p;
}

QByteArray Member(int pole, int box) {
    return QStringLiteral("P%1_%2").arg(pole).arg(box).toLatin1();
}

// Where a partner block has its entries on the paper form.
struct Partner {
    double ReasonX, ReasonY; // the first of the three squares of position p, one below the other
    double DateX, DateY;     // the date of position p+1
    double FormY;            // the squares of position p+2
    std::array<double, 5> FormX;
    double KindY; // the squares of position p+3
    std::array<double, 3> KindX;
    double NameX, NameY;       // position p+4
    double NipX, RegonX, NipY; // positions p+5 and p+6
};

// Positions p to p+6 of a partner block: why the partner is reported, the date, the form
// of participation, the kind of entity, the name, NIP and REGON or PESEL; the address
// follows on its own. `unit` is the block's section ("B.1").
void PartnerData(Sheet& s, const Grid& g, int p, const Partner& b, const char* unit) {
    const auto head = [unit](const char* rest) { return QByteArray(unit) + rest; };
    s.SubHead(RowTop(b.DateY, b.DateY - b.ReasonY + 8.5) - 4.5,
              head(". DANE WSPÓLNIKA / SPÓŁKI TWORZĄCEJ GRUPĘ").constData());
    s.Row(b.DateY, {Frame(20, g, p), Date(g, p + 1, b.DateX).From(140)}, b.DateY - b.ReasonY + 8.5);
    for (int i = 0; i < 3; ++i) {
        const QByteArray m = Member(p, i + 1);
        s.Squares(b.ReasonY + 4.5 * i, {{m.constData(), b.ReasonX, g.Caption(p, i + 1)}}, 138);
    }
    s.Row(b.FormY, {Frame(20, g, p + 2)});
    s.Squares(b.FormY, g, p + 2, std::vector<double>(b.FormX.begin(), b.FormX.end()));
    s.SubHead(RowBottom(b.FormY), head(".1. DANE IDENTYFIKACYJNE").constData());
    s.Row(b.KindY, {Frame(20, g, p + 3)});
    s.Squares(b.KindY, g, p + 3, std::vector<double>(b.KindX.begin(), b.KindX.end()));
    s.Row(b.NameY, {Text(g, p + 4, b.NameX)}, 8);
    s.Row(b.NipY, {Cells(g, p + 5, 10, b.NipX), Text(g, p + 6, b.RegonX)});
}

constexpr std::array<double, 10> Page1X = {20, 59, 140, 20, 68, 162, 182, 20, 98.5, 129};
constexpr std::array<double, 10> Page2X = {18, 57, 138, 18, 66, 160, 180, 18, 96.5, 127};

} // namespace

const PageDescription& NipD_4Page1() {
    static const PageDescription page =
        Drawn(NewNipDPage(1, 151.87, 265.91), NipDGrid, [](Sheet& s, const Grid& g) {
            s.Row(g.Y(1), {Nip(g, 1).Named("FNIP").Stored()}, 16, 120);
            s.Plain(122, 6, 40, 8, "NIP-D", 16, true);
            s.Plain(122, 14.5, 75, 6, "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2", 8, true);
            s.Note(24, 4,
                   "Formularz przeznaczony dla spółek cywilnych, jawnych, partnerskich, komandytowych,", 7);
            s.Note(28, 4, "komandytowo-akcyjnych oraz podatkowych grup kapitałowych, składany jako załącznik",
                   7);
            s.Note(32, 4, "do zgłoszenia NIP-2.", 7);
            s.Head(50, "A. DANE IDENTYFIKACYJNE SPÓŁKI LUB GRUPY");
            s.Note(55, 3.5, "Nazwy należy podać w dokładnym brzmieniu.", 7);
            s.Row(68, {Text(g, 2)});
            s.Row(g.Y(3), {Text(g, 3), Cells(g, 4, 9)});
            s.Head(81, "B. WSPÓLNICY / SPÓŁKI TWORZĄCE GRUPĘ");
            s.Note(86, 3.5, "Należy podać dane wszystkich wspólników spółki lub spółek tworzących grupę.", 7);
            PartnerData(s, g, 5,
                        {33,
                         102,
                         153,
                         110.5,
                         120,
                         {31.5, 62.5, 90.5, 121.5, 163.5},
                         137,
                         {40, 98, 136},
                         20,
                         145,
                         43,
                         101,
                         153.5},
                        "B.1");
            s.SubHead(158, "B.1.2. ADRES SIEDZIBY* / ADRES ZAMIESZKANIA **");
            s.Address(g, 12, Page1X, 170, 178.5, 187);
            PartnerData(s, g, 22,
                        {33,
                         204,
                         153,
                         212.5,
                         221,
                         {31.5, 62.5, 90.5, 121.5, 163.5},
                         238,
                         {40, 98, 136},
                         20,
                         246.5,
                         43,
                         101,
                         255},
                        "B.2");
            s.Note(259.5, 3.5, nipparts::Footnotes, 7);
        });
    return page;
}

const PageDescription& NipD_4Page2() {
    static const PageDescription page =
        Drawn(NewNipDPage(2, 0, 268.02), NipDGrid, [](Sheet& s, const Grid& g) {
            s.SubHead(BandTop, "B.2.2. ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **");
            s.Address(g, 29, Page2X, 25.5, 34, 42.5);
            PartnerData(
                s, g, 39,
                {31, 59, 153, 68, 77, {27, 58, 86, 117, 159}, 94, {40, 96, 134}, 18, 102.5, 23, 79, 111},
                "B.3");
            s.SubHead(115.5, "B.3.2. ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **");
            s.Address(g, 46, Page2X, 127.5, 136, 144.5);
            s.Head(149, "C. PODPIS KAŻDEJ OSOBY WSKAZANEJ W CZĘŚCI E ZGŁOSZENIA NIP-2");
            s.Row(g.Y(56), {Date(g, 56).From(15)});
            s.Row(180, {Frame(20, g, 57), Frame(107, g, 58)}, 13.5);
            s.Head(184.5, "D. ADNOTACJE URZĘDU SKARBOWEGO");
            s.Row(205, {Office(15, g, 59)}, 20);
            s.Page.Components.back().Name = QStringLiteral("F66");
        });
    return page;
}
