#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/offerwall/QzIntegralWallConfig.h"

namespace Zorvik::Marlo::QzSDKExtends {

class QzIntegralWallItem;

// The offerwall page (extension page IntegralWall): one row per entry of the model's order, the
// wall's withdrawal block and the rules. The list is refreshed when the player comes back to
// the game, unless a claim's advert is what took them away.
class QzIntegralWallView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/IntegralWall";
    // Row names carry these markers; a refresh keeps a row of the entry's kind.
    static constexpr const char* kGameItemMarker = "GameItem";
    static constexpr const char* kOtherItemMarker = "OKSpinItem";
    static constexpr const char* kGifSuffix = ".gif";
    static constexpr const char* kSource = "offerwall";
    static constexpr const char* kBannerSource = "banner";
    static constexpr const char* kTypeKey = "type";
    static constexpr const char* kSourceKey = "source";
    static constexpr const char* kCampaignKey = "campaign";
    static constexpr const char* kIndexKey = "index";
    static constexpr const char* kCampaignParameter = "campaign";
    static constexpr const char* kBalanceKey = "offerwall_balance";
    static constexpr const char* kTotalKey = "offerwall_total";
    static constexpr const char* kTitleKey = "offerwall_title";
    static constexpr const char* kWithdrawKey = "offerwall_withdraw";
    static constexpr const char* kSeparator = ": ";
    static constexpr const char* kEnding = "";
    static constexpr const char* kTakePrefix = "+";
    static constexpr float kRefreshDelay = 0.15f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kSnapSeconds = 0.5f;

    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> helpBtn;
    engine::TemplateBuilder GameItem;
    engine::Ref<engine::Transform> GameItemContent;
    engine::TemplateBuilder OKSpinItem;
    engine::Ref<engine::ui::ScrollRect> ScrollRect;
    engine::Vector2 normalizedPosition{0, 1};
    engine::Ref<engine::GameObject> targetItem;
    engine::Ref<engine::GameObject> WithdrawObj;
    engine::Ref<engine::ui::Text> CanWithdrawTxt;
    engine::Ref<engine::ui::Text> TotalWithdrawTxt;
    engine::Ref<engine::ui::Text> takeText;
    engine::Ref<engine::ui::Button> withdrawBtn;
    std::string color1 = "#7A3B00";
    std::string color2 = "#5A5A5A";
    bool isLeave = false;
    bool watchAd = false;

    void UpdateGames(bool isUpdate);
    void RefreshTaskItemContent();
    void SnapTo(engine::RectTransform* target);
    void UpdateWithdrawInfo();
    void CheckWithdrawBtn();
    void UpdateWithdrawText(double addCoin, double allCoin);
    void OnWithdraw();
    void OnHelpClick();
    void CloseView();

    // The list refreshed from the server (a failed refresh leaves it as it is).
    void Refresh();
    // The other-offer click: OKSpin, or the entry's link (http(s) only) with its campaign.
    static void OpenOther(const QzOtherItem& entry, const std::string& source);
    // The campaign value of a link: the second "="-part of the first query piece naming the
    // campaign parameter; empty without one.
    static std::string CampaignOf(const std::string& url);
    // Shows `url` in a picture slot: a GIF plays in `animated`, any other picture in `still`.
    static void SetPicture(engine::GameObject* animated, engine::GameObject* still, const std::string& url,
                           std::function<void()> loaded = {});

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    void OnApplicationFocus(bool focus) override;

private:
    void BuildOther(const QzOtherItem& entry, engine::GameObject* row);
    void DestroyFrom(int first, int last);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
