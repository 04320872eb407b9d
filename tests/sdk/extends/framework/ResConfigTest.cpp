/*
 * Checks where the extension pages and the invitation get their configuration: from rows parsed
 * out of JSON, from the shipped asset, and from pages that features register. Tests install their
 * own configuration with SetInstance, then look at its effect from outside, by the template an
 * opened page was made from or by the JSON the invitation sends. Configuration rows are looked up
 * before feature rows, so the order in which a test registers and installs them matters.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "sdk/core/diagnostics/console/QzLog.h"
#include "sdk/core/features/FeatureRegistry.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/framework/SDKExtendsResConfig.h"
#include "sdk/platform/InviteShare.h"
#include "tests/sdk/extends/ExtendsTest.h"

namespace Zorvik::Marlo::QzSDKExtends::test {
namespace {

class ResConfigTest : public ExtendsTest {
protected:
    // Opens `type` and answers the name of the template its page was made from.
    std::string OpenedTemplate(ExtendsSceneType type) {
        QzSDK::SDKUIManager::Instance().ShowView(type, nullptr);
        // Null when nothing opened, which the caller sees as an empty name. The name is copied out
        // before DestroyView, since the page object must not be read after that.
        engine::GameObject* page = QzSDK::SDKUIManager::Instance().GetExtendsView(type);
        std::string name = page ? page->name : std::string();
        QzSDK::SDKUIManager::Instance().DestroyView(type);
        return name;
    }
    static void RegisterPage(const std::string& path) {
        // A page made from "Test/A" is later recognised by the name "A", the last part of its
        // path.
        engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
            QzSDK::QzViewLayout::PageCanvas(root);
            root.AddComponent<TestExtendsPage>();
        });
    }
};

TEST_F(ResConfigTest, GetConfigAnswersTheFirstRowOfAType) {
    // A type may be written as a name or as a number. Of the four rows the unknown name and the
    // row without a view are dropped, which leaves two.
    auto config = SDKExtendsResConfig::FromJson(nlohmann::json::parse(R"({"uiConfig": [
        {"type": "Announce", "view": "first"},
        {"type": 36, "view": "second", "sortingLayer": "Top"},
        {"type": "NoSuchPage", "view": "bad"},
        {"type": "Question"}
    ]})"));
    ASSERT_TRUE(config);
    ASSERT_EQ(config->uiConfig.size(), 2u) << "unreadable rows are skipped";
    const SDKExtendsUIConfig* row = config->GetConfig(ExtendsSceneType::Announce);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->view, "first");
    // The row gives no layer of its own, so parsing fills in the default.
    EXPECT_EQ(row->sortingLayer, QzSDK::SDKResConfig::kDefaultSortingLayer);
    EXPECT_EQ(config->GetConfig(ExtendsSceneType::Question), nullptr);
}

TEST_F(ResConfigTest, TheShippedAssetLoadsWithItsShareConfiguration) {
    const SDKExtendsResConfig* config = SDKExtendsResConfig::Instance();
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->shareConfig.OneLinkId_Android.empty());
    EXPECT_FALSE(config->shareConfig.ShareContentDefault.empty());
    EXPECT_FALSE(config->ShareContents.empty());
}

// The invitation sends the asset's share configuration; the console shows its link id.
TEST_F(ResConfigTest, TheInvitationAndTheConsoleReadTheAsset) {
    LogIn(0);
    SDKExtendsResConfig config;
    config.shareConfig.OneLinkId_Android = "link-a";
    config.shareConfig.ShareContentDefault = "default text";
    // The second text shares the first one's country code but is blank, and the third belongs to
    // another code, so "first" is sent in place of the default text.
    config.ShareContents = {{ECountryCode::NONE, "first"}, {ECountryCode::NONE, "  "}, {ECountryCode::EN, "en"}};
    SDKExtendsResConfig::SetInstance(config);
    nlohmann::json sent = nlohmann::json::parse(Platform::InviteShare::Prepare());
    EXPECT_EQ(sent["OneLinkId_Android"], "link-a");
    EXPECT_EQ(sent["inviteCode"], "ABCD1234");
    EXPECT_EQ(sent["ShareContent"], "first") << "the last non-blank text of the current language";
    // The installed configuration now holds the player's code although the test never set it. The
    // check goes through Instance() because the local config is not the one in use.
    EXPECT_EQ(SDKExtendsResConfig::Instance()->shareConfig.inviteCode, "ABCD1234");
    EXPECT_NE(QzSDK::QzLog::BuildConfigInfo().find("link-a"), std::string::npos);
}

// The asset's rows come before the features'; a second feature naming a row is refused, so the
// first row of a type answers.
TEST_F(ResConfigTest, TheFirstRowOfATypeWinsInTheAssetAndAmongFeatures) {
    // Every view named below needs its template registered before a page of it can open.
    for (const char* path : {"Test/A", "Test/B", "Test/C"}) RegisterPage(path);
    struct Case {
        const char* id;
        const char* view;
        bool registered;
    };
    // Both features claim the same page type: the first gets it with Test/B, the second is refused
    // and its Test/C must not show up later.
    for (const Case& c : {Case{"test-one", "Test/B", true}, Case{"test-two", "Test/C", false}}) {
        QzSDK::Feature feature;
        feature.id = c.id;
        feature.name = c.id;
        feature.extendsPages.push_back({ExtendsSceneType::WithdrawPage, {c.view, ""}});
        EXPECT_EQ(QzSDK::FeatureRegistry::Register(std::move(feature)), c.registered) << c.id;
    }
    // Two page types no feature of this build answers.
    QzSDK::Feature answer;
    answer.id = "test-three";
    answer.name = "test-three";
    answer.extendsPages.push_back({ExtendsSceneType::WithdrawRecord, {"Test/B", ""}});
    ASSERT_TRUE(QzSDK::FeatureRegistry::Register(std::move(answer)));

    // With no rows in the configuration the feature's row is the one that answers, hence "B".
    SDKExtendsResConfig::SetInstance(SDKExtendsResConfig{});
    EXPECT_EQ(OpenedTemplate(ExtendsSceneType::WithdrawPage), "B");
    SDKExtendsResConfig config;
    // Two rows of one type in the configuration: the first has to win over the second and also
    // over the feature's Test/B, so the page comes from "A".
    config.uiConfig = {{ExtendsSceneType::WithdrawPage, "Test/A", ""}, {ExtendsSceneType::WithdrawPage, "Test/C", ""}};
    SDKExtendsResConfig::SetInstance(config);
    EXPECT_EQ(OpenedTemplate(ExtendsSceneType::WithdrawPage), "A");
    EXPECT_EQ(OpenedTemplate(ExtendsSceneType::WithdrawRecord), "B") << "a type the asset lacks";
}

}  // namespace
}  // namespace Zorvik::Marlo::QzSDKExtends::test
