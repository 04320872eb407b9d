/*
 * Reduces a ray cast to the names of the objects hit, keeping the event system's order.
 */
#include "tests/engine/ui/CoreUiTest.h"

#include "engine/ui/EventSystem.h"

namespace engine::test {

std::vector<std::string> CoreUiTest::HitNames(Vector2 screen) {
    std::vector<std::string> names;
    for (auto& r : ui::EventSystem::Raycast(screen)) names.push_back(r.gameObject->name);
    return names;
}

}  // namespace engine::test
