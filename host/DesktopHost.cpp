// Index of this file:
//   install           the host object, its data folder and device id
//   calls             answers, delayed answers, the table of native operations
//   login             the login answer from the local reward server
//   adverts           the simulated advert and its events
//   reports           event and attribution reports to the log and the JSON-lines file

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
#include "host/DesktopAdOverlay.h"
#include "protocol/Coins.h"
#include "protocol/Headers.h"
#include "sdk/platform/NativeProtocol.h"
#include "sdk/platform/NativeReply.h"

using engine::interop::Args;
using engine::interop::CallResult;
using engine::interop::Value;
using Zorvik::Marlo::Platform::NativeProtocol;
using Zorvik::Marlo::Platform::NativeReply;
using Json = nlohmann::json;

namespace {

// Gives nullptr both for an index past the end and for an argument of another type, so callers
// need one check for the two cases.
const std::string* TextArg(const Args& args, size_t i) {
    return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}

// The texts of a call: every argument from `first` on, all of which must be texts.
std::optional<std::vector<std::string>> Texts(const Args& args, size_t first, size_t count) {
    // The count must match exactly, so surplus arguments are refused too. With first = 1 and count
    // = 2 a call needs three arguments, and the one at index 0 is counted but its type is not
    // looked at.
    if (args.size() != first + count) return std::nullopt;
    std::vector<std::string> out;
    for (size_t i = first; i < args.size(); ++i) {
        const std::string* t = TextArg(args, i);
        if (!t) return std::nullopt;
        out.push_back(*t);
    }
    return out;
}

// The same test as Texts without copying the strings, for calls that come often.
bool AllTexts(const Args& args, size_t first, size_t count) {
    if (args.size() != first + count) return false;
    for (size_t i = first; i < args.size(); ++i)
        if (!TextArg(args, i)) return false;
    return true;
}

CallResult BadArguments(const std::string& method) { return CallResult::Fail("bad arguments for " + method); }

// Accepts 1 to 128 characters from a small set, so an empty, cut-off or binary line read from a
// damaged file is mostly rejected before it is used as an id.
bool ValidDeviceId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    // The parameter is unsigned char because std::isalnum has undefined behaviour for negative
    // values, which a plain char can hold.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == ':' || c == '-';
    });
}

// Gives "desk-" and 16 hex digits, 21 characters that pass ValidDeviceId, so an id stored by one
// run is accepted by the next.
std::string NewDeviceId() {
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id = "desk-";
    for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[hex(rd)];
    return id;
}

// A random advertising id in the usual 8-4-4-4-12 form (never the all-zero "no id").
std::string NewAdId() {
    std::random_device rd;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string id;
    for (int group : {8, 4, 4, 4, 12}) {
        // A dash goes before every group but the first, giving 32 digits and 4 dashes, 36
        // characters in all.
        if (!id.empty()) id += '-';
        for (int i = 0; i < group; ++i) id += "0123456789abcdef"[hex(rd)];
    }
    // Index 14 is the first digit of the third group: 8 digits, a dash, 4 digits and a dash come
    // before it.
    id[14] = '4';  // a version-4 id: never all zeros
    return id;
}

// The region of an "ll-CC" culture name, when it is two letters.
std::string RegionOf(const std::string& culture) {
    // Searching from the end takes the last part of the name: "th-TH" gives "TH" and "zh-Hans-CN"
    // gives "CN", while "en" and "es-419" give nothing.
    size_t dash = culture.rfind('-');
    if (dash == std::string::npos) return {};
    std::string region = culture.substr(dash + 1);
    if (region.size() != 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
        !std::isalpha(static_cast<unsigned char>(region[1])))
        return {};
    return region;
}

// The time now, "2024-05-01T12:00:00Z", in `text`; answers its length.
size_t UtcNow(char (&text)[32]) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    // The result has 20 characters plus the terminator, so it fits the array of 32. strftime
    // returns the length without the terminator, which lets the caller form a view without
    // measuring again.
    return std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
}

// Compact output on one line. The replace handler swaps invalid UTF-8 for a substitute character;
// the default handler would throw on it.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A coin count travels as text; the server takes a JSON number (locale-free digits).
Json CoinCount(const std::string& text) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: "12" becomes the number 12.0, while "12abc", "1,5" and
    // an empty text fall through and are sent as text.
    if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty()) return value;
    return text;  // the server refuses what is not a number
}

}  // namespace

// ---- install ----

DesktopHost::DesktopHost(Config config) : config_(std::move(config)) {
    // Registered in the constructor, before Install writes its log line or any request carries the
    // value.
    if (!config_.adminSecret.empty()) engine::Log::RegisterSecret(config_.adminSecret);
    // The activity is a class object of its own whose one static field holds a handle. The host
    // itself has no static fields, which is why its GetStatic gives nothing.
    auto activity = std::make_shared<engine::interop::FunctionClass>();
    activity->SetStatic(NativeProtocol::ActivityField, engine::interop::ObjectHandle{kActivityId});
    activityClass_ = activity;
}

DesktopHost::~DesktopHost() = default;

std::shared_ptr<DesktopHost> DesktopHost::Install(Config config) {
    // The host must be owned by a shared_ptr: delayed actions and request callbacks rely on
    // weak_from_this, which would be empty for an object on the stack.
    auto host = std::make_shared<DesktopHost>(std::move(config));
    engine::interop::Registry::RegisterClass(NativeProtocol::UtilsClassName, host);
    engine::interop::Registry::RegisterClass(NativeProtocol::ActivityClassName, host->activityClass_);
    engine::Log::Info("desktop host: installed, reward server {}", host->config_.serverUrl);
    return host;
}

void DesktopHost::Uninstall() {
    using engine::interop::Registry;
    // Each name is removed only while it still points to this host's object, so uninstalling an
    // old host does not take away the registration of a newer one.
    if (Registry::FindClass(NativeProtocol::UtilsClassName).get() == this)
        Registry::UnregisterClass(NativeProtocol::UtilsClassName);
    if (Registry::FindClass(NativeProtocol::ActivityClassName) == activityClass_)
        Registry::UnregisterClass(NativeProtocol::ActivityClassName);
}

std::string DesktopHost::DataDir() const {
    return config_.dataDir.empty() ? engine::Application::persistentDataPath() : config_.dataDir;
}

std::string DesktopHost::reportFilePath() const { return (std::filesystem::path(DataDir()) / kReportFileName).string(); }

// The id is kept in a file and in the preferences. A valid file wins, then a valid preference, and
// only when both fail is a new id made; the result is cached, so storage is read once per host.
const std::string& DesktopHost::deviceId() {
    if (!deviceId_.empty()) return deviceId_;
    namespace fs = std::filesystem;
    fs::path file = fs::path(DataDir()) / kDeviceIdFileName;
    std::string stored;
    // A missing file leaves the text empty, which fails the validity check below just as a damaged
    // one does.
    if (std::ifstream in(file); in) std::getline(in, stored);
    std::string copy = engine::Prefs::GetString(kDeviceIdPrefsKey);
    if (ValidDeviceId(stored)) {
        deviceId_ = stored;
        // Brings the preference copy into line with the file, and writes only when the two differ.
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
    // Reached for a restored id as well as for a new one, so the file is rewritten in both cases.
    std::error_code ec;
    // The error_code form does not throw. A folder that cannot be made shows up as a stream that
    // fails to open, which ends in a warning; the cached id still serves this run.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << deviceId_ << '\n';
    if (!out) engine::Log::Warning("desktop host: cannot keep the device id in {}", file.string());
    return deviceId_;
}

// Unlike the device id this one has no copy in the preferences, so losing the file means a new
// advertising id.
const std::string& DesktopHost::adId() {
    if (!adId_.empty()) return adId_;
    namespace fs = std::filesystem;
    fs::path file = fs::path(DataDir()) / kAdIdFileName;
    std::string stored;
    if (std::ifstream in(file); in) std::getline(in, stored);
    // The device id check fits here too, as hex digits and dashes are within its character set.
    // The placeholder would pass it and is therefore excluded by name.
    if (ValidDeviceId(stored) && stored != NativeProtocol::AdIdPlaceholder) {
        adId_ = stored;
        return adId_;
    }
    adId_ = NewAdId();
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::trunc);
    out << adId_ << '\n';
    if (!out) engine::Log::Warning("desktop host: cannot keep the advertising id in {}", file.string());
    return adId_;
}

std::optional<Value> DesktopHost::GetStatic(const std::string&) { return std::nullopt; }

// ---- calls ----

void DesktopHost::Answer(const std::string& id, const std::string& payload) {
    // The pump has to exist in the current world before the message is queued, since it is what
    // hands queued messages on.
    engine::interop::MessagePump::EnsureInCurrentWorld();
    // The reply is a single text: the callback id, the separator, then the payload. The id comes
    // first so the receiver can match the answer to its call.
    engine::interop::MessageQueue::SendMessage(NativeProtocol::HostObjectName, NativeProtocol::CallbackMethod,
                                               id + NativeProtocol::FieldSeparator + payload);
}

void DesktopHost::After(double seconds, std::function<void()> action) {
    engine::World* world = engine::World::CurrentOrNull();
    // Without a world the action is dropped, not run at once, so an answer that was to be sent
    // from it is not sent.
    if (!world) return;  // no frame loop to wait in
    // Nothing is answered for a host that is gone by then.
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    // Timed on the real clock, so a game paused with time scale 0 does not hold back the action.
    world->Invoke(
        [weak, action = std::move(action)] {
            if (weak.lock()) action();
        },
        seconds, engine::TimeClock::Real);
}

CallResult DesktopHost::CallStatic(const std::string& method, const Args& args) {
    const auto& operations = Operations();
    auto it = operations.find(method);
    // An unknown name gets its own result, distinct from the failure that a known operation gives
    // for bad arguments.
    if (it == operations.end()) return CallResult::UnknownMethod();
    // Reply operations carry their callback id last.
    const std::string id = args.empty() || !TextArg(args, args.size() - 1) ? std::string() : *TextArg(args, args.size() - 1);
    // The id is taken from the last argument for every call, or left empty if that is not a text.
    // Operations that send no answer simply do not use it.
    return it->second(*this, Call{method, args, id});
}

// The native operations by name. Each checks its arguments (all texts, their count) and
// refuses others with "bad arguments for <name>".
const DesktopHost::OperationTable& DesktopHost::Operations() {
    using P = NativeProtocol;

    // Serves two names: SDKInit brings a configuration and an id, LoginAgain only an id. The empty
    // result just says the call was accepted; the outcome follows later as a message under that
    // id.
    static const Operation login = [](DesktopHost& host, const Call& c) {
        bool init = c.method == P::SDKInit;
        auto t = Texts(c.args, 0, init ? 2 : 1);
        if (!t) return BadArguments(c.method);
        host.Login(c.id, init ? (*t)[0] : std::string(), init);
        return CallResult{};
    };
    static const Operation culture = [](DesktopHost&, const Call& c) {
        if (!Texts(c.args, 0, 1)) return BadArguments(c.method);
        std::string name = engine::Application::currentCultureName();
        Answer(c.id, name.empty() ? "en-US" : name);
        return CallResult{};
    };
    // An event has three texts (name, values, id) and a profile two (values, id). Both are
    // answered with success whether or not the report file could be written, as Report returns
    // nothing.
    static const Operation report = [](DesktopHost& host, const Call& c) {
        // Read in place, not copied: reports come every minute, also on an idle screen.
        bool event = c.method == P::ReportEvent;
        if (!AllTexts(c.args, 0, event ? 3 : 2)) return BadArguments(c.method);
        static const std::string kNoEvent;
        if (event)
            host.Report("event", *TextArg(c.args, 0), *TextArg(c.args, 1));
        else
            host.Report("profile", kNoEvent, *TextArg(c.args, 0));
        Answer(c.id, P::SuccessWord);
        return CallResult{};
    };
    // Checking starts at index 1: the first argument is counted but not read. No answer is sent
    // for this operation.
    static const Operation attribution = [](DesktopHost& host, const Call& c) {
        auto t = Texts(c.args, 1, 2);
        if (!t) return BadArguments(c.method);
        host.Report("attribution", (*t)[0], (*t)[1]);
        return CallResult{};
    };
    // The null JSON value tells CoinCall to post without a body.
    static const Operation coinConfigList = [](DesktopHost& host, const Call& c) {
        if (!Texts(c.args, 0, 1)) return BadArguments(c.method);
        host.CoinCall(c.id, kCoinConfigListPath, Json(), wire::kCoinConfigListKey, "GetCoinConfigList");
        return CallResult{};
    };
    // Two operations with the same arguments (system code, id) and the same body; the method name
    // picks the path and the member of the reply that is passed on.
    static const Operation coinBySysCode = [](DesktopHost& host, const Call& c) {
        auto t = Texts(c.args, 0, 2);
        if (!t) return BadArguments(c.method);
        bool info = c.method == P::GetUserCoinInfo;
        host.CoinCall(c.id, info ? kUserCoinInfoPath : kGenerateCoinPath, Json{{"sysCode", (*t)[0]}},
                      info ? wire::kUserCoinKey : wire::kCoinConfigKey, info ? "GetUserCoinInfo" : "GenerateCoinSysCode");
        return CallResult{};
    };
    // With nullptr as the member, CoinCall passes on the whole data part of the reply.
    static const Operation coinByCode = [](DesktopHost& host, const Call& c) {
        auto t = Texts(c.args, 0, 3);
        if (!t) return BadArguments(c.method);
        host.CoinCall(c.id, kUserCoinInfoCodePath, Json{{"sysCode", (*t)[0]}, {"coinCode", (*t)[1]}}, nullptr,
                      "GetUserCoinInfoSysCode");
        return CallResult{};
    };
    // Add and subtract differ only in path and operation name; the direction is not in the body,
    // so the path alone decides it.
    static const Operation score = [](DesktopHost& host, const Call& c) {
        auto t = Texts(c.args, 0, 5);
        if (!t) return BadArguments(c.method);
        bool add = c.method == P::AddUserScore;
        Json body = {{"sysCode", (*t)[0]}, {"coinCode", (*t)[1]}, {"backup", (*t)[2]}, {"coinCount", CoinCount((*t)[3])}};
        host.CoinCall(c.id, add ? kAddScorePath : kSubScorePath, std::move(body), nullptr,
                      add ? "AddUserScore" : "SubUserScore");
        return CallResult{};
    };
    // Of the four texts the first two are the placement and the kind, the last is the callback id
    // and the third is not used.
    static const Operation playAd = [](DesktopHost& host, const Call& c) {
        auto t = Texts(c.args, 1, 4);
        if (!t) return BadArguments(c.method);
        host.PlayAdvert(c.id, (*t)[0], (*t)[1]);
        return CallResult{};
    };
    static const Operation clipboard = [](DesktopHost&, const Call& c) {
        auto t = Texts(c.args, 1, 1);
        if (!t) return BadArguments(c.method);
        engine::Application::SetClipboardText((*t)[0]);
        return CallResult{};
    };
    // Only the second text, the link, is used; the first is checked for type and otherwise
    // ignored.
    static const Operation openLazada = [](DesktopHost&, const Call& c) {
        auto t = Texts(c.args, 1, 2);
        if (!t) return BadArguments(c.method);
        engine::Application::OpenURL((*t)[1]);
        return CallResult{};
    };
    static const Operation openGame = [](DesktopHost&, const Call& c) {
        auto t = Texts(c.args, 1, 4);
        if (!t) return BadArguments(c.method);
        // No partner app runs here: its link opens in the browser, and the launch reports failure.
        engine::Application::OpenURL((*t)[2]);
        Answer(c.id, P::FailureWord);
        return CallResult{};
    };
    static const Operation sendEmail = [](DesktopHost&, const Call& c) {
        auto t = Texts(c.args, 1, 3);
        if (!t) return BadArguments(c.method);
        // The system's mail composer, through the one engine call that opens mailto: links.
        if (!engine::Application::OpenMailto((*t)[0], (*t)[1], (*t)[2]))
            engine::Log::Info("desktop host: no mail composer opened; the e-mail was not sent");
        return CallResult{};
    };
    static const Operation invite = [](DesktopHost&, const Call& c) {
        auto t = Texts(c.args, 1, 2);
        if (!t) return BadArguments(c.method);
        // No share sheet here: the share text goes on the clipboard, for the player to paste.
        auto config = JsonFields::ParseObject((*t)[0]);
        std::string content;
        if (config)
            if (auto it = config->find(kShareContentMember); it != config->end() && it->is_string())
                content = it->get<std::string>();
        if (content.empty()) {
            engine::Log::Info("desktop host: no share text to copy");
            Answer(c.id, P::FailureWord);
            return CallResult{};
        }
        engine::Application::SetClipboardText(content);
        Answer(c.id, P::SuccessWord);
        return CallResult{};
    };
    static const Operation openWithdraw = [](DesktopHost&, const Call& c) {
        if (!Texts(c.args, 1, 2)) return BadArguments(c.method);
        Answer(c.id, P::FailureWord);  // no native withdraw page on the desktop
        return CallResult{};
    };
    // Answers directly through the return value, with no message to follow, by an exact match
    // against the configured package names.
    static const Operation isInstalled = [](DesktopHost& host, const Call& c) {
        auto t = Texts(c.args, 1, 1);
        if (!t) return BadArguments(c.method);
        const auto& installed = host.config_.installedPackages;
        return CallResult(std::find(installed.begin(), installed.end(), (*t)[0]) != installed.end());
    };
    // Gives the flag as InitOkSpin last left it; the setting is read asynchronously, so this can
    // still be false just after the initialising call.
    static const Operation isOkSpinReady = [](DesktopHost& host, const Call& c) {
        return Texts(c.args, 0, 1) ? CallResult(host.okSpinReady_) : BadArguments(c.method);
    };
    static const Operation initOkSpin = [](DesktopHost& host, const Call& c) {
        auto t = Texts(c.args, 1, 2);
        if (!t) return BadArguments(c.method);
        // Entries that are empty or not texts are skipped. A second text that is not a JSON array
        // gives an empty list, yet the readiness setting is still read.
        std::vector<std::string> placements;
        if (auto list = JsonFields::Parse((*t)[1]); list && list->is_array())
            for (const auto& p : *list)
                if (p.is_string() && !p.get_ref<const std::string&>().empty()) placements.push_back(p.get<std::string>());
        engine::Log::Info("desktop host: InitOKSpin with {} placements", placements.size());
        host.InitOkSpin(placements);
        return CallResult{};
    };
    static const Operation openOkSpin = [](DesktopHost&, const Call& c) {
        auto t = Texts(c.args, 0, 1);
        if (!t) return BadArguments(c.method);
        engine::Log::Info("desktop host: OpenOKSpin '{}' (no OKSpin offerwall on the desktop)", (*t)[0]);
        return CallResult{};
    };
    // This operation and the next two take no input, so they leave their arguments unchecked and
    // return their value directly.
    static const Operation adId = [](DesktopHost& host, const Call&) { return CallResult(host.adId()); };
    static const Operation versionCode = [](DesktopHost& host, const Call&) { return CallResult(host.config_.versionCode); };
    // Gives the value recorded when an advert last went on screen, narrowed to float for the
    // caller.
    static const Operation firstAdEcpm = [](DesktopHost& host, const Call&) {
        return CallResult(static_cast<float>(host.lastAdEcpm()));
    };
    static const Operation lazadaMacro = [](DesktopHost&, const Call& c) {
        auto t = Texts(c.args, 1, 2);
        if (!t) return BadArguments(c.method);
        return CallResult(P::LazadaMacroHead + (*t)[0] + P::LazadaMacroMiddle + (*t)[1]);
    };
    static const Operation nothingToShow = [](DesktopHost&, const Call& c) {
        engine::Log::Info("desktop host: {} (nothing to show on the desktop)", c.method);
        return CallResult{};
    };

    // Built once and shared by all hosts. That works because no handler captures a host; each gets
    // the calling one as a parameter.
    static const OperationTable table = {
        {P::SDKInit, login},
        {P::LoginAgain, login},
        {P::GetLanguagesAndCountry, culture},
        {P::ReportEvent, report},
        {P::ReportUserProfile, report},
        {P::ReportAFEvent, attribution},
        {P::GetCoinConfigList, coinConfigList},
        {P::GetUserCoinInfo, coinBySysCode},
        {P::GenerateCoinSysCode, coinBySysCode},
        {P::GetUserCoinInfoSysCode, coinByCode},
        {P::AddUserScore, score},
        {P::SubUserScore, score},
        {P::PlayAd, playAd},
        {P::CopyToClipBoard, clipboard},
        {P::OpenLazada, openLazada},
        {P::OpenGame, openGame},
        {P::SendEmail, sendEmail},
        {P::Invite, invite},
        {P::OpenWithdraw, openWithdraw},
        {P::IsInstalled, isInstalled},
        {P::IsOKSpinReady, isOkSpinReady},
        {P::GetAdId, adId},
        {P::GetVersionCode, versionCode},
        {P::GetFirstAdEcpm, firstAdEcpm},
        {P::GetLazadaMacro, lazadaMacro},
        {P::ShowBanner, nothingToShow},
        {P::HideBanner, nothingToShow},
        {P::InitApplovinMax, nothingToShow},
        {P::ShowMediationDebugger, nothingToShow},
        {P::OpenOKSpin, openOkSpin},
        {P::InitOKSpin, initOkSpin},
    };
    return table;
}

// ---- login ----

void DesktopHost::Login(const std::string& id, const std::string& loginConfigJson, bool withHeader) {
    Json body = {{"deviceId", deviceId()}};
    // The country code is left out when the culture has no two-letter region, so the server does
    // not receive an empty one.
    std::string region = RegionOf(engine::Application::currentCultureName());
    if (!region.empty()) body["countryCode"] = region;
    // The debug switch of the login configuration logs in on the debug servers: the same server
    // below its debug prefix (never an address the configuration names).
    std::string path = kLoginPath;
    if (!loginConfigJson.empty()) {
        auto config = JsonFields::ParseObject(loginConfigJson);
        // A configuration that is not a JSON object is skipped and the login goes on without it.
        // The debug path needs a real boolean true; the text "true" does not switch it on.
        if (config) {
            if (auto debug = config->find("isDebug"); debug != config->end() && debug->is_boolean() && debug->get<bool>())
                path = std::string(wire::kDebugPrefix) + kLoginPath;
            body["loginConfig"] = std::move(*config);
        }
    }
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    // Sent without the advert header, because this very call is what obtains it.
    ServerCall(id, path.c_str(), body, false,
               [weak, withHeader](const Json& data) -> std::optional<std::string> {
                   auto self = weak.lock();
                   if (!self || !data.is_object()) return std::nullopt;
                   auto info = data.find(wire::kLoginInfoKey);
                   auto header = data.find(wire::kAdHeaderKey);
                   // Both the login record and the header are required; if either is missing or
                   // has the wrong type, the empty result makes ServerCall answer failure.
                   if (info == data.end() || !info->is_object() || header == data.end() || !header->is_string())
                       return std::nullopt;
                   const std::string& adHeader = header->get_ref<const std::string&>();
                   // The header and the access token are registered with the log before the
                   // success line below is written.
                   engine::Log::RegisterSecret(adHeader);
                   const Json* account = info->contains("accountDto") ? &(*info)["accountDto"] : nullptr;
                   if (account && account->is_object()) {
                       if (auto t = account->find("accessToken"); t != account->end() && t->is_string())
                           engine::Log::RegisterSecret(t->get<std::string>());
                       // Only an integer is taken. If the account has none, userId_ keeps its
                       // earlier value, and while that is not positive the admin setting is not
                       // asked for.
                       if (auto u = account->find("userId"); u != account->end() && u->is_number_integer())
                           self->userId_ = u->get<int64_t>();
                   }
                   std::string record = NativeReply::JsonField(*info);
                   // SDKInit gets three fields (success word, record, header), LoginAgain only the
                   // first two. Join gives nothing when a field cannot be carried in the reply
                   // format.
                   auto reply = withHeader ? NativeReply::Join({NativeProtocol::SuccessWord, record, adHeader})
                                           : NativeReply::Join({NativeProtocol::SuccessWord, record});
                   if (!reply) {
                       engine::Log::Warning("desktop host: the advert header cannot travel in a reply");
                       return std::nullopt;
                   }
                   // Stored only once the reply could be formed, so a login that fails leaves the
                   // header of an earlier one in use.
                   self->adHeader_ = adHeader;
                   engine::Log::Info("desktop host: logged in as user {} (record {} chars, header {} chars)",
                                     self->userId_, record.size(), adHeader.size());
                   return reply;
               },
               withHeader ? "SDKInit" : "LoginAgain");
}

// The common path of login and coin calls: check the login if needed, post, read the envelope,
// then let the answer function turn its data into a reply. A refusal, a failed request, a refusing
// envelope and an empty result all end in the same failure word, so the caller learns the reason
// only from the log.
void DesktopHost::ServerCall(const std::string& id, const char* path, const std::optional<Json>& body,
                             bool withAdHeader, JsonAnswer answer, const char* operation) {
    // Checked before anything is sent: an operation that needs the header has no use for a round
    // trip without it.
    if (withAdHeader && adHeader_.empty()) {
        engine::Log::Info("desktop host: {} refused: not logged in", operation);
        Answer(id, NativeProtocol::FailureWord);
        return;
    }
    std::string url = config_.serverUrl + path;
    // A call without a body uses the form with empty parts; passing a null JSON value through Dump
    // would send the text "null" instead.
    auto request = body ? engine::net::WebRequest::Post(url, Dump(*body))
                        : engine::net::WebRequest::Post(url, {}, {});
    if (withAdHeader) request->SetRequestHeader(wire::kAdHeaderName, adHeader_);
    request->SetRequestHeader(wire::kClientHeaderName, wire::kClientHeaderValue);
    request->timeout = config_.requestTimeoutSeconds;
    // The name is copied into a string for the callback, which runs after this function has
    // returned and so should not depend on the caller's pointer.
    std::string op = operation;
    request->Send([id, op, answer = std::move(answer)](engine::net::WebRequest& r) {
        // Read before the status is checked, because a failed request may still carry a message,
        // which is logged when the request has no error text of its own.
        ReplyEnvelope envelope = ReplyEnvelope::Read(r.text());
        if (!r.succeeded()) {
            engine::Log::Info("desktop host: {} failed: {} (status {})", op,
                              r.error().empty() ? envelope.message : r.error(), r.responseCode());
            Answer(id, NativeProtocol::FailureWord);
            return;
        }
        // The transport worked but the server's own code says no, so the data part is not looked
        // at.
        if (!envelope.ok()) {
            engine::Log::Info("desktop host: {} refused: code {} {}", op, envelope.code, envelope.message);
            Answer(id, NativeProtocol::FailureWord);
            return;
        }
        auto reply = answer(envelope.data);
        Answer(id, reply ? *reply : std::string(NativeProtocol::FailureWord));
    });
}

// Adds the coin calls' conventions to ServerCall: a null body means none is sent, the advert
// header is required, and the reply is one member of the data or, without a member name, all of
// it.
void DesktopHost::CoinCall(const std::string& id, const char* path, Json body, const char* member,
                           const char* operation) {
    std::optional<Json> sent;
    if (!body.is_null()) sent = std::move(body);
    // An owned copy for the callback; the empty string stands for a null member, as constructing a
    // std::string from nullptr is not allowed.
    std::string key = member ? member : "";
    ServerCall(id, path, sent, true,
               [key](const Json& data) -> std::optional<std::string> {
                   if (key.empty()) return NativeReply::Success(NativeReply::JsonField(data));
                   // The member must be present before it is indexed: operator[] on a const JSON
                   // object has undefined behaviour for a missing key.
                   if (!data.is_object() || !data.contains(key)) return std::nullopt;
                   return NativeReply::Success(NativeReply::JsonField(data[key]));
               },
               operation);
}

// ---- adverts ----

void DesktopHost::PlayAdvert(const std::string& id, const std::string& placement, const std::string& adType) {
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    // Takes the decision whether there is an advert to show. Either outcome waits the same load
    // delay, so a missing advert is reported no sooner than a present one would appear. The host
    // is looked up again after each wait, as it may have gone in between.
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
    // Without a logged-in user or an admin secret the setting cannot be asked for, so the advert
    // counts as filled.
    if (userId_ <= 0 || config_.adminSecret.empty()) {
        play(true);
        return;
    }
    // The fill is the account's admin setting on the reward server (a stand-in for an advert
    // network); without an answer the advert plays.
    auto request = engine::net::WebRequest::Post(config_.serverUrl + kAdminSettingGetPath, Dump(Json{{"userId", userId_}}));
    request->SetRequestHeader(wire::kClientHeaderName, wire::kClientHeaderValue);
    request->SetRequestHeader(wire::kAdminSecretHeaderName, config_.adminSecret);
    // Well inside the advert model's load time-out, so a slow server never shows an advert
    // that its caller has already given up on.
    request->timeout = std::min(config_.requestTimeoutSeconds, kFillCheckTimeoutSeconds);
    request->Send([play](engine::net::WebRequest& r) {
        // Only a boolean false in the setting stops the advert. A time-out, a refusal, a missing
        // member or the text "false" leaves this true.
        bool fill = true;
        if (r.succeeded()) {
            ReplyEnvelope envelope = ReplyEnvelope::Read(r.text());
            if (envelope.ok() && envelope.data.is_object()) {
                // value() gives a copy, or the empty object if the member is missing, and binding
                // it to a const reference keeps that temporary alive. It throws on anything but an
                // object, hence the check before it.
                const Json& setting = envelope.data.value(wire::kAdminSettingKey, Json::object());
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
    // Recorded after the refusal above, so a refused advert leaves the value of the last one
    // shown.
    lastAdEcpm_ = config_.advertEcpm;
    DesktopAdOverlay::Options options;
    options.placement = placement;
    options.adType = adType;
    // With the countdown skipped, the play and close times are both 0: the shown event comes from
    // Show, and the first update then sends the reward, for rewarded kinds, and the close.
    options.playSeconds = config_.advertSkipCountdown ? 0.0 : config_.advertPlaySeconds;
    options.closeAfterSeconds = config_.advertSkipCountdown ? 0.0 : config_.advertCloseAfterSeconds;
    // Nothing is answered for a host that is gone (the app shutting down with an advert open).
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    // Every event of the overlay travels as its own message under the same id, so one PlayAd call
    // can get several answers: shown, perhaps clicks and a reward, then closed.
    DesktopAdOverlay::Show(std::move(options), [weak, id](const std::string& event) {
        if (weak.lock()) Answer(id, event);
    });
}

// ---- OKSpin ----

void DesktopHost::InitOkSpin(const std::vector<std::string>& placements) {
    std::weak_ptr<DesktopHost> weak = weak_from_this();
    ReadAdminSetting([weak, placements](const Json& setting) {
        auto self = weak.lock();
        if (!self) return;
        auto ready = setting.find(kOkSpinReadySetting);
        // The default is the reverse of the advert fill: a missing, unreadable or non-boolean
        // setting means not ready, and no placement is then announced.
        self->okSpinReady_ = ready != setting.end() && ready->is_boolean() && ready->get<bool>();
        if (!self->okSpinReady_) return;
        engine::interop::MessagePump::EnsureInCurrentWorld();
        // One message per placement, in the order of the list. An empty list sends none although
        // the flag is already set.
        for (const auto& placement : placements)
            engine::interop::MessageQueue::SendMessage(NativeProtocol::HostObjectName, NativeProtocol::OkSpinReadyMethod,
                                                       placement);
    });
}

void DesktopHost::ReadAdminSetting(std::function<void(const Json& setting)> then) {
    // Here the callback runs at once, before this function returns; otherwise it runs when the
    // request ends. Callers must cope with both.
    if (userId_ <= 0 || config_.adminSecret.empty()) {
        then(Json::object());
        return;
    }
    auto request = engine::net::WebRequest::Post(config_.serverUrl + kAdminSettingGetPath, Dump(Json{{"userId", userId_}}));
    request->SetRequestHeader(wire::kClientHeaderName, wire::kClientHeaderValue);
    request->SetRequestHeader(wire::kAdminSecretHeaderName, config_.adminSecret);
    request->timeout = std::min(config_.requestTimeoutSeconds, kFillCheckTimeoutSeconds);
    request->Send([then](engine::net::WebRequest& r) {
        // Starts as an empty object and is replaced only by another object, so the callback can
        // use find on it without checking the type.
        Json setting = Json::object();
        if (r.succeeded()) {
            ReplyEnvelope envelope = ReplyEnvelope::Read(r.text());
            if (envelope.ok() && envelope.data.is_object()) {
                const Json& s = envelope.data.value(wire::kAdminSettingKey, Json::object());
                if (s.is_object()) setting = s;
            }
        }
        then(setting);
    });
}

// ---- reports ----

void DesktopHost::Report(const char* kind, const std::string& eventName, const std::string& valuesJson) {
    char time[32];
    // A view into the local array, good only within this call; the JSON record below therefore
    // gets its own string.
    std::string_view now(time, UtcNow(time));
    // The line buffer is a member, so its storage can be used again from one report to the next.
    std::string& line = reportLine_;
    line.clear();
    // The quick route is open only when both texts can be copied without escaping. Name "tap" with
    // values {"a":1} gives {"event":"tap","kind":"event","time":"...","values":{"a":1}}, the same
    // key order as the slower route, whose JSON objects sort their keys. The kind needs no check,
    // as the callers pass fixed words.
    if (JsonFields::IsPlainTextObject(valuesJson) && JsonFields::IsPlainText(eventName)) {
        // What the JSON writer makes of these, written straight (members in key order).
        line += '{';
        if (!eventName.empty()) line.append("\"event\":\"").append(eventName).append("\",");
        line.append("\"kind\":\"").append(kind).append("\",\"time\":\"").append(now);
        line.append("\",\"values\":").append(valuesJson).append("}");
    } else {
        auto parsed = JsonFields::Parse(valuesJson);
        // Values that do not parse are kept as a JSON string, so the report is still written and
        // its line stays valid JSON.
        Json values = parsed ? std::move(*parsed) : Json(valuesJson);
        Json record = {{"time", std::string(now)}, {"kind", kind}, {"values", std::move(values)}};
        // An empty name, as profile reports have, leaves the member out, as the quick route does.
        if (!eventName.empty()) record["event"] = eventName;
        line = Dump(record);
    }
    // Ends the record inside the buffer, so line and newline go out in one write.
    line += '\n';
    // The file stays open between reports; a failed write closes it, and the next report opens
    // it again.
    if (!reportFile_.is_open()) {
        namespace fs = std::filesystem;
        fs::path file = reportFilePath();
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        reportFile_.clear();
        // Append mode keeps the lines of earlier runs.
        reportFile_.open(file, std::ios::app);
    }
    reportFile_.write(line.data(), static_cast<std::streamsize>(line.size()));
    // The stream stays open, so without the flush a line could sit in its buffer; flushing also
    // brings a write error to light in time for the check below.
    reportFile_.flush();
    if (!reportFile_) {
        engine::Log::Warning("desktop host: cannot write the report file {}", reportFilePath());
        // Closing makes is_open false, which sends the next report through the opening steps
        // again; this report's line is not written a second time.
        reportFile_.close();
        reportFile_.clear();
    }
    engine::Log::Info("desktop host: report {} {}", kind, eventName);
}
