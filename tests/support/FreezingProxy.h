#pragma once
// A go-between on loopback for the connections to a server, which can go silent at a word:
// from Freeze() on it passes nothing either way and closes nothing, as a server whose
// machine froze (or a network cut between) does to the clients connected to it, until
// Thaw() (the machine running again): what waited passes then, and a connection its client
// closed meanwhile is closed to the server too.

#include "LoopbackListener.h"

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <utility>
#include <vector>

class FreezingProxy {
public:
    // Passes every connection taken on Port() to the server at loopback's `serverPort`.
    explicit FreezingProxy(int serverPort) : serverPort_(serverPort) {
        const LoopbackListener listener = ListenOnLoopback(16);
        listening_ = listener.Socket;
        if (listening_ < 0)
            return;
        port_ = listener.Port;
        ::pipe2(stop_, O_CLOEXEC);
        passing_ = std::thread([this] { Pass(); });
    }
    ~FreezingProxy() {
        if (passing_.joinable()) {
            ::write(stop_[1], "x", 1);
            passing_.join();
        }
        for (const auto& [client, server] : pairs_) {
            ::close(client);
            ::close(server);
        }
        for (const int fd : {listening_, stop_[0], stop_[1]})
            if (fd >= 0)
                ::close(fd);
    }
    FreezingProxy(const FreezingProxy&) = delete;
    FreezingProxy& operator=(const FreezingProxy&) = delete;

    // The port clients connect to; 0 when it could not listen.
    int Port() const { return port_; }
    // Bytes passed so far, both ways.
    long Passed() const { return passed_.load(); }
    // Nothing passes from now on.
    void Freeze() { frozen_ = true; }
    void Thaw() { frozen_ = false; }

private:
    void Pass() {
        char buffer[65536];
        for (;;) {
            std::vector<pollfd> watched = {{stop_[0], POLLIN, 0}, {listening_, POLLIN, 0}};
            if (!frozen_)
                for (const auto& [client, server] : pairs_) {
                    watched.push_back({client, POLLIN, 0});
                    watched.push_back({server, POLLIN, 0});
                }
            if (::poll(watched.data(), watched.size(), frozen_ ? 100 : 20) < 0)
                continue;
            if (watched[0].revents)
                return;
            if (watched[1].revents & POLLIN) {
                const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
                const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                const sockaddr_in to = LoopbackAt(serverPort_);
                if (client >= 0 && server >= 0 &&
                    ::connect(server, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0)
                    pairs_.emplace_back(client, server);
            }
            std::vector<bool> ended(pairs_.size(), false);
            for (std::size_t i = 2; i < watched.size() && !frozen_; ++i) {
                if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)) || ended[(i - 2) / 2])
                    continue;
                const auto& pair = pairs_[(i - 2) / 2];
                const int to = watched[i].fd == pair.first ? pair.second : pair.first;
                const ssize_t n = ::read(watched[i].fd, buffer, sizeof buffer);
                if (n > 0 && ::write(to, buffer, static_cast<std::size_t>(n)) == n)
                    passed_ += n;
                else
                    ended[(i - 2) / 2] = true; // one side gone: the other is let go too
            }
            for (std::size_t k = pairs_.size(); k-- > 0;)
                if (ended[k]) {
                    ::close(pairs_[k].first);
                    ::close(pairs_[k].second);
                    pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(k));
                }
        }
    }

    int serverPort_;
    int listening_ = -1;
    int port_ = 0;
    int stop_[2] = {-1, -1};
    std::atomic<bool> frozen_{false};
    std::atomic<long> passed_{0};
    std::vector<std::pair<int, int>> pairs_;
    std::thread passing_;
};
