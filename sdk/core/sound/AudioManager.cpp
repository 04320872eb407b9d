#include "sdk/core/sound/AudioManager.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "sdk/core/startup/QzSDK.h"
#include "sdk/core/pages/SDKResConfig.h"
#include "sdk/core/sound/SoundName.h"
#include "sdk/core/time/TimerManager.h"

namespace Zorvik::Marlo::QzSDK {

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using engine::audio::SoundSynth;

namespace {

engine::Ref<AudioManager>& InstanceRef() {
    static engine::Ref<AudioManager> instance;
    return instance;
}
engine::StaticReset resetAudioManager([] { InstanceRef().reset(); });

// A soft scrape: noise from a fixed generator under a fast wobble, so every run sounds alike.
std::shared_ptr<AudioClip> Scratching(const std::string& name) {
    auto state = std::make_shared<uint32_t>(0x9E3779B9u);
    return AudioClip::Synthesize(name, 0.35, SoundSynth::kRate, [state](double t) {
        *state = *state * 1664525u + 1013904223u;
        float noise = static_cast<float>(*state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        float wobble = 0.5f + 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 18 * t));
        float envelope = static_cast<float>(std::min(1.0, t / 0.02) * std::min(1.0, (0.35 - t) / 0.05));
        return 0.25f * noise * wobble * envelope;
    });
}

std::shared_ptr<AudioClip> MakeEffect(SoundName sound) {
    std::string name(SoundNameText(sound));
    auto n = [](int semitones) { return SoundSynth::Note(semitones); };
    switch (sound) {
        case SoundName::GameAward: return SoundSynth::Arpeggio(name, {n(3), n(7), n(10), n(15)}, 0.12f);
        case SoundName::GameCancel: return SoundSynth::Pop(name, 420);
        case SoundName::GameEnsure: return SoundSynth::Arpeggio(name, {n(10), n(15)}, 0.08f);
        case SoundName::GameScratchComplete: return SoundSynth::Arpeggio(name, {n(15), n(19), n(22), n(27)}, 0.09f);
        case SoundName::GameScratching: return Scratching(name);
        case SoundName::GameSettle: return SoundSynth::Arpeggio(name, {n(3), n(10), n(15)}, 0.15f);
        case SoundName::GameSlotStop: return SoundSynth::Click(name);
        case SoundName::GameWheel: return SoundSynth::Pop(name, 900);
    }
    return nullptr;
}

}  // namespace

AudioManager* AudioManager::Instance() { return InstanceRef().get(); }

void AudioManager::RegisterClips() {
    // A registration replaces: the player's and the feature's calls both leave the same clips.
    for (SoundName sound : kSoundNames.Values()) {
        AudioClip::RegisterGenerated(kClipFolder + std::string(SoundNameText(sound)), [sound] { return MakeEffect(sound); });
    }
}

void AudioManager::Register() {
    RegisterClips();
    StartupHooks hooks = StartupHooks::Get();
    hooks.attachSoundPlayer = [](engine::GameObject* audioObject) {
        if (audioObject && !audioObject->GetComponent<AudioManager>()) audioObject->AddComponent<AudioManager>();
    };
    StartupHooks::Set(std::move(hooks));
}

void AudioManager::Awake() {
    if (AudioManager* other = Instance(); other && other != this) {
        engine::Log::Warning("[AudioManager] a sound player exists already; destroying the copy on {}",
                             gameObject()->name);
        engine::Destroy(gameObject());
        return;
    }
    primary_ = true;
    InstanceRef() = this;
    if (!gameObject()->parent()) engine::DontDestroyOnLoad(gameObject());
    RegisterClips();
}

void AudioManager::OnDestroy() {
    if (!primary_) return;
    for (const auto& [object, timer] : audioTimeDic) TimerManager::Instance().DeleteTimer(timer);
    audioTimeDic.clear();
    if (Instance() == this) InstanceRef().reset();
}

std::shared_ptr<AudioClip> AudioManager::GetAudioClip(const std::string& audioname) {
    if (auto it = audioClipDic.find(audioname); it != audioClipDic.end()) return it->second;
    const SDKResConfig* config = SDKResConfig::Instance();
    if (!config) return nullptr;
    const SDKAudioConfig* found = nullptr;
    for (const auto& entry : config->audioConfig)
        if (entry.name == audioname) found = &entry;  // the last entry of the name wins
    if (!found) return nullptr;
    auto clip = engine::Resources::Load<AudioClip>(found->clip);
    if (!clip) {
        engine::Log::Warning("[AudioManager] no clip '{}' for sound {}", found->clip, audioname);
        return nullptr;
    }
    audioClipDic[audioname] = clip;
    return clip;
}

void AudioManager::SoundPlay(const std::string& audioname, float volume) {
    if (auto clip = GetAudioClip(audioname)) PlayClip(std::move(clip), volume, audioname);
}

void AudioManager::PlayClip(std::shared_ptr<AudioClip> audioClip, float volume, const std::string& name) {
    if (!audioClip) return;
    AudioSource* source = nullptr;
    while (!source && !audioSourceArr.empty()) {
        source = audioSourceArr.back().get();  // a source destroyed meanwhile is skipped
        audioSourceArr.pop_back();
    }
    if (!source) source = gameObject()->AddChild(name, false)->AddComponent<AudioSource>(nullptr, false);
    PlayClipEndDestroy(audioClip->length(), source);
    source->gameObject()->name = name;
    source->SetPitch(1);
    source->SetVolume(volume);
    source->SetClip(std::move(audioClip));
    source->Play();
    lastAudioSource = source;
}

void AudioManager::PlayClipEndDestroy(float audioLength, AudioSource* audioSource) {
    if (!audioSource) return;
    int32_t objectId = audioSource->gameObject()->GetInstanceID();
    engine::Ref<AudioManager> self(this);
    engine::Ref<AudioSource> source(audioSource);
    int32_t timer = TimerManager::Instance().CallActionDelta(
        [self, objectId, source] {
            if (self) self->ReturnToPool(objectId, source);
        },
        1, 1, audioLength);
    if (auto old = audioTimeDic.find(objectId); old != audioTimeDic.end())
        TimerManager::Instance().DeleteTimer(old->second);
    audioTimeDic[objectId] = timer;
}

void AudioManager::ReturnToPool(int32_t objectId, const engine::Ref<AudioSource>& source) {
    audioTimeDic.erase(objectId);
    // Not stopped: its clip has ended.
    if (source) audioSourceArr.push_back(source);
}

std::vector<AudioSource*> AudioManager::ChildSources() const {
    std::vector<AudioSource*> out;
    for (auto* source : gameObject()->GetComponentsInChildren<AudioSource>(true))
        if (source->gameObject() != gameObject() && !source->gameObject()->markedForDestroy()) out.push_back(source);
    return out;
}

void AudioManager::SoundStop(const std::string& audioname) {
    for (AudioSource* source : ChildSources()) {
        int32_t objectId = source->gameObject()->GetInstanceID();
        auto timer = audioTimeDic.find(objectId);
        // Only a source that plays an effect: a free one in the pool is left alone.
        if (timer == audioTimeDic.end() || source->gameObject()->name != audioname) continue;
        TimerManager::Instance().DeleteTimer(timer->second);
        audioTimeDic.erase(timer);
        std::erase_if(audioSourceArr, [source](const auto& ref) { return !ref || ref.get() == source; });
        source->Stop();
        engine::Destroy(source->gameObject());
        return;
    }
}

void AudioManager::SoundPause(const std::string&) {
    if (lastAudioSource) lastAudioSource->Pause();
}

void AudioManager::SoundAllPause() {
    for (auto* source : engine::FindObjectsOfType<AudioSource>()) source->Pause();
}

void AudioManager::SoundClear() {
    for (AudioSource* source : ChildSources()) {
        int32_t objectId = source->gameObject()->GetInstanceID();
        if (auto timer = audioTimeDic.find(objectId); timer != audioTimeDic.end()) {
            TimerManager::Instance().DeleteTimer(timer->second);
            audioTimeDic.erase(timer);
        }
        if (source->gameObject()->name != LoopAudioPlayerName) {
            source->Stop();
            engine::Destroy(source->gameObject());
        }
    }
    audioClipDic = {};
    audioSourceArr = {};
}

void AudioManager::BGMPlay(const std::optional<std::string>& bgmname, float volume, bool isLoop) {
    BGMStop();
    if (!bgmname) return;
    auto clip = GetAudioClip(*bgmname);
    if (!clip) return;
    if (isLoop)
        PlayBGMAudioClip(std::move(clip), volume, false, LoopAudioPlayerName);
    else
        PlayOnceBGMAudioClip(std::move(clip), volume);
}

void AudioManager::PlayBGMAudioClip(std::shared_ptr<AudioClip> audioClip, float volume, bool, const std::string& name) {
    if (!audioClip) return;
    auto* source = gameObject()->AddChild(name, false)->AddComponent<AudioSource>(nullptr, false);
    source->SetClip(std::move(audioClip));
    source->SetVolume(volume);
    source->SetLoop(true);  // every background sound loops until it is stopped
    source->SetPitch(1);
    source->Play();
    BGMAudioSource = source;
}

void AudioManager::PlayLoopBGMAudioClip(std::shared_ptr<AudioClip> audioClip, float volume,
                                        const std::optional<std::string>& name) {
    PlayBGMAudioClip(std::move(audioClip), volume, true, name.value_or(LoopAudioPlayerName));
}

void AudioManager::PlayOnceBGMAudioClip(std::shared_ptr<AudioClip> audioClip, float volume,
                                        const std::optional<std::string>& name) {
    PlayBGMAudioClip(std::move(audioClip), volume, false, name.value_or(OnceAudioPlayerName));
}

void AudioManager::BGMStop() {
    if (AudioSource* source = BGMAudioSource.get()) {
        source->Stop();
        engine::Destroy(source->gameObject());
    }
    BGMAudioSource.reset();
}

void AudioManager::BGMPause() {
    if (BGMAudioSource) BGMAudioSource->Pause();
}

void AudioManager::BGMUnPause() {
    if (BGMAudioSource) BGMAudioSource->UnPause();
}

void AudioManager::BGMSetVolume(float volume) {
    if (BGMAudioSource) BGMAudioSource->SetVolume(volume);
}

}  // namespace Zorvik::Marlo::QzSDK
