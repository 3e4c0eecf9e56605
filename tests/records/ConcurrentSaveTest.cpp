// Two users on one database: a declaration's save meeting another connection's open save
// or deletion of the same declaration is refused with its Polish message and writes
// nothing; saves of different declarations at the same time both land.

#include "RecordTesting.h"
#include "records/vat/Vat7_9.h"
#include "support/DirectSql.h"
#include "support/OtherUser.h"

using namespace currency_literals;

namespace {

const char* const DeclarationTables[] = {"PITY",  "LICZBY", "KWOTY",    "TEKSTY",
                                         "OPISY", "DATY",   "LOGICZNE", "ZMIENNE"};

class ConcurrentSaveTest : public RecordTest {
protected:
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
};

TEST_F(ConcurrentSaveTest, AnotherUsersOpenSaveOrDeletionRefusesTheSaveAndWritesNothing) {
    struct Case {
        const char* what;
        std::vector<const char*> other; // the other user's statements
        bool committed;                 // committed before our save, or left open
        QString message;
    };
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
        {"a committed deletion",
         {"delete from KWOTY where PITID = :ID", "delete from PITY where PITID = :ID"},
         true,
         DeletedMeanwhileMessage(SavedItem::Deklaracja)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TVat7_9 r = Stored();
        const int id = r.PitId;
        r.P6 = QStringLiteral("US Gdynia");
        r.SetValue(20, 200_zl);
        r.SetValue(21, 300_zl);

        OtherUser other(DatabasePath());
        for (const char* sql : c.other)
            other.Run(QLatin1String(sql), id);
        if (c.committed)
            other.Commit();
        const QString before = Snapshot();
        try {
            r.Save();
            ADD_FAILURE() << "the save went through";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(r.PitId, id);
        EXPECT_FALSE(DM->Saving());
        if (!c.committed)
            other.Rollback();
        EXPECT_EQ(Snapshot(), before) << "nothing of the refused save is written";
        if (c.committed) {
            for (const char* table : DeclarationTables)
                EXPECT_EQ(Scalar(QStringLiteral("select count(*) from %1 where PITID = %2")
                                     .arg(QLatin1String(table))
                                     .arg(id))
                              .AsInteger(),
                          0)
                    << table;
            continue;
        }
        // Once the other user is done, the same save can be tried again and lands.
        ASSERT_TRUE(r.Save());
        EXPECT_EQ(Scalar(QStringLiteral("select URZAD from PITY where PITID = %1").arg(id)).AsString(),
                  QStringLiteral("US Gdynia"));
        EXPECT_EQ(Scalar(QStringLiteral("select KWOTA from KWOTY where PITID = %1 and POLE = 21").arg(id))
                      .AsCurrency(),
                  300_zl);
    }
}

TEST_F(ConcurrentSaveTest, DifferentDeclarationsSavedAtTheSameTimeBothLand) {
    TVat7_9 ours = Stored();
    const TVat7_9 theirs = Stored();
    OtherUser other(DatabasePath());
    other.Run(QStringLiteral("update PITY set URZAD = 'US Sopot' where PITID = :ID"), theirs.PitId);
    other.Run(QStringLiteral("update KWOTY set KWOTA = 7 where PITID = :ID"), theirs.PitId);

    ours.P6 = QStringLiteral("US Gdynia");
    ours.SetValue(20, 200_zl);
    ASSERT_TRUE(ours.Save()); // while the other save is still open
    other.Commit();

    const auto urzad = [](int id) {
        return Scalar(QStringLiteral("select URZAD from PITY where PITID = %1").arg(id)).AsString();
    };
    const auto kwota = [](int id) {
        return Scalar(QStringLiteral("select KWOTA from KWOTY where PITID = %1 and POLE = 20").arg(id))
            .AsCurrency();
    };
    EXPECT_EQ(urzad(ours.PitId), QStringLiteral("US Gdynia"));
    EXPECT_EQ(kwota(ours.PitId), 200_zl);
    EXPECT_EQ(urzad(theirs.PitId), QStringLiteral("US Sopot"));
    EXPECT_EQ(kwota(theirs.PitId), 7_zl);
}

} // namespace
