/*
 * Finds the engine's lock folder and judges with access() whether it can be used, telling the
 * causes of a refusal apart by the errno that call leaves.
 */
#include "EngineLockFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

QString EngineLockFolder() {
    const QString named = qEnvironmentVariable("FIREBIRD_LOCK");
    return named.isEmpty() ? QStringLiteral("/tmp/firebird") : named;
}

LockFolderState ExamineLockFolder(const QString& folder) {
    if (::access(QFile::encodeName(folder).constData(), R_OK | W_OK | X_OK) == 0)
        return LockFolderState::Usable;
    if (errno == EACCES || errno == EPERM)
        return LockFolderState::NoRights;
    if (errno != ENOENT)
        return LockFolderState::CannotMake;
    // The engine makes a missing folder in its parent, and only there.
    const QString parent = QFileInfo(QDir::cleanPath(folder)).absolutePath();
    // cleanPath has dropped a trailing slash first: "/a/b/" gives the parent "/a", where
    // absolutePath alone would give "/a/b" itself.
    return ::access(QFile::encodeName(parent).constData(), W_OK | X_OK) == 0 ? LockFolderState::Usable
                                                                             : LockFolderState::CannotMake;
}
