#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/Statics.h"

namespace engine {

namespace {

struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    std::vector<std::string> secrets;
    bool console = true;
    LogType minimumConsole = LogType::Info;
};

LogState& State() {
    // Never destroyed: objects with static lifetime may still call in while the process exits.
    static auto* state = new LogState();
    return *state;
}

StaticReset resetLog([] {
    auto& s = State();
    s.listeners.clear();
    s.secrets.clear();
});

constexpr std::string_view kMask = "***";

// Keys whose values are secrets wherever they appear as "key":"value" or key=value.
constexpr std::array<std::string_view, 16> kSecretKeys = {
    "token",   "accesstoken", "access_token", "adheader",  "ad_header", "authorization",
    "account", "payeeaccount", "payee_account", "email",   "mail",      "cardno",
    "cardnumber", "card_number", "cvv",        "password"};

bool IsSecretKey(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(kSecretKeys.begin(), kSecretKeys.end(), lower) != kSecretKeys.end();
}

bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Masks the value after a secret key: "key" : "value" (JSON), "key":123, or key=value.
std::string RedactFields(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        // Find a key: a run of key characters, optionally quoted.
        if (!IsKeyChar(in[i]) || (i > 0 && IsKeyChar(in[i - 1]))) {
            out += in[i++];
            continue;
        }
        size_t keyEnd = i;
        while (keyEnd < in.size() && IsKeyChar(in[keyEnd])) ++keyEnd;
        std::string_view key = in.substr(i, keyEnd - i);
        size_t j = keyEnd;
        bool quoted = i > 0 && in[i - 1] == '"' && j < in.size() && in[j] == '"';
        if (quoted) ++j;
        while (j < in.size() && in[j] == ' ') ++j;
        bool separator = j < in.size() && (in[j] == ':' || in[j] == '=');
        if (!separator || !IsSecretKey(key)) {
            out.append(key);
            i = keyEnd;
            continue;
        }
        ++j;
        while (j < in.size() && in[j] == ' ') ++j;
        out.append(in.substr(i, j - i));
        if (j < in.size() && in[j] == '"') {
            // Quoted value: skip to the closing quote, honouring escapes.
            size_t k = j + 1;
            while (k < in.size() && in[k] != '"') k += (in[k] == '\\') ? 2 : 1;
            out += '"';
            out.append(kMask);
            if (k < in.size()) out += '"';
            i = std::min(k + 1, in.size());
        } else {
            size_t k = j;
            while (k < in.size() && in[k] != ',' && in[k] != '&' && in[k] != '}' && in[k] != ' ' && in[k] != '|' &&
                   in[k] != '\n')
                ++k;
            if (k > j) out.append(kMask);
            i = k;
        }
    }
    return out;
}

bool IsMailLocal(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool IsMailDomain(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

// Masks anything shaped like an e-mail address.
std::string RedactEmails(std::string s) {
    size_t at = s.find('@');
    while (at != std::string::npos) {
        size_t b = at;
        while (b > 0 && IsMailLocal(s[b - 1])) --b;
        size_t e = at + 1;
        while (e < s.size() && IsMailDomain(s[e])) ++e;
        std::string_view domain(s.data() + at + 1, e - at - 1);
        if (b < at && domain.find('.') != std::string_view::npos && domain.front() != '.') {
            s.replace(b, e - b, kMask);
            at = s.find('@', b + kMask.size());
        } else {
            at = s.find('@', at + 1);
        }
    }
    return s;
}

}  // namespace

std::string Log::Redact(std::string_view line) {
    std::string s(line);
    for (const auto& secret : State().secrets) {
        for (size_t p = s.find(secret); p != std::string::npos; p = s.find(secret, p + kMask.size()))
            s.replace(p, secret.size(), kMask);
    }
    return RedactEmails(RedactFields(s));
}

void Log::Write(LogType type, std::string_view message) {
    auto& state = State();
    std::string line = Redact(message);
    if (state.console && type >= state.minimumConsole) {
        static constexpr const char* kPrefix[] = {"", "warning: ", "error: ", "exception: "};
        std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(type)], line.c_str());
    }
    // Copy: listeners may subscribe or unsubscribe while we call them.
    auto listeners = state.listeners;
    for (auto& [id, listener] : listeners) {
        if (state.listeners.count(id)) listener(type, line);
    }
}

int Log::Subscribe(Listener listener) {
    auto& state = State();
    int id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::Unsubscribe(int id) { State().listeners.erase(id); }

void Log::RegisterSecret(std::string value) {
    // Very short values would mask ordinary text; they are not secrets worth the name.
    if (value.size() < 4) return;
    auto& secrets = State().secrets;
    if (std::find(secrets.begin(), secrets.end(), value) == secrets.end()) secrets.push_back(std::move(value));
    // Longest first, so a secret containing another is masked whole.
    std::sort(secrets.begin(), secrets.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

void Log::SetConsoleOutput(bool on) { State().console = on; }
void Log::SetMinimumConsoleType(LogType type) { State().minimumConsole = type; }

}  // namespace engine
