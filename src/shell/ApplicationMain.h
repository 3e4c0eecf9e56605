#pragma once

// Start-up and shutdown of the program: the data module is made and the database named
// in "Ewidar.ini" beside the executable is connected and the taxpayers' first rows read on
// a thread of their own while the main window is made; the taxpayers' search is readied
// and the company register opened once the main window has been painted; then the main
// window runs until it is closed, and everything is destroyed in the reverse order of its
// creation.

#include "core/DatabaseSettings.h"
#include "platform/DbError.h"

#include <QString>
#include <future>
#include <memory>
#include <optional>

class TDM;
class TEwidarFrm;
class TFirmaFrm;
class TMainForm;
class TPodatnikFrm;

// Why the start-up connection failed: the settings read (the file, whether it was
// there, the database named) and the database's error, when it gave one; or, for a path
// kept from the engine, why no program can open it (LinksLoop, TooLong).
struct ConnectFailure {
    DatabaseSettings Settings;
    std::optional<DbError> Error;
    DatabaseFileState Unopenable = DatabaseFileState::Unseen;
};

// The objects created at start-up (data module, main window; the taxpayer editor, the
// declarations list and the company editor when each is first used), published as DM,
// MainForm, PodatnikFrm, EwidarFrm and FirmaFrm, and destroyed in the reverse order of
// their making; the main window writes its settings as it goes.
class StartupObjects {
public:
    // The data module and the windows, for a connection made later (ConnectDatabase).
    StartupObjects();
    // The data module alone, with the database named in `settingsFile` attached and the
    // taxpayers' first rows read (Table::OpenRows) on a thread of their own; MakeWindows
    // makes the windows meanwhile, Connect waits for the thread. May be made before the
    // application object: the engine's start, the attach and the taxpayers' first rows
    // take about as long as the application's own start, which mostly waits.
    explicit StartupObjects(const QString& settingsFile);
    ~StartupObjects();
    StartupObjects(const StartupObjects&) = delete;
    StartupObjects& operator=(const StartupObjects&) = delete;

    // After the second constructor: waits for the attach and the taxpayer register, shown
    // in the main window, with the answer and the failure of ConnectDatabase on that
    // settings file.
    bool Connect(ConnectFailure* failure);
    // After Connect: the taxpayers' search readied (see Table::OpenRows) and the company
    // register opened and shown in the main window, with the answer and the failure of
    // ConnectDatabase. The program does it once the main window has first been painted: the
    // companies' tab is not the one shown at start, and no one searches before the window
    // shows.
    bool FinishRegisters(ConnectFailure* failure);
    // The main window, and how the other windows are made when first used.
    void MakeWindows();
    // Everything made, destroyed in the reverse order of its making (what the destructor
    // does, earlier: before the application object goes).
    void Destroy();

private:
    // What the connection begun by the constructor came to: the settings read and, when
    // it failed, the database's error.
    struct Attached {
        bool Ok = false;
        ConnectFailure Failure;
    };

    std::unique_ptr<TDM> dm_;
    DatabaseSettings settings_;
    // Destroyed before the data module: a constructor that fails waits for the attach.
    std::future<Attached> attaching_;
    std::unique_ptr<TMainForm> mainForm_;
    std::unique_ptr<TPodatnikFrm> podatnikFrm_;
    std::unique_ptr<TEwidarFrm> ewidarFrm_;
    std::unique_ptr<TFirmaFrm> firmaFrm_;
};

// Connects the data module to the database of the settings file and opens the taxpayer
// and company registers. False when the settings file or its "Plik" key is missing, when
// the connection fails or when the registers cannot be read (no message of its own); the
// cause then goes to `failure` when one is given.
bool ConnectDatabase(const QString& settingsFile = SettingsFilePath(), ConnectFailure* failure = nullptr);

// The message shown when the database cannot be reached; lines end in carriage returns.
// After "Nie udało się połączyć z bazą: " and the database named, it says the cause the
// engine's error codes give (another program holding the file, a refused login, no such
// file, not a database or a damaged one, a read-only file, no rights, a full disk, a server
// not answering, a database without the program's tables), where one code stands for
// several of them told by the file itself as this machine sees it, or the settings file's
// fault (missing, unreadable, without the key), naming the file and the key; the engine's
// own text follows as a detail. A path kept from the engine is told by its fault alone
// (its links loop, it is too long).
QString ConnectFailureMessage(const ConnectFailure& failure);

// Ends the run as "Zakończ" does, without its question: the main window closes and
// every message loop running (a modal window's too) ends, so the start-up objects are
// then destroyed in the ordinary way (transactions ended, settings written). What
// SIGTERM, SIGINT and SIGHUP do once the database is connected.
void EndedBySystem();

// Everything after the application object exists: the start-up objects, the
// connection, then the main window's message loop. Without a connection the failure
// message is shown and the answer is 1 once it is closed. From the first connection
// attempt on (the database client library takes the signals over during it), SIGTERM,
// SIGINT and SIGHUP end the run through EndedBySystem, also while the failure message is
// shown; the answer of a connected run is then 0.
int RunApplication(const QString& settingsFile = SettingsFilePath());
// The same on start-up objects made from a settings file (their connection perhaps begun
// before the application object); they are destroyed before this returns.
int RunApplication(StartupObjects& objects);

// Makes Qt's own texts Polish (standard buttons such as "Tak", "Nie", "Anuluj"; the
// print, page-setup, file and preview dialogs) from Qt's translation "qtbase_pl" in its
// translations folder. False, with the texts left in English, when the file is missing.
bool LoadQtTranslation();

// The program's entry.
int ApplicationMain(int argc, char** argv);
