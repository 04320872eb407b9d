#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
class RectTransform;
class World;
}  // namespace engine

namespace engine::ui {

class ILayoutController;

// Runs layout. A rebuild of a subtree calculates sizes children-first and sets them
// parents-first, widths before heights: every ILayoutElement calculates its horizontal input,
// every ILayoutController sets widths (self controllers such as ContentSizeFitter before the
// object's layout group), then the same for heights.
//
// As a World service it keeps the enabled layout controllers and, at Phase::EndOfFrame
// (before rendering), rebuilds those whose signature changed since their last rebuild — a
// setting, their rect size, a child added, removed, activated or resized — once each, from
// the top of their chain of nested groups. A forced rebuild records the signatures it leaves,
// so the frame pass does not redo (or undo) it.
class LayoutRebuilder {
public:
    LayoutRebuilder();
    ~LayoutRebuilder();
    LayoutRebuilder(const LayoutRebuilder&) = delete;
    LayoutRebuilder& operator=(const LayoutRebuilder&) = delete;

    // Lays out `layoutRoot` and everything below it now, so rect() reads are right at once.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Asks for the layout containing `rect` to be rebuilt at the end of the frame.
    static void MarkLayoutForRebuild(RectTransform* rect);

    // Rebuilds now every layout whose inputs changed (the end-of-frame pass). With `under`,
    // only controllers inside its subtree or in the chain of groups above it.
    void RebuildPending(RectTransform* under = nullptr);

    // Called by controllers as they are enabled and disabled.
    void Register(Component* component, ILayoutController* controller);
    void Unregister(Component* component);
    void MarkDirty(Component* component);

    int rebuildCount() const { return rebuilds_; }

private:
    struct Entry {
        Ref<Component> component;
        ILayoutController* controller = nullptr;
        uint64_t signature = 0;
        bool dirty = true;
    };
    Entry* Find(const Component* component);
    void Rebuild(RectTransform* root);
    // Stores the current signatures of the controllers below `root`.
    void RecordSignatures(RectTransform* root);

    std::vector<Entry> entries_;
    World* world_ = nullptr;
    int hookId_ = 0;
    int rebuilds_ = 0;
    bool rebuilding_ = false;
};

}  // namespace engine::ui
