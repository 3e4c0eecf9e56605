// A register searched by the start of its names and by its key: the answers are those
// of a search through every row in the register's order, found without reading the rows
// before them; the rows before are read when needed, and the whole register read that
// way is the register read from the top.

#include "platform/Database.h"
#include "platform/DatasetModel.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

class RegisterWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.DatabaseName = file.Path();
        db.UserName = QStringLiteral("SYSDBA");
        db.Connect();
        // Surnames with many equal ones, case variants and Polish letters, stored out of
        // their order.
        const QStringList surnames = {
            QStringLiteral("Nowak"),     QStringLiteral("nowak"),      QStringLiteral("Kowalski"),
            QStringLiteral("KOWAL"),     QStringLiteral("Łukasik"),    QStringLiteral("Lis"),
            QStringLiteral("Żak"),       QStringLiteral("Zając"),      QStringLiteral("Ćwik"),
            QStringLiteral("Cieślak"),   QStringLiteral("Ąbecki"),     QStringLiteral("Abacki"),
            QStringLiteral("Nowak-Lis"), QStringLiteral("Nowakowska"), QStringLiteral("O'Neil"),
            QStringLiteral("Śliwa"),     QStringLiteral("Sikora"),     QStringLiteral("Wójcik")};
        Query insert(&db, &tr);
        insert.SetSQL(
            {QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')")});
        for (int i = 0; i < 400; ++i) {
            insert.ParamByName(QStringLiteral("ID")) = 1000 + (i * 7919) % 400;
            insert.ParamByName(QStringLiteral("N")) = surnames[(i * 31) % surnames.size()];
            insert.ExecSQL();
        }
        tr.Commit();
        reg.SetDatabase(&db);
        reg.SetTransaction(&tr);
        reg.TableName = QStringLiteral("PODATNIK");
        reg.KeyFields = {QStringLiteral("PODATID")};
        reg.OrderFields = {QStringLiteral("NAZWISKO")};
        reg.PacketRecords = 20;
        // The register as it reads from the top, every row.
        Query all(&db, &tr);
        all.SetSQL({QStringLiteral("select PODATID, NAZWISKO from PODATNIK order by NAZWISKO")});
        all.Open();
        for (int r = 0; r < all.RecordCount(); ++r)
            everyRow.emplace_back(all.ValueAt(r, 0).AsInteger(), all.ValueAt(r, 1).AsString());
        all.Close();
    }

    int Id() { return reg.FieldByName(u"PODATID").AsInteger(); }

    // The ids of the rows held, in order.
    std::vector<std::pair<int, QString>> Held() {
        std::vector<std::pair<int, QString>> rows;
        for (int r = 0; r < reg.RecordCount(); ++r)
            rows.emplace_back(reg.ValueAt(r, reg.FieldIndex(u"PODATID")).AsInteger(),
                              reg.ValueAt(r, reg.FieldIndex(u"NAZWISKO")).AsString());
        return rows;
    }

    TestDatabase file;
    Database db;
    Transaction tr{&db};
    Table reg;
    std::vector<std::pair<int, QString>> everyRow;
};

TEST_F(RegisterWindowTest, SearchFindsWhatAScanOfEveryRowFindsWithoutReadingTheRowsBefore) {
    for (const char* typed :
         {"a",      "ą",  "Ąb", "c", "ć", "kow", "KOWALS", "l",   "ł", "nowak",       "Nowak-",
          "nowako", "o'", "s",  "ś", "z", "ż",   "Żak",    "wÓj", "x", "Nowakowskaa", "Жук"}) {
        const QString text = QString::fromUtf8(typed);
        std::optional<int> expected;
        for (const auto& [id, name] : everyRow)
            if (name.startsWith(text, Qt::CaseInsensitive)) {
                expected = id;
                break;
            }
        reg.Close();
        reg.Open();
        reg.SetCurrentIndex(3);
        const int before = Id();
        const bool found = reg.Locate(QStringLiteral("NAZWISKO"), text, {true, true});
        EXPECT_EQ(found, expected.has_value()) << typed;
        EXPECT_EQ(Id(), expected.value_or(before)) << typed;
        EXPECT_LE(reg.RecordCount(), 40) << typed;
    }
}

TEST_F(RegisterWindowTest, TheRowsBeforeAndAfterARowFoundMakeTheWholeRegisterInItsOrder) {
    reg.Open();
    ASSERT_TRUE(reg.Locate(QStringLiteral("NAZWISKO"), QStringLiteral("nowak"), {true, true}));
    const int found = Id();
    ASSERT_TRUE(reg.CanFetchBefore());
    DatasetModel model(reg, {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko")}});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const int shown = model.rowCount();
    ASSERT_GT(reg.FetchBefore(), 0);
    // The rows come before the first one; the current row stays the row found.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(model.rowCount(), reg.RecordCount());
    EXPECT_EQ(model.rowCount() - shown, inserted.at(0).at(2).toInt() + 1);
    EXPECT_EQ(Id(), found);
    while (reg.CanFetchBefore())
        reg.FetchBefore();
    reg.Last();
    EXPECT_EQ(Held(), everyRow);
    EXPECT_EQ(reg.ValueAt(reg.CurrentIndex(), reg.FieldIndex(u"PODATID")).AsInteger(), everyRow.back().first);
}

TEST_F(RegisterWindowTest, LocateByKeyAndFirstReachRowsNotRead) {
    reg.Open();
    const int last = everyRow.back().first;
    ASSERT_TRUE(reg.Locate(QStringLiteral("PodatId"), FieldValue(last)));
    EXPECT_EQ(Id(), last);
    EXPECT_LE(reg.RecordCount(), 40);
    EXPECT_FALSE(reg.Locate(QStringLiteral("PodatId"), FieldValue(99999)));
    EXPECT_EQ(Id(), last);
    // Back to the first row of all, read from the top again.
    reg.First();
    EXPECT_EQ(Id(), everyRow.front().first);
    EXPECT_FALSE(reg.CanFetchBefore());
    // A key among the rows read is found there.
    ASSERT_TRUE(reg.Locate(QStringLiteral("PodatId"), FieldValue(everyRow[5].first)));
    EXPECT_EQ(reg.CurrentIndex(), 5);
}

// A row changed after a search moved the table on is not held twice when the rows before
// it are read.
TEST_F(RegisterWindowTest, AChangedRowIsHeldOnce) {
    reg.Open();
    ASSERT_TRUE(reg.Locate(QStringLiteral("NAZWISKO"), QStringLiteral("z"), {true, true}));
    reg.Edit();
    reg.FieldByName(u"NAZWISKO").SetAsString(QStringLiteral("Abacka"));
    reg.Post(); // kept in memory only: no update object in this test
    while (reg.CanFetchBefore())
        reg.FetchBefore();
    reg.Last();
    std::set<int> ids;
    for (const auto& [id, name] : Held())
        EXPECT_TRUE(ids.insert(id).second) << id;
    EXPECT_EQ(ids.size(), everyRow.size());
}

} // namespace
