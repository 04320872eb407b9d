/*
 * Holds the application's process-wide settings and its links to the desktop: data folder, network
 * state, links, clipboard, locale and screen. Most of it lives in one AppState, which a statics
 * reset returns to its defaults; the app name and the running link openers are kept apart and
 * survive. Providers set by the host replace the built-in behaviour for reachability, links and
 * clipboard. Links opened through xdg-open finish later, so PollUrlOpeners has to be called
 * regularly for their callers to hear the result. There is no locking around the shared state.
 */
#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

extern char** environ;

namespace engine {

namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct AppState {
    std::string dataPathOverride;
    std::string ensuredPath;  // the data path last created (or found missing), so it is done once
    // Empty functions here mean that the built-in behaviour is used.
    std::function<NetworkReachability()> reachability;
    std::function<bool(const std::string&)> urlOpener;
    std::function<std::string()> clipboardGet;
    std::function<void(const std::string&)> clipboardSet;
    std::string clipboard;
    // Optional, so that an override holding an empty text still differs from having none.
    std::optional<std::string> localeOverride;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    // Distances from each screen edge in the same units as width and height, never negative once
    // set through SetSafeAreaInsets.
    ScreenInsets insets;
    std::string platform = "LinuxPlayer";
    std::string version = "1.0.0";
    // The default reachability probe is cached briefly: game code tends to poll it every frame.
    std::chrono::steady_clock::time_point probedAt{};
    NetworkReachability probed = NetworkReachability::NotReachable;
    bool hasProbe = false;
};

// Built on first use, so code running during static initialisation can already reach it.
AppState& State() {
    static AppState state;
    return state;
}

// Spawned openers not yet reaped. Real processes, so they survive a statics reset.
// A started opener and, when its caller asked, who hears whether it took the link.
struct Child {
    pid_t pid = 0;
    // Called at most once, when the process has ended, and may be empty.
    std::function<void(bool)> done;
};

std::vector<Child>& Children() {
    static std::vector<Child> children;
    return children;
}

StaticReset resetApplication([] {
    State() = AppState{};
    Application::targetFrameRate = -1;
});

// These four handle ASCII only, so the result does not depend on the C locale, and a negative char
// is simply no match.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Kept outside AppState, so a statics reset does not move the data folder to another name.
std::string& AppName() {
    static std::string name = "app";
    return name;
}

// Tries XDG_DATA_HOME, then HOME, then the user database. With HOME=/home/me and the name "app"
// the result is /home/me/.local/share/app. If no home is found, the folder is relative to the
// working directory.
std::string DefaultDataPath() {
    namespace fs = std::filesystem;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / AppName()).string();
    const char* home = std::getenv("HOME");
    std::string homeDir = (home && home[0]) ? home : "";
    if (homeDir.empty()) {
        passwd pw{};
        passwd* found = nullptr;
        // Found strings point into this buffer, so pw_dir is copied before the block ends.
        std::vector<char> buffer(16384);
        if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
            homeDir = found->pw_dir;
    }
    if (homeDir.empty()) return AppName() + "-data";
    return (fs::path(homeDir) / ".local" / "share" / AppName()).string();
}

// Collects finished openers without waiting and tells their callers. Without it each ended
// xdg-open would stay behind as a zombie process.
void ReapChildren() {
    auto& children = Children();
    std::vector<std::pair<std::function<void(bool)>, bool>> told;
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [&told](Child& child) {
                                      int status = 0;
                                      pid_t r = waitpid(child.pid, &status, WNOHANG);
                                      // r == 0: still running. -1 (ECHILD): reaped elsewhere or SIGCHLD
                                      // ignored, its outcome unknown: taken as opened.
                                      if (r == 0) return false;
                                      bool opened = r < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
                                      // The callback is moved out because the entry is about to be
                                      // erased.
                                      if (child.done) told.emplace_back(std::move(child.done), opened);
                                      return true;
                                  }),
                   children.end());
    // Told after the list is settled: a caller may open another link from its answer.
    for (auto& [done, opened] : told) done(opened);
}

// Starts xdg-open without waiting for it; true means only that the process started. On false, done
// has not been called and the caller has to report the failure. Callbacks of earlier openers may
// run inside this call.
bool SpawnXdgOpen(const std::string& url, std::function<void(bool)> done = {}) {
    ReapChildren();
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts with a clean signal state whatever the host has blocked or ignored.
    sigset_t none;
    // Ignored signals and the blocked mask are inherited across exec, which is why both are set
    // explicitly.
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string program = "xdg-open";
    // No shell is involved: the link arrives as one argument, so characters such as & or ; have no
    // special meaning. The copies exist because argv needs writable strings.
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // The error is the return value; posix_spawnp does not promise to set errno.
    int err = posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0) {
        Log::Warning("OpenURL: cannot start xdg-open: {}", std::strerror(err));
        return false;
    }
    Children().push_back({pid, std::move(done)});
    return true;
}

// Looks for an interface that is up, running, not loopback and has an IP address. It sends
// nothing, so a network without internet access also counts as reachable.
NetworkReachability ProbeInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    NetworkReachability result = NetworkReachability::NotReachable;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        // Interfaces without an address are listed with a null pointer here.
        if (!it->ifa_addr) continue;
        int family = it->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = it->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            result = NetworkReachability::ReachableViaLocalArea;
            break;
        }
    }
    freeifaddrs(list);
    return result;
}

// A POSIX locale "ll[_CC][.codeset][@modifier]" split into its parts.
struct ParsedLocale {
    enum class Kind { Posix, Valid, Invalid } kind = Kind::Posix;
    std::string language;   // lower case, legacy codes mapped
    std::string territory;  // upper case or digits
    std::string script;     // from the modifier, e.g. "Latn"
};

// Splits from the end: "sr_RS.UTF-8@latin" loses its modifier, then its codeset, and leaves
// language "sr", territory "RS" and script "Latn". An empty name or the C locale keeps the Posix
// kind with empty parts.
ParsedLocale ParseLocale(std::string_view s) {
    ParsedLocale out;
    if (s.empty() || s == "C" || s == "POSIX" || s.substr(0, 2) == "C.") return out;
    std::string_view modifier;
    if (auto at = s.find('@'); at != std::string_view::npos) {
        modifier = s.substr(at + 1);
        s = s.substr(0, at);
    }
    if (auto dot = s.find('.'); dot != std::string_view::npos) s = s.substr(0, dot);
    std::string_view lang = s, terr;
    if (auto us = s.find('_'); us != std::string_view::npos) {
        lang = s.substr(0, us);
        terr = s.substr(us + 1);
    }
    // Two or three letters for the language, and two letters or three digits for the territory, so
    // "es_419" is valid and "english" is not.
    bool langOk = (lang.size() == 2 || lang.size() == 3) && std::all_of(lang.begin(), lang.end(), IsAlpha);
    bool terrOk = terr.empty() || (terr.size() == 2 && std::all_of(terr.begin(), terr.end(), IsAlpha)) ||
                  (terr.size() == 3 && std::all_of(terr.begin(), terr.end(), IsDigit));
    if (!langOk || !terrOk) {
        out.kind = ParsedLocale::Kind::Invalid;
        return out;
    }
    out.kind = ParsedLocale::Kind::Valid;
    for (char c : lang) out.language += Lower(c);
    for (char c : terr) out.territory += Upper(c);
    // Codes withdrawn from ISO 639 that old systems still use.
    if (out.language == "in") out.language = "id";
    if (out.language == "iw") out.language = "he";
    if (out.language == "ji") out.language = "yi";
    // Other modifiers, such as "euro", say nothing about the script and are dropped.
    if (modifier == "latin") out.script = "Latn";
    if (modifier == "cyrillic") out.script = "Cyrl";
    return out;
}

// Expects a lower-case code with legacy codes already mapped, as ParseLocale gives it. Several
// codes may share a name, and a code outside the table gives "Unknown".
std::string LanguageName(const std::string& code) {
    struct Entry {
        std::string_view code, name;
    };
    static constexpr Entry kNames[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"zh", "Chinese"},       {"cs", "Czech"},
        {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},       {"et", "Estonian"},
        {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},        {"de", "German"},
        {"el", "Greek"},      {"he", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
        {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},      {"ko", "Korean"},
        {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"no", "Norwegian"},     {"nb", "Norwegian"},
        {"nn", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},    {"ro", "Romanian"},
        {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
        {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},       {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
        {"hi", "Hindi"},
    };
    for (const auto& e : kNames)
        if (e.code == code) return std::string(e.name);
    return "Unknown";
}

// The locale that decides the language of messages, in POSIX precedence; an empty variable
// counts as unset.
std::string CurrentLocale() {
    const auto& state = State();
    if (state.localeOverride) return *state.localeOverride;
    // The first non-empty variable decides alone, even if its value later turns out to be invalid.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && v[0]) return v;
    }
    return "";
}

}  // namespace

void Application::SetAppName(std::string name) {
    // An empty name is ignored, because the data folder would otherwise be the shared parent
    // folder itself.
    if (!name.empty()) AppName() = std::move(name);
}

const std::string& Application::appName() { return AppName(); }

// Returns the data folder and creates it when the path differs from the last one seen. The default
// path is worked out again at every call, so a new app name or environment takes effect at the
// next read. The reference shows the new path after such a change; copy it to keep the old one.
const std::string& Application::persistentDataPath() {
    auto& state = State();
    auto ensure = [&state](const std::string& path) {
        if (path == state.ensuredPath) return;
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec && !std::filesystem::is_directory(path))
            Log::Warning("Application: cannot create data folder {}: {}", path, ec.message());
        // Stored after a failure too, so the warning appears once per path and not at every read.
        state.ensuredPath = path;
    };
    // A set path is compared in place: the prefs ask on every read, which must not allocate.
    if (!state.dataPathOverride.empty()) ensure(state.dataPathOverride);
    else ensure(DefaultDataPath());
    return state.ensuredPath;
}

// Creates nothing yet; the next persistentDataPath() does. An empty path goes back to the default.
void Application::SetPersistentDataPath(std::string path) { State().dataPathOverride = std::move(path); }

NetworkReachability Application::internetReachability() {
    auto& state = State();
    // A provider is asked every time; only the built-in probe is cached.
    if (state.reachability) return state.reachability();
    auto now = std::chrono::steady_clock::now();
    // hasProbe forces the first probe, since the zero time point may lie less than a second back
    // on a clock that starts at boot.
    if (!state.hasProbe || now - state.probedAt > std::chrono::seconds(1)) {
        state.probed = ProbeInterfaces();
        state.probedAt = now;
        state.hasProbe = true;
    }
    return state.probed;
}

void Application::SetReachabilityProvider(std::function<NetworkReachability()> provider) {
    State().reachability = std::move(provider);
}

// Accepts http and https links with a non-empty host. It is a check of form only: neither the
// host's characters nor the port are looked at.
bool Application::IsOpenableUrl(const std::string& url) {
    // A well-formed link has spaces and control characters percent-encoded.
    for (char c : url) {
        // Without the cast, bytes above 0x7f could be negative and would be refused as control
        // characters.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) scheme += Lower(url[i]);
    if (scheme != "http" && scheme != "https") return false;
    // This also guarantees that start below is not past the end of the string.
    if (url.compare(colon + 1, 2, "//") != 0) return false;
    size_t start = colon + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string_view authority = std::string_view(url).substr(start, end == std::string::npos ? end : end - start);
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view host = authority;
    // An IPv6 address has colons of its own, so its brackets are handled before a port is searched
    // for: "[::1]:80" gives "::1".
    if (!host.empty() && host.front() == '[') {
        auto close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(1, close - 1);
    } else if (auto port = host.find(':'); port != std::string_view::npos) {
        host = host.substr(0, port);
    }
    return !host.empty();
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        // Cut to 200 characters so that a huge link cannot flood the log.
        Log::Warning("OpenURL refused (only http and https links open): {}", url.substr(0, 200));
        return false;
    }
    auto& state = State();
    // An installed opener gives the answer itself; otherwise true means just that xdg-open was
    // started.
    if (state.urlOpener) return state.urlOpener(url);
    return SpawnXdgOpen(url);
}

namespace {

// RFC 3986 unreserved characters stay; every other byte (UTF-8 included) becomes %XX.
void PercentEncode(std::string& out, std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
                          u == '_' || u == '.' || u == '~';
        if (unreserved || keep.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second; the unsigned
            // copy keeps the index within 0..15.
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
}

}  // namespace

std::string Application::MailtoUrl(const std::string& addresses, const std::string& subject, const std::string& body) {
    std::string url = "mailto:";
    // "@" and "," stay readable because they structure the recipient list. Subject and body keep
    // neither, and an "&" in them becomes %26, so it cannot begin another field.
    PercentEncode(url, addresses, "@,");
    url += "?subject=";
    PercentEncode(url, subject, "");
    url += "&body=";
    PercentEncode(url, body, "");
    return url;
}

bool Application::OpenMailto(const std::string& addresses, const std::string& subject, const std::string& body) {
    std::string url = MailtoUrl(addresses, subject, body);
    auto& state = State();
    // Skips IsOpenableUrl, which would refuse the mailto scheme. An installed opener must
    // therefore expect mailto links as well.
    if (state.urlOpener) return state.urlOpener(url);
    return SpawnXdgOpen(url);
}

// Reports through done whether the link was taken. A refused link or an installed opener answers
// before this returns; a started xdg-open answers later, from PollUrlOpeners or from the next link
// opened.
void Application::OpenURL(const std::string& url, std::function<void(bool opened)> done) {
    auto tell = [&done](bool opened) {
        if (done) done(opened);
    };
    if (!IsOpenableUrl(url)) {
        Log::Warning("OpenURL refused (only http and https links open): {}", url.substr(0, 200));
        tell(false);
        return;
    }
    auto& state = State();
    if (state.urlOpener) {
        tell(state.urlOpener(url));
        return;
    }
    // Shared, because the callback is needed in two places: in the lambda when the process ends,
    // and here when it cannot start. Only one of the two happens, so done is told once.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    if (!SpawnXdgOpen(url, [answer](bool opened) {
            if (*answer) (*answer)(opened);
        }))
        if (*answer) (*answer)(false);
}

// Meant to be called repeatedly; it never blocks, and costs almost nothing while no opener is
// running.
void Application::PollUrlOpeners() {
    if (!Children().empty()) ReapChildren();
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    // An empty function brings xdg-open back.
    State().urlOpener = std::move(opener);
}

// Without a provider the text stays inside this process and other programs do not see it.
void Application::SetClipboardText(const std::string& text) {
    auto& state = State();
    if (state.clipboardSet)
        state.clipboardSet(text);
    else
        state.clipboard = text;
}

std::string Application::GetClipboardText() {
    auto& state = State();
    return state.clipboardGet ? state.clipboardGet() : state.clipboard;
}

void Application::SetClipboardProvider(std::function<std::string()> get,
                                       std::function<void(const std::string&)> set) {
    auto& state = State();
    // Half a provider would read one clipboard and write another; take both or neither.
    if (!get || !set) {
        state.clipboardGet = nullptr;
        state.clipboardSet = nullptr;
        return;
    }
    state.clipboardGet = std::move(get);
    state.clipboardSet = std::move(set);
}

// "de_AT.UTF-8" gives "German", as the territory plays no part.
std::string Application::LanguageForLocale(const std::string& posixLocale) {
    ParsedLocale p = ParseLocale(posixLocale);
    switch (p.kind) {
        case ParsedLocale::Kind::Posix: return "English";
        case ParsedLocale::Kind::Invalid: return "Unknown";
        case ParsedLocale::Kind::Valid: break;
    }
    return LanguageName(p.language);
}

// Builds the name as language, script, territory: "sr_RS@latin" gives "sr-Latn-RS" and plain "en"
// stays "en". An invalid locale gives an empty name.
std::string Application::CultureForLocale(const std::string& posixLocale) {
    ParsedLocale p = ParseLocale(posixLocale);
    switch (p.kind) {
        case ParsedLocale::Kind::Posix: return "en-US";
        case ParsedLocale::Kind::Invalid: return "";
        case ParsedLocale::Kind::Valid: break;
    }
    std::string name = p.language;
    if (!p.script.empty()) name += "-" + p.script;
    if (!p.territory.empty()) name += "-" + p.territory;
    return name;
}

std::string Application::systemLanguage() { return LanguageForLocale(CurrentLocale()); }
std::string Application::currentCultureName() { return CultureForLocale(CurrentLocale()); }

void Application::SetLocaleOverride(std::string posixLocale) { State().localeOverride = std::move(posixLocale); }
void Application::ClearLocaleOverride() { State().localeOverride.reset(); }

int Application::screenWidth() { return State().width; }
int Application::screenHeight() { return State().height; }
void Application::SetScreenSize(int width, int height) {
    auto& state = State();
    // An unchanged size is not reported as a scene change, so a host may pass its size every
    // frame.
    if (state.width == width && state.height == height) return;
    state.width = width;
    state.height = height;
    World::NoteSceneChange();
}

ScreenInsets Application::safeAreaInsets() { return State().insets; }

void Application::SetSafeAreaInsets(ScreenInsets insets) {
    // Negative insets become 0 before the comparison, so passing -5 where 0 is stored changes
    // nothing.
    insets = {std::max(insets.left, 0), std::max(insets.right, 0), std::max(insets.top, 0), std::max(insets.bottom, 0)};
    auto& state = State();
    if (state.insets == insets) return;
    state.insets = insets;
    World::NoteSceneChange();
}

// Measures from the left and bottom edges. On 1080 × 1920 with 100 at the top and 50 at the
// bottom, the area starts at (0, 50) and is 1080 by 1770.
Rect Application::safeArea() {
    const auto& s = State();
    // The start never passes the far edge: an inset of 150 on a width of 100 gives start 100 and
    // length 0.
    auto start = [](int size, int inset) { return static_cast<float>(std::min(inset, std::max(size, 0))); };
    auto length = [](int size, int low, int high) {
        // Computed in 64 bits because two large insets could overflow an int.
        return static_cast<float>(std::max<int64_t>(int64_t{size} - low - high, 0));
    };
    return {start(s.width, s.insets.left), start(s.height, s.insets.bottom),
            length(s.width, s.insets.left, s.insets.right), length(s.height, s.insets.bottom, s.insets.top)};
}

// Returned by value, so the caller's copy is unaffected by a later SetPlatform or a reset.
std::string Application::platform() { return State().platform; }
void Application::SetPlatform(std::string name) { State().platform = std::move(name); }
std::string Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }

}  // namespace engine
