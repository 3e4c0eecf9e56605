#pragma once
// A go-between on loopback for the connections to a server, which can go silent at a word
// or at a chosen request of the client: from then on it passes nothing either way and
// closes nothing, as a server whose machine froze (or a network holding the packets) does
// to the clients connected to it, until Thaw() (the machine running again, the network
// delivering late): what waited passes then, in order, and a connection its client closed
// meanwhile is closed to the server too. DropHeld() instead loses what waited and breaks
// every connection off, as a network that lost the packets and then reset the connections.
//
// A request is what the client sends at once, before it waits for the answer: the client
// library sends each call of its own (a statement, a commit) so, and the count of requests
// of one unit of work repeats from one run to the next (a save of the same kind after a
// first one that prepared its statements), so a test holds a chosen one: the commit is a
// save's last request.

#include "LoopbackListener.h"

#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <string>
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
        for (const Pair& pair : pairs_)
            CloseBoth(pair);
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
    // The requests the clients have sent so far, passed or held.
    long Requests() const { return requests_.load(); }

    // Nothing passes from now on.
    void Freeze() {
        const std::lock_guard lock(mutex_);
        holding_ = true;
    }
    // The client's `n`-th request from now (1: the next one) is held, and from it on nothing
    // passes: the request never reaches the server until Thaw.
    void HoldRequest(long n) {
        const std::lock_guard lock(mutex_);
        arm_ = {requests_.load() + n, false};
    }
    // The client's `n`-th request from now reaches the server, and from its answer on
    // nothing passes: the server has done what was asked, and the client never hears of it
    // until Thaw.
    void HoldAfterRequest(long n) {
        const std::lock_guard lock(mutex_);
        arm_ = {requests_.load() + n, true};
    }
    // What waited passes, in order, and so does everything after it.
    void Thaw() {
        const std::lock_guard lock(mutex_);
        holding_ = false;
        passing_request_ = false;
        arm_ = {};
        release_ = true;
    }
    // What waited is lost, and every connection is broken off both ways; passing resumes.
    void DropHeld() {
        const std::lock_guard lock(mutex_);
        holding_ = false;
        passing_request_ = false;
        arm_ = {};
        drop_ = true;
    }
    // The silence ends, as Thaw or, for `lost`, DropHeld. The server ends what the
    // connections cut off left unfinished in its own time: a test waits for that on the
    // server (AttachmentEnded).
    void EndSilence(bool lost) {
        if (lost)
            DropHeld();
        else
            Thaw();
    }

private:
    struct Pair {
        int Client;
        int Server;
        std::string ToServer, ToClient; // held
        bool ClientGone = false, ServerGone = false;
        bool ClientSpoke = false; // the client sent last: what it sends on belongs to its request
    };
    struct Arm {
        long At = 0; // the request, counted from the first; 0: none
        bool PassIt = false;
    };

    static void CloseBoth(const Pair& pair) {
        ::close(pair.Client);
        ::close(pair.Server);
    }

    bool WriteAll(int fd, const char* data, std::size_t n) {
        while (n > 0) {
            const ssize_t written = ::send(fd, data, n, MSG_NOSIGNAL);
            if (written <= 0)
                return false;
            passed_ += written;
            data += written;
            n -= static_cast<std::size_t>(written);
        }
        return true;
    }

    // What waited goes on its way; a side that went meanwhile takes the other with it.
    // Answers whether the pair lives on.
    bool Release(Pair& pair) {
        bool sent = WriteAll(pair.Server, pair.ToServer.data(), pair.ToServer.size());
        // What the client sent reaches the server before the connection closes, as a network
        // delivering late has it, whether the client has gone meanwhile or goes later: the
        // server's answer is awaited (a while at most), so that the server has read it all
        // before it finds the connection closed.
        if (sent && !pair.ToServer.empty()) {
            pollfd answer{pair.Server, POLLIN, 0};
            ::poll(&answer, 1, 3000);
        }
        sent = sent && WriteAll(pair.Client, pair.ToClient.data(), pair.ToClient.size());
        pair.ToServer.clear();
        pair.ToClient.clear();
        return sent && !pair.ClientGone && !pair.ServerGone;
    }

    void Pass() {
        char buffer[65536];
        for (;;) {
            {
                const std::lock_guard lock(mutex_);
                if (drop_) {
                    for (const Pair& pair : pairs_)
                        CloseBoth(pair);
                    pairs_.clear();
                    drop_ = false;
                    release_ = false;
                }
                if (release_) {
                    for (std::size_t k = pairs_.size(); k-- > 0;)
                        if (!Release(pairs_[k])) {
                            CloseBoth(pairs_[k]);
                            pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(k));
                        }
                    release_ = false;
                }
            }
            std::vector<pollfd> watched = {{stop_[0], POLLIN, 0}, {listening_, POLLIN, 0}};
            for (const Pair& pair : pairs_) { // a side gone is not watched (a negative descriptor)
                watched.push_back({pair.ClientGone ? -1 : pair.Client, POLLIN, 0});
                watched.push_back({pair.ServerGone ? -1 : pair.Server, POLLIN, 0});
            }
            if (::poll(watched.data(), watched.size(), 20) < 0)
                continue;
            if (watched[0].revents)
                return;
            if (watched[1].revents & POLLIN) {
                const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
                const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                const sockaddr_in to = LoopbackAt(serverPort_);
                if (client >= 0 && server >= 0 &&
                    ::connect(server, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0)
                    pairs_.push_back({client, server, {}, {}});
            }
            const std::lock_guard lock(mutex_);
            // The silence ended meanwhile: what waited goes first (a side gone since is then
            // let go after it).
            if (release_ || drop_)
                continue;
            std::vector<bool> ended(pairs_.size(), false);
            for (std::size_t i = 2; i < watched.size(); ++i) {
                const std::size_t k = (i - 2) / 2;
                if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)) || ended[k])
                    continue;
                Pair& pair = pairs_[k];
                const bool fromClient = (i - 2) % 2 == 0;
                const ssize_t n = ::read(watched[i].fd, buffer, sizeof buffer);
                if (n <= 0) {
                    // One side gone: the other is let go too, once what waited has passed.
                    if (!holding_)
                        ended[k] = true;
                    else
                        (fromClient ? pair.ClientGone : pair.ServerGone) = true;
                    continue;
                }
                // A request is what the client sends before the server answers: however
                // the system cuts it into reads, and however the client library cuts it
                // into writes (a deferred packet sent ahead of the call it goes with).
                const bool newRequest = fromClient && !pair.ClientSpoke;
                pair.ClientSpoke = fromClient;
                if (newRequest && ++requests_ == arm_.At) {
                    passing_request_ = arm_.PassIt && !holding_;
                    holding_ = holding_ || !arm_.PassIt;
                    arm_ = {};
                }
                // The request passed whole: the silence begins with the server's answer.
                if (passing_request_ && !fromClient) {
                    passing_request_ = false;
                    holding_ = true;
                }
                if (holding_) {
                    (fromClient ? pair.ToServer : pair.ToClient).append(buffer, std::size_t(n));
                    continue;
                }
                if (!WriteAll(fromClient ? pair.Server : pair.Client, buffer, std::size_t(n)))
                    ended[k] = true;
            }
            for (std::size_t k = pairs_.size(); k-- > 0;)
                if (ended[k]) {
                    CloseBoth(pairs_[k]);
                    pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(k));
                }
        }
    }

    int serverPort_;
    int listening_ = -1;
    int port_ = 0;
    int stop_[2] = {-1, -1};
    std::atomic<long> passed_{0};
    std::atomic<long> requests_{0};
    std::mutex mutex_; // the state below, between the test and the passing thread
    bool holding_ = false;
    bool release_ = false;
    bool drop_ = false;
    bool passing_request_ = false; // the request armed with PassIt goes on, its answer is held
    Arm arm_;
    std::vector<Pair> pairs_; // the passing thread's own
    std::thread passing_;
};
