#pragma once
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Sends an event to handler components by interface. Only active, enabled components count.
//
//     ExecuteEvents::Execute<IPointerClickHandler>(go, data);                  // go itself
//     ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(go, data);         // nearest handler
//     ExecuteEvents::Execute<IDragHandler>(go, data, [](IDragHandler& h, PointerEventData& e) {...});
//
// Handlers may destroy or deactivate objects while an event runs; components gone by the time
// their turn comes are skipped.
class ExecuteEvents {
public:
    // The call each interface's event makes (what Execute uses without an explicit function).
    template <typename Handler>
    static void Call(Handler& h, PointerEventData& e) {
        if constexpr (std::is_same_v<Handler, IPointerDownHandler>) h.OnPointerDown(e);
        else if constexpr (std::is_same_v<Handler, IPointerUpHandler>) h.OnPointerUp(e);
        else if constexpr (std::is_same_v<Handler, IPointerClickHandler>) h.OnPointerClick(e);
        else if constexpr (std::is_same_v<Handler, IPointerEnterHandler>) h.OnPointerEnter(e);
        else if constexpr (std::is_same_v<Handler, IPointerExitHandler>) h.OnPointerExit(e);
        else if constexpr (std::is_same_v<Handler, IInitializePotentialDragHandler>) h.OnInitializePotentialDrag(e);
        else if constexpr (std::is_same_v<Handler, IBeginDragHandler>) h.OnBeginDrag(e);
        else if constexpr (std::is_same_v<Handler, IDragHandler>) h.OnDrag(e);
        else if constexpr (std::is_same_v<Handler, IEndDragHandler>) h.OnEndDrag(e);
        else if constexpr (std::is_same_v<Handler, IScrollHandler>) h.OnScroll(e);
        else if constexpr (std::is_same_v<Handler, ISelectHandler>) h.OnSelect(e);
        else if constexpr (std::is_same_v<Handler, IDeselectHandler>) h.OnDeselect(e);
        else static_assert(sizeof(Handler) == 0, "no default call for this handler; pass one");
    }

    // Calls `fn` on every handler of `target` itself; true when there was one.
    template <typename Handler, typename Fn>
    static bool Execute(GameObject* target, PointerEventData& data, Fn&& fn) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> found;
        for (auto& c : target->components())
            if (c->isActiveAndEnabled() && TypeCast<Handler>(c.get())) found.emplace_back(c.get());
        for (auto& ref : found) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (auto* h = TypeCast<Handler>(c)) fn(*h, data);
        }
        return !found.empty();
    }
    template <typename Handler>
    static bool Execute(GameObject* target, PointerEventData& data) {
        return Execute<Handler>(target, data, [](Handler& h, PointerEventData& e) { Call<Handler>(h, e); });
    }

    // True when `go` has an active, enabled handler of this kind.
    template <typename Handler>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (c->isActiveAndEnabled() && TypeCast<Handler>(c.get())) return true;
        return false;
    }

    // `root` or its nearest ancestor that handles this kind (null: none).
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = go->parent())
            if (CanHandle<Handler>(go)) return go;
        return nullptr;
    }

    // Executes on the nearest handler at or above `root`; answers that object (null: none).
    template <typename Handler, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Fn&& fn) {
        GameObject* handler = GetEventHandler<Handler>(root);
        if (handler) Execute<Handler>(handler, data, std::forward<Fn>(fn));
        return handler;
    }
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data) {
        GameObject* handler = GetEventHandler<Handler>(root);
        if (handler) Execute<Handler>(handler, data);
        return handler;
    }
};

}  // namespace engine::ui
