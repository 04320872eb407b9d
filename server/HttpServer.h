#pragma once
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace reward_server {

// How the server holds its connections. No connection keeps a worker from the others for
// long: a request must arrive whole within requestMs of its first byte (or of the connection's
// opening), a kept-alive connection idles at most keepAliveMs, and while connections wait for
// a worker the idle ones are closed first.
struct ConnectionLimits {
    bool keepAlive = true;
    int keepAliveMs = 2000;
    size_t keepAliveRequests = 1000;  // requests on one connection before it is closed
    int requestMs = 5000;
    int writeMs = 5000;
    size_t workers = 256;  // connections served at once; more wait (the listen backlog holds them)
    int backlog = 1024;
    size_t maxBodyBytes = 0;  // a declared larger body is refused unread, and the connection closed
};

// Workers made as connections need them, up to a limit; tells how many connections wait.
class WorkerPool : public httplib::TaskQueue {
public:
    explicit WorkerPool(size_t maxWorkers) : max_(maxWorkers < 1 ? 1 : maxWorkers) {}
    ~WorkerPool() override;
    void enqueue(std::function<void()> fn) override;
    void shutdown() override;

    // Connections accepted that no worker serves yet.
    size_t waiting() const { return waiting_.load(std::memory_order_relaxed); }
    size_t workers();

private:
    void Work();
    void NoteWaiting();  // under the lock

    const size_t max_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool shutdown_ = false;
    std::atomic<size_t> waiting_{0};
};

// cpp-httplib's server with our own connection loop (see ConnectionLimits). A handler that
// leaves the connection unfit for another request (a body left unread) calls
// CloseAfterReply().
class HttpServer : public httplib::Server {
public:
    explicit HttpServer(ConnectionLimits limits);

    // Binds and listens with the limits' backlog; the port, or -1.
    int Bind(const char* host, int port);

    // Connections open now (being read, served or kept alive).
    size_t connections() const { return connections_.load(); }

    static void CloseAfterReply();

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits limits_;
    WorkerPool* pool_ = nullptr;  // owned by the library once listening
    std::atomic<size_t> connections_{0};
};

}  // namespace reward_server
