#include "core/DatabaseSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DatabaseSettings, ReadsSectionBazaAndDefaultsToEmpty) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ewidar.ini"));
    EXPECT_EQ(ReadDatabaseSettings(ini).Path, QString());
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Form]\nTop=70\n[Baza]\nPlik=/dane/biuro/EWIDAR.FDB\nUzytkownik=sysdba\nHaslo=tajne\n");
    file.close();
    const DatabaseSettings s = ReadDatabaseSettings(ini);
    EXPECT_EQ(s.Path, QStringLiteral("/dane/biuro/EWIDAR.FDB"));
    EXPECT_EQ(s.User, QStringLiteral("sysdba"));
    EXPECT_EQ(s.Password, QStringLiteral("tajne"));
}

// The database path and the password as written, whatever characters they hold.
TEST(DatabaseSettings, PathAndPasswordAreReadVerbatim) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ewidar.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Baza]\r\nPlik=serwer:C:\\Bazy\\EWIDAR.FDB\r\nUzytkownik=SYSDBA\r\n"
               "Haslo=a,b;c=\"d\"\\e\r\n");
    file.close();
    const DatabaseSettings s = ReadDatabaseSettings(ini);
    EXPECT_EQ(s.Path, QStringLiteral("serwer:C:\\Bazy\\EWIDAR.FDB"));
    EXPECT_EQ(s.User, QStringLiteral("SYSDBA"));
    EXPECT_EQ(s.Password, QStringLiteral("a,b;c=\"d\"\\e"));
}

// A file written for the program this one replaces names only the database: the login
// that program always used is the default, and the keys override it, an empty value too.
TEST(DatabaseSettings, WithoutUserAndPasswordKeysTheFormerLoginIsTaken) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ewidar.ini"));
    const auto read = [&](const char* text) {
        QFile file(ini);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        return ReadDatabaseSettings(ini);
    };
    const DatabaseSettings former = read("[Baza]\nPlik=/dane/EWIDAR.FDB\n");
    EXPECT_EQ(former.User.toUpper(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(former.Password.size(), 9);
    EXPECT_TRUE(former.FileFound);
    const DatabaseSettings given = read("[Baza]\nPlik=/dane/EWIDAR.FDB\nUzytkownik=jan\nHaslo=\n");
    EXPECT_EQ(given.User, QStringLiteral("jan"));
    EXPECT_EQ(given.Password, QString());
    EXPECT_FALSE(ReadDatabaseSettings(dir.filePath(QStringLiteral("Brak.ini"))).FileFound);
}

} // namespace
