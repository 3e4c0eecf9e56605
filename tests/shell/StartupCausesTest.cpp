// Start-up causes beside the database file itself: the settings file's path, the engine's
// lock folder; and the user's own settings files left as the user set them.

#include "ShellFixture.h"
#include "core/WindowPlacement.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <gtest/gtest-spi.h>
#include <ibase.h>
#include <optional>
#include <unistd.h>

namespace {

class StartupCausesTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            lockBefore = qgetenv("FIREBIRD_LOCK");
    }
    void TearDown() override {
        if (lockBefore)
            qputenv("FIREBIRD_LOCK", *lockBefore);
        else
            qunsetenv("FIREBIRD_LOCK");
        ShellFixture::TearDown();
    }

    // The one message of a start that failed.
    QString FailedStart() {
        prompt.Clear();
        EXPECT_EQ(RunApplication(settingsFile), 1);
        EXPECT_EQ(prompt.Messages().size(), 1u);
        return prompt.Messages().empty() ? QString() : prompt.Messages()[0].text;
    }

    std::optional<QByteArray> lockBefore;
    QTemporaryDir files;
};

// Runs `checks` in the process of a death test and ends it: with 0 when every assertion held,
// else with 1 and each failure written where the death test shows it (the child's own
// reports of failures are not forwarded).
template <class Checks> [[noreturn]] void ExitWithFailuresTold(const Checks& checks) {
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        checks();
    }
    for (int i = 0; i < failures.size(); ++i) {
        const ::testing::TestPartResult& failure = failures.GetTestPartResult(i);
        std::fprintf(stderr, "%s:%d: %s\n", failure.file_name() ? failure.file_name() : "?",
                     failure.line_number(), failure.message());
    }
    std::fflush(stderr);
    std::_Exit(failures.size() == 0 ? 0 : 1);
}

const QString Head = QStringLiteral("Nie udało się połączyć z bazą: ");
const QString Detail = QStringLiteral("\r\rKomunikat bazy danych:\r");

// A settings file whose path leads round in a loop of symbolic links is told as such,
// naming it, not as a file missing; the engine never hears of it.
TEST_F(StartupCausesTest, ASettingsFileWhoseLinksLoopIsToldAsALoop) {
    const QString loopingFolder = files.filePath(QStringLiteral("PROGRAM"));
    ASSERT_TRUE(QFile::link(loopingFolder, loopingFolder));
    const QString other = files.filePath(QStringLiteral("Ewidar2.ini"));
    const QString itself = files.filePath(QStringLiteral("Ewidar.ini"));
    ASSERT_TRUE(QFile::link(other, itself));
    ASSERT_TRUE(QFile::link(itself, other));
    for (const QString& file : {itself, loopingFolder + QStringLiteral("/Ewidar.ini")}) {
        SCOPED_TRACE(file.toStdString());
        settingsFile = file;
        EXPECT_EQ(
            FailedStart(),
            Head + QStringLiteral(
                       "plik ustawień %1\r\rNie można otworzyć pliku ustawień %1: dowiązania symboliczne na "
                       "jego ścieżce tworzą pętlę.\rNależy poprawić dowiązania tak, aby "
                       "ścieżka prowadziła do pliku ustawień z kluczem \"Plik\" w sekcji "
                       "[Baza].")
                       .arg(file));
    }
}

// A lock folder of the engine this program cannot use, with a whole database: the folder is
// the cause, named, with the engine's own text; the database file is not blamed. The
// administrator may write any folder, so the folder without write permission is a case
// only for another user. The engine reads its lock folder (FIREBIRD_LOCK) once, at its first
// start in a process, and keeps it: the starts are made in a process of its own, where no
// earlier test of the same run has started the engine.
TEST_F(StartupCausesTest, ALockFolderTheProgramCannotUseIsNamedAsTheCause) {
    const auto starts = [&] {
        const QString aFile = files.filePath(QStringLiteral("NOTATKA.TXT"));
        WriteFile(aFile, "notatka\n");
        const QString closed = files.filePath(QStringLiteral("ZAMKNIETY"));
        ASSERT_TRUE(QDir().mkdir(closed));
        ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        struct Case {
            const char* what;
            QString folder;
            const char* cause;
        };
        std::vector<Case> cases = {
            {"a file on its path", aFile + QStringLiteral("/blokady"), "Nie można utworzyć folderu blokad"},
        };
        if (::geteuid() != 0)
            cases.push_back(
                {"a folder without write permission", closed, "Brak uprawnień do folderu blokad"});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            qputenv("FIREBIRD_LOCK", QFile::encodeName(c.folder));
            const QString text = FailedStart();
            EXPECT_TRUE(text.startsWith(Head + db.Path() + QStringLiteral("\r\r") +
                                        QString::fromUtf8(c.cause) + QStringLiteral(" bazy danych: ") +
                                        c.folder + QStringLiteral(".\rNależy ")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("zmiennej środowiskowej FIREBIRD_LOCK.")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(Detail)) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("pliku bazy danych"))) << text.toStdString();
        }
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithFailuresTold(starts), ::testing::ExitedWithCode(0), "");
}

// A server keeps its locks in a folder of its own: a lock folder of this program's that
// cannot be used says nothing of a failure through a server.
TEST_F(StartupCausesTest, AServersFailureIsNotBlamedOnThisProgramsLockFolder) {
    const QString aFile = files.filePath(QStringLiteral("NOTATKA.TXT"));
    WriteFile(aFile, "notatka\n");
    qputenv("FIREBIRD_LOCK", QFile::encodeName(aFile + QStringLiteral("/blokady")));
    ConnectFailure failure;
    failure.Settings.Path = QStringLiteral("serwer:/dane/EWIDAR.FDB");
    failure.Settings.File = settingsFile;
    failure.Settings.FileFound = true;
    failure.Settings.FileRead = true;
    failure.Error.emplace(QStringLiteral("Błąd"), std::vector<std::intptr_t>{isc_sys_request},
                          QStringLiteral("operating system directive access failed"));
    EXPECT_EQ(ConnectFailureMessage(failure),
              Head + failure.Settings.Path + QStringLiteral("\r\rBaza danych nie wykonała tej operacji.") +
                  Detail + QStringLiteral("operating system directive access failed"));
}

// The user's own settings files made read-only on purpose stay as the user set them: the
// program reads them, and at its end neither writes them nor changes their permissions.
TEST_F(StartupCausesTest, UserSettingsMadeReadOnlyAreReadAndLeftAsTheUserSetThem) {
    const QString mainWindow = TMainForm::SettingsPath();
    const QString placements = QSettings(QStringLiteral("Varnok"), QStringLiteral("Ewidar")).fileName();
    const QByteArray mainText = "[Form]\nTop=40\nLeft=20\nWidth=700\nHeight=420\n";
    const QByteArray placementText = "[TNip1_4Frm]\nLeft=5\nTop=6\nWidth=600\nHeight=400\n";
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const auto& [file, text] : {std::pair{mainWindow, mainText}, std::pair{placements, placementText}}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        WriteFile(file, text);
        ASSERT_TRUE(QFile::setPermissions(file, readOnly));
    }

    ASSERT_TRUE(Start());
    EXPECT_EQ(QRect(MainForm->pos(), MainForm->size()), QRect(20, 40, 700, 420));
    MainForm->move(60, 70);
    TWindow screen;
    screen.AppName = QStringLiteral("Ewidar");
    screen.SetFormName(QStringLiteral("TNip1_4Frm"));
    ASSERT_TRUE(screen.LoadPlacement());
    EXPECT_EQ(screen.Width, 600);
    screen.SetWidth(640);
    screen.SavePlacement(); // as an entry screen does when it closes
    Stop();

    for (const auto& [file, text] : {std::pair{mainWindow, mainText}, std::pair{placements, placementText}}) {
        SCOPED_TRACE(file.toStdString());
        QFile read(file);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        EXPECT_EQ(read.readAll(), text);
        // The owner's, the group's and everyone's permissions (not this user's view of them).
        EXPECT_EQ(QFileInfo(file).permissions() & QFileDevice::Permissions(0x7077), readOnly);
    }
}

} // namespace
