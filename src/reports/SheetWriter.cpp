/*
 * Turns drawing calls given in millimetres into components appended to one PageDescription. The
 * methods build a part, style it and pass it to Add, and many return the component so that the
 * caller can style it further. Named grey parts draw on three running counters, so inserting or
 * reordering one renumbers the later parts of its letter. Section, Remark and Row move Y, the
 * cursor shared by parts stacked downwards; the other drawing methods take an explicit top and
 * leave Y alone.
 */
#include "SheetWriter.h"

namespace sheet {

// A null text gives a null string, which counts as empty, so Numbered then prints the bare number.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QString Field(int pole) {
    return QStringLiteral("F%1").arg(pole);
}

QString Member(int pole) {
    return QStringLiteral("P%1").arg(pole);
}

// The words go in last, so a percent sign followed by a digit in them stays text and is not taken
// for a placeholder.
QString Numbered(int pole, const QString& words) {
    return words.isEmpty() ? QStringLiteral("%1.").arg(pole) : QStringLiteral("%1. %2").arg(pole).arg(words);
}

PageDescription NewPage(const QString& title, PageMargins margins, double bandW, double bandH, bool duplex,
                        std::optional<FooterDescription> footer) {
    PageDescription p;
    p.Title = title;
    p.Margins = margins;
    p.BandWidth = bandW;
    p.BandHeight = bandH;
    p.Duplex = duplex;
    p.Footer = std::move(footer);
    return p;
}

FooterDescription CornerFooter(TFormularz form, int pageNo, const QString& version, double bandW, double top,
                               double w) {
    return FooterDescription{form, pageNo, version, {pageNo == 1 ? bandW - w : 0, top, w, 6.1}};
}

// The height is taken before Y changes; a bottom above Y gives a negative height.
double Writer::Down(double bottom) {
    const double h = bottom - Y;
    Y = bottom;
    return h;
}

PageComponent& Writer::Heading(double y, const QString& text, double h, int size, double x, double w) {
    return Add(page::Head(x, y, w < 0 ? BandW : w, h, text, size).Named(NextL()).Wrapped(HeadsWrap));
}

// Two parts fill the place: with top 20 and h 5, an unnamed grey strip covers 20 to 20.4 and the
// head 20.4 to 25. Left and width come from the head itself, while its own top and height are
// overwritten.
PageComponent& Writer::GappedHead(PageComponent head, double top, double h) {
    GreyGap(head.Place.Left, top, head.Place.Width, HeadGap);
    head.Place.Top = top + HeadGap;
    head.Place.Height = h - HeadGap;
    return Add(std::move(head));
}

void Writer::Section(const QString& text, double h, int size) {
    Heading(Y, text, h, size);
    Y += h;
}

PageComponent& Writer::Grey(double x, double y, double w, double h, const QString& text, int size,
                            bool bold) {
    return Add(page::Label(x, y, w, h, text).Named(NextL()).Font(size, bold).Shade().Wrapped());
}

PageComponent& Writer::GreyMemo(double x, double y, double w, double h, const QString& text, int size,
                                bool bold) {
    return Add(page::Memo(x, y, w, h, text).Named(NextM()).Font(size, bold).Shade());
}

// Text of exactly labelChars characters is still a label. The choice also decides which counter
// advances, l or m, so changing the limit can rename later parts.
void Writer::RowText(double x, double y, double w, double h, const QString& text, int size, int labelChars) {
    if (text.size() <= labelChars)
        Grey(x, y, w, h, text, size);
    else
        GreyMemo(x, y, w, h, text, size);
}

PageComponent& Writer::Title(double x, double y, double w, double h, const QString& text, int size) {
    return Add(page::Label(x, y, w, h, text).Named(NextL()).Font(size, true).Shade());
}

PageComponent& Writer::Note(double x, double y, double w, double h, const QString& text) {
    return Add(page::Label(x, y, w, h, text).Font(7).Wrapped());
}

PageComponent& Writer::Memo(double x, double y, double w, double h, const QString& text, int size) {
    return Add(page::Memo(x, y, w, h, text).Font(size));
}

PageComponent& Writer::Bar(double x, double y, double w, double h) {
    return Add(page::Bar(x, y, w, h).Named(NextB()));
}

PageComponent& Writer::GreyGap(double x, double y, double w, double h) {
    return Add(page::Label(x, y, w, h, QString()).Shade());
}

PageComponent& Writer::Cell(double x, double y, double w, double h, const QString& text) {
    return Add(page::Cell(x, y, w, h, text));
}

PageComponent& Writer::ColumnHead(double x, double y, double w, double h, const QString& text) {
    return Cell(x, y, w, h, text).Named(NextB()).Font(7, true).Shade();
}

// Uses up one b number for the frame and one l number for the text, which is inset half a
// millimetre on each side to stay inside the frame line.
void Writer::FramedHead(double x, double y, double w, double h, const QString& text) {
    Add(page::Frame(x, y, w, h).Named(NextB()).Shade());
    Add(page::Label(x + 0.5, y + 0.5, w - 1, h - 1, text)
            .Named(NextL())
            .Font(7, true)
            .Aligned(TAlignment::taCenter)
            .Wrapped());
}

PageComponent& Writer::Box(double x, double y, double w, double h, const QString& caption) {
    return Add(page::Box(x, y, w, h, caption));
}

PageComponent& Writer::GreyBox(double x, double y, double w, double h, const QString& caption) {
    return Add(page::Box(x, y, w, h, caption).Named(NextB()).Shade());
}

PageComponent& Writer::Text(int pole, double x, double y, double w, double h, const QString& words) {
    return Text(Field(pole), Member(pole), x, y, w, h, Numbered(pole, words));
}

PageComponent& Writer::Text(const QString& name, const QString& member, double x, double y, double w,
                            double h, const QString& caption) {
    return Add(page::Text(name, member, x, y, w, h, caption));
}

PageComponent& Writer::Amount(int pole, double x, double y, double w, double h, const QString& caption,
                              bool whole) {
    PageComponent& c = Add(page::Amount(pole, x, y, w, h, caption));
    if (!whole)
        c.Decimals();
    return c;
}

// The amount is captioned with its number alone, because the words stand in the grey text beside
// it. A caller stacking rows has to advance the top itself.
void Writer::AmountRow(double top, double h, const QString& text, int pole, double amountX, bool whole,
                       int labelChars) {
    if (labelChars < 0)
        Grey(0, top, amountX, h, text);
    else
        RowText(0, top, amountX, h, text, 8, labelChars);
    Amount(pole, amountX, top, BandW - amountX, h, Numbered(pole), whole);
}

void Writer::Boxes(double top, double h, std::span<const Entry> entries) {
    for (const Entry& e : entries)
        Text(e.Name, e.Member, e.X, top, e.W, h, e.Caption)
            .Aligned(e.Centred ? TAlignment::taCenter : TAlignment::taLeftJustify);
}

// top must be read before Down moves Y. From Y = 124 with entry 132 the boxes run from 124 to
// 136.5, where the next row begins.
void Writer::Row(double entry, std::span<const Entry> entries) {
    const double top = Y, h = Down(entry + Below);
    Boxes(top, h, entries);
}

PageComponent& Writer::CheckSquare(const QString& member, double x, double y) {
    return Add(page::Check(member, x, y));
}

PageComponent& Writer::Check(const QString& member, double x, double y, const QString& text, double w,
                             int size) {
    // The square starts half a millimetre before the cross on both axes, which puts the text at x
    // - 0.5 + 3.5 + 1 = x + 4.
    const double sx = x - 0.5, sy = y - 0.5;
    CheckSquare(member, sx, sy);
    return Add(page::Label(sx + Square + 1, sy - 0.2, w, 4, text).Font(size).As(TextKind::SquareLabel));
}

void Writer::Remark(const QString& text, double h, int size) {
    Grey(0, Y, BandW, h, text, size);
    Y += h;
}

// With h = 5 the second bound wins: the cells run from y - 1 to y + 4, half a millimetre above the
// frame line at y + 4.5. Cells lower than 4.5 start at y - 0.5 instead.
PageComponent& Writer::Date(const QString& name, const QString& member, double x, double y, double h) {
    // Its base line clear of the bottom frame of the box, Below under the entry's line.
    return Add(page::DateCells(name, member, x - 2, std::min(y - 0.5, y + Below - CombClear - h), 42, h));
}

// entry must lie between top + 0.3 and top + h - 0.5, or one of the inner heights turns negative.
// With top 100, h 30 and entry 106 the caption fills 100.3 to 106 and the list 106 to 129.5.
void Writer::Lines(const QString& name, const QString& member, double x, double top, double w, double h,
                   double entry, const QString& caption, int size) {
    Add(page::Frame(x, top, w, h));
    Add(page::Label(x + 1, top + 0.3, w - 2, entry - top - 0.3, caption).Named(NextL()).Font(size).Shade());
    // The lines end half a millimetre above the frame, their letters clear of it.
    Add(page::DataMemo(name, member, x + 1, entry, w - 2, top + h - 0.5 - entry));
}

// The page number is right-aligned up to BandW - 9, exactly where the total's label begins, so the
// two read together as "1/2".
void Writer::Edition(const QString& form, const QString& edition, int page, int pages, double y) {
    Add(page::Label(BandW - 42, y, 16, 5, form).Font(9, true));
    Add(page::Label(BandW - 26, y, 8, 5, edition).Font(8));
    Add(page::Label(BandW - 14, y, 5, 5, QString::number(page))
            .Font(8, true)
            .Aligned(TAlignment::taRightJustify));
    Add(page::Label(BandW - 9, y, 9, 5, QStringLiteral("/%1").arg(pages)).Font(8));
}

PageComponent& Writer::Value(PartKind kind, const QString& name, const QString& member, double x, double y,
                             double w, double h) {
    // Each kind starts as a data label; Kind is then replaced, and only a Memo is wrapped.
    PageComponent c = page::DataLabel(name, member, x, y, w, h);
    c.Kind = kind;
    return Add(c.Wrapped(kind == PartKind::Memo));
}

PageComponent& Writer::Cells(const QString& name, const QString& member, int count, double x, double y,
                             double w, double h) {
    return Add(page::Plotek(name, member, count, x, y, w, h));
}

PageComponent& Writer::MemoBox(double x, double y, double w, double h, const QString& text, int size) {
    return Add(page::MemoBox(x, y, w, h, text).Font(size));
}

PageComponent& Writer::Count(int pole, double x, double y, double w, double h, const QString& caption) {
    return Add(page::Count(Field(pole), pole, x, y, w, h, caption));
}

PageComponent& Writer::Percent(int pole, double x, double y, double w, double h, const QString& caption) {
    return Add(page::Percent(Field(pole), pole, x, y, w, h, caption));
}

} // namespace sheet
