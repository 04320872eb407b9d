#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace Zorvik::Marlo::QzSDKExtends {

// The notice marquee: one line of text that crosses a strip at 100 units a second, a new pass
// starting every `interval` seconds from the start of the last, for as long as the strip is
// active. The strip's background shows while a pass runs. The strip of the current screen is
// Instance(); the configuration's text reaches it through QzNoticeTipsModel.
class QzNoticeTips : public engine::Component {
public:
    // Units a second, and the space the text starts and ends beyond the strip's centre.
    static constexpr float kSpeed = 100;
    static constexpr float kMargin = 320;
    // The strip's size (the text travels its whole width) and its text size.
    static constexpr float kWidth = 2 * kMargin;
    static constexpr float kHeight = 64;
    static constexpr int kFontSize = 36;

    // Start and end of a pass of text `width` wide, and the pass's duration.
    struct Pass {
        engine::Vector3 from;
        engine::Vector3 to;
        float seconds = 0;
    };
    static Pass PassFor(float width);

    // The strip made last, while it exists.
    static QzNoticeTips* Instance();

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::GameObject> bg;
    engine::Vector3 formPos;
    engine::Vector3 toPos;
    std::string content;
    int32_t interval = 0;

    // Takes the text and interval and starts the passes, in place of any loop already running.
    // Nothing for an empty text or an interval that is not positive.
    void Init(const std::string& content, int32_t interval);
    // The passes, one every `interval` seconds.
    engine::Task ShowAsLoop(int32_t interval);
    // Whether passes are running, and whether the background shows.
    bool running() const;
    bool backgroundShown() const;

    // A strip (text, background, clipping) as a child of `parent`, its centre at `position`
    // from the parent's top centre.
    static QzNoticeTips* Build(engine::GameObject* parent, engine::Vector2 position);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPass();
    void ShowBackground(bool shown);
    void StopPasses();

    engine::Coroutine loop_;
};

}  // namespace Zorvik::Marlo::QzSDKExtends
