#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio

namespace Halcyra {

class AudioManager;

// One named sound of the game's sound player: its clip, the source that plays it while it
// lives, and the sounds it paused when it started.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    Sound(std::string name, std::shared_ptr<engine::audio::AudioClip> clip);

    engine::Ref<AudioManager> manager;
    std::string name;
    std::shared_ptr<engine::audio::AudioClip> clip;
    engine::Ref<engine::audio::AudioSource> source;
    std::function<void(Sound&)> callback;
    bool loop = false;
    bool interrupts = false;
    std::vector<std::weak_ptr<Sound>> pausedOthers;

    // The source exists and plays.
    bool playing() const;
    // true: registers again (a finished sound gets a fresh source) and plays; false: pauses.
    void SetPlaying(bool play);
    // The play position over the clip's length (0 without a source or clip).
    float progress() const;
    // A non-looping sound whose play reached the clip's end.
    bool finished() const;

    // Plays (resuming a paused play) or pauses; a playing sound asked to play pauses. With pauseOthers,
    // starting pauses every other playing sound and stopping resumes the ones it paused.
    void PlayOrPause(bool play, bool pauseOthers);
    // Ends the sound: resumes what it paused, calls back, and lets its source go.
    void Finish();
    // Back to the start of the clip.
    void Reset();

private:
    friend class AudioManager;
    bool started_ = false;       // play was asked since the source was made
    bool pausedByUser_ = false;  // paused on purpose, not finished
    const Sound* pausedBy_ = nullptr;  // the interrupting sound that paused this one
};

}  // namespace Halcyra
