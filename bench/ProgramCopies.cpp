/*
 * Sets up two runnable copies of the program in the run's work folder, one on a freshly created
 * empty database and one on its own copy of the office data, each with an Ewidar.ini beside it
 * naming its database. The first call does the work and later calls return the same result.
 * Failures handled here end as text in Error, and a path may already be filled by then, so Error
 * has to be looked at first.
 */
#include "ProgramCopies.h"

#include "BenchSetting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <stdexcept>

namespace {

// A folder holding a copy of the program and its settings file naming `database`.
QString ProgramBeside(const QString& folder, const QString& database) {
    QDir().mkpath(folder);
    const QString program = folder + QStringLiteral("/ewidar");
    if (!QFile::exists(program) && !QFile::copy(QStringLiteral(EWIDAR_PROGRAM), program))
        throw std::runtime_error("cannot copy the program to " + folder.toStdString());
    QFile ini(folder + QStringLiteral("/Ewidar.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + ini.fileName().toStdString());
    ini.write("[Baza]\nPlik=" + database.toUtf8() + "\nUzytkownik=SYSDBA\nHaslo=\n");
    return program;
}

ProgramCopies Make() {
    ProgramCopies copies;
    const QString work = Bench.WorkDir;
    const QString empty = work + QStringLiteral("/startup-empty.fdb");
    QProcess create;
    create.start(QStringLiteral("bash"), {QStringLiteral(EWIDAR_CREATE_DB_SCRIPT), empty});
    // False from waitForFinished covers both a bash that did not start and a script still running
    // after 120000 ms, two minutes.
    if (!create.waitForFinished(120000) || create.exitCode() != 0) {
        copies.Error = "cannot create the empty database";
        return copies;
    }
    const QString office = work + QStringLiteral("/startup-office.fdb");
    if (!QFile::copy(Bench.OfficeData, office)) {
        copies.Error = "cannot copy the office data";
        return copies;
    }
    // QFile::copy carries the source's permissions over, so a read-only original would leave a
    // database the program cannot write to.
    QFile::setPermissions(office, QFile::ReadOwner | QFile::WriteOwner);
    try {
        copies.EmptyProgram = ProgramBeside(work + QStringLiteral("/empty"), empty);
        copies.OfficeProgram = ProgramBeside(work + QStringLiteral("/office"), office);
        copies.OfficeSettings = work + QStringLiteral("/office/Ewidar.ini");
    } catch (const std::exception& e) {
        copies.Error = e.what();
    }
    return copies;
}

} // namespace

const ProgramCopies& Programs() {
    static const ProgramCopies copies = Make();
    return copies;
}
