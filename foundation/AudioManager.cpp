/*
 * Creates sounds by name, attaches an AudioSource to each and steps them every frame until they
 * finish. Play finds a manager through Main and calls PlayNewSound, which checks the sound switch,
 * lets NewSound load the clip and register the sound, then starts it. The manager shares ownership
 * of the sounds with its callers, so a Sound can outlive its place in the list.
 */
#include "foundation/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "foundation/Sound.h"

namespace Halcyra {

namespace {
// A function-local static is built on first use, so the switch can be set even while other statics
// are still being initialised.
std::function<bool()>& SoundSwitch() {
    static std::function<bool()> isOn;
    return isOn;
}
}  // namespace

void AudioManager::SetSoundSwitch(std::function<bool()> isOn) { SoundSwitch() = std::move(isOn); }

bool AudioManager::SoundOn() {
    auto& isOn = SoundSwitch();
    return !isOn || isOn();
}

AudioManager* AudioManager::Main() {
    engine::render::Camera* camera = engine::render::Camera::main();
    if (camera && camera->gameObject())
        if (auto* manager = camera->gameObject()->GetComponent<AudioManager>()) return manager;
    return engine::FindObjectOfType<AudioManager>();
}

std::shared_ptr<Sound> AudioManager::Play(const std::string& soundName, bool loop, bool interrupts) {
    AudioManager* main = Main();
    return main ? main->PlayNewSound(soundName, loop, interrupts) : nullptr;
}

std::shared_ptr<Sound> AudioManager::PlayNewSound(const std::string& soundName, bool loop, bool interrupts,
                                                  std::function<void(Sound&)> callback) {
    // The switch is tested here and not in NewSound, so calling NewSound directly creates a sound
    // whatever the setting.
    if (!SoundOn()) return nullptr;
    auto sound = NewSound(soundName, loop, interrupts, std::move(callback));
    if (sound) sound->SetPlaying(true);
    return sound;
}

std::shared_ptr<Sound> AudioManager::NewSound(const std::string& soundName, bool loop, bool interrupts,
                                              std::function<void(Sound&)> callback, std::string* error) {
    auto clip = engine::Resources::Load<engine::audio::AudioClip>(kSoundFolder + soundName);
    if (!clip) {
        std::string text = "no sound clip named '" + soundName + "'";
        engine::Log::Error("AudioManager: {}", text);
        if (error) *error = text;
        return nullptr;
    }
    auto sound = std::make_shared<Sound>(soundName, std::move(clip));
    RegisterSound(sound);
    sound->loop = loop;
    sound->interrupts = interrupts;
    sound->callback = std::move(callback);
    return sound;
}

// Registering the same sound again keeps one list entry and its existing source. A sound whose
// source is gone gets a new one, and started_ is reset because that source has not played yet.
void AudioManager::RegisterSound(const std::shared_ptr<Sound>& sound) {
    if (!sound) return;
    if (std::find(sounds_.begin(), sounds_.end(), sound) == sounds_.end()) sounds_.push_back(sound);
    sound->manager = engine::Ref<AudioManager>(this);
    if (!sound->source) {
        auto* source = gameObject()->AddComponent<engine::audio::AudioSource>(sound->clip, false);
        source->SetLoop(sound->loop);
        sound->source = engine::Ref<engine::audio::AudioSource>(source);
        sound->started_ = false;
    }
}

// The pointer is only compared, never dereferenced, and an unknown sound changes nothing. Erasing
// may release the last reference and destroy the sound.
void AudioManager::Forget(const Sound* sound) {
    sounds_.erase(std::remove_if(sounds_.begin(), sounds_.end(), [sound](auto& s) { return s.get() == sound; }),
                  sounds_.end());
}

void AudioManager::Update() {
    // A copy: finishing a sound calls back into game code, which may start or forget sounds.
    // Kept between frames so the copy allocates nothing once it has grown.
    updating_.assign(sounds_.begin(), sounds_.end());
    for (auto& sound : updating_) {
        // Copied every frame, so a loop flag changed after the source was made, as NewSound does,
        // reaches the source here at the latest.
        if (sound->source) sound->source->SetLoop(sound->loop);
        // A looping sound is never finished here; clearing its flag lets it end through this
        // check.
        if (!sound->loop && sound->finished()) sound->Finish();
    }
    // Drops the extra references, so forgotten sounds are not kept alive until the next frame,
    // while the capacity remains.
    updating_.clear();
}

void AudioManager::OnDestroy() {
    // Callers may still hold these sounds, so their links to the sources are cut before the list
    // is dropped.
    for (auto& sound : sounds_) sound->source = engine::Ref<engine::audio::AudioSource>();
    sounds_.clear();
}

}  // namespace Halcyra
