/*
 * Builds a feature whose connect step hands lookups to the UI manager, the invitation share and
 * the console log. Each lookup fetches the configuration asset when it is called, not at connect,
 * so connecting does not need the asset to exist yet. Without it they answer empty values or null.
 */
#include "sdk/extends/framework/FrameworkFeature.h"

#include "sdk/core/diagnostics/console/QzLog.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "sdk/extends/framework/SDKExtendsResConfig.h"
#include "sdk/platform/InviteShare.h"

namespace Zorvik::Marlo::QzSDKExtends {

QzSDK::Feature FrameworkFeature::Describe() {
    QzSDK::Feature feature;
    feature.id = kId;
    feature.name = "the extension framework";
    feature.connect = [] {
        QzSDK::SDKUIManager::SetExtendsResConfig([](ExtendsSceneType type) -> std::optional<QzSDK::SDKUIManager::ExtendsRow> {
            const SDKExtendsResConfig* config = SDKExtendsResConfig::Instance();
            // A missing asset and a type without a row both end as a null row, hence nullopt.
            const SDKExtendsUIConfig* row = config ? config->GetConfig(type) : nullptr;
            if (!row) return std::nullopt;
            return QzSDK::SDKUIManager::ExtendsRow{row->view, row->sortingLayer};
        });
        Platform::InviteShare::SetSource({
            [] {
                // Hands out a pointer into the asset itself, while the share contents below are
                // returned as a copy.
                SDKExtendsResConfig* config = SDKExtendsResConfig::Instance();
                return config ? &config->shareConfig : nullptr;
            },
            [] {
                const SDKExtendsResConfig* config = SDKExtendsResConfig::Instance();
                return config ? config->ShareContents : std::vector<ShareContent>{};
            },
        });
        QzSDK::QzLog::SetShareLinkIdSource([] {
            const SDKExtendsResConfig* config = SDKExtendsResConfig::Instance();
            return config ? config->shareConfig.OneLinkId_Android : std::string();
        });
    };
    return feature;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
