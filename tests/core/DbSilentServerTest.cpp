// A server that stops answering while the program works (its machine frozen, the network
// cut without a reset): every call is given up after the bound with a message saying what
// was being done, nothing partial is written, what was typed stays, and once the server
// answers again the same action succeeds. The server is the test environment's, reached
// through a go-between that goes silent at a word.

#include "core/ValueStore.h"
#include "platform/CallBound.h"
#include "platform/FbApi.h"
#include "platform/StoredProc.h"
#include "support/DirectSql.h"
#include "support/DmFixture.h"
#include "support/FreezingProxy.h"
#include "support/HeaderRow.h"

#include <QElapsedTimer>
#include <QThread>
#include <functional>

using namespace currency_literals;

namespace {

const QString Silent = QStringLiteral("Serwer baz danych Firebird nie odpowiada.\r");

class DbSilentServerTest : public ::testing::Test {
public: // the table of cases below reaches the proxy and the stored rows through the fixture
    void SetUp() override {
        if (!db.PlaceOnServer())
            GTEST_SKIP() << TestDatabase::ServerMissing().toStdString();
        ASSERT_NE(proxy.Port(), 0);
        file = db.Path().mid(db.Path().indexOf(u':') + 1);
        dm = std::make_unique<TDM>();
        DM = dm.get();
        DM->Connect(QStringLiteral("127.0.0.1/%1:%2").arg(proxy.Port()).arg(file), db.User(), db.Password());
        Exec(QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (1, 'Adamska', 'Ewa')"));
        Save(10, 100_zl);
    }

    void TearDown() override {
        proxy.Thaw();
        dm.reset();
        DM = nullptr;
    }

    // A declaration's header and one amount written as one save; `between` runs after the
    // header is written, before the amount.
    static void Save(int id, Currency amount, const std::function<void()>& between = {}) {
        TDM::Save save(*DM);
        EditOrInsertHeader({.PitId = id, .Firma = "F"});
        DM->Pity.FieldByName(u"DOZAPLATY").SetAsCurrency(amount);
        DM->Pity.Post();
        ClosePity();
        if (between)
            between();
        OpenKwoty(id);
        SetKwota(id, 20, amount);
        CloseKwoty();
        save.Commit();
    }

    // The declaration as committed, read on a connection of its own straight to the server:
    // its header's amount and its amount 20, or nothing where it is not stored.
    std::pair<std::optional<Currency>, std::optional<Currency>> Stored(int id) const {
        Database direct;
        direct.DatabaseName = db.Path();
        direct.UserName = db.User();
        direct.Password = db.Password();
        direct.Connect();
        Transaction tr(&direct);
        const auto one = [&](const QString& sql) -> std::optional<Currency> {
            Query q(&direct, &tr);
            q.SetSQL({sql});
            q.Open();
            return q.IsEmpty() ? std::nullopt : std::optional(q.ValueAt(0, 0).AsCurrency());
        };
        return {one(QStringLiteral("select DOZAPLATY from PITY where PITID = %1").arg(id)),
                one(QStringLiteral("select KWOTA from KWOTY where PITID = %1 and POLE = 20").arg(id))};
    }

    // Runs `action` with the server gone silent: it fails, saying the server does not answer
    // and what was being done, after the bound and well before the client library's own wait.
    void ExpectToldWithinTheBound(const std::function<void()>& action, const QString& doing) {
        QElapsedTimer waited;
        waited.start();
        try {
            action();
            ADD_FAILURE() << "the action went through a silent server";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.Message().startsWith(Silent + doing + QStringLiteral(" przerwano po 5 sekundach")))
                << e.Message().toStdString();
            EXPECT_TRUE(ConnectionLost(e)) << "the next action attaches again";
        }
        EXPECT_GE(waited.elapsed(), 4500);
        EXPECT_LT(waited.elapsed(), 8000);
    }

    // The server goes silent where an action asks, on its first run.
    void Silence() {
        if (silencing)
            proxy.Freeze();
    }

    TestDatabase db;
    FreezingProxy proxy{3050}; // the test server's own port
    bool silencing = true;
    QString file;
    std::unique_ptr<TDM> dm;
};

// A save, an open of a declaration and a register refresh, each with the server silent:
// told within the bound, the save whole or absent, and each done once the server is back.
TEST_F(DbSilentServerTest, EachActionIsToldWithinTheBoundAndDoneOnceTheServerAnswers) {
    DM->Podatnik.Open();
    struct Case {
        const char* what;
        QString doing;
        std::function<void(DbSilentServerTest&)> action;
        std::function<void(DbSilentServerTest&)> afterwards;
    };
    const Case cases[] = {
        {"a new declaration's save, silent after its header", QStringLiteral("Zapis deklaracji"),
         [](DbSilentServerTest& t) { Save(11, 300_zl, [&] { t.Silence(); }); },
         [](DbSilentServerTest& t) {
             EXPECT_EQ(t.Stored(11), std::pair(std::optional(300_zl), std::optional(300_zl)));
         }},
        {"a stored declaration's save, silent at once", QStringLiteral("Zapis deklaracji"),
         [](DbSilentServerTest& t) {
             t.Silence();
             Save(10, 400_zl);
         },
         [](DbSilentServerTest& t) {
             EXPECT_EQ(t.Stored(10), std::pair(std::optional(400_zl), std::optional(400_zl)));
         }},
        {"a declaration's open",
         QStringLiteral("Odczyt deklaracji"),
         [](DbSilentServerTest& t) {
             t.Silence();
             TDM::Read read(*DM);
             OpenKwoty(10);
             EXPECT_EQ(GetKwota(10, 20), 100_zl);
             CloseKwoty();
         },
         {}},
        {"a register refresh",
         QStringLiteral("Odświeżenie wiersza wykazu"),
         [](DbSilentServerTest& t) {
             t.Silence();
             EXPECT_TRUE(DM->Podatnik.RefreshRow());
             EXPECT_EQ(DM->Podatnik.FieldByName(u"NAZWISKO").AsString(), QStringLiteral("Adamska"));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectToldWithinTheBound([&] { c.action(*this); }, c.doing);
        EXPECT_FALSE(DM->Saving());
        // Nothing of a save cut short is stored, as another connection sees it.
        EXPECT_EQ(Stored(11).first.has_value(), Stored(11).second.has_value());
        EXPECT_EQ(Stored(10), std::pair(std::optional(100_zl), std::optional(100_zl)));
        proxy.Thaw();
        silencing = false;
        // The server rolls back what the connection cut short left open as soon as the
        // go-between closes it, a moment after it passes again.
        QThread::msleep(500);
        c.action(*this); // tried again with the server back: the connection attaches again
        if (c.afterwards)
            c.afterwards(*this);
        if (c.afterwards) // the stored declaration back as it was, for the cases after
            Save(10, 100_zl);
        silencing = true;
    }
}

// A register row being edited when the server goes silent at "Zapisz": the row keeps what
// was typed, in its edit, and is saved by the same "Zapisz" once the server is back.
TEST_F(DbSilentServerTest, ARegisterRowKeepsWhatWasTypedAndIsSavedOnceTheServerAnswers) {
    Table& podatnik = DM->Podatnik;
    podatnik.Open();
    podatnik.Edit();
    podatnik.FieldByName(u"NAZWISKO").SetAsString(QStringLiteral("Nowakowska"));
    proxy.Freeze();
    ExpectToldWithinTheBound([&] { podatnik.Post(); }, QStringLiteral("Zapis danych"));
    EXPECT_EQ(podatnik.State(), DatasetState::Edit);
    EXPECT_EQ(podatnik.FieldByName(u"NAZWISKO").AsString(), QStringLiteral("Nowakowska"));
    proxy.Thaw();
    QThread::msleep(500);
    podatnik.Post();
    EXPECT_EQ(Scalar(QStringLiteral("select NAZWISKO from PODATNIK where PODATID = 1")).AsString(),
              QStringLiteral("Nowakowska"));
}

// The connection broken in the middle of a new declaration's save, found lost and attached
// again by the save's next statement (another connection's loss having been counted): the
// save fails as a whole, never committing its second part in a transaction of its own.
TEST_F(DbSilentServerTest, AConnectionAttachedAgainInTheMiddleOfASaveStoresNothingOfIt) {
    try {
        Save(12, 300_zl, [&] {
            proxy.DropHeld();
            QThread::msleep(300);
            fbapi::CountLostConnection();
        });
        ADD_FAILURE() << "a save went through a connection broken under it";
    } catch (const DbError& e) {
        EXPECT_TRUE(ConnectionLost(e)) << e.Message().toStdString();
    }
    EXPECT_FALSE(DM->Saving());
    EXPECT_EQ(Stored(12), std::pair(std::optional<Currency>(), std::optional<Currency>()));
}

// A statement kept on a transaction held open from one use to the next (an id drawn, a
// look-up), after another call was cut off: its next use connects again and runs it, never
// the form kept from the connection that was cut.
TEST_F(DbSilentServerTest, AKeptStatementsNextUseAfterACutOffCallConnectsAgain) {
    Transaction kept(&DM->Baza);
    kept.SetReadOnly(true);
    kept.StartTransaction();
    StoredProc proc(&DM->Baza, &kept);
    proc.StoredProcName = QStringLiteral("GETPITID");
    proc.ExecProc();
    const int first = proc.ParamByName(QStringLiteral("NUM")).AsInteger();
    DM->Podatnik.Open();
    proxy.Freeze();
    ExpectToldWithinTheBound([] { DM->Podatnik.RefreshRow(); }, QStringLiteral("Odświeżenie wiersza wykazu"));
    proxy.Thaw();
    QThread::msleep(500);
    proc.ExecProc();
    EXPECT_GT(proc.ParamByName(QStringLiteral("NUM")).AsInteger(), first);
}

} // namespace
