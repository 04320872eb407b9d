/*
 * Maps a URL to a stable place in the local cache and builds the other paths around it. The file
 * name is a hash of the URL and the folder is its suffix, so the same URL leads to the same file
 * without any index being kept. Asking for a save or load path also creates the folder.
 */
#include "foundation/PathUtil.h"

#include <openssl/evp.h>

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;

std::string PathUtil::persistentPath() {
    return (fs::path(engine::Application::persistentDataPath()) / kCacheFolder).string();
}

// Searches the text after the last dot, so a query behind a known suffix is dropped; the first
// match in the order of suffixes wins. Without a match that text comes back whole.
std::string PathUtil::GetSuffix(const std::string& url) {
    size_t dot = url.rfind('.');
    std::string last = dot == std::string::npos ? url : url.substr(dot + 1);
    for (const char* suffix : suffixes)
        if (last.find(suffix) != std::string::npos) return suffix;
    return last;
}

// The result becomes a folder name, so an unknown tail, which may hold slashes or a query, is
// replaced by one fixed name.
std::string PathUtil::CacheSuffix(const std::string& url) {
    std::string suffix = GetSuffix(url);
    for (const char* known : suffixes)
        if (suffix == known) return suffix;
    return kOtherSuffix;
}

// Gives 64 lower-case digits for the 32 bytes, high half first: byte 0xA7 becomes "a7". A failed
// digest gives an empty string.
std::string PathUtil::Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// The whole URL is hashed, so two URLs that differ only in their query get separate files. If the
// folder cannot be created, the path is still answered after the warning.
std::string PathUtil::GetSavePath(const std::string& url) {
    std::string suffix = CacheSuffix(url);
    fs::path folder = fs::path(persistentPath()) / suffix;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) engine::Log::Warning("PathUtil: cannot create the cache folder {}: {}", folder.string(), ec.message());
    return (folder / (Sha256Hex(url) + "." + suffix)).string();
}

std::string PathUtil::GetLoadPath(const std::string& url) {
    // The data folder may hold blanks or other characters a URL cannot carry as they are.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = kLocalScheme;
    // Works byte by byte: a blank becomes "%20", and a UTF-8 character becomes one escape per
    // byte. Slashes stay, as they separate the folders.
    for (unsigned char c : GetSavePath(url)) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// For "a/b.png?v=1" the extension is ".png?v=1"; erasing it leaves "a/b", and the part after the
// last slash is "b".
std::string PathUtil::GetFileName(const std::string& url) {
    std::string name = url;
    size_t dot = url.rfind('.');
    if (dot != std::string::npos) {
        std::string extension = url.substr(dot);  // the separator and the text after it
        for (size_t p = name.find(extension); p != std::string::npos; p = name.find(extension, p))
            name.erase(p, extension.size());
    }
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string PathUtil::StreamPath() { return (fs::path(engine::Resources::assetRoot()) / kStreamSubpath).string(); }

// The tail is appended as plain text, with no separator put in. A target not listed gives an empty
// string.
std::string PathUtil::GetAssetOutPath(int target) {
    switch (target) {
        case 5:
        case 13:
            return StreamPath() + kDesktopAndroidOutPath;
        case 9:
            return StreamPath() + kIosOutPath;
        default:
            return {};
    }
}

// Starting rfind at 0 allows a match only at the very beginning, so the rest of the URL is not
// searched.
bool PathUtil::IsRemote(const std::string& url) { return url.rfind(kRemotePrefix, 0) == 0; }
