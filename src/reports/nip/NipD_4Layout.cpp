#include "Nip4Attachment.h"
#include "NipEdition4Pages.h"

namespace {

using namespace nip4;

// Where a partner block has its entries across the paper form: the three squares of position
// p one below the other, the date of p+1, the squares of p+2 and of p+3, the name of p+4,
// the NIP of p+5 and the REGON or PESEL of p+6.
struct PartnerColumns {
    double Reason, Date;
    std::array<double, 5> Form;
    std::array<double, 3> Kind;
    double Name, Nip, Regon;
};

// And down it: the lines of the first of p's squares, of the date, of the two groups of
// squares, of the name and of the NIP.
struct PartnerLines {
    double Reason, Date, Form, Kind, Name, Nip;
};

constexpr PartnerColumns Page1Columns{33, 153, {31.5, 62.5, 90.5, 121.5, 163.5}, {40, 98, 136}, 20, 43, 101};
constexpr PartnerColumns Page2Columns{31, 153, {27, 58, 86, 117, 159}, {40, 96, 134}, 18, 23, 79};

// Positions p to p+6 of a partner block: why the partner is reported, the date, the form
// of participation, the kind of entity, the name, NIP and REGON or PESEL; the address
// follows on its own. `unit` is the block's section ("B.1").
void PartnerData(BoundSheet& s, int p, const PartnerColumns& x, const PartnerLines& y, const char* unit) {
    const auto head = [&](const char* rest) {
        return s.Words.Heading((QByteArray(unit) + rest).constData());
    };
    s.SubHeadAt(RowTop(y.Date, y.Date - y.Reason + 8.5) - 4.5, head("."));
    s.Line(y.Date, {Frame(20, p), Date(p + 1, x.Date).From(140)}, y.Date - y.Reason + 8.5);
    for (int i = 0; i < 3; ++i) {
        s.LineSquares(y.Reason + 4.5 * i,
                      {{QStringLiteral("P%1_%2").arg(p).arg(i + 1), x.Reason, s.Words.Words(p, i + 1)}}, 138);
    }
    FramedSquares(s, y.Form, 20, p + 2, {x.Form.begin(), x.Form.end()});
    s.SubHeadAt(RowBottom(y.Form), head(".1."));
    FramedSquares(s, y.Kind, 20, p + 3, {x.Kind.begin(), x.Kind.end()});
    s.Line(y.Name, {Text(p + 4, x.Name)}, 8);
    s.Line(y.Nip, {Cells(p + 5, 10, x.Nip), Text(p + 6, x.Regon)});
}

constexpr std::array<double, 10> Page1X = {20, 59, 140, 20, 68, 162, 182, 20, 98.5, 129};
constexpr std::array<double, 10> Page2X = {18, 57, 138, 18, 66, 160, 180, 18, 96.5, 127};

PageDescription Page1(const PersonForm& f) {
    return f.Page(1, 151.87, 265.91, [](BoundSheet& s) {
        s.Line(s.SheetY(1), {Nip(1).Named("FNIP").Stored()}, 16, 120);
        s.PlainAt(122, 6, 40, 8, s.Words.Fixed("symbol"), 16, true);
        s.PlainAt(122, 14.5, 75, 6, s.Words.Fixed("attachment"), 8, true);
        // Who files the form, in the three lines the sheet breaks it into.
        const QString filer = s.Words.Fixed("filer");
        for (int line = 0; line < 3; ++line)
            s.NoteAt(24 + 4 * line, 4, filer.section(QLatin1Char('\n'), line, line), 7);
        s.HeadAt(50, s.Words.Heading("A."));
        s.NoteAt(55, 3.5, s.Words.Fixed("names"), 7);
        s.Line(68, {Text(2)});
        s.Line(s.SheetY(3), {Text(3), Cells(4, 9)});
        HeadNote(s, "B.", 81, 89.5, 7);
        PartnerData(s, 5, Page1Columns, {102, 110.5, 120, 137, 145, 153.5}, "B.1");
        s.SubHeadAt(158, s.Words.Heading("B.1.2."));
        s.AddressAt(12, Page1X, {170, 178.5, 187});
        PartnerData(s, 22, Page1Columns, {204, 212.5, 221, 238, 246.5, 255}, "B.2");
        s.NoteAt(259.5, 3.5, s.Words.Fixed("footnotes"), 7);
    });
}

PageDescription Page2(const PersonForm& f) {
    return f.Page(2, 0, 268.02, [](BoundSheet& s) {
        s.SubHeadAt(BandTop, s.Words.Heading("B.2.2."));
        s.AddressAt(29, Page2X, {25.5, 34, 42.5});
        PartnerData(s, 39, Page2Columns, {59, 68, 77, 94, 102.5, 111}, "B.3");
        s.SubHeadAt(115.5, s.Words.Heading("B.3.2."));
        s.AddressAt(46, Page2X, {127.5, 136, 144.5});
        ClosingSections(s, 56, 149, 180, 13.5);
        s.Page.Components.back().Name = QStringLiteral("F66");
    });
}

} // namespace

PageDescription NipD_4Page(const NipSheet& d, int pageNo) {
    return PageNo(pageNo, PersonForm{TFormularz::fmNipD, Bound(d), d.Version, 189.97, 289.98, 6.61}, Page1,
                  Page2);
}
