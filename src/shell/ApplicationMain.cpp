#include "ApplicationMain.h"

#include "ErrorBox.h"
#include "ProgramStyle.h"
#include "SessionBusAddress.h"
#include "SystemSignals.h"
#include "TEwidarFrm.h"
#include "TFirmaFrm.h"
#include "TMainForm.h"
#include "TPodatnikFrm.h"
#include "controls/AltKeys.h"
#include "core/DataModule.h"
#include "core/EngineLockFolder.h"
#include "platform/CallBound.h"
#include "platform/MessageBoxPrompt.h"
#include "platform/ServerReach.h"

#include <QApplication>
#include <QColor>
#include <QDBusConnection>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QLibraryInfo>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <ibase.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// The settings of `settingsFile` read into `out` and the database they name given to the
// data module; false when nothing names one (the message names the file and the key) or
// when it names a path no program can open, which is never handed to the engine: the
// engine's own resolution of a path whose links loop ends the program.
bool ReadSettings(const QString& settingsFile, ConnectFailure& out) {
    out = ConnectFailure{ReadDatabaseSettings(settingsFile), std::nullopt};
    DM->Baza.DatabaseName = out.Settings.Path;
    if (!out.Settings.FileRead || out.Settings.Path.trimmed().isEmpty())
        return false;
    out.Unopenable = PathNoOneCanOpen(out.Settings.Path);
    return out.Unopenable == DatabaseFileState::Unseen;
}

// A connection that failed: its cause kept, the registers closed and what is left of it
// let go.
bool Failed(ConnectFailure& out, const DbError& e) {
    out.Error.emplace(e);
    DM->Podatnik.Close();
    DM->Firmy.Close();
    try {
        DM->Baza.Disconnect();
    } catch (const DbError&) {
        // The connection that failed has nothing left to end.
    }
    return false;
}

// Both registers opened on the connection made.
void OpenRegisters() {
    DM->Podatnik.Open();
    DM->Firmy.Open();
}

// The suggestion lists of the declaration headers read ahead on a connection of their
// own, once the program is up and its main window shows.
void ReadListsAhead() {
    if (MainForm)
        QTimer::singleShot(0, MainForm, [] { DM->ReadSuggestionsAhead(); });
    else
        DM->ReadSuggestionsAhead();
}

// Qt's raster painting hands a blend over more than some hundred lines of a window (a long
// line of a frame, a shaded area) to a pool of threads of its own, each made at its first
// use: made at the main window's first paint, they stand between the window shown and its
// picture. One such blend on a small image, while the main thread has nothing to do but
// wait for the first rows, makes them beforehand.
void StartPaintingThreads() {
    QImage lines(8, 1024, QImage::Format_RGB32);
    QPainter painter(&lines);
    painter.fillRect(lines.rect(), QColor(0, 0, 0, 128));
}

// Ends the process after `bound` whatever it is doing then, with the answer 1: from the
// end of the main message loop on, what is left is letting go of the windows (their
// settings written) and ending the database's transactions and connection, which a server
// that has stopped answering would hold up until it answers again. Nothing the user typed
// is waiting to be saved by then.
void EndWithin(std::chrono::milliseconds bound) {
    std::thread([bound] {
        std::this_thread::sleep_for(bound);
        ::_exit(1);
    }).detach();
}

// How long after a shutdown's or Ctrl+C's signal the process ends at the latest: its
// windows are closed and their settings written well before.
constexpr std::chrono::milliseconds SignalEndBound{1500};

// The folder of the running program, found before the application object exists (where
// the application finds its own on Linux); else the folder of the name it was started by.
QString ProgramFolder(const char* startedAs) {
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!program.isEmpty())
        return QFileInfo(program).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(startedAs)).absolutePath();
}

} // namespace

StartupObjects::StartupObjects() {
    dm_ = std::make_unique<TDM>();
    DM = dm_.get();
    MakeWindows();
    MainForm->ShowRegisters();
}

StartupObjects::StartupObjects(const QString& settingsFile) {
    // Qt takes the first thread that uses its objects for the program's main thread: this
    // one, before the connection's thread opens the settings file.
    QThread::currentThread();
    dm_ = std::make_unique<TDM>();
    DM = dm_.get();
    // Nothing else touches the data module before Connect has waited: the main window
    // made meanwhile shows the registers only then, the other windows are made later.
    attaching_ = std::async(std::launch::async, [settingsFile] {
        Attached attached;
        ConnectFailure& out = attached.Failure;
        if (!ReadSettings(settingsFile, out))
            return attached;
        try {
            // The data module's connect without letting go of an earlier database's
            // connection and suggestion lists (a new data module has none): it touches the
            // connection alone.
            Database& baza = DM->Baza;
            baza.DatabaseName = out.Settings.Path;
            baza.UserName = out.Settings.User;
            baza.Password = out.Settings.Password;
            baza.Connect();
            // The taxpayers' first rows, the ones the main window shows; their search is
            // readied and the companies' register (the tab not shown at start) is opened
            // once the main window has been painted (FinishRegisters).
            DM->Podatnik.OpenRows();
        } catch (const DbError& e) {
            out.Error.emplace(e); // Connect lets go of what is left
            return attached;
        }
        attached.Ok = true;
        return attached;
    });
}

namespace {
// A window of the run made the first time it is used, owned by `owner`, under the main
// window.
template <class Form> void MadeWhenUsed(StartupForm<Form>& global, std::unique_ptr<Form>& owner) {
    global.MakeWith([&owner] {
        owner = std::make_unique<Form>(MainForm);
        return owner.get();
    });
}

template <class Form> void LetGo(StartupForm<Form>& global, std::unique_ptr<Form>& owner) {
    global.MakeWith({});
    global = nullptr;
    owner.reset();
}
} // namespace

void StartupObjects::MakeWindows() {
    mainForm_ = std::make_unique<TMainForm>(nullptr, false);
    MainForm = mainForm_.get();
    MadeWhenUsed(PodatnikFrm, podatnikFrm_);
    MadeWhenUsed(EwidarFrm, ewidarFrm_);
    MadeWhenUsed(FirmaFrm, firmaFrm_);
}

void StartupObjects::Destroy() {
    if (attaching_.valid())
        attaching_.wait();
    LetGo(FirmaFrm, firmaFrm_);
    LetGo(EwidarFrm, ewidarFrm_);
    LetGo(PodatnikFrm, podatnikFrm_);
    MainForm = nullptr;
    mainForm_.reset();
    DM = nullptr;
    dm_.reset();
}

StartupObjects::~StartupObjects() {
    Destroy();
}

bool StartupObjects::Connect(ConnectFailure* failure) {
    ConnectFailure own;
    ConnectFailure& out = failure ? *failure : own;
    // The wait for the first rows put to use, where a main window is to be painted.
    if (MainForm && attaching_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        StartPaintingThreads();
    Attached attached = attaching_.get();
    if (MainForm)
        MainForm->ShowTaxpayers();
    out = std::move(attached.Failure);
    settings_ = out.Settings;
    if (const std::optional<DbError> error = std::exchange(out.Error, std::nullopt))
        return Failed(out, *error);
    return attached.Ok;
}

bool StartupObjects::FinishRegisters(ConnectFailure* failure) {
    ConnectFailure own;
    ConnectFailure& out = failure ? *failure : own;
    out = ConnectFailure{settings_, std::nullopt};
    try {
        DM->Podatnik.PrepareSearch();
        DM->Firmy.Open();
    } catch (const DbError& e) {
        return Failed(out, e);
    }
    if (MainForm) {
        MainForm->ShowCompanies();
        MainForm->UpdateButtons(); // the companies' tab may be the one shown by now
    }
    return true;
}

bool ConnectDatabase(const QString& settingsFile, ConnectFailure* failure) {
    DM->Baza.Disconnect();
    ConnectFailure own;
    ConnectFailure& out = failure ? *failure : own;
    if (!ReadSettings(settingsFile, out))
        return false;
    try {
        DM->Connect(out.Settings.Path, out.Settings.User, out.Settings.Password);
        OpenRegisters();
    } catch (const DbError& e) {
        return Failed(out, e);
    }
    ReadListsAhead();
    return true;
}

namespace {

// What to do about a database the key "Plik" names wrongly.
QString NameTheRightOne(const QString& settingsFile) {
    return QStringLiteral("w kluczu \"Plik\" w sekcji [Baza] pliku %1").arg(settingsFile);
}

QString NoSuchFile(const QString& settingsFile) {
    return QStringLiteral("Nie ma takiego pliku bazy danych.\rNależy wskazać istniejący plik bazy ") +
           NameTheRightOne(settingsFile) + u'.';
}

QString NotADatabase(const QString& settingsFile) {
    return QStringLiteral(
               "Ten plik nie jest bazą danych albo jest uszkodzony.\rNależy wskazać właściwy plik bazy ") +
           NameTheRightOne(settingsFile) + QStringLiteral(" albo odtworzyć bazę z kopii zapasowej.");
}

QString LinksLoop(const QString& settingsFile) {
    return QStringLiteral("Nie można otworzyć pliku bazy danych: dowiązania symboliczne na jego ścieżce "
                          "tworzą pętlę.\rNależy wskazać właściwy plik bazy ") +
           NameTheRightOne(settingsFile) + u'.';
}

QString TooLong(const QString& settingsFile) {
    return QStringLiteral("Ścieżka pliku bazy danych jest za długa albo ma za długą nazwę folderu lub "
                          "pliku.\rNależy wskazać plik bazy o krótszej ścieżce ") +
           NameTheRightOne(settingsFile) + u'.';
}

QString ReadOnlyFile() {
    return QStringLiteral(
        "Plik bazy danych jest tylko do odczytu.\r"
        "Należy zezwolić na zapis do pliku bazy albo przenieść go tam, gdzie zapis jest możliwy.");
}

QString NoRights() {
    return QStringLiteral("Brak uprawnień do pliku bazy danych albo do bazy.\r"
                          "Należy nadać użytkownikowi programu prawo odczytu i zapisu pliku bazy.");
}

// The cause of a failure to open, read or write the database file, which the engine gives
// one code for whatever the file is: told by the file itself where this machine sees it,
// else by the system's error numbers of a local file or the engine's codes.
QString FileCause(const DbError& e, const QString& database, const QString& settingsFile) {
    const auto system = [&](std::initializer_list<std::intptr_t> numbers) {
        return std::any_of(numbers.begin(), numbers.end(),
                           [&](std::intptr_t n) { return e.HasSystemError(n); });
    };
    // The engine opened the file but may not write it, or could not open it at all.
    const bool notWritten = e.HasCode(isc_no_priv) || e.HasCode(isc_read_only_database);
    const bool notOpened = e.HasCode(isc_io_open_err) || system({ENOENT, ENOTDIR, EACCES, EPERM, EROFS});
    switch (ExamineDatabaseFile(DatabaseFileOnThisMachine(database))) {
    case DatabaseFileState::Missing:
        return NoSuchFile(settingsFile);
    case DatabaseFileState::LinksLoop:
        return LinksLoop(settingsFile);
    case DatabaseFileState::TooLong:
        return TooLong(settingsFile);
    case DatabaseFileState::NotADatabase:
        return NotADatabase(settingsFile);
    case DatabaseFileState::Unreadable:
        return NoRights();
    case DatabaseFileState::ReadOnly:
        return ReadOnlyFile();
    case DatabaseFileState::Whole:
        // A whole database the engine could not open or write: its user's rights (a server
        // runs as a user of its own); one it could not read has a fault of its disk.
        if (notWritten || notOpened)
            return NoRights();
        return QStringLiteral("Błąd odczytu lub zapisu pliku bazy danych.");
    case DatabaseFileState::Unseen:
        break;
    }
    if (system({ENOENT, ENOTDIR}))
        return NoSuchFile(settingsFile);
    if (system({ELOOP}))
        return LinksLoop(settingsFile);
    if (system({ENAMETOOLONG}))
        return TooLong(settingsFile);
    if (e.HasCode(isc_read_only_database) || system({EROFS}))
        return ReadOnlyFile();
    if (notWritten || system({EACCES, EPERM}))
        return NoRights();
    if (notOpened && IsServerDatabase(database))
        return QStringLiteral("Serwer bazy danych nie może otworzyć pliku bazy danych: nie ma takiego pliku "
                              "albo serwer nie ma do niego uprawnień.\rNależy sprawdzić ścieżkę ") +
               NameTheRightOne(settingsFile) + QStringLiteral(" i uprawnienia serwera do pliku bazy.");
    // A file the engine opened and could not read as a database: a folder, a file cut short.
    if (!notOpened && IsServerDatabase(database))
        return NotADatabase(settingsFile);
    return QStringLiteral("Błąd odczytu lub zapisu pliku bazy danych.");
}

// The cause of a failed start-up connection that the engine's codes tell, and what to do;
// where one code stands for several causes, the file decides.
QString CauseOf(const DbError& e, const QString& database, const QString& settingsFile) {
    const auto has = [&](std::initializer_list<std::intptr_t> codes) {
        return std::any_of(codes.begin(), codes.end(), [&](std::intptr_t c) { return e.HasCode(c); });
    };
    const auto system = [&](std::initializer_list<std::intptr_t> numbers) {
        return std::any_of(numbers.begin(), numbers.end(),
                           [&](std::intptr_t n) { return e.HasSystemError(n); });
    };
    if (FolderLockedElsewhere(e))
        return e.Text() +
               QStringLiteral("\rNależy zamknąć proces, który go blokuje (na przykład inną kopię programu "
                              "Ewidar, która właśnie otwiera tę bazę), i uruchomić program ponownie.");
    if (HeldByAnotherProgram(e))
        return QStringLiteral("Baza danych jest otwarta w innej uruchomionej kopii programu Ewidar\r"
                              "(albo w innym programie, który korzysta z tego pliku bazy).\r"
                              "Należy pracować w tamtej kopii albo ją zamknąć i uruchomić program ponownie.");
    if (has({isc_login}))
        return QStringLiteral("Serwer bazy danych nie przyjął użytkownika lub hasła.\r"
                              "Należy podać właściwe w kluczach \"Uzytkownik\" i \"Haslo\" w sekcji [Baza] "
                              "pliku %1.")
            .arg(settingsFile);
    if (has({isc_dsql_relation_err}))
        return QStringLiteral("To nie jest baza danych programu Ewidar: brak w niej tabel programu.\r"
                              "Należy wskazać bazę programu w kluczu \"Plik\" w sekcji [Baza] pliku %1.")
            .arg(settingsFile);
    if (has({isc_bad_db_format, isc_wrong_ods, isc_db_corrupt, isc_bad_checksum}))
        return NotADatabase(settingsFile);
    // A refusal at once of a connection the server's port took: what listens there does not
    // speak as a Firebird server does (a server that takes the connection and stays silent
    // is told by isc_unavailable, added after the wait).
    if (has({isc_connect_reject}) && !has({isc_unavailable}))
        if (const auto server = ServerOf(database.toLocal8Bit().toStdString()))
            return QStringLiteral(
                       "Na porcie %1 serwera %2 odpowiada program, który nie jest serwerem baz danych "
                       "Firebird.\rNależy sprawdzić nazwę serwera i numer portu w kluczu \"Plik\" w "
                       "sekcji [Baza] pliku %3.")
                .arg(QString::fromStdString(server->Port), QString::fromStdString(server->Host),
                     settingsFile);
    if (has({isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost, isc_lost_db_connection,
             isc_unavailable}))
        return QStringLiteral("Serwer baz danych Firebird nie odpowiada.\r"
                              "Należy sprawdzić, czy serwer jest uruchomiony i czy nazwa serwera w kluczu "
                              "\"Plik\" w sekcji [Baza] pliku %1 jest właściwa.")
            .arg(settingsFile);
    if (system({ENOSPC, EDQUOT}))
        return QStringLiteral("Brak miejsca na dysku, na którym leży baza danych.\r"
                              "Należy zwolnić miejsce na dysku i uruchomić program ponownie.");
    if (has({isc_io_error, isc_io_read_err, isc_io_write_err, isc_io_open_err, isc_io_create_err,
             isc_io_access_err, isc_no_priv, isc_read_only_database}) ||
        !e.SystemErrors().empty())
        return FileCause(e, database, settingsFile);
    return QStringLiteral("Baza danych nie wykonała tej operacji.");
}

QString CannotMakeLockFolder(const QString& folder) {
    return QStringLiteral("Nie można utworzyć folderu blokad bazy danych: %1.\r"
                          "Należy utworzyć ten folder albo wskazać inny w zmiennej środowiskowej "
                          "FIREBIRD_LOCK.")
        .arg(folder);
}

// The folder in which the engine keeps its lock files as the cause of a failure to open a
// database with this program's own engine: the engine's codes say it could not make a
// folder or failed a look at one, and this program may not use the lock folder. Empty
// otherwise, and for a server, which keeps its locks in a folder of its own.
QString LockFolderCause(const DbError& e, const QString& database) {
    if (IsServerDatabase(database) || !(e.HasCode(isc_lock_dir_access) || e.HasCode(isc_sys_request)))
        return {};
    const QString folder = EngineLockFolder();
    switch (ExamineLockFolder(folder)) {
    case LockFolderState::NoRights:
        return QStringLiteral("Brak uprawnień do folderu blokad bazy danych: %1.\r"
                              "Należy nadać użytkownikowi programu prawo zapisu do tego folderu albo "
                              "wskazać inny w zmiennej środowiskowej FIREBIRD_LOCK.")
            .arg(folder);
    case LockFolderState::CannotMake:
        return CannotMakeLockFolder(folder);
    case LockFolderState::Usable:
        break;
    }
    return e.HasCode(isc_lock_dir_access) ? CannotMakeLockFolder(folder) : QString();
}

} // namespace

QString ConnectFailureMessage(const ConnectFailure& failure) {
    const DatabaseSettings& settings = failure.Settings;
    // The database named, else (the settings file missing, unreadable or naming none) the
    // settings file that should name it.
    const QString head = QStringLiteral("Nie udało się połączyć z bazą: ") +
                         (settings.Path.trimmed().isEmpty() ? QStringLiteral("plik ustawień ") + settings.File
                                                            : settings.Path) +
                         QStringLiteral("\r\r");
    if (!settings.FileFound && ExamineDatabaseFile(settings.File) == DatabaseFileState::LinksLoop)
        return head + QStringLiteral("Nie można otworzyć pliku ustawień %1: dowiązania symboliczne na jego "
                                     "ścieżce tworzą pętlę.\r"
                                     "Należy poprawić dowiązania tak, aby ścieżka prowadziła do pliku "
                                     "ustawień z kluczem \"Plik\" w sekcji [Baza].")
                          .arg(settings.File);
    if (!settings.FileFound)
        return head + QStringLiteral("Brak pliku ustawień %1.\r"
                                     "Należy go utworzyć i w sekcji [Baza] w kluczu \"Plik\" podać ścieżkę "
                                     "do bazy danych.")
                          .arg(settings.File);
    if (!settings.FileRead)
        return head +
               QStringLiteral("Nie można odczytać pliku ustawień %1.\r"
                              "Należy sprawdzić, czy jest to zwykły plik, i nadać użytkownikowi programu "
                              "prawo jego odczytu.")
                   .arg(settings.File);
    if (settings.Path.trimmed().isEmpty())
        return head + QStringLiteral("W pliku ustawień %1 brak klucza \"Plik\" w sekcji [Baza].\r"
                                     "Należy w nim podać ścieżkę do bazy danych.")
                          .arg(settings.File);
    if (failure.Unopenable == DatabaseFileState::LinksLoop)
        return head + LinksLoop(settings.File);
    if (failure.Unopenable == DatabaseFileState::TooLong)
        return head + TooLong(settings.File);
    if (!failure.Error)
        return head + QStringLiteral("Przyczyna nie jest znana.");
    if (const QString lock = LockFolderCause(*failure.Error, settings.Path); !lock.isEmpty())
        return head + DbError::WithDetail(lock, failure.Error->Detail());
    return head + DbError::WithDetail(CauseOf(*failure.Error, settings.Path, settings.File),
                                      failure.Error->Detail());
}

void EndedBySystem() {
    if (MainForm)
        MainForm->close();
    QCoreApplication::exit(0);
}

int RunApplication(const QString& settingsFile) {
    StartupObjects objects(settingsFile);
    return RunApplication(objects);
}

int RunApplication(StartupObjects& objects) {
    // Outlives the start-up objects, so a second signal during the shutdown is caught
    // (and has nothing more to do) rather than ending the program half-way.
    std::optional<SystemSignals> systemSignals;
    struct DestroyedAtEnd {
        StartupObjects& objects;
        ~DestroyedAtEnd() { objects.Destroy(); }
    } last{objects};
    objects.MakeWindows();
    // While the registers may still be read: the main window's own window on the screen
    // made and its widgets laid out, so that showing it afterwards only maps and paints it.
    MainForm->winId();
    MainForm->ensurePolished();
    MainForm->layout()->activate();
    ConnectFailure failure;
    const bool connected = objects.Connect(&failure);
    // After the first connection attempt, whether it succeeded or not: the database client
    // library installs handlers of its own for SIGTERM and SIGINT when it first tries to
    // attach, which would leave the program running (its failure message too) with the
    // signals ignored.
    systemSignals.emplace([](int) { EndedBySystem(); });
    if (!connected) {
        DM->ShowWarning(ConnectFailureMessage(failure));
        return 1;
    }
    MainForm->AfterFirstPaint([&objects] {
        ConnectFailure registers;
        if (!objects.FinishRegisters(&registers)) {
            DM->ShowWarning(ConnectFailureMessage(registers));
            QCoreApplication::exit(1);
            return;
        }
        ReadListsAhead();
    });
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
    // The environment set before any thread reads it.
    KeepFillsOnThePaintingThread();
    NameUnreachableSessionBus();
    // A shutdown's or Ctrl+C's signal sent before the program's handlers are installed
    // (after the first attach, RunApplication) ends the program at once, also while the
    // attach waits for a server: the threads started from here on hold them back, a thread
    // of their own takes them, and the database client's handlers, installed by the attach,
    // never see one.
    SystemSignals::EndAtOnceUntilInstalled();
    // Qt takes the first thread that uses its objects for the program's main thread: this
    // one, before the threads started below.
    QThread::currentThread();
    // The session bus connected on a thread of its own meanwhile: Qt's accessibility
    // connects to it as the main window's first widgets are made, and the main thread
    // waited for it there (where no bus is named, for a launcher started and gone, some
    // ten milliseconds). The connection is the one Qt keeps for the program; the
    // accessibility then finds it made. Started before the attach: the launcher it may
    // start is a child process, which waits while the database file is being opened.
    std::jthread sessionBus([] { QDBusConnection::sessionBus(); });
    // The database is attached and the registers read from the start, while the
    // application object is made.
    StartupObjects objects(SettingsFileIn(ProgramFolder(argv[0])));
    QApplication app(argc, argv);
    QApplication::setStyle(new ProgramStyle(QApplication::style()));
    DropUnusedAltKeys(&app);
    MessageBoxPrompt boxes;
    const ScopedPrompt shown(boxes);
    QApplication::setApplicationName(QStringLiteral("Ewidar"));
    QApplication::setOrganizationName(QStringLiteral("Varnok"));
    LoadQtTranslation();
    // A signal caught by the program's handlers (RunApplication) also ends at once the
    // call that may hold the event loop, waiting for a database server, and every later one,
    // and the process within SignalEndBound whatever it is doing then: a server that stops
    // answering holds up neither the end nor the transactions it ends, which the server
    // itself rolls back.
    SystemSignals::OnArrival([] {
        AbortDatabaseCalls();
        EndWithin(SignalEndBound);
    });
    // The end of the run takes at most this long, also with a database server gone silent.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { EndWithin(std::chrono::seconds(5)); });
    try {
        return RunApplication(objects);
    } catch (const std::exception& e) {
        // An error opening the registers after the connection: its text, then the end.
        SystemSignals::Release();
        ShowError(e);
        return 1;
    }
}
