#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

namespace Tivoran {

// A page label filled once from the reward-text table by `id`, switching to the Thai font
// when the reward language is Thai. An empty or blank id leaves the label's own text.
class LocationController : public engine::Component {
public:
    // Set in the page template.
    std::string id;
    // The label to fill; the text component of this object when not set.
    engine::Ref<engine::ui::Text> text;

protected:
    void Start() override;
};

}  // namespace Tivoran
