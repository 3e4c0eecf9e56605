#include "VatRPages.h"
#include "reports/BoundSheet.h"

#include <vector>

namespace {

using namespace sheet;

constexpr double BandW = 190;
// How much higher a caption stands in a box whose squares stand 3.5 mm under its top line.
constexpr double LowCaptionLift = 0.3;

// The NIP's box at the top left, its cells where the form's first digit begins, and the
// document's number and status beside it, down to bottom.
void Header(BoundSheet& s, const QString& document, const QString& status, double bottom) {
    s.Box(0, 0, 95, bottom, s.Words(1));
    s.CellsAt(PartKind::Nip, 1, {CombLead, 1.5}, 72, 4.5, "FNIP");
    s.Box(95, 0, 50, bottom, document).Named(QStringLiteral("Box2")).Shade();
    s.Box(145, 0, 45, bottom, status).Named(QStringLiteral("Box3")).Shade();
    s.Y = bottom;
}

// The sheet's texts under keys, a line each.
QString Lines(const SheetCaptioned& words, std::initializer_list<const char*> keys) {
    QStringList lines;
    for (const char* key : keys)
        lines << words.Fixed(key);
    return lines.join(QLatin1Char('\n'));
}

// The form's symbol in 20 points, its title's two lines beside it in bold of `size` points,
// and under them the grey notes under the given keys (the legal basis and the like), notesH
// high. Returns the notes.
PageComponent& Title(BoundSheet& w, double symbolW, int size, double notesH,
                     std::initializer_list<const char*> notes) {
    const double nameX = symbolW + 5;
    w.Label(0, 17, symbolW, 10, w.Words.Fixed("symbol"), 20, true);
    const QStringList title = w.Words.Fixed("title").split(QLatin1Char('\n'));
    for (int i = 0; i < 2; ++i)
        w.Label(nameX, 17 + 5 * i, BandW - nameX, 5, title[i], size, true);
    return w.MemoBox(0, 29, BandW, notesH, Lines(w.Words, notes)).Named(QStringLiteral("Box0")).Shade();
}

// A white box of the date of position k from top to bottom, its cells where the date's
// digits begin; the cells carry the box's caption as the position's.
void DateBox(BoundSheet& s, int k, const char* name, double x, double top, double width, double bottom) {
    s.Box(x, top, width, bottom - top, s.Words(k));
    s.Date(QString::fromLatin1(name), Member(k), s.XOf(k), s.YOf(k)).Caption = s.Words(k);
}

// The period of position k, a month (or quarter) and a year, in a box: the month's cells
// where its digits begin, the year's cells yearDx mm to the right; the caption carried by
// both cells as the position's. Returns the box.
PageComponent& PeriodBox(BoundSheet& s, int k, double x, double top, double width, double bottom,
                         double yearDx) {
    const QString caption = s.Words(k), n = QString::number(k);
    const std::size_t at = s.Page.Components.size();
    s.Box(x, top, width, bottom - top, caption);
    const double mx = s.XOf(k) - CombLead, yx = mx + yearDx, y = s.YOf(k) - 1;
    s.Value(PartKind::Month, QStringLiteral("F%1a").arg(n), QStringLiteral("P%1Mies").arg(n), mx, y, 11, 5)
        .NoZero()
        .Caption = caption;
    s.Label(mx + 11, y + 0.5, yx - mx - 11, 4, s.Words.Fixed("stroke"), 8).Aligned(TAlignment::taCenter);
    s.Value(PartKind::Year, QStringLiteral("F%1b").arg(n), QStringLiteral("P%1Rok").arg(n), yx, y, 22, 5)
        .Caption = caption;
    return s.Page.Components[at];
}

// A grey box of position k from Y down to bottom, from the band's edge to right, its caption
// in captionSize points (0: the boxes' own), with its count squares on the form's points:
// side by side, each text reaching the next square, or one under another, each text textW
// wide. Y moves to bottom. Returns the box.
PageComponent& ChoiceBox(BoundSheet& s, int k, int count, double bottom, int captionSize = 0,
                         double textW = 0, double right = BandW) {
    const std::size_t at = s.Page.Components.size();
    s.Frame(k, s.Y, bottom, 0, right).Shade().CaptionFont(captionSize);
    if (textW > 0)
        for (int box = 1; box <= count; ++box)
            s.Check(QStringLiteral("P%1_%2").arg(k).arg(box), s.XOf(k, box), s.YOf(k, box),
                    s.Words.Words(k, box), textW);
    else
        s.Squares(k, count, right);
    s.Y = bottom;
    return s.Page.Components[at];
}

// The thirteen positions of an address from first: the ten of the address (a box listed in
// kept keeps its own left edge), then the telephone, the fax and the e-mail on one row. The
// fax box's name differs between the notices.
void Address(BoundSheet& s, int first, const char* faxName, std::initializer_list<Slot> kept = {}) {
    s.Address(first, kept);
    s.Row({{first + 10, "FTelefon"}, {first + 11, faxName}, {first + 12, "FEmail"}});
}

// The footnotes to the taxpayer's name in one line.
QString Footnotes(const SheetCaptioned& words) {
    return words.Fixed("note.legal") + QStringLiteral("     ") + words.Fixed("note.natural");
}

// Page `page` of the `pages` of a notice drawn by draw on sheet d, a text box's frame
// beginning lead mm before where the form's entry begins: A4, margins top 5, bottom 10, left 10,
// right 10 mm, the band 190 x 290 mm, so that the page lies on the overprint's points. The page
// is named by the symbol of the notice (an attachment's by its main notice's), and has no footer
// component: the form's symbol, edition and page are drawn at the foot of the band, their letters
// ending 5 mm above the sheet's bottom edge, inside what printers print.
PageDescription Notice(const VatNoticeSheet& d, double lead, int page, int pages, void (*draw)(BoundSheet&)) {
    const SheetBinding sheet{d.Form.Points, d.Form.Captions, d.Form.Headings, d.Boxes, lead, d.Form.Texts};
    PageDescription p = NewPage(Utf8((d.Main ? d.Main : &d)->Form.Texts.Printed("symbol")), {5, 10, 10, 10});
    BoundSheet w{p, sheet};
    draw(w);
    const QString foot = QStringLiteral("%1%2  %3/%4")
                             .arg(w.Words.Fixed("symbol"), EditionMark(QLatin1String(d.Version)))
                             .arg(page)
                             .arg(pages);
    w.Label(150, 283.7, 40, 5, foot, 8, true).Aligned(TAlignment::taRightJustify);
    return p;
}

void VatRPage1(BoundSheet& w) {
    const SheetCaptioned& cap = w.Words;
    Header(w, cap(2), cap(3), 15.5);
    Title(w, 40, 11, 42, {"basis", "filer", "deadline", "place"});
    w.Y = 72;
    w.Section(cap.Heading("A."), 9);
    ChoiceBox(w, 4, 2, 92).Named(QStringLiteral("BoxA"));
    w.Row({{5, "FUrzad"}});
    const double six = w.Y;
    w.Box(0, six, BandW, w.Down(126), cap(6));
    w.Memo(6, 124.5, 189).Caption = cap(6);
    // The squares of 7 stand 3.5 mm under the frame's line, under the caption: set a little
    // higher than in a deeper box, its descenders keep clear of them.
    ChoiceBox(w, 7, 2, 133.5).CaptionRaised(LowCaptionLift);
    w.Row({{8}});
    w.Section(cap.Heading("B."));
    w.Remark(Footnotes(cap), 4);
    w.Section(cap.Heading("B.1."), 4.5, 8);
    ChoiceBox(w, 9, 3, 176.5).Named(QStringLiteral("BoxB1"));
    w.Row({{10, "FNazwa"}});
    w.Row({{11, "FNazwaSkr"}});
    const double twelve = w.Y;
    w.Text(12, twelve, 0, 110);
    w.Y = w.Bottom(12);
    DateBox(w, 13, "F13", 110, twelve, 80, w.Y);
    w.Section(cap.Heading("B.2."), 4.5, 8);
    // The flat's, the town's and the post code's frames follow the form's lines rather
    // than the lead before their points.
    Address(w, 14, "FFaks", {{20, "", false, 164}, {22, "", false, 78}, {23, "", false, 110}});
    w.Section(cap.Heading("B.3."), 4.5, 8);
    const double foreign = w.Y;
    w.Box(0, foreign, BandW, w.Down(268), cap(27));
    w.Memo(27, 267, 189).Caption = cap(27);
}

void VatRPage2(BoundSheet& w) {
    const SheetCaptioned& cap = w.Words;
    w.Y = 5;
    w.Section(cap.Heading("C."));
    w.Section(cap.Heading("C.1."), 4.5, 8);
    // Position 28 on the left, the date of position 29 and the periods on the right.
    constexpr double Split = 128, RightW = BandW - Split, TextW = 110;
    const double c1 = w.Y;
    ChoiceBox(w, 28, 10, 84, 0, TextW, Split).Named(QStringLiteral("BoxC1"));
    w.Bar(Split, c1, RightW, 44 - c1);
    DateBox(w, 29, "F29", Split, 44, RightW, 56);
    w.Bar(Split, 56, RightW, 84 - 56);

    // The groups of 30, 32 and 34 on the left, the periods 31, 33 and 35 beside them.
    const double g30 = w.Y;
    ChoiceBox(w, 30, 3, 105.5, 0, TextW, Split);
    w.Bar(Split, g30, RightW, 96 - g30);
    PeriodBox(w, 31, Split, 96, RightW, 108.5, 12);
    ChoiceBox(w, 32, 3, 127, 0, TextW, Split);
    w.Bar(Split, 108.5, RightW, 113 - 108.5);
    PeriodBox(w, 33, Split, 113, RightW, 125.5, 12);
    w.Bar(Split, 125.5, RightW, 141 - 125.5);
    ChoiceBox(w, 34, 4, 157, 0, TextW, Split);
    PeriodBox(w, 35, Split, 141, RightW, 153.5, 12);
    w.Bar(Split, 153.5, RightW, 157 - 153.5);

    w.Section(cap.Heading("C.2."), 4.5, 8);
    const double c2 = w.Y;
    ChoiceBox(w, 36, 4, 195, 0, TextW, Split).Named(QStringLiteral("BoxC2"));
    w.Bar(Split, c2, RightW, 180 - c2);
    PeriodBox(w, 37, Split, 180, RightW, 192.5, 12);
    w.Bar(Split, 192.5, RightW, 195 - 192.5);

    w.Section(cap.Heading("C.3."), 4.5, 8);
    ChoiceBox(w, 38, 2, 211.5).Named(QStringLiteral("BoxC3"));

    w.Section(cap.Heading("D."));
    w.Remark(cap.Fixed("statement"), 3.5);
    // The frames of 40 and 41 begin 5.5 mm before their points, not the form's lead.
    w.Row({{39}, {40, "", false, 46}, {41, "", false, 130}});
    const double last = w.Y;
    w.Text(42, last, 0, 50);
    w.Y = w.Bottom(42);
    DateBox(w, 43, "F43", 50, last, 65, w.Y);
    w.Box(115, last, 75, w.Y - last, cap(44));

    w.Section(cap.Heading("E."));
    const double office = w.Y;
    w.Box(0, office, BandW, w.Down(262), cap(45)).Shade();
    const double receipt = w.Y;
    w.Box(0, receipt, 95, w.Down(275), cap(46)).Shade();
    w.Box(95, receipt, 95, 275 - receipt, cap(47)).Shade();
}

void VatRUEPage1(BoundSheet& w) {
    const SheetCaptioned& cap = w.Words;
    // The attachment numbers its kind of taxpayer 2 and its name 3: the office's boxes
    // beside the NIP carry no number.
    Header(w, Utf8(common::NumerDokumentu), Utf8(common::Status), 15.5);
    Title(w, 50, 11, 26, {"attachment", "basis", "filer", "place"});
    w.Y = 56;
    w.Section(cap.Heading("A."));
    w.Section(cap.Heading("A.1."), 4.5, 8);
    ChoiceBox(w, 2, 2, 74.5).Named(QStringLiteral("BoxA1"));
    w.Row({{3, "FNazwa"}});
    w.Section(cap.Heading("B."));
    constexpr double TextW = 160;
    ChoiceBox(w, 4, 4, 122.5, 0, TextW).Named(QStringLiteral("FKraj"));
    const double five = w.Y;
    w.Box(0, five, BandW, w.Down(133.5), cap(5)).Named(QStringLiteral("FMiasto"));
    w.CellsAt(PartKind::Date, 5, {CombLead, 1.2}, 42, 5).Caption = cap(5);
    ChoiceBox(w, 6, 4, 162.5, 0, TextW).Named(QStringLiteral("FTelefon"));
    const double seven = w.Y;
    w.Box(0, seven, BandW, w.Down(182), cap(7));
    w.CellsAt(PartKind::Date, 7, {CombLead, 1.2}, 42, 5).Caption = cap(7);
    ChoiceBox(w, 8, 2, 193).Named(QStringLiteral("BoxB"));
    w.Remark(Footnotes(cap), 4);
}

void VatZPage1(BoundSheet& s) {
    const SheetCaptioned& cap = s.Words;
    Header(s, cap(2), cap(3), 16);
    s.Page.Find(QStringLiteral("Box2"))->Named(QStringLiteral("b1"));
    s.Page.Find(QStringLiteral("Box3"))->Named(QStringLiteral("b2"));
    Title(s, 40, 9, 31, {"basis", "filer", "deadline", "place"}).Named(QStringLiteral("b4"));
    s.Y = 61;
    s.Section(cap.Heading("A."));
    s.Row({{4, "FUrzad"}});
    s.Section(cap.Heading("B."));
    s.Section(cap.Heading("B.1."), 4.5, 8);
    ChoiceBox(s, 5, 2, 100.5).Named(QStringLiteral("b5"));
    s.Row({{6, "FNazwa"}});
    s.Section(cap.Heading("B.2."), 4.5, 8);
    Address(s, 7, "FFax");
    // Part C's head, at the size of the other parts' heads, takes two lines.
    s.Section(cap.Heading("C."), 9);
    const double twenty = s.Y;
    // The cells of 20 end half a millimetre short, and 21 begins there: its caption then
    // clears the squares that stand where the form has them.
    DateBox(s, 20, "F20", 0, twenty, BandW, 169);
    s.Page.Components.back().Place.Height = 4.5;
    s.Y = 169;
    // A low box: the squares stand 3.5 mm under the frame's line, under the caption; set a
    // little higher, its descenders keep clear of them.
    ChoiceBox(s, 21, 4, 177).CaptionRaised(LowCaptionLift);
    s.Row({{22, "F22"}});
    // The period's cells keep clear of the caption and of the box's bottom line under them:
    // the caption on two lines left of the cells, a millimetre short of them, and the box a
    // millimetre deeper than the cells.
    const double period = s.Y, periodEnd = 195;
    PeriodBox(s, 23, 0, period, BandW, periodEnd, 12.5).CaptionWithin(s.XOf(23) - CombLead - 1);
    s.Y = periodEnd;
    s.Section(cap.Heading("D."));
    s.Row({{24, "FImie"}, {25, "FNazwisko", false, 68}});
    const double signed_ = s.Y;
    DateBox(s, 26, "FDataDekl", 0, signed_, 95, 221);
    s.Box(95, signed_, 95, 221 - signed_, cap(27));
    s.Y = 221;
    s.Section(cap.Heading("E."));
    const double office = s.Y;
    s.Box(0, office, BandW, s.Down(240), cap(28)).Named(QStringLiteral("b11")).Shade();
    const double receipt = s.Y;
    s.Box(0, receipt, 95, s.Down(252), cap(29)).Named(QStringLiteral("b12")).Shade();
    s.Box(95, receipt, 95, 252 - receipt, cap(30)).Named(QStringLiteral("b13")).Shade();
    s.Grey(0, 253, BandW, 4, Footnotes(cap), 7);
}

} // namespace

// A text box's frame begins 12 mm (VAT-R), 4 mm (VAT-R/UE) or 11 mm (VAT-Z) before where the
// form's entry begins.
PageDescription VatRPage(const VatNoticeSheet& d, int pageNo) {
    return Notice(d, 12, pageNo, 2, pageNo == 1 ? &VatRPage1 : &VatRPage2);
}

PageDescription VatRUEPage(const VatNoticeSheet& d, int) {
    return Notice(d, 4, 1, 1, &VatRUEPage1);
}

PageDescription VatZPage(const VatNoticeSheet& d, int) {
    return Notice(d, 11, 1, 1, &VatZPage1);
}
