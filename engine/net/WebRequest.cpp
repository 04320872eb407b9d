/*
 * Runs one libcurl transfer from setup to result and lets the rest of the engine see it as a small
 * state machine: Created, InFlight, Done. Send passes the object to the manager, Prepare turns its
 * settings into an easy handle, and curl then calls the static callbacks with a raw pointer to the
 * object, so the object must outlive the handle. Finish or CompleteRejected settles the outcome
 * and Deliver hands it to the caller. ReleaseTransfer is the shared teardown for the handle,
 * header list and partial file.
 */
#include "engine/net/WebRequest.h"
#include "engine/net/NetFrame.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/net/NetManager.h"

namespace engine::net {

// curl_easy_setopt is variadic, so the compiler may not notice a callback whose integer types
// differ from curl's.
static_assert(std::is_same_v<curl_off_t, std::int64_t>, "progress callback signature");
// curl may write up to CURL_ERROR_SIZE bytes into errorBuffer_, whose 256 is fixed in a header
// that does not include curl.
static_assert(CURL_ERROR_SIZE <= 256, "error buffer size");

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because this form of std::equal would read past a shorter b. The
    // casts matter because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A header line is built from these; anything else could smuggle a second header in.
bool ValidHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c <= 0x20 || c >= 0x7f || c == ':') return false;
    // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

std::string Trim(std::string_view s) {
    // For " text/html\r\n", b is 1 and e is 9, so nine characters are kept. Blank input returns
    // early, since npos is no usable index.
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// Loopback never goes through a proxy (the embedded local server lives there); the user's
// own no_proxy list still applies, since setting this option replaces it.
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* env = std::getenv(name); env && *env) {
            list = std::string(env) + "," + list;
            break;
        }
    }
    return list;
}

// Query strings and user info may carry tokens: logs see scheme, host, port and path only.
std::string LoggableUrl(const std::string& url) {
    std::string out = "<malformed url>";
    CURLU* u = curl_url();
    if (!u) return out;
    // A URL that does not parse leaves the placeholder in out, so the raw text is never logged.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_GUESS_SCHEME) == CURLUE_OK) {
        auto part = [u](CURLUPart which) {
            char* value = nullptr;
            std::string s;
            // curl allocates the returned string, hence the copy and the curl_free. A part that is
            // absent reads as empty, which is how the port gets left out.
            if (curl_url_get(u, which, &value, 0) == CURLUE_OK && value) s = value;
            curl_free(value);
            return s;
        };
        std::string port = part(CURLUPART_PORT);
        out = part(CURLUPART_SCHEME) + "://" + part(CURLUPART_HOST) + (port.empty() ? "" : ":" + port) +
              part(CURLUPART_PATH);
    }
    curl_url_cleanup(u);
    return out;
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::~WebRequest() { ReleaseTransfer(); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, so std::make_shared cannot reach it. Shared ownership is
    // required because Send and Abort call shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string_view contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), "POST"));
    request->body_ = std::move(body);
    // With an empty contentType no header is added here, and curl falls back to its own
    // form-encoded default for a POST.
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", contentType);
    return request;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    for (auto& header : requestHeaders_) {
        if (EqualsNoCase(header.first, name)) {
            header.second = value;
            return;
        }
    }
    requestHeaders_.emplace_back(name, value);
}

void WebRequest::Send(Callback onDone) {
    // A finished or aborted request is refused as well: an object carries one transfer in its
    // life.
    if (state_ != State::Created) {
        Log::Warning("net: {} {} was sent twice; the second send is ignored", method_, LoggableUrl(url_));
        return;
    }
    onDone_ = std::move(onDone);
    state_ = State::InFlight;
    NetFrame::EnsureInCurrentWorld();
    NetManager::Instance().Start(shared_from_this());
}

void WebRequest::Abort() {
    // The manager may hold the last reference; stay alive until this call returns.
    auto self = shared_from_this();
    // Removal precedes Cancel, which destroys the easy handle; curl wants a handle off its multi
    // handle before cleanup.
    if (state_ == State::InFlight && NetManager::HasInstance()) NetManager::Instance().Remove(*this);
    Cancel();
}

float WebRequest::downloadProgress() const {
    if (state_ == State::Created) return 0.0f;
    // Success is tested before the fraction so that a body of unknown length still ends at 1. In
    // flight, 50 of 200 bytes gives 0.25 and a total of 0 gives -1.
    if (succeeded()) return 1.0f;
    if (progressTotal_ > 0)
        return std::clamp(static_cast<float>(progressNow_) / static_cast<float>(progressTotal_), 0.0f, 1.0f);
    return state_ == State::InFlight ? -1.0f : 0.0f;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& header : responseHeaders_)
        if (EqualsNoCase(header.first, name)) return header.second;
    return {};
}

bool WebRequest::Prepare() {
    for (const auto& [name, value] : requestHeaders_) {
        if (!ValidHeader(name, value)) {
            error_ = "invalid request header (empty name, or a control character or ':' in it)";
            return false;
        }
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        error_ = "could not create a transfer";
        return false;
    }
    // Stored before the file is opened, so that ReleaseTransfer can free the handle if the open
    // fails.
    easy_ = easy;
    if (!downloadFile_.empty()) {
        std::string part = downloadFile_ + ".part";
        file_ = std::fopen(part.c_str(), "wb");
        if (!file_) {
            error_ = "could not open " + part + ": " + std::generic_category().message(errno);
            ReleaseTransfer();
            return false;
        }
    }

    // curl copies string options such as this one, which is why the temporary from NoProxyList
    // below is fine. It keeps only the pointer for the error buffer, the post body and the header
    // list.
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    // Keeps curl from using signals for time-outs, which is a hazard in a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only what the game asks for; a redirect must never reach the local disk.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "engine-net/1");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, NoProxyList().c_str());
    if (std::isfinite(timeout) && timeout > 0) {
        // Rounding up matters because curl reads 0 as no limit: 0.0004 s becomes 0.4 ms and then
        // 1. The upper bound of 1e9 fits a 32-bit long.
        double ms = std::clamp(std::ceil(timeout * 1000.0), 1.0, 1e9);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
    }

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // curl leaves the progress callback uncalled unless this is switched off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    if (method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Not copied by curl, so body_ must stay unchanged while the handle lives. The explicit
        // size lets the body contain NUL bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    }

    curl_slist* list = nullptr;
    bool hasExpect = false;
    for (const auto& [name, value] : requestHeaders_) {
        hasExpect = hasExpect || EqualsNoCase(name, "Expect");
        // "Name;" is curl's way to send a header with an empty value ("Name:" would delete it).
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    // Waiting for "100 Continue" before a large body only costs a round trip here.
    if (!hasExpect && method_ == "POST") list = curl_slist_append(list, "Expect:");
    // The request owns the list from here on and frees it in ReleaseTransfer, after the handle
    // that refers to it.
    headerList_ = list;
    if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    return true;
}

void WebRequest::Finish(int curlCode) {
    auto* easy = static_cast<CURL*>(easy_);
    long status = 0;
    const char* scheme = nullptr;
    if (easy) {
        // Both values must be read before ReleaseTransfer, and the scheme string belongs to the
        // handle.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    }
    // An HTTP error such as 404 still arrives as CURLE_OK, leaving error_ empty and only the
    // status to show it.
    if (curlCode != CURLE_OK) {
        error_ = errorBuffer_[0] != '\0' ? std::string(errorBuffer_.data())
                                         : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
        if (error_.empty()) error_ = "transfer failed";
    } else if (status == 0 && scheme && EqualsNoCase(scheme, "file")) {
        status = 200;  // a file read that completed is the equivalent of a 200
    }
    responseCode_ = status;

    if (file_) {
        std::FILE* file = file_;
        // Cleared first so that ReleaseTransfer does not close the same file again.
        file_ = nullptr;
        std::string part = downloadFile_ + ".part";
        // Closing flushes buffered bytes, so a full disk may show up only here; that has to be
        // known before the rename.
        bool closed = std::fclose(file) == 0;
        if (!closed && error_.empty()) error_ = "could not finish writing " + part;
        std::error_code ec;
        if (error_.empty() && responseCode_ == 200) {
            std::filesystem::rename(part, downloadFile_, ec);
            if (ec) error_ = "could not move the download into place: " + ec.message();
        }
        if (!error_.empty() || responseCode_ != 200) std::filesystem::remove(part, ec);
    }
    ReleaseTransfer();
    // succeeded() requires Done, so the state is set before the test below.
    state_ = State::Done;
    if (!succeeded()) LogFailure();
}

void WebRequest::CompleteRejected() {
    // onDone_ is left in place, so the rejected request can still be delivered with the error
    // Prepare set.
    ReleaseTransfer();
    state_ = State::Done;
    LogFailure();
}

void WebRequest::Cancel() {
    ReleaseTransfer();
    // A request that is already Done keeps its result; only a callback not yet delivered is
    // dropped.
    if (state_ != State::Done) {
        state_ = State::Done;
        error_ = "aborted";
        text_.clear();
    }
    // Captures die last, once this request reads as finished (their destructors may call in).
    Callback dropped = std::move(onDone_);
    onDone_ = nullptr;
}

void WebRequest::ReleaseTransfer() {
    // The handle goes before the header list it points to. Each pointer is nulled, which makes
    // repeated calls harmless, and a file still open here means an unfinished download, so its
    // .part is deleted.
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
    if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    headerList_ = nullptr;
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        std::error_code ec;
        std::filesystem::remove(downloadFile_ + ".part", ec);
    }
}

void WebRequest::LogFailure() const {
    // Never the body, nor the query string: either may hold secrets.
    if (!error_.empty())
        Log::Warning("net: {} {} failed: {}", method_, LoggableUrl(url_), error_);
    else
        Log::Warning("net: {} {} answered status {}", method_, LoggableUrl(url_), responseCode_);
}

void WebRequest::Deliver() {
    // Moved out before the call, so the callback runs at most once and its captures survive even
    // if it calls Abort on this request.
    Callback callback = std::move(onDone_);
    onDone_ = nullptr;
    if (!callback) return;
    // A throwing callback must not take the rest of this frame's completions with it.
    try {
        callback(*this);
    } catch (const std::exception& e) {
        Log::Error("net: the callback of {} {} threw: {}", method_, LoggableUrl(url_), e.what());
    } catch (...) {
        Log::Error("net: the callback of {} {} threw", method_, LoggableUrl(url_));
    }
}

size_t WebRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    size_t n = size * count;
    try {
        if (request->file_) {
            // Any return value other than n makes curl end the transfer with a write error.
            // Exceptions become 0 too, as they must not unwind through curl's C code.
            if (std::fwrite(data, 1, n, request->file_) != n) return 0;  // curl fails the transfer
        } else {
            request->text_.append(data, n);
        }
    } catch (...) {
        return 0;
    }
    request->downloadedBytes_ += n;
    return n;
}

size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    size_t n = size * count;
    try {
        std::string_view line(data, n);
        // curl passes one header line per call, without a terminating NUL. The blank line that
        // ends the headers has no colon and is skipped.
        if (line.rfind("HTTP/", 0) == 0) {
            request->responseHeaders_.clear();  // a new response (redirect, 100 Continue)
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            request->responseHeaders_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
    } catch (...) {
        return 0;
    }
    return n;
}

int WebRequest::OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t, std::int64_t) {
    auto* request = static_cast<WebRequest*>(self);
    request->progressTotal_ = dlTotal;
    request->progressNow_ = dlNow;
    // A nonzero value would abort the transfer. curl reports a total of 0 while the length is
    // unknown, which downloadProgress relies on.
    return 0;
}

}  // namespace engine::net
