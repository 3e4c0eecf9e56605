#pragma once

// Where the database is and who connects to it: section "Baza" of "Ewidar.ini" beside
// the executable. "Plik" names the database (a file path, or host:/path on a server);
// "Uzytkownik" and "Haslo" hold the user and password, which the program never shows.

#include <QString>

struct DatabaseSettings {
    QString Path;
    QString User;
    QString Password;
};

// "Ewidar.ini" in the executable's directory.
QString SettingsFilePath();
DatabaseSettings ReadDatabaseSettings(const QString& iniPath = SettingsFilePath());
// The database path alone ("Baza"/"Plik"), empty when not set.
QString ReadDatabasePath();
