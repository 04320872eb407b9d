/*
 * Writes the looked-up text over the label, even when the lookup answers an empty string.
 */
#include "foundation/LanguageText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"

void LanguageText::Start() {
    auto* text = GetComponent<engine::ui::Text>();
    if (!text) return;
    text->SetText(LanguageManager::Ins().GetTextByKey(LanguageKey));
}
