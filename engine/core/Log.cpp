#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <unordered_set>
#include <vector>

#include "engine/core/Statics.h"

namespace engine {

namespace {

// Secrets shorter than this are refused: they would mask ordinary text.
constexpr size_t kMinSecret = 4;

// The registered secrets, found in a line without trying each one: a line position can start
// a secret only if its first kMinSecret bytes fall in a bucket some secret's do (one bit test),
// and only then is each distinct secret length looked up in the hash set, longest first. A
// registration costs a hash insert; a line costs one bit test per byte.
class SecretSet {
public:
    bool Add(std::string value) {
        if (set_.count(value)) return false;
        const std::string& kept = storage_.emplace_back(std::move(value));
        set_.insert(std::string_view(kept));
        auto at = std::lower_bound(lengths_.begin(), lengths_.end(), kept.size(), std::greater<>());
        if (at == lengths_.end() || *at != kept.size()) lengths_.insert(at, kept.size());
        size_t bucket = Bucket(kept.data());
        prefixes_[bucket / 64] |= uint64_t{1} << (bucket % 64);
        return true;
    }
    void Clear() {
        set_.clear();
        storage_.clear();
        lengths_.clear();
        prefixes_.fill(0);
    }
    bool empty() const { return set_.empty(); }

    // The length of the longest secret that starts at `at`, or 0.
    size_t MatchAt(std::string_view line, size_t at) const {
        if (line.size() - at < kMinSecret) return 0;
        size_t bucket = Bucket(line.data() + at);
        if (!(prefixes_[bucket / 64] & (uint64_t{1} << (bucket % 64)))) return 0;
        for (size_t length : lengths_)
            if (length <= line.size() - at && set_.count(line.substr(at, length))) return length;
        return 0;
    }

private:
    static constexpr size_t kBuckets = size_t{1} << 16;
    static size_t Bucket(const char* p) {
        uint32_t v = 0;
        for (size_t i = 0; i < kMinSecret; ++i) v = v * 16777619u ^ static_cast<unsigned char>(p[i]);
        return (v ^ (v >> 16)) & (kBuckets - 1);
    }

    std::deque<std::string> storage_;  // a deque: the set's views stay valid as it grows
    std::unordered_set<std::string_view> set_;
    std::vector<size_t> lengths_;  // distinct lengths, longest first
    std::array<uint64_t, kBuckets / 64> prefixes_{};
};

struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    SecretSet secrets;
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
    s.secrets.Clear();
});

constexpr std::string_view kMask = "***";

// Keys whose values are secrets wherever they appear as "key":"value" or key=value: the
// tokens and headers of a login, and every personal member the reward replies carry (payee
// account and name, e-mail address, the card's number, code, expiry and id).
constexpr std::array<std::string_view, 26> kSecretKeys = {
    "token",        "accesstoken",  "access_token", "adheader",    "ad_header",  "authorization", "password",
    "account",      "payeeaccount", "payee_account", "payeename",  "payee_name", "email",         "mail",
    "cardno",       "cardnumber",   "card_number",  "cvv",         "cvc",        "expiry",        "expirydate",
    "expiry_date",  "cardid",       "card_id",      "ppcardid",    "pp_card_id"};

bool IsSecretKey(std::string_view key) {
    return std::any_of(kSecretKeys.begin(), kSecretKeys.end(), [key](std::string_view secret) {
        return secret.size() == key.size() && std::equal(key.begin(), key.end(), secret.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    });
}

bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Masks the value after a secret key: "key" : "value" (JSON), "key":123, or key=value.
void RedactFields(std::string_view in, std::string& out) {
    out.clear();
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
}

bool IsMailLocal(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool IsMailDomain(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

// Masks anything shaped like an e-mail address.
// In place: the mask is never longer than what it covers.
void RedactEmails(std::string& s) {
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
}

// Masks every registered secret, the longest one where several start at the same place.
void RedactSecrets(std::string_view line, std::string& out) {
    const SecretSet& secrets = State().secrets;
    out.clear();
    if (secrets.empty()) {
        out.append(line);
        return;
    }
    out.reserve(line.size());
    for (size_t i = 0; i < line.size();) {
        if (size_t length = secrets.MatchAt(line, i)) {
            out.append(kMask);
            i += length;
        } else {
            out += line[i++];
        }
    }
}

// The redacted line in `out`, `work` holding the middle step.
void RedactInto(std::string_view line, std::string& out, std::string& work) {
    RedactSecrets(line, work);
    RedactFields(work, out);
    RedactEmails(out);
}

// The buffers of a line being written, kept per thread and per nesting depth (a listener may
// log): their capacity stays, so a line costs no heap allocation once they have grown.
struct LineBuffers {
    std::string line;
    std::string work;
};
thread_local std::deque<LineBuffers> tLineBuffers;  // a deque: deeper levels never move these
thread_local size_t tWriteDepth = 0;

}  // namespace

std::string Log::Redact(std::string_view line) {
    std::string out, work;
    RedactInto(line, out, work);
    return out;
}

void Log::Write(LogType type, std::string_view message) {
    auto& state = State();
    if (tLineBuffers.size() <= tWriteDepth) tLineBuffers.emplace_back();
    LineBuffers& buffers = tLineBuffers[tWriteDepth];
    struct Depth {
        Depth() { ++tWriteDepth; }
        ~Depth() { --tWriteDepth; }
    } depth;
    RedactInto(message, buffers.line, buffers.work);
    const std::string& line = buffers.line;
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
    if (value.size() < kMinSecret) return;
    State().secrets.Add(std::move(value));
}

void Log::SetConsoleOutput(bool on) { State().console = on; }
void Log::SetMinimumConsoleType(LogType type) { State().minimumConsole = type; }

}  // namespace engine
