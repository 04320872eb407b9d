#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Forward.h"
#include "sdk/core/config/ConfigModel.h"
#include "sdk/core/config/QzEnterSdkConfig.h"
#include "sdk/core/pages/QzExtendsView.h"
#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The app pop-up: one partner app a day, taking turns in `sort` order across days; installed
// apps are skipped, and an app shows only once its picture is in the disk cache.
class QzPopUpAdModel : public ViewModel<QzPopUpAdModel> {
public:
    // Storage keys. Days are whole local dates (their day numbers), never days of the year.
    static constexpr const char* kPickDayKey = "qz_popup_ad_day";
    static constexpr const char* kPickKey = "qz_popup_ad_pick";
    static constexpr const char* kCycleKey = "qz_popup_ad_cycle";

    QzSDK::QzPopUpAdConfig popUpAdConfig;
    std::vector<std::string> itemShowList;

    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;

    // The link of the install button.
    static std::string InstallLink(const QzSDK::QzPopUpAdConfig& app, const std::string& gamePrdId);

private:
    void Pick(const QzSDK::QzEnterSdkConfig* config, int64_t today);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The media pop-up: a picture with a link, at most once a day. It asks no gate.
class QzWeMediaAdModel : public ViewModel<QzWeMediaAdModel> {
public:
    static constexpr const char* kDayKey = "qz_we_media_day";

    QzSDK::WeMedia weMedia;

    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class QzPopUpAdView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/PopUpAd";
    static constexpr const char* kShowEvent = "PopupAd_show";
    static constexpr const char* kClickEvent = "PopupAd_install_click";
    static constexpr const char* kProductKey = "prdId";
    static constexpr const char* kSortKey = "sort";
    static constexpr const char* kIdCurrency = "IDR";
    static constexpr const char* kBrCurrency = "BRL";

    engine::Ref<engine::ui::Button> close, open;
    engine::Ref<engine::ui::Image> img, btn_img;
    std::shared_ptr<engine::render::Sprite> btn_img_en, btn_img_id, btn_img_br;

    // The button picture of an account currency.
    std::shared_ptr<engine::render::Sprite> ButtonFor(const std::string& currency) const;
    void OnClose();
    void OnOpenClick();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

class QzWeMediaAdView : public QzSDK::QzExtendsView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/WeMedia";
    static constexpr const char* kShowEvent = "WeMedia_show";
    static constexpr const char* kClickEvent = "WeMedia_click";

    engine::Ref<engine::ui::Button> close, open;
    engine::Ref<engine::ui::Image> img;

    void OnClose();
    void OnOpenClick();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
