#include "sdk/extends/notices/NoticesFeature.h"

#include "engine/core/Resources.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/extends/notices/QzAnnounceModel.h"
#include "sdk/extends/notices/QzAnnounceView.h"
#include "sdk/extends/notices/QzNoticeTipsModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature NoticesFeature::Describe() {
    QzSDK::Feature feature;
    feature.name = "announcements";
    feature.extendsPages.push_back(
        {ExtendsSceneType::Announce, {QzAnnounceView::kTemplatePath, QzSDK::SDKResConfig::kDefaultSortingLayer}});
    feature.Operation<OpenAnnounce>(kOpenAnnounce, [](std::shared_ptr<QzSDK::SDKViewLifeListener> listener) {
        QzAnnounceModel::Instance().Show(std::move(listener));
    });
    feature.connect = [] {
        engine::Resources::RegisterTemplate(QzAnnounceView::kTemplatePath,
                                            [](engine::GameObject& root) { QzAnnounceView::BuildTemplate(root); });
        QzSDK::StartupHooks hooks = QzSDK::QzSDK::startupHooks();
        hooks.noticeMarquee = [](const QzSDK::QzAnnounceMarqueeConfig& marquee) {
            QzNoticeTipsModel::Instance().ReqCallBack(marquee);
        };
        QzSDK::QzSDK::SetStartupHooks(std::move(hooks));
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
