#include "foundation/ImageLoader.h"

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundation/RemoteLoader.h"
#include "tests/foundation/RemoteFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::ui::Image;

class ImageLoaderTest : public remote_test::RemoteFixture {
protected:
    ImageLoaderTest() { Serve("/coin.png", {.body = remote_test::RedPng(), .contentType = "image/png"}); }
    ~ImageLoaderTest() override { engine::Resources::SetAssetRoot(savedRoot); }

    Image* MakeImage(const char* name) { return engine::GameObject::CreateUI(name)->AddComponent<Image>(); }

    // An asset folder of this test's own, with a picture and a sheet over it.
    void UseTestAssets() {
        fs::create_directories(assets.path() + "/UI/Icons");
        std::ofstream(assets.path() + "/UI/Icons/coin.png", std::ios::binary) << remote_test::RedPng();
        std::ofstream(assets.path() + "/UI/sheet.json") << R"({"texture": "UI/Icons/coin", "sprites": [
            {"name": "left", "x": 0, "y": 0, "width": 1, "height": 2},
            {"name": "right", "x": 1, "y": 0, "width": 2, "height": 2},
            {"name": "outside", "x": 2, "y": 0, "width": 5, "height": 2}]})";
        engine::Resources::SetAssetRoot(assets.path());
    }

    std::string savedRoot = engine::Resources::assetRoot();
    engine::test::TempDir assets;
};

TEST_F(ImageLoaderTest, ImagesAskingForOneUrlShareOneDownload) {
    Image* first = MakeImage("first");
    Image* second = MakeImage("second");
    std::vector<std::string> finished;
    std::string url = Url("/coin.png");

    ImageLoader::SetImage(url, first, "", [&] { finished.push_back("first"); });
    ImageLoader::SetImage(url, second, "", [&] { finished.push_back("second"); });
    EXPECT_EQ(finished, std::vector<std::string>{"second"});  // the later caller is not kept waiting
    EXPECT_TRUE(ImageLoader::IsDownloading(url));

    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(finished.back(), "first");
    ASSERT_TRUE(first->sprite());
    EXPECT_EQ(first->sprite(), second->sprite());
    EXPECT_EQ(Hits("/coin.png"), 1);
    EXPECT_FALSE(ImageLoader::IsDownloading(url));

    // From memory from now on, at once.
    Image* third = MakeImage("third");
    bool done = false;
    ImageLoader::SetImage(url, third, "", [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(third->sprite(), first->sprite());
    EXPECT_EQ(Hits("/coin.png"), 1);
}

TEST_F(ImageLoaderTest, AnImageDestroyedWhileWaitingIsSkipped) {
    Image* gone = MakeImage("gone");
    Image* kept = MakeImage("kept");
    ImageLoader::SetImage(Url("/coin.png"), gone);
    ImageLoader::SetImage(Url("/coin.png"), kept);
    engine::Destroy(gone->gameObject());
    ASSERT_TRUE(StepUntil([&] { return kept->sprite() != nullptr; }));
}

TEST_F(ImageLoaderTest, WithoutAnImageTheSpriteIsPreloaded) {
    bool done = false;
    ImageLoader::SetImage(Url("/coin.png"), nullptr, "", [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_TRUE(ImageLoader::CachedSprite(Url("/coin.png")));
}

TEST_F(ImageLoaderTest, AFailedDownloadFinishesAndIsTriedAgainLater) {
    Image* image = MakeImage("image");
    auto before = std::make_shared<engine::render::Sprite>();
    image->SetSprite(before);
    int finished = 0;
    ImageLoader::SetImage(Url("/missing.png"), image, "", [&] { ++finished; });
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
    EXPECT_EQ(image->sprite(), before);
    EXPECT_FALSE(ImageLoader::IsDownloading(Url("/missing.png")));
    EXPECT_FALSE(ImageLoader::CachedSprite(Url("/missing.png")));

    ImageLoader::SetImage(Url("/missing.png"), image, "", [&] { ++finished; });
    ASSERT_TRUE(StepUntil([&] { return finished == 2; }));
    EXPECT_EQ(Hits("/missing.png"), 2);
}

TEST_F(ImageLoaderTest, AResourceNameLosesItsExtensionAndSitsUnderThePrefix) {
    UseTestAssets();
    Image* image = MakeImage("image");
    bool done = false;
    ImageLoader::SetImage("coin.png", image, "UI/Icons", [&] { done = true; });
    EXPECT_TRUE(done);
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->rect.width, 3);
    EXPECT_TRUE(ImageLoader::CachedSprite("UI/Icons/coin"));

    // A name that is not there leaves the image as it was, and still finishes.
    auto shown = image->sprite();
    done = false;
    ImageLoader::SetImage("nothing.png", image, "UI/Icons", [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(image->sprite(), shown);
}

TEST_F(ImageLoaderTest, ASpriteIsPickedFromASheetByName) {
    UseTestAssets();
    Image* image = MakeImage("image");
    ImageLoader::SetChildImage(image, "UI/sheet", "right");
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->rect.x, 1);
    EXPECT_EQ(image->sprite()->rect.width, 2);

    engine::test::LogCapture log;
    ImageLoader::SetChildImage(image, "UI/nosheet", "right");
    EXPECT_TRUE(log.Contains("UI/nosheet"));
    ImageLoader::SetChildImage(image, "UI/sheet", "outside");  // a frame outside the texture is no sprite
    EXPECT_EQ(image->sprite()->rect.x, 1);
}

TEST_F(ImageLoaderTest, ARemoteSoundIsSetAndPlayed) {
    Serve("/win.wav", {.body = remote_test::SilentWav(), .contentType = "audio/wav"});
    auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::audio::AudioSource>(nullptr, false);
    ImageLoader::SetAudio(Url("/win.wav"), source);
    ASSERT_TRUE(StepUntil([&] { return source->clip() != nullptr; }));
    EXPECT_TRUE(source->isPlaying());

    ImageLoader::SetAudio("", source);       // nothing happens
    ImageLoader::SetAudio(Url("/win.wav"), nullptr);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
