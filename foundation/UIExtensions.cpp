/*
 * Applies small changes to scene objects, random numbers and key-value texts, keeping no state of
 * its own between calls. The transform setters read the whole vector, replace some components and
 * write it back, so the other axes keep their values. The overloads that take a transform or a
 * percentage resolve their argument and hand over to the basic form. AddVal and GetVal build the
 * same search pattern, so a change to the entry format must reach both.
 */
#include "foundation/UIExtensions.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"


void UIExtensions::SetColorAlpha(engine::ui::Graphic* graphic, float a) {
    if (graphic) graphic->SetAlpha(a);
}

bool UIExtensions::OnClick(engine::Transform* trans, const std::string& name, std::function<void()> act) {
    if (!trans) return false;
    return OnClick(trans->gameObject(), name, std::move(act));
}

// A null object fails silently, while a missing child and a child without a button both log the
// warning. A successful call adds a listener and removes none, so wiring the same button again
// adds to what is there.
bool UIExtensions::OnClick(engine::GameObject* obj, const std::string& name, std::function<void()> act) {
    if (!obj) return false;
    engine::GameObject* child = obj->FindChild(name);
    auto* button = child ? child->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        engine::Log::Warning("UIExtensions.OnClick: no button at '{}'", name);
        return false;
    }
    button->onClick().AddListener(std::move(act));
    return true;
}

void UIExtensions::SetX(engine::Transform* t, float v) {
    if (!t) return;
    auto p = t->position();
    t->SetPosition({v, p.y, p.z});
}
void UIExtensions::SetY(engine::Transform* t, float v) {
    if (!t) return;
    auto p = t->position();
    t->SetPosition({p.x, v, p.z});
}
void UIExtensions::SetZ(engine::Transform* t, float v) {
    if (!t) return;
    auto p = t->position();
    t->SetPosition({p.x, p.y, v});
}
void UIExtensions::SetLocalX(engine::Transform* t, float v) {
    if (!t) return;
    auto p = t->localPosition();
    t->SetLocalPosition({v, p.y, p.z});
}
void UIExtensions::SetLocalY(engine::Transform* t, float v) {
    if (!t) return;
    auto p = t->localPosition();
    t->SetLocalPosition({p.x, v, p.z});
}
void UIExtensions::SetLocalZ(engine::Transform* t, float v) {
    if (!t) return;
    auto p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, v});
}
void UIExtensions::SetLocalScaleX(engine::Transform* t, float v) {
    if (!t) return;
    auto s = t->localScale();
    t->SetLocalScale({v, s.y, s.z});
}
void UIExtensions::SetLocalScaleY(engine::Transform* t, float v) {
    if (!t) return;
    auto s = t->localScale();
    t->SetLocalScale({s.x, v, s.z});
}
void UIExtensions::SetLocalScaleZ(engine::Transform* t, float v) {
    if (!t) return;
    auto s = t->localScale();
    t->SetLocalScale({s.x, s.y, v});
}
void UIExtensions::MoveLocalX(engine::Transform* t, float d) { MoveLocalXYZ(t, d, 0, 0); }
void UIExtensions::MoveLocalY(engine::Transform* t, float d) { MoveLocalXYZ(t, 0, d, 0); }
void UIExtensions::MoveLocalZ(engine::Transform* t, float d) { MoveLocalXYZ(t, 0, 0, d); }
// Adds to the local position rather than replacing it: from (1, 2, 3), a dx of 5 gives (6, 2, 3).
void UIExtensions::MoveLocalXYZ(engine::Transform* t, float dx, float dy, float dz) {
    if (!t) return;
    auto p = t->localPosition();
    t->SetLocalPosition({p.x + dx, p.y + dy, p.z + dz});
}

void UIExtensions::SetPosition2D(engine::Transform* t, engine::Vector3 target) {
    if (!t) return;
    // The target's z is ignored, so the object keeps its own depth.
    t->SetPosition({target.x, target.y, t->position().z});
}

void UIExtensions::LookAt2D(engine::Transform* t, engine::Vector3 target, float angle) {
    if (!t) return;
    auto own = t->position();
    float dx = target.x - own.x, dy = target.y - own.y;
    // atan2 gives radians from the x axis, and the factor turns them into degrees. The up axis
    // already points at 90 degrees when unrotated, hence the subtraction: with angle 0, a target
    // straight above gives 0 and one straight to the right gives -90.
    float z = std::atan2(dy, dx) * 57.29578f + angle - 90.0f;
    // Any earlier rotation about x and y is overwritten with 0.
    t->SetEulerAngles({0, 0, z});
}

void UIExtensions::LookAt2D(engine::Transform* t, const engine::Transform* target, float angle) {
    if (target) LookAt2D(t, target->position(), angle);
}

float UIExtensions::Delta(float number, float delta) {
    // The absolute value keeps the range's lower bound first when delta is negative, as
    // DeltaPercent can make it: -50 with percent 0.1 gives delta -5 and a result around -50, from
    // -55 to -45.
    float d = std::fabs(delta);
    return number + engine::Random::Range(-d, d);
}

float UIExtensions::DeltaPercent(float number, float percent) { return Delta(number, number * percent); }

void UIExtensions::Times(int count, const std::function<void()>& action) {
    // An empty function would throw when called; a zero or negative count simply runs nothing.
    if (!action) return;
    for (int i = 0; i < count; ++i) action();
}

std::string UIExtensions::Log2(std::initializer_list<std::optional<std::string>> values) {
    std::string line;
    bool first = true;
    for (auto& v : values) {
        if (!first) line += kLogSeparator;
        first = false;
        line += v ? *v : std::string(kNullMarker);
    }
    engine::Log::Info(line);
    return line;
}

std::string UIExtensions::AddVal(const std::string& str, const std::string& key, const std::string& val) {
    std::string pattern = std::string(kEntryPrefix) + key + kKeySeparator;
    // The leading prefix keeps key "a" from matching inside ";ba=1". It also means that an entry
    // is found only when a ';' stands before it, even at the start of the text.
    auto at = str.find(pattern);
    if (at == std::string::npos) return str + pattern + val;
    // Replaces the value in place: ";a=1;b=2" with a set to 9 becomes ";a=9" plus the kept tail
    // ";b=2". A value must hold no ';', since reading stops at the first one.
    std::string out = str.substr(0, at) + pattern + val;
    auto end = str.find(';', at + pattern.size());
    // The entry prefix is ';' itself: the next entry starts at the ';' that ends this value.
    if (end != std::string::npos) out += str.substr(end);
    return out;
}

std::optional<std::string> UIExtensions::GetVal(const std::string& str, const std::string& key) {
    std::string pattern = std::string(kEntryPrefix) + key + kKeySeparator;
    auto at = str.find(pattern);
    // A missing key gives nullopt, whereas ";a=" gives a present but empty value.
    if (at == std::string::npos) return std::nullopt;
    auto start = at + pattern.size();
    auto end = str.find(';', start);
    return str.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
