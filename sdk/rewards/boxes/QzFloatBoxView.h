#pragma once
#include "engine/tween/Tween.h"
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Forward.h"
#include "sdk/core/pages/QzView.h"

namespace Zorvik::Marlo::QzSDK {

class QzFlyPath;

// The floating box's page: the box flies once along a curve through the path's points and the
// page goes when the flight ends; a tap on the box claims it.
class QzFloatBoxView : public QzView {
public:
    static constexpr const char* kTemplatePath = "QzSDK/UI/FloatBox";

    // Set in the page template.
    engine::Ref<engine::Transform> boxRoot;
    engine::Ref<engine::ui::Button> boxBtn;
    engine::Ref<QzFlyPath> path;
    float flyTime = 10;

    // The flight's points in the world: each point plus the UI camera's position, on z = 0.
    static std::vector<engine::Vector3> FlightPoints(const std::vector<engine::Vector3>& points,
                                                     engine::Vector3 cameraPosition);
    // The same points on a screen-overlay page: where the game's camera shows them, in pixels.
    static std::vector<engine::Vector3> OverlayPoints(const std::vector<engine::Vector3>& points,
                                                      const engine::render::Camera& main);
    void CloseView();

    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Task Begin();
    // Flies the path from `elapsed` seconds into the flight.
    void Fly(float elapsed = 0);
    void OnClaim();

    engine::tween::Tween flight_;
    // The window the flight's points were worked out for: a resize flies on from where the
    // flight was, along the points worked out again.
    int flightWidth_ = 0, flightHeight_ = 0;
};

}  // namespace Zorvik::Marlo::QzSDK
