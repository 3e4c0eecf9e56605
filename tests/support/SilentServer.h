#pragma once
// Servers on loopback that never answer as a database server, as a client sees them: one
// that takes every connection and says nothing (a hung database server, or one on a frozen
// machine), one whose connections are never taken (its packets dropped on the way), and one
// that answers in another protocol (a web server on the port).

#include "LoopbackListener.h"

#include <atomic>
#include <thread>
#include <vector>

class SilentServer {
public:
    SilentServer() {
        const LoopbackListener listener = ListenOnLoopback(16);
        listening_ = listener.Socket;
        if (listening_ < 0)
            return;
        port_ = listener.Port;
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

// A server whose machine never takes a connection: every new connection's first packet is
// dropped, as a firewall that swallows the packets or a machine gone from the network does.
// Made on loopback by a listener that never accepts and whose queue is already full.
class UnreachableServer {
public:
    UnreachableServer() {
        const LoopbackListener listener = ListenOnLoopback(0);
        listening_ = listener.Socket;
        if (listening_ < 0)
            return;
        const sockaddr_in a = LoopbackAt(listener.Port);
        // Connections of its own fill the queue; the system drops what comes after them.
        for (int i = 0; i < 2; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (filler < 0)
                return;
            fillers_.push_back(filler);
            ::connect(filler, reinterpret_cast<const sockaddr*>(&a), sizeof a);
        }
        ::usleep(100000); // the fillers' handshakes done
        port_ = listener.Port;
    }
    ~UnreachableServer() {
        for (const int filler : fillers_)
            ::close(filler);
        if (listening_ >= 0)
            ::close(listening_);
    }
    UnreachableServer(const UnreachableServer&) = delete;
    UnreachableServer& operator=(const UnreachableServer&) = delete;

    // The port it listens on; 0 when it could not be made.
    int Port() const { return port_; }

private:
    int listening_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

// A web server on the port: each connection taken, what comes read, a refusal in its own
// protocol written back and the connection closed.
class ForeignServer {
public:
    ForeignServer() {
        const LoopbackListener listener = ListenOnLoopback(16);
        listening_ = listener.Socket;
        if (listening_ < 0)
            return;
        port_ = listener.Port;
        answering_ = std::thread([this] {
            for (;;) {
                const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection < 0)
                    return; // shut down
                char request[4096];
                [[maybe_unused]] const ssize_t read = ::read(connection, request, sizeof request);
                static const char answer[] = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
                [[maybe_unused]] const ssize_t written =
                    ::send(connection, answer, sizeof answer - 1, MSG_NOSIGNAL);
                ::close(connection);
            }
        });
    }
    ~ForeignServer() {
        if (listening_ >= 0)
            ::shutdown(listening_, SHUT_RDWR);
        if (answering_.joinable())
            answering_.join();
        if (listening_ >= 0)
            ::close(listening_);
    }
    ForeignServer(const ForeignServer&) = delete;
    ForeignServer& operator=(const ForeignServer&) = delete;

    // The port it listens on; 0 when it could not listen.
    int Port() const { return port_; }

private:
    int listening_ = -1;
    int port_ = 0;
    std::thread answering_;
};
