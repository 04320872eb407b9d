#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::audio {

// Plays through SDL_mixer. Each voice owns a mixer channel of its own until it is stopped
// (channels grow as needed), so a channel that finished by itself is never reused under a
// voice that still thinks it holds it. Pitch is rendered by resampling clips whose samples we
// have (synthesized and PCM WAV) into a cached chunk per pitch step of 0.01; compressed clips
// (OGG/MP3) play at their own pitch.
class SdlMixerBackend : public AudioBackend {
public:
    // Opens the audio device and the mixer; nullptr (and the reason) when either fails.
    static std::unique_ptr<SdlMixerBackend> Open(std::string* error);
    ~SdlMixerBackend() override;

    const char* name() const override { return "sdl-mixer"; }
    bool audible() const override { return true; }
    int Start(const VoiceStart& voice) override;
    void Stop(int handle) override;
    void SetPaused(int handle, bool paused) override;
    void SetVolume(int handle, float volume) override;

    int allocatedChannels() const { return static_cast<int>(slots_.size()); }
    int busyChannels() const;
    int frequency() const { return frequency_; }

private:
    SdlMixerBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, int pitchKey);
    int FreeSlot();

    struct Slot {
        bool busy = false;
        Mix_Chunk* view = nullptr;  // a window into a cached chunk, for mid-clip starts
    };
    struct Cached {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::vector<Slot> slots_;
    std::map<std::pair<const AudioClip*, int>, Cached> chunks_;
    int frequency_ = 0;
    int channels_ = 0;
    int frameBytes_ = 0;
};

}  // namespace engine::audio
