#pragma once
#include <memory>

namespace engine::audio {

class AudioClip;

// What a backend needs to start hearing a voice.
struct VoiceStart {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;   // final: source volume × one-shot scale × listener volume (0 when muted)
    float pitch = 1;
    bool loop = false;  // looping voices always start at offset 0
    double offset = 0;  // seconds into the clip
};

// Where voices are heard. The AudioSystem keeps the authoritative playback clock for every
// voice; a backend only renders what it is told, so positions and "finished" behave the
// same with or without a sound device.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual bool audible() const = 0;
    // A handle (>= 0), or -1 when this voice cannot be heard (it still plays silently).
    virtual int Start(const VoiceStart& voice) = 0;
    virtual void Stop(int handle) = 0;
    virtual void SetPaused(int handle, bool paused) = 0;
    virtual void SetVolume(int handle, float volume) = 0;
};

}  // namespace engine::audio
