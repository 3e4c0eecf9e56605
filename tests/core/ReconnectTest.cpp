// A lost connection comes back: a Firebird server of the test's own (its own port, folder,
// lock files and users) is stopped and started again under a connected data module. The
// next action attaches again; while the server is away an action says so in Polish; once
// it is back, what was kept in memory is saved. Skipped only where the server package
// cannot run.

#include "core/DatabaseSettings.h"
#include "core/ValueStore.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "support/DirectSql.h"
#include "support/DmFixture.h"
#include "support/FreePort.h"
#include "support/HeaderRow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <ibase.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace currency_literals;

namespace {

const QString ServerProgram = QStringLiteral("/usr/sbin/firebird");
// The server's own files (plugins, character sets, messages), as the package installs them.
const QString ServerRoot = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");
const QString Password = QStringLiteral("ewidar-test");

bool Listening(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// A server of the test's own in a temporary folder: its configuration, lock files and
// security database live there, so it shares nothing with any other server.
class OwnServer {
public:
    // Why it cannot run here; empty when it is set up.
    QString SetUp() {
        for (const QString& needed : {ServerProgram, ServerRoot + QStringLiteral("/plugins")})
            if (!QFile::exists(needed))
                return needed + QStringLiteral(" is missing (package firebird3.0-server)");
        if (QStandardPathsIsql().isEmpty())
            return QStringLiteral("isql-fb is missing (package firebird3.0-utils)");
        if (!dir_.isValid() || (port_ = FreePort()) == 0)
            return QStringLiteral("no temporary folder or free port");
        const QDir root(dir_.path());
        for (const char* part : {"plugins", "lib", "UDF", "firebird.msg", "plugins.conf"})
            QFile::link(ServerRoot + u'/' + QLatin1String(part), root.filePath(QLatin1String(part)));
        // The character sets' library is found by its own path, which a link would change.
        root.mkdir(QStringLiteral("intl"));
        QFile::copy(ServerRoot + QStringLiteral("/intl/libfbintl.so"),
                    root.filePath(QStringLiteral("intl/libfbintl.so")));
        root.mkdir(QStringLiteral("lock"));
        WriteFile(root.filePath(QStringLiteral("databases.conf")), {});
        WriteFile(
            root.filePath(QStringLiteral("firebird.conf")),
            QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                           "SecurityDatabase = %2\nAuthServer = Srp\nUserManager = Srp\nUdfAccess = None\n")
                .arg(port_)
                .arg(root.filePath(QStringLiteral("security3.fdb")))
                .toUtf8());
        const QString security = root.filePath(QStringLiteral("security3.fdb"));
        if (!Isql({}, QStringLiteral("create database '%1' user SYSDBA;\n").arg(security)) ||
            !Isql({QStringLiteral("-user"), QStringLiteral("SYSDBA"), security},
                  QStringLiteral("create user SYSDBA password '%1';\ncommit;\n").arg(Password)))
            return QStringLiteral("the server's security database cannot be made: ") + error_;
        if (!Start())
            return QStringLiteral("the server does not start: ") + error_;
        return QString();
    }

    ~OwnServer() { Stop(); }

    bool Start() {
        server_.setProcessEnvironment(Environment());
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(ServerProgram, {QStringLiteral("-p"), QString::number(port_)});
        if (!server_.waitForStarted(10000)) {
            error_ = server_.errorString();
            return false;
        }
        for (int i = 0; i < 200 && server_.state() == QProcess::Running; ++i) {
            if (Listening(port_))
                return true;
            QThread::msleep(50);
        }
        error_ = QString::fromLocal8Bit(server_.readAll());
        return false;
    }

    // Ends the server as a crash or a power cut would: its connections break at once.
    void Stop() {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.kill();
        server_.waitForFinished(10000);
    }

    // A new database of this server, copied from `file`; its connection name.
    QString Place(const QString& file) {
        const QString path = QDir(dir_.path()).filePath(QStringLiteral("EWIDAR.FDB"));
        QFile::copy(file, path);
        return QStringLiteral("127.0.0.1/%1:%2").arg(port_).arg(path);
    }

private:
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FIREBIRD"), dir_.path());
        env.insert(QStringLiteral("FIREBIRD_LOCK"), QDir(dir_.path()).filePath(QStringLiteral("lock")));
        env.remove(QStringLiteral("ISC_USER"));
        env.remove(QStringLiteral("ISC_PASSWORD"));
        return env;
    }

    static QString QStandardPathsIsql() {
        for (const char* name : {"/usr/bin/isql-fb", "/usr/bin/isql"})
            if (QFile::exists(QLatin1String(name)))
                return QLatin1String(name);
        return QString();
    }

    bool Isql(const QStringList& args, const QString& script) {
        QProcess isql;
        isql.setProcessEnvironment(Environment());
        isql.setProcessChannelMode(QProcess::MergedChannels);
        isql.start(QStandardPathsIsql(), QStringList{QStringLiteral("-q")} + args);
        isql.write(script.toUtf8());
        isql.closeWriteChannel();
        const bool ok = isql.waitForFinished(60000) && isql.exitCode() == 0;
        error_ = QString::fromLocal8Bit(isql.readAll());
        return ok && error_.trimmed().isEmpty();
    }

    static void WriteFile(const QString& path, const QByteArray& text) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }

    QTemporaryDir dir_;
    int port_ = 0;
    QProcess server_;
    QString error_;
};

class ReconnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString missing = server.SetUp();
        if (!missing.isEmpty())
            GTEST_SKIP() << "the Firebird server cannot run here: " << missing.toStdString();
        name = server.Place(template_.Path());
        dm = std::make_unique<TDM>();
        DM = dm.get();
        DM->Connect(name, QStringLiteral("SYSDBA"), Password);
    }

    void TearDown() override {
        dm.reset();
        DM = nullptr;
    }

    // A declaration's header and one amount, saved as one unit.
    static void SaveDeclaration(int id, Currency amount) {
        TDM::Save save(*DM);
        EditOrInsertHeader({.PitId = id, .PodatId = 3});
        DM->Pity.FieldByName(u"URZAD").SetAsString(QStringLiteral("US Gdańsk"));
        DM->Pity.Post();
        ClosePity();
        OpenKwoty(id);
        SetKwota(id, 20, amount);
        CloseKwoty();
        save.Commit();
    }

    static Currency Stored(int id) {
        return Scalar(QStringLiteral("select KWOTA from KWOTY where PITID = %1 and POLE = 20").arg(id))
            .AsCurrency();
    }

    TestDatabase template_; // the template copied onto the server
    OwnServer server;
    QString name;
    std::unique_ptr<TDM> dm;
};

TEST_F(ReconnectTest, TheNextActionAfterAServerRestartAttachesAgainAndSaves) {
    Exec(QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (1, 'Adamska', 'Ewa')"));
    Exec(QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (2, 'Nowak', 'Jan')"));
    DM->Podatnik.Open();
    ASSERT_TRUE(DM->Podatnik.Locate(QStringLiteral("PodatId"), FieldValue(2)));
    SaveDeclaration(10, 100_zl);

    server.Stop();
    ASSERT_TRUE(server.Start());
    SaveDeclaration(10, 200_zl); // the open screen's data, kept in memory across the restart
    EXPECT_EQ(Stored(10), 200_zl);
    ASSERT_TRUE(DM->Podatnik.Active()) << "the registers are read again";
    EXPECT_EQ(DM->Podatnik.FieldByName(u"NAZWISKO").AsString(), QStringLiteral("Nowak"));
}

// The register editor's "Zapisz" after a restart: the change (or the new row) is written
// while the connection attaches again, and the register keeps every row, on the one saved.
TEST_F(ReconnectTest, ARegisterRowSavedAcrossARestartKeepsItsPlaceAndTheWholeRegister) {
    for (const bool inserting : {false, true}) {
        SCOPED_TRACE(inserting ? "new row" : "changed row");
        Table& podatnik = DM->Podatnik;
        podatnik.Close();
        Exec(QStringLiteral("delete from PODATNIK"));
        for (const auto& [id, surname] : {std::pair{1, "Adamska"}, {2, "Nowak"}, {3, "Zając"}})
            Exec(QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Ewa')"),
                 {FieldValue(id), FieldValue(QString::fromUtf8(surname))});
        podatnik.Open();
        ASSERT_TRUE(podatnik.Locate(QStringLiteral("PodatId"), FieldValue(2)));
        const int id = inserting ? 4 : 2;
        if (inserting) {
            podatnik.Insert();
            podatnik.FieldByName(u"PODATID").SetAsInteger(id);
            podatnik.FieldByName(u"IMIE1").SetAsString(QStringLiteral("Jan"));
        } else {
            podatnik.Edit();
        }
        podatnik.FieldByName(u"NAZWISKO").SetAsString(QStringLiteral("Nowakowska"));

        server.Stop();
        ASSERT_TRUE(server.Start());
        podatnik.Post();

        EXPECT_EQ(
            Scalar(QStringLiteral("select NAZWISKO from PODATNIK where PODATID = %1").arg(id)).AsString(),
            QStringLiteral("Nowakowska"));
        ASSERT_TRUE(podatnik.Active());
        EXPECT_EQ(podatnik.RecordCount(), inserting ? 4 : 3);
        EXPECT_EQ(podatnik.FieldByName(u"PODATID").AsInteger(), id);
        EXPECT_EQ(podatnik.FieldByName(u"NAZWISKO").AsString(), QStringLiteral("Nowakowska"));
        // The editor reads the saved row back: it is there, not taken for a deleted one.
        EXPECT_TRUE(podatnik.RefreshRow());
        EXPECT_EQ(podatnik.RecordCount(), inserting ? 4 : 3);
        EXPECT_EQ(podatnik.FieldByName(u"NAZWISKO").AsString(), QStringLiteral("Nowakowska"));
    }
}

// The declarations list of a client stays open while an entry screen saves across a
// restart: once the save has attached again, the list shows its rows, on the same one.
TEST_F(ReconnectTest, ADeclarationSavedAcrossARestartLeavesTheListOfDeclarationsWhole) {
    SaveDeclaration(10, 100_zl);
    SaveDeclaration(11, 100_zl);
    SaveDeclaration(12, 100_zl);
    Transaction trList(&DM->Baza);
    Query list(&DM->Baza, &trList);
    list.SetSQL({QStringLiteral("select PITID, URZAD from PITY where PODATID = :PodatId order by PITID")});
    list.ParamByName(QStringLiteral("PodatId")) = 3;
    trList.StartTransaction();
    list.Open();
    ASSERT_EQ(list.RecordCount(), 3);
    list.SetCurrentIndex(1);

    server.Stop();
    ASSERT_TRUE(server.Start());
    SaveDeclaration(11, 250_zl);

    EXPECT_EQ(Stored(11), 250_zl);
    ASSERT_TRUE(list.Active());
    EXPECT_EQ(list.RecordCount(), 3);
    EXPECT_EQ(list.FieldByName(u"PITID").AsInteger(), 11);
}

TEST_F(ReconnectTest, WhileTheServerIsAwayEachActionSaysSoAndOnceItIsBackTheSaveLands) {
    SaveDeclaration(10, 100_zl);
    server.Stop();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            SaveDeclaration(10, 300_zl);
            ADD_FAILURE() << "saved with the server stopped";
        } catch (const DbError& e) {
            EXPECT_TRUE(ConnectionLost(e)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Brak połączenia z bazą danych ") + name))
                << e.Message().toStdString();
            // One Polish text, then the engine's own once: no second text nested inside.
            EXPECT_EQ(e.Message().count(QStringLiteral("Komunikat bazy danych")), 1)
                << e.Message().toStdString();
            EXPECT_FALSE(e.Detail().contains(QStringLiteral("Połączenie"))) << e.Message().toStdString();
        }
        EXPECT_FALSE(DM->Saving());
    }
    ASSERT_TRUE(server.Start());
    SaveDeclaration(10, 300_zl);
    EXPECT_EQ(Stored(10), 300_zl);
}

// A settings file naming only the database: the default login is taken, and a server that
// refuses it says so; the keys "Uzytkownik" and "Haslo" override it.
TEST_F(ReconnectTest, ASettingsFileNamingOnlyTheDatabaseTakesTheDefaultLoginAndARefusalSaysSo) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ewidar.ini"));
    const auto write = [&](const QString& text) {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    };
    write(QStringLiteral("[Baza]\nPlik=%1\n").arg(name));
    const DatabaseSettings plikOnly = ReadDatabaseSettings(ini);
    EXPECT_FALSE(plikOnly.User.isEmpty());
    EXPECT_FALSE(plikOnly.Password.isEmpty());
    Database db;
    db.DatabaseName = plikOnly.Path;
    db.UserName = plikOnly.User;
    db.Password = plikOnly.Password;
    try {
        db.Connect(); // this server's administrator has a password of its own
        ADD_FAILURE() << "the server took the default login";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.HasCode(isc_login)) << e.Message().toStdString();
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("Serwer bazy danych nie przyjął użytkownika lub hasła.")))
            << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(plikOnly.Password));
    }

    write(QStringLiteral("[Baza]\nPlik=%1\nUzytkownik=SYSDBA\nHaslo=%2\n").arg(name, Password));
    const DatabaseSettings given = ReadDatabaseSettings(ini);
    db.UserName = given.User;
    db.Password = given.Password;
    db.Connect();
    EXPECT_TRUE(db.Connected());
}

TEST_F(ReconnectTest, AReadHeldAcrossTheRestartFailsOnceInPolishThenReadsAgain) {
    Exec(QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (1, 'Adamska', 'Ewa')"));
    DM->Podatnik.Open(); // the register's transaction stays open across the restart
    server.Stop();
    ASSERT_TRUE(server.Start());
    DM->Podatnik.Close();
    try {
        DM->Podatnik.Open();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Połączenie z bazą danych zostało przerwane")))
            << e.Message().toStdString();
    }
    DM->Podatnik.Close();
    DM->Podatnik.Open();
    EXPECT_EQ(DM->Podatnik.FieldByName(u"NAZWISKO").AsString(), QStringLiteral("Adamska"));
}

} // namespace
