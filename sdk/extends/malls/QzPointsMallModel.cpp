#include "sdk/extends/malls/QzPointsMallModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/ReplyEnvelope.h"
#include "foundation/SdkUtil.h"
#include "sdk/core/startup/FrameConst.h"
#include "sdk/extends/framework/QzSDKExtends.h"
#include "sdk/extends/score/UserScoreInfo.h"
#include "sdk/extends/tasks/NoviceTaskModel.h"
#include "sdk/rewards/withdraw/QzWithdrawUtils.h"

namespace Zorvik::Marlo::QzSDKExtends {

namespace {

constexpr const char* kLogPrefix = "[QzPointsMallModel] ";

bool Settled(int32_t transferStatus) { return transferStatus == 2 || transferStatus == 3 || transferStatus == 4; }

void Refuse(const ExtendsModelBase::Listener& listener) {
    if (listener) listener->OnFail(ExtendsModelBase::kBlank);
}

}  // namespace

void QzPointsMallModel::Show(Listener caller) {
    if (!QzSDKExtends::SceneEntrance(ExtendsSceneType::PointsMall) || ViewIsShow(ExtendsSceneType::PointsMall)) {
        Refuse(caller);
        return;
    }
    listener = caller;
    sceneType = ExtendsSceneType::PointsMall;
    ReqStar([] { Instance().OnRecord(); }, [caller] { Refuse(caller); });
}

void QzPointsMallModel::Show(int32_t level) {
    SetGameLevel(level);
    Show(Listener());
}

void QzPointsMallModel::SetGameLevel(int32_t level) { UserScoreInfo::SetGameLevel(level); }

void QzPointsMallModel::ReqStar(Callback success, Callback fail) {
    ShowLoading();
    ReqAdRebateInfo([success, fail](std::optional<QzWithdrawPage> record) {
        HideLoading();
        if (!record) {
            if (fail) fail();
            return;
        }
        double coin = record->coin;
        Instance().commonData = std::move(*record);
        UserScoreInfo::UpdateScore(coin);
        if (success) success();
    });
}

void QzPointsMallModel::OnRecord() {
    if (newUserAmount || engine::Prefs::GetInt(kEnvelopeSettledKey, 0) == 1) {
        ShowView();
        return;
    }
    Listener caller = listener;
    QzSDK::QzWithdrawUtils::GetWithdrawRecord(
        QzSDK::QzWithdrawType::new_user_envelope,
        [](const QzSDK::QzWithdrawUtils::Record& records) { Instance().OnRecords(records.beanList); },
        // No records, no page: the caller hears of it as of any other failure.
        [caller] {
            HideLoading();
            Refuse(caller);
        });
}

void QzPointsMallModel::OnRecords(const std::vector<QzInvitationAdWithdrawRecord_beanList>& rows) {
    if (!rows.empty()) {
        newUserRecord = rows.front();
        if (Settled(newUserRecord->transferStatus)) engine::Prefs::SetInt(kEnvelopeSettledKey, 1);
        ShowView();
        return;
    }
    ShowLoading();
    Listener caller = listener;
    NoviceTaskModel::Instance().ReqNewUserEnvelope(
        [](const QzSDK::QzNewUserAmount& amount) {
            HideLoading();
            QzPointsMallModel& self = Instance();
            const auto& coinInfo = UserScoreInfo::coinInfo();
            // Without the bonus pool's rate there are no mall units to offer the envelope in.
            if (!coinInfo || coinInfo->rate <= 0) {
                engine::Log::Info("{}no coin rate: the page opens without the envelope", kLogPrefix);
                self.ShowView();
                return;
            }
            QzSDK::QzNewUserAmount offered = amount;
            offered.cash = amount.cash / coinInfo->rate;
            self.newUserAmount = std::move(offered);
            self.ShowView();
        },
        [caller](int code, const std::string&) {
            HideLoading();
            if (code == kNoEnvelopeCode) {
                Instance().ShowView();
                return;
            }
            Refuse(caller);
        });
}

void QzPointsMallModel::ReqAdRebateInfo(std::function<void(std::optional<QzWithdrawPage>)> finish) {
    auto onReply = [finish](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        std::optional<QzWithdrawPage> record = envelope.ok() ? QzWithdrawPage::FromJson(envelope.data) : std::nullopt;
        if (!record) {
            engine::Log::Info("{}no page record: code {} {}", kLogPrefix, envelope.code, envelope.message);
            if (finish) finish(std::nullopt);
            return;
        }
        UserScoreInfo::UpdateScore(record->coin);
        if (finish) finish(std::move(record));
    };
    auto onFail = [finish](const std::string& error) {
        engine::Log::Info("{}page record request failed: {}", kLogPrefix, error);
        if (finish) finish(std::nullopt);
    };
    std::string url = QzSDK::FrameConst::ServerHost() + kPagePath;
    if (!SdkUtil::StartOnHost(SdkUtil::SendGetRequest(std::move(url), std::nullopt, onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

void QzPointsMallModel::Sign(std::function<void(int32_t day, bool signResult)> success) {
    auto onReply = [success](const std::string& reply) {
        ReplyEnvelope envelope = ReplyEnvelope::Read(reply);
        const nlohmann::json& data = envelope.data;
        if (!envelope.ok() || !data.is_object()) {
            engine::Log::Info("{}sign-in refused: code {} {}", kLogPrefix, envelope.code, envelope.message);
            return;
        }
        RebateSign sign;
        if (auto it = data.find(wire::malls::kDay); it != data.end() && it->is_number_integer())
            sign.day = it->get<int32_t>();
        if (auto it = data.find(wire::malls::kSignResult); it != data.end() && it->is_boolean())
            sign.signResult = it->get<bool>();
        if (success) success(sign.day, sign.signResult);
    };
    auto onFail = [](const std::string& error) { engine::Log::Info("{}sign-in request failed: {}", kLogPrefix, error); };
    std::string url = QzSDK::FrameConst::ServerHost() + kSignPath;
    if (!SdkUtil::StartOnHost(SdkUtil::SendGetRequest(std::move(url), std::nullopt, onReply, onFail)))
        onFail(SdkUtil::kNoHost);
}

int32_t QzPointsMallModel::showTime() { return engine::Prefs::GetInt(kShowTimeKey, 0); }
void QzPointsMallModel::SetShowTime(int32_t value) { engine::Prefs::SetInt(kShowTimeKey, value); }

}  // namespace Zorvik::Marlo::QzSDKExtends
