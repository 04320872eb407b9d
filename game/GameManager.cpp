/*
 * Sets up the game scene and serves its shared data. BuildScene registers the templates, fills an
 * inactive manager with content, builds the canvas and its layers, then activates the manager,
 * whose Awake finds those layers by name and preloads effects into them. Start leads through the
 * loading panel to the main panel. Afterwards the manager answers level rows, scaled board
 * distances and the login result.
 */
#include "game/GameManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/TestInput.h"
#include "foundation/AudioManager.h"
#include "foundation/SceneCanvas.h"
#include "foundation/Sound.h"
#include "game/Art.h"
#include "game/Ball.h"
#include "game/BallEraseEffect.h"
#include "game/GameUtil.h"
#include "game/LevelsBoards.h"
#include "game/LightingHandle.h"
#include "game/PanelGame.h"
#include "game/PanelLoading.h"
#include "game/PanelMain.h"
#include "game/RewardGateway.h"
#include "game/SimplePool.h"

engine::Ref<GameManager> GameManager::Instance;

namespace {
// These values repeat the initialisers in the class, so a change to one must be made in both.
engine::StaticReset resetInstance([] {
    GameManager::Instance.reset();
    GameManager::mAuditMode = false;
    GameManager::BallsCount = 72;
});

// The row the game plays when the level table is empty or missing.
LevelsData FallbackRow(int32_t level) {
    LevelsData row;
    row.level = level + 1;
    // Index 0 asks for 1000 points and index 2 for 5400; the five equal rates below favour no
    // colour.
    row.target_score = 1000 + level * 2200;
    row.random_ball = 1;
    row.rate0 = row.rate1 = row.rate2 = row.rate3 = row.rate4 = 20;
    return row;
}
}  // namespace

GameManager::GameManager() = default;

void GameManager::Awake() {
    Instance = this;
    engine::GameObject* canvasObject = engine::GameObject::Find(kCanvasName);
    canvas = canvasObject;
    if (canvasObject) {
        canvasRect = canvasObject->rectTransform();
        if (auto* go = canvasObject->FindChild(kBallEraseEffectParentName)) ballEraseEffectParent = go->transform();
        if (auto* go = canvasObject->FindChild(kExplosionParentName)) explosionParent = go->transform();
    } else {
        engine::Log::Error("GameManager: no '{}' in the scene", kCanvasName);
    }
    // The common effect is preloaded in bulk and each look's own effect once. Both need their
    // template paths set before Awake runs, as an empty path is skipped.
    if (!BallEraseEffect.empty()) SimplePool::Preload(BallEraseEffect, 20, ballEraseEffectParent.get());
    for (const auto& look : mBallsLook)
        if (!look.eraseEffect.empty()) SimplePool::Preload(look.eraseEffect, 1, explosionParent.get());
    engine::Application::targetFrameRate = 60;
    if (canvasObject)
        if (auto* guides = canvasObject->FindChild(kDesignGuidesName)) guides->SetActive(false);
}

void GameManager::Start() {
    PanelGame::Hide();
    PanelLoading::Show();
    // The main panel is shown from this callback, so it waits until loading reports that it is
    // done.
    if (PanelLoading* loading = PanelLoading::I())
        loading->StartLoading([] {
            PanelLoading::Hide();
            PanelMain::Show();
        });
    bgm = Halcyra::AudioManager::Play(kMusicSound, true, false);
}

void GameManager::OnDestroy() {
    // A manager that has since taken over the slot keeps it.
    if (Instance == this) Instance.reset();
}

// An index inside the table answers the table's own shared row, so a caller that changes it
// changes the table; repeated and fallback rows are fresh objects.
std::shared_ptr<LevelsData> GameManager::GetLevel(int32_t level) {
    if (level < 0) level = 0;
    const int32_t rows = mLevels ? static_cast<int32_t>(mLevels->dataArray.size()) : 0;
    if (rows == 0) {
        if (!warnedRepeat_) engine::Log::Error("GameManager: the level table is empty; playing a plain board");
        warnedRepeat_ = true;
        return std::make_shared<LevelsData>(FallbackRow(level));
    }
    if (level < rows) return mLevels->dataArray[static_cast<size_t>(level)];
    // The corrected start is stored in the field. With 8 rows and a start of 11 it becomes 4.
    if (mRepeatLevel > rows) mRepeatLevel = rows / 2;
    // A table of one row, or a repeat start set below 1, still has a row to repeat.
    if (mRepeatLevel < 1) mRepeatLevel = 1;
    int32_t first = mRepeatLevel - 1;
    int32_t repeating = std::max(rows - first, 1);
    // With 20 rows and a start of 11, first is 10 and ten rows repeat: index 20 reads row 10, and
    // index 35 reads row 15.
    const auto& source = mLevels->dataArray[static_cast<size_t>(first + (level - rows) % repeating)];
    // Cloned because the level and target are overwritten below, which must not reach the table.
    auto row = std::make_shared<LevelsData>(source ? source->Clone() : FallbackRow(level));
    row->level = level;
    // The first index past the table asks for the last row's target, and each further one for 2200
    // more. The sum is made in 64 bits and capped, so a very high level cannot wrap to a negative
    // target.
    int64_t target = static_cast<int64_t>(mLevels->dataArray.back() ? mLevels->dataArray.back()->target_score : 0) +
                     static_cast<int64_t>(level - rows) * 2200;
    row->target_score = static_cast<int32_t>(std::min<int64_t>(target, std::numeric_limits<int32_t>::max()));
    return row;
}

float GameManager::BoardDistance(float designWorldUnits) const {
    auto* c = canvas ? canvas->GetComponent<engine::ui::Canvas>() : nullptr;
    float scale = c ? c->CanvasToWorldScale() : 0;
    // Written as a negation so that a scale that is not a number also falls back to the unscaled
    // distance, as a missing canvas does.
    if (!(scale > 0)) return designWorldUnits;
    // At half the reference scale, 0.35 becomes 0.175.
    return designWorldUnits * scale / engine::ui::Canvas::kReferenceWorldScale;
}

void GameManager::Login(std::function<void()> success, std::function<void()> fail) {
    // Both callbacks and the timer share this flag through the pointer, which outlives the call.
    // The first answer sets it, and later ones, such as a success after the time-out, are dropped.
    auto answered = std::make_shared<bool>(false);
    auto ok = [answered, success] {
        if (*answered) return;
        *answered = true;
        if (success) success();
    };
    auto failed = [answered, fail] {
        if (*answered) return;
        *answered = true;
        if (fail) fail();
    };
    RewardGateway::Call<&SDKManager::InitSDK>(ok, failed);
    // The gateway may answer during the call itself, and then no timer is needed.
    if (*answered) return;
    Invoke([answered, failed] {
        // The timer is not cancelled by an answer, so it checks again before it logs and fails.
        if (*answered) return;
        engine::Log::Warning("GameManager: the login did not answer in time; playing without it");
        failed();
    }, loginTimeout);
}

void GameManager::UseDefaultContent() {
    mLevels = Levels::Load();
    BallEraseEffect = ::BallEraseEffect::kCommonTemplate;
    // Cleared first so that a second call does not append another set; the position of a look must
    // equal its BallType value.
    mBallsLook.clear();
    for (int t = 0; t < kBallTypeCount; ++t)
        mBallsLook.push_back({Art::Ball(static_cast<BallType>(t), 128), ::BallEraseEffect::LookTemplate(t)});
    // Bigger groups sound bigger and earn a cheer on the board.
    mBallsEffects = {
        {1, "", "ball_lone", "", 0},
        {2, "pop_small", "", "", 0},
        {5, "pop_medium", "combo_good", "Good", 0},
        {8, "pop_big", "combo_great", "Great", 0},
        {12, "pop_big", "combo_amazing", "Amazing", 0},
    };
    freshMaterial = engine::ui::Material::Create("Refresh");
}

void GameManager::RegisterGameAssets() {
    // Set once for the process; the static reset above leaves it alone, so building another scene
    // does not register again.
    static bool done = false;
    if (done) return;
    done = true;
    Art::RegisterSounds();
    BallEraseEffect::RegisterTemplates();
    LightingHandle::RegisterTemplate();
    LevelsBoards::RegisterTemplates();
    PanelLoading::RegisterTemplate();
    PanelMain::RegisterTemplate();
    PanelGame::RegisterTemplate();
}

GameManager* GameManager::BuildScene() {
    RegisterGameAssets();
    // First root, built inactive until the canvas it looks up exists: it is then also the first
    // object to go when the scene ends, so balls leaving with the scene find no game to score in.
    auto* managerObject = engine::GameObject::Create("GameManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManager>();
    // Content goes in while the manager is inactive, because Awake reads the effect paths from it.
    manager->UseDefaultContent();

    auto* canvasObject = Halcyra::BuildSceneCanvas(Art::kBackdropBottom, kCanvasName);
    auto* uiRoot = canvasObject->AddChild(kUiRootName);
    uiRoot->rectTransform()->StretchToParent();
    // Awake looks for this layer and the next by name, so both must exist before the manager is
    // activated.
    auto* erase = canvasObject->AddChild(kBallEraseEffectParentName);
    erase->rectTransform()->StretchToParent();
    auto* explosions = canvasObject->AddChild(kExplosionParentName);
    explosions->rectTransform()->StretchToParent();
    GameUtil::Create(canvasObject->transform());

    // Activation comes last, now that the canvas and its layers can be found.
    managerObject->SetActive(true);
    return manager;
}
