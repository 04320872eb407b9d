#include "foundation/LocationController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"

namespace Tivoran {

namespace {
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void LocationController::Start() {
    if (!text) text = GetComponent<engine::ui::Text>();
    engine::ui::Text* label = text.get();
    if (!label) return;
    auto& languages = LanguageManager::Ins();
    // The first label's font becomes the default one (later offers are ignored).
    languages.SetDefaultFont(label->font());
    // Setting the font makes the label lay its glyphs out again.
    if (languages.IsThai()) label->SetFont(languages.ThaiFont());
    if (!IsBlank(id)) label->SetText(languages.GetTextByKey(id));
}

}  // namespace Tivoran
