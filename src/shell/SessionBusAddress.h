#pragma once

// The session bus of a run without one. Where the environment names no session bus and
// the user has none of their own, the D-Bus library starts its launcher ("dbus-launch") to
// find or start one, and to do so copies the whole process, whose threads all wait on the
// copy and then again on every page they write; where that launcher is installed nowhere,
// the copy only ends in a failed connection. The program then names a bus that cannot be
// reached instead: Qt's connection to it fails at once, with the same outcome (no session
// bus, so no accessibility bus either).

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The address to name for the session bus, or none where one may be reached:
// `named` is DBUS_SESSION_BUS_ADDRESS, `runtimeFolder` XDG_RUNTIME_DIR (the user's own bus
// is the socket "bus" in it), `installed` tells whether a program of that name can be run.
std::optional<QByteArray> UnreachableSessionBus(const QString& named, const QString& runtimeFolder,
                                                const std::function<bool(const QString&)>& installed);

// Names the unreachable bus in the environment where UnreachableSessionBus gives one; before
// any thread is started.
void NameUnreachableSessionBus();
