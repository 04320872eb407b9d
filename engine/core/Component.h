#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
class World;

// Base of every behaviour attached to a GameObject. Life-cycle callbacks are called by the
// engine in the order of the frame loop (see World); override the ones you need.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    RectTransform* rectTransform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return enableCalled_; }

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Coroutines run on this component and end, unresumed, when it is disabled or destroyed.
    // The task runs at once up to its first wait. Refused (empty result, warning) when inactive.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Delayed calls on scaled time. They survive disabling and end with the component.
    void Invoke(std::function<void()> fn, float delaySeconds);
    void Invoke(std::string name, std::function<void()> fn, float delaySeconds);
    void InvokeRepeating(std::string name, std::function<void()> fn, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // Messages by method name (native host messages, SendMessage). Return true when handled.
    virtual bool ReceiveMessage(std::string_view method, const std::string& argument);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class World;
    friend void Destroy(Object*, float);
    friend void DestroyImmediate(Object*);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
};

// The usual name for a scripted component.
using MonoBehaviour = Component;

}  // namespace engine
