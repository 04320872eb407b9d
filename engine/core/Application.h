#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// Pixels at each edge of the screen that the device's hardware covers (a notch, rounded
// corners). Negative values count as 0.
struct ScreenInsets {
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const ScreenInsets&) const = default;
};

// Services of the running application: where data lives, the network, links, the clipboard,
// the system locale and the screen. Every service that touches the machine has an injection
// point so tests (and the SDL backend) can stand in for it; ResetStatics() restores defaults.
// Main thread only, like the rest of the engine.
class Application {
public:
    // Frames per second the frame loop paces to; -1 runs unpaced.
    inline static int targetFrameRate = -1;

    // Folder for data that outlives the run (prefs, caches). Set by the host from --data-dir;
    // default $XDG_DATA_HOME/<appName>, else $HOME/.local/share/<appName>. Created on first use.
    // The reference holds until the next call.
    static const std::string& persistentDataPath();
    // The application's name: the folder under the data home (persistentDataPath). The app
    // hands it over at start-up; kept for the whole process. Default "app".
    static void SetAppName(std::string name);
    static const std::string& appName();
    // An empty path returns to the default.
    static void SetPersistentDataPath(std::string path);

    // Default: reachable via local area when a non-loopback interface is up with an address.
    static NetworkReachability internetReachability();
    static void SetReachabilityProvider(std::function<NetworkReachability()> provider);

    // Opens an http(s) link in the system browser; any other scheme is refused (false and a
    // warning). Default opener: xdg-open, spawned with an argument vector, not waited for.
    static bool OpenURL(const std::string& url);
    // The same, telling `done` (on the main thread) whether the link was taken: at once for a
    // refused link, a given opener or a failed start; for xdg-open when it has exited (success:
    // a browser took the link), found by PollUrlOpeners, which the World runs once a frame.
    static void OpenURL(const std::string& url, std::function<void(bool opened)> done);
    static void PollUrlOpeners();
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    // The check OpenURL applies before handing a link to the opener.
    static bool IsOpenableUrl(const std::string& url);
    // Opens the mail composer with a mailto: link made of the three fields, each percent-encoded
    // (the addresses keep '@' and the ',' between them); the one call that hands a mailto: link
    // to the opener. False when the opener fails.
    static bool OpenMailto(const std::string& addresses, const std::string& subject, const std::string& body);
    // The link OpenMailto opens: "mailto:<addresses>?subject=<subject>&body=<body>".
    static std::string MailtoUrl(const std::string& addresses, const std::string& subject, const std::string& body);

    // Default: an in-memory clipboard. Passing empty functions restores it.
    static void SetClipboardText(const std::string& text);
    static std::string GetClipboardText();
    static void SetClipboardProvider(std::function<std::string()> get, std::function<void(const std::string&)> set);

    // English name of the user's language ("English", "Indonesian", "Portuguese", ... or
    // "Unknown"), read from LC_ALL, LC_MESSAGES, LANG in that order; unset/C/POSIX is English.
    static std::string systemLanguage();
    // Culture name in the "ll-CC" form ("id-ID", "pt-BR"); "en-US" for unset/C/POSIX, "" for a
    // locale that cannot be read.
    static std::string currentCultureName();
    // Uses this POSIX locale string in place of the environment ("" behaves like unset).
    static void SetLocaleOverride(std::string posixLocale);
    static void ClearLocaleOverride();
    // The mappings behind the two functions above, for a given POSIX locale string.
    static std::string LanguageForLocale(const std::string& posixLocale);
    static std::string CultureForLocale(const std::string& posixLocale);

    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    // The part of the screen clear of the insets, in screen pixels (origin bottom-left, y up):
    // the whole screen unless the host set insets; it follows the screen's size. Insets that
    // meet leave an empty area, never a negative size.
    // A top notch of N pixels: screenHeight() - safeArea().yMax() == N.
    static Rect safeArea();
    static ScreenInsets safeAreaInsets();
    // Set by the host from its display. ResetStatics() clears them.
    static void SetSafeAreaInsets(ScreenInsets insets);

    static std::string platform();
    static void SetPlatform(std::string name);
    static std::string version();
    static void SetVersion(std::string version);
};

}  // namespace engine
