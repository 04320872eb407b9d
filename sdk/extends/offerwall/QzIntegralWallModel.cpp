/*
 * Fetches the wall's configuration, turns it into an ordered list of entries and opens the wall
 * once that list is there. Show checks the scene gate, ReqStar runs the request under a loading
 * sign, ReqConfig posts and parses, and Order merges apps and other walls into what becomes
 * commonData. The parsed configuration also stays in integralWallConfig, where the rows look up
 * how the wall pays. The request callbacks do nothing once alive_ has expired.
 */
#include "sdk/extends/offerwall/QzIntegralWallModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/ConfigManager.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDKExtends {

void QzIntegralWallModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::IntegralWall) || ViewIsShow(ExtendsSceneType::IntegralWall)) {
        if (caller) caller->OnFail(kBlank);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::IntegralWall;
    // The view opens only from the success callback, so a failed request leads to OnFail and no
    // page.
    ReqStar([this] { ShowView(); },
            [caller] {
                if (caller) caller->OnFail(kBlank);
            });
}

// The target is stored before the request starts, so it is in place when the view opens. The
// listener is empty, so a refusal reaches nobody.
void QzIntegralWallModel::Show(const std::string& target) {
    targetPrdid = target;
    Show(Listener{});
}

void QzIntegralWallModel::ReqStar(Callback success, Callback fail) {
    SetReqCallBack(std::move(success), std::move(fail));
    ShowLoading();
    std::weak_ptr<int> alive = alive_;
    ReqConfig(
        [this, alive](const Entries& entries) {
            if (alive.expired()) return;
            HideLoading();
            // Stored before the success callback, since that callback opens the view.
            commonData = entries;
            ReqSuccessCallback();
        },
        [this, alive](const std::string&) {
            if (alive.expired()) return;
            HideLoading();
            ReqFailCallback();
        });
}

void QzIntegralWallModel::ReqConfig(EntriesAction success, FailAction fail) {
    std::string adId = Platform::PlatformUtil::GetInstance().GetAdId();
    nlohmann::json body{{ReplyEnvelope::kDataKey, {{wire::offerwall::kGaidKey, adId}}}};
    std::weak_ptr<int> alive = alive_;
    auto onReply = [this, alive, success, fail](const std::string& reply) {
        if (alive.expired()) return;
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        if (!envelope.ok()) {
            engine::Log::Info("[QzIntegralWallModel] refused: code {} {}", envelope.code, envelope.message);
            if (fail) fail(envelope.message);
            return;
        }
        auto config = QzIntegralWallConfig::FromJson(envelope.data);
        if (!config) {
            engine::Log::Warning("[QzIntegralWallModel] the wall's configuration does not read");
            if (fail) fail(ReplyEnvelope::kMalformedMessage);
            return;
        }
        // Order works on the stored configuration and changes its app indexes, so it must run once
        // per reply; a second run would add the weights again.
        integralWallConfig = std::move(config);
        UserScoreInfo::CheckInstalledCount();
        auto& bridge = Platform::PlatformUtil::GetInstance();
        Entries entries = Order(*integralWallConfig, QzSDK::ConfigManager::Instance().offerWallItem,
                                [&bridge](const std::string& placement) { return bridge.IsOKSpinReady(placement); });
        if (success) success(entries);
    };
    auto onFail = [alive, fail](const std::string& error) {
        if (alive.expired()) return;
        engine::Log::Info("[QzIntegralWallModel] request failed: {}", error);
        if (fail) fail(error);
    };
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(QzSDK::FrameConst::ServerHost() + kConfigPath, body.dump(),
                                                       onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

QzIntegralWallModel::Entries QzIntegralWallModel::Order(QzIntegralWallConfig& config,
                                                        const std::optional<QzSDK::OKSpinPlacement>& okSpin,
                                                        const ReadyTest& isReady) {
    // Pushes an app back by weight times its count: index 1 with weight 2 and count 3 becomes 7.
    // The cast makes the product 64 bits wide.
    if (config.weight >= 1)
        for (auto& app : config.withdrawItems) {
            auto count = config.prdIdAdNumMap.find(app.prdId);
            if (count != config.prdIdAdNumMap.end())
                app.index += static_cast<int64_t>(config.weight) * count->second;
        }
    // Sorted by place through their positions, copied once into the list.
    std::vector<size_t> byIndex(config.withdrawItems.size());
    for (size_t i = 0; i < byIndex.size(); ++i) byIndex[i] = i;
    // A stable sort keeps apps with equal indexes in the order the configuration lists them.
    std::stable_sort(byIndex.begin(), byIndex.end(), [&config](size_t a, size_t b) {
        return config.withdrawItems[a].index < config.withdrawItems[b].index;
    });
    // Stays the number of apps while list grows, so a position below n is always inside the list.
    const int64_t n = static_cast<int64_t>(byIndex.size());
    Entries list;
    list.reserve(byIndex.size() + config.otherCoinWallItems.size() + 1);
    for (size_t i : byIndex) list.emplace_back(config.withdrawItems[i]);

    auto insertAt = [&list](int64_t position, QzIntegralEntry entry) {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), std::move(entry));
    };
    // The tests run left to right, so okSpin is not read when it is empty.
    bool ready = okSpin && okSpin->isShow == 1 && isReady && isReady(okSpin->Placement);
    // Remembers where the local OKSpin entry went. Left at n, it has no effect on the places
    // below, since an index of n or more is appended anyway.
    int64_t p = n;
    bool serverOkSpin = false;
    if (ready && !okSpin->image.empty()) {
        QzOtherItem entry;
        entry.image = okSpin->image;
        entry.type = kOkSpinType;
        entry.index = okSpin->index;
        p = std::max<int64_t>(okSpin->index, 0);
        if (p < n)
            insertAt(p, entry);
        else
            list.push_back(entry);
    } else if (ready) {
        // Without a local image the entry may come from the server's list instead. In the other
        // cases that list's entries of this type are skipped, so the local one is not doubled.
        serverOkSpin = true;
    }

    std::vector<const QzOtherItem*> others;
    others.reserve(config.otherCoinWallItems.size());
    for (const auto& other : config.otherCoinWallItems) others.push_back(&other);
    // Ascending order is needed because inserted counts only the entries placed so far, which must
    // all sit in front of the next one.
    std::stable_sort(others.begin(), others.end(), [](const auto* a, const auto* b) { return a->index < b->index; });
    int64_t inserted = 0;
    for (const QzOtherItem* entry : others) {
        const QzOtherItem& other = *entry;
        if (other.type == kOkSpinType && !serverOkSpin) continue;
        int64_t index = std::max<int64_t>(other.index, 0);
        // index counts apps, so the entries already in front are added. With 6 apps and OKSpin at
        // 1, an entry at 0 goes to 0; one at 2 then goes to 2 + 1 + 1 = 4, right before the third
        // app.
        int64_t position = index + inserted + (index >= p ? 1 : 0);
        if (position < n) {
            insertAt(position, other);
            ++inserted;
        } else {
            // Once one entry is appended the later ones are too, as their positions cannot be
            // lower, so the tail keeps its sorted order.
            list.push_back(other);
        }
    }
    return list;
}

}  // namespace Zorvik::Marlo::QzSDKExtends
