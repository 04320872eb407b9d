/*
 * Turns a sprite and a rect into textured quads or a triangle fan for the canvas mesh. The setters
 * store state and mark the vertices dirty; geometry is built later in OnPopulateMesh, which works
 * out the sprite's UV rect and hands it to the builder for the current type. Rect y grows upwards
 * while v grows downwards, so code that cuts a rect into parts has to flip v itself.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
// Canvas units per sprite pixel.
float UnitsPerPixel(const render::Sprite& s) {
    // With a reference of 100, a sprite at 200 pixels per unit gives 0.5, so 64 pixels take 32
    // units. A density of zero or less falls back to one unit per pixel.
    return s.pixelsPerUnit > 0 ? Canvas::kReferencePixelsPerUnit / s.pixelsPerUnit : 1;
}

// Where `p` (inside `rect`) samples in `uv` (the renderer's convention: v grows downwards).
Vector2 UvAt(Rect rect, Rect uv, Vector2 p) {
    // A rect without width or height has no fraction to take, so 0 stands in for the division.
    float tx = rect.width != 0 ? (p.x - rect.xMin()) / rect.width : 0;
    float ty = rect.height != 0 ? (p.y - rect.yMin()) / rect.height : 0;
    // The rect's bottom edge samples uv.yMax: in a 0..1 uv, a point a quarter of the way up gets v
    // 0.75.
    return {uv.xMin() + uv.width * tx, uv.yMax() - uv.height * ty};
}

// The point where a ray from the centre of `rect` at `degrees` leaves it.
Vector2 EdgePoint(Rect rect, float degrees) {
    Vector2 c = rect.center();
    float hw = rect.width / 2, hh = rect.height / 2;
    float rad = degrees * Mathf::Deg2Rad;
    float dx = std::cos(rad), dy = std::sin(rad);
    // Distances along the ray to the vertical and horizontal sides; the nearer one is the exit. A
    // ray almost parallel to a pair of sides gets a huge distance, so the other pair wins: at 0
    // degrees a 200x100 rect is left 100 units right of its centre.
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

void Image::SetSprite(std::shared_ptr<render::Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(Type t) { type_ = t; SetVerticesDirty(); }
void Image::SetFillCenter(bool on) { fillCenter_ = on; SetVerticesDirty(); }
void Image::SetFillAmount(float amount) {
    // Clamping before the comparison means that 1.5 on a full image counts as no change and keeps
    // the mesh.
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) { fillMethod_ = m; SetVerticesDirty(); }
// Stored unchecked, because its meaning depends on the fill method: 1 is Right, Top or
// Radial360Right.
void Image::SetFillOrigin(int origin) { fillOrigin_ = origin; SetVerticesDirty(); }
void Image::SetFillClockwise(bool on) { fillClockwise_ = on; SetVerticesDirty(); }
void Image::SetPreserveAspect(bool on) { preserveAspect_ = on; SetVerticesDirty(); }

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // Axis 0 is the width and 1 the height, both in canvas units.
    rt->SetSizeWithCurrentAnchors(0, preferredWidth());
    rt->SetSizeWithCurrentAnchors(1, preferredHeight());
    SetVerticesDirty();
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect.width * UnitsPerPixel(*sprite_) : 0; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect.height * UnitsPerPixel(*sprite_) : 0; }

// The sprite's pixel rect as fractions of its texture: x 64 and width 32 in a 256 pixel texture
// give u 0.25 and width 0.125. Without a usable texture the full 0..1 range is returned.
Rect Image::SpriteUv() const {
    if (!sprite_ || !sprite_->texture || sprite_->texture->width() <= 0 || sprite_->texture->height() <= 0)
        return {0, 0, 1, 1};
    float w = static_cast<float>(sprite_->texture->width()), h = static_cast<float>(sprite_->texture->height());
    const Rect& r = sprite_->rect;
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Rect Image::AspectFit(Rect rect) const {
    if (!preserveAspect_ || !sprite_ || sprite_->rect.width <= 0 || sprite_->rect.height <= 0) return rect;
    float spriteAspect = sprite_->rect.width / sprite_->rect.height;
    if (rect.height <= 0 || rect.width <= 0) return rect;
    float rectAspect = rect.width / rect.height;
    Vector2 c = rect.center();
    // A sprite wider in proportion than the rect is limited by width: aspect 2 in a 100x100 rect
    // gives 100x50, centred vertically.
    if (spriteAspect > rectAspect) {
        float h = rect.width / spriteAspect;
        return {rect.xMin(), c.y - h / 2, rect.width, h};
    }
    float w = rect.height * spriteAspect;
    return {c.x - w / 2, rect.yMin(), w, rect.height};
}

void Image::OnPopulateMesh(UIMesh& mesh, Rect rect, float /*pixelScale*/) {
    Rect uv = SpriteUv();
    // Sliced takes the whole rect whatever preserveAspect_ says, even when a sprite without
    // borders falls back to Simple.
    switch (type_) {
        case Type::Simple: Simple(mesh, AspectFit(rect), uv); break;
        case Type::Sliced:
            if (sprite_ && sprite_->hasBorder()) Sliced(mesh, rect, uv);
            else Simple(mesh, rect, uv);
            break;
        case Type::Filled: Filled(mesh, AspectFit(rect), uv); break;
    }
}

void Image::Simple(UIMesh& mesh, Rect rect, Rect uv) {
    mesh.AddQuad(sprite_ ? sprite_->texture : nullptr, rect, uv, Color::white());
}

void Image::Sliced(UIMesh& mesh, Rect rect, Rect uv) {
    const render::Sprite& s = *sprite_;
    float k = UnitsPerPixel(s);
    float l = s.borderLeft * k, r = s.borderRight * k, b = s.borderBottom * k, t = s.borderTop * k;
    // Borders wider than the rect shrink together so the corners meet.
    if (l + r > rect.width && l + r > 0) {
        // Borders of 30 and 10 in a width of 20 become 15 and 5. The UV cuts below keep the full
        // borders, so corners are squeezed, not cropped.
        float f = rect.width / (l + r);
        l *= f;
        r *= f;
    }
    if (b + t > rect.height && b + t > 0) {
        float f = rect.height / (b + t);
        b *= f;
        t *= f;
    }
    float tw = static_cast<float>(s.texture ? s.texture->width() : 1);
    float th = static_cast<float>(s.texture ? s.texture->height() : 1);
    // Four cut lines per axis bound three columns and three rows; cell i runs from entry i to i +
    // 1 here and in the UV arrays.
    const float xs[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + b, rect.yMax() - t, rect.yMax()};
    // UV borders are sprite pixels over texture size, so the canvas scale k plays no part.
    const float us[4] = {uv.xMin(), uv.xMin() + s.borderLeft / tw, uv.xMax() - s.borderRight / tw, uv.xMax()};
    // v grows downwards: the bottom row of the rect is the bottom of the sprite.
    const float vs[4] = {uv.yMax(), uv.yMax() - s.borderBottom / th, uv.yMin() + s.borderTop / th, uv.yMin()};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter_) continue;
            // A zero border, or corners that use up the whole middle, leave an empty cell, which
            // gets no quad.
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // vs falls as the row rises, so the upper cut is the smaller v and serves as the
            // origin, keeping the height positive.
            Rect partUv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            mesh.AddQuad(s.texture, part, partUv, Color::white());
        }
}

void Image::Filled(UIMesh& mesh, Rect rect, Rect uv) {
    // An empty fill draws nothing; it would also make the sweep below zero, and that is a divisor.
    if (fillAmount_ <= 0) return;
    auto texture = sprite_ ? sprite_->texture : nullptr;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = rect;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = rect.width * fillAmount_;
            if (fillOrigin_ == Right) part.x = rect.xMax() - part.width;
        } else {
            part.height = rect.height * fillAmount_;
            if (fillOrigin_ == Top) part.y = rect.yMax() - part.height;
        }
        // The UVs are cut with the rect, so a fill reveals the sprite instead of squeezing it.
        // Corner a is bottom left with the larger v, b top right with the smaller.
        Vector2 a = UvAt(rect, uv, part.min()), b = UvAt(rect, uv, part.max());
        mesh.AddQuad(texture, part, Rect{a.x, b.y, b.x - a.x, a.y - b.y}, Color::white());
        return;
    }
    if (fillAmount_ >= 1) {
        mesh.AddQuad(texture, rect, uv, Color::white());
        return;
    }
    // Radial360: a fan from the centre along the rect's edge, from the origin direction
    // through fillAmount of a turn (clockwise turns towards decreasing angles, y up).
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
    float start = kOriginAngle[std::clamp(fillOrigin_, 0, 3)];
    // From the bottom, a clockwise quarter starts at -90 and sweeps -90 degrees, ending at the
    // left side.
    float sweep = 360 * fillAmount_ * (fillClockwise_ ? -1 : 1);
    std::vector<float> angles{start};
    // The angle of the top right corner seen from the centre; the others follow by symmetry. A 2:1
    // rect gives about 26.6, 153.4, 206.6 and 333.4.
    float cornerAngle = std::atan2(rect.height, rect.width) * Mathf::Rad2Deg;
    const float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
    // Corners strictly inside the sweep, in sweep order.
    std::vector<float> inside;
    // Without the corners, a triangle's outer side would cut straight across them. Whole turns are
    // tried because the sweep can reach negative angles: with start and sweep both -90, corner
    // 206.6 matches as -153.4, about 0.7 of the way.
    for (float c : corners)
        for (int turn = -2; turn <= 2; ++turn) {
            float a = c + 360.0f * turn;
            float rel = (a - start) / sweep;
            if (rel > 1e-5f && rel < 1 - 1e-5f) inside.push_back(a);
        }
    // Comparing fractions of the sweep gives the right order in both directions.
    std::sort(inside.begin(), inside.end(), [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(start + sweep);

    auto& batch = mesh.BatchFor(texture);
    // The batch may already hold vertices, so the fan's indices count from its current size.
    int base = static_cast<int>(batch.vertices.size());
    Vector2 c = rect.center();
    batch.vertices.push_back({c, Color::white(), UvAt(rect, uv, c)});
    for (float a : angles) {
        Vector2 p = EdgePoint(rect, a);
        batch.vertices.push_back({p, Color::white(), UvAt(rect, uv, p)});
    }
    // Vertex 0 is the centre and 1 to n the edge points, so three angles give triangles (0,1,2)
    // and (0,2,3).
    for (size_t i = 1; i + 1 < angles.size() + 1; ++i) {
        batch.indices.push_back(base);
        batch.indices.push_back(base + static_cast<int>(i));
        batch.indices.push_back(base + static_cast<int>(i) + 1);
    }
}

}  // namespace engine::ui
