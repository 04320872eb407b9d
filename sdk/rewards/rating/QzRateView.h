#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Forward.h"
#include "protocol/Rating.h"
#include "engine/core/Object.h"
#include "sdk/core/pages/QzCommonView.h"
#include "sdk/rewards/rating/QzRateModel.h"

namespace Zorvik::Marlo::QzSDK {

// The rating page (common page RateView): one to five stars; confirming thanks the player,
// sends four and five stars to the store page and ends every later offer, while closing leaves
// the page to be offered again. Whether it opens is decided by the common server's rating
// configuration (switch, app versions) and by the daily and total show limits kept on the
// device. Every refusal is quiet: at most a log line.
class QzRateView : public QzCommonView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/RateView";
    // Path on the common server.
    static constexpr const char* kRatePath = wire::kRateConfigRoute;
    // The store page of the app; the escaped store id follows.
    static constexpr const char* kStoreLinkPrefix = "https://apps.apple.com/app/id";
    // Storage keys: rated flag (1 = rated), day of year of the last count reset, counts.
    static constexpr const char* kRatedKey = "qz_rate_rated";
    static constexpr const char* kResetDayKey = "qz_rate_reset_day";
    static constexpr const char* kDayCountKey = "qz_rate_day_count";
    static constexpr const char* kTotalCountKey = "qz_rate_total_count";
    // Reward-text keys.
    static constexpr const char* kThanksKey = "rate_thanks";
    static constexpr const char* kConfirmKey = "rate_confirm";
    static constexpr float kThanksSeconds = 2;
    static constexpr int kStars = 5;
    // From this many stars on, the player is sent to the store.
    static constexpr int kStoreStars = 4;

    // The last fetched configuration, and the show counts (mirrors of storage).
    static std::optional<QzRateModel> rateModel;
    static int dayCount;
    static int totalCount;

    // Set in the page template.
    engine::Ref<engine::ui::Button> btn_close;
    engine::Ref<engine::ui::Button> btn_ok;
    std::array<engine::Ref<engine::ui::Image>, kStars> img_stars;
    std::shared_ptr<engine::render::Sprite> img_star;
    std::shared_ptr<engine::render::Sprite> img_star_grey;
    // Tints of the two star looks (the sprites are white masks).
    engine::Color starColor = engine::Color::white();
    engine::Color starGreyColor = engine::Color::white();
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> contentText;
    int rateStar = kStars;

    // Decides and maybe opens the page.
    static void ShowView();
    // The stars call it with their number, 1 to 5.
    void OnStartClick(int num);
    void OnOKClick();
    void CloseView();

    // The app's version code as the version list writes it.
    static std::string VersionCodeText(int versionCode);
    // The store link of a store id (the id escaped, so it stays one path segment).
    static std::string StoreLink(const std::string& appleId);

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);
    // Start-up seam: the bridge's OpenRateGuide opens the decision (both bridge variants).
    static void ConnectStartup();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static void OnConfigReply(const std::string& reply);
    void PaintStars();
};

}  // namespace Zorvik::Marlo::QzSDK
