#include "Pcc2Layout.h"

#include "PccPoints.h"
#include "reports/DescribedOnce.h"
#include "reports/SheetCaptioned.h"
#include "sheets/pcc/FPcc2Captions.h"
#include "sheets/pcc/FPcc2Wsp.h"

namespace {

using namespace sheet;

const SheetCaptioned W{Pcc2Captions, Pcc2Headings};
const PccPoints P{Pcc2Wsp};

constexpr double BandW = 190;

PageDescription Page() {
    // The band lies 10 mm right of and 5 mm below the sheet's corner.
    PageDescription p = NewPage(QStringLiteral("PCC-2"), {5, 5, 10, 10});
    Writer s{p};
    s.Box(0, 0, 80, 10, W(1));
    s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 1, 4.5, 69, 4.5));
    s.GreyBox(80, 0, 40, 10, W(2));
    s.GreyBox(120, 0, 30, 10, W(3));
    s.Add(page::Label(152, 1, 24, 8, QStringLiteral("PCC-2")).Font(16, true));
    s.Add(page::Label(177, 3, 8, 5, QStringLiteral("(1)")).Font(8));
    s.Box(0, 10.5, 80, 10.5, W(4));
    s.Date(Field(4), Member(4), P.X(4), P.Y(4), 4.5);
    s.Box(80, 10.5, 110, 10.5, W(5));
    s.Date(Field(5), Member(5), P.X(5), P.Y(5), 4.5);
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
    s.Heading(40, W.Heading("A."), 5);
    s.TextTo(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, 45, BandW, P.Y(6), W(6));
    s.Heading(54, W.Heading("B."), 5);
    s.Heading(59, W.Heading("B.1."), 4.5, 8);
    s.GreyBox(0, 63.5, 60, 16, W(7));
    // The payer's kinds on the form's squares, side by side, 1 mm clear of the frame below:
    // the first kind's words, too long for the room before the second square, end level with
    // its square over three lines.
    const Grid& form = PccPoints::Form;
    const TWspPoint first = P[36], second = P[37];
    const double left = form.CheckX(first.X) + Square + 1, lines = 3 * 0.42 * 7;
    s.Add(page::Check(QStringLiteral("P7_1"), form.CheckX(first.X), form.CheckTop(first.Y)));
    s.Add(page::Label(left, form.CheckTop(first.Y) + Square + 0.2 - lines, form.CheckX(second.X) - 1 - left,
                      lines, W.Words(7, 1))
              .Font(7)
              .Wrapped());
    s.Check(form, "P7_2", second.X, second.Y, W.Words(7, 2), 27, 7);
    s.TextTo(QStringLiteral("FNazwa"), QStringLiteral("P8"), 60, 63.5, 130, P.Y(8), W(8));
    s.TextTo(QStringLiteral("FNazwaSkr"), QStringLiteral("P9"), 0, 79.5, 91, P.Y(9), W(9));
    s.TextTo(10, 91, 79.5, 99, P.Y(10), W.Words(10));
    // The addresses of the payer and of the notary office: rows of boxes, each reaching down
    // to Below under its entry line.
    const Entry Payer1[] = {W.TextBox("FWojew", 11, 0, 91), W.TextBox("FPowiat", 12, 91, 99)};
    const Entry Payer2[] = {W.TextBox("FGmina", 13, 0, 48), W.TextBox("FUlica", 14, 48, 94),
                            W.TextBox("FPosesja", 15, 142, 20, true), W.TextBox("FLokal", 16, 162, 28, true)};
    const Entry Payer3[] = {W.TextBox("FMiasto", 17, 0, 79), W.TextBox("FKodPoczt", 18, 79, 30, true),
                            W.TextBox("FPoczta", 19, 109, 81)};
    const Entry Office1[] = {W.TextBox(20, 0, 91), W.TextBox(21, 91, 99)};
    const Entry Office2[] = {W.TextBox(22, 0, 48), W.TextBox(23, 48, 94), W.TextBox(24, 142, 20, true),
                             W.TextBox(25, 162, 28, true)};
    const Entry Office3[] = {W.TextBox(26, 0, 79), W.TextBox(27, 79, 30, true), W.TextBox(28, 109, 81)};
    s.Heading(88, W.Heading("B.2."), 4.5, 8);
    s.Y = 92.5;
    s.Row(P.Y(11), Payer1);
    s.Row(P.Y(13), Payer2);
    s.Row(P.Y(17), Payer3);
    s.Heading(122, W.Heading("C."), 4.5);
    s.Y = 126.5;
    s.Row(P.Y(20), Office1);
    s.Row(P.Y(22), Office2);
    s.Row(P.Y(26), Office3);

    s.Heading(156, W.Heading("D."), 5);
    struct Row {
        int Pole;
        double Top;
    };
    constexpr Row Rows[] = {{29, 161}, {30, 172}, {31, 180.5}};
    for (const Row& r : Rows) {
        const double h = P.Y(r.Pole) + Below - r.Top;
        s.AmountRow(r.Top, h, W.Words(r.Pole), r.Pole, 120, false);
    }
    s.Heading(189, W.Heading("E."), 5);
    s.TextTo(32, 0, 194, 71, P.Y(32), W.Words(32));
    s.TextTo(33, 71, 194, 119, P.Y(33), W.Words(33));
    s.Box(0, 206.5, 95, 9, W(34));
    s.Date(Field(34), Member(34), P.X(34), P.Y(34), 4.5);
    s.Box(95, 206.5, 95, 9, W(35));
    s.Heading(217, W.Heading("F."), 5);
    s.GreyBox(0, 222, BandW, 20, QStringLiteral("Uwagi urzędu skarbowego"));
    s.GreyBox(0, 242, 95, 10, QStringLiteral("Identyfikator przyjmującego formularz"));
    s.GreyBox(95, 242, 95, 10, QStringLiteral("Podpis przyjmującego formularz"));
    s.Edition(QStringLiteral("PCC-2"), QStringLiteral("(1)"), 1, 1, 283);
    return p;
}

} // namespace

const PageDescription& Pcc2Page() {
    return DescribedOnce<[] { return Page(); }>();
}
