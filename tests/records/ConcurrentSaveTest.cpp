// Two users on one database, embedded and through a Firebird server: a declaration's save
// meeting another connection's open save, committed save or deletion of the same
// declaration, also one committed while the save runs, is refused with its Polish message
// and writes nothing; one's own saves in a row go through; saves of different declarations
// at the same time both land.

#include "RecordTesting.h"
#include "records/vat/Vat7_9.h"
#include "support/DirectSql.h"
#include "support/OtherUser.h"

using namespace currency_literals;

namespace {

const char* const DeclarationTables[] = {"PITY",  "LICZBY", "KWOTY",    "TEKSTY",
                                         "OPISY", "DATY",   "LOGICZNE", "ZMIENNE"};

class ConcurrentSaveTest : public RecordTest, public ::testing::WithParamInterface<TestDatabase::Where> {
protected:
    TestDatabase::Where Where() const override { return GetParam(); }

    // A stored VAT-7 of a company with a tax office and an amount.
    TVat7_9 Stored() {
        TVat7_9 r;
        r.PodatId = AddCompany();
        r.Firma = true;
        r.Rok = 2006;
        r.Mies = 3;
        r.P6 = QStringLiteral("US Gdańsk");
        r.SetValue(20, 100_zl);
        EXPECT_TRUE(r.Save());
        return r;
    }

    // The stored declaration read into a record, as a screen opening it does.
    static TVat7_9 Opened(const TVat7_9& stored) {
        TVat7_9 r;
        r.Load(stored.PodatId, stored.Rok, stored.Mies);
        EXPECT_EQ(r.PitId, stored.PitId);
        return r;
    }

    // Every row of every declaration table, as committed.
    static QString Snapshot() {
        QString out;
        for (const char* table : DeclarationTables) {
            Query& q = DM->q;
            if (DM->trq.InTransaction())
                DM->trq.Commit();
            q.SetSQL({QStringLiteral("select * from %1 order by 1, 2").arg(QLatin1String(table))});
            q.Open();
            out += QLatin1String(table) + u'\n';
            for (int row = 0; row < q.RecordCount(); ++row) {
                for (int f = 0; f < q.FieldCount(); ++f)
                    out += q.ValueAt(row, f).AsString() + u'|';
                out += u'\n';
            }
            DM->trq.Commit();
        }
        return out;
    }

    static QString Urzad(int id) {
        return Scalar(QStringLiteral("select URZAD from PITY where PITID = %1").arg(id)).AsString();
    }
    static Currency Kwota(int id, int pole) {
        return Scalar(
                   QStringLiteral("select KWOTA from KWOTY where PITID = %1 and POLE = %2").arg(id).arg(pole))
            .AsCurrency();
    }
};

TEST_P(ConcurrentSaveTest, AnotherUsersSaveOrDeletionRefusesTheSaveAndWritesNothing) {
    struct Case {
        const char* what;
        std::vector<const char*> other; // the other user's statements
        bool committed;                 // committed before our save, or left open
        QString message;
        // Run as our save is about to write the header it has read and checked, instead of
        // before the save: the race of two clerks.
        bool asWritten = false;
    };
    // The program's own save always rewrites the header row, whatever else it changes.
    const Case cases[] = {
        {"an open save of the header",
         {"update PITY set URZAD = 'US Sopot' where PITID = :ID"},
         false,
         ConcurrentSaveMessage(SavedItem::Deklaracja)},
        // Our header is written first; the value row in the way undoes it again.
        {"an open save of a value row",
         {"update KWOTY set KWOTA = 5 where PITID = :ID"},
         false,
         ConcurrentSaveMessage(SavedItem::Deklaracja)},
        {"an open deletion",
         {"delete from KWOTY where PITID = :ID", "delete from PITY where PITID = :ID"},
         false,
         ConcurrentSaveMessage(SavedItem::Deklaracja)},
        // Saving over it would silently undo the other user's committed change.
        {"a committed save of the header",
         {"update PITY set URZAD = 'US Sopot' where PITID = :ID"},
         true,
         ChangedMeanwhileMessage(SavedItem::Deklaracja)},
        {"a committed save of a value row",
         {"update PITY set DOZAPLATY = DOZAPLATY where PITID = :ID",
          "update KWOTY set KWOTA = 5 where PITID = :ID and POLE = 20"},
         true,
         ChangedMeanwhileMessage(SavedItem::Deklaracja)},
        {"a committed deletion",
         {"delete from KWOTY where PITID = :ID", "delete from PITY where PITID = :ID"},
         true,
         DeletedMeanwhileMessage(SavedItem::Deklaracja)},
        {"a deletion committed as the header is written",
         {"delete from KWOTY where PITID = :ID", "delete from PITY where PITID = :ID"},
         true,
         DeletedMeanwhileMessage(SavedItem::Deklaracja),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TVat7_9 stored = Stored();
        const int id = stored.PitId;
        TVat7_9 r = Opened(stored);
        r.P6 = QStringLiteral("US Gdynia");
        r.SetValue(20, 200_zl);
        r.SetValue(21, 300_zl);

        OtherUser other(Db());
        const auto otherWork = [&] {
            for (const char* sql : c.other)
                other.Run(QLatin1String(sql), id);
            if (c.committed)
                other.Commit();
        };
        QString before;
        if (c.asWritten) {
            DM->Pity.BeforePost = [&](Dataset&) {
                DM->Pity.BeforePost = nullptr;
                otherWork();
                before = Snapshot();
            };
        } else {
            otherWork();
            before = Snapshot();
        }
        try {
            r.Save();
            ADD_FAILURE() << "the save went through";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        DM->Pity.BeforePost = nullptr;
        EXPECT_EQ(r.PitId, id);
        EXPECT_FALSE(DM->Saving());
        if (!c.committed)
            other.Rollback();
        EXPECT_EQ(Snapshot(), before) << "nothing of the refused save is written";
        if (c.committed) {
            // Saving again changes nothing: the record still holds what the other user replaced.
            EXPECT_THROW(r.Save(), DbError);
            EXPECT_EQ(Snapshot(), before);
            continue;
        }
        // Once the other user is done, the same save can be tried again and lands.
        ASSERT_TRUE(r.Save());
        EXPECT_EQ(Urzad(id), QStringLiteral("US Gdynia"));
        EXPECT_EQ(Kwota(id, 21), 300_zl);
    }
}

TEST_P(ConcurrentSaveTest, OnesOwnSavesInARowGoThroughAndOpeningAgainTakesTheOtherUsersSave) {
    const TVat7_9 stored = Stored();
    const int id = stored.PitId;
    TVat7_9 ours = Opened(stored);
    for (const Currency amount : {200_zl, 300_zl, 400_zl}) {
        ours.SetValue(20, amount);
        ASSERT_TRUE(ours.Save()) << "each save renews the version the next one is checked against";
        EXPECT_EQ(Kwota(id, 20), amount);
    }

    // A second reader opened before our last save is refused; opened again, it saves.
    TVat7_9 earlier = Opened(stored);
    ours.SetValue(20, 500_zl);
    ASSERT_TRUE(ours.Save());
    earlier.SetValue(21, 9_zl);
    EXPECT_THROW(earlier.Save(), DbError);
    EXPECT_EQ(Kwota(id, 20), 500_zl) << "our save is not undone";
    TVat7_9 again = Opened(stored);
    EXPECT_EQ(again.GetValue(20), 500_zl);
    again.SetValue(21, 9_zl);
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(Kwota(id, 20), 500_zl);
    EXPECT_EQ(Kwota(id, 21), 9_zl);

    // Another connection's committed save after ours still stops our next one.
    OtherUser other(Db());
    other.Run(QStringLiteral("update PITY set URZAD = 'US Sopot' where PITID = :ID"), id);
    other.Commit();
    again.SetValue(20, 600_zl);
    try {
        again.Save();
        ADD_FAILURE() << "the save went through";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Message(), ChangedMeanwhileMessage(SavedItem::Deklaracja));
    }
    EXPECT_EQ(Urzad(id), QStringLiteral("US Sopot"));
    EXPECT_EQ(Kwota(id, 20), 500_zl);
}

TEST_P(ConcurrentSaveTest, DifferentDeclarationsSavedAtTheSameTimeBothLand) {
    TVat7_9 ours = Stored();
    const TVat7_9 theirs = Stored();
    OtherUser other(Db());
    other.Run(QStringLiteral("update PITY set URZAD = 'US Sopot' where PITID = :ID"), theirs.PitId);
    other.Run(QStringLiteral("update KWOTY set KWOTA = 7 where PITID = :ID"), theirs.PitId);

    ours.P6 = QStringLiteral("US Gdynia");
    ours.SetValue(20, 200_zl);
    ASSERT_TRUE(ours.Save()); // while the other save is still open
    other.Commit();

    EXPECT_EQ(Urzad(ours.PitId), QStringLiteral("US Gdynia"));
    EXPECT_EQ(Kwota(ours.PitId, 20), 200_zl);
    EXPECT_EQ(Urzad(theirs.PitId), QStringLiteral("US Sopot"));
    EXPECT_EQ(Kwota(theirs.PitId, 20), 7_zl);
}

INSTANTIATE_TEST_SUITE_P(, ConcurrentSaveTest,
                         ::testing::Values(TestDatabase::Where::Embedded, TestDatabase::Where::Server),
                         [](const auto& run) { return WhereName(run.param); });

} // namespace
