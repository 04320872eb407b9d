/*
 * Runs a reward server inside the test process and talks to it over loopback HTTP. Construction
 * settles the secret and the database path, then starts the server and a client bound to its port.
 * Post and Get share that client and the header rules, and LoginDevice builds on Post; Raw opens
 * its own socket so that it can send bytes an HTTP library would not. Shutting down follows one
 * order: client connections go first, then the server, then the folder.
 */
#include "tests/support/RewardServerFixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/net/Net.h"
#include "server/Protocol.h"

namespace engine::test {

RewardServerFixture::RewardServerFixture(reward_server::ServerOptions options) : options_(std::move(options)) {
    // Filled in before StartServer, because the server gets a copy of these options and HeadersFor
    // later sends the same secret.
    if (options_.adminSecret.empty()) options_.adminSecret = "test-admin-" + std::to_string(std::random_device{}());
    std::string pattern = (std::filesystem::temp_directory_path() / "reward-server-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    EXPECT_FALSE(dir_.empty()) << "cannot make a temporary folder";
    // A file rather than memory lets Restart find the accounts and payouts again; memory serves
    // when no folder could be made.
    dbPath_ = dir_.empty() ? ":memory:" : dir_ + "/rewards.db";
    StartServer();
}

RewardServerFixture::~RewardServerFixture() {
    client_.reset();
    // The engine's kept-alive connections would hold the server's threads until they time out.
    engine::net::CloseConnections();
    server_.reset();
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

void RewardServerFixture::StartServer() {
    server_ = std::make_unique<reward_server::RewardServer>(dbPath_, options_);
    // Port 0 lets the system choose a free port, so the client can be built only after Start has
    // returned it.
    int port = server_->Start(0);
    EXPECT_GT(port, 0) << server_->error();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port);
    client_->set_tcp_nodelay(true);
    client_->set_keep_alive(true);
}

void RewardServerFixture::Restart() {
    client_.reset();
    engine::net::CloseConnections();
    // The old server is destroyed before StartServer builds the next, so two servers never have
    // the database file open together.
    server_.reset();
    StartServer();
}

void RewardServerFixture::Stop() {
    // A fresh client (no connection yet) keeps Post and Get answering "no reply" afterwards.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port());
    engine::net::CloseConnections();
    // The server object is stopped but kept, so port() and url() can still be called on it.
    server_->Stop();
}

int64_t RewardServerFixture::SetAdmin(const std::string& deviceId, const nlohmann::json& setting) {
    std::string error;
    auto id = server_->SetAdminSettingForDevice(deviceId, setting, &error);
    EXPECT_TRUE(id.has_value()) << error;
    return id.value_or(0);
}

int64_t RewardServerFixture::SetAdminForUser(int64_t userId, const nlohmann::json& setting) {
    std::string error;
    auto id = server_->SetAdminSetting(userId, setting, &error);
    EXPECT_TRUE(id.has_value()) << error;
    return id.value_or(0);
}

httplib::Headers RewardServerFixture::HeadersFor(const std::string& path, const std::string& adHeader) const {
    httplib::Headers headers = {{reward_server::protocol::kClientHeaderName, options_.clientHeaderValue}};
    if (!adHeader.empty()) headers.emplace(reward_server::protocol::kAdHeaderName, adHeader);
    // rfind with position 0 matches only at the start, so this is a prefix test: the secret goes
    // out on admin paths and no others.
    if (path.rfind(reward_server::protocol::kAdminPrefix, 0) == 0)
        headers.emplace(reward_server::protocol::kAdminSecretHeaderName, options_.adminSecret);
    return headers;
}

RewardServerFixture::HttpReply RewardServerFixture::Post(const std::string& path, const std::string& body,
                                                         const std::string& adHeader) {
    HttpReply out;
    auto res = client_->Post(path, HeadersFor(path, adHeader), body, "application/json");
    if (!res) return out;
    out.status = res->status;
    out.body = res->body;
    out.json = nlohmann::json::parse(out.body, nullptr, false);
    // A body that is not JSON leaves null here, while status and body still hold what the server
    // sent.
    if (out.json.is_discarded()) out.json = nullptr;
    return out;
}

namespace {
void ReadJson(RewardServerFixture::HttpReply& out) {
    out.json = nlohmann::json::parse(out.body, nullptr, false);
    if (out.json.is_discarded()) out.json = nullptr;
}
}  // namespace

RewardServerFixture::HttpReply RewardServerFixture::Get(const std::string& path, const std::string& adHeader) {
    HttpReply out;
    auto res = client_->Get(path, HeadersFor(path, adHeader));
    if (!res) return out;
    out.status = res->status;
    out.body = res->body;
    ReadJson(out);
    return out;
}

RewardServerFixture::HttpReply RewardServerFixture::Raw(const std::string& request, std::function<std::string()> more) {
    HttpReply out;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return out;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return out;
    }
    auto sendAll = [fd](const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            // send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a
            // connection closed by the server into an error return instead of a SIGPIPE that would
            // end the test process.
            ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    };
    std::atomic<bool> stop{false};
    // The sender runs apart from the reader: a server that stops reading a body must still be
    // heard.
    std::thread sender([&] {
        if (!sendAll(request)) return;
        while (more && !stop) {
            std::string next = more();
            if (next.empty() || !sendAll(next)) return;
        }
    });
    std::string answer;
    char buffer[4096];
    // Until the server closes or the reply is whole: after a refusal the library may keep the
    // connection open.
    auto whole = [&answer] {
        size_t head = answer.find("\r\n\r\n");
        if (head == std::string::npos) return false;
        std::string headers = answer.substr(0, head);
        // Header names are case-insensitive, so a lowered copy is searched; the answer itself
        // stays as received.
        for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t at = headers.find("\r\ncontent-length:");
        if (at == std::string::npos) return false;
        // 17 is the length of the searched text, its leading line break included; strtoul skips
        // the space after it. With head at 80 and a length of 20, the reply is whole at 80 + 4 +
        // 20 = 104 bytes.
        size_t length = std::strtoul(headers.c_str() + at + 17, nullptr, 10);
        return answer.size() - head - 4 >= length;
    };
    while (!whole()) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero means the server closed, a negative value an error or the 10-second timeout. Either
        // way, what has arrived so far is still parsed below.
        if (n <= 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    // The flag ends the loop over more, and the shutdown wakes a send that is still blocked;
    // without them the join could hang. The descriptor is closed after the join because the sender
    // uses it until then.
    stop = true;
    ::shutdown(fd, SHUT_RDWR);
    sender.join();
    ::close(fd);
    // "HTTP/1.1 413 Payload Too Large\r\n...\r\n\r\nbody"
    if (answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) return out;
    // The status starts after the nine characters of "HTTP/1.1 ", so "HTTP/1.1 413" gives 413; the
    // size check above guarantees those twelve characters.
    out.status = std::atoi(answer.c_str() + 9);
    size_t head = answer.find("\r\n\r\n");
    if (head != std::string::npos) out.body = answer.substr(head + 4);
    ReadJson(out);
    return out;
}

RewardServerFixture::Login RewardServerFixture::LoginDevice(const std::string& deviceId,
                                                            const std::string& countryCode) {
    nlohmann::json body = {{"deviceId", deviceId}};
    if (!countryCode.empty()) body["countryCode"] = countryCode;
    HttpReply reply = Post(reward_server::protocol::kLoginPath, body.dump());
    Login out;
    // Success needs both HTTP 200 and code 0 in the body. A missing code reads as -1, so it counts
    // as a refusal and ok stays false.
    if (reply.status != 200 || !reply.json.is_object() || reply.json.value("code", -1) != 0) return out;
    const auto& data = reply.json["data"];
    out.loginInfo = data["loginInfo"];
    out.adHeader = data.value("adHeader", "");
    out.userId = out.loginInfo["accountDto"].value("userId", int64_t{0});
    out.ok = out.userId > 0 && !out.adHeader.empty();
    return out;
}

}  // namespace engine::test
