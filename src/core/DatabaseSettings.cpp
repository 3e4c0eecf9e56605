#include "DatabaseSettings.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The login of the program's database when the settings file names none: the database
// administrator's, as the offices' databases have always been reached. Kept here only;
// never shown or logged.
const QString DefaultUser = QStringLiteral("sysdba");
const QString DefaultPassword = QStringLiteral("plumcider");
} // namespace

QString SettingsFileIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Ewidar.ini"));
}

QString SettingsFilePath() {
    return SettingsFileIn(QCoreApplication::applicationDirPath());
}

DatabaseSettings ReadDatabaseSettings(const QString& iniPath) {
    const IniFile ini(iniPath);
    const QString section = QStringLiteral("Baza");
    DatabaseSettings settings;
    settings.Path = ini.ReadString(section, QStringLiteral("Plik"), QString());
    settings.User = ini.ReadString(section, QStringLiteral("Uzytkownik"), DefaultUser);
    settings.Password = ini.ReadString(section, QStringLiteral("Haslo"), DefaultPassword);
    settings.File = iniPath;
    settings.FileFound = QFileInfo(iniPath).isFile();
    return settings;
}

QString ReadDatabasePath() {
    return ReadDatabaseSettings().Path;
}
