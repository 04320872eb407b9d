#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "sdk/core/config/QzEnterSdkConfig.h"
#include "sdk/extends/framework/ViewModel.h"

namespace Zorvik::Marlo::QzSDKExtends {

// The announcement pop-up's model: the text comes with the extension configuration; the page
// opens unless the player ticked "don't show again" on this very text (its hash is the seen
// mark, kept on the device).
class QzAnnounceModel : public ViewModel<QzAnnounceModel> {
public:
    // Storage key of the seen mark: the hash of the last text closed with the tick set. Its
    // presence is its own (a text whose hash is 0 is not seen until it is marked).
    static constexpr const char* kSeenKey = "qz_announce_seen";

    // The announcement on display.
    std::optional<QzSDK::QzPopUpAnnounceConfig> popUpAnnounce;

    void Show(Listener listener) override;
    void ReqStar(Callback success, Callback fail) override;

    // A 32-bit hash of the text's bytes, the same in every run (FNV-1a).
    static uint32_t Hash(std::string_view text);
    static bool IsSeen(std::string_view text);
    static void MarkSeen(std::string_view text);

private:
    void OnConfig(const QzSDK::QzEnterSdkConfig* config);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
