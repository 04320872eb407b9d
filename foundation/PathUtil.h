#pragma once
#include <array>
#include <string>

// Names the files of the download cache and a few asset folders.
//
// A cache file lives in one folder per file type directly under persistentPath(), and is named
// by the SHA-256 of its URL followed by a known suffix: nothing of the URL's text ever reaches
// the path, so no URL can name a folder of its own, climb out of the cache or share a file
// with another URL.
class PathUtil {
public:
    // File types of pictures and sounds, in the order GetSuffix tries them.
    static constexpr std::array<const char*, 7> suffixes = {"png", "jpg", "jpeg", "gif", "ogg", "mp3", "wav"};
    static constexpr const char* kOggSuffix = "ogg";
    // Folder and suffix of cached files whose URL names none of the known types.
    static constexpr const char* kOtherSuffix = "dat";
    static constexpr const char* kCacheFolder = "RemoteCache";
    // Scheme under which the HTTP client reads a local file.
    static constexpr const char* kLocalScheme = "file://";
    // A URL is remote when it starts with this.
    static constexpr const char* kRemotePrefix = "http";
    static constexpr const char* kStreamSubpath = "StreamingAssets";
    static constexpr const char* kDesktopAndroidOutPath = "/AssetBundles/Android";
    static constexpr const char* kIosOutPath = "/AssetBundles/iOS";

    // The persistent data folder followed by the cache folder.
    static std::string persistentPath();

    // The URL's file-type suffix: the first known suffix contained in the text after its last
    // '.', else that text unchanged ("a.png?v=2" gives "png").
    static std::string GetSuffix(const std::string& url);
    // The known suffix the cache files of `url` take: GetSuffix when it is one of suffixes,
    // else kOtherSuffix.
    static std::string CacheSuffix(const std::string& url);
    // <persistentPath>/<suffix>/<sha256 of url>.<suffix>; creates the folder when missing.
    static std::string GetSavePath(const std::string& url);
    // kLocalScheme followed by GetSavePath(url), escaped as a URL path.
    static std::string GetLoadPath(const std::string& url);
    // 64 lower-case hex digits.
    static std::string Sha256Hex(const std::string& text);

    // The last path segment of `url` without its extension.
    static std::string GetFileName(const std::string& url);
    // The streaming-assets folder (the asset folder) followed by kStreamSubpath.
    static std::string StreamPath();
    // Build targets 5 and 13 (desktop, Android) and 9 (iOS); "" for any other.
    static std::string GetAssetOutPath(int target);

    static bool IsRemote(const std::string& url);
};
