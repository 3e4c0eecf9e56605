#include "TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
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
