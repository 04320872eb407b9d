/*
 * Loads the friend rebate's page data, further pages and claims from the server and turns the JSON
 * into records. Show checks that the page may open, resets the paging and calls ReqStar, whose
 * reply is stored in the shared model before the success callback opens the view. ReqPage and
 * ReqClaim instead hand their result straight to the caller's callback and leave the stored record
 * as it is. Requests go through Send, and their replies through OnReply or OnFail, which take the
 * loading cover down again.
 */
#include "sdk/extends/invites/QzFriendRebateModel.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "protocol/Invites.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using Json = nlohmann::json;
constexpr const char* kLog = "[QzFriendRebateModel] ";

// An absent or null member counts as read and leaves `out` at its default; only a present value of
// the wrong type answers false. For an int32_t, 3 is taken and 3.5 refused, while a double takes
// both.
template <typename T>
bool Read(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    // bool has to be tested before the integral branch, because std::is_integral_v<bool> is true
    // and a JSON boolean would then be refused as not an integer.
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return false;
    } else if constexpr (std::is_integral_v<T>) {
        if (!it->is_number_integer()) return false;
    } else {
        if (!it->is_number()) return false;
    }
    out = it->get<T>();
    return true;
}

// Starts a request with the loading cover; `done` gets the reply's data, or nothing on a
// refusal or a transport failure (both logged).
void Send(engine::Task task) {
    QzSDK::QzSDKCommon::ShowLoading();
    // A task that could not be started takes the cover down here instead of leaving that to a
    // reply handler.
    if (!SdkUtil::StartOnHost(std::move(task))) QzSDK::QzSDKCommon::HideLoading();
}

std::function<void(const std::string&)> OnReply(std::function<void(const Json&)> ok, std::function<void()> fail) {
    // `fail` may be empty and is tested, but `ok` is called without a test, so callers must pass a
    // real function.
    return [ok = std::move(ok), fail = std::move(fail)](const std::string& reply) {
        QzSDK::QzSDKCommon::HideLoading();
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("{}refused: code {} {}", kLog, envelope.code, envelope.message);
            if (fail) fail();
            return;
        }
        ok(envelope.data);
    };
}

std::function<void(const std::string&)> OnFail(std::function<void()> fail) {
    return [fail = std::move(fail)](const std::string& error) {
        QzSDK::QzSDKCommon::HideLoading();
        engine::Log::Info("{}request failed: {}", kLog, error);
        if (fail) fail();
    };
}

SdkUtil::QueryData Query(int32_t page, int32_t size) {
    return {{wire::invites::kPageNumKey, fmt::format("{}", page)}, {wire::invites::kPageSizeKey, fmt::format("{}", size)}};
}

std::string Url(const char* route) { return QzSDK::FrameConst::ServerHost() + route; }

}  // namespace

// All or nothing: one member of the wrong type drops the whole record, while missing members keep
// their zero or false.
std::optional<FriendRebate> FriendRebate::FromJson(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    FriendRebate r;
    bool ok = Read(data, "adCoin", r.adCoin) && Read(data, "adCoinTake", r.adCoinTake) &&
              Read(data, "inviteCoin", r.inviteCoin) && Read(data, "inviteCoinTake", r.inviteCoinTake) &&
              Read(data, "invitedUserNum", r.invitedUserNum) && Read(data, "needAdNum", r.needAdNum) &&
              Read(data, "timeLeft", r.timeLeft) && Read(data, "yesterdayInviteNum", r.yesterdayInviteNum);
    if (!ok) return std::nullopt;
    // The friends list may be absent or null and then stays empty, but a single malformed row
    // fails the record.
    if (auto rows = data.find("invitedAdRebates"); rows != data.end() && !rows->is_null()) {
        if (!rows->is_array()) return std::nullopt;
        for (const auto& row : *rows) {
            InvitedAdRebates item;
            if (!row.is_object() || !Read(row, "userId", item.userId) || !Read(row, "num", item.num) ||
                !Read(row, "coin", item.coin))
                return std::nullopt;
            r.invitedAdRebates.push_back(std::move(item));
        }
    }
    return r;
}

void QzFriendRebateModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::FriendRebate) || ViewIsShow(ExtendsSceneType::FriendRebate)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    // The scene type and paging are set before ReqStar, which builds its query from pageNum and
    // pageSize: here page 1 with 10 rows.
    sceneType = ExtendsSceneType::FriendRebate;
    pageNum = 1;
    pageSize = 10;
    ReqStar([this] { ShowView(); }, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
}

void QzFriendRebateModel::ShowWithLoading(Listener caller) {
    isLoading = true;
    Show(std::move(caller));
}

void QzFriendRebateModel::ShowWithoutLoading(Listener caller) {
    isLoading = false;
    Show(std::move(caller));
}

void QzFriendRebateModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    // The handler captures nothing and goes through Instance(), so the record lands in the shared
    // model.
    auto ok = [](const Json& data) {
        auto& model = Instance();
        auto record = FriendRebate::FromJson(data);
        if (!record) {
            engine::Log::Info("{}page data unreadable", kLog);
            model.ReqFailCallback();
            return;
        }
        // Stored before the success callback runs, because that callback opens the view when the
        // request came from Show.
        model.commonData = std::move(record);
        model.ReqSuccessCallback();
    };
    Send(SdkUtil::SendGetRequest(Url(wire::kFriendRebateRoute), Query(pageNum, pageSize), OnReply(ok, [] {
                                     Instance().ReqFailCallback();
                                 }),
                                 OnFail([] { Instance().ReqFailCallback(); })));
}

void QzFriendRebateModel::ReqPage(int32_t page, std::function<void(const FriendRebate&)> success, Callback) {
    pageNum = page;
    // `success` gets a reference to a local record, valid only during the call; a receiver that
    // needs it longer must copy it.
    auto ok = [success](const Json& data) {
        auto record = FriendRebate::FromJson(data);
        if (record && success) success(*record);
        if (!record) engine::Log::Info("{}page unreadable", kLog);
    };
    Send(SdkUtil::SendGetRequest(Url(wire::kFriendRebateRoute), Query(page, pageSize), OnReply(ok, nullptr),
                                 OnFail(nullptr)));
}

void QzFriendRebateModel::ReqClaim(const std::string& coinType, std::function<void(const FriendClaim&)> success,
                                   Callback) {
    auto ok = [success](const Json& data) {
        FriendClaim claim;
        if (!data.is_object() || !Read(data, "addCoin", claim.addCoin) || !Read(data, "coin", claim.coin)) {
            engine::Log::Info("{}claim unreadable", kLog);
            return;
        }
        if (success) success(claim);
    };
    // The double braces make the inner value an object with one member; with single braces the key
    // and coinType would become an array of two strings.
    std::string body = Json{{ReplyEnvelope::kDataKey, {{wire::invites::kCoinTypeKey, coinType}}}}.dump();
    Send(SdkUtil::SendPostRequest(Url(wire::kFriendRebateClaimRoute), std::move(body), OnReply(ok, nullptr),
                                  OnFail(nullptr)));
}

}  // namespace Zorvik::Marlo::QzSDKExtends
