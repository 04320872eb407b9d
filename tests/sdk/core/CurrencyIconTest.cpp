#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundation/ImageLoader.h"
#include "foundation/SdkUtil.h"
#include "tests/foundation/RemoteFixture.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK::test {
namespace {

namespace fs = std::filesystem;

// Currency icons as the reward pages show them: the currency table of the SDK configuration
// names each coin system's sprite; a coin without one comes from the URL of the record shown.
class CurrencyIconTest : public SdkCoreTest {
protected:
    CurrencyIconTest() {
        fs::create_directories(assets.path() + "/Coins");
        std::ofstream(assets.path() + "/Coins/gold.png", std::ios::binary) << remote_test::RedPng();
        engine::Resources::SetAssetRoot(assets.path());
        http.server.Get("/gold.png", [this](const httplib::Request&, httplib::Response& res) {
            ++downloads;
            res.set_content(remote_test::RedPng(), "image/png");
        });
        http.Start();
        CreateHost();
    }
    ~CurrencyIconTest() override { engine::Resources::SetAssetRoot(savedRoot); }

    void Table(std::vector<CoinCodes> coins) {
        SDKConfig config = *SDKConfig::Instance();
        config.currencyConfig = std::move(coins);
        SDKConfig::SetInstance(config);
    }
    engine::ui::Image* MakeImage() {
        return engine::GameObject::CreateUI("icon")->AddComponent<engine::ui::Image>();
    }

    std::string savedRoot = engine::Resources::assetRoot();
    engine::test::TempDir assets;
    std::atomic<int> downloads = 0;
    engine::test::LoopbackServer http;
};

TEST_F(CurrencyIconTest, TheLastTableEntryOfTheCodeDecidesBetweenItsSpriteAndTheUrl) {
    enum class Source { Table, Url, Nothing };
    struct Case {
        const char* name;
        std::vector<CoinCodes> table;
        bool withUrl;
        Source shown;
    };
    const Case cases[] = {
        {"own sprite", {{"gold", "Gold", "Coins/gold"}}, true, Source::Table},
        {"later entry without a sprite", {{"gold", "Gold", "Coins/gold"}, {"gold", "Gold", "Coins/none"}}, true, Source::Url},
        {"later entry with the sprite", {{"gold", "Gold", ""}, {"gold", "Gold", "Coins/gold"}}, true, Source::Table},
        {"another code's sprite", {{"silver", "Silver", "Coins/gold"}}, true, Source::Url},
        {"no sprite and no URL", {{"gold", "Gold", ""}}, false, Source::Nothing},
    };
    const std::string url = http.Url("/gold.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table(c.table);
        engine::ui::Image* image = MakeImage();
        SdkUtil::SetCurrencyIcon(image, "gold", c.withUrl ? url : "");
        if (c.shown == Source::Url) {
            ASSERT_TRUE(StepUntil([&] { return image->sprite() != nullptr; }));
            EXPECT_EQ(image->sprite(), ImageLoader::CachedSprite(url));
        } else if (c.shown == Source::Table) {
            ASSERT_NE(image->sprite(), nullptr);
            EXPECT_EQ(image->sprite(), ImageLoader::CachedSprite("Coins/gold"));
        } else {
            StepFrames(2);
            EXPECT_EQ(image->sprite(), nullptr);
        }
        EXPECT_EQ(image->preserveAspect(), c.shown == Source::Table);
    }
    EXPECT_EQ(downloads, 1);  // one download, shared by every later image of the URL
    SdkUtil::SetCurrencyIcon(nullptr, "gold", url);  // no image: nothing happens
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDK::test
