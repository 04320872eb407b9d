#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A pooled erase effect: each time the pool hands it out (activates it) its particles burst
// again and its ring pops. The templates: a white sparkle shared by every ball
// ("Effects/BallErase") and one coloured burst per ball look ("Effects/Erase_<n>").
class BallEraseEffect : public engine::Component {
public:
    static constexpr const char* kCommonTemplate = "Effects/BallErase";
    // The template of a look's own burst.
    static std::string LookTemplate(int ballType);
    static void RegisterTemplates();

protected:
    void OnEnable() override;
};
