#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::ui {

namespace {
// One group's turn in a walk from an object up: disabled groups count for nothing; the walk
// ends when `visit` answers false or the group ignores its parents.
template <typename Fn>
bool Step(const CanvasGroup& g, Fn& visit) {
    if (!g.enabled()) return true;
    return visit(g) && !g.ignoreParentGroups();
}

// Walks the groups from `go` up, calling `visit` on each enabled one.
template <typename Fn>
void ForGroups(const GameObject* go, Fn&& visit) {
    for (; go; go = go->parent())
        for (auto* g : go->GetComponents<CanvasGroup>())
            if (!Step(*g, visit)) return;
}

// ForGroups over groups already found.
template <typename Fn>
void ForKeptGroups(const std::vector<CanvasGroup*>& groups, Fn&& visit) {
    for (auto* g : groups)
        if (!Step(*g, visit)) return;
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

const std::vector<CanvasGroup*>& CanvasGroup::Chain::Groups(const GameObject* go) {
    if (of_ != go || version_ != World::structureVersion()) {
        groups_.clear();
        for (const GameObject* at = go; at; at = at->parent())
            for (const auto& c : at->components())
                if (auto* g = TypeCast<CanvasGroup>(c.get())) groups_.push_back(g);
        of_ = go;
        version_ = World::structureVersion();
    }
    return groups_;
}

bool CanvasGroup::Chain::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForKeptGroups(Groups(go), [&](const CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

}  // namespace engine::ui
