// Start-up, the main window's settings file and shutdown.

#include "ShellFixture.h"
#include "core/PrintSettings.h"
#include "core/WindowPlacement.h"
#include "platform/IniFile.h"
#include "shell/TEwidarFrm.h"
#include "shell/TFirmaFrm.h"
#include "shell/TMainForm.h"
#include "shell/TPodatnikFrm.h"
#include "support/FreePort.h"
#include "support/ProgramCopy.h"
#include "support/SilentServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <ibase.h>
#include <netinet/in.h>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using StartupTest = ShellFixture;

const QString Detail = QStringLiteral("\r\rKomunikat bazy danych:\r");

// Files of the test's own that are no database the program can use, in a folder a
// server on this machine may read too.
struct BadFiles {
    QTemporaryDir dir;
    QString missing, text, empty, shortText, cut, folder, readOnly, noOne, loop, loopedFolder, tooLong;

    // `database`: a database of the program, copied to make a cut-short and a read-only one.
    explicit BadFiles(const QString& database) {
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        const auto made = [&](const char* name, const QByteArray& bytes, QFileDevice::Permissions rights) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            QFile::setPermissions(path, rights);
            return path;
        };
        QFile whole(database);
        EXPECT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray copy = whole.readAll();
        const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther;
        const auto readers = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        missing = dir.filePath(QStringLiteral("BRAK/EWIDAR.FDB"));
        text = made("NOTATKI.FDB",
                    QByteArray("To jest zwykły plik tekstowy, nie baza danych.\n").repeated(400), everyone);
        empty = made("PUSTY.FDB", {}, everyone);
        shortText = made("KROTKI.FDB", "Notatka\n", everyone);
        cut = made("UCIETA.FDB", copy.left(8192), everyone);
        readOnly = made("TYLKODOODCZYTU.FDB", copy, readers);
        noOne = made("ZAMKNIETA.FDB", copy, {});
        folder = dir.filePath(QStringLiteral("FOLDER.FDB"));
        QDir().mkpath(folder);
        // Links leading round in a loop: two naming each other, a folder of the path one.
        loop = dir.filePath(QStringLiteral("PETLA.FDB"));
        EXPECT_TRUE(QFile::link(dir.filePath(QStringLiteral("PETLA2.FDB")), loop));
        EXPECT_TRUE(QFile::link(loop, dir.filePath(QStringLiteral("PETLA2.FDB"))));
        const QString loopingFolder = dir.filePath(QStringLiteral("BAZY"));
        EXPECT_TRUE(QFile::link(QStringLiteral("BAZY"), loopingFolder));
        loopedFolder = loopingFolder + QStringLiteral("/EWIDAR.FDB");
        tooLong = dir.filePath(QString(300, u'B') + QStringLiteral("/EWIDAR.FDB"));
    }
};

const QString NoSuchFile = QStringLiteral("Nie ma takiego pliku bazy danych.");
const QString NotADatabase = QStringLiteral("Ten plik nie jest bazą danych albo jest uszkodzony.");
const QString ReadOnly = QStringLiteral("Plik bazy danych jest tylko do odczytu.");
const QString NoRights = QStringLiteral("Brak uprawnień do pliku bazy danych albo do bazy.");
const QString LinksLoop = QStringLiteral(
    "Nie można otworzyć pliku bazy danych: dowiązania symboliczne na jego ścieżce tworzą pętlę.");
const QString TooLong =
    QStringLiteral("Ścieżka pliku bazy danych jest za długa albo ma za długą nazwę folderu lub pliku.");

struct StartCase {
    std::string what;
    std::optional<QString> settings; // none: no settings file at all
    QString named;                   // the database named in the message
    QString cause;                   // how the cause begins
    bool engineText = true;
};

// What the message's first line names where no database is named: the settings file.
QString SettingsNamed(const QString& settingsFile) {
    return QStringLiteral("plik ustawień ") + settingsFile;
}

// The settings file naming `path` with `user` and `password`.
QString Plik(const QString& path, const QString& user = QStringLiteral("SYSDBA"),
             const QString& password = QStringLiteral("sekretne")) {
    return QStringLiteral("[Baza]\nPlik=%1\nUzytkownik=%2\nHaslo=%3\n").arg(path, user, password);
}

// Each start that cannot reach a database: the message names the database and the cause,
// then the engine's own text; the program ends. Nothing was being saved, and none says so.
void ExpectCauses(const QString& settingsFile, RecordingPrompt& prompt, const std::vector<StartCase>& cases) {
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(settingsFile);
        QDir(settingsFile).removeRecursively();
        if (c.settings && c.settings->isNull())
            QDir().mkpath(settingsFile); // a settings file that cannot be read: a folder
        else if (c.settings) {
            QFile file(settingsFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.settings->toUtf8());
        }
        prompt.Clear();
        EXPECT_EQ(RunApplication(settingsFile), 1); // returns at once: no message loop
        ASSERT_EQ(prompt.Messages().size(), 1u);
        const auto& shown = prompt.Messages()[0];
        EXPECT_EQ(shown.kind, RecordingPrompt::Shown::Kind::Warning);
        EXPECT_EQ(shown.caption, QStringLiteral("Uwaga"));
        const QString head =
            QStringLiteral("Nie udało się połączyć z bazą: ") + c.named + QStringLiteral("\r\r");
        EXPECT_TRUE(shown.text.startsWith(head + c.cause)) << shown.text.toStdString();
        EXPECT_EQ(shown.text.contains(Detail), c.engineText) << shown.text.toStdString();
        EXPECT_FALSE(shown.text.contains(QStringLiteral("Nic nie zostało"))) << shown.text.toStdString();
        EXPECT_FALSE(shown.text.contains(QStringLiteral("Panelu Sterowania")));
        EXPECT_FALSE(shown.text.contains(QStringLiteral("sekretne")));
    }
    QDir(settingsFile).removeRecursively();
}

TEST_F(StartupTest, TheFailureMessageNamesTheCauseAndTheProgramEnds) {
    // A database of Firebird without the program's tables.
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString foreign = files.filePath(QStringLiteral("INNA.FDB"));
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        GTEST_SKIP() << "isql-fb is not installed";
    {
        QProcess create;
        create.setProcessChannelMode(QProcess::MergedChannels);
        create.start(isql, {QStringLiteral("-q")});
        create.write(QStringLiteral("create database '%1' user 'SYSDBA';\n").arg(foreign).toUtf8());
        create.closeWriteChannel();
        ASSERT_TRUE(create.waitForFinished(60000));
        ASSERT_TRUE(QFile::exists(foreign)) << create.readAll().toStdString();
    }
    const BadFiles bad(db.Path());
    const QString noServer = QStringLiteral("127.0.0.1/%1:%2").arg(FreePort()).arg(db.Path());
    const SilentServer silent;
    ASSERT_NE(silent.Port(), 0);
    const QString silentServer = QStringLiteral("127.0.0.1/%1:%2").arg(silent.Port()).arg(db.Path());
    const UnreachableServer unreachable;
    ASSERT_NE(unreachable.Port(), 0);
    const QString unreachableServer =
        QStringLiteral("127.0.0.1/%1:%2").arg(unreachable.Port()).arg(db.Path());
    const ForeignServer foreignServer;
    ASSERT_NE(foreignServer.Port(), 0);
    const QString webServer = QStringLiteral("127.0.0.1/%1:%2").arg(foreignServer.Port()).arg(db.Path());
    // The database's folder locked by another process, as a copy of the program opening the
    // database holds it for a moment.
    const QString folder = QFileInfo(db.Path()).path();
    const int folderHeld = ::open(folder.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folderHeld, 0);
    ASSERT_EQ(::flock(folderHeld, LOCK_EX), 0);
    const QString settingsLine = QStringLiteral("w sekcji [Baza] pliku %1").arg(settingsFile);
    const QString advice =
        QStringLiteral("Należy wskazać właściwy plik bazy w kluczu \"Plik\" ") + settingsLine + u'.';
    // Every cause told well within the client library's own wait for a silent server (three
    // minutes).
    QElapsedTimer told;
    told.start();
    ExpectCauses(
        settingsFile, prompt,
        {
            {"no settings file", std::nullopt, SettingsNamed(settingsFile),
             QStringLiteral(
                 "Brak pliku ustawień %1.\rNależy go utworzyć i w sekcji [Baza] w kluczu \"Plik\" podać "
                 "ścieżkę do bazy danych.")
                 .arg(settingsFile),
             false},
            {"a settings file that cannot be read", QString(), SettingsNamed(settingsFile),
             QStringLiteral("Nie można odczytać pliku ustawień %1.\r").arg(settingsFile), false},
            {"no key \"Plik\"", QStringLiteral("[Baza]\nUzytkownik=sysdba\n"), SettingsNamed(settingsFile),
             QStringLiteral(
                 "W pliku ustawień %1 brak klucza \"Plik\" w sekcji [Baza].\rNależy w nim podać ścieżkę do "
                 "bazy danych.")
                 .arg(settingsFile),
             false},
            {"no such file", Plik(bad.missing), bad.missing,
             NoSuchFile + QStringLiteral("\rNależy wskazać istniejący plik bazy w kluczu \"Plik\" ") +
                 settingsLine},
            {"a text file", Plik(bad.text), bad.text, NotADatabase},
            {"a short text file", Plik(bad.shortText), bad.shortText, NotADatabase},
            {"an empty file", Plik(bad.empty), bad.empty, NotADatabase},
            {"a database cut short", Plik(bad.cut), bad.cut, NotADatabase},
            {"a folder", Plik(bad.folder), bad.folder, NotADatabase},
            {"a read-only file", Plik(bad.readOnly), bad.readOnly, ReadOnly},
            {"a file no one may read", Plik(bad.noOne), bad.noOne, NoRights},
            // Never handed to the engine, whose own look at a looping path ends the program:
            // told by the file alone, without the engine's text.
            {"links in a loop", Plik(bad.loop), bad.loop, LinksLoop + u'\r' + advice, false},
            {"a looping folder", Plik(bad.loopedFolder), bad.loopedFolder, LinksLoop, false},
            {"links in a loop on this machine's server", Plik(QStringLiteral("localhost:") + bad.loop),
             QStringLiteral("localhost:") + bad.loop, LinksLoop, false},
            {"a folder's name over 255 characters", Plik(bad.tooLong), bad.tooLong, TooLong + u'\r', false},
            {"the same on this machine's server", Plik(QStringLiteral("localhost:") + bad.tooLong),
             QStringLiteral("localhost:") + bad.tooLong, TooLong, false},
            {"a database without the program's tables", Plik(foreign), foreign,
             QStringLiteral("To nie jest baza danych programu Ewidar: brak w niej tabel programu.")},
            {"no server answering", Plik(noServer), noServer,
             QStringLiteral("Serwer baz danych Firebird nie odpowiada.")},
            // Told once the attach's wait for the server's first answer is over.
            {"a server that takes the connection and never answers", Plik(silentServer), silentServer,
             QStringLiteral("Serwer baz danych Firebird nie odpowiada.")},
            // Told after the same wait, where the system would try to connect for minutes.
            {"a server whose connection is never taken", Plik(unreachableServer), unreachableServer,
             QStringLiteral("Serwer baz danych Firebird nie odpowiada."), false},
            {"another program on the server's port", Plik(webServer), webServer,
             QStringLiteral(
                 "Na porcie %1 serwera 127.0.0.1 odpowiada program, który nie jest serwerem baz "
                 "danych Firebird.\rNależy sprawdzić nazwę serwera i numer portu w kluczu \"Plik\" ")
                     .arg(foreignServer.Port()) +
                 settingsLine},
            {"the database's folder locked by another process", Plik(db.Path()), db.Path(),
             QStringLiteral("Folder bazy danych %1 jest zablokowany przez inny proces").arg(folder), false},
        });
    ::close(folderHeld);
    EXPECT_LT(told.elapsed(), 60000);
}

// The same files named through a Firebird server on this machine's loopback, which runs as a
// user of its own: the program looks at the file itself where the engine's code says
// nothing more than that the server could not open, read or write it. Files that are not a
// whole database (text, empty, cut short) are not handed to the shared server: a damaged
// file can bring the server down for every other test; the same look at the file tells
// them in the local cases above.
TEST_F(StartupTest, TheCauseOfAServerDatabaseOnThisMachineIsToldByItsFile) {
    const QString host = qEnvironmentVariable("EWIDAR_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "no Firebird server named in EWIDAR_TEST_SERVER";
    const QString user = qEnvironmentVariable("EWIDAR_TEST_SERVER_USER");
    const QString password = qEnvironmentVariable("EWIDAR_TEST_SERVER_PASSWORD");
    const BadFiles bad(db.Path());
    const auto on = [&](const QString& path) { return host + u':' + path; };
    const auto plik = [&](const QString& path) { return Plik(on(path), user, password); };
    ExpectCauses(settingsFile, prompt,
                 {
                     {"no such file", plik(bad.missing), on(bad.missing), NoSuchFile},
                     {"a folder", plik(bad.folder), on(bad.folder), NotADatabase},
                     {"a read-only file", plik(bad.readOnly), on(bad.readOnly), ReadOnly},
                     {"a file no one may read", plik(bad.noOne), on(bad.noOne), NoRights},
                 });
}

const QString HeldElsewhere =
    QString::fromUtf8("Baza danych jest otwarta w innej uruchomionej kopii programu Ewidar\r"
                      "(albo w innym programie, który korzysta z tego pliku bazy).\r"
                      "Należy pracować w tamtej kopii albo ją zamknąć i uruchomić program ponownie.\r"
                      "\r"
                      "Komunikat bazy danych:\r");

// The causes told by the engine's codes alone, for databases whose file this machine cannot
// look at (a server elsewhere, a name the engine resolves itself) and for the codes files of
// the test's own cannot make here, each with the engine's text after it.
TEST_F(StartupTest, TheCauseIsChosenByTheEnginesCodes) {
    ConnectFailure failure;
    failure.Settings.File = QStringLiteral("/program/Ewidar.ini");
    failure.Settings.FileFound = true;
    failure.Settings.FileRead = true;
    const QString engine = QStringLiteral("the engine's own words");
    const QString server = QStringLiteral("serwer:/dane/EWIDAR.FDB");
    const QString local = QStringLiteral("EWIDAR.FDB"); // a name the engine resolves
    struct Case {
        const char* what;
        QString database;
        std::vector<std::intptr_t> codes;
        std::vector<std::intptr_t> system;
        QString cause;
    };
    const Case cases[] = {
        {"held by another program",
         local,
         {isc_io_error, isc_already_opened},
         {},
         HeldElsewhere.chopped(Detail.size())},
        {"a refused login",
         server,
         {isc_login},
         {},
         QStringLiteral(
             "Serwer bazy danych nie przyjął użytkownika lub hasła.\rNależy podać właściwe w kluczach "
             "\"Uzytkownik\" i \"Haslo\" w sekcji [Baza] pliku /program/Ewidar.ini.")},
        {"no such local file", local, {isc_io_error, isc_io_open_err}, {ENOENT}, NoSuchFile},
        {"a read-only file system", local, {isc_io_error, isc_io_open_err}, {EROFS}, ReadOnly},
        {"no rights to a local file", local, {isc_io_error, isc_io_open_err}, {EACCES}, NoRights},
        {"a local file that cannot be read",
         local,
         {isc_io_error, isc_io_read_err},
         {EIO},
         QStringLiteral("Błąd odczytu lub zapisu pliku bazy danych.\r\r")},
        {"a damaged database", server, {isc_db_corrupt}, {}, NotADatabase},
        {"a server's file it cannot open",
         server,
         {isc_io_error, isc_io_open_err},
         {},
         QStringLiteral("Serwer bazy danych nie może otworzyć pliku bazy danych: nie ma takiego pliku albo "
                        "serwer nie ma do niego uprawnień.")},
        {"a server's file it cannot read", server, {isc_io_error, isc_io_read_err}, {}, NotADatabase},
        {"a server's file it may not write", server, {isc_no_priv}, {}, NoRights},
        {"a server's path whose links loop", server, {isc_io_error, isc_io_open_err}, {ELOOP}, LinksLoop},
        {"a server's path too long", server, {isc_io_error, isc_io_open_err}, {ENAMETOOLONG}, TooLong},
        {"a full disk",
         local,
         {isc_io_error, isc_io_write_err},
         {ENOSPC},
         QStringLiteral("Brak miejsca na dysku, na którym leży baza danych.\rNależy zwolnić miejsce")},
        {"anything else",
         server,
         {isc_random},
         {},
         QStringLiteral("Baza danych nie wykonała tej operacji.\r\r")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        failure.Settings.Path = c.database;
        failure.Error.emplace(DbFailureText(c.codes, c.system), c.codes, engine, c.system);
        const QString text = ConnectFailureMessage(failure);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Nie udało się połączyć z bazą: ") + c.database + "\r\r" +
                                    c.cause))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(Detail + engine)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Nic nie zostało"))) << text.toStdString();
    }
}

// A second program holding the local database file, as a second running copy would: the
// copy started now says so, with the engine's message, and ends.
TEST_F(StartupTest, ADatabaseOpenInAnotherRunningProgramIsNamedAsTheCause) {
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        GTEST_SKIP() << "isql-fb is not installed";
    WriteFile(settingsFile, "[Baza]\nPlik=" + db.Path().toUtf8() + "\nUzytkownik=SYSDBA\nHaslo=sekretne\n");
    QProcess other;
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(isql, {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), db.Path()});
    ASSERT_TRUE(other.waitForStarted());
    other.write("SELECT 'OTWARTA' FROM RDB$DATABASE;\n");
    QByteArray said;
    while (!said.contains("\nOTWARTA") && other.waitForReadyRead(10000))
        said += other.readAll();
    ASSERT_TRUE(said.contains("\nOTWARTA")) << said.constData();

    EXPECT_EQ(RunApplication(settingsFile), 1);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    const QString text = prompt.Messages()[0].text;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Nie udało się połączyć z bazą: ") + db.Path() + "\r\r" +
                                HeldElsewhere))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("already opened"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("sekretne")));

    other.closeWriteChannel();
    EXPECT_TRUE(other.waitForFinished(10000));
    // Once the other program has let the file go, this one opens it.
    EXPECT_TRUE(Start());
}

// Two copies of the program started at the same moment on one local database file: one
// shows its main window, the other says the database is open in another copy (a run whose
// start-up failure message is open ends with 1 on a signal, one with its main window with
// 0, one still starting is ended by the signal itself). Each pair is given far longer than
// its start takes.
TEST_F(StartupTest, TwoCopiesStartedTogetherShowOneMainWindowAndOneMessage) {
#ifndef EWIDAR_PROGRAM
    GTEST_SKIP() << "the program is not built";
#else
    const ProgramCopy copy(QStringLiteral(EWIDAR_PROGRAM), "[Baza]\nPlik=" + db.Path().toUtf8() +
                                                               "\nUzytkownik=" + db.User().toUtf8() +
                                                               "\nHaslo=" + db.Password().toUtf8() + "\n");
    for (int pair = 1; pair <= 2; ++pair) {
        SCOPED_TRACE(pair);
        const auto first = copy.Start();
        const auto second = copy.Start();
        std::this_thread::sleep_for(std::chrono::seconds(15));
        std::multiset<int> answers;
        for (QProcess* run : {first.get(), second.get()}) {
            ::kill(static_cast<pid_t>(run->processId()), SIGTERM);
            EXPECT_TRUE(run->waitForFinished(20000));
            EXPECT_EQ(run->exitStatus(), QProcess::NormalExit);
            answers.insert(run->exitStatus() == QProcess::NormalExit ? run->exitCode() : -1);
            ProgramCopy::Kill(*run);
        }
        EXPECT_EQ(answers, (std::multiset<int>{0, 1}));
    }
#endif
}

// A run of the program ended from outside once `done` holds (checked every millisecond),
// or after ten seconds; its answer, and whether `done` came to hold.
std::pair<int, bool> RunUntil(const QString& settingsFile, const std::function<bool()>& done) {
    bool held = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!held && MainForm && done()) {
            held = true;
            EndedBySystem();
        }
    });
    poll.start(1);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(10000);
    const int answer = RunApplication(settingsFile);
    return {answer, held};
}

// The companies' tab is not the one shown at start: in a run of the program that register
// is opened once the main window has been painted, then shown, as is the icon's largest
// size; one that cannot be read then ends the run with the start's failure message.
TEST_F(StartupTest, TheCompaniesAreOpenedOnceTheMainWindowHasBeenPainted) {
    FillDatabase({{QStringLiteral("insert into FIRMY (PODATID, NAZWA) values (:ID, :N)"),
                   {{4, QStringLiteral("Agro-Rol S.A.")}}}});
    const auto [answer, shown] = RunUntil(settingsFile, [] {
        const QModelIndex first = MainForm->GridFirma->model()->index(0, 0);
        return first.data().toString() == QStringLiteral("Agro-Rol S.A.") &&
               QApplication::windowIcon().availableSizes().contains(QSize(256, 256));
    });
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompt.Messages().empty());

    FillDatabase({{QStringLiteral("alter table FIRMY alter column NAZWA to NAZWA_DAWNA")}});
    const auto [failed, never] = RunUntil(settingsFile, [] { return false; });
    EXPECT_EQ(failed, 1);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    const QString text = prompt.Messages()[0].text;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Nie udało się połączyć z bazą: ") + db.Path() + "\r\r"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NAZWA"))) << text.toStdString();
    EXPECT_EQ(DM, nullptr);
    EXPECT_EQ(MainForm, nullptr);
}

// The program's own start: the taxpayers are read on a thread of their own while the main
// window is made; the window shows nothing of them until the connection is done, then
// stands on the first row, marked, and on the first company once that register is opened;
// the editors and the declarations list are made only when first used, under the main
// window, and go with the rest at the end.
TEST_F(StartupTest, TheMainWindowMadeWhileTheRegistersAreReadShowsThemOnceConnected) {
    FillDatabase(
        {{QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')"),
          {{1, QStringLiteral("Nowak")}, {2, QStringLiteral("Kowalski")}, {3, QStringLiteral("Żak")}}},
         {QStringLiteral("insert into FIRMY (PODATID, NAZWA) values (:ID, :N)"),
          {{4, QStringLiteral("Agro-Rol S.A.")}}}});
    StartupObjects started(settingsFile);
    started.MakeWindows();
    QAbstractItemModel* taxpayers = MainForm->GridPodat->model();
    EXPECT_EQ(taxpayers->rowCount(), 0);
    EXPECT_EQ(PodatnikFrm.Made(), nullptr);
    EXPECT_EQ(EwidarFrm.Made(), nullptr);
    EXPECT_EQ(FirmaFrm.Made(), nullptr);

    ConnectFailure failure;
    ASSERT_TRUE(started.Connect(&failure));
    EXPECT_EQ(taxpayers->rowCount(), 3);
    // The companies' tab is not the one shown first: that register comes after.
    EXPECT_EQ(MainForm->GridFirma->model()->rowCount(), 0);
    ASSERT_TRUE(started.FinishRegisters(&failure));
    EXPECT_EQ(MainForm->GridFirma->model()->rowCount(), 1);
    EXPECT_EQ(MainForm->GridPodat->currentIndex().row(), 0);
    EXPECT_EQ(MainForm->GridPodat->currentIndex().data().toString(), QStringLiteral("Kowalski"));
    EXPECT_EQ(taxpayers->headerData(0, Qt::Vertical).toString(), QStringLiteral("\u25B8"));
    // Moving on repaints the first row's mark away, not only the second row's.
    QSignalSpy marks(taxpayers, &QAbstractItemModel::headerDataChanged);
    DM->Podatnik.Next();
    std::set<int> repainted;
    for (const QList<QVariant>& changed : marks)
        for (int row = changed[1].toInt(); row <= changed[2].toInt(); ++row)
            repainted.insert(row);
    EXPECT_EQ(repainted, (std::set<int>{0, 1}));
    EXPECT_EQ(taxpayers->headerData(0, Qt::Vertical).toString(), QString());

    TPodatnikFrm* editor = PodatnikFrm;
    EXPECT_EQ(PodatnikFrm.Made(), editor);
    EXPECT_EQ(editor->parentWidget(), MainForm);
    EXPECT_EQ(FirmaFrm.Made(), nullptr);
    started.Destroy();
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(DM, nullptr);
    EXPECT_EQ(PodatnikFrm.Made(), nullptr);
}

TEST_F(StartupTest, TheMainWindowOpensAtItsPlacementAndWritesItBackWithThePrintSettings) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(DM->Podatnik.Active());
    EXPECT_TRUE(DM->Firmy.Active());
    // No settings file of its own yet: the defaults.
    EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Ewidar 3.0"));
    EXPECT_EQ(MainForm->PageControl1->currentWidget(), MainForm->TabPodat);
    EXPECT_EQ(QRect(MainForm->pos(), MainForm->size()), QRect(30, 70, 726, 450));
    EXPECT_EQ(PrintFontName, QStringLiteral("Arial"));
    EXPECT_EQ(PrintFontSize, 11);
    EXPECT_FALSE(PrintShading);

    MainForm->move(44, 55);
    MainForm->resize(700, 500);
    PrintFontSize = 12;
    PrintFontName = QStringLiteral("Liberation Serif");
    PrintShading = true;
    Stop();
    {
        const IniFile ini(TMainForm::SettingsPath());
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Left"), 0), 44);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Top"), 0), 55);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Width"), 0), 700);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Height"), 0), 500);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Config"), QStringLiteral("Cien"), QString()),
                  QStringLiteral("1"));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Font"), QStringLiteral("Size"), 0), 12);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Font"), QStringLiteral("Name"), QString()),
                  QStringLiteral("Liberation Serif"));
    }
    // The settings file lives in the user's configuration folder, not beside the program.
    EXPECT_TRUE(TMainForm::SettingsPath().startsWith(config.path()));

    PrintFontSize = 9;
    PrintShading = false;
    ASSERT_TRUE(Start());
    EXPECT_EQ(QRect(MainForm->pos(), MainForm->size()), QRect(44, 55, 700, 500));
    EXPECT_EQ(PrintFontSize, 12);
    EXPECT_TRUE(PrintShading);
}

// A settings file edited by hand or written on another screen: the main window opens on
// the screen, in the standard size when the size read is none a window can have; a font
// size outside 6 to 15 points and an empty font name take their defaults, and what is
// written back is as sound. The file and its folder are the user's own.
TEST_F(StartupTest, SettingsOutsideTheScreenAndFontSizesOutOfRangeAreBroughtBack) {
    struct Case {
        const char* size;
        const char* name;
        const char* width;
        const char* height;
        QString font; // the font name taken
    };
    const Case cases[] = {
        {"0", "", "-5", "2147483647", QStringLiteral("Arial")},
        {"100000", "   ", "0", "300", QStringLiteral("Arial")},
        {"-3", "Liberation Serif", "16777216", "400", QStringLiteral("Liberation Serif")},
        {"24", "Arial", "0", "0", QStringLiteral("Arial")}, // beyond the font dialog's sizes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        QDir().mkpath(QFileInfo(TMainForm::SettingsPath()).absolutePath());
        WriteFile(TMainForm::SettingsPath(), QByteArray("[Form]\nTop=-99999\nLeft=-99999\nWidth=") + c.width +
                                                 "\nHeight=" + c.height + "\n[Font]\nSize=" + c.size +
                                                 "\nName=" + c.name + "\n");
        ASSERT_TRUE(Start());
        const QRect screen = AvailableArea(MainForm->pos());
        ASSERT_FALSE(screen.isEmpty());
        ASSERT_GE(screen.width(), 726);
        ASSERT_GE(screen.height(), 450);
        const QRect placed(MainForm->pos(), MainForm->size());
        EXPECT_TRUE(screen.contains(placed))
            << placed.x() << ',' << placed.y() << ' ' << placed.width() << 'x' << placed.height();
        EXPECT_EQ(placed.size(), QSize(726, 450));
        EXPECT_EQ(PrintFontSize, 11);
        EXPECT_EQ(PrintFontName, c.font);
        Stop();
        const IniFile ini(TMainForm::SettingsPath());
        const QRect saved(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Left"), 0),
                          ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Top"), 0),
                          ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Width"), 0),
                          ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Height"), 0));
        EXPECT_TRUE(screen.contains(saved));
        EXPECT_EQ(saved.size(), QSize(726, 450));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Font"), QStringLiteral("Size"), 0), 11);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Font"), QStringLiteral("Name"), QString()), c.font);
    }
    QFile::remove(TMainForm::SettingsPath());
    QDir(QFileInfo(TMainForm::SettingsPath()).absolutePath()).removeRecursively();
    ASSERT_TRUE(Start());
    Stop();
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                     QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                     QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(TMainForm::SettingsPath()).permissions() & all,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(QFileInfo(TMainForm::SettingsPath()).absolutePath()).permissions() & all,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(StartupTest, QuittingFromTheMenuAsksFirstAndTheButtonDoesNot) {
    ASSERT_TRUE(Start());
    MainForm->show();
    prompt.QueueAnswer(false);
    MainForm->ZakonczMnu->trigger();
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.LastText(), QString::fromUtf8("Zakończyć pracę programu Ewidar?"));
    EXPECT_EQ(prompt.Messages()[0].caption, QStringLiteral("Potwierdzenie"));
    EXPECT_TRUE(MainForm->isVisible());
    prompt.QueueAnswer(true);
    MainForm->ZakonczMnu->trigger();
    EXPECT_FALSE(MainForm->isVisible());

    MainForm->show();
    prompt.Clear();
    MainForm->CloseBtn->click();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_TRUE(prompt.Messages().empty());
}

} // namespace
