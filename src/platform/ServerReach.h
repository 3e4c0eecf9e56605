#pragma once

// Whether a database server can be reached at all, told before its client library is asked
// to attach. The library waits for a server's first answer a bounded time, but not for the
// connection itself: a server behind a firewall that drops its packets, or on a machine
// gone from the network, keeps a connection unanswered for minutes while the system tries
// again. The connection is tried here within a bound of our own; what then answers, even
// with a refusal, is left to the library to tell.

#include <QString>
#include <chrono>
#include <optional>
#include <string>

// The server's name, its port (empty where the name gives none) and the path of a server
// database name, or nothing for a plain path: "host:path" and "host/port:path" (the host
// perhaps "[::1]"), "inet://host[:port]/path".
struct ServerName {
    QString Host;
    QString Port;
    QString Path;
};
std::optional<ServerName> SplitServerName(const QString& name);

// The TCP server a database name addresses (SplitServerName); none for a local file, a
// name it cannot read or another protocol's ("xnet://").
struct ServerAddress {
    std::string Host;
    std::string Port; // a number or a service's name; the engine's own when the name has none
    bool operator==(const ServerAddress&) const = default;
};
std::optional<ServerAddress> ServerOf(const std::string& databaseName);

// True when no address of the server took the connection nor refused it within `wait`: the
// server is silent. A host name that cannot be resolved is not silent (the library tells it).
bool SilentWithin(const ServerAddress& server, std::chrono::milliseconds wait);
