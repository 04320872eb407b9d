/*
 * Keeps a list of enabled layout controllers and re-runs layout for the ones that are dirty or
 * whose signature changed. The end-of-frame hook calls RebuildPending, which climbs from each
 * changed controller to the top of its group chain and rebuilds that whole subtree. Each rebuild
 * then records fresh signatures for the live controllers in the subtree, so those reached later in
 * the same pass are normally skipped. Forced rebuilds take the same route but start at exactly the
 * given object.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {

// Accepts null, so the content of an emptied Ref can be passed straight in.
bool Live(Component* c) { return c && c->isActiveAndEnabled(); }

// Visits children before the object's own components, so a group adding up its children reads
// totals already updated for this axis.
void Calculate(GameObject* go, int axis) {
    if (!go->activeInHierarchy()) return;
    for (auto& child : go->children()) Calculate(child.get(), axis);
    for (auto& owned : go->components()) {
        if (!Live(owned.get())) continue;
        if (auto* e = TypeCast<ILayoutElement>(owned.get())) {
            if (axis == 0)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        }
    }
}

void Control(GameObject* go, int axis) {
    if (!go->activeInHierarchy()) return;
    // Self controllers first: a group lays out its children in the rect it ends up with.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& owned : go->components()) {
            if (!Live(owned.get())) continue;
            // Pass 0 takes the controllers that size their own object and pass 1 the rest.
            auto* c = TypeCast<ILayoutController>(owned.get());
            if (!c || c->controlsSelf() != (pass == 0)) continue;
            if (axis == 0)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    }
    for (auto& child : go->children()) Control(child.get(), axis);
}

bool HasLiveGroup(GameObject* go) {
    for (auto* g : go->GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) return true;
    return false;
}

// The top of the chain of layout groups that `rect` is sized by.
RectTransform* LayoutRoot(RectTransform* rect) {
    // Starts from `rect` even if it has no group itself. With A > B > C and live groups on A and
    // B, C leads to A; if B has no live group, the climb stops at C.
    GameObject* go = rect->gameObject();
    while (go->parent() && go->parent()->rectTransform() && HasLiveGroup(go->parent())) go = go->parent();
    return go->rectTransform();
}

}  // namespace

LayoutRebuilder::LayoutRebuilder() {
    world_ = World::CurrentOrNull();
    // Without a current world no hook is added, and pending work runs only when RebuildPending is
    // called.
    if (world_) hookId_ = world_->AddFrameHook(World::Phase::EndOfFrame, [this] { RebuildPending(); });
}

LayoutRebuilder::~LayoutRebuilder() {
    // The hook captures this, so it must not outlive the service.
    if (world_ && hookId_) world_->RemoveFrameHook(hookId_);
}

// The returned pointer points into entries_ and is invalid once entries are added or erased.
LayoutRebuilder::Entry* LayoutRebuilder::Find(const Component* component) {
    for (auto& e : entries_)
        if (e.component.get() == component) return &e;
    return nullptr;
}

// Registering twice keeps a single entry and marks it dirty. A new entry also starts dirty, so its
// initial signature of 0 is never relied on to trigger the first layout.
void LayoutRebuilder::Register(Component* component, ILayoutController* controller) {
    if (Entry* e = Find(component)) {
        e->dirty = true;
        return;
    }
    entries_.push_back({Ref<Component>(component), controller, 0, true});
}

void LayoutRebuilder::Unregister(Component* component) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.component || e.component.get() == component; });
}

void LayoutRebuilder::MarkDirty(Component* component) {
    if (Entry* e = Find(component)) e->dirty = true;
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    // Makes RebuildPending return at once if a layout callback calls it during this rebuild.
    rebuilding_ = true;
    GameObject* go = root->gameObject();
    Calculate(go, 0);
    Control(go, 0);
    // Heights are calculated only after widths are set, so a height may depend on the final width.
    Calculate(go, 1);
    Control(go, 1);
    rebuilding_ = false;
    ++rebuilds_;
    RecordSignatures(root);
}

void LayoutRebuilder::RecordSignatures(RectTransform* root) {
    GameObject* top = root->gameObject();
    for (auto& e : entries_) {
        Component* c = e.component.get();
        if (!Live(c)) continue;
        GameObject* go = c->gameObject();
        if (!go->IsChildOf(top)) continue;
        // Taken after layout because signatures include rect sizes that the rebuild itself may
        // change; an earlier value would look like a new change in the next pass.
        e.signature = e.controller->LayoutSignature();
        e.dirty = false;
    }
}

void LayoutRebuilder::RebuildPending(RectTransform* under) {
    if (rebuilding_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.component; });
    // Widened to the top of the group chain, because the groups above `under` can decide its size.
    RectTransform* scopeRoot = under ? LayoutRoot(under) : nullptr;
    // Entries may be added while rebuilding (a controller enabled by a layout callback); walk
    // by index and re-find after each rebuild.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Component* c = entries_[i].component.get();
        if (!Live(c)) continue;
        RectTransform* rt = c->rectTransform();
        if (!rt) continue;
        if (scopeRoot && !rt->gameObject()->IsChildOf(scopeRoot->gameObject())) continue;
        uint64_t sig = entries_[i].controller->LayoutSignature();
        if (!entries_[i].dirty && sig == entries_[i].signature) continue;
        Rebuild(LayoutRoot(rt));
        // The rebuild may have changed the list, so the index is trusted only if it still holds
        // the same component.
        if (i < entries_.size() && entries_[i].component.get() == c) entries_[i].dirty = false;
    }
}

// Does not climb to the groups above `layoutRoot`. If its size changes, their signatures differ
// and the frame pass picks them up.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    // A detached tree (template building) is inactive and has nothing to lay out yet.
    if (World* w = layoutRoot->gameObject()->world()) w->Service<LayoutRebuilder>().Rebuild(layoutRoot);
}

// Only sets flags, on each registered controller under the top of the chain; the first one rebuilt
// clears the flag for the other live ones.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    World* w = rect->gameObject()->world();
    if (!w) return;
    auto& self = w->Service<LayoutRebuilder>();
    RectTransform* root = LayoutRoot(rect);
    GameObject* top = root->gameObject();
    for (auto& e : self.entries_)
        if (Component* c = e.component.get(); c && c->gameObject()->IsChildOf(top)) e.dirty = true;
}

}  // namespace engine::ui
