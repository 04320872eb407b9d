#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Forward.h"
#include "engine/ui/InputField.h"

namespace Zorvik::Marlo::QzSDK {

// The pieces the cash-out pages share, so the e-mail page and the five currency pages look
// alike: a dimmed page with one content panel, its states, labelled buttons and input rows.
// Labels take their text from the reward-text table by key.
class WithdrawLayout {
public:
    static constexpr engine::Vector2 kPanelSize = {940, 820};
    static constexpr engine::Vector2 kButtonSize = {380, 124};
    static constexpr engine::Color kConfirm = engine::Color(0.169f, 0.714f, 0.451f, 1.0f);
    static constexpr engine::Color kMuted = engine::Color(0.235f, 0.282f, 0.408f, 1.0f);
    static constexpr engine::Color kField = engine::Color(0.063f, 0.086f, 0.153f, 1.0f);

    // Makes `root` a page with its dim cover and the content panel; answers the panel (the
    // content root the page scales), titled by the text of `titleKey`.
    static engine::GameObject* Page(engine::GameObject& root, const std::string& titleKey,
                                    engine::Vector2 panelSize = kPanelSize);
    // A state: a node over the whole panel, shown or hidden as one.
    static engine::GameObject* State(engine::GameObject* panel, const std::string& name, bool active);
    static engine::ui::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& labelKey,
                                      engine::Vector2 position, engine::Color color = kConfirm,
                                      engine::Vector2 size = kButtonSize);
    // An input row: a dark field with its text and a placeholder of `hintKey`.
    static engine::ui::InputField* Input(engine::GameObject* parent, const std::string& name,
                                         const std::string& hintKey, engine::Vector2 position,
                                         engine::ui::InputField::ContentType contentType);
    // A line of text from the reward-text table.
    static engine::ui::Text* Tip(engine::GameObject* parent, const std::string& name, const std::string& textKey,
                                 engine::Vector2 position, int fontSize = 44, engine::Vector2 size = {840, 100});
    // A value shown in the send state (a number, an address), on a field like the input's.
    static engine::ui::Text* Value(engine::GameObject* parent, const std::string& name, engine::Vector2 position);
    // A square icon image (a payment type, an e-wallet logo).
    static engine::ui::Image* Icon(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                   float side = 110);
};

}  // namespace Zorvik::Marlo::QzSDK
