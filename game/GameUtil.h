#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "engine/ui/RaycastResult.h"
#include "foundation/EventCenter.h"

class GuideMask;

// The overlay layer of the game scene, above the screens: the modal dialog, the short loading
// cover, toasts, the guide spotlight and delayed calls. It hosts the delayed tasks of Scheduler
// and creates the game's toast channel (the default channel).
//
// The spotlight blocks the board (GameManager::canPlay false) from the moment it is asked for;
// hiding it gives play back only when a spotlight was up and no level intro still blocks, so
// the many callers that hide it on every click never unblock the board by accident. A spotlight
// whose target is hidden goes away with it.
class GameUtil : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/GameUtil";
    static constexpr const char* kModalTemplatePath = "UI/ModalDialog";
    // Children of the modal dialog.
    static constexpr const char* kModalContent = "Card/Content";
    static constexpr const char* kModalCancel = "Card/Cancel";
    static constexpr const char* kModalConfirm = "Card/Confirm";
    static constexpr float kToastSeconds = 1.3f;
    static constexpr float kLoadingSeconds = 3;
    static constexpr int kTopSiblingIndex = 1000;
    // Sorting of the overlay's own canvas and of the dialog's, above every screen.
    static constexpr int kOverlaySortingOrder = 500;
    static constexpr int kModalSortingOrder = 600;

    static engine::Ref<GameUtil> Instance;

    engine::Ref<GuideMask> guideMask;
    engine::Ref<engine::GameObject> loading;
    std::map<std::string, bool> shownGuides;
    std::string currentGuide;  // empty: none
    engine::Ref<engine::GameObject> modal;

    // Builds the overlay (mask with its hand marker, loading cover) under `parent`.
    static GameUtil* Create(engine::Transform* parent);
    static void BuildTemplate(engine::GameObject& root);
    static void BuildModalTemplate(engine::GameObject& root);

    void ShowModal(const std::string& content, std::function<void()> confim, bool showCancel);
    void Delay(float duration, std::function<void()> action);
    void ShowGuideMask(engine::GameObject* target, const std::string& name, float delay);
    void HideGuideMask();
    bool HasShowGuideMask(const std::string& name) const;
    const std::string& GetCurGuide() const { return currentGuide; }
    // A spotlight is asked for (shown, or waiting for its delay) and blocks the board.
    bool IsGuideBlocking() const { return guideBlocking_; }
    void ShowToast(const std::string& text);
    // True (and nothing else) while the cover is already up.
    bool ShowLoading();
    void HideLoading();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task IEDelay(float duration, std::function<void()> action);
    void RevealGuide(int generation);
    // Shows the spotlight while nothing lies over its target, and takes it down (the board free)
    // while something does: a page the player is using stays usable.
    void FollowGuideCover();
    // Whether a tap at the target's centre reaches the target (the spotlight itself aside).
    bool GuideTargetUncovered() const;

    bool guideBlocking_ = false;
    bool guideRevealDue_ = false;
    // Kept between frames: the cover check casts every frame while a spotlight is due.
    mutable std::vector<engine::ui::RaycastResult> guideHits_;
    int guideGeneration_ = 0;
    // The reward gateway's toasts and guide closing.
    EventCenter::Handle toastHandle_;
    EventCenter::Handle hideGuideHandle_;
    engine::Ref<engine::GameObject> guideTarget_;
};
