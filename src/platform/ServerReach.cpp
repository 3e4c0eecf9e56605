/*
 * Takes a database name apart into host, port and path, and probes whether that host's TCP port
 * gives any sign of life within a time limit. ServerOf turns a name into an address by way of
 * SplitServerName, and SilentWithin then starts non-blocking connections to every address the host
 * resolves to and polls them together. No state is kept between calls, and each socket opened is
 * closed before the function returns.
 */
#include "ServerReach.h"

#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// The port the engine's server listens on unless the name says otherwise.
constexpr const char* DefaultPort = "3050";

} // namespace

std::optional<ServerName> SplitServerName(const QString& name) {
    static const QRegularExpression url(
        QStringLiteral(R"(^inet[46]?://(\[[^\]]*\]|[^/:]*)(?::([^/]*))?/(.*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    // "host/3051:/data/a.fdb" gives host "host", port "3051" and path "/data/a.fdb"; a path
    // starting with a slash has no host to match.
    static const QRegularExpression classic(QStringLiteral(R"(^(\[[^\]]*\]|[^/:\[]+)(?:/([^:]*))?:(.*)$)"));
    for (const QRegularExpression* form : {&url, &classic})
        if (const QRegularExpressionMatch m = form->match(name); m.hasMatch()) {
            QString host = m.captured(1);
            if (host.startsWith(u'['))
                host = host.mid(1, host.size() - 2);
            return ServerName{host, m.captured(2), m.captured(3)};
        }
    return std::nullopt;
}

std::optional<ServerAddress> ServerOf(const std::string& name) {
    const QString text = QString::fromLocal8Bit(name);
    if (text.contains(QStringLiteral("://")) && !text.startsWith(QStringLiteral("inet"), Qt::CaseInsensitive))
        return std::nullopt; // another protocol: none of TCP
    const std::optional<ServerName> server = SplitServerName(text);
    if (!server || server->Host.isEmpty())
        return std::nullopt;
    return ServerAddress{server->Host.toStdString(),
                         server->Port.isEmpty() ? DefaultPort : server->Port.toStdString()};
}

bool SilentWithin(const ServerAddress& server, std::chrono::milliseconds wait) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(server.Host.c_str(), server.Port.c_str(), &hints, &found) != 0 || !found)
        return false;
    // Every address tried at once; the first to take the connection or refuse it answers.
    std::vector<pollfd> trying;
    bool answered = false;
    for (const addrinfo* a = found; a && !answered; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0 || errno != EINPROGRESS) {
            answered = true; // taken at once, or refused at once
            ::close(fd);
        } else
            trying.push_back({fd, POLLOUT, 0});
    }
    ::freeaddrinfo(found);
    // The wait starts here, so the time spent resolving the name is not part of it.
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!answered && !trying.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // A negative timeout would make poll wait without end.
        if (left.count() <= 0)
            break;
        const int ready = ::poll(trying.data(), trying.size(), static_cast<int>(left.count()));
        // An interrupted poll goes round again with only the time that is left.
        if (ready < 0 && errno != EINTR)
            break;
        for (const pollfd& p : trying)
            answered = answered || p.revents != 0; // connected, refused or unreachable
    }
    for (const pollfd& p : trying)
        ::close(p.fd);
    // When no socket could be made, nothing was tried, and the server does not count as silent.
    return !answered && !trying.empty();
}
