/*
 * Builds spotlight materials and stores named parameters, bumping version_ on each real change so
 * that graphics can compare versions and rebuild only when needed. The factories use the same
 * setters, so Spotlight returns a material at version 2 and SpotlightRect one at version 3.
 */
#include "engine/ui/Material.h"

namespace engine::ui {

std::shared_ptr<Material> Material::Spotlight(Vector2 center, float radius) {
    auto m = Create(kSpotlight);
    m->SetVector("_Center", center);
    m->SetFloat("_Radius", radius);
    return m;
}

std::shared_ptr<Material> Material::SpotlightRect(Vector2 center, Vector2 size, float cornerRadius) {
    auto m = Create(kSpotlight);
    m->SetVector("_Center", center);
    m->SetVector("_Size", size);
    m->SetFloat("_CornerRadius", cornerRadius);
    return m;
}

void Material::SetFloat(const std::string& key, float value) {
    // The same value again is no change: what draws with the material is not rebuilt.
    auto [it, added] = floats_.try_emplace(key, value);
    // A key's first value counts as a change even when it equals the fallback a getter would have
    // returned, because HasFloat now answers differently.
    if (!added && it->second == value) return;
    it->second = value;
    ++version_;
}

float Material::GetFloat(const std::string& key, float fallback) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetVector(const std::string& key, Vector3 value) {
    auto [it, added] = vectors_.try_emplace(key, value);
    if (!added && it->second.x == value.x && it->second.y == value.y && it->second.z == value.z) return;
    it->second = value;
    ++version_;
}

Vector3 Material::GetVector(const std::string& key, Vector3 fallback) const {
    auto it = vectors_.find(key);
    return it == vectors_.end() ? fallback : it->second;
}

}  // namespace engine::ui
