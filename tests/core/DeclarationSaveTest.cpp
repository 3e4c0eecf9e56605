// Saving one declaration is one unit: the header and every value table commit together,
// or, when anything fails on the way, nothing of that save remains.

#include "core/Lookups.h"
#include "core/ValueStore.h"
#include "support/DmFixture.h"
#include "support/HeaderRow.h"

using namespace currency_literals;

namespace {

class DeclarationSaveTest : public DmFixture {
protected:
    // Every row of every declaration table, as another connection sees them.
    QString Snapshot() {
        Database other;
        other.DatabaseName = DatabasePath();
        other.UserName = QStringLiteral("SYSDBA");
        other.Connect();
        Transaction tr(&other);
        QString out;
        for (const char* table :
             {"PITY", "LICZBY", "KWOTY", "TEKSTY", "OPISY", "DATY", "LOGICZNE", "ZMIENNE"}) {
            Query q(&other, &tr);
            q.SetSQL({QStringLiteral("select * from %1 order by 1, 2").arg(QLatin1String(table))});
            q.Open();
            out += QLatin1String(table) + u'\n';
            for (int r = 0; r < q.RecordCount(); ++r) {
                for (int f = 0; f < q.FieldCount(); ++f)
                    out += q.ValueAt(r, f).AsString() + u'|';
                out += u'\n';
            }
        }
        tr.Commit();
        return out;
    }

    // What a record does when it saves: the header row, then each value table.
    void Write(int pitId, bool insert, const QString& text) {
        Query& p = EditOrInsertHeader({.PitId = pitId, .Entered = QDate(2006, 2, 1)});
        p.FieldByName(u"DOZAPLATY").SetAsCurrency(insert ? 100.00_zl : 250.00_zl);
        p.Post();
        ClosePity();
        OpenKwoty(pitId);
        for (int pole = 10; pole < 20; ++pole)
            SetKwota(pitId, pole, Currency::FromZloty(insert ? pole : pole * 2));
        CloseKwoty();
        OpenTeksty(pitId);
        SetTekst(pitId, 5, text);
        CloseTeksty();
    }
};

TEST_F(DeclarationSaveTest, NothingIsVisibleUntilTheWholeSaveCommits) {
    const QString before = Snapshot();
    const int id = NewPitId();
    {
        TDM::Save save(*DM);
        Write(id, true, QStringLiteral("Łódź"));
        EXPECT_EQ(Snapshot(), before) << "the header and the values wait for the end of the save";
        save.Commit();
    }
    const QString after = Snapshot();
    EXPECT_TRUE(after.contains(QStringLiteral("Łódź")));
    EXPECT_TRUE(after.contains(QStringLiteral("100.00|")));
    OpenKwoty(id);
    EXPECT_EQ(GetKwota(id, 19), 19.00_zl);
    CloseKwoty();
}

TEST_F(DeclarationSaveTest, AFailureHalfWayLeavesTheDatabaseExactlyAsBefore) {
    const int id = NewPitId();
    {
        TDM::Save save(*DM);
        Write(id, true, QStringLiteral("pierwszy"));
        save.Commit();
    }
    const QString before = Snapshot();
    try {
        TDM::Save save(*DM);
        Write(id, false,
              QStringLiteral("Señor")); // header and amounts written, then a text the database refuses
        save.Commit();
        FAIL() << "the save went through";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("TEKST")));
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(DM->Saving());

    // The data module works on as before: the next save of the same declaration succeeds.
    TDM::Save save(*DM);
    Write(id, false, QStringLiteral("drugi"));
    save.Commit();
    OpenKwoty(id);
    EXPECT_EQ(GetKwota(id, 10), 20.00_zl);
    CloseKwoty();
    EXPECT_FALSE(DM->trKwoty.InTransaction());
}

TEST_F(DeclarationSaveTest, ADatabaseErrorRollsBackTheHeaderToo) {
    const QString before = Snapshot();
    EXPECT_THROW(
        {
            TDM::Save save(*DM);
            Write(NewPitId(), true, QStringLiteral("x"));
            OpenPity(0);
            DM->Pity.Insert(); // a header without its required columns
            DM->Pity.FieldByName(u"PITID").SetAsInteger(NewPitId());
            DM->Pity.Post();
            save.Commit();
        },
        DbError);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DeclarationSaveTest, AnIdDrawnInsideASaveIsNeverHandedOutAgain) {
    const int before = NewPitId();
    int inside = 0;
    {
        TDM::Save save(*DM);
        inside = NewPitId();
        // Left without Commit: the save is rolled back, the sequence is not.
    }
    EXPECT_GT(inside, before);
    EXPECT_GT(NewPitId(), inside);
}

TEST_F(DeclarationSaveTest, AReadSeesOneDeclarationInOneTransactionAndCannotWrite) {
    const int id = NewPitId();
    {
        TDM::Save save(*DM);
        Write(id, true, QStringLiteral("zapisany"));
        save.Commit();
    }
    {
        const TDM::Read read(*DM);
        const TDM::Read nested(*DM);
        OpenKwoty(id);
        OpenTeksty(id);
        EXPECT_EQ(GetKwota(id, 12), 12.00_zl);
        EXPECT_EQ(GetTekst(id, 5), QStringLiteral("zapisany"));
        EXPECT_FALSE(DM->trKwoty.InTransaction()) << "the tables read through the read's transaction";
        EXPECT_THROW(SetKwota(id, 12, 13.00_zl), DbError);
        EXPECT_THROW(TDM::Save{*DM}, DbError);
    }
    // The read's transaction stays for the next read: read-only, it holds nothing back.
    EXPECT_TRUE(DM->trRead.ReadOnly());
    OpenKwoty(id);
    EXPECT_EQ(GetKwota(id, 12), 12.00_zl);
    CloseKwoty();
}

// A declaration saved for the first time reads nothing of its own tables (its id is new),
// but a table opened again in the same save holds what the save wrote to it; an earlier
// declaration's tables are read as always.
TEST_F(DeclarationSaveTest, ANewDeclarationsTablesOpenedAgainInTheSaveHoldWhatItWrote) {
    const int earlier = NewPitId();
    {
        TDM::Save save(*DM);
        Write(earlier, true, QStringLiteral("pierwsza"));
        save.Commit();
    }
    TDM::Save save(*DM);
    const int id = NewPitId();
    Write(id, true, QStringLiteral("druga"));
    OpenKwoty(id);
    EXPECT_EQ(DM->qKwoty.RecordCount(), 10);
    EXPECT_EQ(GetKwota(id, 15), 15.00_zl);
    SetKwota(id, 15, 30.00_zl); // the row is there: changed, not added a second time
    CloseKwoty();
    OpenTeksty(id);
    EXPECT_EQ(GetTekst(id, 5), QStringLiteral("druga"));
    CloseTeksty();
    OpenKwoty(earlier);
    EXPECT_EQ(GetKwota(earlier, 19), 19.00_zl);
    CloseKwoty();
    save.Commit();
    OpenKwoty(id);
    EXPECT_EQ(GetKwota(id, 15), 30.00_zl);
    CloseKwoty();
}

// The value rows of a save are written by statements kept from one save to the next: a later
// save writes its own values only, and a second data module, on a connection of its own,
// writes through statements of its own connection, as does the first one after it.
TEST_F(DeclarationSaveTest, KeptStatementsWriteEachSaveOwnValuesOnItsOwnConnection) {
    const int full = NewPitId();
    {
        TDM::Save save(*DM);
        Write(full, true, QStringLiteral("pełna"));
        save.Commit();
    }
    TDM* first = DM;
    TDM second;
    second.Connect(DatabasePath(), QStringLiteral("SYSDBA"), QString());
    const auto saveOne = [](int pitId, Currency amount) {
        TDM::Save save(*DM);
        OpenKwoty(pitId);
        SetKwota(pitId, 11, amount);
        CloseKwoty();
        save.Commit();
    };
    const int one = NewPitId();
    saveOne(one, 7.50_zl);
    DM = &second;
    const int other = NewPitId();
    saveOne(other, 8.25_zl);
    DM = first;
    const int again = NewPitId();
    saveOne(again, 9.00_zl);
    for (const auto& [pitId, amount] :
         {std::pair{one, 7.50_zl}, std::pair{other, 8.25_zl}, std::pair{again, 9.00_zl}}) {
        OpenKwoty(pitId);
        EXPECT_EQ(DM->qKwoty.RecordCount(), 1) << pitId;
        EXPECT_EQ(GetKwota(pitId, 11), amount) << pitId;
        CloseKwoty();
    }
}

// A new declaration's rows are kept back and written a block at a time: more rows than a
// block fills, of every kind, all arrive; rows kept by a save that ends without its commit
// are gone with it and never reach a later save; a text the database cannot hold, in a
// kept row, fails the save naming its column and stores nothing.
TEST_F(DeclarationSaveTest, KeptBackRowsArriveWhole_OrNotAtAll) {
    const QString before = Snapshot();
    const int dropped = NewPitId();
    {
        TDM::Save save(*DM);
        OpenKwoty(dropped);
        SetKwota(dropped, 1, 1.00_zl);
        CloseKwoty();
        // Left without Commit.
    }
    EXPECT_EQ(Snapshot(), before);

    const int refused = NewPitId();
    try {
        TDM::Save save(*DM);
        OpenKwoty(refused);
        SetKwota(refused, 1, 1.00_zl);
        CloseKwoty();
        OpenTeksty(refused);
        SetTekst(refused, 2, QStringLiteral("Señor"));
        CloseTeksty();
        save.Commit();
        FAIL() << "the save went through";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("TEKST"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Snapshot(), before);

    const int id = NewPitId();
    {
        TDM::Save save(*DM);
        OpenKwoty(id);
        for (int pole = 1; pole <= 40; ++pole)
            SetKwota(id, pole, Currency::FromZloty(pole) + 0.01_zl);
        CloseKwoty();
        OpenTeksty(id);
        for (int pole = 1; pole <= 17; ++pole)
            SetTekst(id, pole, QStringLiteral("Łąka %1").arg(pole));
        CloseTeksty();
        OpenDaty(id);
        SetData(id, 3, QDate(2006, 5, 31));
        CloseDaty();
        OpenLogiczne(id);
        SetLogiczne(id, 4, 2, true);
        CloseLogiczne();
        OpenLiczby(id);
        SetLiczba(id, 5, 7);
        CloseLiczby();
        OpenZmienne(id);
        SetZmienna(id, QStringLiteral("ULGA"), QStringLiteral("tak"));
        CloseZmienne();
        save.Commit();
    }
    for (const int gone : {dropped, refused}) {
        OpenKwoty(gone);
        EXPECT_EQ(DM->qKwoty.RecordCount(), 0) << "a dropped row came back with a later save";
        CloseKwoty();
    }
    OpenKwoty(id);
    EXPECT_EQ(DM->qKwoty.RecordCount(), 40);
    for (int pole = 1; pole <= 40; ++pole)
        EXPECT_EQ(GetKwota(id, pole), Currency::FromZloty(pole) + 0.01_zl) << pole;
    CloseKwoty();
    OpenTeksty(id);
    EXPECT_EQ(DM->qTeksty.RecordCount(), 17);
    EXPECT_EQ(GetTekst(id, 17), QStringLiteral("Łąka 17"));
    CloseTeksty();
    OpenDaty(id);
    EXPECT_EQ(GetData(id, 3), QDate(2006, 5, 31));
    CloseDaty();
    OpenLogiczne(id);
    EXPECT_TRUE(GetLogiczne(id, 4, 2));
    CloseLogiczne();
    OpenLiczby(id);
    EXPECT_EQ(GetLiczba(id, 5), 7);
    CloseLiczby();
    OpenZmienne(id);
    EXPECT_EQ(GetZmienna(id, QStringLiteral("ULGA")), QStringLiteral("tak"));
    CloseZmienne();
}

} // namespace
