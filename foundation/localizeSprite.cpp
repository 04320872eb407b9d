/*
 * Picks a sprite by the current language index and puts it on the image of the same object.
 */
#include "foundation/localizeSprite.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/Localization.h"

void localizeSprite::applyLocalize() {
    if (sprites.empty()) return;
    int index = Localization::getLanguageIdx();
    // An index without a sprite falls back to the first: index 3 with two sprites shows sprite 0,
    // which the empty check above guarantees.
    if (index < 0 || index >= static_cast<int>(sprites.size())) index = 0;
    auto& sprite = sprites[static_cast<size_t>(index)];
    if (!sprite) return;  // an absent picture leaves the image as it is
    if (auto* image = GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
}

void localizeSprite::TestLocalize(std::shared_ptr<engine::render::Sprite> sprite) {
    if (auto* image = GetComponent<engine::ui::Image>()) image->SetSprite(std::move(sprite));
}
