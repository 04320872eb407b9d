#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Settings for a whole subtree: alpha multiplies every graphic below (nested groups multiply),
// interactable false disables every Selectable below, blocksRaycasts false lets pointer hits
// through every graphic below. ignoreParentGroups stops the groups above from counting.
// A disabled group counts for nothing.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    // The combined effect of the groups at and above `go`.
    static float EffectiveAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);

    // The same answers for one object asked every frame: the groups at and above it are found
    // once and kept until the world's structure changes (a group added, removed, enabled or
    // disabled, or the object moved in the tree); their settings are read at every call.
    class Chain {
    public:
        bool AllowsInteraction(const GameObject* go);

    private:
        const std::vector<CanvasGroup*>& Groups(const GameObject* go);
        std::vector<CanvasGroup*> groups_;  // nearest first, in component order
        const GameObject* of_ = nullptr;
        std::uint64_t version_ = 0;
    };

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
