#include "host/DesktopHost.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/interop/FunctionClass.h"
#include "engine/interop/MessagePump.h"
#include "engine/interop/MessageQueue.h"
#include "engine/interop/ObjectHandle.h"
#include "engine/interop/Registry.h"
#include "engine/net/WebRequest.h"
#include "foundation/JsonFields.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "host/DesktopAdOverlay.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/NativeReply.h"

using engine::interop::Args;
using engine::interop::CallResult;
using engine::interop::Value;
using Zorvik::Marlo::Platform::NativeProtocol;
using Zorvik::Marlo::Platform::NativeReply;
using Json = nlohmann::json;

namespace {

// Steps the delayed answers of every host with timers in this world, once a frame.
class DesktopHostTimers {
public:
    DesktopHostTimers() {
        hook_ = engine::World::Current().AddFrameHook(engine::World::Phase::Network, [this] { Run(); });
    }
    ~DesktopHostTimers() {
        if (engine::World* w = engine::World::CurrentOrNull()) w->RemoveFrameHook(hook_);
    }
    DesktopHostTimers(const DesktopHostTimers&) = delete;
    DesktopHostTimers& operator=(const DesktopHostTimers&) = delete;

    void Add(const std::shared_ptr<DesktopHost>& host) {
        for (const auto& h : hosts_)
            if (h.lock() == host) return;
        hosts_.push_back(host);
    }

private:
    void Run() {
        auto hosts = hosts_;  // a timer may schedule more
        for (const auto& weak : hosts)
            if (auto host = weak.lock()) host->RunDueTimers();
        std::erase_if(hosts_, [](const auto& w) { return w.expired(); });
    }

    int hook_ = 0;
    std::vector<std::weak_ptr<DesktopHost>> hosts_;
};

const std::string* TextArg(const Args& args, size_t i) {
    return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}

// The texts of a call: every argument from `first` on, all of which must be texts.
std::optional<std::vector<std::string>> Texts(const Args& args, size_t first, size_t count) {
    if (args.size() != first + count) return std::nullopt;
    std::vector<std::string> out;
    for (size_t i = first; i < args.size(); ++i) {
        const std::string* t = TextArg(args, i);
        if (!t) return std::nullopt;
        out.push_back(*t);
    }
    return out;
}

bool ValidDeviceId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    return std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == ':' || c == '-';
    });
}

std::string NewDeviceId() {
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id = "desk-";
    for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[hex(rd)];
    return id;
}

// The region of an "ll-CC" culture name, when it is two letters.
std::string RegionOf(const std::string& culture) {
    size_t dash = culture.rfind('-');
    if (dash == std::string::npos) return {};
    std::string region = culture.substr(dash + 1);
    if (region.size() != 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
        !std::isalpha(static_cast<unsigned char>(region[1])))
        return {};
    return region;
}

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A coin count travels as text; the server takes a JSON number (locale-free digits).
Json CoinCount(const std::string& text) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty()) return value;
    return text;  // the server refuses what is not a number
}

}  // namespace

DesktopHost::DesktopHost(Config config) : config_(std::move(config)) {
    auto activity = std::make_shared<engine::interop::FunctionClass>();
    activity->SetStatic(NativeProtocol::ActivityField, engine::interop::ObjectHandle{kActivityId});
    activityClass_ = activity;
}

DesktopHost::~DesktopHost() = default;

std::shared_ptr<DesktopHost> DesktopHost::Install(Config config) {
    auto host = std::make_shared<DesktopHost>(std::move(config));
    engine::interop::Registry::RegisterClass(NativeProtocol::UtilsClassName, host);
    engine::interop::Registry::RegisterClass(NativeProtocol::ActivityClassName, host->activityClass_);
    engine::Log::Info("desktop host: installed, reward server {}", host->config_.serverUrl);
    return host;
}

void DesktopHost::Uninstall() {
    using engine::interop::Registry;
    if (Registry::FindClass(NativeProtocol::UtilsClassName).get() == this)
        Registry::UnregisterClass(NativeProtocol::UtilsClassName);
    if (Registry::FindClass(NativeProtocol::ActivityClassName) == activityClass_)
        Registry::UnregisterClass(NativeProtocol::ActivityClassName);
}

std::string DesktopHost::DataDir() const {
    return config_.dataDir.empty() ? engine::Application::persistentDataPath() : config_.dataDir;
}

std::string DesktopHost::reportFilePath() const { return (std::filesystem::path(DataDir()) / kReportFileName).string(); }

const std::string& DesktopHost::deviceId() {
    if (!deviceId_.empty()) return deviceId_;
    namespace fs = std::filesystem;
    fs::path file = fs::path(DataDir()) / kDeviceIdFileName;
    std::string stored;
    if (std::ifstream in(file); in) std::getline(in, stored);
    std::string copy = engine::Prefs::GetString(kDeviceIdPrefsKey);
    if (ValidDeviceId(stored)) {
        deviceId_ = stored;
        if (copy != stored) engine::Prefs::SetString(kDeviceIdPrefsKey, stored);
        return deviceId_;
    }
    if (ValidDeviceId(copy)) {
        deviceId_ = copy;
        engine::Log::Warning("desktop host: the device id file {} is missing or damaged; restored from the preferences",
                             file.string());
    } else {
        deviceId_ = NewDeviceId();
        engine::Prefs::SetString(kDeviceIdPrefsKey, deviceId_);
    }
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << deviceId_ << '\n';
    if (!out) engine::Log::Warning("desktop host: cannot keep the device id in {}", file.string());
    return deviceId_;
}

std::optional<Value> DesktopHost::GetStatic(const std::string&) { return std::nullopt; }

void DesktopHost::Answer(const std::string& id, const std::string& payload) {
    engine::interop::MessagePump::EnsureInCurrentWorld();
    engine::interop::MessageQueue::SendMessage(NativeProtocol::HostObjectName, NativeProtocol::CallbackMethod,
                                               id + NativeProtocol::FieldSeparator + payload);
}

void DesktopHost::After(double seconds, std::function<void()> action) {
    timers_.push_back({engine::Time::realtimeSinceStartup() + seconds, std::move(action)});
    if (engine::World* w = engine::World::CurrentOrNull()) w->Service<DesktopHostTimers>().Add(shared_from_this());
}

void DesktopHost::RunDueTimers() {
    double now = engine::Time::realtimeSinceStartup();
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // Earlier deadlines first; equal ones in the order they were set.
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    for (auto& t : due) t.action();
}

CallResult DesktopHost::CallStatic(const std::string& method, const Args& args) {
    auto bad = [&] { return CallResult::Fail("bad arguments for " + method); };
    // Reply operations carry their callback id last.
    const std::string id = args.empty() || !TextArg(args, args.size() - 1) ? std::string() : *TextArg(args, args.size() - 1);

    if (method == NativeProtocol::SDKInit || method == NativeProtocol::LoginAgain) {
        bool init = method == NativeProtocol::SDKInit;
        auto t = Texts(args, 0, init ? 2 : 1);
        if (!t) return bad();
        Login(id, init ? (*t)[0] : std::string(), init);
        return {};
    }
    if (method == NativeProtocol::GetLanguagesAndCountry) {
        if (!Texts(args, 0, 1)) return bad();
        std::string culture = engine::Application::currentCultureName();
        Answer(id, culture.empty() ? "en-US" : culture);
        return {};
    }
    if (method == NativeProtocol::ReportEvent || method == NativeProtocol::ReportUserProfile) {
        bool event = method == NativeProtocol::ReportEvent;
        auto t = Texts(args, 0, event ? 3 : 2);
        if (!t) return bad();
        if (event)
            Report("event", (*t)[0], (*t)[1]);
        else
            Report("profile", "", (*t)[0]);
        Answer(id, NativeProtocol::SuccessWord);
        return {};
    }
    if (method == NativeProtocol::ReportAFEvent) {
        auto t = Texts(args, 1, 2);
        if (!t) return bad();
        Report("attribution", (*t)[0], (*t)[1]);
        return {};
    }
    if (method == NativeProtocol::GetCoinConfigList) {
        if (!Texts(args, 0, 1)) return bad();
        CoinCall(id, kCoinConfigListPath, Json(), "coinConfigList", "GetCoinConfigList");
        return {};
    }
    if (method == NativeProtocol::GetUserCoinInfo || method == NativeProtocol::GenerateCoinSysCode) {
        auto t = Texts(args, 0, 2);
        if (!t) return bad();
        bool info = method == NativeProtocol::GetUserCoinInfo;
        CoinCall(id, info ? kUserCoinInfoPath : kGenerateCoinPath, Json{{"sysCode", (*t)[0]}},
                 info ? "userCoin" : "coinConfig", info ? "GetUserCoinInfo" : "GenerateCoinSysCode");
        return {};
    }
    if (method == NativeProtocol::GetUserCoinInfoSysCode) {
        auto t = Texts(args, 0, 3);
        if (!t) return bad();
        CoinCall(id, kUserCoinInfoCodePath, Json{{"sysCode", (*t)[0]}, {"coinCode", (*t)[1]}}, nullptr,
                 "GetUserCoinInfoSysCode");
        return {};
    }
    if (method == NativeProtocol::AddUserScore || method == NativeProtocol::SubUserScore) {
        auto t = Texts(args, 0, 5);
        if (!t) return bad();
        bool add = method == NativeProtocol::AddUserScore;
        Json body = {{"sysCode", (*t)[0]}, {"coinCode", (*t)[1]}, {"backup", (*t)[2]}, {"coinCount", CoinCount((*t)[3])}};
        CoinCall(id, add ? kAddScorePath : kSubScorePath, std::move(body), nullptr, add ? "AddUserScore" : "SubUserScore");
        return {};
    }
    if (method == NativeProtocol::PlayAd) {
        auto t = Texts(args, 1, 4);
        if (!t) return bad();
        PlayAdvert(id, (*t)[0], (*t)[1]);
        return {};
    }
    if (method == NativeProtocol::CopyToClipBoard) {
        auto t = Texts(args, 1, 1);
        if (!t) return bad();
        engine::Application::SetClipboardText((*t)[0]);
        return {};
    }
    if (method == NativeProtocol::OpenLazada) {
        auto t = Texts(args, 1, 2);
        if (!t) return bad();
        engine::Application::OpenURL((*t)[1]);
        return {};
    }
    if (method == NativeProtocol::OpenGame) {
        auto t = Texts(args, 1, 4);
        if (!t) return bad();
        // No partner app runs here: its link opens in the browser, and the launch reports failure.
        engine::Application::OpenURL((*t)[2]);
        Answer(id, NativeProtocol::FailureWord);
        return {};
    }
    if (method == NativeProtocol::SendEmail) {
        auto t = Texts(args, 1, 3);
        if (!t) return bad();
        // The desktop opens http(s) links only: the mailto link is refused, and says so in the log.
        if (!engine::Application::OpenURL(kMailtoPrefix + (*t)[0]))
            engine::Log::Info("desktop host: no mail composer here; the e-mail was not sent");
        return {};
    }
    if (method == NativeProtocol::Invite) {
        if (!Texts(args, 1, 2)) return bad();
        Answer(id, NativeProtocol::SuccessWord);
        return {};
    }
    if (method == NativeProtocol::OpenWithdraw) {
        if (!Texts(args, 1, 2)) return bad();
        Answer(id, NativeProtocol::FailureWord);  // no native withdraw page on the desktop
        return {};
    }
    if (method == NativeProtocol::IsInstalled) {
        auto t = Texts(args, 1, 1);
        if (!t) return bad();
        const auto& installed = config_.installedPackages;
        return CallResult(std::find(installed.begin(), installed.end(), (*t)[0]) != installed.end());
    }
    if (method == NativeProtocol::IsOKSpinReady) return Texts(args, 0, 1) ? CallResult(false) : bad();
    if (method == NativeProtocol::GetAdId) return std::string(NativeProtocol::AdIdPlaceholder);
    if (method == NativeProtocol::GetVersionCode) return config_.versionCode;
    if (method == NativeProtocol::GetFirstAdEcpm) return 0.0f;
    if (method == NativeProtocol::GetLazadaMacro) {
        auto t = Texts(args, 1, 2);
        if (!t) return bad();
        return kLazadaHead + (*t)[0] + kLazadaMiddle + (*t)[1];
    }
    if (method == NativeProtocol::ShowBanner || method == NativeProtocol::HideBanner ||
        method == NativeProtocol::InitApplovinMax || method == NativeProtocol::ShowMediationDebugger ||
        method == NativeProtocol::OpenOKSpin || method == NativeProtocol::InitOKSpin) {
        engine::Log::Info("desktop host: {} (nothing to show on the desktop)", method);
        return {};
    }
    return CallResult::UnknownMethod();
}

void DesktopHost::Login(const std::string& id, const std::string& loginConfigJson, bool withHeader) {
    Json body = {{"deviceId", deviceId()}};
    std::string region = RegionOf(engine::Application::currentCultureName());
    if (!region.empty()) body["countryCode"] = region;
    if (!loginConfigJson.empty()) {
        auto config = JsonFields::ParseObject(loginConfigJson);
        if (config) body["loginConfig"] = std::move(*config);
    }
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    ServerCall(id, kLoginPath, body, false,
               [weak, withHeader](const Json& data) -> std::optional<std::string> {
                   auto self = weak.lock();
                   if (!self || !data.is_object()) return std::nullopt;
                   auto info = data.find("loginInfo");
                   auto header = data.find("adHeader");
                   if (info == data.end() || !info->is_object() || header == data.end() || !header->is_string())
                       return std::nullopt;
                   const std::string& adHeader = header->get_ref<const std::string&>();
                   engine::Log::RegisterSecret(adHeader);
                   const Json* account = info->contains("accountDto") ? &(*info)["accountDto"] : nullptr;
                   if (account && account->is_object()) {
                       if (auto t = account->find("accessToken"); t != account->end() && t->is_string())
                           engine::Log::RegisterSecret(t->get<std::string>());
                       if (auto u = account->find("userId"); u != account->end() && u->is_number_integer())
                           self->userId_ = u->get<int64_t>();
                   }
                   std::string record = NativeReply::JsonField(*info);
                   auto reply = withHeader ? NativeReply::Join({NativeProtocol::SuccessWord, record, adHeader})
                                           : NativeReply::Join({NativeProtocol::SuccessWord, record});
                   if (!reply) {
                       engine::Log::Warning("desktop host: the advert header cannot travel in a reply");
                       return std::nullopt;
                   }
                   self->adHeader_ = adHeader;
                   engine::Log::Info("desktop host: logged in as user {} (record {} chars, header {} chars)",
                                     self->userId_, record.size(), adHeader.size());
                   return reply;
               },
               withHeader ? "SDKInit" : "LoginAgain");
}

void DesktopHost::ServerCall(const std::string& id, const char* path, const std::optional<Json>& body,
                             bool withAdHeader, JsonAnswer answer, const char* operation) {
    if (withAdHeader && adHeader_.empty()) {
        engine::Log::Info("desktop host: {} refused: not logged in", operation);
        Answer(id, NativeProtocol::FailureWord);
        return;
    }
    std::string url = config_.serverUrl + path;
    auto request = body ? engine::net::WebRequest::Post(url, Dump(*body))
                        : engine::net::WebRequest::Post(url, {}, {});
    if (withAdHeader) request->SetRequestHeader(SdkUtil::kAdHeaderName, adHeader_);
    request->SetRequestHeader(SdkUtil::kClientHeaderName, SdkUtil::kClientHeaderValue);
    request->timeout = config_.requestTimeoutSeconds;
    std::string op = operation;
    request->Send([id, op, answer = std::move(answer)](engine::net::WebRequest& r) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(r.text());
        if (!r.succeeded()) {
            engine::Log::Info("desktop host: {} failed: {} (status {})", op,
                              r.error().empty() ? envelope.message : r.error(), r.responseCode());
            Answer(id, NativeProtocol::FailureWord);
            return;
        }
        if (!envelope.ok()) {
            engine::Log::Info("desktop host: {} refused: code {} {}", op, envelope.code, envelope.message);
            Answer(id, NativeProtocol::FailureWord);
            return;
        }
        auto reply = answer(envelope.data);
        Answer(id, reply ? *reply : std::string(NativeProtocol::FailureWord));
    });
}

void DesktopHost::CoinCall(const std::string& id, const char* path, Json body, const char* member,
                           const char* operation) {
    std::optional<Json> sent;
    if (!body.is_null()) sent = std::move(body);
    std::string key = member ? member : "";
    ServerCall(id, path, sent, true,
               [key](const Json& data) -> std::optional<std::string> {
                   if (key.empty()) return NativeReply::Success(NativeReply::JsonField(data));
                   if (!data.is_object() || !data.contains(key)) return std::nullopt;
                   return NativeReply::Success(NativeReply::JsonField(data[key]));
               },
               operation);
}

void DesktopHost::PlayAdvert(const std::string& id, const std::string& placement, const std::string& adType) {
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    auto play = [weak, id, placement, adType](bool fill) {
        auto self = weak.lock();
        if (!self) return;
        double load = self->config_.advertSkipCountdown ? 0.0 : self->config_.advertShowDelaySeconds;
        if (!fill) {
            self->After(load, [id] { Answer(id, NativeProtocol::AdLoadFail); });
            return;
        }
        self->After(load, [weak, id, placement, adType] {
            if (auto host = weak.lock()) host->ShowAdvert(id, placement, adType);
        });
    };
    if (userId_ <= 0) {
        play(true);
        return;
    }
    // The fill is the account's admin setting on the reward server (a stand-in for an advert
    // network); without an answer the advert plays.
    auto request = engine::net::WebRequest::Post(config_.serverUrl + kAdminSettingGetPath, Dump(Json{{"userId", userId_}}));
    request->SetRequestHeader(SdkUtil::kClientHeaderName, SdkUtil::kClientHeaderValue);
    // Well inside the advert model's load time-out, so a slow server never shows an advert
    // that its caller has already given up on.
    request->timeout = std::min(config_.requestTimeoutSeconds, kFillCheckTimeoutSeconds);
    request->Send([play](engine::net::WebRequest& r) {
        bool fill = true;
        if (r.succeeded()) {
            ReplyEnvelope envelope = ReplyEnvelope::Read(r.text());
            if (envelope.ok() && envelope.data.is_object()) {
                const Json& setting = envelope.data.value("setting", Json::object());
                if (setting.is_object()) {
                    auto f = setting.find(kAdFillSetting);
                    if (f != setting.end() && f->is_boolean()) fill = f->get<bool>();
                }
            }
        }
        play(fill);
    });
}

void DesktopHost::ShowAdvert(const std::string& id, const std::string& placement, const std::string& adType) {
    // One advert at a time, as an ad kit: a second one is refused while the first shows.
    if (DesktopAdOverlay::Current()) {
        engine::Log::Info("desktop host: advert '{}' refused: another advert is showing", placement);
        Answer(id, NativeProtocol::AdWillShowFail);
        return;
    }
    DesktopAdOverlay::Options options;
    options.placement = placement;
    options.adType = adType;
    options.playSeconds = config_.advertSkipCountdown ? 0.0 : config_.advertPlaySeconds;
    options.closeAfterSeconds = config_.advertSkipCountdown ? 0.0 : config_.advertCloseAfterSeconds;
    // Nothing is answered for a host that is gone (the app shutting down with an advert open).
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    DesktopAdOverlay::Show(std::move(options), [weak, id](const std::string& event) {
        if (weak.lock()) Answer(id, event);
    });
}

void DesktopHost::Report(const char* kind, const std::string& eventName, const std::string& valuesJson) {
    auto parsed = JsonFields::Parse(valuesJson);
    Json values = parsed ? std::move(*parsed) : Json(valuesJson);
    Json line = {{"time", UtcNow()}, {"kind", kind}, {"values", std::move(values)}};
    if (!eventName.empty()) line["event"] = eventName;
    namespace fs = std::filesystem;
    fs::path file = reportFilePath();
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app);
    out << Dump(line) << '\n';
    if (!out) engine::Log::Warning("desktop host: cannot write the report file {}", file.string());
    engine::Log::Info("desktop host: report {} {}", kind, eventName);
}
