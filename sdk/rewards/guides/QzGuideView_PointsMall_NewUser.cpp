/*
 * Forces a tap on the convert button when the player can afford the first new-user offer. ShowView
 * tests only that there are groups; Start applies the full test of OfferDue and closes the page if
 * it fails. Otherwise Start raises the first group, and PointLater arms the button after a delay.
 * The seen key is written only in that button's callback.
 */
#include "sdk/rewards/guides/QzGuideView_PointsMall_NewUser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "sdk/rewards/guides/GuideHooks.h"
#include "sdk/rewards/guides/GuideLayout.h"

namespace Zorvik::Marlo::QzSDK {

QzGuideView_PointsMall_NewUser* QzGuideView_PointsMall_NewUser::ShowView(const PointsMallNewUserHost& pointsMallView) {
    if (pointsMallView.GroupItemList.empty()) return nullptr;
    int c = OrderAbove(kSeenKey, pointsMallView.page.get());
    if (c == 0) return nullptr;
    auto* guide = Open<QzGuideView_PointsMall_NewUser>(SceneCommonType::GuideView_PointsMall_NewUser, c + 1);
    if (guide) {
        guide->pointsMallView = pointsMallView;
        guide->SetHost(pointsMallView.page.get());
    }
    return guide;
}

bool QzGuideView_PointsMall_NewUser::OfferDue(const PointsMallNewUserHost& host) {
    const GuideHooks& hooks = GuideHooks::Get();
    auto amount = hooks.firstNewUserAmount ? hooks.firstNewUserAmount() : std::nullopt;
    auto coins = hooks.playerCoins ? hooks.playerCoins() : std::nullopt;
    // An unknown price or balance counts as not due. Equality is enough: a price of 300 is due
    // with 300 coins, not with 299. empty() is tested before front(), which needs an element.
    return amount && coins && *amount <= *coins && !host.GroupItemList.empty() && host.GroupItemList.front() &&
           host.firstResetType == kNewUserResetType && host.convertBtn;
}

void QzGuideView_PointsMall_NewUser::Start() {
    HideHand();
    if (!OfferDue(pointsMallView)) {
        CloseView();
        return;
    }
    item = pointsMallView.GroupItemList.front();
    ShowObject(item.get(), 1);
    ShowObject(guideHand.get(), 1);
    StartCoroutine(PointLater());
}

engine::Task QzGuideView_PointsMall_NewUser::PointLater() {
    co_await engine::Seconds(kHandDelaySeconds);
    // Fetched again after the wait, because the button OfferDue saw may be gone by now.
    auto* convert = pointsMallView.convertBtn.get();
    if (!convert) {
        engine::Log::Info("[QzGuideView_PointsMall_NewUser] the convert button went");
        // Start raised this item with ShowObject, so both endings in this method take its canvas
        // off before closing.
        RemoveCanvasComponent(item.get());
        CloseView();
        co_return;
    }
    PointHandAt(convert->gameObject(), 2);
    ShowButton(convert, [this] {
        engine::Prefs::SetInt(kSeenKey, 1);
        RemoveCanvasComponent(item.get());
        HideHand();
        CloseView();
    });
}

void QzGuideView_PointsMall_NewUser::RegisterTemplate() { RegisterTemplateOnce<QzGuideView_PointsMall_NewUser>(); }

void QzGuideView_PointsMall_NewUser::BuildTemplate(engine::GameObject& root) {
    BuildGuidePage<QzGuideView_PointsMall_NewUser>(root,
        SceneCommonType::GuideView_PointsMall_NewUser, false, std::nullopt);
}

}  // namespace Zorvik::Marlo::QzSDK
