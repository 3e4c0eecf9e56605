/*
 * Tests how an INI file is read and written, using real files in a temporary directory. The
 * fixture writes raw bytes to one path, and an IniFile built on that path parses them, so
 * expectations cover the exact text on disk. Reading comes first (values, sections, missing keys,
 * encodings), then writing, where the bytes left in the file are compared and read back through a
 * new object.
 */
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Replaces the whole file, so a test can call it again for a second input. The QFile closes as
    // it goes out of scope, so the bytes are on disk before an IniFile opens the path.
    QString Write(const QByteArray& text) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    // Opened without text mode, so line ends and encoding are compared byte for byte.
    QByteArray Contents() const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it.
    QString path = dir.filePath(QStringLiteral("Ewidar.ini"));
};

TEST_F(IniFileTest, AValueIsTheRestOfTheLineAsWritten) {
    struct Case {
        const char* line; // the key line in section [Baza]
        const char* value;
    };
    // Only spaces and tabs around key and value are dropped. The line splits at its first equals
    // sign, so "Plik=a=b==c" gives "a=b==c", and quotes, semicolons, hashes, backslashes and
    // percent signs inside a value stay plain text.
    const Case cases[] = {
        {"Plik=a,b", "a,b"},
        {"Plik=ab;cd", "ab;cd"},
        {"Plik=ab # cd", "ab # cd"},
        {"Plik=srv:C:\\Bazy\\EWIDAR.FDB", "srv:C:\\Bazy\\EWIDAR.FDB"},
        {"Plik=\"/dane/biuro.fdb\"", "\"/dane/biuro.fdb\""},
        {"Plik='x' \"y", "'x' \"y"},
        {"Plik=a=b==c", "a=b==c"},
        {"Plik=   /dane/EWIDAR.FDB \t ", "/dane/EWIDAR.FDB"},
        {"  Plik  =  x y  ", "x y"},
        {"plik=mała litera klucza", "mała litera klucza"},
        {"Plik=", ""},
        {"Plik=%20\\n\\x41", "%20\\n\\x41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The second key shows that the value stopped at its own line end, with no carriage return
        // kept, and that parsing went on after it.
        Write(QByteArray("[Baza]\r\n") + c.line + "\r\nUzytkownik=sysdba\r\n");
        const IniFile ini(path);
        // The default differs from every expected value, so "Plik=" must give an empty value and
        // not count as a missing key.
        EXPECT_EQ(ini.ReadString(QStringLiteral("Baza"), QStringLiteral("Plik"), QStringLiteral("brak")),
                  QString::fromUtf8(c.value));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Baza"), QStringLiteral("Uzytkownik"), QString()),
                  QStringLiteral("sysdba"));
    }
}

TEST_F(IniFileTest, SectionsCommentsAndMissingKeys) {
    // "[ baza ]" must match Baza despite its spaces and case. Of the two live Plik keys there the
    // first wins, and the one above any section belongs to none.
    Write("; a comment = not a key\n"
          "Plik=outside any section\n"
          "[Form]\n"
          "Plik=/w/innej/sekcji.fdb\n"
          "Top=  12 \n"
          "Left=abc\n"
          "[ baza ]\n"
          "# Plik=/zakomentowana.fdb\n"
          ";Plik=/zakomentowana.fdb\n"
          "Plik=/pierwsza.fdb\n"
          "Plik=/druga.fdb\n"
          "Cien=1\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Baza"), QStringLiteral("Plik"), QString()),
              QStringLiteral("/pierwsza.fdb"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Form"), QStringLiteral("Plik"), QString()),
              QStringLiteral("/w/innej/sekcji.fdb"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Baza"), QStringLiteral("Haslo"), QStringLiteral("brak")),
              QStringLiteral("brak"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Nie ma"), QStringLiteral("Plik"), QStringLiteral("brak")),
              QStringLiteral("brak"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Top"), 70), 12);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Left"), 30), 30); // not a number
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Width"), 726), 726);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Baza"), QStringLiteral("Cien"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Config"), QStringLiteral("Cien"), false));

    // A file that does not exist reads as one without keys: the default comes back.
    const IniFile none(dir.filePath(QStringLiteral("brak.ini")));
    EXPECT_EQ(none.ReadString(QStringLiteral("Baza"), QStringLiteral("Plik"), QString()), QString());
}

TEST_F(IniFileTest, AFileInCodePage1250IsReadAsWellAsUtf8) {
    // The byte BF cannot begin a UTF-8 character, so this text is not valid UTF-8 and has to be
    // read by the code page.
    Write("[Baza]\nPlik=/dane/\xBF\xF3\xB3w.fdb\n"); // "żółw" in code page 1250
    EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("Baza"), QStringLiteral("Plik"), QString()),
              QStringLiteral("/dane/żółw.fdb"));
    // If the mark were kept as text, the first line would not start with a bracket and the section
    // would be missed.
    Write("\xEF\xBB\xBF[Baza]\nPlik=/dane/żółw.fdb\n"); // UTF-8 with its byte order mark
    EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("Baza"), QStringLiteral("Plik"), QString()),
              QStringLiteral("/dane/żółw.fdb"));
}

TEST_F(IniFileTest, WritingKeepsEveryOtherLineAndReadsBackVerbatim) {
    Write("; ustawienia\n[Form]\nTop=70\n\n[Baza]\nPlik=srv:C:\\Bazy\\EWIDAR.FDB\n");
    // Holds the characters that could be taken for a comment, a quoted value, a separator or an
    // escape.
    const QString font = QStringLiteral("Liberation Serif; \"Bold\", x=y \\ z");
    {
        IniFile ini(path);
        ini.WriteInteger(QStringLiteral("form"), QStringLiteral("TOP"), 55); // an existing key, any case
        // A new key joins the end of its section's keys, before the blank line that parts it from
        // [Baza].
        ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Left"), -4);
        ini.WriteBool(QStringLiteral("Config"), QStringLiteral("Cien"), true);
        ini.WriteString(QStringLiteral("Font"), QStringLiteral("Name"), font);
        // A value ends with its line, so the line break is stored as a space; otherwise "b" would
        // become a line of its own.
        ini.WriteString(QStringLiteral("Font"), QStringLiteral("Two"), QStringLiteral("a\nb"));
        EXPECT_TRUE(ini.UpdateFile());
    }
    // The old key keeps its spelling "Top" though it was written as "TOP", and new sections follow
    // at the end in the order written, each after a blank line.
    EXPECT_EQ(Contents(),
              QByteArray("; ustawienia\n[Form]\nTop=55\nLeft=-4\n\n[Baza]\nPlik=srv:C:\\Bazy\\EWIDAR.FDB\n"
                         "\n[Config]\nCien=1\n\n[Font]\nName=") +
                  font.toUtf8() + "\nTwo=a b\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Top"), 0), 55);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Config"), QStringLiteral("Cien"), false));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Font"), QStringLiteral("Name"), QString()), font);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Baza"), QStringLiteral("Plik"), QString()),
              QStringLiteral("srv:C:\\Bazy\\EWIDAR.FDB"));

    // Changes not yet written reach the file when the object ends; a file no one changed
    // is left alone.
    { IniFile(path).WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), 1); }
    EXPECT_EQ(IniFile(path).ReadInteger(QStringLiteral("Form"), QStringLiteral("Top"), 0), 1);
    // The value written next is the one already stored, so the bytes must come out the same.
    const QByteArray before = Contents();
    { IniFile(path).WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), 1); }
    EXPECT_EQ(Contents(), before);
}

} // namespace
