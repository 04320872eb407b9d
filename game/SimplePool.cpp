#include "game/SimplePool.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"

namespace {
engine::Ref<engine::GameObject>& RootObject() {
    static engine::Ref<engine::GameObject> root;
    static engine::StaticReset reset([] { root = engine::Ref<engine::GameObject>(); });
    return root;
}

std::string LastSegment(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

SimplePool::Pool::Pool(std::string templatePath, int /*initialQty*/, engine::Transform* parent)
    : template_(std::move(templatePath)), parent_(parent), hasParent_(parent != nullptr) {}

engine::GameObject* SimplePool::Pool::Spawn(engine::Vector3 pos, float rotationZ) {
    while (!inactive_.empty()) {
        engine::Ref<engine::GameObject> next = inactive_.front();
        inactive_.pop_front();
        if (!next || next->markedForDestroy()) continue;  // destroyed elsewhere meanwhile
        waitingIds_.erase(next->GetInstanceID());
        active_.push_back(next);
        next->transform()->SetPosition(pos);
        next->transform()->SetEulerAngles({0, 0, rotationZ});
        next->SetActive(true);
        return next.get();
    }
    engine::Transform* parent = hasParent_ ? parent_.get() : nullptr;
    // Under the parent the placement is kept as local placement (the world one is not kept).
    engine::GameObject* copy = engine::Instantiate(template_, parent, false);
    if (!copy) return nullptr;
    if (parent) {
        copy->transform()->SetLocalPosition(pos);
        copy->transform()->SetLocalRotationZ(rotationZ);
    } else {
        copy->transform()->SetPosition(pos);
        copy->transform()->SetEulerAngles({0, 0, rotationZ});
    }
    copy->name = fmt::format("{} ({})", LastSegment(template_), nextId_++);
    memberIds_.insert(copy->GetInstanceID());
    return copy;
}

void SimplePool::Pool::Despawn(engine::GameObject* obj) {
    if (!obj) return;
    int id = obj->GetInstanceID();
    if (waitingIds_.count(id)) return;  // already put away: queuing it twice would hand it out twice
    obj->SetActive(false);
    for (auto it = active_.begin(); it != active_.end(); ++it)
        if (it->get() == obj) {
            active_.erase(it);
            break;
        }
    inactive_.push_back(engine::Ref<engine::GameObject>(obj));
    waitingIds_.insert(id);
}

void SimplePool::Pool::DestroyAll() {
    for (auto& go : inactive_)
        if (go) engine::Destroy(go.get());
    for (auto& go : active_)
        if (go) engine::Destroy(go.get());
    inactive_.clear();
    active_.clear();
    waitingIds_.clear();
}

std::map<std::string, SimplePool::Pool>& SimplePool::Pools() {
    static std::map<std::string, Pool> pools;
    static engine::StaticReset reset([] { pools.clear(); });
    return pools;
}

engine::Transform* SimplePool::Root() {
    auto& root = RootObject();
    if (!root) root = engine::Ref<engine::GameObject>(engine::GameObject::Create(kRootName));
    return root->transform();
}

std::vector<engine::GameObject*> SimplePool::Preload(const std::string& source, int qty, engine::Transform* newParent) {
    if (!newParent) newParent = Root();
    auto& pools = Pools();
    auto it = pools.find(source);
    if (it == pools.end()) it = pools.emplace(source, Pool(source, qty, newParent)).first;
    std::vector<engine::GameObject*> copies;
    for (int i = 0; i < qty; ++i)
        if (auto* copy = it->second.Spawn({}, 0)) copies.push_back(copy);
    for (auto* copy : copies) it->second.Despawn(copy);
    return copies;
}

engine::GameObject* SimplePool::Spawn(const std::string& source, engine::Vector3 pos, float rotationZ) {
    auto& pools = Pools();
    auto it = pools.find(source);
    if (it == pools.end()) it = pools.emplace(source, Pool(source, DefaultSize, nullptr)).first;
    return it->second.Spawn(pos, rotationZ);
}

void SimplePool::Despawn(engine::GameObject* obj) {
    if (!obj) return;
    for (auto& [path, pool] : Pools())
        if (pool.Owns(obj->GetInstanceID())) {
            pool.Despawn(obj);
            return;
        }
    engine::Log::Info("SimplePool: '{}' was not made by a pool; destroyed", obj->name);
    engine::Destroy(obj);
}

int SimplePool::GetStackCount(const std::string& source) {
    if (source.empty()) return 0;
    auto it = Pools().find(source);
    return it == Pools().end() ? 0 : it->second.StackCount();
}

void SimplePool::ClearPool() {
    for (auto& [path, pool] : Pools()) pool.DestroyAll();
    Pools().clear();
}
