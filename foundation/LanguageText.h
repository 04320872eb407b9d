#pragma once
#include <string>

#include "engine/core/Component.h"

// A page label filled once from the reward-text table: when it first becomes active, the text
// component on its object shows the text of LanguageKey in the current reward language.
// Later language changes are not followed.
class LanguageText : public engine::Component {
public:
    // Set in the page template.
    std::string LanguageKey;

protected:
    // Start, not Awake: a template sets the key after adding the component, and the label
    // must be filled before the first frame is drawn, which Start still is.
    void Start() override;
};
