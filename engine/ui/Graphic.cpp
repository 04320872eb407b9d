/*
 * Turns a graphic into draw calls in two stages. GetMesh caches geometry in local space and
 * rebuilds it when one of the inputs recorded at the last build differs; Draw maps those vertices
 * to render space, colours them and submits one call per non-empty batch. Outline copies come from
 * the same mesh and are drawn first, so they lie under the graphic. Both drawing loops fill the
 * shared scratch_, so its contents hold only for the batch being submitted.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Spotlight.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Graphic::SetColor(Color c) {
    // The comparison needs the old colour, so it comes before the assignment.
    if (colorInGeometry() && (c.r != color_.r || c.g != color_.g || c.b != color_.b)) dirty_ = true;
    color_ = c;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    dirty_ = true;
}

Canvas* Graphic::canvas() const {
    for (GameObject* go = gameObject(); go; go = go->parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Graphic::SetRaycastTarget(bool on) { World::SetSceneField(raycastTarget_, on); }

bool Graphic::Raycast(Vector2 screenPoint, const render::Camera* eventCamera) const {
    auto* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

const UIMesh& Graphic::GetMesh(float pixelScale) {
    auto* rt = rectTransform();
    Rect rect = rt ? rt->rect() : Rect{};
    const Material* m = material_.get();
    // Editing a material in place leaves its pointer the same, so the version is compared as well;
    // -1 stands for no material.
    int materialVersion = m ? m->version() : -1;
    // Text is rasterized at its pixel scale, but a scale tween (a pulsing button) must not
    // rasterize it again every frame: only a change past kPixelScaleSlack does; within it, the
    // glyphs are drawn scaled.
    bool scaleChanged = usesPixelScale() && (builtPixelScale_ <= 0 || pixelScale > builtPixelScale_ * kPixelScaleSlack ||
                                             pixelScale * kPixelScaleSlack < builtPixelScale_);
    // The scale is compared with the one last built, not the one last drawn, so a slow drift still
    // adds up. Built at 2, text is rebuilt above 2.3 or below about 1.74.
    if (dirty_ || !(rect == builtRect_) || scaleChanged || m != builtMaterial_ ||
        materialVersion != builtMaterialVersion_) {
        mesh_.Clear();
        if (!Material::IsDefault(m) && m->name() == Material::kSpotlight)
            BuildSpotlight(mesh_, rect);
        else
            OnPopulateMesh(mesh_, rect, pixelScale);
        dirty_ = false;
        builtRect_ = rect;
        builtPixelScale_ = pixelScale;
        // Kept only for comparison. SetMaterial also sets dirty_, so a new material that lands at
        // the old one's address is still noticed.
        builtMaterial_ = m;
        builtMaterialVersion_ = materialVersion;
        ++rebuilds_;
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(UIMesh& mesh, Rect rect, float /*pixelScale*/) {
    mesh.AddQuad(nullptr, rect, {0, 0, 1, 1}, Color::white());
}

// Dereferences material_, so it may run only after GetMesh has found a non-default material.
void Graphic::BuildSpotlight(UIMesh& mesh, Rect rect) {
    const Material& m = *material_;
    Vector3 c = m.GetVector("_Center");
    float feather = m.GetFloat("_Softness", 1.5f);
    render::Spotlight::Mesh hole;
    // The dim reaches a unit past its rect so a full-screen dim leaves no unlit seam where
    // thin edge triangles meet the screen's border.
    rect = {rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2};
    // The centre and size become a corner-based rect: centre (50, 40) with size (20, 10) gives x
    // 40, y 35. Without _Size, the overload taking a point and a radius is used.
    if (m.HasVector("_Size")) {
        Vector3 size = m.GetVector("_Size");
        Rect r{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
        hole = render::Spotlight::Build(rect, r, m.GetFloat("_CornerRadius"), Color::white(), feather);
    } else {
        hole = render::Spotlight::Build(rect, Vector2{c.x, c.y}, m.GetFloat("_Radius"), Color::white(), feather);
    }
    // White was passed to Build, so the dim gets its colour and alpha from Draw, and changing them
    // needs no rebuild.
    auto& batch = mesh.BatchFor(nullptr);
    batch.vertices = std::move(hole.vertices);
    batch.indices = std::move(hole.indices);
}

// Adding the same outline twice has no effect, otherwise its copies would be drawn twice. List
// order is drawing order.
void Graphic::AddOutline(Outline* outline) {
    for (const auto& o : outlines_)
        if (o == outline) return;
    outlines_.push_back(outline);
}

void Graphic::RemoveOutline(Outline* outline) {
    // Refs that have gone null are swept out too; until then Draw skips them.
    std::erase_if(outlines_, [outline](const Ref<Outline>& o) { return !o || o == outline; });
}

void Graphic::DrawCopy(render::Renderer& renderer, const UIMesh& mesh, const Affine2D& localToRender, Vector2 offset,
                       Color color, float graphicAlpha) {
    for (auto& batch : mesh.batches()) {
        if (batch.indices.empty()) continue;
        scratch_.resize(batch.vertices.size());
        for (size_t i = 0; i < batch.vertices.size(); ++i) {
            const auto& v = batch.vertices[i];
            Color c = color;
            // The outline's RGB replaces the vertex RGB, so coloured text still gets a one-colour
            // outline. Only alpha carries over: outline 0.5, vertex 1 and graphic 0.8 give 0.4.
            if (graphicAlpha >= 0) c.a *= v.color.a * graphicAlpha;
            // The offset is added before the transform, so the outline's distance scales and turns
            // with the graphic.
            scratch_[i] = {localToRender.Apply({v.position.x + offset.x, v.position.y + offset.y}), c, v.uv};
        }
        renderer.DrawGeometry(batch.texture.get(), scratch_, batch.indices);
    }
}

void Graphic::Draw(render::Renderer& renderer, const Affine2D& localToRender, Color multiply, float pixelScale) {
    const UIMesh& mesh = GetMesh(pixelScale);
    // Geometry that carries the RGB must not be multiplied by it again (0.5 would come out as
    // 0.25), so only alpha is taken from color_ here.
    Color base = colorInGeometry() ? Color{1, 1, 1, color_.a} : color_;
    Color k = base * tint_ * multiply;
    // color_'s alpha is left out of this test because an outline that keeps its own alpha still
    // shows around a fully transparent graphic. The graphic itself is tested after the outlines.
    if (tint_.a * multiply.a <= 0) return;
    for (const auto& ref : outlines_) {
        const Outline* outline = ref.get();
        if (!outline || !outline->isActiveAndEnabled()) continue;
        Color c = outline->effectColor() * tint_ * multiply;
        if (c.a <= 0) continue;
        // Negative: the copies keep the outline's own alpha.
        float graphicAlpha = outline->useGraphicAlpha() ? color_.a : -1;
        Vector2 d = outline->effectDistance();
        for (Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
            DrawCopy(renderer, mesh, localToRender, offset, c, graphicAlpha);
    }
    if (k.a <= 0) return;
    for (auto& batch : mesh.batches()) {
        if (batch.indices.empty()) continue;
        scratch_.resize(batch.vertices.size());
        for (size_t i = 0; i < batch.vertices.size(); ++i) {
            const auto& v = batch.vertices[i];
            scratch_[i] = {localToRender.Apply(v.position), v.color * k, v.uv};
        }
        const render::Texture* texture = batch.texture.get();
        // texture is a raw pointer, so grey must hold the converted texture until DrawGeometry has
        // returned.
        std::shared_ptr<render::Texture> grey;
        if (texture && material_ && material_->name() == Material::kGrayscale) {
            grey = render::Texture::GrayscaleOf(*texture);
            texture = grey.get();
        }
        renderer.DrawGeometry(texture, scratch_, batch.indices);
    }
}

}  // namespace engine::ui
