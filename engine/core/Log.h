#pragma once
#include <fmt/format.h>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

// The engine log. Every line passes the redaction step before any sink (stderr, the
// subscribers such as the in-app console) sees it.
class Log {
public:
    using Listener = std::function<void(LogType, const std::string& line)>;

    static void Info(std::string_view message) { Write(LogType::Info, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(std::string_view message) { Write(LogType::Exception, message); }

    // Formatted on the stack: a line of ordinary length costs no heap allocation.
    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Format(LogType::Info, f, std::forward<A>(a)...); }
    template <typename... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) { Format(LogType::Warning, f, std::forward<A>(a)...); }
    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Format(LogType::Error, f, std::forward<A>(a)...); }

    static void Write(LogType type, std::string_view message);

    // Subscribers hear every redacted line; they may subscribe or unsubscribe during a call.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);

    // A value that must never reach a sink in the clear (a token, a header).
    static void RegisterSecret(std::string value);
    static std::string Redact(std::string_view line);

    // stderr output (on by default; tests may silence it).
    static void SetConsoleOutput(bool on);
    static void SetMinimumConsoleType(LogType type);

private:
    template <typename... A>
    static void Format(LogType type, fmt::format_string<A...> f, A&&... a) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), f, std::forward<A>(a)...);
        Write(type, std::string_view(line.data(), line.size()));
    }
};

}  // namespace engine
