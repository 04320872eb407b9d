#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/SpriteFactory.h"
#include "engine/ui/Forward.h"

class ButtonCustom;

namespace Zorvik::Marlo::QzSDK {

// Procedural art of the mini-game templates.
class MiniGameArt {
    static std::shared_ptr<engine::render::Sprite> MakePicture(int index, int size);
    static std::shared_ptr<engine::render::Texture> MakeCover(int id, int width, int height);

public:
    // The colours of the eight pictures, by picture id.
    static engine::Color PictureColor(int id);
    // Picture `id` (0 … 7, wrapping): a coloured disc with a white icon, baked into its texture.
    // Made once per id and size and shared (Resources::Generated): never drawn into.
    static std::shared_ptr<engine::render::Sprite> Picture(int id, int size);
    // Scratch cover `id`: a metallic field with diagonal stripes in a tint of its own. Made once
    // per id and size and shared: a user that draws into it draws into a copy.
    static std::shared_ptr<engine::render::Texture> Cover(int id, int width, int height);
    // A round close button at `position` with a cross.
    static ButtonCustom* CloseButton(engine::GameObject* parent, engine::Vector2 position);
    // A wide rounded action button with a label; the video mark goes on its left.
    // The font size of an action button's label.
    static constexpr int kActionLabelSize = 52;
    static ButtonCustom* ActionButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                                      engine::Vector2 size, engine::Vector2 position, engine::Color color,
                                      engine::GameObject** videoMark);
};

}  // namespace Zorvik::Marlo::QzSDK
