#pragma once
// A server on loopback that takes every connection and never answers: a hung database
// server, or one on a frozen machine, as a client sees it.

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class SilentServer {
public:
    SilentServer() {
        listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (listening_ < 0 || ::bind(listening_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listening_, 16) != 0 ||
            ::getsockname(listening_, reinterpret_cast<sockaddr*>(&a), &size) != 0)
            return;
        port_ = ntohs(a.sin_port);
        taking_ = std::thread([this] {
            for (;;) {
                const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection < 0)
                    return; // shut down
                held_.push_back(connection);
                ++taken_;
            }
        });
    }
    ~SilentServer() {
        if (listening_ >= 0)
            ::shutdown(listening_, SHUT_RDWR);
        if (taking_.joinable())
            taking_.join();
        for (const int connection : held_)
            ::close(connection);
        if (listening_ >= 0)
            ::close(listening_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // The port it listens on; 0 when it could not listen.
    int Port() const { return port_; }
    // How many connections it has taken so far.
    int Taken() const { return taken_.load(); }

private:
    int listening_ = -1;
    int port_ = 0;
    std::atomic<int> taken_{0};
    std::vector<int> held_;
    std::thread taking_;
};
