#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// Reusable copies of templates (erase effects, toasts): shown objects are activated and
// deactivated instead of built and destroyed. A template is named by its registered path.
class SimplePool {
public:
    static constexpr int DefaultSize = 3;
    static constexpr const char* kRootName = "SimplePool";

    // The copies of one template.
    class Pool {
    public:
        Pool(std::string templatePath, int initialQty, engine::Transform* parent);

        // A waiting copy (copies destroyed meanwhile are skipped), or a new one.
        engine::GameObject* Spawn(engine::Vector3 pos, float rotationZ);
        // Back to the waiting copies; a copy already waiting is left alone.
        void Despawn(engine::GameObject* obj);
        int StackCount() const { return static_cast<int>(inactive_.size()); }
        bool Owns(int instanceId) const { return memberIds_.count(instanceId) != 0; }
        void DestroyAll();

    private:
        int nextId_ = 1;
        std::deque<engine::Ref<engine::GameObject>> inactive_;
        std::vector<engine::Ref<engine::GameObject>> active_;
        std::set<int> memberIds_;
        std::set<int> waitingIds_;
        std::string template_;
        engine::Ref<engine::Transform> parent_;
        bool hasParent_ = false;
    };

    // `qty` copies made and put away at once, under `newParent` (the pool's root object when
    // absent). Answers the copies.
    static std::vector<engine::GameObject*> Preload(const std::string& source, int qty,
                                                    engine::Transform* newParent = nullptr);
    static engine::GameObject* Spawn(const std::string& source, engine::Vector3 pos, float rotationZ = 0);
    static engine::GameObject* Spawn(const std::string& source) { return Spawn(source, {}, 0); }
    // The component T of a copy (null when the copy has none).
    template <typename T>
    static T* Spawn(const std::string& source, engine::Vector3 pos, float rotationZ = 0) {
        engine::GameObject* go = Spawn(source, pos, rotationZ);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Returns a copy to its pool; an object no pool made is destroyed (with a log line).
    static void Despawn(engine::GameObject* obj);
    static int GetStackCount(const std::string& source);
    static void ClearPool();

private:
    static std::map<std::string, Pool>& Pools();
    static engine::Transform* Root();
};
