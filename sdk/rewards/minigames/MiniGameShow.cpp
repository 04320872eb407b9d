/*
 * Carries a mini-game from the request to open its page, through a rewarded advert before a play,
 * to the closing of the page. Show arms the model and starts its request; ReqStar fetches the
 * configuration and hands over to the model's gating. SpinClick locks the page and gives
 * PlayRewarded the outcomes that either start the play or release the lock. Nothing is stored
 * here: the state lives in the model, the page and the captured callbacks.
 */
#include "sdk/rewards/minigames/MiniGameShow.h"

#include "engine/core/Log.h"
#include "sdk/core/pages/QzToastView.h"
#include "sdk/core/pages/QzView.h"
#include "sdk/core/pages/ViewModelBase.h"
#include "sdk/core/startup/EnterSDKConfigManager.h"
#include "sdk/core/sound/AudioManager.h"
#include "sdk/core/sound/SoundName.h"
#include "sdk/core/startup/QzSDK.h"

namespace Zorvik::Marlo::QzSDK {

void MiniGameShow::Show(ViewModelBase& model, SceneType type, std::shared_ptr<SDKViewLifeListener> listener) {
    if (model.ViewIsShow(type) || !QzSDK::SceneEntrance(type)) {
        if (listener) listener->OnFail(ViewModelBase::kBlank);
        return;
    }
    model.sceneType = type;
    model.listener = listener;
    model.ReqStar(nullptr, [listener] {
        if (listener) listener->OnFail(ViewModelBase::kBlank);
    });
}

void MiniGameShow::ReqStar(ViewModelBase& model, GameCode code, Callback success, Callback fail, Callback prepare) {
    model.SetReqCallBack(std::move(success), std::move(fail));
    // The reply handler holds a bare pointer, so the model must still exist when the configuration
    // arrives.
    ViewModelBase* m = &model;
    EnterSDKConfigManager::Instance().GetConfig([m, code, prepare = std::move(prepare)](const QzEnterSdkConfig* config) {
        if (!config) {
            m->ReqFailCallback();
            return;
        }
        m->SceneConfig = EnterSDKConfigManager::Instance().GetGameSceneConfig(std::string(GameCodeName(code)));
        // Runs between the two steps: `prepare` can already read SceneConfig, and what it sets is
        // in place before the gating looks.
        if (prepare) prepare();
        m->OpenIfDue();
    });
}

void MiniGameShow::PlayRewarded(const std::string& placement, RewardedPlay play) {
    // The advert's callbacks share this flag, and the outcome is decided at the close: playFinish
    // then close runs `earned`, close alone runs `released`. Both finish events set the same flag,
    // so getting both still pays once.
    auto rewarded = std::make_shared<bool>(false);
    auto run = [](const Callback& cb) {
        if (cb) cb();
    };
    AdModel::Actions actions;
    actions[adCallbackType::loadShow] = [] {};
    actions[adCallbackType::loadFail] = [play, run] { run(play.loadFailed); };
    actions[adCallbackType::willShowFail] = [play, run] { run(play.showFailed); };
    actions[adCallbackType::playFinish] = [rewarded] { *rewarded = true; };
    actions[adCallbackType::rewardFinish] = [rewarded] { *rewarded = true; };
    actions[adCallbackType::close] = [play, run, rewarded] { run(*rewarded ? play.earned : play.released); };
    AdModel::Play(placement, AdType::reward, BannerType::size_smart, std::move(actions));
}

void MiniGameShow::PlaySound(SoundName name) {
    if (auto* audio = AudioManager::Instance()) audio->SoundPlay(std::string(SoundNameText(name)), 1);
}

void MiniGameShow::SpinClick(QzView& page, ViewModelBase& model, const std::string& placement,
                             std::function<void(QzView&)> start) {
    PlaySound(SoundName::GameEnsure);
    if (page.isLockView) return;
    model.ReportEvent_spinClick();
    if (model.IsUpLimit()) {
        QzToastView::ShowLimitTips();
        return;
    }
    // Locked before the advert is requested, so a second click meanwhile plays its sound and stops
    // at the check above.
    page.isLockView = true;
    if (!model.IsAdPlay()) {
        start(page);
        return;
    }
    // The page may be gone when the advert ends; the reference is then empty and neither the
    // unlock nor the start runs.
    engine::Ref<QzView> self(&page);
    auto unlock = [self] {
        if (auto* p = self.get()) p->isLockView = false;
    };
    RewardedPlay play;
    play.loadFailed = unlock;
    play.showFailed = unlock;
    play.released = unlock;
    play.earned = [self, start] {
        if (auto* p = self.get()) start(*p);
    };
    PlayRewarded(placement, std::move(play));
}

void MiniGameShow::ClosePage(QzView& page, ViewModelBase& model, bool isClick, const std::string& placement) {
    page.Destroy();
    page.ReportEvent_pageQuitClick();
    model.MarkShown();
    if (isClick && model.IsShowInterstitialAd())
        AdModel::Play(placement, AdType::Interstitial, BannerType::size_smart);
}

}  // namespace Zorvik::Marlo::QzSDK
