#pragma once

// Where the database is and who connects to it: section "Baza" of "Ewidar.ini" beside
// the executable. "Plik" names the database (a file path, or host:/path on a server);
// "Uzytkownik" and "Haslo" hold the user and password, which the program never shows.
// Both may be left out: a file naming only "Plik" works, connecting as the database's
// administrator with the default password.

#include <QString>

struct DatabaseSettings {
    QString Path;
    QString User;
    QString Password;
    QString File;           // the settings file read
    bool FileFound = false; // whether it was there to be read
    bool FileRead = false;  // whether it could be read (a file the user may read, not a folder)
};

// "Ewidar.ini" in `folder`.
QString SettingsFileIn(const QString& folder);
// "Ewidar.ini" in the executable's directory.
QString SettingsFilePath();
DatabaseSettings ReadDatabaseSettings(const QString& iniPath = SettingsFilePath());
// The database path alone ("Baza"/"Plik"), empty when not set.
QString ReadDatabasePath();

// What this machine sees of a database file, to tell apart the causes the engine gives one
// code to (a failure to read the file says the same of an empty file and of a disk fault).
enum class DatabaseFileState {
    Unseen,       // not a file of this machine: a server elsewhere, an alias or a relative name
    Missing,      // no such file (or no such folder on its path)
    LinksLoop,    // symbolic links on its path lead round in a loop
    TooLong,      // a folder's or the file's name on its path, or the whole path, longer
                  // than the system allows
    NotADatabase, // a folder, an empty file, a first page that is not the header page of a
                  // Firebird database, or a file shorter than its header page says
    Unreadable,   // there, but this program may not read it, or no one may
    ReadOnly,     // a database no one may write: without any write permission, on a
                  // file system mounted read-only, or marked unchangeable
    Whole,        // a database file as long as its header says, which may be written
};

// The file the database name of "Plik" names on this machine: the name itself when it is a
// full path, the path after the server's name when the server is this machine's loopback
// ("localhost:/dane/EWIDAR.FDB", "127.0.0.1/3050:/dane/EWIDAR.FDB"); else empty.
QString DatabaseFileOnThisMachine(const QString& name);
// Whether the name reaches a database through a server ("host:/path", "inet://host/path").
bool IsServerDatabase(const QString& name);
// What the file at `path` (a full path of this machine) is; Unseen for an empty path.
DatabaseFileState ExamineDatabaseFile(const QString& path);
// LinksLoop or TooLong when the database name is a path of this machine (a full path, one
// of a server on its loopback, or a plain relative one, taken from the working folder)
// that no program can open for those reasons; else Unseen. Such a path is never handed
// to the database engine, whose own resolution of a looping path ends the program.
DatabaseFileState PathNoOneCanOpen(const QString& name);
