// Start-up, the main window's settings file and shutdown.

#include "ShellFixture.h"
#include "core/PrintSettings.h"
#include "platform/IniFile.h"
#include "shell/TMainForm.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <ibase.h>

namespace {

using StartupTest = ShellFixture;

const QString Causes =
    QString::fromUtf8("\r\r"
                      "Najczęstsze przyczyny to:\r"
                      "1. Nie został uruchomiony serwer baz danych Firebird\r"
                      "   (Należy w Panelu Sterowania Windows uruchomić Firebird Server Manager \r"
                      "    i uruchomić serwer przez kliknięcie przycisku Start),\r"
                      "2. Błędna ścieżka określona w pliku konfiguracyjnym Ewidar.ini.");

TEST_F(StartupTest, WithoutAReachableDatabaseTheFailureMessageIsShownAndTheProgramEnds) {
    struct Case {
        const char* settings; // nullptr: no settings file at all
        const char* named;    // the database named in the message
    };
    const Case cases[] = {
        {nullptr, ""},
        {"[Baza]\nUzytkownik=sysdba\n", ""},
        {"[Baza]\nPlik=/nie/ma/takiej/BAZY.FDB\nUzytkownik=sysdba\nHaslo=sekretne\n",
         "/nie/ma/takiej/BAZY.FDB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        QFile::remove(settingsFile);
        if (c.settings)
            WriteFile(settingsFile, c.settings);
        prompt.Clear();
        EXPECT_EQ(RunApplication(settingsFile), 1); // returns at once: no message loop
        ASSERT_EQ(prompt.Messages().size(), 1u);
        const auto& shown = prompt.Messages()[0];
        EXPECT_EQ(shown.kind, RecordingPrompt::Shown::Kind::Warning);
        EXPECT_EQ(shown.caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(shown.text,
                  QString::fromUtf8("Nie udało się połączyć z bazą: ") + QString::fromUtf8(c.named) + Causes);
        EXPECT_FALSE(shown.text.contains(QStringLiteral("sekretne")));
    }
}

const QString HeldElsewhere =
    QString::fromUtf8("Baza danych jest otwarta w innej uruchomionej kopii programu Ewidar\r"
                      "(albo w innym programie, który korzysta z tego pliku bazy).\r"
                      "Należy pracować w tamtej kopii albo ją zamknąć i uruchomić program ponownie.\r"
                      "\r"
                      "Komunikat bazy danych:\r");

// Only the engine's "opened by another process" error gets its own message; every other
// failure keeps the list of causes.
TEST_F(StartupTest, TheFailureMessageTellsADatabaseHeldByAnotherCopyFromOtherFailures) {
    const QString head = QString::fromUtf8("Nie udało się połączyć z bazą: /dane/EWIDAR.FDB\r\r");
    const QString engine =
        QStringLiteral("I/O error during \"lock\" operation for file \"/dane/EWIDAR.FDB\"\n"
                       "-Database already opened with engine instance, incompatible with current");
    const DbError held(engine, {isc_io_error, isc_already_opened});
    const DbError missing(QStringLiteral("I/O error during \"open\" operation"),
                          {isc_io_error, isc_io_open_err});
    struct Case {
        const DbError* failure;
        QString tail;
    };
    const Case cases[] = {
        {nullptr, Causes.mid(2)}, {&missing, Causes.mid(2)}, {&held, HeldElsewhere + engine}};
    for (const Case& c : cases)
        EXPECT_EQ(ConnectFailureMessage(QStringLiteral("/dane/EWIDAR.FDB"), c.failure), head + c.tail);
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
    MainForm->resize(800, 500);
    PrintFontSize = 12;
    PrintFontName = QStringLiteral("Liberation Serif");
    PrintShading = true;
    Stop();
    {
        const IniFile ini(TMainForm::SettingsPath());
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Left"), 0), 44);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Top"), 0), 55);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Width"), 0), 800);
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
    EXPECT_EQ(QRect(MainForm->pos(), MainForm->size()), QRect(44, 55, 800, 500));
    EXPECT_EQ(PrintFontSize, 12);
    EXPECT_TRUE(PrintShading);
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
