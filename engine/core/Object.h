#pragma once
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; emptied when the object is destroyed.
struct Life {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything that lives in the scene (game objects and components).
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    // True once the object is gone for good (destroyed, callbacks run).
    bool IsDestroyed() const { return life_->object == nullptr; }

protected:
    void MarkDead() { life_->object = nullptr; }

private:
    template <typename T>
    friend class Ref;
    std::shared_ptr<detail::Life> life_;
    int instanceId_;
};

// A weak handle to a scene object: reads as empty once the object is destroyed, so it is safe
// to keep anywhere (listeners, requests, other objects). Use `if (ref)` before use.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* object) : ptr_(object) {  // NOLINT: implicit from a live pointer
        if (object) life_ = static_cast<const Object*>(object)->life_;
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    T* get() const { return (life_ && life_->object) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { life_.reset(); ptr_ = nullptr; }

    // Two handles are equal when they name the same object (both empty counts as equal).
    template <typename U>
    bool operator==(const Ref<U>& o) const { return static_cast<const void*>(get()) == static_cast<const void*>(o.get()); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
