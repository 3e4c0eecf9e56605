/*
 * Draws the form's two pages from the personal sections it shares with NIP-1 and adds the sections
 * of its own. Page1 only hands its footer line and the rows of its notes to PersonPage1, while
 * Page2 runs PersonPage2 and writes sections C to F beneath. Nip3_4Page lets PersonPageNo bind the
 * sheet and choose between them, so their order in that call is the page order.
 */
#include "Nip4Person.h"
#include "NipEdition4Pages.h"

namespace {

using namespace nip4;

PageDescription Page1(const PersonForm& f) {
    return PersonPage1(f, 275.70, {{{33, 7}, {40, 19}, {59, 7}, {66, 7}}}, false);
}

PageDescription Page2(const PersonForm& f) {
    return f.Page(2, 0, 278.34, [](BoundSheet& s) {
        // Has to run first: it lays the address from position 40, and the Find below needs
        // position 48 on the page.
        PersonPage2(s);
        // The post code of the registered address is left-aligned on this form.
        s.Page.Find(QStringLiteral("F48"))->Align = TAlignment::taLeftJustify;

        HeadNote(s, "C.", 140.5, 157, 7);
        s.Line(s.SheetY(58), {Date(58).From(15)});
        // The squares and words of 59 and 60 have coordinates of their own, so moving a frame
        // means moving them too.
        s.Line(171, {NumberFrame(20, 59), NumberFrame(107, 60)}, 10);
        s.LineSquares(169, {{"P59", 23.5, ""}});
        s.PlainAt(27, 166, 77, 9, s.Words.Words(59, 1), 6);
        s.LineSquares(169, {{"P60", 114.5, ""}});
        s.PlainAt(118, 166, 81, 9, s.Words.Words(60, 1), 6);

        HeadNote(s, "D.", 175.5, 191, 7);
        s.Line(s.SheetY(61), {Text(61), Text(62), Cells(63, 10)});
        s.Line(s.SheetY(64), {Text(64)});
        s.Line(212.5, {Date(65, 38.5), Frame(100, 66)});

        HeadNote(s, "E.", 217, 234, 7);
        s.Line(s.SheetY(67), {Cells(67, 10), Text(68)});

        s.HeadAt(242.5, s.Words.Heading("F."));
        s.Line(253, {Office(15, 69)}, 10);
        s.Line(263, {Office(15, 70), Office(110, 71)}, 10);
        s.Line(273, {Office(15, 72), Office(87, 73), Office(150, 74)}, 10);
    });
}

} // namespace

PageDescription Nip3_4Page(const NipSheet& d, int pageNo) {
    return PersonPageNo(d, TFormularz::fmNip3, pageNo, Page1, Page2);
}
