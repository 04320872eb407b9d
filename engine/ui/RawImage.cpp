/*
 * Draws a texture, or part of it, as a single quad. Changing the texture or the UV rectangle marks
 * the vertices dirty, so that OnPopulateMesh can build the quad anew.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/RectTransform.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<render::Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect r) {
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    auto* rt = rectTransform();
    if (!texture_ || !rt) return;
    rt->SetSizeWithCurrentAnchors(0, preferredWidth());
    rt->SetSizeWithCurrentAnchors(1, preferredHeight());
}

// Counts only the visible part: a texture 256 pixels wide with a uvRect width of 0.5 prefers 128.
// Without a texture it is 0.
float RawImage::preferredWidth() const { return texture_ ? texture_->width() * uvRect_.width : 0; }
float RawImage::preferredHeight() const { return texture_ ? texture_->height() * uvRect_.height : 0; }

void RawImage::OnPopulateMesh(UIMesh& mesh, Rect rect, float /*pixelScale*/) {
    // uvRect has its origin at the bottom-left; the renderer's v grows downwards.
    Rect uv{uvRect_.x, 1 - uvRect_.yMax(), uvRect_.width, uvRect_.height};
    mesh.AddQuad(texture_, rect, uv, Color::white());
}

}  // namespace engine::ui
