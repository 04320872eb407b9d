/*
 * Describes the announcement page and its opening operation to the feature registry, and on
 * connecting routes the start-up marquee to the notice tips model. The models are looked up at the
 * time of each call, not captured here.
 */
#include "sdk/extends/notices/NoticesFeature.h"

#include "sdk/core/startup/StartupHooks.h"
#include "sdk/extends/notices/QzAnnounceModel.h"
#include "sdk/extends/notices/QzAnnounceView.h"
#include "sdk/extends/notices/QzNoticeTipsModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature NoticesFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "announcements";
    feature.Page(ExtendsSceneType::Announce, {QzAnnounceView::kTemplatePath, QzSDK::SDKResConfig::kDefaultSortingLayer},
                 QzAnnounceView::BuildTemplate);
    feature.Answer(kOpenAnnounce, [](QzSDK::PageListener listener) { QzAnnounceModel::Instance().Show(std::move(listener)); });
    feature.connect = [] {
        // The current hooks are fetched, one is changed and the whole set is put back, so hooks
        // set earlier by others are kept.
        QzSDK::StartupHooks hooks = QzSDK::StartupHooks::Get();
        hooks.noticeMarquee = [](const QzSDK::QzAnnounceMarqueeConfig& marquee) {
            QzNoticeTipsModel::Instance().ReqCallBack(marquee);
        };
        QzSDK::StartupHooks::Set(std::move(hooks));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
