#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Forward.h"
#include <nlohmann/json_fwd.hpp>

#include "sdk/extends/offerwall/QzIntegralWallConfig.h"

namespace Zorvik::Marlo::QzSDKExtends {

class QzIntegralWallView;

// One partner app's row on the offerwall: its icon and a line per task, whose button installs
// or opens the app, claims a finished task (after an advert when the task asks) or shows it
// received. A row whose tasks are all settled hides.
class QzIntegralWallItem : public engine::Component {
public:
    // Child names of a task line.
    static constexpr const char* kAmountName = "Amount";
    static constexpr const char* kTitleName = "Title";
    static constexpr const char* kIconName = "Icon";
    static constexpr const char* kButtonName = "Button";
    static constexpr const char* kLabelName = "Label";
    static constexpr const char* kProgressName = "Progress";
    static constexpr int kFixedChildren = 3;
    static constexpr const char* kAmountPrefix = "+";
    static constexpr const char* kReceivedKey = "offerwall_received";
    static constexpr const char* kInstallKey = "offerwall_install";
    static constexpr const char* kGoKey = "offerwall_go";
    static constexpr const char* kClaimKey = "offerwall_claim";
    static constexpr const char* kAdPlacement = "IntegralWall";
    static constexpr const char* kClaimLogPrefix = "[QzIntegralWallItem] claim failed: ";
    // Report keys.
    static constexpr const char* kProductKey = "prdId";
    static constexpr const char* kTaskKey = "taskId";
    static constexpr const char* kStatusKey = "status";
    static constexpr const char* kEntranceKey = "entrance";
    // The link of OpenGame: a link with parameters already (the marker) gets the first set.
    static constexpr const char* kLinkMarker = "?";
    static constexpr const char* kInvitePrefix = "invite_";
    static constexpr const char* kInviteSuffix = "";

    engine::Ref<engine::Transform> task_content;
    engine::TemplateBuilder taskItem;
    QzIntegralItem integralItem;
    engine::Ref<QzIntegralWallView> _wallView;
    engine::Color installColor, claimColor, goColor, receivedColor;
    std::shared_ptr<engine::render::Sprite> installBg, claimBg, goBg, receivedBg, coinIcon, moneyIcon;
    int32_t takedNumber = 0;
    bool isWithdraw = false;

    void ShowContent(QzIntegralWallView* wallView, const QzIntegralItem& item);
    void OpenGame(const std::string& entrance, int32_t id);
    void OnClaim(const std::string& prdid, int32_t taskId, engine::ui::Button* btn, engine::ui::Text* progress,
                 int32_t taskCount);
    using Done = std::function<void()>;
    void OnCoinTake(const std::string& prdid, int32_t taskId, Done success, Done fail);
    void OnPointTake(const std::string& prdid, int32_t taskId, Done success, Done fail);

    // The link OpenGame hands the native layer.
    static std::string GameLink(const QzIntegralItem& item, const std::string& inviteCode, const std::string& gamePrdId);

    static void BuildTemplate(engine::GameObject& root);
    static void BuildTaskLine(engine::GameObject& root);

private:
    void Claim(const std::string& path, const std::string& prdid, int32_t taskId,
               std::function<void(const nlohmann::json& data)> read, Done success, Done fail);
};

}  // namespace Zorvik::Marlo::QzSDKExtends
