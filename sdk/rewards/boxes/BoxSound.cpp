/*
 * Gives the box pages their confirm sound and builds the wobble animation in code.
 */
#include "sdk/rewards/boxes/BoxSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "sdk/core/sound/AudioManager.h"
#include "sdk/core/sound/SoundName.h"

namespace Zorvik::Marlo::QzSDK {

void BoxSound::PlayEnsure() {
    // Without an audio manager the tap is simply silent.
    if (auto* audio = AudioManager::Instance()) audio->SoundPlay(std::string(SoundNameText(SoundName::GameEnsure)), 1);
}

engine::ui::Animation* BoxSound::IdleShake(engine::GameObject* target, const std::string& clipName) {
    auto clip = engine::ui::AnimationClip::Create(clipName);
    clip->wrapMode = engine::ui::WrapMode::Loop;
    // One cycle lasts 1.5 seconds: the angle goes to 6 at 0.15, to -6 at 0.3 and back to 0 at
    // 0.45, then rests. Equal first and last values let the loop restart without a jump.
    engine::ui::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(0.15f, 6);
    curve.AddKey(0.3f, -6);
    curve.AddKey(0.45f, 0);
    curve.AddKey(1.5f, 0);
    clip->SetCurve("", "localEulerAngles.z", curve);
    auto* animation = target->AddComponent<engine::ui::Animation>();
    animation->AddClip(clip);
    animation->clip = clip;
    return animation;
}

}  // namespace Zorvik::Marlo::QzSDK
