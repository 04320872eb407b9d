#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace engine::physics {

namespace {

CircleCollider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<CircleCollider2D*>(fixture->GetUserData().pointer);
}

b2AABB BoundsOf(Vector2 c, float r) {
    float reach = r + PhysicsWorld::kTouchEpsilon;
    b2AABB box;
    box.lowerBound.Set(c.x - reach, c.y - reach);
    box.upperBound.Set(c.x + reach, c.y + reach);
    return box;
}

// Gathers the broad phase's candidates; the exact circle test runs afterwards.
struct Gather final : b2QueryCallback {
    explicit Gather(std::vector<b2Fixture*>& out) : out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*>& out;
};

}  // namespace

PhysicsWorld::PhysicsWorld() {
    owner_ = &World::Current();
    hook_ = owner_->AddFrameHook(World::Phase::EndOfFrame, [this] { EndOfFrame(); });
}

PhysicsWorld::~PhysicsWorld() {
    owner_->RemoveFrameHook(hook_);
    // The world's objects are normally gone already; never leave a collider pointing here.
    for (auto* c : colliders_) {
        c->physics_ = nullptr;
        c->body_ = nullptr;
        c->fixture_ = nullptr;
        c->index_ = -1;
        c->dirty_ = false;
    }
}

PhysicsWorld& PhysicsWorld::Current() { return World::Current().Service<PhysicsWorld>(); }

void PhysicsWorld::Add(CircleCollider2D* c) {
    if (c->physics_) return;
    Vector2 center;
    float radius;
    c->ComputeWorldCircle(center, radius);
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius)) {
        center = {};
        radius = 0;
    }

    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(center.x, center.y);
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    b2Body* body = world_.CreateBody(&def);

    b2CircleShape shape;
    shape.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = true;  // nothing is simulated; never let Box2D respond to contacts
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(c);

    c->physics_ = this;
    c->body_ = body;
    c->fixture_ = body->CreateFixture(&fixture);
    c->syncedCenter_ = center;
    c->syncedRadius_ = radius;
    c->order_ = nextOrder_++;
    c->index_ = static_cast<int>(colliders_.size());
    c->dirty_ = false;
    colliders_.push_back(c);
    ++revision_;
    ++membership_;
}

void PhysicsWorld::Remove(CircleCollider2D* c) {
    if (c->physics_ != this) return;
    bool notify = !c->IsDestroyed();

    std::vector<Pair> left;
    for (const auto& p : touching_)
        if (p.a == c || p.b == c) left.push_back(p);
    std::erase_if(touching_, [c](const Pair& p) { return p.a == c || p.b == c; });

    world_.DestroyBody(c->body_);
    ++revision_;
    ++membership_;
    int i = c->index_;
    colliders_[i] = colliders_.back();
    colliders_[i]->index_ = i;
    colliders_.pop_back();
    if (c->dirty_) std::erase(dirty_, c);
    c->physics_ = nullptr;
    c->body_ = nullptr;
    c->fixture_ = nullptr;
    c->index_ = -1;
    c->dirty_ = false;

    // A collider going away ends its overlaps: each side that heard the enter hears the exit
    // while the collider still exists.
    if (!notify) return;
    Ref<CircleCollider2D> self(c);
    for (const auto& p : left) {
        bool cIsA = p.a == c;
        Ref<CircleCollider2D> other(cIsA ? p.b : p.a);
        if ((cIsA ? p.enteredB : p.enteredA) && self && other) Notify(*other, *self, false);
        if ((cIsA ? p.enteredA : p.enteredB) && self && other) Notify(*self, *other, false);
    }
}

void PhysicsWorld::MarkDirty(CircleCollider2D* c) {
    if (c->dirty_) return;
    c->dirty_ = true;
    dirty_.push_back(c);
}

void PhysicsWorld::SyncOne(CircleCollider2D* c) {
    Vector2 center;
    float radius;
    c->ComputeWorldCircle(center, radius);
    if (center == c->syncedCenter_ && radius == c->syncedRadius_) return;
    // A NaN placement would poison the broad phase; keep the last good one.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius)) return;
    if (radius != c->syncedRadius_) static_cast<b2CircleShape*>(c->fixture_->GetShape())->m_radius = radius;
    // Also refits the broad-phase proxy to the new radius.
    c->body_->SetTransform(b2Vec2(center.x, center.y), 0.0f);
    c->syncedCenter_ = center;
    c->syncedRadius_ = radius;
    ++revision_;
}

void PhysicsWorld::Sync(bool all) {
    if (all) {
        for (auto* c : colliders_) SyncOne(c);
    } else {
        for (auto* c : dirty_) SyncOne(c);
    }
    for (auto* c : dirty_) c->dirty_ = false;
    dirty_.clear();
}

void PhysicsWorld::SyncTransforms() { Sync(true); }

bool PhysicsWorld::Overlaps(const CircleCollider2D& c, Vector2 point, float radius) {
    float dx = c.syncedCenter_.x - point.x, dy = c.syncedCenter_.y - point.y;
    float reach = c.syncedRadius_ + radius + kTouchEpsilon;
    return dx * dx + dy * dy <= reach * reach;
}

void PhysicsWorld::OverlapCircle(Vector2 point, float radius, std::vector<CircleCollider2D*>& out, bool firstOnly) {
    out.clear();
    if (colliders_.empty()) return;
    Sync(autoSyncTransforms);
    radius = std::max(0.0f, radius);
    scratch_.clear();
    Gather gather(scratch_);
    world_.QueryAABB(&gather, BoundsOf(point, radius));
    CircleCollider2D* first = nullptr;
    for (b2Fixture* f : scratch_) {
        CircleCollider2D* c = ColliderOf(f);
        if (!Overlaps(*c, point, radius)) continue;
        if (firstOnly) {
            if (!first || c->order_ < first->order_) first = c;
        } else {
            out.push_back(c);
        }
    }
    if (first) out.push_back(first);
    if (out.size() > 1) std::sort(out.begin(), out.end(), [](const CircleCollider2D* a, const CircleCollider2D* b) { return a->order_ < b->order_; });
}

std::uint64_t PhysicsWorld::QueryRevision() {
    Sync(autoSyncTransforms);
    return revision_;
}

void PhysicsWorld::OverlapCircles(const std::vector<Vector2>& points, float radius, std::vector<CircleCollider2D*>& hits,
                                  std::vector<int>& offsets) {
    hits.clear();
    offsets.assign(points.size() + 1, 0);
    if (colliders_.empty() || points.empty()) return;
    Sync(autoSyncTransforms);
    radius = std::max(0.0f, radius);

    // Registration order changes only when a collider joins or leaves.
    if (byOrderMembership_ != membership_) {
        byOrder_.assign(colliders_.begin(), colliders_.end());
        std::sort(byOrder_.begin(), byOrder_.end(),
                  [](const CircleCollider2D* a, const CircleCollider2D* b) { return a->order_ < b->order_; });
        byOrderMembership_ = membership_;
    }

    // Each collider goes into every cell that its reach (its radius plus the query's) covers,
    // so a point needs only its own cell. The cell side is twice the mean reach, so a usual
    // collider covers at most 2 x 2 cells; a large one covers more.
    double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300}, reachSum = 0;
    // Padded against the float rounding of the exact test: a cell too many costs nothing.
    reach_.resize(byOrder_.size());
    for (size_t i = 0; i < byOrder_.size(); ++i) {
        const CircleCollider2D* c = byOrder_[i];
        double reach = (static_cast<double>(c->syncedRadius_) + radius + kTouchEpsilon) * (1 + 1e-5) + 1e-5;
        reach_[i] = reach;
        reachSum += reach;
        low[0] = std::min(low[0], c->syncedCenter_.x - reach);
        low[1] = std::min(low[1], c->syncedCenter_.y - reach);
        high[0] = std::max(high[0], c->syncedCenter_.x + reach);
        high[1] = std::max(high[1], c->syncedCenter_.y + reach);
    }
    double n = static_cast<double>(byOrder_.size());
    double side = std::max(2.0 * reachSum / n, 1e-6);
    // No more cells than a few per collider, however spread out the colliders are.
    double cellsWanted = ((high[0] - low[0]) / side + 1) * ((high[1] - low[1]) / side + 1);
    double cap = 4 * n + 16;
    if (cellsWanted > cap) side *= std::sqrt(cellsWanted / cap);
    int columns = static_cast<int>(std::min((high[0] - low[0]) / side, cap)) + 1;
    int rows = static_cast<int>(std::min((high[1] - low[1]) / side, cap)) + 1;
    auto cellOf = [&](double v, int axis, int count) {
        return static_cast<int>(std::clamp((v - low[axis]) / side, 0.0, static_cast<double>(count - 1)));
    };
    // Each collider's block of cells, worked out once for the count and the fill.
    cellSpans_.resize(byOrder_.size());
    cellStart_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows) + 1, 0);
    for (size_t i = 0; i < byOrder_.size(); ++i) {
        const CircleCollider2D* c = byOrder_[i];
        CellSpan& span = cellSpans_[i];
        span.x0 = cellOf(c->syncedCenter_.x - reach_[i], 0, columns);
        span.x1 = cellOf(c->syncedCenter_.x + reach_[i], 0, columns);
        span.y0 = cellOf(c->syncedCenter_.y - reach_[i], 1, rows);
        span.y1 = cellOf(c->syncedCenter_.y + reach_[i], 1, rows);
        for (int y = span.y0; y <= span.y1; ++y)
            for (int x = span.x0; x <= span.x1; ++x) ++cellStart_[static_cast<size_t>(y * columns + x) + 1];
    }
    for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
    cellItems_.resize(static_cast<size_t>(cellStart_.back()));
    // Filled in registration order, so each cell's list is already in answer order.
    cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < byOrder_.size(); ++i) {
        const CellSpan& span = cellSpans_[i];
        for (int y = span.y0; y <= span.y1; ++y)
            for (int x = span.x0; x <= span.x1; ++x) cellItems_[static_cast<size_t>(cellFill_[static_cast<size_t>(y * columns + x)]++)] = byOrder_[i];
    }

    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 p = points[i];
        if (p.x >= low[0] && p.x <= high[0] && p.y >= low[1] && p.y <= high[1]) {
            int cell = cellOf(p.y, 1, rows) * columns + cellOf(p.x, 0, columns);
            for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k)
                if (Overlaps(*cellItems_[k], p, radius)) hits.push_back(cellItems_[k]);
        }
        offsets[i + 1] = static_cast<int>(hits.size());
    }
}

void PhysicsWorld::EndOfFrame() {
    Sync(true);
    // Box2D buffers proxies that moved until a step pairs them; a zero-length step empties
    // that buffer (no contacts form between static bodies, nothing is integrated).
    world_.Step(0.0f, 0, 0);
    UpdateTriggers();
}

PhysicsWorld::Pair PhysicsWorld::MakePair(CircleCollider2D* x, CircleCollider2D* y) {
    if (x->order_ > y->order_) std::swap(x, y);
    return {x->order_, y->order_, x, y};
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::CurrentTriggerPairs() {
    std::vector<Pair> pairs;
    for (auto* t : colliders_) {
        if (!t->isTrigger_) continue;
        scratch_.clear();
        Gather gather(scratch_);
        world_.QueryAABB(&gather, BoundsOf(t->syncedCenter_, t->syncedRadius_));
        for (b2Fixture* f : scratch_) {
            CircleCollider2D* c = ColliderOf(f);
            if (c != t && Overlaps(*c, t->syncedCenter_, t->syncedRadius_)) pairs.push_back(MakePair(t, c));
        }
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

void PhysicsWorld::UpdateTriggers() {
    std::vector<Pair> now = CurrentTriggerPairs();
    if (now.empty() && touching_.empty()) return;

    std::vector<Pair> exits, enters;
    std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(), std::back_inserter(exits));
    std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(), std::back_inserter(enters));

    // Handlers may move, disable or destroy colliders: hold refs, and commit each pair only
    // as its callback is delivered, so a removal mid-way sends exactly the matching exits.
    struct Event {
        Pair pair;
        Ref<CircleCollider2D> a, b;
    };
    auto toEvents = [](const std::vector<Pair>& pairs) {
        std::vector<Event> events;
        events.reserve(pairs.size());
        for (const auto& p : pairs) events.push_back({p, p.a, p.b});
        return events;
    };
    auto exitEvents = toEvents(exits);
    auto enterEvents = toEvents(enters);

    for (auto& e : exitEvents) {
        Pair* p = FindTouching(e.pair);
        if (!p) continue;  // already ended by a removal
        Pair ended = *p;
        touching_.erase(touching_.begin() + (p - touching_.data()));
        if (ended.enteredA && e.a && e.b) Notify(*e.a, *e.b, false);
        if (ended.enteredB && e.a && e.b) Notify(*e.b, *e.a, false);
    }
    for (auto& e : enterEvents) {
        if (!e.a || !e.b || e.a->physics_ != this || e.b->physics_ != this || FindTouching(e.pair)) continue;
        touching_.insert(std::lower_bound(touching_.begin(), touching_.end(), e.pair), e.pair);
        FindTouching(e.pair)->enteredA = true;
        Notify(*e.a, *e.b, true);
        // The first callback may have ended the pair (a removal drops it from touching_).
        Pair* p = FindTouching(e.pair);
        if (!p || !e.a || !e.b) continue;
        p->enteredB = true;
        Notify(*e.b, *e.a, true);
    }
}

PhysicsWorld::Pair* PhysicsWorld::FindTouching(const Pair& key) {
    auto it = std::lower_bound(touching_.begin(), touching_.end(), key);
    return it != touching_.end() && *it == key ? &*it : nullptr;
}

void PhysicsWorld::Notify(CircleCollider2D& self, CircleCollider2D& other, bool enter) {
    GameObject* go = self.gameObject();
    std::vector<std::pair<Ref<Component>, ITriggerHandler2D*>> handlers;
    for (const auto& c : go->components())
        if (auto* h = dynamic_cast<ITriggerHandler2D*>(c.get())) handlers.emplace_back(c.get(), h);
    Ref<CircleCollider2D> otherRef(&other);
    for (auto& [component, handler] : handlers) {
        if (!component || !component->isActiveAndEnabled() || !otherRef) continue;
        if (enter)
            handler->OnTriggerEnter2D(*otherRef);
        else
            handler->OnTriggerExit2D(*otherRef);
    }
}

}  // namespace engine::physics
