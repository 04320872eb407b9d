/*
 * Runs two pop-ups, one for a partner app and one for a media link, each with a model and a page.
 * Show refuses at once or starts a request; ReqStar finds the content and copies it into the
 * model, and on success the page opens and reads it back through the model's Instance. Prefs keeps
 * the app chosen for the day and the products already shown, while the media pop-up stores just
 * the day it last opened. The template builders at the end wire the parts that each page's Start
 * uses.
 */
#include "sdk/extends/promotions/QzPromotionModels.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/render/SpriteFactory.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/ImageLoader.h"
#include "foundation/JsonFields.h"
#include "foundation/LanguageText.h"
#include "foundation/RemoteLoader.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

using QzSDK::QzPopUpAdConfig;

// Prefs answers 0 for a day that was never stored, so a first run compares as a different day.
int64_t Today() { return DateTime::Now().DayNumber(); }

// The keys must match those FromJson reads, since this text is how the day's pick is restored.
nlohmann::json ToJson(const QzPopUpAdConfig& a) {
    return {{"id", a.id},       {"country", a.country}, {"image", a.image},     {"mediaSource", a.mediaSource},
            {"oneLinkUrl", a.oneLinkUrl}, {"prdId", a.prdId}, {"pkgName", a.pkgName}, {"sort", a.sort}};
}

// Text that is not a JSON object gives nullopt. A member that is missing or of the wrong type
// leaves the field at its default, so a partial record still loads.
std::optional<QzPopUpAdConfig> FromJson(const std::string& text) {
    auto json = JsonFields::ParseObject(text);
    if (!json) return std::nullopt;
    QzPopUpAdConfig a;
    auto text_ = [&](const char* key, std::string& out) {
        auto it = json->find(key);
        if (it != json->end() && it->is_string()) out = it->get<std::string>();
    };
    auto int_ = [&](const char* key, int32_t& out) {
        auto it = json->find(key);
        if (it != json->end() && it->is_number_integer()) out = it->get<int32_t>();
    };
    int_("id", a.id);
    int_("country", a.country);
    text_("image", a.image);
    text_("mediaSource", a.mediaSource);
    text_("oneLinkUrl", a.oneLinkUrl);
    text_("prdId", a.prdId);
    text_("pkgName", a.pkgName);
    int_("sort", a.sort);
    return a;
}

bool Installed(const std::string& pkgName) { return Platform::PlatformUtil::GetInstance().IsInstalled(pkgName); }

// No image component is passed: the call is made for the loading alone, ahead of the moment the
// page needs the picture.
void Fetch(const std::string& url) {
    ImageLoader::SetImage(url, nullptr, "", [url] { engine::Log::Info("[QzPopUpAdModel] picture ready: {}", url); });
}

// Without an SDKConfig instance this is empty, and the install link then ends in a bare "&c=".
std::string GamePrdId() {
    const QzSDK::SDKConfig* sdk = QzSDK::SDKConfig::Instance();
    return sdk ? sdk->loginConfig.prdid : std::string();
}

void OpenLink(const std::string& url) {
    if (!engine::Application::OpenURL(url)) engine::Log::Info("[promotions] not an http(s) link: {}", url);
}

}  // namespace

// ---- app pop-up ----

void QzPopUpAdModel::Show(Listener caller) {
    // A refusal is answered here, before the listener is replaced, so a pop-up already open keeps
    // its own caller.
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::PopUpAd) || ViewIsShow(ExtendsSceneType::PopUpAd)) {
        if (caller) caller->OnFail("");
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::PopUpAd;
    ReqStar([this] { ShowView(); }, [caller] {
        if (caller) caller->OnFail("");
    });
}

// Reuses today's stored pick while its app is still not installed, so reopening on the same day
// shows the same app and does not advance the cycle. Otherwise it loads the list of shown products
// and asks for the configuration.
void QzPopUpAdModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    const int64_t today = Today();
    // Clearing the text is enough to drop yesterday's pick; the new day is written later, by Pick,
    // once a choice has been made.
    if (engine::Prefs::GetInt(kPickDayKey, 0) != today) engine::Prefs::SetString(kPickKey, "");
    std::string stored = engine::Prefs::GetString(kPickKey);
    // An app installed since it was picked falls through to a new choice, even on the same day.
    if (!stored.empty())
        if (auto pick = FromJson(stored); pick && !Installed(pick->pkgName)) {
            popUpAdConfig = *pick;
            ReqSuccessCallback();
            return;
        }
    itemShowList.clear();
    if (auto list = JsonFields::Parse(engine::Prefs::GetString(kCycleKey)); list && list->is_array())
        for (const auto& id : *list)
            if (id.is_string()) itemShowList.push_back(id.get<std::string>());
    // The configuration may arrive after the model is gone, so the token is tested before anything
    // is reached through this.
    std::weak_ptr<int> alive = alive_;
    QzSDK::EnterSDKConfigManager::Instance().GetConfig([this, alive, today](const QzSDK::QzEnterSdkConfig* config) {
        if (!alive.expired()) Pick(config, today);
    });
}

// Chooses the first app, in sort order, that is neither installed nor yet shown in this cycle.
// With A, B and C listed and A and B shown, it picks C; the next time all three are shown, so it
// falls back to A and the stored list restarts as just A.
void QzPopUpAdModel::Pick(const QzSDK::QzEnterSdkConfig* config, int64_t today) {
    if (!config || config->popUpAdVOList.empty()) {
        ReqFailCallback();
        return;
    }
    std::vector<QzPopUpAdConfig> list = config->popUpAdVOList;
    // Stable, so apps with an equal sort value keep the configuration's order and the cycle stays
    // predictable.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.sort < b.sort; });
    const QzPopUpAdConfig* fallback = nullptr;
    const QzPopUpAdConfig* pick = nullptr;
    for (size_t i = 0; i < list.size(); ++i) {
        if (Installed(list[i].pkgName)) continue;
        Fetch(list[i].image);
        // Remembers the first app not installed, for when each such app has already been shown.
        if (!fallback) fallback = &list[i];
        if (std::find(itemShowList.begin(), itemShowList.end(), list[i].prdId) == itemShowList.end()) {
            pick = &list[i];
            // Loads the following app's picture early, so it has a better chance of being cached
            // when its turn comes.
            if (i + 1 < list.size()) Fetch(list[i + 1].image);
            break;
        }
    }
    if (!pick) pick = fallback;
    if (!pick) {
        ReqFailCallback();
        return;
    }
    popUpAdConfig = *pick;
    // The pick is in the shown list just when the fallback was used, which means the cycle is
    // complete and a new one begins.
    if (std::find(itemShowList.begin(), itemShowList.end(), pick->prdId) != itemShowList.end()) itemShowList.clear();
    // An uncached picture fails this request, but the loop above has already asked for it. Prefs
    // is untouched, so a later request works from the same stored cycle.
    if (!RemoteLoader::isExists(pick->image)) {
        engine::Log::Info("[QzPopUpAdModel] {}'s picture is not cached yet: shown later", pick->prdId);
        ReqFailCallback();
        return;
    }
    // The cycle, the pick and its day are written together before success is reported, so a later
    // request today finds the stored pick.
    itemShowList.push_back(pick->prdId);
    engine::Prefs::SetString(kCycleKey, nlohmann::json(itemShowList).dump());
    engine::Prefs::SetString(kPickKey, ToJson(*pick).dump());
    engine::Prefs::SetInt(kPickDayKey, static_cast<int>(today));
    ReqSuccessCallback();
}

// Adds the media source and this game's product id to the app's link. A link "x?a=1" with source
// "s" and game "g" becomes "x?a=1&pid=s&c=g", and plain "x" becomes "x?pid=s&c=g".
std::string QzPopUpAdModel::InstallLink(const QzPopUpAdConfig& app, const std::string& gamePrdId) {
    bool hasQuery = app.oneLinkUrl.find('?') != std::string::npos;
    return app.oneLinkUrl + (hasQuery ? "&pid=" : "?pid=") + app.mediaSource + "&c=" + gamePrdId;
}

// ---- media pop-up ----

void QzWeMediaAdModel::Show(Listener caller) {
    // Already open: refused like every other refusal, so the caller is never left waiting.
    if (ViewIsShow(ExtendsSceneType::WeMedia)) {
        if (caller) caller->OnFail("");
        return;
    }
    // One opening a day. The day is stored by the page's Start, so a request that fails does not
    // use it up.
    if (engine::Prefs::GetInt(kDayKey, 0) == Today()) {
        if (caller) caller->OnFail("");
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::WeMedia;
    ReqStar([this] { ShowView(); }, [caller] {
        if (caller) caller->OnFail("");
    });
}

void QzWeMediaAdModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    std::weak_ptr<int> alive = alive_;
    QzSDK::ConfigManager::Instance().GetConfig(
        [this, alive](const QzSDK::ConfigModel& model) {
            if (alive.expired()) return;
            // A configuration without the media entry counts as a failure, so the caller hears
            // OnFail and no empty page opens.
            if (!model.WeMedia) {
                ReqFailCallback();
                return;
            }
            weMedia = *model.WeMedia;
            ReqSuccessCallback();
        },
        [this, alive](const std::string&) {
            if (!alive.expired()) ReqFailCallback();
        });
}

// ---- pages ----

std::shared_ptr<engine::render::Sprite> QzPopUpAdView::ButtonFor(const std::string& currency) const {
    // Compares in upper case, so "idr" and "IDR" choose alike; an empty or unlisted currency gets
    // the English button.
    std::string upper = currency;
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper == kIdCurrency) return btn_img_id;
    if (upper == kBrCurrency) return btn_img_br;
    return btn_img_en;
}

void QzPopUpAdView::Start() {
    engine::Ref<QzPopUpAdView> self(this);
    if (auto* b = close.get()) {
        b->onClick().AddListener([self] {
            if (self) self->OnClose();
        });
        // The close button starts at zero size, waits 3 seconds and grows for half a second,
        // reaching full size about 3.5 seconds after opening.
        b->transform()->SetLocalScale({0, 0, 1});
        engine::tween::DOScale(b->transform(), 1.0f, 0.5f).SetDelay(3.0f);
    }
    if (auto* b = open.get()) b->onClick().AddListener([self] {
        if (self) self->OnOpenClick();
    });
    const auto& app = QzPopUpAdModel::Instance().popUpAdConfig;
    if (auto* picture = img.get()) {
        // Transparent until the picture has loaded, then white, which is opaque and untinted. The
        // callback holds a Ref because the page may have closed by then.
        picture->SetAlpha(0);
        engine::Ref<engine::ui::Image> target(picture);
        ImageLoader::SetImage(app.image, picture, "", [target] {
            if (auto* i = target.get()) i->SetColor(engine::Color::white());
        });
    }
    if (auto* button = btn_img.get()) {
        // Without login info the currency is empty, which ButtonFor answers with its default.
        button->SetSprite(ButtonFor(QzSDK::FrameConst::loginInfo ? QzSDK::FrameConst::loginInfo->accountDto.currency : ""));
        button->SetNativeSize();
    }
    SDKExtendsReport::Report(kShowEvent, SDKExtendsReport::Values{{kProductKey, app.prdId}, {kSortKey, std::to_string(app.sort)}});
}

void QzPopUpAdView::OnClose() {
    if (!isLockView) Destroy();
}

// A locked page stays open, yet the click is still reported and the link opened. The app's data is
// read from the model, not from the page being destroyed.
void QzPopUpAdView::OnOpenClick() {
    if (!isLockView) Destroy();
    const auto& app = QzPopUpAdModel::Instance().popUpAdConfig;
    SDKExtendsReport::Report(kClickEvent, SDKExtendsReport::Values{{kProductKey, app.prdId}, {kSortKey, std::to_string(app.sort)}});
    OpenLink(QzPopUpAdModel::InstallLink(app, GamePrdId()));
}

void QzWeMediaAdView::Start() {
    // Marks today as used at the moment the page really opens; Show compares against this value.
    engine::Prefs::SetInt(QzWeMediaAdModel::kDayKey, static_cast<int>(Today()));
    engine::Ref<QzWeMediaAdView> self(this);
    if (auto* b = close.get()) b->onClick().AddListener([self] {
        if (self) self->OnClose();
    });
    if (auto* b = open.get()) b->onClick().AddListener([self] {
        if (self) self->OnOpenClick();
    });
    const auto& media = QzWeMediaAdModel::Instance().weMedia;
    // With no picture address the card's rounded placeholder stays visible instead of being made
    // transparent.
    if (auto* picture = img.get(); picture && !media.ShowURL.empty()) {
        picture->SetAlpha(0);
        engine::Ref<engine::ui::Image> target(picture);
        ImageLoader::SetImage(media.ShowURL, picture, "", [target] {
            if (auto* i = target.get()) i->SetColor(engine::Color::white());
        });
    }
    SDKExtendsReport::Report(kShowEvent);
}

void QzWeMediaAdView::OnClose() {
    if (!isLockView) Destroy();
}

void QzWeMediaAdView::OnOpenClick() {
    if (!isLockView) Destroy();
    SDKExtendsReport::Report(kClickEvent);
    OpenLink(QzWeMediaAdModel::Instance().weMedia.ClickURL);
}

namespace {

// A pop-up card: picture, action button and a close button; answers the parts.
struct Card {
    engine::ui::Button* close;
    engine::ui::Button* open;
    engine::ui::Image* img;
    engine::ui::Image* buttonImage;
};

// Builds the layout both pop-ups share. The picture, label and cross ignore raycasts, so a touch
// on the label or cross reaches the button beneath it.
Card BuildCard(engine::GameObject& root, const char* labelKey) {
    using engine::render::SpriteFactory;
    using QzSDK::QzViewLayout;
    QzViewLayout::PageCanvas(root);
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    engine::GameObject* panel = QzViewLayout::Panel(&root, "Panel", {860, 1080}, {0, 0}, QzViewLayout::kCard, 48)->gameObject();
    auto* picture = QzViewLayout::Node(panel, "Img", {760, 760}, {0, 90})->AddComponent<engine::ui::Image>();
    picture->SetSprite(SpriteFactory::RoundedRect(64, 64, 24));
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    engine::GameObject* openBody = QzViewLayout::Node(panel, "Open", {520, 130}, {0, -420});
    auto* buttonImage = openBody->AddComponent<engine::ui::Image>();
    buttonImage->SetSprite(SpriteFactory::RoundedRect(64, 64, 30));
    buttonImage->SetType(engine::ui::Image::Type::Sliced);
    buttonImage->SetColor(engine::Color::FromRGB(0x3CC47C));
    auto* open = openBody->AddComponent<engine::ui::Button>();
    auto* label = QzViewLayout::Label(openBody, "Label", "", 52, QzViewLayout::kText, {520, 130});
    label->SetFontStyle(engine::ui::FontStyle::Bold);
    label->SetRaycastTarget(false);
    // The label is created empty; its text comes from the language key, which is the one thing
    // that differs between the two cards.
    label->gameObject()->AddComponent<LanguageText>()->LanguageKey = labelKey;
    auto* closeBody = QzViewLayout::Panel(panel, "Close", {96, 96}, {360, 470}, QzViewLayout::kCardButton, 48);
    auto* close = closeBody->gameObject()->AddComponent<engine::ui::Button>();
    auto* cross = QzViewLayout::Node(closeBody->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    cross->SetColor(QzViewLayout::kInk);
    cross->SetRaycastTarget(false);
    return {close, open, picture, buttonImage};
}

// A plain tile of 520 by 130, the size of the card's action button, so SetNativeSize in the page's
// Start keeps the button's dimensions.
std::shared_ptr<engine::render::Sprite> Tile(uint32_t rgb) {
    return engine::render::Sprite::FromTexture(engine::render::Texture::Create(520, 130, engine::Color::FromRGB(rgb)));
}

}  // namespace

// The page's fields are wired here because Start skips a part whose reference is null. The three
// tiles are the choices ButtonFor returns.
void QzPopUpAdView::BuildTemplate(engine::GameObject& root) {
    Card card = BuildCard(root, "offerwall_install");
    auto* page = root.AddComponent<QzPopUpAdView>();
    page->sceneType = ExtendsSceneType::PopUpAd;
    page->close = card.close;
    page->open = card.open;
    page->img = card.img;
    page->btn_img = card.buttonImage;
    page->btn_img_en = Tile(0x3CC47C);
    page->btn_img_id = Tile(0xE53935);
    page->btn_img_br = Tile(0x43A047);
}

// Leaves the action button's image unwired, as this page does not vary it by currency.
void QzWeMediaAdView::BuildTemplate(engine::GameObject& root) {
    Card card = BuildCard(root, "offerwall_go");
    auto* page = root.AddComponent<QzWeMediaAdView>();
    page->sceneType = ExtendsSceneType::WeMedia;
    page->close = card.close;
    page->open = card.open;
    page->img = card.img;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
