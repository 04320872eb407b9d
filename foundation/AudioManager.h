#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Halcyra {

class Sound;

// The game's sound player, a component on the main camera. It owns the sounds it made, lets a
// sound pause the others while it plays, steps every sound once a frame and forgets the ones
// that finished. No new sound is made while the player's sound setting is off.
class AudioManager : public engine::Component {
public:
    // Clips are loaded from the resources at this folder followed by the sound's name.
    static constexpr const char* kSoundFolder = "Sounds/";

    // The manager on the main camera (any manager in the scene when the camera has none).
    static AudioManager* Main();

    // A new sound, registered and started; null when sound is switched off or the clip is
    // missing.
    std::shared_ptr<Sound> PlayNewSound(const std::string& soundName, bool loop = false, bool interrupts = false,
                                        std::function<void(Sound&)> callback = {});
    // A new registered sound, not started; null (and `error` set) when there is no such clip.
    std::shared_ptr<Sound> NewSound(const std::string& soundName, bool loop = false, bool interrupts = false,
                                    std::function<void(Sound&)> callback = {}, std::string* error = nullptr);
    // Adds the sound (once) and gives it a source when it has none.
    void RegisterSound(const std::shared_ptr<Sound>& sound);
    // Drops a sound from the set (a finished sound leaves by itself).
    void Forget(const Sound* sound);

    const std::vector<std::shared_ptr<Sound>>& sounds() const { return sounds_; }

    // Main()->PlayNewSound(...), nothing when there is no manager.
    static std::shared_ptr<Sound> Play(const std::string& soundName, bool loop = false, bool interrupts = false);

    // The sound setting gate. It is wiring, not state: it stays set across ResetStatics. With no
    // gate set, sound is on.
    static void SetSoundSwitch(std::function<bool()> isOn);
    static bool SoundOn();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Sound>> sounds_;
    std::vector<std::shared_ptr<Sound>> updating_;
};

}  // namespace Halcyra
