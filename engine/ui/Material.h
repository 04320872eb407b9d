#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine::ui {

// How a Graphic is drawn: a named look with named float and vector parameters. A null
// material, or one named "none" or "", draws the graphic's own geometry (the default).
//
// "Spotlight" replaces the geometry with a dim over the graphic's whole rect (tinted by the
// graphic's colour) with a clear hole. Parameters, in the graphic's local space (canvas units,
// origin at its pivot): vector "_Center" (x, y); float "_Radius" (a circle), or vector "_Size"
// (width, height) with float "_CornerRadius" for a rounded rectangle; float "_Softness" (edge
// feather, canvas units, default 0).
//
// "Grayscale" draws the graphic's own geometry with each texture replaced by its grey copy.
class Material {
public:
    explicit Material(std::string name = "none") : name_(std::move(name)) {}
    static std::shared_ptr<Material> Create(std::string name) { return std::make_shared<Material>(std::move(name)); }
    static std::shared_ptr<Material> Spotlight(Vector2 center, float radius);
    static std::shared_ptr<Material> SpotlightRect(Vector2 center, Vector2 size, float cornerRadius);

    static constexpr const char* kSpotlight = "Spotlight";
    // Draws the graphic's textures in grey (their luminance), alpha and tint kept.
    static constexpr const char* kGrayscale = "Grayscale";
    static std::shared_ptr<Material> Grayscale() { return Create(kGrayscale); }

    const std::string& name() const { return name_; }
    // True for the look that draws the graphic's own geometry.
    bool isDefault() const { return name_.empty() || name_ == "none"; }
    static bool IsDefault(const Material* m) { return !m || m->isDefault(); }

    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float fallback = 0) const;
    bool HasFloat(const std::string& key) const { return floats_.count(key) != 0; }
    void SetVector(const std::string& key, Vector3 value);
    Vector3 GetVector(const std::string& key, Vector3 fallback = {}) const;
    bool HasVector(const std::string& key) const { return vectors_.count(key) != 0; }

    // Bumped by every change, so graphics can tell when to rebuild their geometry.
    int version() const { return version_; }

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector3> vectors_;
    int version_ = 0;
};

}  // namespace engine::ui
