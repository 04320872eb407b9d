/*
 * Shows a pop-up for one wall offer and passes a click on its open button on to the offerwall. The
 * model keeps the offer in integralItem and the view reads it back through Instance(), so the
 * offer must be stored before the view starts. Show checks the scene gate, ReqStar puts the view
 * up without asking a server, Start fills in the pictures, and OnOpen hands the offer's prdId to
 * QzIntegralWallModel.
 */
#include "sdk/extends/offerwall/QzIntegralWallHomeModel.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ImageLoader.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/framework/SDKExtendsReport.h"
#include "sdk/extends/framework/SDKExtendsReportEvent.h"
#include "sdk/extends/offerwall/QzIntegralWallModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The gate is checked before listener is replaced, so a refused call leaves the listener of a page
// already on screen in place.
void QzIntegralWallHomeModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::IntegralWallHome) || ViewIsShow(ExtendsSceneType::IntegralWallHome)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::IntegralWallHome;
    ReqStar(nullptr, [caller] {
        if (caller) caller->OnFail(kBlank);
    });
}

// The offer is stored first because Start and OnOpen take the picture and prdId from the model. An
// offer with an empty homeImage ends in OnFail before the scene gate is reached.
void QzIntegralWallHomeModel::Show(const ExtendsEntrances::WallOffer& item, Listener caller) {
    integralItem = item;
    if (item.homeImage.empty()) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    Show(caller);
}

// Nothing is fetched here, so showing the view and reporting success follow at once. The callbacks
// must be set before ReqSuccessCallback.
void QzIntegralWallHomeModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowView();
    ReqSuccessCallback();
}

// A code other than RU, BR or ID, even an unknown one, falls back to the English picture.
std::shared_ptr<engine::render::Sprite> QzIntegralWallHomeView::TitleFor(int languageCode) const {
    switch (static_cast<ECountryCode>(languageCode)) {
        case ECountryCode::RU: return title_ru;
        case ECountryCode::BR: return title_br;
        case ECountryCode::ID: return title_id;
        default: return title_en;
    }
}

void QzIntegralWallHomeView::Start() {
    // The listeners test this Ref, so a click that arrives after the view is destroyed does
    // nothing.
    engine::Ref<QzIntegralWallHomeView> self(this);
    if (auto* b = close.get()) b->onClick().AddListener([self] {
        if (self) self->OnClose();
    });
    if (auto* b = open.get()) b->onClick().AddListener([self] {
        if (self) self->OnOpen();
    });
    const auto& item = QzIntegralWallHomeModel::Instance().integralItem;
    if (auto* picture = img.get()) ImageLoader::SetImage(item.homeImage, picture);
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_home_show,
                             SDKExtendsReport::Values{{kProductKey, item.prdId}});
    if (auto* title = title_text.get()) {
        title->SetSprite(TitleFor(static_cast<int>(LanguageManager::Ins().GetCountryCode())));
        // The native size is that of the current sprite, so this must follow SetSprite.
        title->SetNativeSize();
    }
}

void QzIntegralWallHomeView::OnClose() {
    if (!isLockView) Destroy();
}

// On a locked view the page stays up, yet the click is still reported and the wall still asked
// for. prdId is read from the model, so it does not depend on the view just destroyed.
void QzIntegralWallHomeView::OnOpen() {
    if (!isLockView) Destroy();
    const std::string prdId = QzIntegralWallHomeModel::Instance().integralItem.prdId;
    SDKExtendsReport::Report(SDKExtendsReportEvent::Integral_Wall_home_click, SDKExtendsReport::Values{{kProductKey, prdId}});
    QzIntegralWallModel::Instance().Show(prdId);
}

namespace {

// A title picture: the localized words drawn once into a sprite.
std::shared_ptr<engine::render::Sprite> TitlePicture(const std::string& words, uint32_t rgb) {
    // 560 by 110 matches the Title node, so SetNativeSize in Start keeps the laid-out size.
    auto texture = engine::render::Texture::Create(560, 110, engine::Color::FromRGB(rgb));
    auto sprite = engine::render::Sprite::FromTexture(texture, words);
    return sprite;
}

}  // namespace

void QzIntegralWallHomeView::BuildTemplate(engine::GameObject& root) {
    using engine::render::SpriteFactory;
    using QzSDK::QzViewLayout;
    QzViewLayout::PageCanvas(root);
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
    engine::GameObject* panel = QzViewLayout::Panel(&root, "Panel", {860, 1100}, {0, 0}, QzViewLayout::kCard, 48)->gameObject();
    auto* title = QzViewLayout::Node(panel, "Title", {560, 110}, {0, 440})->AddComponent<engine::ui::Image>();
    title->SetRaycastTarget(false);
    auto* titleWords = QzViewLayout::Label(title->gameObject(), "Words", "", 52, QzViewLayout::kText, {560, 110});
    titleWords->SetFontStyle(engine::ui::FontStyle::Bold);
    titleWords->gameObject()->AddComponent<LanguageText>()->LanguageKey = "offerwall_title";
    // The picture reaches 360 above and below its centre: 25 short of the title's lower edge (440
    // - 55 = 385) and 15 short of the open button's upper edge (-440 + 65 = -375).
    auto* picture = QzViewLayout::Node(panel, "Img", {720, 720}, {0, 0})->AddComponent<engine::ui::Image>();
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    engine::GameObject* openBody = QzViewLayout::Panel(panel, "Open", {520, 130}, {0, -440}, engine::Color::FromRGB(0x3CC47C), 40)->gameObject();
    auto* openButton = openBody->AddComponent<engine::ui::Button>();
    auto* openLabel = QzViewLayout::Label(openBody, "Label", "", 52, QzViewLayout::kText, {520, 130});
    openLabel->SetFontStyle(engine::ui::FontStyle::Bold);
    // The label covers the whole button, so it must let touches through; the cross on the close
    // button does the same.
    openLabel->SetRaycastTarget(false);
    openLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = "offerwall_go";
    auto* closeBody = QzViewLayout::Panel(panel, "Close", {96, 96}, {360, 480}, QzViewLayout::kCardButton, 48);
    auto* closeButton = closeBody->gameObject()->AddComponent<engine::ui::Button>();
    auto* cross = QzViewLayout::Node(closeBody->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    cross->SetColor(QzViewLayout::kInk);
    cross->SetRaycastTarget(false);
    // The view goes on last, when the buttons and images it refers to exist. Start skips a missing
    // reference, so a field left unbound here shows as a dead button or an empty image, not as an
    // error.
    auto* page = root.AddComponent<QzIntegralWallHomeView>();
    page->sceneType = ExtendsSceneType::IntegralWallHome;
    page->close = closeButton;
    page->open = openButton;
    page->img = picture;
    page->title_text = title;
    page->title_en = TitlePicture("en", 0xFF7A59);
    page->title_id = TitlePicture("id", 0xE53935);
    page->title_br = TitlePicture("br", 0x43A047);
    page->title_ru = TitlePicture("ru", 0x1E88E5);
}

}  // namespace Zorvik::Marlo::QzSDKExtends
