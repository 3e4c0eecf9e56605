#pragma once

// A settings file of sections and keys ("Ewidar.ini"), read and written like the
// classic ini files: a line "[Section]" opens a section, a line "Key=Value" gives a key
// its value, which is the whole rest of the line after the first "=" with the blanks
// around it removed (commas, semicolons, backslashes, quotes and further "=" belong to
// it). Lines starting with ";" or "#" are comments. Section and key names match
// without regard to case. Booleans are written as 1 or 0.
//
// The file is read once when the object is made. Writing changes the lines in memory,
// keeping every other line of the file as it was; UpdateFile (or the end of the object,
// after a change) writes them back.

#include <QString>
#include <QStringList>

class IniFile {
public:
    explicit IniFile(const QString& path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    // Writes the changed lines to the file; false when the file cannot be written.
    bool UpdateFile();

private:
    // The line of the key in the section, or -1; `sectionEnd` receives the index after
    // the section's last key line (-1 when there is no such section).
    int Find(const QString& section, const QString& key, int* sectionEnd = nullptr) const;

    QString path_;
    QStringList lines_;
    bool changed_ = false;
};
