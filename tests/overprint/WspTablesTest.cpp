// Every edition's coordinate table against what its overprint's pages read: the records
// numbered 1, 2, 3 ... without a gap, no 0/0 record read by a page, no placed record left
// unread, and every point on the A4 sheet. The editions are the rows of the table of
// editions, each with its sheet's points and its pages' items.

#include "shell/EditionRows.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct UnitTable {
    std::string Name;
    WspTable Table;
    std::vector<int> Used; // the records the pages read
};

// Placed records that no page reads, by the title of their edition's row (an edition takes
// its form's or its neighbour's: KeptTitle).
const std::map<std::string, std::set<int>>& Unread() {
    static const std::map<std::string, std::set<int>> unread = {
        {"VAT-R", {55}}, {"NIP-3 (3)", {62}}, {"NIP-2 (4)", {111}}, // the declarant's stamp
    };
    return unread;
}

std::vector<UnitTable> Units() {
    std::vector<UnitTable> units;
    declaration_forms::EveryRow([&units](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        std::vector<int> used;
        for (const auto& items : row.PrintItems())
            for (int k : UsedRecords<R>({items}))
                used.push_back(k);
        units.push_back({row.Title().toStdString(), row.Sheet.Points, used});
    });
    return units;
}

bool IsZero(const TWspPoint& p) {
    return p.X == 0 && p.Y == 0;
}

TEST(WspTablesTest, EveryTableMatchesItsPages) {
    constexpr float SheetWidth = 210, SheetHeight = 297;
    const std::vector<UnitTable> units = Units();
    for (const UnitTable& u : units) {
        SCOPED_TRACE(u.Name);
        // The row's own exemptions, or those of its form or its neighbour (KeptTitle).
        const auto unread =
            Unread().find(declaration_forms::KeptTitle(QString::fromStdString(u.Name), [](const QString& t) {
                              return Unread().contains(t.toStdString());
                          }).toStdString());
        const std::set<int> exempt = unread == Unread().end() ? std::set<int>{} : unread->second;
        const std::set<int> used(u.Used.begin(), u.Used.end());
        int k = 0;
        for (const TWspRecord& r : u.Table.Records()) {
            ++k;
            EXPECT_EQ(r.K, k) << "numbering";
            const TWspPoint& p = r.Point;
            EXPECT_TRUE(p.X >= 0 && p.X <= SheetWidth && p.Y >= 0 && p.Y <= SheetHeight)
                << "record " << k << " off the sheet: " << p.X << '/' << p.Y;
            if (IsZero(p))
                EXPECT_FALSE(used.contains(k)) << "record " << k << " is 0/0 and read";
            else
                EXPECT_TRUE(used.contains(k) || exempt.contains(k)) << "record " << k << " is never read";
        }
        for (int used_k : u.Used)
            EXPECT_TRUE(used_k >= 1 && static_cast<std::size_t>(used_k) <= u.Table.size())
                << "record " << used_k << " outside the table";
    }
    for (const auto& [name, records] : Unread())
        EXPECT_TRUE(declaration_forms::NamesRowOrForm(QString::fromStdString(name)))
            << name << " names no edition";
}

} // namespace
