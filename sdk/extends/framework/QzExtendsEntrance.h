#pragma once
#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Seam.h"
#include "sdk/core/config/SceneType.h"

namespace engine {
class GameObject;
namespace ui {
class Animation;
}
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

using QzSDK::ExtendsSceneType;

class QzExtendsEntrance;

// What the families register for the entrance buttons at connect, by page type: the button's
// row (show and click steps) and how the feature opens without a listener; and the offerwall's
// home pop-up.
struct ExtendsEntrances : engine::Seam<ExtendsEntrances> {
    struct Row {
        std::function<void(QzExtendsEntrance&)> show;   // after the gate opened the button
        std::function<void(QzExtendsEntrance&)> click;  // the tap
    };
    // An offer of the offerwall as its badge and home pop-up read it (the offerwall hands its
    // offers over; its other entry kinds it leaves out).
    struct WallOffer {
        std::string prdId;
        std::optional<int32_t> taskCount;  // the length of its task list; none without a list
        std::string homeImage;
        bool invited = false;  // an invitation offer
        std::string pkgName;
        int64_t index = 0;     // its place in the offerwall's order
    };

    std::map<ExtendsSceneType, Row> rows;
    std::map<ExtendsSceneType, std::function<void()>> opens;
    // Opens the home pop-up featuring one offer.
    std::function<void(const WallOffer&)> openHome;
};

// The one entrance button of the extensions: it shows itself exactly when the gate lets its
// page type in, and then runs its row's show step (badge, entrance-show report); a tap runs the
// row's click step (report, open). A type without a row shows (by its gate) but reports and
// opens nothing. Families open each other through Open.
//
// The badge is two children found by name: `light` (an animation) and `tips` (a marker).
class QzExtendsEntrance : public engine::Component {
public:
    static constexpr const char* kLightName = "light";
    static constexpr const char* kTipsName = "tips";
    // Storage keys of the badges.
    static constexpr const char* kPointsMallTipsKey = "qz_entrance_points_mall_tips";
    static constexpr const char* kItemDicKey = "qz_entrance_item_dic";
    static constexpr const char* kItemShowListKey = "qz_entrance_item_show_list";

    using WallOffer = ExtendsEntrances::WallOffer;
    using Row = ExtendsEntrances::Row;

    // Opens the feature registered for `type`; answers false (doing nothing) when none is.
    static bool Open(ExtendsSceneType type);

    // What installed and invitation offers add to their place: the pop-up features the others
    // first.
    static constexpr int64_t kInstalledIndexBonus = 1'000'000;

    ExtendsSceneType sceneType = ExtendsSceneType::None;
    engine::Ref<engine::ui::Animation> light;
    engine::Ref<engine::GameObject> tips;
    // The offerwall's badge: offer id to its task count as last acknowledged, the offers
    // featured in the current home pop-up cycle, and whether the badge is due.
    std::map<std::string, int> itemDic;
    std::vector<std::string> itemShowList;
    bool showTips = false;

    // Shows or hides the button by the gate; when shown, the row's show step.
    void FlushUI();
    // The tap: the row's click step.
    void OpenView();

    // The points mall's badge, at most once per installation: shown when the first
    // new-user-envelope withdrawal has been paid out.
    void ShowPointsMallTips();
    void HidePointsMallTips();
    // The offerwall's badge and home pop-up from its offers: a new offer, or a known one whose
    // task count changed, makes the badge due; offers with a home picture are the pop-up's
    // candidates (not on the install day).
    void ShowIntegralWallTips(const std::vector<WallOffer>& offers);
    // The offerwall's badge when due (and any offer is known).
    void ShowTips();
    // At most once a run: features the first candidate not featured in this cycle (all
    // featured: the first, and a new cycle starts).
    void ShowHomeView(const std::vector<WallOffer>& candidates);
    // Acknowledges the offerwall's badge: stores the counts and hides it.
    void ClearIntegralWallTips();

    void ShowBadge();
    void HideBadge();

protected:
    void Awake() override;

private:
    void FindBadge();

    bool flushing_ = false;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
