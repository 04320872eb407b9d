#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/TestInput.h"
#include "sdk/Features.h"
#include "sdk/core/pages/QzViewLayout.h"
#include "sdk/core/pages/SDKUIManager.h"
#include "tests/sdk/core/SdkCoreTest.h"

namespace Zorvik::Marlo::QzSDK::test {

// Guides over small host pages: a page canvas at a chosen order under the UI root, with the
// controls a guide lifts; the build's features registered.
class GuideTest : public SdkCoreTest {
protected:
    GuideTest() {
        engine::Resources::SetAssetRoot(BALLPOP_SOURCE_DIR "/assets");
        CreateHost();
        SDKUIManager::ConnectStartup();
        RegisterFeatures();
        engine::test::EnsureEventSystem();
    }

    // A host page at `order` (0: a canvas without an order of its own).
    engine::GameObject* HostPage(int order, const std::string& name = "HostPage") {
        auto* root = engine::GameObject::CreateUI(name, SDKUIManager::Instance().UIRoot());
        auto* canvas = QzViewLayout::PageCanvas(*root);
        canvas->SetSortingOrder(order);
        return root;
    }
    // A button of a host page; `taps` counts its own handler's runs.
    engine::ui::Button* HostButton(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                   int* taps = nullptr) {
        auto* image = QzViewLayout::Panel(parent, name, {300, 120}, position, QzViewLayout::kAccent, 20);
        auto* button = image->gameObject()->AddComponent<engine::ui::Button>();
        if (taps) button->onClick().AddListener([taps] { ++*taps; });
        return button;
    }

    static bool Lifted(const engine::GameObject* go, int order) {
        auto* canvas = go ? go->GetComponent<engine::ui::Canvas>() : nullptr;
        return canvas && canvas->overrideSorting() && canvas->sortingOrder() == order;
    }
    static bool HasLift(const engine::GameObject* go) {
        return go->GetComponent<engine::ui::Canvas>() || go->GetComponent<engine::ui::GraphicRaycaster>();
    }
    static void Tap(engine::Component* c) {
        ASSERT_TRUE(c);
        engine::test::Tap(c->gameObject());
    }
};

}  // namespace Zorvik::Marlo::QzSDK::test
