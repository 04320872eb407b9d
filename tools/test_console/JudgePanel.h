#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Zorvik::Marlo::QzSDK {
struct LoginInfo;
}

// The test console's diagnostics panel: each time it is shown it asks the native layer for
// the login record again and shows the product, the account's country, the app version and
// the account's creation time, and read-only switches for the review status and the feature
// flags of the mini-games, boxes and balance. Hidden, it shows nothing.
class JudgePanel : public engine::Component {
public:
    static constexpr int kTextRows = 5;
    static constexpr int kSelectRows = 9;
    // Labels of the switches.
    static constexpr const char* kReviewOn = "In review";
    static constexpr const char* kReviewOff = "Released";
    static constexpr const char* kFlagOn = "On";
    static constexpr const char* kFlagOther = "Off";
    static constexpr const char* kBalanceOff = "Balance hidden";
    static constexpr const char* kBalanceOn = "Balance shown";
    static constexpr const char* kBalanceOther = "Balance other";
    // The names of the switch rows (shown beside each toggle by the scene).
    static constexpr std::array<const char*, kSelectRows> kSelectNames = {
        "mstatus", "Checkin", "LuckyScratch", "LuckyWheel", "Slot", "Openbox__popup", "Openbox__bubble",
        "Openbox__offline", "Balance"};

    // Each row's first child holds the text that is set.
    std::vector<engine::Ref<engine::GameObject>> texts;
    // Each row holds a toggle with a text label among its children.
    std::vector<engine::Ref<engine::GameObject>> selects;

    // Fills the rows from a login record; nothing without one.
    void Reset(const Zorvik::Marlo::QzSDK::LoginInfo* info);
    // The label a switch row shows for value v.
    static std::string SelectLabel(int row, int32_t value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetRowText(int row, const std::string& text);
};
