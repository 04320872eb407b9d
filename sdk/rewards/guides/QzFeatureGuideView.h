#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "sdk/core/config/SceneType.h"
#include "sdk/rewards/guides/QzGuideBaseView.h"

namespace Zorvik::Marlo::QzSDK {

// What the one-time guides of the extension pages share: the hand, the step text box, the host
// object currently lifted, and the seen flag that keeps a finished guide from opening again.
class QzFeatureGuideView : public QzGuideBaseView {
public:
    static constexpr float kHandDelaySeconds = 0.1f;

    // Set in the page template.
    engine::Ref<engine::GameObject> guideHand;
    engine::Ref<engine::RectTransform> guideTextBg;
    engine::Ref<engine::ui::Text> guideText;
    engine::Ref<engine::GameObject> showItem;

    static bool Seen(const char* seenKey);
    // The order to open a guide at above `host`: 0 (no guide) when it was seen or the host's
    // canvas is at order 0.
    static int OrderAbove(const char* seenKey, const engine::GameObject* host);
    // Opens the guide page of `type` at `sortingOrder`; its component, or nullptr.
    template <typename Guide>
    static Guide* Open(SceneCommonType type, int sortingOrder);

    virtual void OnNextGuideClick() = 0;
    void CloseView();
    // Rebuilds the text box's layout at once, so the box fits the new text.
    void RefreshLayoutRebuilder();

protected:
    void SetStepText(const std::string& key);
    void SetTextBoxAt(engine::Vector2 position);
    // Lifts a host object above the dim layer (layer 1) as the one shown; Unlift drops it.
    void Lift(engine::GameObject* go);
    void Unlift();
    // The hand lifted at `layer`, on `target` and pulsing.
    void PointHandAt(engine::GameObject* target, int layer);
    void HideHand();
    void Finish(const char* seenKey);
    // Binds the template's tap-to-advance control.
    static void BindAdvance(engine::ui::Button* advance, QzFeatureGuideView* page);
    // The template every feature guide shares: the dim page (tapped to advance when
    // `advances`), the guide's component of `type`, the step text box at `textAt` when given,
    // and the hand. Answers the component for what a guide adds of its own.
    template <typename Guide>
    static Guide* BuildGuidePage(engine::GameObject& root, SceneCommonType type, bool advances,
                                 std::optional<engine::Vector2> textAt);

    static engine::GameObject* OpenPage(SceneCommonType type, int sortingOrder);

private:
    void FillPage(engine::GameObject& root, SceneCommonType type, engine::ui::Button* advance,
                  std::optional<engine::Vector2> textAt);
    static engine::ui::Button* PageOf(engine::GameObject& root, bool advances);
};

template <typename Guide>
Guide* QzFeatureGuideView::BuildGuidePage(engine::GameObject& root, SceneCommonType type, bool advances,
                                          std::optional<engine::Vector2> textAt) {
    engine::ui::Button* advance = PageOf(root, advances);
    auto* page = root.AddComponent<Guide>();
    page->FillPage(root, type, advance, textAt);
    return page;
}

template <typename Guide>
Guide* QzFeatureGuideView::Open(SceneCommonType type, int sortingOrder) {
    Guide::RegisterTemplate();
    engine::GameObject* go = OpenPage(type, sortingOrder);
    return go ? go->GetComponent<Guide>() : nullptr;
}

}  // namespace Zorvik::Marlo::QzSDK
