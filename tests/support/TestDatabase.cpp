#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

namespace {
// Creates the template once per build; parallel test processes race safely because
// each builds its own file and only a complete one is renamed into place.
QString TemplatePath() {
    const QString path = QStringLiteral(EWIDAR_TEMPLATE_DB);
    if (QFile::exists(path))
        return path;
    const QString partial = path + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    QFile::remove(partial);
    QProcess isql;
    isql.start(QStringLiteral("bash"), {QStringLiteral(EWIDAR_CREATE_DB_SCRIPT), partial});
    if (!isql.waitForFinished(120000) || isql.exitCode() != 0)
        throw std::runtime_error("cannot create the test database: " +
                                 isql.readAllStandardError().toStdString());
    if (!QFile::rename(partial, path))
        QFile::remove(partial); // another process won the race
    return path;
}
} // namespace

TestDatabase::TestDatabase() {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    path_ = dir_.filePath(QStringLiteral("EWIDAR.FDB"));
    if (!QFile::copy(TemplatePath(), path_))
        throw std::runtime_error("cannot copy the test database");
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

bool TestDatabase::PlaceOnServer() {
    if (!ServerMissing().isEmpty())
        return false;
    // The server opens the file itself: the folder and the file must be open to it.
    QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7777));
    QFile::setPermissions(path_, QFileDevice::Permissions(0x6666));
    path_ = qEnvironmentVariable("EWIDAR_TEST_SERVER") + u':' +
            QDir(dir_.path()).filePath(QStringLiteral("EWIDAR.FDB"));
    user_ = qEnvironmentVariable("EWIDAR_TEST_SERVER_USER", QStringLiteral("SYSDBA"));
    password_ = qEnvironmentVariable("EWIDAR_TEST_SERVER_PASSWORD");
    return true;
}

QString TestDatabase::ServerMissing() {
    return qEnvironmentVariableIsEmpty("EWIDAR_TEST_SERVER")
               ? QStringLiteral("no Firebird server named in EWIDAR_TEST_SERVER (scripts/test.sh starts one)")
               : QString();
}

std::string WhereName(TestDatabase::Where where) {
    return where == TestDatabase::Where::Server ? "Server" : "Embedded";
}

QString CreateDbScript() {
    return QStringLiteral(EWIDAR_CREATE_DB_SCRIPT);
}

QString SchemaFile() {
    return QFileInfo(CreateDbScript()).dir().filePath(QStringLiteral("../db/schema.sql"));
}
