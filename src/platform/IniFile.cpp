#include "IniFile.h"

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const QVariant v = settings_.value(Key(section, key));
    return v.isValid() ? v.toString() : def;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    const int n = settings_.value(Key(section, key)).toString().trimmed().toInt(&ok);
    return ok ? n : def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    settings_.setValue(Key(section, key), value);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    settings_.setValue(Key(section, key), value);
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}
