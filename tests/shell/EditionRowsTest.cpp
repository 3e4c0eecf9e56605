// The table of editions and the lists kept beside it agree: every row reads a current record
// of the list, and every record of the list serves a row; the record tests' lists of editions
// (which cannot see the table, and draw their records from the list by engine) name the
// records of the rows of their kinds, no more and no fewer; and a numbered row takes its own
// edition.

#include "shell/EditionRows.h"

#include "records/CurrentRecordList.h"
#include "records/CurrentRecords.h"
#include "records/cit/CitEditions.h"
#include "records/nip/NipEditions.h"
#include "records/pcc/PccEditions.h"
#include "records/pit/PitEditions.h"
#include "records/vat/VatEditions.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <typeindex>

using declaration_forms::EveryRow;

namespace {

// The list's records by the address of the pointer publishing each, with its name.
std::map<const void*, std::string> ListedRecords() {
    std::map<const void*, std::string> listed;
#define EWIDAR_LISTED(R, Name) listed.emplace(static_cast<const void*>(&Name), #Name);
    EWIDAR_CURRENT_RECORDS(EWIDAR_LISTED)
#undef EWIDAR_LISTED
    return listed;
}

TEST(EditionRowsTest, EveryRowReadsARecordOfTheListAndEveryRecordServesARow) {
    std::map<const void*, std::string> unserved = ListedRecords();
    const std::map<const void*, std::string> listed = unserved;
    EveryRow([&](const auto& row) {
        const std::string title = row.Title().toStdString();
        ASSERT_NE(row.Current, nullptr) << title << " has no current record";
        EXPECT_TRUE(listed.contains(row.Current)) << title << " reads a record outside the list";
        unserved.erase(row.Current);
    });
    for (const auto& [pointer, name] : unserved)
        ADD_FAILURE() << name << " serves no row of the table of editions";
}

TEST(EditionRowsTest, EveryCurrentMeetsEachRecordOnceWhileTheRecordsLive) {
    const CurrentRecords records;
    std::map<const void*, int> met;
    declaration_forms::EveryCurrent([&](auto& record) { ++met[&record]; });
    EXPECT_EQ(met.size(), ListedRecords().size());
    for (const auto& [record, times] : met)
        EXPECT_EQ(times, 1);
}

// A numbered row previews and prints the stored declarations of its own edition, whichever
// way its rules take them (by number, by text, up to its own).
TEST(EditionRowsTest, ANumberedRowPreviewsAndPrintsItsOwnEdition) {
    EveryRow([](const auto& row) {
        if (*row.Edition == '\0')
            return;
        const QString own = QString::fromLatin1(row.Edition);
        EXPECT_TRUE(row.Rules.Preview.Accepts(own, 0)) << row.Title().toStdString();
        EXPECT_TRUE(row.Rules.Print.Accepts(own, 0)) << row.Title().toStdString();
    });
}

template <class... R> std::set<std::type_index> TypesOf(::testing::Types<R...>) {
    return {std::type_index(typeid(R))...};
}

// The record classes of the rows `rows` calls its argument with, by name for the message.
template <class Rows> std::map<std::type_index, std::string> RecordsOf(Rows rows) {
    std::map<std::type_index, std::string> records;
    rows([&records](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        records.emplace(typeid(R), row.Title().toStdString());
    });
    return records;
}

TEST(EditionRowsTest, TheRecordTestsListEveryEditionOfTheirKinds) {
    using declaration_forms::RowsOfKind;
    const auto ofKind = [](std::uint8_t kind) {
        return [kind](const auto& visit) { RowsOfKind(kind, visit); };
    };
    std::set<std::type_index> nip = TypesOf(NipMainRecords());
    nip.merge(TypesOf(NipAttachmentRecords()));
    nip.merge(TypesOf(NipSheetRecords()));
    // VAT-7 edition 8 is a class of its own, which its tests name.
    std::set<std::type_index> vat7 = TypesOf(Vat7Editions());
    vat7.emplace(typeid(TVat7));
    const struct {
        const char* List;
        std::set<std::type_index> Listed;
        std::map<std::type_index, std::string> Rows;
    } lists[] = {
        {"Pit4Editions", TypesOf(Pit4Editions()), RecordsOf(ofKind(Kind::Pit4))},
        {"Pit5Editions", TypesOf(Pit5Editions()), RecordsOf(ofKind(Kind::Pit5))},
        {"Pit5LEditions", TypesOf(Pit5LEditions()), RecordsOf(ofKind(Kind::Pit5L))},
        {"Cit2Editions", TypesOf(Cit2Editions()), RecordsOf(ofKind(Kind::Cit2))},
        {"Pcc1Editions", TypesOf(Pcc1Editions()), RecordsOf(ofKind(Kind::Pcc1))},
        {"Vat7Editions", vat7, RecordsOf(ofKind(Kind::Vat7))},
        {"VatREditions", TypesOf(VatREditions()), RecordsOf(ofKind(Kind::VatR))},
        {"the NIP lists", nip, RecordsOf([](const auto& visit) { declaration_forms::NipRows(visit); })},
    };
    for (const auto& l : lists) {
        for (const auto& [record, title] : l.Rows)
            EXPECT_TRUE(l.Listed.contains(record)) << title << " is missing from " << l.List;
        EXPECT_EQ(l.Listed.size(), l.Rows.size()) << l.List << " names a record no row of its kind reads";
    }
}

} // namespace
