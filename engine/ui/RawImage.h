#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Draws a whole texture (or the part uvRect picks) in its rect. uvRect is in 0..1 texture
// space with the origin at the bottom-left (x, y, width, height), like the usual engine; a
// null texture draws a white rect tinted by the colour. Pixels written into the texture show
// after Texture::Apply().
class RawImage : public Graphic {
public:
    const std::shared_ptr<render::Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<render::Texture> texture);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r);

    void SetNativeSize();
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh, Rect rect, float pixelScale) override;

private:
    std::shared_ptr<render::Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
