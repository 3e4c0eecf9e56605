#include "DatabaseSettings.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>

QString SettingsFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Ewidar.ini"));
}

DatabaseSettings ReadDatabaseSettings(const QString& iniPath) {
    const IniFile ini(iniPath);
    const QString section = QStringLiteral("Baza");
    return {ini.ReadString(section, QStringLiteral("Plik"), QString()),
            ini.ReadString(section, QStringLiteral("Uzytkownik"), QString()),
            ini.ReadString(section, QStringLiteral("Haslo"), QString())};
}

QString ReadDatabasePath() {
    return ReadDatabaseSettings().Path;
}
