#include "PccPages.h"
#include "PccStatement.h"

namespace {

using namespace sheet;

constexpr double BandW = 190;

} // namespace

PageDescription Pcc2Page(const PccSheet& d, int) {
    // The page lies on the form's points, the band 10 mm right of and 5 mm below the sheet's corner.
    PageDescription p = NewPage(Utf8(d.Form.Texts.Printed("symbol")), {5, 5, 10, 10});
    BoundSheet s{p, PccBinding(d)};
    const SheetCaptioned& S = s.Words;
    s.Box(0, 0, 80, 10, s.Words(1));
    s.Value(PartKind::Nip, QStringLiteral("FNIP"), Member(1), 1, 4.5, 69, 4.5);
    s.GreyBox(80, 0, 40, 10, s.Words(2));
    s.GreyBox(120, 0, 30, 10, s.Words(3));
    s.Label(152, 1, 24, 8, S.Fixed("symbol"), 16, true);
    s.Label(177, 3, 8, 5, EditionMark(QLatin1String(d.Version)), 8);
    s.Box(0, 10.5, 80, 10.5, s.Words(4));
    s.Date(sheet::Field(4), Member(4), s.XOf(4), s.YOf(4), 4.5);
    s.Box(80, 10.5, 110, 10.5, s.Words(5));
    s.Date(sheet::Field(5), Member(5), s.XOf(5), s.YOf(5), 4.5);
    s.Label(0, 22, BandW, 6, S.Fixed("title"), 9, true);
    s.GreyMemo(0, 28, BandW, 12, S.Fixed("notes"));
    s.Part("A.", 40, 5);
    s.Text(6, 45, 0, BandW, "FUrzad");
    s.Part("B.", 54, 5);
    s.Part("B.1.", 59, 4.5, 8);
    s.GreyBox(0, 63.5, 60, 16, s.Words(7));
    // The payer's kinds on the form's squares side by side, each square 1 mm above and left of
    // its cross, 1 mm clear of the frame below: the first kind's words, too long for the room
    // before the second square, end level with its square over three lines.
    const double x1 = s.XOf(7, 1) - 1, x2 = s.XOf(7, 2) - 1, top = s.YOf(7, 1) - 1, lines = 3 * 0.42 * 7;
    const double w1 = x2 - x1 - Square - 2;
    s.Check(QStringLiteral("P7_1"), x1 + 0.5, top + 0.5, S.Words(7, 1), w1)
        .At(x1 + Square + 1, top + Square + 0.2 - lines, w1, lines)
        .Wrapped();
    s.Check(QStringLiteral("P7_2"), x2 + 0.5, top + 0.5, S.Words(7, 2), 27);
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
    s.GreyBox(0, 222, BandW, 20, S.Fixed("office.remarks"));
    s.GreyBox(0, 242, 95, 10, S.Fixed("office.id"));
    s.GreyBox(95, 242, 95, 10, S.Fixed("office.signature"));
    s.Edition(S.Fixed("symbol"), EditionMark(QLatin1String(d.Version)), 1, 1, 283);
    return p;
}
