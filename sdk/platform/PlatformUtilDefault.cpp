/*
 * Serves the platform operations inside the process, with no call into a host application. Some
 * only log, some hand a link or text to the system, and the coin reads go through CoinRequest,
 * which turns a server reply into success text or the failure word. Replies pass through Answer,
 * so a caller may give an empty callback. They arrive either before the operation returns or later
 * from a task started on the host. The simulated adverts share one clock, which PlayAd reads and
 * RunAdvertSeries moves.
 */
#include "sdk/platform/PlatformUtilDefault.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/platform/InviteShare.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/NativeReply.h"
#include "sdk/platform/PlatformLinks.h"

namespace Zorvik::Marlo::Platform {

bool PlatformUtilDefault::IsNewUser = false;

namespace {

engine::StaticReset resetNewUser([] { PlatformUtilDefault::IsNewUser = false; });

constexpr const char* kNotSupported = "PlatformUtilDefault: {} is not supported without the native layer";
// The rewarded kinds (AdType reward and reward2) are spaced.
constexpr const char* kSpacedAdTypes[] = {"0", "2"};

// Only logs: an operation that ends here leaves its callback uncalled, so nothing may wait on its
// answer. fmt::runtime turns off the compile-time format check, so the text must keep exactly one
// placeholder for the one argument.
void NotSupported(const char* operation) { engine::Log::Info(fmt::runtime(kNotSupported), operation); }

// Starts from an explicit object, so an empty map gives {} and not null. The replace handler swaps
// invalid UTF-8 for the replacement character; the default handler would throw from dump, and
// these values come from callers.
std::string MapJson(const PlatformUtil::StringMap& values) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values) j[k] = v;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Answer(const PlatformUtil::Callback& callback, const std::string& text) {
    if (callback) callback(text);
}

}  // namespace

// The whole text must be one integer that fits an int: "27" gives 27 and "-3" gives -3, while
// "1.4.0", "27b", " 27", "+27", an empty text and "99999999999" all give 0. A caller therefore
// cannot tell a bad text from a real 0.
int PlatformUtilDefault::ParseVersionCode(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use and still reports success: for "1.4.0"
    // it reads 1 and leaves ptr on the dot. Comparing ptr with end is what rejects such a text.
    if (ec != std::errc() || ptr != end || text.empty()) return 0;
    return value;
}

// Package and class name play no part; only the link is opened. The answer is the failure word
// whatever becomes of the link, and it comes before this call returns.
void PlatformUtilDefault::OpenGame(const std::string&, const std::string&, const std::string& oneLinkUrl,
                                   Callback callback) {
    engine::Application::OpenURL(oneLinkUrl);
    Answer(callback, NativeProtocol::FailureWord);
}

void PlatformUtilDefault::RequestIDFA(Callback) { NotSupported("RequestIDFA"); }

void PlatformUtilDefault::ReportAFEvent(const std::string& eventName, const StringMap& values) {
    // The same line layout as the reward layer's own event reports.
    engine::Log::Info("PlatformUtilDefault: attribution event {} values {}", eventName, MapJson(values));
}

void PlatformUtilDefault::GetCoinConfigList(Callback callback) {
    // No body is given, so the request is posted with an empty text and not with an empty JSON
    // object.
    CoinRequest("GetCoinConfigList", CoinConfigListPath, std::nullopt, CoinConfigListMember,
                std::move(callback));
}

void PlatformUtilDefault::GetUserCoinInfo(const std::string& sysCode, Callback callback) {
    CoinRequest("GetUserCoinInfo", UserCoinInfoPath, nlohmann::json{{"sysCode", sysCode}}, UserCoinMember,
                std::move(callback));
}

bool PlatformUtilDefault::IsOKSpinReady(const std::string&) { return false; }

void PlatformUtilDefault::ReportUserProfile(const StringMap&, Callback) { NotSupported("ReportUserProfile"); }

void PlatformUtilDefault::SubUserScore(const std::string&, const std::string&, const std::string&,
                                       const std::string&, Callback) {
    NotSupported("SubUserScore");
}

void PlatformUtilDefault::AddUserScore(const std::string&, const std::string&, const std::string&,
                                       const std::string&, Callback) {
    NotSupported("AddUserScore");
}

// Any non-empty text counts as an advertising id, so the offerwall stays available.
std::string PlatformUtilDefault::GetAdId() { return NativeProtocol::SuccessWord; }

// The deeplink is ignored; the click link is opened in its place.
void PlatformUtilDefault::OpenLazada(const std::string&, const std::string& clickUrl) {
    engine::Application::OpenURL(clickUrl);
}

// The prepared share configuration goes only to the log, and the callback runs before this call
// returns.
void PlatformUtilDefault::Invite(Callback callback) {
    std::string share = InviteShare::Prepare();
    engine::Log::Info("PlatformUtilDefault: invite share configuration {}", share);
    Answer(callback, "");
}

void PlatformUtilDefault::HideBanner() { engine::Log::Info("PlatformUtilDefault: {}", NativeProtocol::HideBanner); }

bool PlatformUtilDefault::IsInstalled(const std::string&) { return false; }

void PlatformUtilDefault::GetLanguagesAndCountry(Callback) { NotSupported("GetLanguagesAndCountry"); }

void PlatformUtilDefault::ShowBanner() { engine::Log::Info("PlatformUtilDefault: {}", NativeProtocol::ShowBanner); }

void PlatformUtilDefault::InitApplovinMax() {}

void PlatformUtilDefault::SDKInit(Callback) {}

// Placement and banner type have no effect here. An unspaced type, or a spaced one whose gap has
// passed, runs its whole series before this call returns, so the caller must have its own state
// ready before calling.
void PlatformUtilDefault::PlayAd(const std::string&, const std::string& adType, const std::string&,
                                 Callback callback) {
    bool spaced = false;
    for (const char* t : kSpacedAdTypes) spaced = spaced || adType == t;
    if (spaced) {
        // Time still missing from the gap. With the last spaced series ended at 100 s and a
        // request at 110 s, it is 18 - (110 - 100) = 8 s; at 118 s it is 0 and the advert plays at
        // once.
        auto delay = static_cast<float>(AdSpacingSeconds - (engine::Time::realtimeSinceStartup() - *lastShowAdTime_));
        if (delay > 0) {
            // The clock is shared, not the bridge: a series still waiting never outlives what it writes.
            auto series = [clock = lastShowAdTime_, callback] { RunAdvertSeries(clock, true, callback); };
            // When the delayed start is refused, control falls through to the immediate run below,
            // so the caller still gets its events.
            if (SdkUtil::StartOnHost(SdkUtil::Invoke(delay, series))) return;
            engine::Log::Warning("PlatformUtilDefault: no host to delay the advert; it plays now");
        }
    }
    RunAdvertSeries(lastShowAdTime_, spaced, callback);
}

// Sends the events of a fully watched advert in order: shown, reward earned, closed. It is static
// and takes the clock as a shared pointer so that a delayed run needs no bridge object. The clock
// is set after the last event, so the gap counts from the end of a series, and unspaced adverts
// leave it alone.
void PlatformUtilDefault::RunAdvertSeries(const std::shared_ptr<double>& clock, bool spaced, const Callback& callback) {
    Answer(callback, NativeProtocol::AdLoadShow);
    Answer(callback, NativeProtocol::AdRewardFinish);
    Answer(callback, NativeProtocol::AdClose);
    if (spaced) *clock = engine::Time::realtimeSinceStartup();
}

// Shared path of the coin reads. The operation, path and member are plain pointers, and the reply
// handlers keep two of them until the server answers, so pass literals or static constants, never
// the c_str() of a temporary string.
void PlatformUtilDefault::CoinRequest(const char* operation, const char* path, const std::optional<nlohmann::json>& body,
                                      const char* member, Callback callback) {
    std::string url = PlatformLinks::CoinServerHost() + path;
    std::string bodyText = body ? body->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : std::string();
    // The callback is copied into both handlers because either may be the one that runs, long
    // after this call has returned.
    auto onReply = [operation, member, callback](const std::string& text) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        if (!envelope.ok()) {
            engine::Log::Info("PlatformUtilDefault: {} refused: {}", operation, envelope.message);
            Answer(callback, NativeProtocol::FailureWord);
            return;
        }
        // Points into the local envelope, which avoids a copy; the pointer must not be kept beyond
        // this handler.
        const nlohmann::json* answer = &envelope.data;
        if (member) {
            // The object test comes first because only an object can hold the member. With member
            // "m", data {"m":[1,2]} answers [1,2], while data [1,2] or {} answers the failure
            // word. A member that is present but null counts as found.
            auto it = envelope.data.is_object() ? envelope.data.find(member) : envelope.data.end();
            if (!envelope.data.is_object() || it == envelope.data.end()) {
                engine::Log::Info("PlatformUtilDefault: {} reply has no {}", operation, member);
                Answer(callback, NativeProtocol::FailureWord);
                return;
            }
            answer = &*it;
        }
        Answer(callback, NativeReply::Success(NativeReply::JsonField(*answer)));
    };
    auto onFail = [operation, callback](const std::string& text) {
        engine::Log::Info("PlatformUtilDefault: {} failed: {}", operation,
                          text.empty() ? std::string("no reply") : ReplyEnvelope::MessageOf(text));
        Answer(callback, NativeProtocol::FailureWord);
    };
    // If the task cannot be started, neither handler will run, so the failure is answered here,
    // before the call returns.
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(url, std::move(bodyText), onReply, onFail))) {
        engine::Log::Info("PlatformUtilDefault: {} failed: {}", operation, SdkUtil::kNoHost);
        Answer(callback, NativeProtocol::FailureWord);
    }
}

void PlatformUtilDefault::ShowMediationDebugger() { NotSupported("ShowMediationDebugger"); }

void PlatformUtilDefault::OpenOKSpin(const std::string&) { engine::Log::Info("PlatformUtilDefault: OpenOKSpin"); }

// The placements are logged as a JSON array, [] when there are none; nothing is initialised.
void PlatformUtilDefault::InitOKSpin(const std::string& OkSpinAppKey, const std::vector<std::string>& placementIds) {
    engine::Log::Info("PlatformUtilDefault: InitOKSpin app key {} placements {}", OkSpinAppKey,
                      nlohmann::json(placementIds).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void PlatformUtilDefault::OpenWithdraw(const std::string&, Callback) { NotSupported("OpenWithdraw"); }

// Drops the event without logging it, yet answers with the success word, so a flow that waits for
// the report goes on.
void PlatformUtilDefault::ReportEvent(const std::string&, const StringMap&, Callback callback) {
    Answer(callback, NativeProtocol::SuccessWord);
}

// The null member makes CoinRequest answer with the whole data of the reply, whatever its JSON
// type; the other coin reads pick out one member.
void PlatformUtilDefault::GetUserCoinInfoSysCode(const std::string& sysCode, const std::string& coinCode,
                                                 Callback callback) {
    CoinRequest("GetUserCoinInfoSysCode", UserCoinInfoCodePath,
                nlohmann::json{{"sysCode", sysCode}, {"coinCode", coinCode}}, nullptr, std::move(callback));
}

void PlatformUtilDefault::OpenRateGuide() { PlatformLinks::OpenRateGuide(); }

std::string PlatformUtilDefault::GetLazadaMacro(const std::string& token, const std::string& eventId) {
    return NativeProtocol::LazadaMacroHead + token + NativeProtocol::LazadaMacroMiddle + eventId;
}

int PlatformUtilDefault::GetVersionCode() { return ParseVersionCode(PlatformLinks::ClientVersion()); }

void PlatformUtilDefault::GenerateCoinSysCode(const std::string& sysCode, Callback callback) {
    CoinRequest("GenerateCoinSysCode", GenerateCoinConfigPath, nlohmann::json{{"sysCode", sysCode}},
                CoinConfigMember, std::move(callback));
}

float PlatformUtilDefault::GetFirstAdEcpm() { return 0.0f; }

void PlatformUtilDefault::CopyToClipBoard(const std::string& content) {
    engine::Application::SetClipboardText(content);
}

// Sends nothing: the three texts only reach the log.
void PlatformUtilDefault::SendEmail(const std::string& addresses, const std::string& title, const std::string& text) {
    engine::Log::Info("PlatformUtilDefault: e-mail to {} | {} | {}", addresses, title, text);
}

void PlatformUtilDefault::LoginAgain(Callback) {}

}  // namespace Zorvik::Marlo::Platform
