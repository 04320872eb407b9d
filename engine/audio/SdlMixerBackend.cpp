/*
 * Turns voices into SDL_mixer channels, with the handle being the channel number. Start picks a
 * pitch step, gets a decoded chunk from the ChunkFor cache, takes a channel from FreeSlot and
 * plays either the chunk or a view into its later part. Slots mirror the mixer's channels one to
 * one and stay busy until Stop, even after the sound has run out. A cached chunk may be freed once
 * its clip has expired, so the caller must hold the clip for as long as the voice exists.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"

namespace engine::audio {

namespace {

constexpr int kFirstChannels = 16;
constexpr int kUnpitched = 100;

// Linear resampling: a pitch of 2 plays twice as fast (and an octave up).
std::vector<float> Resample(const std::vector<float>& pcm, int channels, double pitch) {
    size_t frames = pcm.size() / static_cast<size_t>(channels);
    // Rounded up so the tail is kept: 100 frames at pitch 3 give 34, the last one read from frame
    // 99.
    auto outFrames = static_cast<size_t>(std::ceil(static_cast<double>(frames) / pitch));
    std::vector<float> out(outFrames * static_cast<size_t>(channels));
    for (size_t i = 0; i < outFrames; ++i) {
        double src = static_cast<double>(i) * pitch;
        auto i0 = std::min(static_cast<size_t>(src), frames - 1);
        size_t i1 = std::min(i0 + 1, frames - 1);
        // At pitch 1.5, output frame 1 falls at 1.5, halfway between input frames 1 and 2. The
        // last frame is blended with itself, as i1 stops at the end.
        auto frac = static_cast<float>(src - static_cast<double>(i0));
        for (int ch = 0; ch < channels; ++ch) {
            float a = pcm[i0 * static_cast<size_t>(channels) + static_cast<size_t>(ch)];
            float b = pcm[i1 * static_cast<size_t>(channels) + static_cast<size_t>(ch)];
            out[i * static_cast<size_t>(channels) + static_cast<size_t>(ch)] = a + (b - a) * frac;
        }
    }
    return out;
}

Mix_Chunk* LoadChunk(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close rw in every case. The chunk holds its own decoded samples, so
    // bytes may be a temporary.
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

// Maps 0..1 onto SDL_mixer's 0..128, so 0.5 becomes 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // a missing decoder only matters for its files
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The message is copied before the clean-up calls, which could replace it.
        if (error) *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend());
    Uint16 format = 0;
    // The device may not have opened with exactly the requested format, so the real one is asked
    // for. Stereo at 16 bits gives 2 × 2 = 4 bytes per frame, which Start needs for its offsets.
    Mix_QuerySpec(&backend->frequency_, &format, &backend->channels_);
    backend->frameBytes_ = backend->channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    backend->slots_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
    return backend;
}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels are halted first so that none is reading a chunk while it is freed. Views borrow
    // their samples, so freeing one leaves the cached chunk intact.
    Mix_HaltChannel(-1);
    for (auto& slot : slots_)
        if (slot.view) Mix_FreeChunk(slot.view);
    for (auto& [key, cached] : chunks_)
        if (cached.chunk) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerBackend::busyChannels() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.busy; }));
}

int SdlMixerBackend::FreeSlot() {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].busy) return static_cast<int>(i);
    // Doubles the channels, 16 to 32 for instance. The new slots start out idle, so the first of
    // them is the one returned.
    int grown = Mix_AllocateChannels(static_cast<int>(std::max<size_t>(kFirstChannels, slots_.size() * 2)));
    if (grown <= static_cast<int>(slots_.size())) return -1;
    int first = static_cast<int>(slots_.size());
    slots_.resize(static_cast<size_t>(grown));
    return first;
}

// Returns a chunk owned by the cache, or nullptr when decoding failed. The raw pointer in the key
// only finds the entry; the weak_ptr tells whether it still belongs to a living clip.
Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip, int pitchKey) {
    auto key = std::make_pair(clip.get(), pitchKey);
    if (auto it = chunks_.find(key); it != chunks_.end()) {
        if (!it->second.clip.expired()) return it->second.chunk;
        // Another clip now lives at that address.
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    // Chunks of clips nobody holds any more are of no use.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.clip.expired()) {
            if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
    Mix_Chunk* chunk = nullptr;
    // Only a changed pitch needs resampled PCM. At normal speed the clip's encoded bytes are
    // preferred and its samples are wrapped as WAV only when there are none.
    if (pitchKey != kUnpitched)
        chunk = LoadChunk(AudioFormat::EncodeWav16(Resample(clip->pcm(), clip->channels(), pitchKey / 100.0),
                                                   clip->channels(), clip->frequency()));
    else if (!clip->encoded().empty())
        chunk = LoadChunk(clip->encoded());
    else
        chunk = LoadChunk(AudioFormat::EncodeWav16(clip->pcm(), clip->channels(), clip->frequency()));
    // A failure is cached too, so a bad clip warns once rather than at every play.
    if (!chunk) Log::Warning("audio: cannot decode '{}' for the mixer: {}", clip->name(), Mix_GetError());
    chunks_[key] = {clip, chunk};
    return chunk;
}

int SdlMixerBackend::Start(const VoiceStart& voice) {
    if (!voice.clip || voice.clip->samples() == 0) return -1;
    int pitchKey = kUnpitched;
    // Pitch 1.237 becomes step 124. The floor of 1 keeps a pitch of 0 from dividing by zero in
    // Resample.
    if (voice.clip->hasPcm()) pitchKey = std::clamp(static_cast<int>(std::lround(voice.pitch * 100)), 1, 300);
    Mix_Chunk* chunk = ChunkFor(voice.clip, pitchKey);
    if (!chunk) return -1;
    int channel = FreeSlot();
    if (channel < 0) return -1;

    Mix_Chunk* play = chunk;
    Mix_Chunk* view = nullptr;
    if (voice.offset > 0 && !voice.loop && frameBytes_ > 0) {
        // The chunk holds the clip at pitchKey/100 speed, at the device rate.
        auto frame = static_cast<Uint32>(voice.offset / (pitchKey / 100.0) * frequency_);
        Uint32 at = frame * static_cast<Uint32>(frameBytes_);
        if (at >= chunk->alen) return -1;  // nothing left to hear
        view = Mix_QuickLoad_RAW(chunk->abuf + at, chunk->alen - at);
        if (!view) return -1;
        play = view;
    }
    // A channel remembers the volume of its last voice, so it is set before playback begins.
    Mix_Volume(channel, MixVolume(voice.volume));
    if (Mix_PlayChannel(channel, play, voice.loop ? -1 : 0) < 0) {
        Log::Warning("audio: cannot play '{}': {}", voice.clip->name(), Mix_GetError());
        if (view) Mix_FreeChunk(view);
        return -1;
    }
    // Marked busy only now, so the failures above leave the channel free for the next voice.
    slots_[static_cast<size_t>(channel)] = {true, view};
    return channel;
}

void SdlMixerBackend::Stop(int handle) {
    // Start returns -1 when nothing plays, and that handle may be passed in here without effect.
    if (handle < 0 || handle >= static_cast<int>(slots_.size()) || !slots_[static_cast<size_t>(handle)].busy) return;
    // The view must not be freed while the channel still plays it.
    Mix_HaltChannel(handle);
    auto& slot = slots_[static_cast<size_t>(handle)];
    if (slot.view) Mix_FreeChunk(slot.view);
    slot = {};
}

void SdlMixerBackend::SetPaused(int handle, bool paused) {
    if (handle < 0 || handle >= static_cast<int>(slots_.size()) || !slots_[static_cast<size_t>(handle)].busy) return;
    if (paused)
        Mix_Pause(handle);
    else
        Mix_Resume(handle);
}

void SdlMixerBackend::SetVolume(int handle, float volume) {
    if (handle < 0 || handle >= static_cast<int>(slots_.size()) || !slots_[static_cast<size_t>(handle)].busy) return;
    Mix_Volume(handle, MixVolume(volume));
}

}  // namespace engine::audio
