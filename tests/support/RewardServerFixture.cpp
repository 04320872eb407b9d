#include "tests/support/RewardServerFixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "server/Protocol.h"

namespace engine::test {

RewardServerFixture::RewardServerFixture(reward_server::ServerOptions options) : options_(std::move(options)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "reward-server-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    EXPECT_FALSE(dir_.empty()) << "cannot make a temporary folder";
    dbPath_ = dir_.empty() ? ":memory:" : dir_ + "/rewards.db";
    StartServer();
}

RewardServerFixture::~RewardServerFixture() {
    client_.reset();
    server_.reset();
    if (!dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

void RewardServerFixture::StartServer() {
    server_ = std::make_unique<reward_server::RewardServer>(dbPath_, options_);
    int port = server_->Start(0);
    EXPECT_GT(port, 0) << server_->error();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", port);
    client_->set_tcp_nodelay(true);
    client_->set_keep_alive(true);
}

void RewardServerFixture::Restart() {
    client_.reset();
    server_.reset();
    StartServer();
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

RewardServerFixture::HttpReply RewardServerFixture::Post(const std::string& path, const std::string& body,
                                                         const std::string& adHeader) {
    httplib::Headers headers = {{reward_server::protocol::kClientHeaderName, options_.clientHeaderValue}};
    if (!adHeader.empty()) headers.emplace(reward_server::protocol::kAdHeaderName, adHeader);
    HttpReply out;
    auto res = client_->Post(path, headers, body, "application/json");
    if (!res) return out;
    out.status = res->status;
    out.body = res->body;
    out.json = nlohmann::json::parse(out.body, nullptr, false);
    if (out.json.is_discarded()) out.json = nullptr;
    return out;
}

RewardServerFixture::Login RewardServerFixture::LoginDevice(const std::string& deviceId,
                                                            const std::string& countryCode) {
    nlohmann::json body = {{"deviceId", deviceId}};
    if (!countryCode.empty()) body["countryCode"] = countryCode;
    HttpReply reply = Post(reward_server::protocol::kLoginPath, body.dump());
    Login out;
    if (reply.status != 200 || !reply.json.is_object() || reply.json.value("code", -1) != 0) return out;
    const auto& data = reply.json["data"];
    out.loginInfo = data["loginInfo"];
    out.adHeader = data.value("adHeader", "");
    out.userId = out.loginInfo["accountDto"].value("userId", int64_t{0});
    out.ok = out.userId > 0 && !out.adHeader.empty();
    return out;
}

}  // namespace engine::test
