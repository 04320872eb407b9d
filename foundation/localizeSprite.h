#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundation/LocalizeBase.h"

// Shows the picture of the current language (one sprite per language column) on its image.
class localizeSprite : public LocalizeBase {
public:
    std::string key;
    std::vector<std::shared_ptr<engine::render::Sprite>> sprites;

    void applyLocalize() override;
    void TestLocalize(std::shared_ptr<engine::render::Sprite> sprite);
};
