#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::ui {

namespace {
// Walks the groups from `go` up, calling `visit` on each enabled one until it answers false
// or a group ignores its parents.
template <typename Fn>
void ForGroups(const GameObject* go, Fn&& visit) {
    for (; go; go = go->parent())
        for (auto* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g) || g->ignoreParentGroups()) return;
        }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForGroups(go, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

// Alpha and interactable do not decide what a pointer hits, so they are not noted as scene changes.
void CanvasGroup::SetBlocksRaycasts(bool on) { World::SetSceneField(blocksRaycasts_, on); }
void CanvasGroup::SetIgnoreParentGroups(bool on) { World::SetSceneField(ignoreParentGroups_, on); }

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
    return ok;
}

}  // namespace engine::ui
