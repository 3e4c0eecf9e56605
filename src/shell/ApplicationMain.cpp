#include "ApplicationMain.h"

#include "ErrorBox.h"
#include "SystemSignals.h"
#include "TEwidarFrm.h"
#include "TFirmaFrm.h"
#include "TMainForm.h"
#include "TPodatnikFrm.h"
#include "core/DataModule.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <exception>

StartupObjects::StartupObjects() {
    dm_ = std::make_unique<TDM>();
    DM = dm_.get();
    mainForm_ = std::make_unique<TMainForm>();
    MainForm = mainForm_.get();
    podatnikFrm_ = std::make_unique<TPodatnikFrm>(MainForm);
    PodatnikFrm = podatnikFrm_.get();
    ewidarFrm_ = std::make_unique<TEwidarFrm>(MainForm);
    EwidarFrm = ewidarFrm_.get();
    firmaFrm_ = std::make_unique<TFirmaFrm>(MainForm);
    FirmaFrm = firmaFrm_.get();
}

StartupObjects::~StartupObjects() {
    FirmaFrm = nullptr;
    firmaFrm_.reset();
    EwidarFrm = nullptr;
    ewidarFrm_.reset();
    PodatnikFrm = nullptr;
    podatnikFrm_.reset();
    MainForm = nullptr;
    mainForm_.reset();
    DM = nullptr;
    dm_.reset();
}

bool ConnectDatabase(const QString& settingsFile, std::optional<DbError>* failure) {
    DM->Baza.Disconnect();
    try {
        const DatabaseSettings settings = ReadDatabaseSettings(settingsFile);
        DM->Connect(settings.Path, settings.User, settings.Password);
    } catch (const DbError& e) {
        if (failure)
            failure->emplace(e);
        return false;
    } catch (const std::exception&) {
        return false;
    }
    DM->Podatnik.Open();
    DM->Firmy.Open();
    // The suggestion lists of the declaration headers are read ahead on a connection of
    // their own once the program is up and its main window shows.
    if (MainForm)
        QTimer::singleShot(0, MainForm, [] { DM->ReadSuggestionsAhead(); });
    else
        DM->ReadSuggestionsAhead();
    return true;
}

QString ConnectFailureMessage(const QString& databaseName, const DbError* failure) {
    const QString head =
        QStringLiteral("Nie udało się połączyć z bazą: ") + databaseName + QStringLiteral("\r\r");
    if (failure && HeldByAnotherProgram(*failure))
        return head +
               QStringLiteral("Baza danych jest otwarta w innej uruchomionej kopii programu Ewidar\r"
                              "(albo w innym programie, który korzysta z tego pliku bazy).\r"
                              "Należy pracować w tamtej kopii albo ją zamknąć i uruchomić program ponownie.\r"
                              "\r"
                              "Komunikat bazy danych:\r") +
               failure->Message();
    return head + QStringLiteral("Najczęstsze przyczyny to:\r"
                                 "1. Nie został uruchomiony serwer baz danych Firebird\r"
                                 "   (Należy w Panelu Sterowania Windows uruchomić Firebird Server Manager \r"
                                 "    i uruchomić serwer przez kliknięcie przycisku Start),\r"
                                 "2. Błędna ścieżka określona w pliku konfiguracyjnym Ewidar.ini.");
}

void EndedBySystem() {
    if (MainForm)
        MainForm->close();
    QCoreApplication::exit(0);
}

int RunApplication(const QString& settingsFile) {
    // Outlives the start-up objects, so a second signal during the shutdown is caught
    // (and has nothing more to do) rather than ending the program half-way.
    std::optional<SystemSignals> systemSignals;
    StartupObjects objects;
    std::optional<DbError> failure;
    if (!ConnectDatabase(settingsFile, &failure)) {
        DM->ShowWarning(ConnectFailureMessage(DM->Baza.DatabaseName, failure ? &*failure : nullptr));
        return 1;
    }
    // After the connection: the database client library installs handlers of its own for
    // SIGTERM and SIGINT when it first connects, which would leave the program running
    // with its connection shut down.
    systemSignals.emplace([](int) { EndedBySystem(); });
    MainForm->show();
    return QApplication::exec();
}

bool LoadQtTranslation() {
    // The translator goes with the application object.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

int ApplicationMain(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ewidar"));
    QApplication::setOrganizationName(QStringLiteral("Varnok"));
    LoadQtTranslation();
    try {
        return RunApplication();
    } catch (const std::exception& e) {
        // An error opening the registers after the connection: its text, then the end.
        ShowError(e);
        return 1;
    }
}
