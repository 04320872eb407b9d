#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Forward.h"
#include "game/BallsEffect.h"
#include "game/BallsLook.h"
#include "game/Levels.h"

namespace Halcyra {
class Sound;
}
class Ball;

// The game scene's shared configuration (level table, ball looks and effects, ball tuning)
// and the one flag every input path checks, `canPlay`. On start it preloads the erase effects,
// shows the loading screen (which logs in) and starts the music.
class GameManager : public engine::Component {
public:
    // Names of the canvas and its children the game looks up.
    static constexpr const char* kCanvasName = "Canvas";
    static constexpr const char* kBallEraseEffectParentName = "BallEraseEffects";
    static constexpr const char* kExplosionParentName = "Explosions";
    static constexpr const char* kDesignGuidesName = "DesignGuides";
    static constexpr const char* kMusicSound = "music";
    static constexpr const char* kClickSound = "click";
    // A login that has not answered after this long counts as failed.
    static constexpr float kDefaultLoginTimeout = 12;

    static inline bool mAuditMode = false;
    static inline int32_t BallsCount = 72;
    static engine::Ref<GameManager> Instance;

    int32_t eraseCount = 0;
    int32_t mRepeatLevel = 11;
    float mHitDistance = 0.35f;
    engine::Vector2 largeRadius{60, 64};
    float largeDelta = 0.2f;
    float largeDelay = 0.4f;
    std::string BallEraseEffect;  // template path
    std::shared_ptr<Levels> mLevels;
    std::shared_ptr<engine::ui::Material> freshMaterial;
    std::vector<BallsLook> mBallsLook;
    std::vector<BallsEffect> mBallsEffects;
    bool canPlay = false;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::Transform> explosionParent;
    engine::Ref<engine::Transform> ballEraseEffectParent;
    std::shared_ptr<Halcyra::Sound> bgm;
    engine::Ref<Ball> propInBall;
    float loginTimeout = kDefaultLoginTimeout;

    GameManager();

    // The row for level index `level` (0-based); past the table's end a copy of a repeating
    // row with a rising target. Never fails: a negative index reads as 0 and an empty table
    // answers a plain random board.
    std::shared_ptr<LevelsData> GetLevel(int32_t level);

    // The board's distances (the hit distance, the bomb's reach) are world units of the
    // design's screen, where one canvas unit is 1/192 world unit. This answers them in world
    // units of the window as it is now, so groups and reaches keep their layout whatever the
    // window's size or shape.
    float BoardDistance(float designWorldUnits) const;

    // The login through the gateway with a time-out: exactly one of the two runs, once.
    void Login(std::function<void()> success, std::function<void()> fail);

    // The scene data the game ships with: the table from assets, five looks, the effects by
    // group size. The scene builder calls it; tests may change the values afterwards.
    void UseDefaultContent();

    // Registers every template and sound of the game (idempotent).
    static void RegisterGameAssets();
    // Builds the whole game scene in the current world: camera, event system, canvas with the
    // UI root and the overlay layer, and the GameManager itself (first root, so it goes first
    // when the scene ends). Answers the GameManager.
    static GameManager* BuildScene();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool warnedRepeat_ = false;
};
