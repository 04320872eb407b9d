#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/BallsEffect.h"
#include "game/BallsLook.h"
#include "game/Levels.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
namespace ui {
class Material;
}
}  // namespace engine
namespace Halcyra {
class Sound;
}
class Ball;

// The game scene's shared configuration (level table, ball looks and effects, ball tuning)
// and the one flag every input path checks, `canPlay`. On start it preloads the erase effects,
// shows the loading screen (which logs in) and starts the music.
class GameManager : public engine::Component {
public:
    // Every call the game makes into the reward layer, in one table. The defaults go to the
    // gateway (SDKManager); tests and tools replace entries. Calls with no gateway behind them
    // answer as if no login had happened.
    struct RewardCalls {
        // Logs in; exactly one of the two answers is expected (GameManager::Login adds the
        // time-out).
        std::function<void(std::function<void()> success, std::function<void()> fail)> InitSDK;
        std::function<bool()> AudioMode;
        std::function<int()> BalanceStatus;
        std::function<double()> Diamond;  // last cash balance, < 0 until known
        std::function<double()> Bonus;    // last bonus amount, < 0 until known
        std::function<std::string(double)> GetCurrencyString;
        std::function<bool(int extendsSceneType)> ExtendsSceneEntrance;
        // A rewarded advert; `granted` runs once the reward is earned and the advert closed.
        std::function<void(const std::string& placement, std::function<void()> granted, std::function<void()> failed)>
            AdPlay;
        std::function<void(int)> TrackGameIn, TrackGamePass;
        std::function<void(const std::vector<std::string>&)> TrackKeyEvent;
        std::function<void()> GamePass, OpenSlot, AddNewcomer, OpenNewcomer, OpenPopupBox, OpenBubbleBox,
            OpenFloatBox, RemoveBubbleBox, RemoveFloatBox, OpenSignInView, OpenOfflineBox, OpenRateGuide,
            OpenFriendsPrize, OpenLuckyDraw, OpenIntegralWall, OpenBonusPool;
        std::function<void(int sysCodeIdx)> Withdraw;

        // The gateway's entries (no-ops where it has none).
        static RewardCalls Gateway();
    };
    // The table in use (reset to Gateway() by ResetStatics).
    static RewardCalls& Rewards();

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
