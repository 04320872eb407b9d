#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCast.h"

namespace engine {

class World;

// A node of the scene: a name, an active flag, an ordered list of children (which it owns) and
// its components (which it owns; the first is always its Transform or RectTransform).
class GameObject : public Object {
public:
    // A new object in the current world, at the scene root or under `parent`.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a RectTransform, for UI.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
    // A detached object (not in any scene) for template building; no callbacks run until it
    // is attached. The caller owns it.
    static std::unique_ptr<GameObject> CreateDetached(std::string name, bool ui = false);

    ~GameObject() override;

    std::string name;

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // A child built in place (a convenience for templates and code-built screens).
    GameObject* AddChild(std::string name, bool ui = true);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    GameObject* FindChild(std::string_view path) const;
    // Moves under `parent` (nullptr: the scene root) as the last child. With worldPositionStays
    // the world placement is kept; otherwise the local placement is.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    // Removes, then inserts at `index`, clamped to [0, count-1] of the siblings.
    void SetSiblingIndex(int index);
    bool IsChildOf(const GameObject* ancestor) const;
    World* world() const { return world_; }
    bool inScene() const { return world_ != nullptr; }

    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    bool markedForDestroy() const { return markedForDestroy_; }

    // Calls ReceiveMessage on every component until one handles it.
    bool SendMessage(std::string_view method, const std::string& argument = {});

    // The first active object with this name, or path ("Canvas/Panel/Button") from a root.
    static GameObject* Find(std::string_view nameOrPath);

private:
    friend class World;
    friend class Component;
    friend void Destroy(Object*, float);
    friend void DestroyImmediate(Object*);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* AttachInstance(std::unique_ptr<GameObject>, Transform*, bool);

    explicit GameObject(std::string name, bool ui);
    Component* AttachComponent(std::unique_ptr<Component> component);
    void ComponentAdded(Component* c);
    void RefreshActive();
    void Activate();
    void Deactivate();
    void SetWorld(World* world);
    void Adopt(std::unique_ptr<GameObject> child, int index);
    std::unique_ptr<GameObject> Detach();
    void RunDestroyCallbacks();
    void MarkDeadTree();
    void RemoveComponent(Component* c);
    bool ParentActive() const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    World* world_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
    bool markedForDestroy_ = false;
    bool destroying_ = false;
};

// Marks an object (or component) for destruction at the end of the frame, or after a delay of
// scaled time. It stays usable until then.
void Destroy(Object* object, float delaySeconds = 0);
// Destroys at once (callbacks run now). Prefer Destroy.
void DestroyImmediate(Object* object);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <typename T> T* FindObjectOfType(bool includeInactive = false);
template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- template definitions ----

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        // Swapping a plain Transform for a RectTransform keeps the placement.
        static_assert(std::is_same_v<T, RectTransform>, "only RectTransform may replace the Transform");
        if (auto* rt = rectTransform()) return rt;
        auto rect = std::make_unique<RectTransform>();
        rect->gameObject_ = this;  // placing it reads the parent's rect through the object
        rect->localRotation_ = transform_->localRotation_;
        rect->localScale_ = transform_->localScale_;
        rect->SetLocalPosition(transform_->localPosition_);
        transform_ = rect.get();
        components_[0] = std::move(rect);
        Transform::NotePlacementChange();
        return static_cast<RectTransform*>(transform_);
    } else {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* typed = component.get();
        AttachComponent(std::move(component));
        return typed;
    }
}

template <typename T> T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroying_)
            if (auto* t = TypeCast<T>(c.get())) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroying_)
            if (auto* t = TypeCast<T>(c.get())) out.push_back(t);
    return out;
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && inScene()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto visit = [&](auto& self, const GameObject* go) -> void {
        if (!includeInactive && !go->activeInHierarchy_ && go->inScene()) return;
        for (auto* t : go->GetComponents<T>()) out.push_back(t);
        for (auto& child : go->children_) self(self, child.get());
    };
    visit(visit, this);
    return out;
}

template <typename T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (auto* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

std::vector<GameObject*> SceneRoots();

template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (auto* root : SceneRoots())
        for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <typename T> T* FindObjectOfType(bool includeInactive) {
    for (auto* root : SceneRoots())
        if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
