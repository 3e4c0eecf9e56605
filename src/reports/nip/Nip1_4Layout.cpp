/*
 * Builds the four pages of NIP-1, edition 4, one function to a page, and lets PersonPageNo choose
 * among them by number. Page 1 and the top of page 2 come from the shared person form helpers; the
 * rest is placed here through the BoundSheet. Numbered rows mostly take their line from the sheet
 * by SheetY, while heads, notes and squares stand at fixed heights, so a sheet with other lines
 * needs those heights checked too.
 */
#include "Nip4Person.h"
#include "NipEdition4Pages.h"

namespace {

using namespace nip4;

PageDescription Page1(const PersonForm& f) {
    // The pairs join as start and size: 34 + 8 = 42, 42 + 12 = 54, 54 + 8 = 62, and the last ends
    // at 74.
    return PersonPage1(f, 271.73, {{{34, 8}, {42, 12}, {54, 8}, {62, 12}}}, true);
}

PageDescription Page2(const PersonForm& f) {
    return f.Page(2, 0, 274.37, [](BoundSheet& s) {
        PersonPage2(s);

        s.HeadAt(140.5, s.Words.Heading("C."));
        BrokenHead(s, "C.1.", 145.5, 150);
        s.Line(s.SheetY(58), {Date(58).From(15)});
        s.Line(s.SheetY(59), {Cells(59, 9).From(15)});
        // Both boxes share one row, but At gives each its own line, 188 and 194, in place of the
        // row's.
        s.Line(s.SheetY(61), {Memo(60, s.SheetX(60)).At(188), Cells(61, 5).From(150).At(194)}, 19);
        // A row ends 4.5 below its line: 205 + 4.5 = 209.5, where the head of C.2 begins.
        FramedSquares(s, 205, 20, 62, {23.5, 71.5, 122.5});

        s.SubHeadAt(209.5, s.Words.Heading("C.2."), 5);
        SubHeadNote(s, "C.2.1.", 214.5, 224);
        s.Line(s.SheetY(63), {Text(63), Text(64)});
        s.Line(s.SheetY(65), {Text(65)});
        s.Line(s.SheetY(66), {Text(66)});
        s.NoteAt(249.5, 7, s.Words.Fixed("C.2.1.previous"));
        s.Line(s.SheetY(67), {Text(67)});
    });
}

PageDescription Page3(const PersonForm& f) {
    return f.Page(3, 151.9, 264.32, [](BoundSheet& s) {
        SubHeadNote(s, "C.2.2.", BandTop, BandTop + 16, 7);
        s.Line(s.SheetY(68), {Text(68), Text(69)});
        s.Line(s.SheetY(70), {Text(70)});
        // Position 72 is only a frame here, from 173; its square P72 is added by the next call at
        // 183.5. Position 77 is made the same way below.
        s.Line(s.SheetY(71), {Text(71), Frame(173, 72)});
        s.LineSquares(43, {{"P72", 183.5, ""}});
        s.Line(s.SheetY(73), {Text(73), Text(74)});
        s.Line(s.SheetY(75), {Text(75)});
        s.Line(s.SheetY(76), {Text(76), Frame(173, 77)});
        s.LineSquares(68, {{"P77", 183.5, ""}});

        s.SubHeadAt(72, s.Words.Heading("C.3."), 5);
        s.SubHeadAt(77, s.Words.Heading("C.3.1."));
        FramedSquares(s, 93, 19.5, 78, {22.5, 61.5, 128.5, 163});
        FramedSquares(s, 102, 19.5, 79, {46.5, 136.5});
        s.SubHeadAt(106.5, s.Words.Heading("C.3.2."));
        s.NoteAt(111, 3.5, s.Words.Fixed("footnotes"));
        s.Line(s.SheetY(80), {Nip(80).Stored(), Text(81)});
        s.SubHeadAt(123, s.Words.Heading("C.3.3."));
        s.AddressAt(82);
        // The address takes positions 82 to 91, so it must be added before its F88 can be renamed.
        s.Rename("F88", "f88");

        BrokenHead(s, "C.4.", 156.5, 161);
        s.NoteAt(165.5, 7.5, s.Words.Fixed("C.4.note"), 7);
        s.Line(s.SheetY(92), {Text(92)});
        s.Line(s.SheetY(93), {Text(93)});
        s.Line(s.SheetY(94), {Date(94), Cells(95, 11)});
        s.Line(s.SheetY(96), {Text(96)});
        s.Line(s.SheetY(97), {Text(97)});

        s.SubHeadAt(215.5, s.Words.Heading("C.5."), 5);
        SubHeadNote(s, "C.5.1.", 220.5, 232.5, 7);
        s.Line(s.SheetY(99), {NumberFrame(20, 98), Date(99)});
        // The square of 98 stands apart from its frame, so a change of the row's line has to be
        // made here as well.
        s.LineSquares(235, {{"P98", 28.5, s.Words.Words(98, 1)}}, 151.5 - s.Lead());
        s.AddressAt(100);
    });
}

PageDescription Page4(const PersonForm& f) {
    return f.Page(
        4, 0, 270.93,
        [](BoundSheet& s) {
            SubHeadNote(s, "C.5.2.", BandTop, BandTop + 25, 7);
            FramedSquares(s, 34, 18, 110, {30, 119});
            s.AddressAt(111, true, 8);
            s.Line(s.SheetY(121), {Text(121)});

            s.HeadAt(72, s.Words.Heading("D."));
            SubHeadNote(s, "D.1.", 77, 85);
            s.Line(s.SheetY(122), {Count(122), Count(123).From(105)});
            BrokenHead(s, "D.2.", 97.5, 102);
            s.NoteAt(106.5, 11.5, s.Words.Fixed("D.2.note"), 7);
            // The frame reaches 4.5 below its line, to 150, and is 32 high, so it begins at 118,
            // where the note ends (106.5 + 11.5), and meets the head of E.
            s.Line(145.5, {Frame(18, 124)}, 32);
            // The left column's squares P124_1 to P124_4 lie 5 apart, at 129.5, 134.5, 139.5 and
            // 144.5.
            for (int box = 1; box <= 4; ++box)
                s.LineSquares(124.5 + 5 * box,
                              {{QStringLiteral("P124_%1").arg(box), 23.5, s.Words.Words(124, box)}}, 112);
            // The right column's two long labels in two lines beside their squares.
            s.LineSquares(126.5, {{"P124_5", 115, ""}});
            // The text begins 1.2 above its square's line (126.5 - 1.2 = 125.3, and 135.5 - 1.2 =
            // 134.3 below), so move the two together.
            s.PlainAt(118, 125.3, 81, 8, s.Words.Words(124, 5), 6);
            s.LineSquares(135.5, {{"P124_6", 115, ""}});
            s.PlainAt(118, 134.3, 81, 8, s.Words.Words(124, 6), 6);
            s.LineSquares(143.5, {{"P124_7", 115, s.Words.Words(124, 7)}});

            s.HeadAt(150, s.Words.Heading("E."));
            s.Line(s.SheetY(125), {Text(125), Text(126)});
            s.Line(s.SheetY(127), {Cells(127, 10).Stored()});
            s.Line(s.SheetY(128), {Text(128)});
            s.Line(s.SheetY(129), {Date(129), Frame(95, 130)}, 12.5);

            s.HeadAt(199.5, s.Words.Heading("F."));
            // The office's rows join without gaps: 204.5 to 224.5, then to 234.5 and 244.5, each
            // ending 4.5 below its line.
            s.Line(220, {Office(15, 131)}, 20);
            s.Line(230, {Office(15, 132), Office(110, 133)}, 10);
            s.Line(240, {Office(15, 134), Office(87, 135), Office(150, 136)}, 10);
        },
        290.51);
}

} // namespace

PageDescription Nip1_4Page(const NipSheet& d, int pageNo) {
    // The functions are passed in page order, which ties pageNo to its page.
    return PersonPageNo(d, TFormularz::fmNip1, pageNo, Page1, Page2, Page3, Page4);
}
