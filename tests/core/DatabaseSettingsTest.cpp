#include "core/DatabaseSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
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

// A file naming only the database works: the default login is taken, and the keys
// override it, an empty value too.
TEST(DatabaseSettings, WithoutUserAndPasswordKeysTheDefaultLoginIsTaken) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ewidar.ini"));
    const auto read = [&](const char* text) {
        QFile file(ini);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        return ReadDatabaseSettings(ini);
    };
    const DatabaseSettings plikOnly = read("[Baza]\nPlik=/dane/EWIDAR.FDB\n");
    EXPECT_EQ(plikOnly.User.toUpper(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(plikOnly.Password.size(), 9);
    EXPECT_TRUE(plikOnly.FileFound);
    const DatabaseSettings given = read("[Baza]\nPlik=/dane/EWIDAR.FDB\nUzytkownik=jan\nHaslo=\n");
    EXPECT_EQ(given.User, QStringLiteral("jan"));
    EXPECT_EQ(given.Password, QString());
    EXPECT_FALSE(ReadDatabaseSettings(dir.filePath(QStringLiteral("Brak.ini"))).FileFound);
}

// A settings file that is there but cannot be read is told from one that is missing.
TEST(DatabaseSettings, AFileThatCannotBeReadIsFoundButNotRead) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ewidar.ini"));
    const DatabaseSettings missing = ReadDatabaseSettings(ini);
    EXPECT_FALSE(missing.FileFound);
    EXPECT_FALSE(missing.FileRead);
    ASSERT_TRUE(QDir().mkpath(ini));
    const DatabaseSettings folder = ReadDatabaseSettings(ini);
    EXPECT_TRUE(folder.FileFound);
    EXPECT_FALSE(folder.FileRead);
}

// Where the file a database name names can be looked at from this machine.
TEST(DatabaseFile, OnlyAFullPathOfThisMachineOrOfItsLoopbackServerIsLookedAt) {
    struct Case {
        const char* name;
        bool server;
        const char* here;
    };
    const Case cases[] = {
        {"/dane/EWIDAR.FDB", false, "/dane/EWIDAR.FDB"},
        {"EWIDAR.FDB", false, ""}, // relative, or an alias the engine resolves
        {"localhost:/dane/EWIDAR.FDB", true, "/dane/EWIDAR.FDB"},
        {"LocalHost/3051:/dane/EWIDAR.FDB", true, "/dane/EWIDAR.FDB"},
        {"127.0.0.2:/dane/EWIDAR.FDB", true, "/dane/EWIDAR.FDB"},
        {"[::1]:/dane/EWIDAR.FDB", true, "/dane/EWIDAR.FDB"},
        {"inet://localhost:3050//dane/EWIDAR.FDB", true, "/dane/EWIDAR.FDB"},
        {"serwer:/dane/EWIDAR.FDB", true, ""},
        {"192.168.1.5/3050:/dane/EWIDAR.FDB", true, ""},
        {"serwer:C:\\Bazy\\EWIDAR.FDB", true, ""},
        {"localhost:ewidar", true, ""}, // an alias of the server
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsServerDatabase(QString::fromLatin1(c.name)), c.server);
        EXPECT_EQ(DatabaseFileOnThisMachine(QString::fromLatin1(c.name)), QString::fromLatin1(c.here));
    }
}

// What a file is, told from the file: there, a file, readable, its first page the header
// page of a Firebird database, as long as that page says, writable.
TEST(DatabaseFile, TheFileItselfTellsWhatItIs) {
    QTemporaryDir dir;
    // A header page of 1024 bytes whose next page read is page 3: four pages at least.
    QByteArray header(1024, '\0');
    header[0] = 1;
    qToLittleEndian<quint16>(1024, header.data() + 16);
    qToLittleEndian<quint16>(0x800C, header.data() + 18);
    qToLittleEndian<quint32>(3, header.data() + 20);
    const QByteArray whole = header + QByteArray(3 * 1024, 'x');
    QByteArray older = whole;
    older[19] = 0; // the version of a database of another engine
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    struct Case {
        const char* name;
        QByteArray bytes;
        QFileDevice::Permissions rights;
        DatabaseFileState state;
    };
    const Case cases[] = {
        {"whole", whole, rw, DatabaseFileState::Whole},
        {"empty", {}, rw, DatabaseFileState::NotADatabase},
        {"text", QByteArray("To nie jest baza.\n").repeated(100), rw, DatabaseFileState::NotADatabase},
        {"header alone", header, rw, DatabaseFileState::NotADatabase},
        {"cut within a page", whole.chopped(10), rw, DatabaseFileState::NotADatabase},
        {"of another engine", older, rw, DatabaseFileState::NotADatabase},
        {"read-only", whole, QFileDevice::ReadOwner | QFileDevice::ReadGroup, DatabaseFileState::ReadOnly},
        {"no one may read", whole, {}, DatabaseFileState::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        QFile::setPermissions(path, c.rights);
        EXPECT_EQ(ExamineDatabaseFile(path), c.state);
    }
    EXPECT_EQ(ExamineDatabaseFile(dir.filePath(QStringLiteral("brak"))), DatabaseFileState::Missing);
    EXPECT_EQ(ExamineDatabaseFile(dir.filePath(QStringLiteral("brak/EWIDAR.FDB"))),
              DatabaseFileState::Missing);
    EXPECT_EQ(ExamineDatabaseFile(dir.path()), DatabaseFileState::NotADatabase);
    EXPECT_EQ(ExamineDatabaseFile(QString()), DatabaseFileState::Unseen);
}

// Paths no program can open, made of real links and names: symbolic links that lead round
// in a loop (on the file or on a folder of its path), a name over 255 bytes (in Latin
// letters or in Polish ones, two bytes each), a path longer than the system takes. They
// are told as such by the examination and kept from the engine whether named as a full
// path, through the server on this machine or relative to the working folder; a server
// elsewhere is not looked at, nor a path that merely does not lead to a file.
TEST(DatabaseFile, PathsWhoseLinksLoopOrThatAreTooLongAreToldAndKeptFromTheEngine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir here(dir.path());
    ASSERT_TRUE(QFile::link(here.filePath(QStringLiteral("b")), here.filePath(QStringLiteral("a"))));
    ASSERT_TRUE(QFile::link(here.filePath(QStringLiteral("a")), here.filePath(QStringLiteral("b"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("sam"), here.filePath(QStringLiteral("sam"))));
    QFile text(here.filePath(QStringLiteral("notatki.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("To nie jest baza.\n");
    text.close();
    ASSERT_TRUE(QFile::link(QStringLiteral("notatki.txt"), here.filePath(QStringLiteral("do_notatek"))));
    struct Case {
        const char* what;
        QString path; // within the folder
        DatabaseFileState state;
    };
    const Case cases[] = {
        {"two links naming each other", QStringLiteral("a"), DatabaseFileState::LinksLoop},
        {"a link naming itself", QStringLiteral("sam"), DatabaseFileState::LinksLoop},
        {"a looping folder on the path", QStringLiteral("a/EWIDAR.FDB"), DatabaseFileState::LinksLoop},
        {"a name of 256 letters", QString(256, u'x'), DatabaseFileState::TooLong},
        {"a folder of 256 letters", QString(256, u'x') + QStringLiteral("/EWIDAR.FDB"),
         DatabaseFileState::TooLong},
        {"a name of 128 Polish letters", QString(128, u'\u017C'), DatabaseFileState::TooLong},
        {"a path of 5000 characters", QStringLiteral("abcd/").repeated(1000) + QStringLiteral("E.FDB"),
         DatabaseFileState::TooLong},
        {"a name of 255 letters, not there", QString(255, u'x'), DatabaseFileState::Missing},
        {"a link to a text file", QStringLiteral("do_notatek"), DatabaseFileState::NotADatabase},
    };
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString full = here.filePath(c.path);
        EXPECT_EQ(ExamineDatabaseFile(full), c.state);
        const bool kept = c.state == DatabaseFileState::LinksLoop || c.state == DatabaseFileState::TooLong;
        const DatabaseFileState keptAs = kept ? c.state : DatabaseFileState::Unseen;
        for (const QString& name : {full, QStringLiteral("localhost:") + full, c.path})
            EXPECT_EQ(PathNoOneCanOpen(name), keptAs) << name.left(60).toStdString();
        EXPECT_EQ(PathNoOneCanOpen(QStringLiteral("serwer:") + full), DatabaseFileState::Unseen);
    }
    QDir::setCurrent(before);
}

} // namespace
