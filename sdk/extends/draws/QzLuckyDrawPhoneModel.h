#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Draws.h"
#include "sdk/extends/draws/LazadaUtils.h"
#include "sdk/extends/draws/LuckyDrawRules.h"
#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The activity as the page reads it from the configuration's `config` text.
struct LuckyDrawPhone {
    std::string title;
    std::string phoneTitle, phoneIcon;
    std::string lazadaTitle, lazadaIcon;
    std::vector<LotteryProbability> lotteryProbabilities;
    // The shopping campaign's switch (1: on).
    bool lazadaOn = false;
    // Total: nullopt when the text is not an object or a member has the wrong type.
    static std::optional<LuckyDrawPhone> Parse(const std::string& config);
};

// The configuration reply's data, with the campaign step's result.
struct LuckyDrawData {
    std::string config;
    std::string gameCode;
    int32_t id = 0;
    std::string prdId;
    int32_t showLazada = 0;
    LazadaBean lazadaBean;
};

// The lucky draw: fetches the activity and, when its switch is on, a shopping campaign, then
// opens the page. The counts and dates live in preferences (LuckyDrawRules).
class QzLuckyDrawPhoneModel : public ViewModel<QzLuckyDrawPhoneModel, LuckyDrawData> {
public:
    static constexpr const char* kLog = "[QzLuckyDrawPhoneModel] ";
    static constexpr const char* kRefused = "lucky draw unavailable";

    // The prize names of the last opened page (the guide, the ticker and the rules read them).
    std::string title1, title2;

    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;

private:
    void Lazada(bool isShowLazada, std::function<void(const LazadaBean&)> finish);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The rules page: opened without a request.
class QzLuckyDrawPhoneRuleModel : public ViewModel<QzLuckyDrawPhoneRuleModel> {
public:
    void Show(Listener listener) override;
    void ReqStar(Callback, Callback) override {}
};

}  // namespace Zorvik::Marlo::QzSDKExtends
