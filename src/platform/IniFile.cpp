#include "IniFile.h"

#include "Win1250.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <optional>

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString TrimBlanks(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

// The name of the section a line opens; nothing for any other line.
std::optional<QString> SectionName(const QString& line) {
    const QString t = TrimBlanks(line);
    if (!t.startsWith(u'[') || !t.endsWith(u']'))
        return std::nullopt;
    return TrimBlanks(QStringView(t).mid(1, t.size() - 2));
}

bool IsComment(const QString& line) {
    const QString t = TrimBlanks(line);
    return t.startsWith(u';') || t.startsWith(u'#');
}

// The key of a "Key=Value" line (a null string for any other line), and its value.
QString KeyOf(const QString& line, QString* value = nullptr) {
    if (IsComment(line))
        return {};
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0)
        return {};
    const QString key = TrimBlanks(QStringView(line).left(eq));
    if (key.isEmpty())
        return {};
    if (value)
        *value = TrimBlanks(QStringView(line).mid(eq + 1));
    return key;
}

bool Same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The file's text: UTF-8, or code page 1250 for a file saved in it, as Windows editors
// save Polish text (which is not valid UTF-8 as soon as it holds a Polish letter).
QString DecodeFile(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(data);
    if (utf8.hasError())
        text = Win1250::Decode(data.constData(), static_cast<std::size_t>(data.size()));
    return text;
}

// A value stays on its one line.
QString OneLine(const QString& value) {
    QString v = value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    return v;
}

} // namespace

IniFile::IniFile(const QString& path) : path_(path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return; // no file: every key takes its default
    QString text = DecodeFile(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    lines_ = text.split(u'\n');
    if (!lines_.isEmpty() && lines_.last().isEmpty())
        lines_.removeLast(); // the final line break
}

IniFile::~IniFile() {
    if (changed_)
        UpdateFile();
}

int IniFile::Find(const QString& section, const QString& key, int* sectionEnd) const {
    bool inSection = false;
    int found = -1;
    if (sectionEnd)
        *sectionEnd = -1;
    for (int i = 0; i < lines_.size(); ++i) {
        if (const std::optional<QString> name = SectionName(lines_[i])) {
            inSection = Same(*name, section);
            if (inSection && sectionEnd)
                *sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        const QString k = KeyOf(lines_[i]);
        if (k.isNull())
            continue;
        if (sectionEnd)
            *sectionEnd = i + 1;
        if (found < 0 && Same(k, key))
            found = i; // the first of a repeated key counts, as in the classic files
    }
    return found;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const int line = Find(section, key);
    if (line < 0)
        return def;
    QString value;
    KeyOf(lines_[line], &value);
    return value;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    const int n = ReadString(section, key, QString()).toInt(&ok);
    return ok ? n : def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    int sectionEnd = -1;
    const int found = Find(section, key, &sectionEnd);
    if (found >= 0) {
        // The key keeps its spelling in the file.
        const QString line = KeyOf(lines_[found]) + u'=' + OneLine(value);
        if (lines_[found] == line)
            return;
        lines_[found] = line;
    } else if (sectionEnd >= 0) {
        lines_.insert(sectionEnd, key + u'=' + OneLine(value));
    } else {
        if (!lines_.isEmpty() && !TrimBlanks(lines_.last()).isEmpty())
            lines_.append(QString());
        lines_.append(u'[' + section + u']');
        lines_.append(key + u'=' + OneLine(value));
    }
    changed_ = true;
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}

bool IniFile::UpdateFile() {
    if (!changed_)
        return true;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& line : lines_) {
        file.write(line.toUtf8());
        file.write("\n");
    }
    if (!file.commit())
        return false;
    changed_ = false;
    return true;
}
