#pragma once
#include "sdk/core/config/SceneType.h"
#include "sdk/core/pages/SDKUIManager.h"

namespace engine::test {

// Closes every reward page that is open, as a tester does before the next button.
inline void CloseRewardPages() {
    namespace Qz = Zorvik::Marlo::QzSDK;
    auto& ui = Qz::SDKUIManager::Instance();
    for (int i = 1; i <= 15; ++i)
        if (ui.GetView(static_cast<Qz::SceneType>(i))) ui.DestroyView(static_cast<Qz::SceneType>(i));
    for (int i = 0; i <= 40; ++i)
        if (ui.GetCommonView(static_cast<Qz::SceneCommonType>(i))) ui.DestroyView(static_cast<Qz::SceneCommonType>(i));
    for (int i = 1; i <= 40; ++i)
        if (ui.GetExtendsView(static_cast<Qz::ExtendsSceneType>(i))) ui.DestroyView(static_cast<Qz::ExtendsSceneType>(i));
}

}  // namespace engine::test
