#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio

namespace Zorvik::Marlo::QzSDK {

// The reward layer's own sound player (apart from the game's): each effect plays once on a
// source taken from a pool and goes back to the pool, by a one-shot game-time timer, when its
// clip has played. Clips come from the SDK audio table (SDKResConfig) by SoundName text and
// are cached. A background-music slot sits beside the effects.
//
// One player per run, on the persistent object the reward host makes at start; Register()
// puts it there. Main thread only.
class AudioManager : public engine::Component {
public:
    // Object names of the background source (loop form and once form).
    static constexpr const char* LoopAudioPlayerName = "QzLoopAudioPlayer";
    static constexpr const char* OnceAudioPlayerName = "QzOnceAudioPlayer";
    // Where the synthesized clips of the eight effects are registered (path = folder + name).
    static constexpr const char* kClipFolder = "QzSDK/Audio/";

    // The player, or nullptr before one exists.
    static AudioManager* Instance();
    // Fills the start-up step that puts the player on the host's audio object (call before the
    // reward host is created). Also registers the effects' clips.
    static void Register();
    // The eight effects as generated clips under kClipFolder; idempotent.
    static void RegisterClips();

    engine::Ref<engine::audio::AudioSource> BGMAudioSource;
    engine::Ref<engine::audio::AudioSource> lastAudioSource;
    // Busy source's object id → its return timer.
    std::map<int32_t, int32_t> audioTimeDic;
    std::map<std::string, std::shared_ptr<engine::audio::AudioClip>> audioClipDic;
    // Free pooled sources, a stack (the last is taken first).
    std::vector<engine::Ref<engine::audio::AudioSource>> audioSourceArr;

    void SoundPlay(const std::string& audioname, float volume = 1);
    std::shared_ptr<engine::audio::AudioClip> GetAudioClip(const std::string& audioname);
    void PlayClip(std::shared_ptr<engine::audio::AudioClip> audioClip, float volume, const std::string& name);
    void PlayClipEndDestroy(float audioLength, engine::audio::AudioSource* audioSource);
    // Stops and destroys the first busy effect source of that name (it leaves the pool).
    void SoundStop(const std::string& audioname);
    // Pauses the last effect's source, whatever the name.
    void SoundPause(const std::string& audioname);
    void SoundAllPause();
    void SoundClear();

    void BGMPlay(const std::optional<std::string>& bgmname, float volume, bool isLoop);
    void PlayBGMAudioClip(std::shared_ptr<engine::audio::AudioClip> audioClip, float volume, bool isloop,
                          const std::string& name);
    void PlayLoopBGMAudioClip(std::shared_ptr<engine::audio::AudioClip> audioClip, float volume = 1,
                              const std::optional<std::string>& name = std::nullopt);
    void PlayOnceBGMAudioClip(std::shared_ptr<engine::audio::AudioClip> audioClip, float volume = 1,
                              const std::optional<std::string>& name = std::nullopt);
    void BGMStop();
    void BGMPause();
    void BGMUnPause();
    void BGMSetVolume(float volume);

    // The sources playing an effect now (with a pending return timer).
    int busyCount() const { return static_cast<int>(audioTimeDic.size()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The player's effect and background sources, in child order.
    std::vector<engine::audio::AudioSource*> ChildSources() const;
    void ReturnToPool(int32_t objectId, const engine::Ref<engine::audio::AudioSource>& source);
    bool primary_ = false;
};

}  // namespace Zorvik::Marlo::QzSDK
