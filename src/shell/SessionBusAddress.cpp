#include "SessionBusAddress.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace {
// The launcher the D-Bus library runs from its own folder of programs, then from the
// program search path.
const QString Launcher = QStringLiteral("dbus-launch");
const QString LauncherFolder = QStringLiteral("/usr/bin");

bool Installed(const QString& program) {
    return QFileInfo(LauncherFolder + u'/' + program).isExecutable() ||
           !QStandardPaths::findExecutable(program).isEmpty();
}
} // namespace

std::optional<QByteArray> UnreachableSessionBus(const QString& named, const QString& runtimeFolder,
                                                const std::function<bool(const QString&)>& installed) {
    if (!named.isEmpty())
        return std::nullopt;
    if (!runtimeFolder.isEmpty() && QFileInfo::exists(runtimeFolder + QStringLiteral("/bus")))
        return std::nullopt;
    if (installed(Launcher))
        return std::nullopt;
    // A socket below a file: no process can ever listen there.
    return QByteArrayLiteral("unix:path=/dev/null/no-session-bus");
}

void NameUnreachableSessionBus() {
    if (const std::optional<QByteArray> address =
            UnreachableSessionBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                  qEnvironmentVariable("XDG_RUNTIME_DIR"), Installed))
        qputenv("DBUS_SESSION_BUS_ADDRESS", *address);
}
