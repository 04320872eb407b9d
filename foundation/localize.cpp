/*
 * Writes localized text into the Text component beside it, doing nothing when the key is empty or
 * no such component exists.
 */
#include "foundation/localize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"

void localize::applyLocalize() {
    if (key.empty()) return;
    if (auto* text = GetComponent<engine::ui::Text>()) text->SetText(Localization::t(key));
}

void localize::testLocalize(const std::string& language) {
    if (key.empty()) return;
    if (auto* text = GetComponent<engine::ui::Text>()) text->SetText(Localization::test(language, key));
}

void localizeValue::SetValue(std::string value) {
    value_ = std::move(value);
    // Runs after the value is stored, because the refill reads value_.
    applyLocalize();
}

void localizeValue::applyLocalize() {
    if (key.empty()) return;
    if (auto* text = GetComponent<engine::ui::Text>()) text->SetText(Localization::t(key, value_));
}
