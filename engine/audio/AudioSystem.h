#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"

namespace engine {
class World;
}

namespace engine::audio {

class AudioClip;
class AudioSource;

// The per-world mixer. It owns every playing voice and its clock: at Phase::EndOfFrame each
// voice advances by the frame's unscaled delta time × its pitch, loops wrap and finished
// voices end, so isPlaying/time are the same on every backend. The backend is silent unless
// the app asks for the SDL mixer.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current world's service.
    static AudioSystem& Current();

    // Switches to SDL_mixer. False, with a warning, when the device or mixer cannot open (no
    // sound device, say); the current backend then stays.
    bool UseSdlMixer();
    void UseSilent();
    // Playing voices move to the new backend at their positions.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    bool audible() const { return backend_->audible(); }

    // Voices playing or paused, one-shots included.
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    // ---- used by AudioSource (a voice id is > 0; 0 means none) ----
    int Play(AudioSource* owner, std::shared_ptr<AudioClip> clip, double offset, float volumeScale, bool oneShot);
    void Stop(int voice);
    void StopAll(const AudioSource* owner);
    void SetPaused(int voice, bool paused);
    void SetPausedAll(const AudioSource* owner, bool paused);
    void Seek(int voice, double seconds);
    bool IsActive(int voice) const { return Find(voice) != nullptr; }
    bool IsPaused(int voice) const;
    double Position(int voice) const;

    // One step of the voice clock (the frame hook passes the unscaled delta time).
    void Advance(double seconds);

private:
    struct Voice {
        int id = 0;
        Ref<AudioSource> owner;
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false;
        int handle = -1;
        // What the backend was last told.
        float appliedVolume = -1;
        bool appliedPaused = false;
        bool startedLooping = false;
    };

    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    bool Loops(const Voice& v) const;
    float VolumeOf(const Voice& v) const;
    float PitchOf(const Voice& v) const;
    void StartOnBackend(Voice& v, double offset);
    void Apply(Voice& v);
    void Release(size_t index);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    int nextVoice_ = 1;
    World* owner_ = nullptr;
    int hook_ = 0;
};

}  // namespace engine::audio
