/*
 * Lays out a notice page from the top down, turning sheet points into band places and adding
 * components to the page. Y carries the state between calls: Header, Section, Note, Row and
 * Squares move it on, while Checks, DateBox and PeriodBox leave it to the caller. Calls therefore
 * follow the form's order.
 */
#include "NoticeSheet.h"

namespace notice {

// A bottom above Y gives a negative height, as nothing is clamped.
double Writer::Down(double bottom) {
    const double h = bottom - Y;
    Y = bottom;
    return h;
}

// NextL numbers heads and notes in one sequence, so inserting either renames those after it.
void Writer::Section(const QString& text, double h, int size) {
    Add(page::Head(0, Y, BandW, h, text, size).Named(NextL()).Wrapped());
    Y += h;
}

void Writer::Note(const QString& text, double h, int size) {
    Add(page::Label(0, Y, BandW, h, text).Named(NextL()).Font(size).Shade().Wrapped());
    Y += h;
}

void Writer::Row(double sheetY, std::initializer_list<TextCell> cells) {
    const double top = Y, h = Down(BandY(sheetY) + Below);
    for (const TextCell& c : cells)
        Add(page::Text(QString::fromLatin1(c.Name), QString::fromLatin1(c.Member), c.X, top, c.W, h,
                       QString::fromUtf8(c.Caption)))
            .Aligned(c.Centred ? TAlignment::taCenter : TAlignment::taLeftJustify);
}

// A cross at sheet x 20 puts the square at 9.5 and its text at 14.
void Writer::Checks(std::initializer_list<Choice> choices) {
    for (const Choice& c : choices) {
        const double x = BandX(c.SheetX) - 0.5, y = BandY(c.SheetY) - 0.5;
        Add(page::Check(QString::fromLatin1(c.Member), x, y));
        Add(page::Label(x + Square + 1, y - 0.2, c.TextW, 4, QString::fromUtf8(c.Text)).Font(7));
    }
}

void Writer::Squares(const QString& caption, double bottom, std::initializer_list<Choice> choices, double x,
                     double w, const QString& name, int captionSize) {
    const double top = Y;
    PageComponent& box = Add(page::Box(x, top, w, bottom - top, caption).Shade().CaptionFont(captionSize));
    // Named before Checks adds further components, so the reference is not used after them.
    if (!name.isEmpty())
        box.Named(name);
    Checks(choices);
    Y = bottom;
}

// The caller moves Y, so other boxes can share the row.
void Writer::DateBox(const QString& name, const QString& member, double x, double top, double w,
                     double bottom, double sheetX, double sheetY, const QString& caption) {
    Add(page::Box(x, top, w, bottom - top, caption));
    Add(page::DateCells(name, member, BandX(sheetX) - 2, BandY(sheetY) - 0.5, 42, 5));
}

void Writer::PeriodBox(const QString& monthName, const QString& monthMember, const QString& yearName,
                       const QString& yearMember, double x, double top, double w, double bottom,
                       double sheetX, double sheetY, double yearDx, const QString& caption, int captionSize) {
    Add(page::Box(x, top, w, bottom - top, caption).CaptionFont(captionSize));
    const double mx = BandX(sheetX) - 2, yx = BandX(sheetX + yearDx) - 2, y = BandY(sheetY) - 1;
    Add(page::MonthCells(monthName, monthMember, mx, y, 11, 5).NoZero());
    // The stroke fills yearDx - 11 mm, so yearDx must exceed 11.
    Add(page::Label(mx + 11, y + 0.5, yx - mx - 11, 4, QStringLiteral("/"))
            .Font(8)
            .Aligned(TAlignment::taCenter));
    Add(page::YearCells(yearName, yearMember, yx, y, 22, 5));
}

// Starts at 0 whatever Y holds, so it comes first.
void Writer::Header(const QString& caption, const QString& member, double sheetX, double sheetY,
                    double bottom) {
    Add(page::Box(0, 0, 95, bottom, caption));
    Add(page::NipCells(QStringLiteral("FNIP"), member, BandX(sheetX) - 2, BandY(sheetY) - 1.5, 72, 4.5));
    Add(page::Box(95, 0, 50, bottom, QStringLiteral("2. Numer dokumentu"))
            .Named(QStringLiteral("Box2"))
            .Shade());
    Add(page::Box(145, 0, 45, bottom, QStringLiteral("3. Status")).Named(QStringLiteral("Box3")).Shade());
    Y = bottom;
}

PageDescription NoticePage(const QString& title) {
    PageDescription p;
    p.Title = title;
    // The top 5 and left 10 match what BandY and BandX subtract.
    p.Margins = {5, 10, 10, 10};
    p.BandWidth = BandW;
    p.BandHeight = 290;
    return p;
}

} // namespace notice
