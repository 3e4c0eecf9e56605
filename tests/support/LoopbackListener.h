#pragma once
// A listening socket on loopback at a port the system picks, for the servers the tests
// stand up in place of a database server.

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Loopback's address at `port`.
inline sockaddr_in LoopbackAt(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    return a;
}

// A socket listening on loopback with a queue of `backlog`, and its port; -1 and 0 when it
// could not listen.
struct LoopbackListener {
    int Socket = -1;
    int Port = 0;
};
inline LoopbackListener ListenOnLoopback(int backlog) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = LoopbackAt(0);
    socklen_t size = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, backlog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    return {fd, ntohs(a.sin_port)};
}
