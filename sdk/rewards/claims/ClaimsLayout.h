#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Forward.h"

namespace Zorvik::Marlo::QzSDK {

// The pieces the claim pages share on top of QzViewLayout: a labelled action button and an
// amount row (icon and text), in canvas units of the 1080 × 1920 reference.
class ClaimsLayout {
public:
    static constexpr engine::Color kConfirm = engine::Color(0.169f, 0.714f, 0.451f, 1.0f);
    static constexpr engine::Color kDouble = engine::Color(1.0f, 0.584f, 0.157f, 1.0f);
    static constexpr engine::Color kQuiet = engine::Color(0.165f, 0.208f, 0.341f, 1.0f);

    // A rounded button with a reward-text label; `Button` is the type added (ButtonCustom for
    // pages that want the press scale).
    template <typename ButtonT>
    static ButtonT* ActionButton(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                 engine::Vector2 position, engine::Color color, const std::string& textKey,
                                 int fontSize = 52);
    // The node the button's label sits on, for pages that add icons beside it.
    static engine::ui::Text* LabelOf(engine::ui::Button* button);

    struct AmountRow {
        engine::GameObject* row = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Text* text = nullptr;
    };
    // An icon and a large amount side by side, centred at `position`.
    static AmountRow Amount(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                            int fontSize, engine::Color textColor);

private:
    static engine::GameObject* ButtonBody(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                          engine::Vector2 position, engine::Color color);
    static void AddLabel(engine::GameObject* body, engine::Vector2 size, const std::string& textKey, int fontSize);
};

template <typename ButtonT>
ButtonT* ClaimsLayout::ActionButton(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 position, engine::Color color, const std::string& textKey,
                                    int fontSize) {
    engine::GameObject* body = ButtonBody(parent, name, size, position, color);
    auto* button = body->AddComponent<ButtonT>();
    AddLabel(body, size, textKey, fontSize);
    return button;
}

}  // namespace Zorvik::Marlo::QzSDK
