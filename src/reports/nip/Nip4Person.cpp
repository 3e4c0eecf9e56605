#include "Nip4Person.h"

#include <algorithm>

namespace nip4 {

void FormHead(BoundSheet& s, double statusX, double w) {
    s.Line(s.SheetY(1), {Nip(1).Named("FNIP").Stored(), Office(100, 2), Office(statusX, 3)}, 16);
    s.PlainAt(15, 22, 30, 10, s.Words.Fixed("symbol"), 18, true);
    s.PlainAt(48, 22, w, 5, s.Words.Fixed("kind"), 10, true);
    s.PlainAt(48, 27.5, w, 4, s.Words.Fixed("whom"), 8);
}

void Notes(BoundSheet& s, const std::array<Basis, 4>& lines) {
    static constexpr std::array<std::array<const char*, 2>, 4> keys = {{{"basis.label", "basis"},
                                                                        {"filer.label", "filer"},
                                                                        {"term.label", "term"},
                                                                        {"office.label", "office"}}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        s.NoteAt(lines[i].Top, 4, s.Words.Fixed(keys[i][0]), 7, 10, 30);
        s.NoteAt(lines[i].Top, lines[i].H, s.Words.Fixed(keys[i][1]), 7, 40, 0);
    }
}

void BrokenHead(BoundSheet& s, const char* part, double top, double second) {
    const QString heading = s.Words.Heading(part);
    s.SubHeadAt(top, heading.section(QLatin1Char('\n'), 0, 0));
    s.SubHeadAt(second, heading.section(QLatin1Char('\n'), 1));
}

void SymbolFooter(BoundSheet& s, int pageNo, int pages, double left, double y) {
    const QString text = s.Words.Fixed("symbol");
    const double symbolW = 3 + 2.2 * text.size();
    double x = left;
    s.Label(x, y, symbolW, 6, text, 12, true).Named(QStringLiteral("QRLabel45"));
    x += symbolW;
    s.Label(x, y + 2, 5, 4, s.Words.Fixed("edition"), 5).Named(QStringLiteral("QRLabel49"));
    x += 5;
    s.Label(x, y, 4, 6, QString::number(pageNo), 12).Named(QStringLiteral("QRLabel48"));
    x += 4;
    s.Label(x, y + 1.5, 6, 4, QStringLiteral("/%1").arg(pages), 7).Named(QStringLiteral("QRLabel50"));
}

PageDescription PersonFormPage(const PersonForm& f, int pageNo, double footerLeft, double footerTop,
                               double bandH) {
    PageDescription p = SymbolPage(f.Sheet, {5, 10, 10, 10}, 190, bandH);
    p.Footer = FooterDescription{
        f.Form, pageNo, QString::fromLatin1(f.Version), {footerLeft, footerTop, 38.10, 6.09}};
    return p;
}

PageDescription SymbolPage(const sheet::SheetBinding& sheet, PageMargins margins, double bandW,
                           double bandH) {
    return sheet::NewPage(Utf8(sheet.Texts.Printed("symbol")), margins, bandW, bandH);
}

PageDescription PersonPage1(const PersonForm& f, double footerTop, const std::array<Basis, 4>& notes,
                            bool centredPostCode) {
    return PersonFormPage(f, 1, 151.9, footerTop, [&](BoundSheet& s) {
        const double lead = s.Lead();
        FormHead(s, 160, 152);
        Notes(s, notes);
        s.HeadAt(RowTop(s.SheetY(5)) - 11.5, s.Words.Heading("A."));
        s.NoteAt(RowTop(s.SheetY(5)) - 6.5, 6.5, s.Words.Fixed("A.note"));
        s.Line(s.SheetY(5), {Frame(20, 4), Text(5).Named("FUrzad")});
        s.LineSquares(s.SheetY(4, 1), 4, {s.SheetX(4, 1), s.SheetX(4, 2)}, s.SheetX(5) - lead);
        s.Line(s.SheetY(6, 1), {Frame(20, 6)});
        s.LineSquares(s.SheetY(6, 1), 6, {s.SheetX(6, 1), s.SheetX(6, 2)});
        s.Line(s.SheetY(7), {Text(7)}, std::min(RowH, s.SheetY(7) - s.SheetY(6, 1)));

        s.HeadAt(RowBottom(s.SheetY(7)), s.Words.Heading("B."));
        s.SubHeadAt(RowBottom(s.SheetY(7)) + 5, s.Words.Heading("B.1."));
        s.Line(s.SheetY(8), {Cells(8, 11).Stored(), Text(9).Named("FNazwisko")});
        s.Line(s.SheetY(10), {Text(10).Named("FImie1"), Text(11)});
        s.Line(s.SheetY(12), {Text(12), Text(13)});
        s.Line(s.SheetY(14), {Date(14).Named("FDataUr"), Text(15)});
        s.Line(s.SheetY(17), {Frame(20, 16), Text(17)});
        s.LineSquares(s.SheetY(16, 1), 16, {s.SheetX(16, 1), s.SheetX(16, 2)}, s.SheetX(17) - lead);
        s.Line(s.SheetY(18), {Text(18), Cells(19, 15)});
        s.Line(s.SheetY(20), {Text(20)});

        const double y21 = s.SheetY(21, 8);
        s.SubHeadAt(RowBottom(s.SheetY(20)), s.Words.Heading("B.2."));
        s.NoteAt(RowBottom(s.SheetY(20)) + 4.5, RowTop(y21) - RowBottom(s.SheetY(20)) - 4.5,
                 s.Words.Fixed("B.2.note"));
        s.Line(y21, {Frame(20, 21)});
        std::vector<sheet::LinedSquare> squares;
        for (const int box : {8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20})
            squares.push_back({QStringLiteral("P21_%1").arg(box), s.SheetX(21, box), s.Words.Words(21, box)});
        s.LineSquares(y21, squares);

        s.SubHeadAt(RowBottom(y21), s.Words.Heading("B.3."));
        s.NoteAt(RowBottom(y21) + 4.5, RowTop(s.SheetY(22)) - RowBottom(y21) - 4.5,
                 s.Words.Fixed("B.3.note"));
        s.Line(s.SheetY(22), {Text(22), Text(23), Text(24), Text(25)});

        s.SubHeadAt(RowBottom(s.SheetY(22)), s.Words.Heading("B.4."));
        s.NoteAt(RowBottom(s.SheetY(22)) + 4.5, RowTop(s.SheetY(26)) - RowBottom(s.SheetY(22)) - 4.5,
                 s.Words.Fixed("B.4.note"));
        s.Line(s.SheetY(26), {Date(26).From(15)});
        s.AddressAt(27, centredPostCode);
    });
}

void PersonPage2(BoundSheet& s) {
    const double lead = s.Lead();
    s.SubHeadAt(BandTop, s.Words.Heading("B.5."), 5);
    s.NoteAt(BandTop + 5, RowTop(s.SheetY(39)) - BandTop - 5, s.Words.Fixed("B.5.note"));
    s.Line(s.SheetY(39), {NumberFrame(20, 37), NumberFrame(s.SheetX(38) - 6, 38), Date(39).KeepFont()});
    s.LineSquares(s.SheetY(37), {{"P37", s.SheetX(37), ""}});
    s.PlainAt(s.SheetX(37) + 3, s.SheetY(37) - 1.2, s.SheetX(38) - 6 - lead - 0.5 - s.SheetX(37) - 3, 5.5,
              s.Words.Words(37, 1), 6);
    s.LineSquares(s.SheetY(38), {{"P38", s.SheetX(38), ""}});
    s.PlainAt(s.SheetX(38) + 3, s.SheetY(38) - 3, s.SheetX(39) - lead - 0.5 - s.SheetX(38) - 3, 8.2,
              s.Words.Words(38, 1), 6);
    s.AddressAt(40);

    s.SubHeadAt(RowBottom(s.SheetY(47)), s.Words.Heading("B.6."), 5);
    s.Line(s.SheetY(50), {Text(50)});
    s.Line(s.SheetY(51), {Text(51), Text(52)});

    s.SubHeadAt(RowBottom(s.SheetY(51)), s.Words.Heading("B.7."), 5);
    s.NoteAt(RowBottom(s.SheetY(51)) + 5, RowTop(s.SheetY(53)) - RowBottom(s.SheetY(51)) - 5,
             s.Words.Fixed("B.7.note"), 7);
    s.Line(s.SheetY(53), {Text(53), Text(54)});
    s.Line(s.SheetY(55), {Text(55)});
    s.Line(s.SheetY(56), {Text(56), Frame(s.SheetX(57) - 7, 57)});
    s.LineSquares(s.SheetY(57), {{"P57", s.SheetX(57), ""}});
}

} // namespace nip4
