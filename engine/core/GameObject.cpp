// Index of this file:
//   creation          constructors, Create/CreateUI/CreateDetached, children and components
//   activation        SetActive and the enable/disable walk
//   hierarchy         world, adopting and detaching, lookups, parent and sibling order
//   messages          SendMessage and Find
//   destruction       destroy callbacks, dead trees, component removal

#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Component 0 is the Transform; it has no callbacks worth calling.
constexpr size_t kFirstBehaviour = 1;

// The non-empty parts of a '/'-separated path; a path of up to kInline parts needs no heap
// (objects are looked up by name every frame a host message arrives).
class PathParts {
public:
    // Splits without copying: the parts are views into path, so the text must outlive this object.
    // Empty parts are dropped, so "a//b/" gives "a" and "b", and "/" gives none.
    explicit PathParts(std::string_view path) {
        size_t start = 0;
        while (start <= path.size()) {
            size_t slash = path.find('/', start);
            if (slash == std::string_view::npos) slash = path.size();
            if (slash > start) Add(path.substr(start, slash - start));
            start = slash + 1;
        }
    }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](size_t i) const { return data()[i]; }
    const std::string_view* begin() const { return data(); }
    const std::string_view* end() const { return data() + count_; }

private:
    static constexpr size_t kInline = 8;
    // Up to 8 parts live in inline_. The ninth copies them to more_, which then holds all parts,
    // so begin() to end() is one unbroken range in both cases.
    const std::string_view* data() const { return count_ <= kInline ? inline_.data() : more_.data(); }
    void Add(std::string_view part) {
        if (count_ < kInline) {
            inline_[count_++] = part;
            return;
        }
        if (count_ == kInline) more_.assign(inline_.begin(), inline_.end());
        more_.push_back(part);
        ++count_;
    }
    std::array<std::string_view, kInline> inline_{};
    std::vector<std::string_view> more_;
    size_t count_ = 0;
};

PathParts SplitPath(std::string_view path) { return PathParts(path); }

// Weak copies of the child list for walks that run callbacks: a callback may add, move or destroy
// children, which would upset an iteration over the list itself.
std::vector<Ref<GameObject>> ChildRefs(const std::vector<std::unique_ptr<GameObject>>& children) {
    std::vector<Ref<GameObject>> refs;
    refs.reserve(children.size());
    for (auto& c : children) refs.emplace_back(c.get());
    return refs;
}
}  // namespace

// ---- creation ----

GameObject::GameObject(std::string n, bool ui) : name(std::move(n)) {
    std::unique_ptr<Transform> t;
    if (ui)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    // The transform becomes component 0, which the callback loops skip by starting at
    // kFirstBehaviour. components_ owns it; transform_ is a plain pointer to it.
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
    World::NoteStructureChange();
}

GameObject::~GameObject() {
    World::NoteStructureChange();
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), false));
    return AttachInstance(std::move(go), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), true));
    return AttachInstance(std::move(go), parent, false);
}

// The caller owns the tree and it belongs to no world, so no Awake or OnEnable runs until it is
// put into a scene.
std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name, bool ui) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), ui));
}

// Puts a detached tree into the scene; its callbacks run here when it ends up active.
GameObject* AttachInstance(std::unique_ptr<GameObject> go, Transform* parent, bool worldPositionStays) {
    GameObject* raw = go.get();
    // Read before attaching: with no parent yet, the local position is also the world position.
    Vector3 worldPos = raw->transform_->localPosition();
    // A detached parent (a template being built) simply takes the child along.
    if (parent)
        parent->gameObject()->Adopt(std::move(go), -1);
    else
        World::Current().AddRoot(std::move(go));
    if (worldPositionStays && parent) raw->transform_->SetPosition(worldPos);
    return raw;
}

RectTransform* GameObject::rectTransform() const { return transform_ ? transform_->asRect() : nullptr; }

GameObject* GameObject::AddChild(std::string childName, bool ui) {
    std::unique_ptr<GameObject> go(new GameObject(std::move(childName), ui));
    GameObject* raw = go.get();
    Adopt(std::move(go), -1);
    return raw;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Linked before ComponentAdded, so Awake can already use gameObject() and reach the other
    // components.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    World::NoteStructureChange();
    ComponentAdded(c);
    return c;
}

// Runs Awake and OnEnable at once on an active object. On an inactive one nothing happens yet;
// Activate later finds awoken_ unset and catches up.
void GameObject::ComponentAdded(Component* c) {
    if (!activeInHierarchy_) return;
    Ref<Component> alive(c);
    c->awoken_ = true;
    c->Awake();
    // Awake may have destroyed or disabled the component or switched the object off. If it
    // disabled and re-enabled the component, SetEnabled has already called OnEnable, and
    // enableCalled_ prevents a second call.
    if (!alive || !activeInHierarchy_ || !c->enabled_ || c->enableCalled_ || c->destroying_) return;
    c->enableCalled_ = true;
    World::NoteStructureChange();
    c->OnEnable();
    if (alive && !c->started_ && world_) world_->QueueStart(c);
}

// ---- activation ----

void GameObject::SetActive(bool active) {
    if (destroying_ || activeSelf_ == active) return;
    // This is the object's own switch. Under an inactive parent it can be on while the object
    // stays inactive.
    activeSelf_ = active;
    RefreshActive();
}

bool GameObject::ParentActive() const { return parent_ ? parent_->activeInHierarchy_ : true; }

// Compares the state the object should have with the one it has and acts on a difference alone, so
// a repeated call runs no callbacks.
void GameObject::RefreshActive() {
    bool should = activeSelf_ && inScene() && !destroying_ && ParentActive();
    if (should && !activeInHierarchy_)
        Activate();
    else if (!should && activeInHierarchy_)
        Deactivate();
}

void GameObject::Activate() {
    // Set before the callbacks, so a component added by one of them is started by ComponentAdded,
    // and the children find an active parent in ParentActive().
    activeInHierarchy_ = true;
    World::NoteStructureChange();
    Ref<GameObject> self(this);
    // Indexed because Awake and OnEnable may add components and make the vector reallocate. A
    // component added that way has been through ComponentAdded, and its flags keep the loop from
    // repeating the calls.
    for (size_t i = kFirstBehaviour; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroying_) continue;
        Ref<Component> alive(c);
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // Awake may have destroyed the object or switched it off; going on would enable components
        // of an inactive object. self is tested first, before a member is read.
        if (!self || !activeInHierarchy_) return;
        if (alive && c->enabled_ && !c->enableCalled_ && !c->destroying_) {
            c->enableCalled_ = true;
            World::NoteStructureChange();
            c->OnEnable();
            if (alive && !c->started_) world_->QueueStart(c);
        }
        if (!self || !activeInHierarchy_) return;
    }
    auto kids = ChildRefs(children_);
    for (auto& k : kids) {
        if (!self || !activeInHierarchy_) return;
        // An earlier callback may have moved this child to another parent, which then decides its
        // state.
        if (k && k->parent_ == this) k->RefreshActive();
    }
}

void GameObject::Deactivate() {
    // Cleared first, because the children read it through ParentActive() and deactivate in turn.
    activeInHierarchy_ = false;
    World::NoteStructureChange();
    Ref<GameObject> self(this);
    for (size_t i = kFirstBehaviour; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // A component that had no OnEnable, such as a disabled one, gets no OnDisable.
        if (!c->enableCalled_) continue;
        c->enableCalled_ = false;
        World::NoteStructureChange();
        if (world_) world_->StopCoroutinesOf(c);
        c->OnDisable();
        if (!self) return;
    }
    auto kids = ChildRefs(children_);
    for (auto& k : kids)
        if (k && k->parent_ == this) k->RefreshActive();
}

// ---- hierarchy ----

void GameObject::SetWorld(World* world) {
    world_ = world;
    for (auto& child : children_) child->SetWorld(world);
}

void GameObject::Adopt(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    // An index below 0 or past the end appends: with 3 children, -1 and 7 both become 3.
    if (index < 0 || index > childCount()) index = childCount();
    children_.insert(children_.begin() + index, std::move(child));
    World::NoteStructureChange();
    Transform::NotePlacementChange();
    // The whole subtree gets its world before RefreshActive, because Activate queues Start on
    // world_.
    raw->SetWorld(world_);
    raw->RefreshActive();
}

// Hands ownership to the caller, who must store the result: dropping it deletes the tree.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
        if (it != siblings.end()) {
            self = std::move(*it);
            siblings.erase(it);
            World::NoteStructureChange();
        }
        // activeInHierarchy_ is left as it was, so Adopt by another active parent finds nothing to
        // change and runs no OnDisable or OnEnable.
        parent_ = nullptr;
        Transform::NotePlacementChange();
    } else if (world_) {
        self = world_->RemoveRoot(this);
    }
    return self;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

// Goes down one level per part and takes the first child of that name, active or not, without
// going back to try a later namesake. A path with no parts gives null.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    for (auto part : SplitPath(path)) {
        const GameObject* next = nullptr;
        for (auto& child : at->children_)
            if (!child->destroying_ && child->name == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = this; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ && inScene()) return;
    // IsChildOf counts an object as its own child, so this also refuses making an object its own
    // parent. A cycle would leave objects owning each other, out of reach of the roots.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '{}' cannot become a child of its own descendant '{}'", name, newParent->name);
        return;
    }
    if (!inScene()) {
        Log::Error("SetParent: '{}' is detached; instantiate it first", name);
        return;
    }
    // World values follow from the current parents, so they are read before the move.
    Vector3 worldPos = transform_->position();
    float worldRot = transform_->eulerAngles().z;
    Vector3 worldScale = transform_->lossyScale();

    auto self = Detach();
    if (newParent && newParent->inScene())
        newParent->Adopt(std::move(self), -1);
    else
        world_->AddRoot(std::move(self));

    if (worldPositionStays) {
        Transform* p = transform_->parent();
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // Local scale is world scale divided by the parent's: 2 under a parent of 4 becomes 0.5. A
        // parent scale of 0 cannot be divided out, so the world value is kept.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
        transform_->SetLocalRotationZ(worldRot - (p ? p->eulerAngles().z : 0));
        transform_->SetPosition(worldPos);
    }
}

int GameObject::GetSiblingIndex() const {
    if (parent_) {
        for (int i = 0; i < parent_->childCount(); ++i)
            if (parent_->children_[i].get() == this) return i;
        return 0;
    }
    return world_ ? world_->RootIndex(this) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
        if (it == siblings.end()) return;
        auto self = std::move(*it);
        siblings.erase(it);
        World::NoteStructureChange();
        // Clamped after the erase, when the list is one shorter: with 3 children, 9 becomes 2, the
        // last place.
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, std::move(self));
        World::NoteStructureChange();
    } else if (world_) {
        world_->MoveRoot(this, index);
    }
}

// ---- messages ----

bool GameObject::SendMessage(std::string_view method, const std::string& argument) {
    if (destroying_) return false;
    Ref<GameObject> self(this);
    for (size_t i = kFirstBehaviour; i < components_.size() && self; ++i) {
        Component* c = components_[i].get();
        // The first component that reports the message handled ends the walk; later ones do not
        // see it.
        if (!c->destroying_ && c->ReceiveMessage(method, argument)) return true;
    }
    return false;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    // A leading slash ties the first part to a root: "/A/B" needs a root A, while "A/B" also
    // matches an A deeper down.
    bool rootOnly = nameOrPath.front() == '/';
    // Depth-first over active objects: the first whose name starts the path and whose
    // descendants follow it.
    GameObject* found = nullptr;
    auto visit = [&](auto& self, GameObject* go, bool atRoot) -> void {
        if (found || !go->activeInHierarchy_ || go->destroying_) return;
        if (go->name == parts[0] && (!rootOnly || atRoot)) {
            GameObject* at = go;
            for (size_t i = 1; at && i < parts.size(); ++i) at = at->FindChild(parts[i]);
            // FindChild accepts inactive children, so the end of the path is checked here. On a
            // failure the search goes on with other objects.
            if (at && at->activeInHierarchy_) {
                found = at;
                return;
            }
        }
        if (rootOnly) return;
        for (auto& child : go->children_) self(self, child.get(), false);
    };
    for (const auto& root : world->rootObjects()) visit(visit, root.get(), true);
    return found;
}

// ---- destruction ----

void GameObject::RunDestroyCallbacks() {
    // Set first, so SetActive, SendMessage and another Destroy ignore the object while its
    // callbacks run. The children then finish all their callbacks before this object's components
    // begin.
    destroying_ = true;
    auto kids = ChildRefs(children_);
    for (auto& k : kids)
        if (k && !k->destroying_) k->RunDestroyCallbacks();
    for (size_t i = kFirstBehaviour; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        c->destroying_ = true;
        if (world_) {
            world_->StopCoroutinesOf(c);
            world_->CancelInvokes(c, {}, true);
        }
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            World::NoteStructureChange();
            c->OnDisable();
        }
    }
    // A second pass, so the enabled components here have had OnDisable before the first OnDestroy.
    for (size_t i = kFirstBehaviour; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // OnDestroy pairs with Awake: a component whose object was never active gets neither.
        if (c->awoken_) c->OnDestroy();
        if (world_) world_->StopCoroutinesOf(c);  // OnDestroy may have started one
    }
    activeInHierarchy_ = false;
    World::NoteStructureChange();
}

// Marks the tree as destroyed without freeing it; the memory stays with whoever owns the tree.
void GameObject::MarkDeadTree() {
    for (auto& child : children_) child->MarkDeadTree();
    for (auto& c : components_) c->MarkDead();
    MarkDead();
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    auto owned = std::move(*it);
    components_.erase(it);
    World::NoteStructureChange();
    owned->MarkDead();
    // The world takes ownership because one of the component's own methods may still be on the
    // call stack. With no world, owned deletes it on return.
    if (world_)
        world_->Bury(std::move(owned));
}

void Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    World* world = World::CurrentOrNull();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        if (!go->inScene()) {
            Log::Warning("Destroy: '{}' is not in a scene", go->name);
            return;
        }
        // A delayed destroy leaves the mark as it was.
        if (delaySeconds <= 0) go->markedForDestroy_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        // transform_ and the loops from kFirstBehaviour count on component 0 staying in place.
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroy: the Transform of '{}' cannot be removed", c->name());
            return;
        }
        if (c->destroying_) return;
    }
    if (world) world->QueueDestroy(object, Time::time() + std::max(0.0f, delaySeconds));
}

void DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        Ref<GameObject> alive(go);
        go->RunDestroyCallbacks();
        if (!alive) return;
        World* world = go->world_;
        // Unlinked from its parent or the roots after the callbacks, so they still see the object
        // in its place.
        auto owned = go->Detach();
        go->MarkDeadTree();
        if (owned && world) world->Bury(std::move(owned));
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c || c->destroying_ || dynamic_cast<Transform*>(c)) return;
    // Set before the callbacks, so SetEnabled, StartCoroutine and InvokeRepeating refuse requests
    // made from OnDisable or OnDestroy.
    c->destroying_ = true;
    GameObject* go = c->gameObject_;
    if (World* world = go->world_) {
        world->StopCoroutinesOf(c);
        world->CancelInvokes(c, {}, true);
    }
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        World::NoteStructureChange();
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    go->RemoveComponent(c);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Like the usual engine: the whole root it belongs to is kept.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root != object) Log::Warning("DontDestroyOnLoad: '{}' is not a root; keeping its root '{}'", object->name, root->name);
    // The flag is set on the root alone, so for a child the whole tree around it is kept.
    root->dontDestroyOnLoad_ = true;
}

std::vector<GameObject*> SceneRoots() {
    World* world = World::CurrentOrNull();
    return world ? world->roots() : std::vector<GameObject*>{};
}

}  // namespace engine
