#pragma once

// How the grid test reads an edition (ReportGridTest.cpp): each position both its overprint
// and its report pages show, with the overprint's point and the page's component. The
// reading of a record's overprint is a template on the record, made in the unit of the
// record's family; the reading and drawing of the pages is compiled once (FormGrid.cpp).

#include "FormSides.h"
#include "overprint/OverprintPage.h"
#include "records/RecordEngine.h"
#include "reports/ReportPage.h"

#include <QPointF>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace form_sides::grid {

// Where a member lives in the record: the key both sides meet on.
template <class R> const void* AddressOf(const R& r, const FieldEntry<R>& f) {
    switch (record::HeldType(f)) {
    case 0:
        return &record::Ref<int>(r, f);
    case 2:
        return &record::Ref<QString>(r, f);
    case 3:
        return &record::Ref<QStringList>(r, f);
    case 4:
        return &record::Ref<QDate>(r, f);
    case 5:
        return &record::Ref<bool>(r, f);
    default:
        return &record::Ref<Currency>(r, f);
    }
}

template <class R> const void* MemberAddress(const R& r, const QString& name) {
    if (name == QLatin1String("Mies"))
        return &r.Mies;
    if (name == QLatin1String("Rok"))
        return &r.Rok;
    if (const FieldEntry<R>* f = record::FieldByName<R>(name))
        return AddressOf(r, *f);
    return nullptr;
}

template <class R> const void* SourceAddress(const R& r, const PrintSource<R>& source) {
    return std::visit(
        [&r](const auto& s) -> const void* {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_member_object_pointer_v<S>)
                return &(r.*s);
            else if constexpr (std::is_pointer_v<S>) {
                if constexpr (std::is_reference_v<std::invoke_result_t<S, const R&>>)
                    return &(*s)(r); // a member the record keeps by position
                else
                    return nullptr; // a value derived by a function
            } else
                return nullptr; // nothing
        },
        source);
}

// The overprint's points: amounts keyed by their position, the rest by the member they print.
struct OverprintPoint {
    int Page;
    QPointF Point;
    QString (*Format)(Currency) = nullptr; // an amount's format
};

template <class R>
void OverprintPoints(const R& r, WspTable table, const std::vector<std::span<const PrintItem<R>>>& pages,
                     std::map<int, OverprintPoint>& amounts, std::map<const void*, OverprintPoint>& members) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const int page = static_cast<int>(p) + 1;
        for (const PrintItem<R>& item : pages[p]) {
            if (item.Op == PrintOp::Amounts || item.Op == PrintOp::Count) {
                const int last = item.Op == PrintOp::Amounts ? item.Last : item.K;
                for (int k = item.K; k <= last; ++k)
                    if (!item.Takes || item.Takes(k))
                        amounts.emplace(k,
                                        OverprintPoint{page, QPointF(table[k].X, table[k].Y),
                                                       item.Op == PrintOp::Amounts ? item.Format : nullptr});
                continue;
            }
            if (const void* at = SourceAddress(r, item.Source))
                members.emplace(at, OverprintPoint{page, QPointF(table[item.K].X + item.Dx,
                                                                 item.KY ? table[item.KY].Y + item.Dy
                                                                         : table[item.K].Y)});
        }
    }
}

// Whether a component of this kind writes its cells from its comb's top edge.
bool IsComb(PartKind kind);

// Draws the page with a marker in every text and amount component; gives the top of the
// text each drew, in mm on the sheet.
std::map<std::size_t, double> TextTops(TReportPage& page);

// A text the page drew, with the top left corner of its line in mm on the sheet.
struct DrawnText {
    QPointF At;
    QString Value;
};

// Draws the page as its current record fills it; gives every text it drew.
std::vector<DrawnText> DrawnTexts(TReportPage& page);

// The text of its own a member of this name holds ("ż6w"); empty for a member not given one.
using OwnValueOf = std::function<QString(const QString&)>;

// Draws the page filled with values of their own and gives every data component whose member
// ownValue names that does not show its value inside its box, or whose value the page draws
// more than once.
std::vector<std::string> OwnValueFaults(TReportPage& page, const OwnValueOf& ownValue);

// A text of the member's own: "ż<position>w", or for a member without a position one made
// from its place in the field table.
template <class R> QString OwnText(const FieldEntry<R>& f) {
    const int position = FieldPosition(f);
    return QStringLiteral("ż%1w").arg(position != 0 ? position
                                                    : 500 + static_cast<int>(&f - R::Fields().data()));
}

// Gives every text and lines member of the record a value of its own (lines: that text and
// a second line).
template <class R> void GiveOwnValues(R& r) {
    for (const FieldEntry<R>& f : R::Fields()) {
        if (f.Kind == ValueKind::Logiczne)
            continue;
        if (record::HeldType(f) == 2)
            record::Ref<QString>(r, f) = OwnText(f);
        else if (record::HeldType(f) == 3)
            record::Ref<QStringList>(r, f) = QStringList{OwnText(f), QStringLiteral("druga")};
    }
}

// The faults of every page of a record's report pages filled with values of their own
// (OwnValueFaults), each named with its page.
template <class R> std::vector<std::string> OwnValueFaults(ReportPages (*makePages)()) {
    std::vector<std::string> faults;
    const ReportPages pages = makePages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        auto* page = dynamic_cast<ReportPage<R>*>(pages[p].get());
        if (page == nullptr || page->CurrentRecord() == nullptr)
            continue;
        R& r = *page->CurrentRecord();
        GiveOwnValues(r);
        const auto ownValue = [&r](const QString& name) {
            const FieldEntry<R>* f = record::FieldByName<R>(name);
            if (f == nullptr || f->Kind == ValueKind::Logiczne || record::HeldType(*f) < 2 ||
                record::HeldType(*f) > 3)
                return QString();
            return record::HeldType(*f) == 2 ? record::Ref<QString>(r, *f)
                                             : record::Ref<QStringList>(r, *f).value(0);
        };
        for (const std::string& fault : OwnValueFaults(*pages[p], ownValue))
            faults.push_back("page " + std::to_string(p + 1) + ": " + fault);
    }
    return faults;
}

// Where the overprint's probe record keeps the member of this name; null when nowhere.
using MemberKey = std::function<const void*(const QString&)>;

// The positions the pages show that the overprint's points name: amounts by position, the
// rest by the member memberAt finds.
std::vector<GridRow> Rows(ReportPages (*makePages)(), const std::map<int, OverprintPoint>& amounts,
                          const std::map<const void*, OverprintPoint>& members, const MemberKey& memberAt);

template <class R>
std::vector<GridRow> Rows(WspTable table, const std::vector<std::span<const PrintItem<R>>>& items,
                          ReportPages (*makePages)()) {
    const R probe;
    std::map<int, OverprintPoint> amounts;
    std::map<const void*, OverprintPoint> members;
    OverprintPoints(probe, table, items, amounts, members);
    return Rows(makePages, amounts, members,
                [&probe](const QString& name) { return MemberAddress(probe, name); });
}

} // namespace form_sides::grid
