#include "Pcc2Layout.h"

#include "PccStatement.h"
#include "reports/BoundSheet.h"
#include "reports/DescribedOnce.h"
#include "sheets/pcc/FPcc2Captions.h"
#include "sheets/pcc/FPcc2Wsp.h"

namespace {

using namespace sheet;

// The squares of position 7; the page lies on the form's points, the band 10 mm right of and
// 5 mm below the sheet's corner.
constexpr BoxRecords Pcc2Boxes[] = {{7, 36}};
constexpr SheetBinding Pcc2Sheet{Pcc2Wsp, Pcc2Captions, Pcc2Headings, Pcc2Boxes};

constexpr double BandW = 190;

PageDescription Page() {
    // The band lies 10 mm right of and 5 mm below the sheet's corner.
    PageDescription p = NewPage(QStringLiteral("PCC-2"), {5, 5, 10, 10});
    BoundSheet s{p, Pcc2Sheet};
    s.Box(0, 0, 80, 10, s.Words(1));
    s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 1, 4.5, 69, 4.5));
    s.GreyBox(80, 0, 40, 10, s.Words(2));
    s.GreyBox(120, 0, 30, 10, s.Words(3));
    s.Add(page::Label(152, 1, 24, 8, QStringLiteral("PCC-2")).Font(16, true));
    s.Add(page::Label(177, 3, 8, 5, QStringLiteral("(1)")).Font(8));
    s.Box(0, 10.5, 80, 10.5, s.Words(4));
    s.Date(Field(4), Member(4), s.XOf(4), s.YOf(4), 4.5);
    s.Box(80, 10.5, 110, 10.5, s.Words(5));
    s.Date(Field(5), Member(5), s.XOf(5), s.YOf(5), 4.5);
    s.Add(page::Label(
              0, 22, BandW, 6,
              QStringLiteral("DEKLARACJA O PODATKU OD CZYNNOŚCI CYWILNOPRAWNYCH POBRANYM PRZEZ PŁATNIKA"))
              .Font(9, true));
    s.GreyMemo(
        0, 28, BandW, 12,
        QStringLiteral("Podstawa prawna: Art. 10 ust. 2 ustawy z dnia 9 września 2000 r. o podatku od "
                       "czynności cywilnoprawnych.\nSkładający: Płatnicy podatku od czynności "
                       "cywilnoprawnych.\nTermin składania: Do 7 dnia miesiąca następującego po miesiącu, "
                       "w którym pobrano podatek."));
    s.Part("A.", 40, 5);
    s.Text(6, 45, 0, BandW, "FUrzad");
    s.Part("B.", 54, 5);
    s.Part("B.1.", 59, 4.5, 8);
    s.GreyBox(0, 63.5, 60, 16, s.Words(7));
    // The payer's kinds on the form's squares side by side, each square 1 mm above and left of
    // its cross, 1 mm clear of the frame below: the first kind's words, too long for the room
    // before the second square, end level with its square over three lines.
    const double x1 = s.XOf(7, 1) - 1, x2 = s.XOf(7, 2) - 1, top = s.YOf(7, 1) - 1, lines = 3 * 0.42 * 7;
    s.Add(page::Check(QStringLiteral("P7_1"), x1, top));
    s.Add(page::Label(x1 + Square + 1, top + Square + 0.2 - lines, x2 - x1 - Square - 2, lines,
                      s.Words.Words(7, 1))
              .Font(7)
              .Wrapped()
              .As(TextKind::SquareLabel));
    s.Add(page::Check(QStringLiteral("P7_2"), x2, top));
    s.Add(page::Label(x2 + Square + 1, top - 0.2, 27, 4, s.Words.Words(7, 2))
              .Font(7)
              .As(TextKind::SquareLabel));
    s.Text(8, 63.5, 60, BandW, "FNazwa");
    s.Text(9, 79.5, 0, 91, "FNazwaSkr");
    s.Text(10, 79.5, 91, BandW);
    // The addresses of the payer and of the notary office: rows of boxes, each reaching down
    // to Below under its entry line.
    // The payer's boxes named by role, the office's after their positions.
    const std::initializer_list<double> lefts = {91, 48, 142, 162, 79, 109};
    s.Part("B.2.", 88, 4.5, 8);
    s.Y = 92.5;
    s.Words.AddressRows(s, 11, {s.YOf(11), s.YOf(13), s.YOf(17)}, lefts, true, true);
    s.Part("C.", 122, 4.5);
    s.Y = 126.5;
    s.Words.AddressRows(s, 20, {s.YOf(20), s.YOf(22), s.YOf(26)}, lefts, false, true);

    s.Part("D.", 156, 5);
    s.Y = 161;
    for (int k = 29; k <= 31; ++k)
        s.AmountRow(k, 120, false);
    s.Part("E.", 189, 5);
    PccStatement(s, 32, 194, 71, 206.5, 215.5);
    s.Part("F.", 217, 5);
    s.GreyBox(0, 222, BandW, 20, Utf8(common::UwagiUrzedu));
    s.GreyBox(0, 242, 95, 10, Utf8(common::IdentyfikatorPrzyjmujacego));
    s.GreyBox(95, 242, 95, 10, Utf8(common::PodpisPrzyjmujacego));
    s.Edition(QStringLiteral("PCC-2"), QStringLiteral("(1)"), 1, 1, 283);
    return p;
}

} // namespace

const PageDescription& Pcc2Page() {
    return DescribedOnce<[] { return Page(); }>();
}
