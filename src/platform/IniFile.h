#pragma once

// A settings file of sections and keys ("Ewidar.ini"), read and written like the
// classic ini files: Booleans are written as 1 or 0.

#include <QSettings>
#include <QString>

class IniFile {
public:
    explicit IniFile(const QString& path) : settings_(path, QSettings::IniFormat) {}

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void UpdateFile() { settings_.sync(); }

private:
    static QString Key(const QString& section, const QString& key) { return section + u'/' + key; }
    QSettings settings_;
};
