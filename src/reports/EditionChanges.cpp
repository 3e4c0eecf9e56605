/*
 * Rewords captions of a page description that was built for a neighbouring edition. Each change
 * for the page is resolved to the components standing at its place, and it is applied only when
 * exactly one is found and its present words match the expected ones. Anything else throws, with
 * the page and place in the message.
 */
#include "EditionChanges.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Places are sums of decimal fractions in doubles, so edges that meet on paper may differ in the
// last bits and cannot be compared with ==.
constexpr double Tolerance = 0.005; // millimetres

bool IsText(const PageComponent& c) {
    return c.Kind == PartKind::Label || c.Kind == PartKind::Memo;
}

// The text of the row whose amount box is b: it ends where the box begins, on the box's line.
bool IsRowText(const PageComponent& c, const PageComponent& b) {
    // For example, a text at left 10 with width 140 belongs to an amount box at left 150 with the
    // same top.
    return IsText(c) && std::abs(c.Place.Top - b.Place.Top) < Tolerance &&
           std::abs(c.Place.Left + c.Place.Width - b.Place.Left) < Tolerance;
}

// The pointers go into p.Components, so they hold only while no component is added or removed.
std::vector<PageComponent*> CaptionsAt(PageDescription& p, const CaptionPlace& at) {
    std::vector<PageComponent*> found;
    if (at.Part) {
        // The blank after the mark keeps "E.3." from matching a head such as "E.3.1. ...".
        const QString head = QString::fromUtf8(at.Part) + QLatin1Char(' ');
        for (PageComponent& c : p.Components)
            if (c.Caption.startsWith(head))
                found.push_back(&c);
        return found;
    }
    // The dot and blank end the number, so position 2 matches "2. Nr" but not "20. Nr".
    const QString numbered = QStringLiteral("%1. ").arg(at.Pole);
    for (PageComponent& c : p.Components)
        if (!IsText(c) && c.Caption.startsWith(numbered))
            found.push_back(&c);
    // Row texts are added to the boxes already found, so a position with both a numbered box and a
    // row text gives two captions and is refused.
    if (const PageComponent* box = p.Find(QStringLiteral("F%1").arg(at.Pole)))
        for (PageComponent& c : p.Components)
            if (IsRowText(c, *box))
                found.push_back(&c);
    return found;
}

QString Where(int pageNo, const CaptionPlace& at) {
    const QString place = at.Part ? QStringLiteral("part %1").arg(QString::fromUtf8(at.Part))
                                  : QStringLiteral("position %1").arg(at.Pole);
    return QStringLiteral("page %1, %2").arg(pageNo).arg(place);
}

[[noreturn]] void Fail(const QString& what) {
    throw std::logic_error(("edition caption change: " + what).toStdString());
}

} // namespace

void ChangeCaptions(PageDescription& p, int pageNo, std::span<const CaptionChange> changes) {
    for (const CaptionChange& change : changes) {
        if (change.Page != pageNo)
            continue;
        const std::vector<PageComponent*> found = CaptionsAt(p, change.At);
        if (found.empty())
            Fail(Where(pageNo, change.At) + QStringLiteral(" has no caption"));
        if (found.size() > 1)
            Fail(Where(pageNo, change.At) + QStringLiteral(" has %1 captions").arg(found.size()));
        PageComponent& c = *found.front();
        // Changes run in order, so a second change at one place must expect the words the first
        // one left. A throw here leaves the earlier changes in p.
        if (c.Caption != QString::fromUtf8(change.Was))
            Fail(Where(pageNo, change.At) +
                 QStringLiteral(" reads \"%1\", not \"%2\"").arg(c.Caption, QString::fromUtf8(change.Was)));
        c.Caption = QString::fromUtf8(change.Becomes);
    }
}
