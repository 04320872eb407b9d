#pragma once
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Seam.h"
#include "sdk/core/config/SceneType.h"

namespace Zorvik::Marlo::QzSDK {

// An entrance button of a core feature: shown only while the feature is switched on, and
// opening the feature when tapped. The feature models live above the core, so each registers
// how it opens (Slot, Turntable and ScratchCard entrances open their models; other types open
// nothing).
class QzEntrance : public engine::Component {
public:
    SceneType sceneType = SceneType::None;

    // How each feature opens from its entrance (its model's Show without a listener), set by
    // the features above the core at start-up.
    struct Openers : engine::Seam<Openers> {
        std::map<SceneType, std::function<void()>> byType;
    };
    static void SetOpener(SceneType type, std::function<void()> open);

    void FlushUI();
    void OpenView();

protected:
    void Awake() override;
};

}  // namespace Zorvik::Marlo::QzSDK
