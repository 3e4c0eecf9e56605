#include "Nip2A_4Layout.h"

#include "Nip4Person.h"
#include "reports/DescribedOnce.h"
#include "sheets/nip/FNip2A_4Captions.h"
#include "sheets/nip/FNip2A_4Wsp.h"

namespace {

using namespace nip4;

// Where the paper NIP-2/A has its entries and how it captions them: its sheet.
constexpr Grid Nip2AGrid{Nip2A_4Wsp, Nip2A_4Captions};

constexpr double BandH = 289.98;
constexpr double FooterTop = 282;

// One internal unit from its first position k: the reason squares on the line y, then
// name, short name, NIP and REGON, then the seat's address; dx: the page's shift of the
// form's columns against page 1; `unit` is the unit's section ("B.1").
void Unit(Sheet& s, const Grid& g, int k, double y, double dx, const char* unit) {
    const auto at = [dx](double x) { return x + dx; };
    const auto head = [unit](const char* rest) { return QByteArray(unit) + rest; };
    s.Head(y - 9, head(". DANE WYODRĘBNIONEJ JEDNOSTKI WEWNĘTRZNEJ").constData());
    s.Row(y, {Frame(at(20), g, k)});
    s.Squares(y, g, k, {at(25), at(91.5), at(152)});
    s.SubHead(y + 4.5, head(".1. DANE IDENTYFIKACYJNE").constData());
    s.Note(y + 9, 3.5, "Nazwy należy podać w dokładnym brzmieniu.");
    s.Row(y + 16.5, {Text(g, k + 1, at(20))});
    s.Row(y + 25, {Text(g, k + 2, at(20))});
    s.Row(y + 33.5, {Cells(g, k + 3, 10, at(34)), Cells(g, k + 4, 15, at(122)).From(at(100))});
    s.SubHead(y + 38, head(".2. ADRES SIEDZIBY").constData());
    s.Address(g, k + 5,
              {at(20), at(59), at(140.5), at(20), at(68), at(162), at(182), at(20), at(99), at(129.5)},
              y + 50.5, y + 59, y + 67.5);
}

// Page pageNo of the form, bandW wide, with what `draw` writes on it, then its footer from
// footerLeft on the band.
template <class Draw> PageDescription Nip2APage(int pageNo, double bandW, double footerLeft, Draw draw) {
    return Drawn(NewPage("NIP-2/A", {5, 5, 10, 10}, bandW, BandH), Nip2AGrid, [&](Sheet& s, const Grid& g) {
        draw(s, g);
        s.Footer({"NIP-2/A", pageNo, 2, footerLeft, FooterTop});
    });
}

} // namespace

const PageDescription& Nip2A_4Page1() {
    return DescribedOnce<[] {
        return Nip2APage(1, 190, 156, [](Sheet& s, const Grid& g) {
            s.Row(g.Y(1), {Nip(g, 1).Named("FNIP").Stored()}, 16, 110);
            s.Plain(112, 6, 30, 8, "NIP-2/A", 16, true);
            s.Plain(112, 14.5, 88, 6, "ZAŁĄCZNIK DO ZGŁOSZENIA NIP-2", 9, true);
            s.Plain(15, 24, 180, 5, "DANE WYODRĘBNIONYCH JEDNOSTEK WEWNĘTRZNYCH", 10, true);
            s.Note(30, 4, "Formularz może być składany tylko jako załącznik do formularza NIP-2.", 7);
            s.Note(34, 7,
                   "1) Numer Identyfikacji Podatkowej wyodrębnionej jednostki wewnętrznej podaje się, jeżeli "
                   "został jej nadany.",
                   7);
            s.Head(54, "A. DANE IDENTYFIKACYJNE JEDNOSTKI MACIERZYSTEJ");
            s.Note(59, 3.5, "Nazwy należy podać w dokładnym brzmieniu.");
            s.Row(67.5, {Text(g, 2)});
            s.Row(g.Y(3), {Text(g, 3), Cells(g, 4, 9).Stored()});
            Unit(s, g, 5, 102, 0, "B.1");
            s.Page.Find(QStringLiteral("F8"))->Conv = Conversion::AsStored;
            s.Page.Find(QStringLiteral("F9"))->Conv = Conversion::AsStored;
            Unit(s, g, 20, 187, 0, "B.2");
        });
    }>();
}

const PageDescription& Nip2A_4Page2() {
    return DescribedOnce<[] {
        return Nip2APage(2, 189.97, 6.61, [](Sheet& s, const Grid& g) {
            Unit(s, g, 35, 26, -2, "B.3");
            Unit(s, g, 50, 111, -2, "B.4");
            s.Rename("F63", "f63");
            s.Head(183, "C. PODPIS KAŻDEJ OSOBY WSKAZANEJ W CZĘŚCI E ZGŁOSZENIA NIP-2");
            s.Row(g.Y(65), {Date(g, 65).From(15)});
            s.Row(213, {Frame(20, g, 66), Frame(107, g, 67)}, 13);
            s.Head(217.5, "D. ADNOTACJE URZĘDU SKARBOWEGO");
            s.Row(238, {Office(15, g, 68)}, 20);
            s.Page.Components.back().Name = QStringLiteral("F77");
        });
    }>();
}
