#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zorvik::Marlo::QzSDK {

// A flight path set in a page template: points relative to the UI camera.
class QzFlyPath : public engine::Component {
public:
    std::vector<engine::Vector3> nodes;
};

}  // namespace Zorvik::Marlo::QzSDK
