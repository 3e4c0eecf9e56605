#include "core/EngineLockFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

// The engine's lock folder as the engine looks at it: one it may write, or one missing that
// it can make in its parent, is usable; one behind a file or under a missing folder cannot
// be made. A folder without write permission binds every user but the administrator.
TEST(EngineLockFolder, IsUsableWhenWritableOrMakeableInItsParent) {
    QTemporaryDir dir;
    const QString aFile = dir.filePath(QStringLiteral("NOTATKA.TXT"));
    QFile file(aFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString closed = dir.filePath(QStringLiteral("ZAMKNIETY"));
    ASSERT_TRUE(QDir().mkdir(closed));
    ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    struct Case {
        const char* what;
        QString folder;
        LockFolderState state;
    };
    std::vector<Case> cases = {
        {"a folder it may write", dir.path(), LockFolderState::Usable},
        {"a folder to make in one it may write", dir.filePath(QStringLiteral("blokady/")),
         LockFolderState::Usable},
        {"under a missing folder", dir.filePath(QStringLiteral("brak/blokady")), LockFolderState::CannotMake},
        {"a file on its path", aFile + QStringLiteral("/blokady"), LockFolderState::CannotMake},
    };
    if (::geteuid() != 0) {
        cases.push_back({"a folder without write permission", closed, LockFolderState::NoRights});
        cases.push_back({"a folder to make in one without it", closed + QStringLiteral("/blokady"),
                         LockFolderState::CannotMake});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ExamineLockFolder(c.folder), c.state);
    }
    const QByteArray before = qgetenv("FIREBIRD_LOCK");
    qputenv("FIREBIRD_LOCK", QFile::encodeName(closed));
    EXPECT_EQ(EngineLockFolder(), closed);
    qunsetenv("FIREBIRD_LOCK");
    EXPECT_EQ(EngineLockFolder(), QStringLiteral("/tmp/firebird"));
    if (!before.isEmpty())
        qputenv("FIREBIRD_LOCK", before);
}

} // namespace
