#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace engine::audio {

// A sound: a file's bytes (WAV, OGG, MP3) or samples made in code. Every clip knows its length
// without a mixer: WAV is decoded here; OGG/MP3 lengths come from SDL_mixer's decode when the
// mixer is open, else from the file headers (see AudioFormat). Clips are shared and immutable.
class AudioClip {
public:
    // nullptr, with a warning, when the file is missing or not a sound we can read.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::span<const std::uint8_t> bytes);
    // A mono clip of round(seconds * sampleRate) samples of wave(t), t in seconds from 0;
    // values are clamped to [-1, 1]. Our sounds (clicks, pops, jingles, music loops) are made so.
    static std::shared_ptr<AudioClip> Synthesize(std::string name, double seconds, int sampleRate,
                                                 const std::function<float(double t)>& wave);
    // Interleaved float samples in [-1, 1].
    static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<float> interleaved, int channels,
                                              int sampleRate);

    // Lets Resources::Load<AudioClip>(path) answer generated clips and files under the asset
    // folder (the path as given, or with .wav, .ogg, .mp3). Registrations are code and last
    // for the process, like templates.
    static void RegisterResourceLoader();
    static void RegisterGenerated(const std::string& path, std::function<std::shared_ptr<AudioClip>()> make);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    int samples() const { return samples_; }  // per channel
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    AudioEncoding encoding() const { return encoding_; }

    // Interleaved samples when known here (synthesized clips and PCM WAV files).
    const std::vector<float>& pcm() const { return pcm_; }
    bool hasPcm() const { return !pcm_.empty(); }
    // The file the clip was read from (empty for synthesized clips).
    const std::vector<std::uint8_t>& encoded() const { return encoded_; }

private:
    AudioClip() = default;

    std::string name_;
    float length_ = 0;
    int samples_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    AudioEncoding encoding_ = AudioEncoding::Unknown;
    std::vector<float> pcm_;
    std::vector<std::uint8_t> encoded_;
};

}  // namespace engine::audio
