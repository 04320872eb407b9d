/*
 * Checks RemoteLoader's download and file cache together with the PathUtil names it uses. A test
 * puts a body on the fixture's loopback server, loads its address and steps the engine until the
 * callback ran, then looks at the result, the cache file and the server's request count. Pictures
 * and sounds go through Load, texts through LoadFile, and the two report failure differently.
 * Restart clears memory but keeps the files, so a request count that stays at 1 afterwards proves
 * a read from the cache.
 */
#include "foundation/RemoteLoader.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "foundation/PathUtil.h"
#include "tests/foundation/RemoteFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::audio::AudioClip;
using engine::render::Sprite;
using engine::render::Texture;
using remote_test::RemoteFixture;

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes unchanged for comparing with a served body; a file that cannot
    // be opened reads as "".
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file under a folder (temporary files included).
std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> out;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file()) out.push_back(entry.path().string());
    return out;
}

class RemoteLoaderTest : public RemoteFixture {
protected:
    // Loads and steps until the end action ran; nullopt when it never did.
    template <typename T>
    std::optional<std::shared_ptr<T>> LoadNow(const std::string& url) {
        std::optional<std::shared_ptr<T>> result;
        // A null result still sets the optional, so a failed load ends the wait as well.
        RemoteLoader::Load<T>(url, [&](std::shared_ptr<T> r) { result = std::move(r); });
        StepUntil([&] { return result.has_value(); });
        return result;
    }
};

// ---- cache names ----

struct NameCase {
    const char* url;
    const char* folder;
};

TEST_F(RemoteLoaderTest, CacheFilesAreNamedByTheUrlsDigestInAKnownSuffixFolder) {
    const NameCase cases[] = {
        {"https://cdn.example/icons/coin.png", "png"},
        {"https://cdn.example/banner.gif?v=3&size=2", "gif"},  // a query behind the suffix
        {"https://cdn.example/music/theme.ogg", "ogg"},
        {"https://cdn.example/a.jpeg", "jpeg"},
        {"https://cdn.example/tool.exe", "dat"},                     // an unknown suffix is no folder
        {"https://cdn.example/x./../../../../etc/passwd", "dat"},    // no way out of the cache
        {"https://cdn.example//etc/shadow.png/..", "dat"},
        {"https://cdn.example/noext", "dat"},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Asking for the path also creates its folder, which the directory check below relies on.
        fs::path path = PathUtil::GetSavePath(c.url);
        EXPECT_EQ(path.parent_path(), fs::path(PathUtil::persistentPath()) / c.folder);
        // The digest covers the whole address including the query, so another ?v= value gets
        // another file. The address itself never becomes part of the path; only a known suffix
        // does. SHA-256 has 32 bytes, hence 64 hex digits.
        EXPECT_EQ(path.filename().string(), PathUtil::Sha256Hex(c.url) + "." + c.folder);
        EXPECT_EQ(path.stem().string().size(), 64u);
        EXPECT_TRUE(fs::is_directory(path.parent_path()));
        names.insert(path.string());
    }
    // No two addresses ended up with the same file, not even the five that share the "dat" folder.
    EXPECT_EQ(names.size(), std::size(cases));
    // The digest is stable across runs: a known value.
    EXPECT_EQ(PathUtil::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(PathUtil::GetLoadPath("https://cdn.example/a.png").rfind("file://", 0), 0u);
}

TEST_F(RemoteLoaderTest, SuffixAndFileNameHelpers) {
    EXPECT_EQ(PathUtil::GetSuffix("https://h/a.png?x=1"), "png");
    EXPECT_EQ(PathUtil::GetSuffix("https://h/a.json"), "json");
    EXPECT_EQ(PathUtil::GetFileName("https://h/dir/coin.png"), "coin");
    // 5 and 13 share one folder, 9 has a different one, and 2 has none and gives "".
    EXPECT_EQ(PathUtil::GetAssetOutPath(5), PathUtil::GetAssetOutPath(13));
    EXPECT_NE(PathUtil::GetAssetOutPath(9), PathUtil::GetAssetOutPath(5));
    EXPECT_EQ(PathUtil::GetAssetOutPath(2), "");
}

// ---- pictures, textures, sounds ----

TEST_F(RemoteLoaderTest, APictureIsDownloadedOnceAndReadFromTheCacheInTheNextRun) {
    Serve("/coin.png", {.body = remote_test::RedPng(), .contentType = "image/png"});
    std::string url = Url("/coin.png");

    auto sprite = LoadNow<Sprite>(url);
    // The optional tells that the callback ran, the pointer inside it that the picture was
    // decoded.
    ASSERT_TRUE(sprite.has_value());
    ASSERT_TRUE(*sprite);
    EXPECT_EQ((*sprite)->rect.width, 3);
    EXPECT_EQ((*sprite)->rect.height, 2);
    EXPECT_FLOAT_EQ((*sprite)->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ((*sprite)->pivot.y, 0.5f);
    EXPECT_TRUE(RemoteLoader::isExists(url));
    std::string file = PathUtil::GetSavePath(url);
    EXPECT_EQ(ReadFile(file), remote_test::RedPng());
    auto written = fs::last_write_time(file);

    Restart();
    // Loaded as a Texture this time: the file is named by the address alone, so a sprite and a
    // texture share it.
    auto again = LoadNow<Texture>(url);
    ASSERT_TRUE(again.has_value() && *again);
    EXPECT_EQ((*again)->width(), 3);
    EXPECT_EQ(Hits("/coin.png"), 1);             // read through the local-file address
    EXPECT_EQ(fs::last_write_time(file), written);  // and not written again
}

TEST_F(RemoteLoaderTest, BodiesThatAreNotTheAskedKindAreNeverCached) {
    struct Case {
        const char* name;
        std::string body;
        const char* contentType;
        int status;
    };
    // Each case fails for its own reason. Cutting at 30 bytes leaves the 8-byte signature, the
    // header chunk's 8 + 13 bytes and one byte of its checksum, so the picture starts well but
    // cannot be decoded. The last body is a good picture, so only the status 500 can reject it.
    const Case cases[] = {
        {"html error page with 200", remote_test::kErrorPage, "text/html", 200},
        {"truncated picture", remote_test::RedPng().substr(0, 30), "image/png", 200},
        {"not found", "missing", "text/plain", 404},
        {"server error", remote_test::RedPng(), "image/png", 500},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own address, so request counts and cache names do not mix.
        std::string path = "/bad" + std::to_string(n++) + ".png";
        Serve(path, {.status = c.status, .body = c.body, .contentType = c.contentType});
        engine::test::LogCapture log;
        auto sprite = LoadNow<Sprite>(Url(path));
        ASSERT_TRUE(sprite.has_value());
        EXPECT_FALSE(*sprite);
        EXPECT_FALSE(RemoteLoader::isExists(Url(path)));
        EXPECT_TRUE(log.Contains(path));  // the error line names the address

        // Nothing was kept: the next load asks the network again.
        LoadNow<Sprite>(Url(path));
        EXPECT_EQ(Hits(path), 2);
    }
    // Looks at the whole data folder, so a leftover temporary file would fail too; empty folders
    // do not count.
    EXPECT_TRUE(FilesUnder(PathUtil::persistentPath()).empty());
}

TEST_F(RemoteLoaderTest, ADamagedCacheFileIsReplacedFromTheNetwork) {
    Serve("/icon.png", {.body = remote_test::RedPng(), .contentType = "image/png"});
    std::string url = Url("/icon.png");
    {
        std::ofstream out(PathUtil::GetSavePath(url), std::ios::binary);
        out << "garbage";
    }
    auto sprite = LoadNow<Sprite>(url);
    ASSERT_TRUE(sprite.has_value() && *sprite);
    // The file exists but does not decode, so the loader falls back to a single request and
    // overwrites it.
    EXPECT_EQ(Hits("/icon.png"), 1);
    EXPECT_EQ(ReadFile(PathUtil::GetSavePath(url)), remote_test::RedPng());
}

TEST_F(RemoteLoaderTest, ASoundClipDecodesAndIsCached) {
    Serve("/win.wav", {.body = remote_test::SilentWav(), .contentType = "audio/wav"});
    auto clip = LoadNow<AudioClip>(Url("/win.wav"));
    ASSERT_TRUE(clip.has_value() && *clip);
    // 8000 samples at 16000 per second make 0.5 seconds.
    EXPECT_NEAR((*clip)->length(), 0.5f, 1e-3);
    EXPECT_TRUE(RemoteLoader::isExists(Url("/win.wav")));

    Serve("/page.mp3", {.body = remote_test::kErrorPage, .contentType = "text/html"});
    auto none = LoadNow<AudioClip>(Url("/page.mp3"));
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(*none);
    EXPECT_FALSE(RemoteLoader::isExists(Url("/page.mp3")));
}

TEST_F(RemoteLoaderTest, AnEmptyUrlFailsAtOnceWithoutARequest) {
    engine::test::LogCapture log;
    bool called = false;
    // Starts with a real sprite, so a null afterwards shows that the callback passed null and was
    // not just skipped.
    std::shared_ptr<Sprite> got = std::make_shared<Sprite>();
    RemoteLoader::Load<Sprite>("", [&](std::shared_ptr<Sprite> s) {
        called = true;
        got = s;
    });
    // No frame is stepped before this check: the callback ran inside Load itself.
    EXPECT_TRUE(called);
    EXPECT_FALSE(got);
    EXPECT_FALSE(log.lines.empty());
}

// ---- texts ----

TEST_F(RemoteLoaderTest, ATextIsCachedUnderItsNameOnlyWhenItIsTheAskedText) {
    Serve("/rules", {.body = R"({"rows":[1,2]})", .contentType = "application/json"});
    Serve("/busy", {.body = remote_test::kErrorPage, .contentType = "text/html"});
    Serve("/broken", {.body = "{\"rows\":", .contentType = "application/json"});

    // The address has no suffix, so the caller supplies ".json", and address plus suffix is the
    // name the cache uses. The same sum has to be passed to isExists.
    std::vector<float> progress;
    std::optional<std::string> text;
    RemoteLoader::LoadFile(Url("/rules"), ".json", [&](const std::string& t) { text = t; },
                           [&](float p) { progress.push_back(p); });
    ASSERT_TRUE(StepUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, R"({"rows":[1,2]})");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    for (float p : progress) EXPECT_TRUE(p >= 0 && p <= 1) << p;
    EXPECT_TRUE(RemoteLoader::isExists(Url("/rules") + ".json"));

    // The body still reaches the caller, but it is not kept.
    for (const char* path : {"/busy", "/broken"}) {
        SCOPED_TRACE(path);
        std::optional<std::string> got;
        RemoteLoader::LoadFile(Url(path), ".json", [&](const std::string& t) { got = t; });
        ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
        EXPECT_FALSE(RemoteLoader::isExists(Url(path) + ".json"));
    }

    // From the cache in the next run.
    Restart();
    std::optional<std::string> cached;
    RemoteLoader::LoadFile(Url("/rules"), ".json", [&](const std::string& t) { cached = t; });
    ASSERT_TRUE(StepUntil([&] { return cached.has_value(); }));
    EXPECT_EQ(*cached, R"({"rows":[1,2]})");
    // Still the one request from the first run, so the text came from the file.
    EXPECT_EQ(Hits("/rules"), 1);
}

// Unlike Load, which reports a failure with null, LoadFile stays silent, so a caller cannot wait
// for the callback alone.
TEST_F(RemoteLoaderTest, AFailedTextDownloadCallsNoEndAction) {
    bool called = false;
    RemoteLoader::LoadFile(Url("/nothing"), ".txt", [&](const std::string&) { called = true; });
    ASSERT_TRUE(StepUntil([&] { return Hits("/nothing") == 1; }));
    // The server has answered 404 by now; the extra frames give a late callback time to show
    // itself.
    StepFrames(30);
    EXPECT_FALSE(called);
    EXPECT_FALSE(RemoteLoader::isExists(Url("/nothing") + ".txt"));
}

// A .json name needs a body that parses, an HTML answer is kept only under an .html name, and
// other text must be valid UTF-8. A missing content type is no obstacle, as "Olá" shows.
TEST_F(RemoteLoaderTest, CacheableTextRules) {
    EXPECT_TRUE(RemoteLoader::IsCacheableText("https://h/a.json", R"({"a":1})", "application/json"));
    EXPECT_FALSE(RemoteLoader::IsCacheableText("https://h/a.json", "{", "application/json"));
    EXPECT_FALSE(RemoteLoader::IsCacheableText("https://h/a.txt", remote_test::kErrorPage, "text/html; charset=utf-8"));
    EXPECT_TRUE(RemoteLoader::IsCacheableText("https://h/a.html", remote_test::kErrorPage, "text/html"));
    EXPECT_TRUE(RemoteLoader::IsCacheableText("https://h/a.txt", "Olá", ""));
    // C3 opens a two-byte character, but 28 is no continuation byte.
    EXPECT_FALSE(RemoteLoader::IsCacheableText("https://h/a.txt", std::string("\xC3\x28", 2), ""));
    // ED A0 80 has the shape of a three-byte character but stands for U+D800, which UTF-8 does not
    // allow.
    EXPECT_FALSE(RemoteLoader::IsCacheableText("https://h/a.txt", std::string("\xED\xA0\x80", 3), ""));  // surrogate
}

TEST_F(RemoteLoaderTest, AtomicWritesReplaceTheFileAndLeaveNoTemporaries) {
    std::string folder = data.path() + "/atomic";
    fs::create_directories(folder);
    std::string path = folder + "/f.dat";
    ASSERT_TRUE(RemoteLoader::WriteAtomically(path, "first"));
    // The second write goes to an existing file and must replace it, not fail or append.
    ASSERT_TRUE(RemoteLoader::WriteAtomically(path, "second"));
    EXPECT_EQ(ReadFile(path), "second");
    // Exactly one file is left, so whatever was written on the way is gone again.
    EXPECT_EQ(FilesUnder(folder), std::vector<std::string>{path});
    // A missing folder is reported as false; it is not created.
    EXPECT_FALSE(RemoteLoader::WriteAtomically(data.path() + "/no/such/folder/f.dat", "x"));
}

}  // namespace
