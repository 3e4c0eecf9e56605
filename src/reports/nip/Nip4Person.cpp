/*
 * Builds whole pages on a form's sheet: SheetPage opens the page and runs a draw function on it,
 * and the form's Page method gives it a footer. PersonForm sets the footer as a component,
 * LabelledForm draws it as labels. PersonPage1 and PersonPage2 write the personal sections, taking
 * most heights from the sheet's points and hanging each heading from the bottom of the row above.
 * Frames are laid before the squares and words that stand in them.
 */
#include "Nip4Person.h"

#include <algorithm>
#include <string>

namespace nip4 {

// The texts beside the symbol start at 48, so the 152 that PersonPage1 passes as w takes them to
// 200 on the sheet.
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
    // Line i is paired with key pair i, so callers must keep the order basis, filer, term, office.
    // The label is 4 high whatever the line's H, which counts for the words alone.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        s.NoteAt(lines[i].Top, 4, s.Words.Fixed(keys[i][0]), 7, 10, 30);
        s.NoteAt(lines[i].Top, lines[i].H, s.Words.Fixed(keys[i][1]), 7, 40, 0);
    }
}

void BrokenHead(BoundSheet& s, const char* part, double top, double second) {
    // A heading "a\nb\nc" puts "a" at top and "b\nc" at second; without a break the second line is
    // empty.
    const QString heading = s.Words.Heading(part);
    s.SubHeadAt(top, heading.section(QLatin1Char('\n'), 0, 0));
    s.SubHeadAt(second, heading.section(QLatin1Char('\n'), 1));
}

namespace {

// The footer in four labels in one line from `left` on the band (LabelledForm::Page).
void SymbolFooter(BoundSheet& s, const char* version, int pageNo, int pages, double left, double y) {
    const QString text = s.Words.Fixed("symbol");
    // The width grows with the symbol: five characters get 3 + 2.2 * 5 = 14, so the edition mark
    // starts at left + 14, the page number at left + 19 and the count at left + 23.
    const double symbolW = 3 + 2.2 * text.size();
    double x = left;
    s.Label(x, y, symbolW, 6, text, 12, true).Named(QStringLiteral("QRLabel45"));
    x += symbolW;
    s.Label(x, y + 2, 5, 4, EditionMark(QLatin1String(version)), 5).Named(QStringLiteral("QRLabel49"));
    x += 5;
    s.Label(x, y, 4, 6, QString::number(pageNo), 12).Named(QStringLiteral("QRLabel48"));
    x += 4;
    s.Label(x, y + 1.5, 6, 4, QStringLiteral("/%1").arg(pages), 7).Named(QStringLiteral("QRLabel50"));
}

// A page of the form sheet: A4 titled with the form's symbol on the sheet, and what `draw`
// writes on it.
PageDescription SheetPage(const sheet::SheetBinding& sheet, PageMargins margins, double bandW, double bandH,
                          const Draw& draw) {
    PageDescription p = sheet::NewPage(Utf8(sheet.Texts.Printed("symbol")), margins, bandW, bandH);
    // The sheet writes into p itself, so p is complete only once draw has returned.
    BoundSheet s{p, sheet};
    draw(s);
    return p;
}

// The heading of `part` headH high in headPt, and its note under it (HeadNote, SubHeadNote).
void PartNote(BoundSheet& s, const char* part, double top, double bottom, int size, double headH,
              int headPt) {
    // The note gets what the heading leaves: from 140.5 to 157 with a heading of 5 it starts at
    // 145.5 and is 11.5 high. Its key is the part with "note" behind it, such as "C.note".
    s.HeadAt(top, s.Words.Heading(part), headH, headPt);
    s.NoteAt(top + headH, bottom - top - headH, s.Words.Fixed((std::string(part) + "note").c_str()), size);
}

} // namespace

PageDescription PersonForm::Page(int pageNo, double footerLeft, double footerTop, const Draw& draw,
                                 double bandH) const {
    // A bandH of 0 or less stands for the form's own BandH. The footer is set after draw has run,
    // so it replaces one that draw may have set.
    PageDescription p = SheetPage(Sheet, {5, 10, 10, 10}, BandW, bandH > 0 ? bandH : BandH, draw);
    p.Footer = FooterDescription{
        Form, pageNo, QString::fromLatin1(Version), {footerLeft, footerTop, 38.10, FooterH}};
    return p;
}

PageDescription LabelledForm::Page(int pageNo, double footerLeft, const Draw& draw) const {
    const bool first = pageNo == 1;
    const PageMargins margins = first ? FirstMargins : PageMargins{5, 5, 10, 10};
    // The lambda refers to this call's arguments and locals, which works because SheetPage runs it
    // before returning.
    return SheetPage(Sheet, margins, first ? FirstBandW : 189.97, 289.98, [&](BoundSheet& s) {
        draw(s);
        SymbolFooter(s, Version, pageNo, Pages, footerLeft, FooterTop);
    });
}

void FramedSquares(BoundSheet& s, double y, double x, int k, const std::vector<double>& squares,
                   double right) {
    s.Line(y, {Frame(x, k)});
    s.LineSquares(y, k, squares, right);
}

void HeadNote(BoundSheet& s, const char* part, double top, double bottom, int size) {
    PartNote(s, part, top, bottom, size, 5, 9);
}

void SubHeadNote(BoundSheet& s, const char* part, double top, double bottom, int size, double headH) {
    PartNote(s, part, top, bottom, size, headH, 8);
}

PageDescription PersonPage1(const PersonForm& f, double footerTop, const std::array<Basis, 4>& notes,
                            bool centredPostCode) {
    return f.Page(1, 151.9, footerTop, [&](BoundSheet& s) {
        // A box's frame begins this far left of its entry's point. Labels that must stop at the
        // next box, as those of positions 4 and 16, therefore end at that entry's X less lead.
        const double lead = s.Lead();
        FormHead(s, 160, 152);
        Notes(s, notes);
        // Of the 11.5 above position 5's row the heading takes 5, which leaves 6.5 for the note.
        HeadNote(s, "A.", RowTop(s.SheetY(5)) - 11.5, RowTop(s.SheetY(5)));
        s.Line(s.SheetY(5), {Frame(20, 4), Text(5).Named("FUrzad")});
        s.LineSquares(s.SheetY(4, 1), 4, {s.SheetX(4, 1), s.SheetX(4, 2)}, s.SheetX(5) - lead);
        FramedSquares(s, s.SheetY(6, 1), 20, 6, {s.SheetX(6, 1), s.SheetX(6, 2)});
        // Where the lines of positions 6 and 7 are closer than RowH, the row is only as high as
        // their distance, so it does not run up over the squares of 6.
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
        SubHeadNote(s, "B.2.", RowBottom(s.SheetY(20)), RowTop(y21));
        s.Line(y21, {Frame(20, 21)});
        std::vector<sheet::LinedSquare> squares;
        // There is no box 16: the records that PersonPageNo binds go from 15 straight to 17, and
        // asking for 16 would find none.
        for (const int box : {8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20})
            squares.push_back({QStringLiteral("P21_%1").arg(box), s.SheetX(21, box), s.Words.Words(21, box)});
        s.LineSquares(y21, squares);

        SubHeadNote(s, "B.3.", RowBottom(y21), RowTop(s.SheetY(22)));
        s.Line(s.SheetY(22), {Text(22), Text(23), Text(24), Text(25)});

        SubHeadNote(s, "B.4.", RowBottom(s.SheetY(22)), RowTop(s.SheetY(26)));
        s.Line(s.SheetY(26), {Date(26).From(15)});
        s.AddressAt(27, centredPostCode);
    });
}

void PersonPage2(BoundSheet& s) {
    const double lead = s.Lead();
    SubHeadNote(s, "B.5.", BandTop, RowTop(s.SheetY(39)), 6, 5);
    // Frame 38 begins 6 before its square; the same 6 returns in the width of 37's words below and
    // must change with it.
    s.Line(s.SheetY(39), {NumberFrame(20, 37), NumberFrame(s.SheetX(38) - 6, 38), Date(39).KeepFont()});
    s.LineSquares(s.SheetY(37), {{"P37", s.SheetX(37), ""}});
    // The words start 3 right of the square and stop 0.5 short of the next frame. With the squares
    // at 30 and 100 and a lead of 2 they run from 33 to 91.5, and the frame of 38 starts at 92.
    s.PlainAt(s.SheetX(37) + 3, s.SheetY(37) - 1.2, s.SheetX(38) - 6 - lead - 0.5 - s.SheetX(37) - 3, 5.5,
              s.Words.Words(37, 1), 6);
    s.LineSquares(s.SheetY(38), {{"P38", s.SheetX(38), ""}});
    s.PlainAt(s.SheetX(38) + 3, s.SheetY(38) - 3, s.SheetX(39) - lead - 0.5 - s.SheetX(38) - 3, 8.2,
              s.Words.Words(38, 1), 6);
    s.AddressAt(40);

    // Position 47 opens the last row of the address that starts at 40, so this heading follows
    // directly under the address.
    s.SubHeadAt(RowBottom(s.SheetY(47)), s.Words.Heading("B.6."), 5);
    s.Line(s.SheetY(50), {Text(50)});
    s.Line(s.SheetY(51), {Text(51), Text(52)});

    SubHeadNote(s, "B.7.", RowBottom(s.SheetY(51)), RowTop(s.SheetY(53)), 7, 5);
    s.Line(s.SheetY(53), {Text(53), Text(54)});
    s.Line(s.SheetY(55), {Text(55)});
    s.Line(s.SheetY(56), {Text(56), Frame(s.SheetX(57) - 7, 57)});
    s.LineSquares(s.SheetY(57), {{"P57", s.SheetX(57), ""}});
}

} // namespace nip4
