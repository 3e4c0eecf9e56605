/*
 * Draws the four pages of a form at fixed places on the printed sheet, one function a page, with
 * the entry point choosing among them by page number. Heights come either from the sheet's own
 * points, through SheetY, or from literals where a row, note or square needs its own place. Frames
 * and the squares inside them are laid by separate calls whose numbers have to agree. Changes to a
 * component's name, alignment or conversion come after the call that creates it.
 */
#include "Nip4Person.h"
#include "NipEdition4Pages.h"

namespace {

using namespace nip4;

// The squares of position 36 in two columns, each labelled with its caption on the sheet.
struct LegalForm {
    // Sheet coordinates of the square; page 4 uses the same type for its documents.
    double X, Y;
};

// The order is the numbering: entry i is box i + 1, so 1 to 16 stand in the left column and 17 to
// 34 in the right. Page 2 loops over a literal 34, which has to change together with the table.
constexpr LegalForm LegalForms[] = {
    {18, 86},     {18, 91},     {18, 96},    {18, 101.5}, {18, 106.5},  {18, 111.5},  {18, 116.5},
    {18, 121.5},  {18, 126.5},  {18, 131.5}, {18, 136.5}, {18, 142.5},  {18, 151},    {18, 162},
    {18, 167},    {18, 172},    {109, 86},   {109, 91},   {109, 96},    {109, 101},   {109, 106},
    {109, 111},   {109, 116},   {109, 121},  {109, 126},  {109, 131.5}, {109, 136.5}, {109, 141.5},
    {109, 146.5}, {109, 151.5}, {109, 157},  {109, 162},  {109, 167},   {109, 172},
};

// The seven cells of position 38, each with its label, its box's caption on the sheet.
struct Status {
    double X, Y;
    // The sixth label gets 9 instead of 4: it runs from 218 - 1.2 = 216.8 to 225.8 and still ends
    // above the seventh, which starts at 227.3.
    double LabelH;
};

// Entry i is cell i + 1 of position 38, four in the left column and three in the right.
constexpr Status Statuses[] = {
    {18.5, 213, 4},  {18.5, 218, 4},  {18.5, 223, 4},    {18.5, 228, 4},
    {102.5, 213, 4}, {102.5, 218, 9}, {102.5, 228.5, 4},
};

// Where the entries of page 3's addresses begin, country to post office.
constexpr std::array<double, 10> Page3AddressX = {19.5,  58.5,  139.5, 19.5, 67.5,
                                                  161.5, 181.5, 19.5,  98,   128.5};

PageDescription Page1(const LabelledForm& f) {
    return f.Page(1, 158.75, [](BoundSheet& s) {
        FormHead(s, 150, 150);
        Notes(s, {{{34, 8}, {42, 12}, {54, 12}, {66, 12}}});
        HeadNote(s, "A.", 82, 91);
        s.NoteAt(91, 7, s.Words.Fixed("A.office"), 6);
        FramedSquares(s, 102, 21.5, 4, {26.5, 66.5, 106});
        s.Line(s.SheetY(5), {Text(5).Named("FUrzad")}, 8);
        FramedSquares(s, 118.5, 21.5, 6, {77.5, 138.5});
        s.Line(s.SheetY(7), {Text(7)});

        s.HeadAt(131.5, s.Words.Heading("B."));
        s.NoteAt(136.5, 3, s.Words.Fixed("names"), 6);
        s.SubHeadAt(139.5, s.Words.Heading("B.1."));
        // The frame only keeps room for position 9 from 178 to the right; its square is laid by
        // the next call, at 185.5 inside that room. Positions 12, 17 and 54 are built the same
        // way.
        s.Line(s.SheetY(8), {Text(8), Frame(178, 9)});
        s.LineSquares(153, {{"P9", 185.5, ""}});
        s.Line(s.SheetY(10), {Text(10)});
        s.Line(s.SheetY(11), {Cells(11, 15).Stored(), Frame(178, 12)});
        s.LineSquares(171, {{"P12", 185.5, ""}});
        SubHeadNote(s, "B.2.", 173.5, 191, 7);
        s.Line(s.SheetY(13), {Text(13), Text(14)});
        s.Line(s.SheetY(15), {Date(15), Cells(16, 11).Stored(), Frame(173, 17)});
        s.LineSquares(203.5, {{"P17", 182.5, ""}});
        s.SubHeadAt(208, s.Words.Heading("B.3."));
        s.Line(s.SheetY(18), {Date(18).From(15)});
        // Ten left edges and three lines give ten positions in rows of three, four and three, here
        // 19 to 28.
        s.AddressAt(19, {21.5, 60.5, 141.5, 21.5, 69.5, 163.5, 183.5, 21.5, 117.5, 142.5},
                    {228.5, 237, 245.5});
        // The postal code is the ninth entry of the address, 19 + 8 = 27. The box has to be on the
        // page already, since the pointer is used at once.
        s.Page.Find(QStringLiteral("F27"))->Conv = Conversion::AsStored;
        s.SubHeadAt(250, s.Words.Heading("B.4."));
        s.Line(s.SheetY(29), {Text(29).Stored()});
        s.Line(s.SheetY(30), {Text(30).Stored(), Text(31).Stored()});
    });
}

PageDescription Page2(const LabelledForm& f) {
    return f.Page(2, 6.61, [](BoundSheet& s) {
        s.SubHeadAt(BandTop, s.Words.Heading("B.5."), 5);
        s.Line(s.SheetY(33), {Frame(18, 32), Date(33)});
        s.LineSquares(26, 32, {24, 73}, 139 - s.Lead());
        SubHeadNote(s, "B.6.", 30.5, 44, 7, 5);
        // The four forms on the form's points, each label wrapped in up to three lines as far
        // as the next square.
        s.Line(59.5, {Frame(18, 34)}, 15.5);
        // Indexes of the sheet's points, not positions; the fourth does not follow on from the
        // others, so they are listed instead of counted.
        constexpr int FormPoints[] = {128, 129, 130, 194};
        for (int box = 1; box <= 4; ++box) {
            const int at = FormPoints[box - 1];
            // A label may run to 1.5 before the next square; the fourth has no next one and stops
            // 1 short of the band's right edge.
            const double x = s.SheetX(at), right = box < 4 ? s.SheetX(FormPoints[box]) - 1.5
                                                           : s.Page.Margins.Left + s.BandW - 1;
            s.LineSquares(s.SheetY(at), {{QStringLiteral("P34_%1").arg(box), x, ""}});
            s.PlainAt(x + 3, s.SheetY(at) - 0.7, right - x - 3, 8, s.Words.Words(34, box), 6);
        }
        FramedSquares(s, 68, 18, 35, {28, 109.5});
        // A row's line lies near its foot and the height reaches upwards: 172 less 104 is about
        // 68, so the frame encloses the squares from 86 to 172.
        s.Line(172, {Frame(18, 36)}, 104);
        for (int i = 0; i < 34; ++i) {
            const LegalForm& form = LegalForms[i];
            // X below 100 marks the left column, whose labels take other limits than the right
            // one's.
            s.LineSquare(form.Y, 36, i + 1, form.X, form.X < 100 ? 84 : 86, form.X < 100 ? 107.5 : 0);
        }
        // Has to follow the loop, which creates the component under its regular name.
        s.Rename("F36_6", "f36_6");
        s.NoteAt(176.5, 7, s.Words.Fixed("B.6.partners"), 6);
        FramedSquares(s, 204, 18, 37, {86, 119});
        // Position 38 framed as every position is, its caption, cells and labels inside; its
        // caption in the size of 37's beside it, closer to the frame above to stay clear of the
        // cells.
        {
            // These are band coordinates, unlike the sheet coordinates used for most of the page:
            // the bar fills the band's left edge and the outline takes the rest of the width.
            const double top = 203.5, bottom = 226.5, right = s.Page.BandWidth;
            constexpr double strip = BoundSheet::Strip;
            s.Bar(0, top, strip, bottom - top);
            s.Outline(strip, top, right - strip, bottom - top);
            s.Label(strip + 2, top + 0.2, right - strip - 3, 2.8, s.Words(38), 6);
        }
        for (int i = 0; i < 7; ++i) {
            const Status& st = Statuses[i];
            // CodeCell takes band coordinates and PlainAt sheet ones, so only the cell's place
            // goes through BandX and BandY.
            s.CodeCell(38, i + 1, s.BandX(st.X) - 1, s.BandY(st.Y) - 1.5, 4.5);
            s.PlainAt(st.X + 4.5, st.Y - 1.2, st.X < 100 ? 78 : 85, st.LabelH, s.Words.Words(38, i + 1), 6);
        }
        s.SubHeadAt(231.5, s.Words.Heading("B.7."), 4);
        s.Line(s.SheetY(40), {Memo(39, s.SheetX(39)).At(243), Cells(40, 5).From(150).Stored()}, 22);
        SubHeadNote(s, "B.8.", 257.5, 268);
        s.Line(s.SheetY(41), {Text(41), Text(42), Text(43), Text(44)});
    });
}

PageDescription Page3(const LabelledForm& f) {
    return f.Page(3, 158.22, [](BoundSheet& s) {
        s.SubHeadAt(BandTop, s.Words.Heading("B.9."), 5);
        SubHeadNote(s, "B.9.1.", BandTop + 5, BandTop + 25, 7);
        s.Line(s.SheetY(45), {Text(45), Text(46)});
        s.Line(s.SheetY(47), {Text(47)});
        s.Line(s.SheetY(48), {Text(48)});
        s.NoteAt(55.5, 8.5, s.Words.Fixed("B.9.1.previous"), 7);
        s.Line(s.SheetY(49), {Text(49)});
        SubHeadNote(s, "B.9.2.", 72.5, 80.5);
        s.Line(s.SheetY(50), {Text(50), Text(51)});
        s.Line(s.SheetY(52), {Text(52)});
        s.Line(s.SheetY(53), {Text(53), Frame(172, 54)});
        s.LineSquares(102.5, {{"P54", 181.5, ""}});

        s.SubHeadAt(106, s.Words.Heading("B.10."), 5);
        FramedSquares(s, 118, 19.5, 55, {22.5, 61, 127.5, 163});
        FramedSquares(s, 127, 19.5, 56, {46.5, 136.5});
        s.SubHeadAt(131.5, s.Words.Heading("B.10.1."));
        s.NoteAt(136, 4.5, s.Words.Fixed("footnotes"));
        s.Line(s.SheetY(57), {Cells(57, 10).NoDashes(), Text(58)});
        s.SubHeadAt(149, s.Words.Heading("B.10.2."));
        s.AddressAt(59, Page3AddressX, {161, 169.5, 178});
        // The post office, last of the ten entries from 59.
        s.Rename("F68", "f68");

        SubHeadNote(s, "B.11.", 182.5, 199, 7, 5);
        // Two places of business follow, twelve positions each: squares at 69, address 70 to 79
        // and one text at 80, then 81, 82 to 91 and 92.
        FramedSquares(s, 203, 19.5, 69, {41.5, 130.5});
        s.BlockNumber(203, "1");
        s.AddressAt(70, Page3AddressX, {211, 219.5, 228}, true, {8, 8, 8});
        s.Rename("F75", "f75");
        s.Line(s.SheetY(80), {Text(80).Named("f80")});
        FramedSquares(s, 245, 19.5, 81, {41.5, 130.5});
        s.BlockNumber(245, "2");
        // These rows stand 8 apart, against 8.5 in the first place of business.
        s.AddressAt(82, Page3AddressX, {253, 261, 269}, true, {8, 8, 8});
        s.Line(s.SheetY(92), {Text(92)}, 8);
    });
}

PageDescription Page4(const LabelledForm& f) {
    return f.Page(4, 6.61, [](BoundSheet& s) {
        HeadNote(s, "C.", BandTop, BandTop + 16.5, 7);
        s.Line(s.SheetY(93), {Text(93)});
        s.Line(s.SheetY(94), {Cells(94, 10).NoDashes(), Text(95)});
        s.AddressAt(96, {18, 57, 138, 18, 66, 160, 180, 18, 96.5, 127}, {43, 51.5, 60});
        // The house, flat and postal code, entries six, seven and nine of the address from 96, are
        // set to the left once AddressAt has made them.
        for (const char* name : {"F101", "F102", "F104"})
            s.Page.Find(QString::fromLatin1(name))->Align = TAlignment::taLeftJustify;

        s.HeadAt(64.5, s.Words.Heading("D."));
        SubHeadNote(s, "D.1.", 69.5, 77.5);
        s.Line(s.SheetY(106), {Count(106), Count(107), Count(108).From(100), Count(109)});
        BrokenHead(s, "D.2.", 89.5, 94);
        s.NoteAt(98.5, 8, s.Words.Fixed("D.2.note"), 7);
        s.Line(145, {Frame(18, 110)}, 38.5);
        // The documents' squares in two columns, a label the sheet breaks going on below it.
        constexpr LegalForm Documents[] = {{23, 120},  {23, 125},    {23, 130},    {23, 138},
                                           {109, 120}, {109, 125.5}, {109, 134.5}, {109, 143.5}};
        // Boxes 1 to 4 fill the left column and 5 to 8 the right, inside the frame of position 110
        // laid above; the count has to match the table.
        for (int i = 0; i < 8; ++i) {
            const LegalForm& d = Documents[i];
            s.LineSquare(d.Y, 110, i + 1, d.X, d.X < 100 ? 80 : 86, d.X < 100 ? 107.5 : 0);
        }

        HeadNote(s, "E.", 149.5, 164.5, 7);
        s.Line(s.SheetY(112), {Frame(18, 111), Date(112).From(128)}, 17);
        // The row stops at 128 to leave the right-hand column to the tall frame of position 115.
        s.Line(s.SheetY(113), {Text(113), Text(114)}, RowH, 128);
        s.BlockNumber(187, "1");
        s.Line(195.5, {Cells(116, 10).NoDashes()}, RowH, 128);
        // Shares its line with position 116 but is 17.5 high, so it reaches up to about 178,
        // beside both rows of the first block.
        s.Line(195.5, {Frame(128, 115).From(128)}, 17.5);
        s.Line(s.SheetY(117), {Text(117), Text(118)}, RowH, 128);
        s.BlockNumber(204, "2");
        s.Line(212.5, {Cells(120, 10).NoDashes()}, RowH, 128);
        // With a height of 17 this frame reaches up to 212.5 - 17 = 195.5, the line on which the
        // first block's frame stands.
        s.Line(212.5, {Frame(128, 119).From(128)}, 17);

        s.HeadAt(217, s.Words.Heading("F."));
        // The first number of each box is its left edge, the second its position; the three rows
        // cover 121 to 126.
        s.Line(238, {Office(15, 121)}, 20);
        s.Line(251.5, {Office(15, 122), Office(100, 123)}, 9);
        s.Line(261, {Office(15, 124), Office(75, 125), Office(128, 126)}, 9);
    });
}

} // namespace

// The page functions are passed in page order, so their order here decides which one a page number
// selects.
PageDescription Nip2_4Page(const NipSheet& d, int pageNo) {
    return PageNo(pageNo, LabelledForm{Bound(d), d.Version, 4, 282, {5, 10, 10, 10}}, Page1, Page2, Page3,
                  Page4);
}
