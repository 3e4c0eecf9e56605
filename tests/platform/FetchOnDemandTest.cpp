// A table that reads its rows from the open cursor as a grid or a search needs them.

#include "platform/Database.h"
#include "platform/DatasetModel.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <set>

namespace {

// The first-name dictionary of every new database: a few hundred rows.
class FetchOnDemandTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.DatabaseName = file.Path();
        db.UserName = QStringLiteral("SYSDBA");
        db.Connect();
        names.SetDatabase(&db);
        names.SetTransaction(&tr);
        names.TableName = QStringLiteral("IMIONA");
        names.KeyFields = {QStringLiteral("IMIE")};
        names.OrderFields = {QStringLiteral("IMIE")};
        names.PacketRecords = 50;
        all.SetDatabase(&db);
        all.SetTransaction(&tr);
        all.SetSQL({QStringLiteral("select IMIE from IMIONA order by IMIE")});
    }

    int Total() {
        all.Open();
        const int count = all.RecordCount();
        all.Close();
        return count;
    }

    TestDatabase file;
    Database db;
    Transaction tr{&db};
    Table names;
    Query all;
};

TEST_F(FetchOnDemandTest, ReadsAPacketAtOpenAndMoreAsNavigationAndLocateNeedThem) {
    const int total = Total();
    ASSERT_GT(total, 200);
    names.Open();
    EXPECT_EQ(names.RecordCount(), 50);
    EXPECT_TRUE(names.CanFetchMore());

    // Next past the last row read brings the next packet.
    names.SetCurrentIndex(49);
    names.Next();
    EXPECT_EQ(names.CurrentIndex(), 50);
    EXPECT_EQ(names.RecordCount(), 100);
    EXPECT_FALSE(names.Eof());

    // A search by the start of the name is answered by the index: the table reads on
    // from the row found, a packet's worth, and no row before it ...
    ASSERT_TRUE(names.Locate(QStringLiteral("IMIE"), QStringLiteral("mar"), {true, true}));
    EXPECT_TRUE(names.FieldByName(u"IMIE").AsString().startsWith(QStringLiteral("Mar")));
    EXPECT_EQ(names.CurrentIndex(), 0);
    EXPECT_LE(names.RecordCount(), 50);
    EXPECT_TRUE(names.CanFetchBefore());
    // ... but a screen of them when it is among the last of all, so that a grid shows the
    // end of the register filled, not the row alone.
    ASSERT_TRUE(names.Locate(QStringLiteral("IMIE"), QStringLiteral("zb"), {true, true}));
    EXPECT_TRUE(names.FieldByName(u"IMIE").AsString().startsWith(QStringLiteral("Zb")));
    EXPECT_GE(names.CurrentIndex(), names.PacketRecords);
    EXPECT_LE(names.RecordCount(), 2 * names.PacketRecords);
    EXPECT_FALSE(names.CanFetchMore());
    EXPECT_TRUE(names.CanFetchBefore());
    // A search that matches nothing reads nothing and stays where it was.
    const QString at = names.FieldByName(u"IMIE").AsString();
    const int read = names.RecordCount();
    EXPECT_FALSE(names.Locate(QStringLiteral("IMIE"), QStringLiteral("Qqq"), {true, true}));
    EXPECT_EQ(names.FieldByName(u"IMIE").AsString(), at);
    EXPECT_EQ(names.RecordCount(), read);
    // Last reads every row from there on.
    names.Last();
    EXPECT_FALSE(names.CanFetchMore());
    EXPECT_LT(names.RecordCount(), total);
}

TEST_F(FetchOnDemandTest, TheGridModelAsksForMoreAndIsToldOfTheNewRows) {
    names.Open();
    DatasetModel model(names, {{QStringLiteral("IMIE"), QStringLiteral("Imię")}});
    EXPECT_EQ(model.rowCount(), 50);
    ASSERT_TRUE(model.canFetchMore({}));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.fetchMore({});
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 50);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 99);
    EXPECT_EQ(model.rowCount(), 100);
    EXPECT_EQ(model.data(model.index(99, 0)).toString(), names.ValueAt(99, 0).AsString());
    names.Last();
    EXPECT_EQ(model.rowCount(), names.RecordCount());
    EXPECT_FALSE(model.canFetchMore({}));
}

TEST_F(FetchOnDemandTest, ChangesWhileRowsRemainAreNeverReadTwice) {
    const int total = Total();
    names.Open();
    // A changed key moves the row ahead of the cursor; an inserted row lies ahead too.
    names.Edit();
    const QString first = names.FieldByName(u"IMIE").AsString();
    names.FieldByName(u"IMIE").SetAsString(QStringLiteral("Żaneta2"));
    names.Post();
    names.Insert();
    names.FieldByName(u"IMIE").SetAsString(QStringLiteral("Żywia"));
    names.FieldByName(u"PLEC").SetAsString(QStringLiteral("K"));
    names.Post();
    // Neither change read the rows still to come.
    EXPECT_EQ(names.RecordCount(), 51);
    EXPECT_TRUE(names.CanFetchMore());
    names.Last();
    std::set<QString> seen;
    for (int r = 0; r < names.RecordCount(); ++r)
        EXPECT_TRUE(seen.insert(names.ValueAt(r, 0).AsString()).second)
            << names.ValueAt(r, 0).AsString().toStdString();
    EXPECT_EQ(names.RecordCount(), total + 1);
    EXPECT_FALSE(seen.contains(first));
}

TEST_F(FetchOnDemandTest, ARowReadAgainShowsAnotherUsersChangeAndLeavesWhenDeleted) {
    names.Open();
    Database other;
    other.DatabaseName = file.Path();
    other.UserName = QStringLiteral("SYSDBA");
    other.Connect();
    Transaction otherTr(&other);
    Query change(&other, &otherTr);
    const QString second = names.ValueAt(1, 0).AsString();
    change.SetSQL({QStringLiteral("update IMIONA set PLEC = 'X' where IMIE = :A")});
    change.ParamByName(QStringLiteral("A")) = names.ValueAt(0, 0);
    change.ExecSQL();
    change.SetSQL({QStringLiteral("delete from IMIONA where IMIE = :B")});
    change.ParamByName(QStringLiteral("B")) = FieldValue(second);
    change.ExecSQL();
    otherTr.Commit();

    names.First();
    ASSERT_TRUE(names.RefreshRow());
    EXPECT_EQ(names.FieldByName(u"PLEC").AsString(), QStringLiteral("X"));
    names.SetCurrentIndex(1);
    EXPECT_FALSE(names.RefreshRow());
    EXPECT_EQ(names.RecordCount(), 49);
    EXPECT_NE(names.ValueAt(1, 0).AsString(), second);
    EXPECT_TRUE(names.CanFetchMore());
}

TEST_F(FetchOnDemandTest, TheSameTextReadsElsewhereWhileACursorIsOpenAndTheTransactionEndsCleanly) {
    names.Open();
    ASSERT_TRUE(names.CanFetchMore());
    Query same(&db, &tr);
    same.SetSQL(names.SQL());
    same.Open(); // reads everything through a statement of its own
    EXPECT_GT(same.RecordCount(), 50);
    EXPECT_EQ(same.ValueAt(0, 0).AsString(), names.ValueAt(0, 0).AsString());
    tr.Commit(); // closes both, the open cursor first
    EXPECT_FALSE(names.Active());
    names.Open();
    EXPECT_EQ(names.RecordCount(), 50);
}

} // namespace
