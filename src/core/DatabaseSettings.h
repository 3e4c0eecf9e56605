#pragma once

// Where the database is and who connects to it: section "Baza" of "Ewidar.ini" beside
// the executable. "Plik" names the database (a file path, or host:/path on a server);
// "Uzytkownik" and "Haslo" hold the user and password, which the program never shows.
// A file without these two keys (as every office's file written for the program before
// this one is) connects as the user and with the password that program always used.

#include <QString>

struct DatabaseSettings {
    QString Path;
    QString User;
    QString Password;
    QString File;           // the settings file read
    bool FileFound = false; // whether it was there to be read
};

// "Ewidar.ini" in `folder`.
QString SettingsFileIn(const QString& folder);
// "Ewidar.ini" in the executable's directory.
QString SettingsFilePath();
DatabaseSettings ReadDatabaseSettings(const QString& iniPath = SettingsFilePath());
// The database path alone ("Baza"/"Plik"), empty when not set.
QString ReadDatabasePath();
