#include "ServerReach.h"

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

std::optional<ServerAddress> WithPort(std::string host, std::string port) {
    if (host.empty())
        return std::nullopt;
    return ServerAddress{std::move(host), port.empty() ? DefaultPort : std::move(port)};
}

// "host", "host:port", "[v6]" or "[v6]:port" of a URL's authority.
std::optional<ServerAddress> FromAuthority(const std::string& authority) {
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string::npos)
            return std::nullopt;
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':'))
            return std::nullopt;
        return WithPort(authority.substr(1, close - 1), rest.empty() ? std::string() : rest.substr(1));
    }
    const auto colon = authority.find(':');
    if (colon == std::string::npos)
        return WithPort(authority, {});
    return WithPort(authority.substr(0, colon), authority.substr(colon + 1));
}

} // namespace

std::optional<ServerAddress> ServerOf(const std::string& name) {
    for (const char* scheme : {"inet://", "inet4://", "inet6://"})
        if (name.starts_with(scheme)) {
            const std::string rest = name.substr(std::char_traits<char>::length(scheme));
            const auto slash = rest.find('/');
            return slash == std::string::npos ? std::nullopt : FromAuthority(rest.substr(0, slash));
        }
    if (name.find("://") != std::string::npos)
        return std::nullopt; // another protocol: none of TCP
    // "[v6]/port:path" or "[v6]:path"
    if (name.starts_with('[')) {
        const auto close = name.find(']');
        if (close == std::string::npos)
            return std::nullopt;
        const std::string host = name.substr(1, close - 1);
        if (name.compare(close + 1, 1, ":") == 0)
            return WithPort(host, {});
        if (name.compare(close + 1, 1, "/") != 0)
            return std::nullopt;
        const auto colon = name.find(':', close + 2);
        return colon == std::string::npos ? std::nullopt
                                          : WithPort(host, name.substr(close + 2, colon - close - 2));
    }
    // "host:path" or "host/port:path"; a name beginning with a path is a local file.
    const auto colon = name.find(':');
    if (colon == std::string::npos || name.starts_with('/') || name.starts_with('.'))
        return std::nullopt;
    const std::string server = name.substr(0, colon);
    const auto slash = server.find('/');
    if (slash == std::string::npos)
        return WithPort(server, {});
    return WithPort(server.substr(0, slash), server.substr(slash + 1));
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
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!answered && !trying.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        const int ready = ::poll(trying.data(), trying.size(), static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR)
            break;
        for (const pollfd& p : trying)
            answered = answered || p.revents != 0; // connected, refused or unreachable
    }
    for (const pollfd& p : trying)
        ::close(p.fd);
    return !answered && !trying.empty();
}
