/*
 * Registers the builder of the loading page: a full-screen cover, a panel with a spinner and
 * label, and the view component that marks the page as SceneType::Loading.
 */
#include "sdk/core/pages/QzLoadingView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageManager.h"
#include "sdk/core/pages/QzViewLayout.h"

namespace Zorvik::Marlo::QzSDK {

void QzLoadingView::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        QzViewLayout::PageCanvas(root);
        QzViewLayout::Cover(&root, "Dim", QzViewLayout::kDim, true);
        auto* panel = QzViewLayout::Panel(&root, "Panel", {400, 400}, {0, 0}, QzViewLayout::kPanel, 56)->gameObject();
        QzViewLayout::Spinner(panel, "Spinner", 150, {0, 46}, QzViewLayout::kAccent);
        // The text is looked up when the builder runs; this class has no code that sets it again
        // later.
        QzViewLayout::Label(panel, "Text", LanguageManager::Ins().GetTextByKey(kTextKey), 40, QzViewLayout::kText,
                            {360, 70}, {0, -112});
        root.AddComponent<QzLoadingView>()->sceneType = SceneType::Loading;
    });
}

}  // namespace Zorvik::Marlo::QzSDK
