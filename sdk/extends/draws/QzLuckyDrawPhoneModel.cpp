#include "sdk/extends/draws/QzLuckyDrawPhoneModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "foundation/JsonFields.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/platform/PlatformUtil.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace dr = wire::draws;

namespace {

bool ReadCell(const nlohmann::json& j, LotteryProbability& c) {
    return JsonFields::Read(j, "Id", c.Id) && JsonFields::Read(j, "Icon", c.Icon) && JsonFields::Read(j, "Des", c.Des) &&
           JsonFields::Read(j, "RewardType", c.RewardType) && JsonFields::Read(j, "RewardCount", c.RewardCount) &&
           JsonFields::Read(j, "Chance", c.Chance);
}

bool ReadData(const nlohmann::json& data, LuckyDrawData& out) {
    if (!data.is_object()) return false;
    return JsonFields::Read(data, dr::kConfig, out.config) && JsonFields::Read(data, dr::kGameKey, out.gameCode) &&
           JsonFields::Read(data, dr::kId, out.id) && JsonFields::Read(data, dr::kPrdId, out.prdId) &&
           JsonFields::Read(data, dr::kShowLazada, out.showLazada);
}

}  // namespace

std::optional<LuckyDrawPhone> LuckyDrawPhone::Parse(const std::string& config) {
    auto json = JsonFields::ParseObject(config);
    if (!json) return std::nullopt;
    LuckyDrawPhone out;
    int32_t lazadaSwitch = 0;
    // The switch is on only for the integer 1; any other value switches it off.
    if (auto it = json->find(dr::kCampaignSwitch); it != json->end() && it->is_number_integer())
        lazadaSwitch = it->get<int64_t>() == 1 ? 1 : 0;
    bool ok = JsonFields::Read(*json, dr::kTitle, out.title) && JsonFields::Read(*json, dr::kPhoneTitle, out.phoneTitle) &&
              JsonFields::Read(*json, dr::kPhoneIcon, out.phoneIcon) &&
              JsonFields::Read(*json, dr::kLazadaTitle, out.lazadaTitle) &&
              JsonFields::Read(*json, dr::kLazadaIcon, out.lazadaIcon) &&
              JsonFields::ReadList(*json, dr::kCells, out.lotteryProbabilities, ReadCell);
    if (!ok) return std::nullopt;
    out.lazadaOn = lazadaSwitch == 1;
    return out;
}

void QzLuckyDrawPhoneModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::LuckyDrawPhone) || ViewIsShow(ExtendsSceneType::LuckyDrawPhone)) {
        if (caller) caller->OnFail(kRefused);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::LuckyDrawPhone;
    ReqStar([] { QzLuckyDrawPhoneModel::Instance().ShowView(); },
            [caller] {
                if (caller) caller->OnFail(kRefused);
            });
}

void QzLuckyDrawPhoneModel::ReqStar(Callback success, Callback fail) {
    ShowLoading();
    std::weak_ptr<int> alive = alive_;
    std::string body = nlohmann::json{{ReplyEnvelope::kDataKey, {{dr::kGameKey, dr::kGameValue}}}}.dump();
    auto onReply = [alive, success, fail](const std::string& text) {
        if (alive.expired()) return;
        ReplyEnvelope envelope = ReplyEnvelope::Read(text);
        LuckyDrawData data;
        std::optional<LuckyDrawPhone> activity;
        if (envelope.ok() && ReadData(envelope.data, data)) activity = LuckyDrawPhone::Parse(data.config);
        if (!activity) {
            HideLoading();
            engine::Log::Info("{}{}", kLog, envelope.ok() ? std::string("unreadable configuration") : envelope.message);
            if (fail) fail();
            return;
        }
        Instance().Lazada(activity->lazadaOn, [alive, data, success](const LazadaBean& bean) mutable {
            if (alive.expired()) return;
            data.lazadaBean = bean;
            Instance().commonData = std::move(data);
            if (success) success();
            HideLoading();
        });
    };
    auto onFail = [alive, fail](const std::string& error) {
        if (alive.expired()) return;
        engine::Log::Info("{}{}", kLog, error);
        HideLoading();
        if (fail) fail();
    };
    if (!SdkUtil::StartOnHost(SdkUtil::SendPostRequest(QzSDK::FrameConst::ServerHost() + wire::kLuckyDrawConfigRoute,
                                                       std::move(body), onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

void QzLuckyDrawPhoneModel::Lazada(bool isShowLazada, std::function<void(const LazadaBean&)> finish) {
    std::string gaid = Platform::PlatformUtil::HasInstance() ? Platform::PlatformUtil::GetInstance().GetAdId() : "";
    if (!isShowLazada || gaid.empty() || LuckyDrawRules::lazadaCount() >= 1) {
        finish({});
        return;
    }
    const auto& login = QzSDK::FrameConst::loginInfo;
    const std::string country = login ? login->accountDto.countryCode : "";
    LazadaUtils::RatRequest(gaid, country, [finish](const LazadaBean& answer) {
        if (!answer.show || !Platform::PlatformUtil::HasInstance()) {
            finish(answer);
            return;
        }
        LazadaBean bean = answer;
        const std::string macro = Platform::PlatformUtil::GetInstance().GetLazadaMacro(bean.token, bean.eventId);
        for (std::string* url : {&bean.impressionTrackingUrl, &bean.deeplink, &bean.clickUrl, &bean.clickTrackingUrl})
            *url += macro;
        SdkUtil::PingUrl(bean.impressionTrackingUrl);
        finish(bean);
    });
}

void QzLuckyDrawPhoneRuleModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::LuckyDrawPhoneRule) ||
        ViewIsShow(ExtendsSceneType::LuckyDrawPhoneRule)) {
        if (caller) caller->OnFail(QzLuckyDrawPhoneModel::kRefused);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::LuckyDrawPhoneRule;
    ShowView();
}

}  // namespace Zorvik::Marlo::QzSDKExtends
