#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

class NetManager;

// One HTTP(S) or file:// request on the shared curl multi handle that engine::net::Pump()
// drives once per frame. Create with Get/Post, configure, then Send.
//
// Completion happens only inside Pump(), on the caller's thread: isDone() turns true and the
// callback runs there, never inside Send(). While in flight the manager holds a reference, so
// a caller may drop its own (fire and forget).
//
//     auto req = WebRequest::Get(url);
//     req->timeout = 10;
//     req->Send([](WebRequest& r) { if (r.succeeded()) Use(r.text()); });
//
// Abort() cancels: the callback is not called, isDone() turns true at once and error() reads
// "aborted" (so a waiter polling isDone() never hangs).
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Callback = std::function<void(WebRequest&)>;
    using Header = std::pair<std::string, std::string>;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // The body is sent as given (bytes, normally UTF-8 text); contentType becomes the first
    // request header, replaceable with SetRequestHeader("Content-Type", ...).
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string_view contentType = "application/json");

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Whole-transfer limit in seconds, connecting included; 0 waits forever. Read at Send().
    double timeout = 0.0;

    // Custom headers go out in insertion order; setting a name again (case-insensitive)
    // replaces the value in place. A name or value holding CR, LF or NUL (or a name holding
    // ':' or blanks) makes the request fail at Send() rather than inject a header.
    void SetRequestHeader(std::string_view name, std::string_view value);
    const std::vector<Header>& requestHeaders() const { return requestHeaders_; }

    // Writes the body to path + ".part" and renames it to path once the request succeeded
    // (the rename replaces an existing file atomically). On any failure the .part is removed
    // and path is left as it was. text() stays empty for such a request.
    void SetDownloadFile(std::string path) { downloadFile_ = std::move(path); }
    const std::string& downloadFile() const { return downloadFile_; }

    // Starts the request; onDone runs once, inside a later Pump(). A second Send is ignored.
    void Send(Callback onDone = {});
    void Abort();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    const std::string& body() const { return body_; }

    bool isSent() const { return state_ != State::Created; }
    bool isDone() const { return state_ == State::Done; }

    // Transport error text (curl's message), "aborted", or empty. A time-out reads
    // "Operation timed out after ...".
    const std::string& error() const { return error_; }
    // HTTP status of the last response, 0 when none came. A file:// read that completed
    // without error reads 200 (curl reports no status for files).
    long responseCode() const { return responseCode_; }
    // The body bytes (empty for a download to file).
    const std::string& text() const { return text_; }
    // The callers' success test: no transport error and status 200.
    bool succeeded() const { return isDone() && error_.empty() && responseCode_ == 200; }

    // 0 before Send; while in flight the received fraction, or -1 while the length is unknown;
    // 1 once succeeded (after a failure, the last fraction seen).
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const { return downloadedBytes_; }

    // First response header with that name (case-insensitive), empty when absent. Only the
    // last response's headers count (after a redirect, those of the final reply).
    std::string GetResponseHeader(std::string_view name) const;

private:
    friend class NetManager;
    enum class State { Created, InFlight, Done };

    WebRequest(std::string url, std::string method);

    // Builds the easy handle; on failure leaves error_ set and returns false.
    bool Prepare();
    // After curl reported the transfer done (the handle is already off the multi handle).
    void Finish(int curlCode);
    // Ends a request that Prepare() rejected, with its error; the manager delivers it.
    void CompleteRejected();
    // Abort or reset: drops the callback and the handle, removes a partial download.
    void Cancel();
    void ReleaseTransfer();
    void LogFailure() const;
    // Runs the callback once, inside Pump.
    void Deliver();

    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                          std::int64_t ulNow);

    std::string url_;
    std::string method_;
    std::string body_;
    std::vector<Header> requestHeaders_;
    std::string downloadFile_;
    Callback onDone_;

    State state_ = State::Created;
    std::string error_;
    long responseCode_ = 0;
    std::string text_;
    std::vector<Header> responseHeaders_;
    std::uint64_t downloadedBytes_ = 0;
    std::int64_t progressNow_ = 0;
    std::int64_t progressTotal_ = 0;

    void* easy_ = nullptr;        // CURL*
    void* headerList_ = nullptr;  // curl_slist*
    std::FILE* file_ = nullptr;   // the .part being written
    std::array<char, 256> errorBuffer_{};  // CURL_ERROR_SIZE
};

}  // namespace engine::net
