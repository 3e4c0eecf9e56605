// A declaration's save cut off by a silent server at each moment of its conversation with
// the server (the test server, reached through a go-between that holds the packets): the
// clerk is told what truly happened (nothing saved, or not known yet), the declaration is
// stored once or not at all, and however the clerk retries, the next "Zapisz" finds out what
// became of the save cut off, tells it, and the declaration is never stored twice, nor a
// clerk's own late save taken for another user's change.

#include "RecordTesting.h"
#include "platform/Database.h"
#include "records/vat/Vat7_9.h"
#include "support/AttachmentEnd.h"
#include "support/FreezingProxy.h"

using namespace currency_literals;

namespace {

const QString NotSaved = QStringLiteral("Niedokończone zmiany nie zostały zapisane");
const QString NotKnown = QStringLiteral("Nie wiadomo jeszcze, czy zmiany zostały zapisane");

class UnconfirmedSaveTest : public RecordTest {
protected:
    TestDatabase::Where Where() const override { return TestDatabase::Where::Server; }

    void SetUp() override {
        RecordTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_NE(proxy.Port(), 0);
        const QString file = DatabasePath().mid(DatabasePath().indexOf(u':') + 1);
        DM->Connect(QStringLiteral("127.0.0.1/%1:%2").arg(proxy.Port()).arg(file), Db().User(),
                    Db().Password());
        company = AddCompany();
    }

    void TearDown() override {
        proxy.Thaw();
        RecordTest::TearDown();
    }

    TVat7_9 New(int month, Currency amount, int year = 2006) const {
        TVat7_9 r;
        r.PodatId = company;
        r.Firma = true;
        r.Rok = year;
        r.Mies = month;
        r.P6 = QStringLiteral("US Gdańsk");
        r.SetValue(20, amount);
        return r;
    }

    // The requests `save` sends, the same in two runs in a row (its statements prepared by a
    // run before them).
    long RequestsOf(const std::function<void()>& save) {
        save();
        long counted[2] = {};
        for (long& n : counted) {
            const long before = proxy.Requests();
            save();
            n = proxy.Requests() - before;
        }
        EXPECT_EQ(counted[0], counted[1]) << "a save's requests differ from one run to the next";
        return counted[1];
    }

    // The declarations of the month as committed, each with its amount 20, read on a
    // connection of its own straight to the server.
    std::vector<Currency> Stored(int month) const {
        Database direct;
        direct.DatabaseName = DatabasePath();
        direct.UserName = Db().User();
        direct.Password = Db().Password();
        direct.Connect();
        Transaction tr(&direct);
        Query q(&direct, &tr);
        q.SetSQL(
            {QStringLiteral("select k.KWOTA from PITY p join KWOTY k on k.PITID = p.PITID and k.POLE = 20 "
                            "where p.PODATID = %1 and p.ROK = 2006 and p.MIES = %2")
                 .arg(company)
                 .arg(month)});
        q.Open();
        std::vector<Currency> amounts;
        for (int row = 0; row < q.RecordCount(); ++row)
            amounts.push_back(q.ValueAt(row, 0).AsCurrency());
        return amounts;
    }

    // Runs the save, which the go-between cuts off: it fails within the bound, saying `told`.
    static void ExpectCutOff(TVat7_9& r, const QString& told) {
        try {
            r.Save();
            ADD_FAILURE() << "the save went through a silent server";
        } catch (const DbError& e) {
            EXPECT_TRUE(
                e.Message().startsWith(QStringLiteral("Serwer baz danych Firebird nie odpowiada.\rZapis "
                                                      "deklaracji przerwano po 5 sekundach")))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(told)) << e.Message().toStdString();
        }
    }

    FreezingProxy proxy{3050}; // the test server's own port
    int company = 0;
};

// A new declaration's save, cut off at each moment: before its first request, between its
// statements, its commit held on the way (then delivered, or lost), its commit's answer held
// (then delivered, or lost).
TEST_F(UnconfirmedSaveTest, ANewDeclarationCutOffAtAnyMomentIsStoredOnceAfterTheRetry) {
    int month = 1;
    const long requests = RequestsOf([&] { ASSERT_TRUE(New(month++, 1_zl).Save()); });
    ASSERT_GT(requests, 3);
    struct Case {
        const char* what;
        long at;        // the request held, counted from the save's first
        bool passIt;    // that request reaches the server, its answer is held
        bool lost;      // what was held is lost, the connections broken off
        QString told;   // what the cut-off save says
        int storedThen; // declarations stored once the server is done with it
        QString after;  // what the retry tells once it has saved
    };
    const Case cases[] = {
        {"before its first request", 1, false, false, NotSaved, 0, {}},
        {"between its statements", requests / 2, false, false, NotSaved, 0, {}},
        {"its commit held, then delivered", requests, false, false, NotKnown, 1,
         EarlierSaveStoredMessage(SavedItem::Deklaracja)},
        {"its commit held for good", requests, false, true, NotKnown, 0,
         EarlierSaveAbsentMessage(SavedItem::Deklaracja)},
        {"its commit's answer held, then delivered", requests, true, false, NotKnown, 1,
         EarlierSaveStoredMessage(SavedItem::Deklaracja)},
        {"its commit's answer held for good", requests, true, true, NotKnown, 1,
         EarlierSaveStoredMessage(SavedItem::Deklaracja)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A save of a new declaration on the connection as it is now (attached again after
        // the case before), which prepares its statements: the save below sends as many
        // requests as the ones counted.
        ASSERT_TRUE(New(month, 1_zl, 2007).Save());
        ShownMessages().Clear();
        TVat7_9 r = New(++month, 300_zl);
        const std::int64_t attachment = DmAttachment();
        if (c.passIt)
            proxy.HoldAfterRequest(c.at);
        else
            proxy.HoldRequest(c.at);
        ExpectCutOff(r, c.told);
        EXPECT_EQ(r.PitId, 0) << "the window holds a declaration not known to be stored";
        proxy.EndSilence(c.lost);
        ASSERT_TRUE(AttachmentEnded(Db(), attachment));
        EXPECT_EQ(Stored(month).size(), std::size_t(c.storedThen));
        // "Zapisz" again, and once more: one declaration, with what the window holds.
        r.SetValue(20, 400_zl);
        ASSERT_TRUE(r.Save());
        EXPECT_EQ(ShownMessages().LastText(), c.after);
        EXPECT_NE(r.PitId, 0);
        ASSERT_TRUE(r.Save());
        EXPECT_EQ(Stored(month), std::vector<Currency>{400_zl});
    }
}

// A stored declaration opened again and changed, its save's commit held and delivered late:
// the retry finds the clerk's own save stored, never another user's change, and writes the
// window's content over it once.
TEST_F(UnconfirmedSaveTest, AStoredDeclarationsLateCommitIsTheClerksOwnSave) {
    TVat7_9 r = New(5, 100_zl);
    ASSERT_TRUE(r.Save());
    Currency amount = 100_zl;
    const long requests = RequestsOf([&] {
        r.SetValue(20, amount += 1_zl);
        ASSERT_TRUE(r.Save());
    });
    const std::int64_t versionBefore = r.RecordVersion;
    r.SetValue(20, 500_zl);
    const std::int64_t attachment = DmAttachment();
    proxy.HoldRequest(requests);
    ExpectCutOff(r, NotKnown);
    EXPECT_EQ(r.RecordVersion, versionBefore);
    proxy.EndSilence(false);
    ASSERT_TRUE(AttachmentEnded(Db(), attachment));
    EXPECT_EQ(Stored(5), std::vector<Currency>{500_zl});
    ShownMessages().Clear();
    r.SetValue(20, 600_zl);
    ASSERT_TRUE(r.Save());
    EXPECT_EQ(ShownMessages().LastText(), EarlierSaveStoredMessage(SavedItem::Deklaracja));
    EXPECT_EQ(Stored(5), std::vector<Currency>{600_zl});
}

} // namespace
