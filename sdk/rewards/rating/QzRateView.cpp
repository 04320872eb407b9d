/*
 * Decides whether to ask the player for a rating, then runs the page that asks. ShowView checks
 * the stored rated flag and requests the configuration; OnConfigReply applies the switch, the
 * version list and the show limits, and opens the page last. The static model and counts carry the
 * result of that decision into the page, where OnEnable fills in the texts and counts the showing.
 * The counts and the rated flag are written to Prefs, so they outlast the page.
 */
#include "sdk/rewards/rating/QzRateView.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageText.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/core/pages/QzSDKCommon.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/platform/PlatformLinks.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDK {

std::optional<QzRateModel> QzRateView::rateModel;
int QzRateView::dayCount = 0;
int QzRateView::totalCount = 0;

namespace {

// Clears the copies in memory; the counts and flags in Prefs stay as they are.
engine::StaticReset resetRate([] {
    QzRateView::rateModel.reset();
    QzRateView::dayCount = 0;
    QzRateView::totalCount = 0;
});

using engine::Color;
using engine::GameObject;
using engine::render::SpriteFactory;

constexpr const char* kLogPrefix = "[QzRateView] ";
const Color kStarLit = QzViewLayout::kAccent;
const Color kStarGrey = Color::FromRGB(0xC9C1D9);
const Color kConfirm = Color::FromRGB(0x2BB673);

// Takes an unsigned char so that bytes of 128 and above stay positive, match no range and get
// escaped.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string QzRateView::VersionCodeText(int versionCode) { return fmt::format("{}", versionCode); }

std::string QzRateView::StoreLink(const std::string& appleId) {
    std::string link = kStoreLinkPrefix;
    for (unsigned char c : appleId) {
        // Works byte by byte: "12/3" is appended as "12%2F3". The two-digit format keeps the
        // leading zero of small bytes, and an empty id leaves the bare prefix.
        if (IsUnreserved(c))
            link += static_cast<char>(c);
        else
            link += fmt::format("%{:02X}", c);
    }
    return link;
}

void QzRateView::ShowView() {
    // The default of -1 stands for a flag that was never written. Testing it first spares a rated
    // player the loading display and the request.
    if (engine::Prefs::GetInt(kRatedKey, -1) == 1) {
        engine::Log::Info("{}rated already; not offered", kLogPrefix);
        return;
    }
    RegisterTemplate();
    QzSDKCommon::ShowLoading();
    auto fail = [](const std::string& reply) {
        QzSDKCommon::HideLoading();
        engine::Log::Info("{}rating configuration request failed: {}", kLogPrefix, reply);
    };
    std::string url = FrameConst::CommonServerHost() + kRatePath;
    // When the request cannot be started, `fail` is called by hand, so the loading display is
    // taken down on this path too.
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(std::move(url), "", OnConfigReply, fail)))
        fail(SdkUtil::kNoHost);
}

// The loading display goes first, because each of the checks below may return early.
void QzRateView::OnConfigReply(const std::string& reply) {
    QzSDKCommon::HideLoading();
    ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
    if (!envelope.ok()) {
        engine::Log::Info("{}rating configuration refused: code {} {}", kLogPrefix, envelope.code, envelope.message);
        return;
    }
    // A good reply without data ends here and leaves the earlier rateModel in place.
    if (envelope.data.is_null()) return;
    auto model = QzRateModel::FromJson(envelope.data);
    if (!model) {
        engine::Log::Info("{}rating configuration unreadable", kLogPrefix);
        return;
    }
    // Stored before the switch is tested, so a configuration that is switched off also replaces
    // the earlier one. The page later reads its texts and store id from here.
    rateModel = std::move(model);
    if (!rateModel->isOn()) return;

    int versionCode = Platform::PlatformUtil::GetInstance().GetVersionCode();
    if (!rateModel->AllowsVersion(VersionCodeText(versionCode))) {
        engine::Log::Info("{}version {} not asked", kLogPrefix, versionCode);
        return;
    }

    // The whole local date: the same day of the year a year later is another day.
    int today = static_cast<int>(DateTime::Now().DayNumber());
    // Runs on the first decision of a new day, and also when the clock was set back, since any
    // difference counts. The daily count restarts while the total goes on.
    if (engine::Prefs::GetInt(kResetDayKey, -1) != today) {
        engine::Prefs::SetInt(kResetDayKey, today);
        engine::Prefs::SetInt(kDayCountKey, 0);
        dayCount = 0;
    }
    // Storage is the authority: both mirrors are reloaded before the limits are tested and before
    // OnEnable adds to them.
    dayCount = engine::Prefs::GetInt(kDayCountKey, 0);
    totalCount = engine::Prefs::GetInt(kTotalCountKey, 0);
    engine::Log::Info("{}shown today {}, ever {}", kLogPrefix, dayCount, totalCount);

    // The counts hold earlier showings, so a limit of 2 lets the page open at 0 and 1 and refuses
    // at 2. A limit of 0 refuses from the start, and -1 skips the test.
    if (rateModel->totalLimit != -1 && totalCount >= rateModel->totalLimit) return;
    if (rateModel->dayLimit != -1 && dayCount >= rateModel->dayLimit) return;
    SDKUIManager::Instance().ShowView(SceneCommonType::RateView, nullptr, -1);
}

void QzRateView::Awake() {
    if (btn_ok) btn_ok->onClick().AddListener([this] { OnOKClick(); });
    if (btn_close) btn_close->onClick().AddListener([this] { CloseView(); });
    // The index is captured by value, so the star at index 0 reports 1 and the one at index 4
    // reports 5. A star without an image or a button is passed over.
    for (int i = 0; i < kStars; ++i)
        if (auto* star = img_stars[i].get())
            if (auto* button = star->GetComponent<engine::ui::Button>())
                button->onClick().AddListener([this, i] { OnStartClick(i + 1); });
    // rateStar starts at kStars, so the page opens with the full row lit.
    PaintStars();
}

void QzRateView::OnEnable() {
    QzCommonView::OnEnable();
    // A showing is counted when the page is enabled, not when it is decided, so a page that never
    // opens uses up no limit. The mirrors must have been loaded by OnConfigReply, or the values
    // saved below would overwrite the stored ones.
    ++dayCount;
    ++totalCount;
    engine::Prefs::SetInt(kDayCountKey, dayCount);
    engine::Prefs::SetInt(kTotalCountKey, totalCount);
    if (rateModel) {
        if (titleText) titleText->SetText(rateModel->title);
        if (contentText) contentText->SetText(rateModel->content);
    }
}

void QzRateView::OnStartClick(int num) {
    if (num == rateStar) return;
    rateStar = num;
    PaintStars();
}

void QzRateView::PaintStars() {
    for (int i = 0; i < kStars; ++i) {
        auto* star = img_stars[i].get();
        if (!star) continue;
        // With rateStar 3, indexes 0 to 2 are lit and 3 and 4 are grey.
        bool lit = i < rateStar;
        star->SetSprite(lit ? img_star : img_star_grey);
        star->SetColor(lit ? starColor : starGreyColor);
    }
}

void QzRateView::OnOKClick() {
    if (rateStar >= kStoreStars) {
        std::string link = StoreLink(rateModel ? rateModel->appleId : std::string());
        if (!engine::Application::OpenURL(link)) engine::Log::Warning("{}store link not opened", kLogPrefix);
    }
    QzToastView::Show(LanguageManager::Ins().GetTextByKey(kThanksKey), false, kThanksSeconds);
    if (!isLockView) Destroy();
    // Written for a low rating too, and also when the store link failed or a locked page stayed
    // open. From then on ShowView stops at its first check.
    engine::Prefs::SetInt(kRatedKey, 1);
}

// Leaves the rated flag alone, but the showing was already counted in OnEnable, so a dismissal
// still uses up part of the limits.
void QzRateView::CloseView() {
    if (!isLockView) Destroy();
}

void QzRateView::ConnectStartup() {
    RegisterTemplate();
    // Changes one member of a copy and puts the whole set back, so the other hooks keep their
    // values.
    Platform::PlatformHooks hooks = Platform::PlatformHooks::Get();
    hooks.openRateGuide = [] { QzRateView::ShowView(); };
    Platform::PlatformHooks::Set(std::move(hooks));
}

void QzRateView::RegisterTemplate() {
    // Both start-up and ShowView come through here; the test keeps the template from being
    // registered twice.
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) { BuildTemplate(root); });
}

void QzRateView::BuildTemplate(GameObject& root) {
    QzViewLayout::PageCanvas(root);
    // The type is known before the page first becomes active (the banner is taken under it).
    auto* page = root.AddComponent<QzRateView>();
    page->sceneType = SceneCommonType::RateView;
    QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);

    GameObject* panel = QzViewLayout::Panel(&root, "Panel", {920, 860}, {0, 40}, QzViewLayout::kCard, 64)->gameObject();
    // A gold badge with a star crowns the panel.
    GameObject* badge = QzViewLayout::Panel(panel, "Badge", {200, 200}, {0, 430}, QzViewLayout::kAccent, 100)->gameObject();
    auto* badgeStar = QzViewLayout::Node(badge, "Star", {120, 120})->AddComponent<engine::ui::Image>();
    badgeStar->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Heart, 128));
    badgeStar->SetColor(Color::FromRGB(0xFFFFFF));
    badgeStar->SetRaycastTarget(false);

    page->titleText = QzViewLayout::Label(panel, "Title", "", 60, QzViewLayout::kInk, {820, 90}, {0, 250});
    page->titleText->SetFontStyle(engine::ui::FontStyle::Bold);
    page->contentText =
        QzViewLayout::Label(panel, "Content", "", 42, QzViewLayout::kSoftInk, {800, 150}, {0, 120});

    page->img_star = SpriteFactory::MakeIcon(SpriteFactory::Icon::Star, 160);
    // Both looks share one sprite, so the tints alone tell a lit star from a grey one.
    page->img_star_grey = page->img_star;
    page->starColor = kStarLit;
    page->starGreyColor = kStarGrey;
    GameObject* stars = QzViewLayout::Node(panel, "Stars", {820, 160}, {0, -60});
    for (int i = 0; i < kStars; ++i) {
        // The offsets are -320, -160, 0, 160 and 320; stars 150 wide leave gaps of 10. The 2 is
        // the middle index of five, so another kStars would need another centre.
        GameObject* star = QzViewLayout::Node(stars, fmt::format("Star{}", i + 1), {150, 150},
                                              {static_cast<float>((i - 2) * 160), 0});
        auto* image = star->AddComponent<engine::ui::Image>();
        image->SetPreserveAspect(true);
        // Awake looks this button up on the star's object to attach the click; without it the star
        // could not be chosen.
        star->AddComponent<engine::ui::Button>();
        page->img_stars[i] = image;
    }

    auto* ok = QzViewLayout::Panel(panel, "OkButton", {560, 140}, {0, -280}, kConfirm, 70);
    page->btn_ok = ok->gameObject()->AddComponent<engine::ui::Button>();
    auto* okLabel = QzViewLayout::Label(ok->gameObject(), "Label", "", 54, QzViewLayout::kText, {520, 120});
    okLabel->SetFontStyle(engine::ui::FontStyle::Bold);
    okLabel->gameObject()->AddComponent<LanguageText>()->LanguageKey = kConfirmKey;

    auto* close = QzViewLayout::Panel(panel, "CloseButton", {96, 96}, {400, 370}, QzViewLayout::kCardButton, 48);
    page->btn_close = close->gameObject()->AddComponent<engine::ui::Button>();
    auto* cross = QzViewLayout::Node(close->gameObject(), "Icon", {44, 44})->AddComponent<engine::ui::Image>();
    cross->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Cross, 64));
    cross->SetColor(QzViewLayout::kSoftInk);
    cross->SetRaycastTarget(false);
}

}  // namespace Zorvik::Marlo::QzSDK
