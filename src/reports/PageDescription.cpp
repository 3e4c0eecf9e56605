/*
 * Builds the components of a page description and looks them up by name. The public builders go
 * through three private ones: Make sets kind, place and caption, while Data and Position add a
 * name and a value source on top of it. Components made by Make alone keep Source::None and an
 * empty name, so they stay static and cannot be found by name until Named() gives them one.
 */
#include "PageDescription.h"

// The first match in drawing order wins, so a duplicate name hides the later component. The
// pointer goes into the Components vector, and an Add() that makes the vector grow invalidates it.
PageComponent* PageDescription::Find(const QString& name) {
    for (PageComponent& c : Components)
        if (c.Name == name)
            return &c;
    return nullptr;
}

const PageComponent* PageDescription::Find(const QString& name) const {
    // Casting const away is sound because the other overload only reads, and the result is
    // returned as const again.
    return const_cast<PageDescription*>(this)->Find(name);
}

namespace page {

namespace {

PageComponent Make(PartKind kind, double x, double y, double w, double h,
                   const QString& caption = QString()) {
    PageComponent c;
    c.Kind = kind;
    c.Place = {x, y, w, h};
    c.Caption = caption;
    return c;
}

// Setting From to Member is what makes IsData() true; the name is for lookup, while member says
// which record value is shown, so the two may differ.
PageComponent Data(PartKind kind, const QString& name, const QString& member, double x, double y, double w,
                   double h, const QString& caption = QString()) {
    PageComponent c = Make(kind, x, y, w, h, caption);
    c.Name = name;
    c.From = Source::Member;
    c.Member = member;
    return c;
}

// The value is tied to a position number instead of a record member, so Member stays empty and
// from decides how the number is read.
PageComponent Position(PartKind kind, Source from, const QString& name, int pole, double x, double y,
                       double w, double h, const QString& caption) {
    PageComponent c = Make(kind, x, y, w, h, caption);
    c.Name = name;
    c.From = from;
    c.Pole = pole;
    return c;
}

} // namespace

PageComponent Label(double x, double y, double w, double h, const QString& text) {
    return Make(PartKind::Label, x, y, w, h, text);
}
PageComponent Memo(double x, double y, double w, double h, const QString& lines) {
    return Make(PartKind::Memo, x, y, w, h, lines);
}
PageComponent Head(double x, double y, double w, double h, const QString& text, int size) {
    // The height shrinks by what the top moves down, so the lower edge stays put: y 20 and h 5
    // give a top of 20.4 and a height of 4.6, still ending at 25.
    constexpr double gap = 0.4;
    // The modifiers return a reference to the temporary from Label(); returning by value copies
    // the component before that temporary ends.
    return Label(x, y + gap, w, h - gap, text).Font(size, true).Shade().As(TextKind::Heading);
}

PageComponent Frame(double x, double y, double w, double h) {
    return Make(PartKind::Shape, x, y, w, h);
}
PageComponent Bar(double x, double y, double w, double h) {
    return Make(PartKind::Shape, x, y, w, h).Shade();
}
// Has the same kind as Text() but no source, so the box is drawn with its caption and never
// filled.
PageComponent Box(double x, double y, double w, double h, const QString& caption) {
    return Make(PartKind::TextBox, x, y, w, h, caption);
}
PageComponent Cell(double x, double y, double w, double h, const QString& caption) {
    return Make(PartKind::Cell, x, y, w, h, caption);
}
PageComponent MemoBox(double x, double y, double w, double h, const QString& lines) {
    return Make(PartKind::MemoBox, x, y, w, h, lines);
}

PageComponent Text(const QString& name, const QString& member, double x, double y, double w, double h,
                   const QString& caption) {
    return Data(PartKind::TextBox, name, member, x, y, w, h, caption);
}
// The name is "F" and the position, so position 12 is found as "F12"; ChangeCaptions relies on
// this to locate a row's amount box.
PageComponent Amount(int pole, double x, double y, double w, double h, const QString& caption) {
    return Position(PartKind::CurrBox, Source::Amount, QStringLiteral("F%1").arg(pole), pole, x, y, w, h,
                    caption);
}
// Shares the "F" naming with Amount(), so using both for one position on a page would leave the
// later one out of Find()'s reach.
PageComponent IntAmount(int pole, double x, double y, double w, double h, const QString& caption) {
    return Position(PartKind::IntBox, Source::Amount, QStringLiteral("F%1").arg(pole), pole, x, y, w, h,
                    caption);
}
// The caller gives the name here, since it is not derived from the position.
PageComponent Percent(const QString& name, int pole, double x, double y, double w, double h,
                      const QString& caption) {
    return Position(PartKind::TextBox, Source::Percent, name, pole, x, y, w, h, caption)
        .Aligned(TAlignment::taRightJustify);
}
PageComponent Count(const QString& name, int pole, double x, double y, double w, double h,
                    const QString& caption) {
    return Position(PartKind::TextBox, Source::Count, name, pole, x, y, w, h, caption)
        .Aligned(TAlignment::taCenter);
}
PageComponent Check(const QString& member, double x, double y) {
    // Only a leading P is replaced: member "P7" gives the name "F7", and a member starting
    // otherwise names the component unchanged. The member itself keeps its spelling because it
    // selects the record value.
    QString name = member;
    if (name.startsWith(QLatin1Char('P')))
        name[0] = QLatin1Char('F');
    return Data(PartKind::CheckBox, name, member, x, y, 3.5, 3.5);
}
PageComponent MonthCells(const QString& name, const QString& member, double x, double y, double w, double h) {
    return Data(PartKind::Month, name, member, x, y, w, h);
}
PageComponent DateCells(const QString& name, const QString& member, double x, double y, double w, double h) {
    return Data(PartKind::Date, name, member, x, y, w, h);
}
PageComponent NipCells(const QString& name, const QString& member, double x, double y, double w, double h) {
    return Data(PartKind::Nip, name, member, x, y, w, h);
}
PageComponent Plotek(const QString& name, const QString& member, int cells, double x, double y, double w,
                     double h) {
    PageComponent c = Data(PartKind::Plotek, name, member, x, y, w, h);
    // The number of cells is independent of the width, so a caller changing one has to consider
    // the other.
    c.Cells = cells;
    return c;
}
// Wraps its text, unlike the static Memo(), whose line breaks are already in the caption.
PageComponent DataMemo(const QString& name, const QString& member, double x, double y, double w, double h) {
    return Data(PartKind::Memo, name, member, x, y, w, h).Wrapped();
}
PageComponent DataLabel(const QString& name, const QString& member, double x, double y, double w, double h) {
    return Data(PartKind::Label, name, member, x, y, w, h);
}

} // namespace page
