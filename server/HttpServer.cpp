#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <string_view>

namespace reward_server {

namespace {

using Clock = std::chrono::steady_clock;

thread_local bool t_closeAfterReply = false;

int MsUntil(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

bool Poll(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    int n;
    do {
        n = ::poll(&p, 1, ms);
    } while (n < 0 && errno == EINTR);
    return n > 0;
}

// What the head of a request says about the connection: a declared body over the limit is
// refused unread and a chunked one may be cut short, so neither connection can carry another
// request.
struct HeadHints {
    bool overLimit = false;
    bool chunked = false;
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

HeadHints ReadHints(std::string_view head, size_t maxBody) {
    HeadHints hints;
    std::string lower = Lower(head);
    for (size_t at = lower.find("\r\n"); at != std::string::npos; at = lower.find("\r\n", at + 2)) {
        std::string_view line = std::string_view(lower).substr(at + 2);
        line = line.substr(0, line.find("\r\n"));
        auto value = [&](std::string_view name) -> std::string_view {
            if (line.substr(0, name.size()) != name) return {};
            std::string_view v = line.substr(name.size());
            while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
            return v;
        };
        if (auto length = value("content-length:"); !length.empty()) {
            size_t digits = 0;
            while (digits < length.size() && std::isdigit(static_cast<unsigned char>(length[digits]))) ++digits;
            // More digits than any limit has, or a larger number.
            if (digits > 18 || (digits > 0 && std::stoull(std::string(length.substr(0, digits))) > maxBody))
                hints.overLimit = true;
        }
        if (value("transfer-encoding:").find("chunked") != std::string_view::npos) hints.chunked = true;
    }
    return hints;
}

// A connection's byte stream: buffered reads bounded by the request's deadline, writes bounded
// by a time-out per wait.
class ConnectionStream : public httplib::Stream {
public:
    // stop: true once the server stops; every wait gives up then.
    ConnectionStream(int fd, int writeMs, std::function<bool()> stop)
        : fd_(fd), writeMs_(writeMs), stop_(std::move(stop)) {}

    void SetDeadline(Clock::time_point deadline) { deadline_ = deadline; }

    // Waits up to ms for the next request's first byte; false when none came or `stop` said so.
    bool WaitForData(int ms, const std::function<bool()>& stop) {
        if (start_ < end_) return true;
        auto until = Clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            if (stop()) return false;
            int left = MsUntil(until);
            if (Poll(fd_, POLLIN, std::min(left, 20))) return true;
            if (left == 0) return false;
        }
    }

    // The request's head (up to its blank line), read ahead into the buffer without using it up;
    // empty when it did not come whole.
    std::string_view PeekHead(size_t maxBytes) {
        for (;;) {
            std::string_view data(buffer_.data() + start_, end_ - start_);
            size_t end = data.find("\r\n\r\n");
            if (end != std::string_view::npos) return data.substr(0, end + 2);
            if (data.size() >= maxBytes || !Fill()) return {};
        }
    }

    // After a refusal: no more is sent, and what the client still sends is read and dropped for
    // a moment so that the close does not reset the reply away.
    void Linger(int ms) {
        ::shutdown(fd_, SHUT_WR);
        auto until = Clock::now() + std::chrono::milliseconds(ms);
        char sink[16384];
        while (Poll(fd_, POLLIN, MsUntil(until))) {
            if (::recv(fd_, sink, sizeof sink, 0) <= 0) break;
        }
    }

    bool is_readable() const override { return start_ < end_ || Readable(); }
    bool is_writable() const override { return Poll(fd_, POLLOUT, writeMs_); }

    ssize_t read(char* ptr, size_t size) override {
        if (start_ == end_) {
            // A large read goes straight to the caller.
            if (size >= buffer_.size()) return Receive(ptr, size);
            if (!Fill()) return -1;
        }
        size_t n = std::min(size, end_ - start_);
        std::memcpy(ptr, buffer_.data() + start_, n);
        start_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        size_t sent = 0;
        while (sent < size) {
            if (!Poll(fd_, POLLOUT, writeMs_)) return -1;
            ssize_t n = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return -1;
            sent += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return fd_; }

private:
    // Waits for bytes until the deadline, in short slices so that a stop is seen.
    bool Readable() const {
        for (;;) {
            int left = MsUntil(deadline_);
            if (Poll(fd_, POLLIN, std::min(left, 50))) return true;
            if (left == 0 || stop_()) return false;
        }
    }

    ssize_t Receive(char* ptr, size_t size) {
        if (!Readable()) return -1;
        ssize_t n;
        do {
            n = ::recv(fd_, ptr, size, 0);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    // Reads more into the buffer after what is unread; false on time-out, error or end of stream.
    bool Fill() {
        if (start_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
            end_ -= start_;
            start_ = 0;
        }
        if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
        ssize_t n = Receive(buffer_.data() + end_, buffer_.size() - end_);
        if (n <= 0) return false;
        end_ += static_cast<size_t>(n);
        return true;
    }

    void Address(bool remote, std::string& ip, int& port) const {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        int rc = remote ? ::getpeername(fd_, reinterpret_cast<sockaddr*>(&addr), &len)
                        : ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        if (rc != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (addr.ss_family == AF_INET) {
            auto* in = reinterpret_cast<sockaddr_in*>(&addr);
            ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            port = ntohs(in->sin_port);
        } else if (addr.ss_family == AF_INET6) {
            auto* in = reinterpret_cast<sockaddr_in6*>(&addr);
            ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
            port = ntohs(in->sin6_port);
        }
        ip = text;
    }

    int fd_;
    int writeMs_;
    std::function<bool()> stop_;
    Clock::time_point deadline_ = Clock::now();
    std::vector<char> buffer_ = std::vector<char>(16384);
    size_t start_ = 0;
    size_t end_ = 0;
};

// The head of a request is at most its line and its headers (8 KB each, a few dozen of them).
constexpr size_t kMaxHeadBytes = 256 * 1024;
constexpr int kLingerMs = 250;

}  // namespace

WorkerPool::~WorkerPool() { shutdown(); }

void WorkerPool::enqueue(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(fn));
    if (idle_ < jobs_.size() && threads_.size() < max_) threads_.emplace_back([this] { Work(); });
    NoteWaiting();
    cv_.notify_one();
}

void WorkerPool::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
        threads.swap(threads_);
    }
    cv_.notify_all();
    for (auto& t : threads) t.join();
}

void WorkerPool::NoteWaiting() {
    // Below the limit every connection has a worker, or one on its way.
    size_t waiting = threads_.size() >= max_ && jobs_.size() > idle_ ? jobs_.size() - idle_ : 0;
    waiting_.store(waiting, std::memory_order_relaxed);
}

size_t WorkerPool::workers() {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        cv_.wait(lock, [this] { return !jobs_.empty() || shutdown_; });
        --idle_;
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        NoteWaiting();
        lock.unlock();
        job();
        lock.lock();
    }
}

HttpServer::HttpServer(ConnectionLimits limits) : limits_(limits) {
    new_task_queue = [this] {
        auto* pool = new WorkerPool(limits_.workers);
        pool_ = pool;
        return pool;
    };
}

int HttpServer::Bind(const char* host, int port) {
    int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    // The library listens with a backlog of 5: a burst of connections would be refused.
    if (bound > 0) ::listen(svr_sock_, limits_.backlog);
    return bound;
}

void HttpServer::CloseAfterReply() { t_closeAfterReply = true; }

bool HttpServer::process_and_close_socket(socket_t sock) {
    ++connections_;
    auto stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
    ConnectionStream stream(sock, limits_.writeMs, stopping);
    // While connections wait for a worker, an idle one gives its worker up.
    auto busy = [this] { return pool_ && pool_->waiting() > 0; };
    bool ok = true;
    // The first request is due within requestMs of the opening, each later one of its first byte.
    stream.SetDeadline(Clock::now() + std::chrono::milliseconds(limits_.requestMs));
    for (size_t served = 0; !stopping(); ++served) {
        if (served == 0) {
            if (!stream.WaitForData(limits_.requestMs, stopping)) break;
        } else {
            if (!stream.WaitForData(limits_.keepAliveMs, [&] { return stopping() || busy(); })) break;
            stream.SetDeadline(Clock::now() + std::chrono::milliseconds(limits_.requestMs));
        }
        HeadHints hints = ReadHints(stream.PeekHead(kMaxHeadBytes), limits_.maxBodyBytes);
        bool close = !limits_.keepAlive || served + 1 >= limits_.keepAliveRequests || busy() || hints.overLimit ||
                     hints.chunked;
        t_closeAfterReply = false;
        bool closed = false;
        ok = process_request(stream, close, closed, nullptr);
        if (hints.overLimit || t_closeAfterReply) stream.Linger(kLingerMs);
        if (!ok || close || closed || t_closeAfterReply) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    --connections_;
    return ok;
}

}  // namespace reward_server
