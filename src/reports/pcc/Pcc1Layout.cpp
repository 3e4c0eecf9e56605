#include "PccPages.h"
#include "PccStatement.h"

namespace {

using namespace sheet;

// The form's lines of the three rows of the address whose country is position k.
std::array<double, 3> AddressLines(const BoundSheet& s, int k) {
    return {s.YOf(k), s.YOf(k + 3), s.YOf(k + 7)};
}

constexpr double BandW = 190;

constexpr double FootY = 283; // the edition mark

// The form's symbol and the edition's mark with page `page` of 4 at the foot of the band.
void Foot(BoundSheet& s, const QString& edition, int page) {
    s.Edition(s.Words.Fixed("symbol"), edition, page, 4, FootY);
}

// The headings of the sub-parts ("B.1."), page by page: each from its top down h, in 8 points.
struct SubPart {
    int Page;
    const char* Part;
    double Top, H;
};

constexpr SubPart SubParts[] = {
    {1, "B.1.", 100.5, 4.5},   {1, "B.2.", 142.5, 4.5}, {1, "C.1.", 211, 4.5},  {2, "C.2.", 5, 5},
    {2, "F.1.", 168, 4.5},     {3, "F.2.", 5, 5},       {3, "F.2.1.", 10, 4.5}, {3, "F.2.2.", 65, 5},
    {3, "F.2.3.", 116.5, 4.5}, {3, "F.3.", 142, 5},     {3, "I.1.", 225, 4.5},  {4, "I.2.", 5, 5},
    {4, "I.3.", 49.5, 5},      {4, "I.4.", 75, 5},
};

void Page1(BoundSheet& s, const QString& edition) {
    const SheetCaptioned& S = s.Words;
    s.Box(0, 0, 75, 15, s.Words(1));
    s.CellsAt(PartKind::Nip, 1, {1, 1}, 69, 4.5, "FNIP");
    s.Box(75, 0, 75, 15, s.Words(2));
    s.CellsAt(PartKind::Nip, 2, {1, 1}, 69, 4.5);
    s.GreyBox(150, 0, 40, 15, s.Words(3));

    s.Label(0, 16, 22, 9, S.Fixed("symbol"), 16, true);
    s.Label(22, 19, 8, 5, edition, 8);
    s.Label(32, 16, 158, 6, S.Fixed("title"), 10, true);
    s.GreyBox(0, 28, 35, 13, s.Words(4));
    s.Box(35, 28, 70, 13, s.Words(5));
    s.Date(sheet::Field(5), Member(5), s.XOf(5), s.YOf(5), 4.5);
    s.GreyMemo(0, 42, BandW, 31, S.Fixed("notes"));
    s.Part("A.", 75, 5);
    s.Text(6, 80, 0, BandW, "FUrzad");
    s.Part("B.", 91.5, 5);
    s.Grey(0, 96.5, 95, 4, S.Fixed("B.notNatural"), 7);
    s.Grey(95, 96.5, 95, 4, S.Fixed("B.natural"), 7);
    s.GreyBox(0, 105, BandW, 14, s.Words(7));
    s.Squares(7, 2, BandW);
    s.Lines(QStringLiteral("FNazwa"), QStringLiteral("P8"), 0, 119, BandW, 15, s.YOf(8), s.Words(8), 6);
    s.Text(9, 134, 0, 92);
    s.Text(10, 134, 92, BandW);
    s.Y = 147;
    s.Words.AddressRows(s, 11, AddressLines(s, 11), {45, 135, 53, 150, 170, 86, 127});
    s.GreyBox(0, 176.5, BandW, 19.5, s.Words(21));
    s.Squares(21, 4, BandW);

    s.Part("C.", 196, 5);
    s.GreyMemo(0, 201, BandW, 10, S.Fixed("C.note"));
    // The form writes the name of 23 7 mm under the squares of 22 (that of 8 7.5 mm under
    // those of 7): the line between 22 and 23 keeps 3 mm above the name, as in part B.1.
    s.GreyBox(0, 215.5, BandW, 13.5, s.Words(22));
    s.Squares(22, 2, BandW);
    s.Lines(QStringLiteral("F23"), QStringLiteral("P23"), 0, 229, BandW, 15.5, s.YOf(23), s.Words(23), 6);
    s.Text(24, 244.5, 0, 100);
    s.Text(25, 244.5, 100, BandW);
    Foot(s, edition, 1);
}

// The kind of transaction of row k of part F.1 (from 0), numbered: the form's caption of the
// row's base.
QString Kind(const SheetCaptioned& words, int k, int base) {
    return QStringLiteral("%1. %2").arg(k + 1).arg(words.Words(base));
}

// The columns of part F.1: the kind, the base, the rate and the tax.
constexpr double BaseX = 70, RateX = 112, TaxX = 139;

void Page2(BoundSheet& s, const QString& edition) {
    const SheetCaptioned& S = s.Words;
    s.Y = 10;
    s.Words.AddressRows(s, 26, AddressLines(s, 26), {46, 138, 58, 151, 171, 89, 127}, false);
    s.GreyBox(0, 41, BandW, 18, s.Words(36));
    s.Squares(36, 3, BandW);

    s.Part("D.", 59, 5);
    s.GreyBox(0, 64, BandW, 11.5, s.Words(37));
    s.Squares(37, 3, BandW);
    s.GreyBox(0, 75.5, BandW, 9, s.Words(38));
    s.Squares(38, 2, BandW);
    s.GreyBox(0, 84.5, BandW, 9, s.Words(39));
    s.Squares(39, 2, BandW);
    s.Lines(QStringLiteral("F40"), QStringLiteral("P40"), 0, 93.5, BandW, 56.5, s.YOf(40), s.Words(40));

    s.Part("E.", 150, 5);
    s.GreyBox(0, 155, BandW, 8, s.Words(41));
    s.Squares(41, 2, BandW);

    s.Part("F.", 163, 5);
    const double heads = 172.5, rows = 194;
    s.GreyMemo(0, heads, BaseX, rows - heads, S.Fixed("F.1.kind"), 7, true);
    s.GreyMemo(BaseX, heads, RateX - BaseX, rows - heads, S.Fixed("F.1.base"), 7, true);
    s.GreyMemo(RateX, heads, TaxX - RateX, rows - heads, S.Fixed("F.1.rate"), 7, true);
    s.GreyMemo(TaxX, heads, BandW - TaxX, rows - heads, S.Fixed("F.1.tax"), 7, true);
    // Rows 1 to 6 8.5 mm high down to their bases' entries; row 7 holds the name of the other
    // transaction over two lines of the form.
    for (int k = 0; k < 7; ++k) {
        const int base = 42 + 3 * k;
        const double h = k < 6 ? 8.5 : 17, top = s.YOf(base) + Below - h;
        if (k < 6) {
            s.Grey(0, top, BaseX, h, Kind(s.Words, k, base));
        } else {
            // The row's words are written last, beside the base they caption.
            s.Outline(0, top, BaseX, h);
            s.Value(PartKind::Memo, QStringLiteral("F60a"), QStringLiteral("P60a"), 1, top + 6, BaseX - 2,
                    h - 6.5)
                .Converted(Conversion::AsStored)
                .KeepFont();
            s.Grey(0.3, top + 0.3, BaseX - 0.6, 4.5, Kind(s.Words, k, base));
        }
        s.IntAmount(base, top, BaseX, RateX);
        s.Percent(base + 1, top, RateX, TaxX);
        s.Amount(base + 2, top, TaxX, BandW, false);
    }
    const double total = s.YOf(63) + Below - 8.5;
    s.Grey(0, total, TaxX, 8.5, s.Words.Words(63), 8, true);
    s.Amount(63, total, TaxX, BandW, false);
    Foot(s, edition, 2);
}

// A row of part F.2 or F.3 from its top down to its position's entry: the form's caption
// of its position in grey, the amount at the right.
struct AmountRow {
    int Pole;
    double Top;
};

constexpr double AmountX = 130;

void Page3(BoundSheet& s, const QString& edition) {
    const SheetCaptioned& S = s.Words;
    s.GreyBox(0, 14.5, BandW, 34, s.Words(64));
    // Boxes 1 to 6 two or three to a line; the last square stands a little above the form's
    // cross, clear of the box's bottom line.
    constexpr double textW[] = {53, 100, 53, 100, 105, 60, 170};
    for (int box = 1; box <= 7; ++box)
        s.Check(QStringLiteral("P64_%1").arg(box), s.XOf(64, box), s.YOf(64, box) - (box == 7 ? 0.7 : 0),
                s.Words.Words(64, box), textW[box - 1]);
    constexpr AmountRow F2[] = {
        {65, 48.5}, {66, 56.5}, {67, 70},  {68, 82.5},  {69, 91},
        {70, 99.5}, {71, 108},  {72, 121}, {73, 133.5}, {74, 147},
    };
    for (const AmountRow& r : F2) {
        s.Grey(0, r.Top, AmountX, s.Bottom(r.Pole) - r.Top, s.Words.Words(r.Pole));
        if (r.Pole == 65)
            s.IntAmount(r.Pole, r.Top, AmountX, BandW);
        else
            s.Amount(r.Pole, r.Top, AmountX, BandW, false);
    }

    s.Part("G.", 159.5, 5);
    s.GreyMemo(0, 164.5, BandW, 8, S.Fixed("G.note"));
    // The address of part G: rows of boxes, each reaching down to Below under its entry line.
    s.Y = 172.5;
    s.Words.AddressRows(s, 75, {s.YOf(75), s.YOf(77), s.YOf(81)}, {90, 55, 149, 169, 86, 126}, false, true);

    s.Part("H.", 203, 5);
    s.GreyBox(0, 208, 90, 12, S.Fixed("H.attached"));
    s.Box(90, 208, 100, 12, s.Words(84));
    s.CellsAt(PartKind::Month, 84, {2.5, 1}, 11, 5);

    s.Part("I.", 220, 5);
    PccStatement(s, 85, 229.5, 82, 246, 258);
    s.Part("J.", 260, 5);
    s.GreyBox(0, 265, BandW, 16, S.Fixed("office.remarks"));
    Foot(s, edition, 3);
}

// A statement's rows: first name and surname from Top, the date and the signature from
// DateTop down to End.
struct Statement {
    int First;
    double Top, DateTop, End;
};

void Page4(BoundSheet& s, const QString& edition) {
    const SheetCaptioned& S = s.Words;
    constexpr Statement Statements[] = {
        {89, 10, 23.5, 31.5}, {93, 31.5, 40.5, 49.5},   {97, 54.5, 66, 75},
        {101, 80, 91.5, 100}, {105, 100, 109.5, 118.5},
    };
    for (const Statement& b : Statements)
        PccStatement(s, b.First, b.Top, 82, b.DateTop, b.End);
    s.Part("J.", 121, 5);
    s.GreyBox(0, 126, BandW, 24, S.Fixed("office.remarks"));
    s.GreyBox(0, 150, 95, 10, S.Fixed("office.id"));
    s.GreyBox(95, 150, 95, 10, S.Fixed("office.signature"));
    s.Heading(162, S.Fixed("advice.heading"), 5);
    s.GreyMemo(0, 167, BandW, 14, S.Fixed("advice"));
    Foot(s, edition, 4);
}

} // namespace

PageDescription Pcc1Page(const PccSheet& d, int pageNo) {
    // The band lies 10 mm right of and 5 mm below the sheet's corner on all four pages.
    PageDescription p = NewPage(Utf8(d.Form.Texts.Printed("symbol")), {5, 10, 10, 10});
    BoundSheet s{p, PccBinding(d)};
    void (*const pages[])(BoundSheet&, const QString&) = {Page1, Page2, Page3, Page4};
    pages[pageNo - 1](s, EditionMark(QLatin1String(d.Version)));
    for (const SubPart& h : SubParts)
        if (h.Page == pageNo)
            s.Part(h.Part, h.Top, h.H, 8);
    return p;
}
