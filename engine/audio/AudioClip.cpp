/*
 * Turns file bytes, float samples or a wave function into shared clips, and answers resource
 * lookups for them. File bytes run from Load to FromBytes, which picks a header parser by content
 * and, for OGG and MP3, lets an open mixer's decode overrule what the parser found. Synthesize
 * samples a function and ends in FromPcm, so that path never touches the mixer. Input that cannot
 * be used gives a warning and nullptr, not a half-filled clip. The table of generated makers lasts
 * for the process, and the resource loader consults it before it looks for files.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::audio {

namespace {

// Longer synthesized clips are a mistake (a wrong unit), not a sound.
constexpr double kMaxSynthSeconds = 600;

// A function-local static is built on first use, so a registration made during another file's
// static initialization still finds a live map.
std::map<std::string, std::function<std::shared_ptr<AudioClip>()>>& Generated() {
    static std::map<std::string, std::function<std::shared_ptr<AudioClip>()>> generated;
    return generated;
}

// What SDL_mixer makes of the bytes, when the mixer is open.
struct MixerDecode {
    // Closed leaves the header parser's result in force; Failed means an open mixer rejected the
    // bytes, which FromBytes treats as fatal even when the header parsed.
    enum State { Closed, Failed, Decoded } state = Closed;
    double seconds = 0;
    int frequency = 0, channels = 0;  // the device's
};

MixerDecode DecodeWithMixer(std::span<const std::uint8_t> bytes) {
    MixerDecode out;
    Uint16 format = 0;
    if (Mix_QuerySpec(&out.frequency, &format, &out.channels) == 0) return out;
    out.state = MixerDecode::Failed;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw over to the mixer, which closes it whether or not decoding works, so it must
    // not be closed again here.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return out;
    int frameBytes = out.channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    if (frameBytes > 0 && out.frequency > 0) {
        // The chunk is already in the device's format, so its bytes are divided by the device's
        // frame size: 352800 bytes of 16-bit stereo are 88200 frames, or 2 s at 44100 Hz.
        out.seconds = static_cast<double>(chunk->alen / static_cast<Uint32>(frameBytes)) / out.frequency;
        out.state = MixerDecode::Decoded;
    }
    Mix_FreeChunk(chunk);
    return out;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("AudioClip: cannot open '{}'", path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::filesystem::path(path).stem().string(), bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    AudioInfo info;
    bool ok = false;
    switch (AudioFormat::Detect(bytes)) {
        case AudioEncoding::Wav: ok = AudioFormat::ParseWav(bytes, info); break;
        case AudioEncoding::Ogg: ok = AudioFormat::ParseOgg(bytes, info); break;
        case AudioEncoding::Mp3: ok = AudioFormat::ParseMp3(bytes, info); break;
        default: info.error = bytes.empty() ? "no data" : "not a WAV, OGG or MP3 file"; break;
    }
    MixerDecode mixer;
    if (info.encoding == AudioEncoding::Ogg || info.encoding == AudioEncoding::Mp3) {
        // With the mixer open its decode is the truth: it is what will be heard. Closed, the
        // header's length stands in (what the silent backend needs).
        mixer = DecodeWithMixer(bytes);
        if (mixer.state == MixerDecode::Decoded) {
            ok = true;
            // The file's own rate and channel count win; the device's only fill gaps. Frames are
            // counted at that rate, so 2 s decoded from a 22050 Hz file gives 44100 frames
            // whatever the device runs at.
            if (info.frequency <= 0) info.frequency = mixer.frequency;
            if (info.channels <= 0) info.channels = mixer.channels;
            info.frames = std::llround(mixer.seconds * info.frequency);
        } else if (mixer.state == MixerDecode::Failed) {
            ok = false;
            info.error = std::string("the mixer cannot decode it: ") + Mix_GetError();
        }
    }
    if (!ok) {
        Log::Warning("AudioClip '{}': {}", name, info.error);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->encoding_ = info.encoding;
    clip->channels_ = info.channels;
    clip->frequency_ = info.frequency;
    // The sample count saturates at INT32_MAX, while the length below is worked out from the
    // 64-bit count.
    clip->samples_ = static_cast<int>(std::min<std::int64_t>(info.frames, INT32_MAX));
    // A parser that returns true has set a positive frequency, so this division cannot meet a
    // zero.
    clip->length_ = mixer.state == MixerDecode::Decoded
                        ? static_cast<float>(mixer.seconds)
                        : static_cast<float>(static_cast<double>(info.frames) / info.frequency);
    clip->pcm_ = std::move(info.pcm);
    // The bytes are copied because the span is only a view; in Load it looks into a local vector.
    clip->encoded_.assign(bytes.begin(), bytes.end());
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Synthesize(std::string name, double seconds, int sampleRate,
                                                 const std::function<float(double t)>& wave) {
    if (!wave || sampleRate <= 0 || !std::isfinite(seconds) || seconds < 0 || seconds > kMaxSynthSeconds) {
        Log::Warning("AudioClip '{}': cannot synthesize {} s at {} Hz", name, seconds, sampleRate);
        return nullptr;
    }
    auto count = static_cast<size_t>(std::llround(seconds * sampleRate));
    std::vector<float> pcm(count);
    for (size_t i = 0; i < count; ++i) {
        // Time is computed from the index, not summed step by step, so rounding does not build up
        // over a long clip.
        float v = wave(static_cast<double>(i) / sampleRate);
        pcm[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    }
    return FromPcm(std::move(name), std::move(pcm), 1, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<float> interleaved, int channels,
                                              int sampleRate) {
    // Samples must form whole frames: 7 samples in 2 channels are refused, while an empty buffer
    // passes and makes a clip of length 0.
    if (channels < 1 || sampleRate <= 0 || interleaved.size() % static_cast<size_t>(channels) != 0) {
        Log::Warning("AudioClip '{}': bad PCM layout ({} samples, {} channels, {} Hz)", name, interleaved.size(),
                     channels, sampleRate);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->encoding_ = AudioEncoding::Pcm;
    clip->channels_ = channels;
    clip->frequency_ = sampleRate;
    clip->samples_ = static_cast<int>(interleaved.size() / static_cast<size_t>(channels));
    clip->length_ = static_cast<float>(static_cast<double>(clip->samples_) / sampleRate);
    // NaN would pass through clamp unchanged, hence the finite test first; such samples become
    // silence.
    for (float& v : interleaved) v = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    clip->pcm_ = std::move(interleaved);
    return clip;
}

void AudioClip::RegisterResourceLoader() {
    Resources::RegisterLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        // An entry here settles the lookup: if its function is empty the answer is nullptr, and no
        // file is tried.
        if (auto it = Generated().find(path); it != Generated().end()) return it->second ? it->second() : nullptr;
        for (const char* suffix : {"", ".wav", ".ogg", ".mp3"}) {
            // ResolveAsset also tries .json/.txt; only a sound file itself will do.
            std::string file = Resources::ResolveAsset(path + suffix);
            if (!file.empty() && file.ends_with(path + suffix)) return Load(file);
        }
        return nullptr;
    });
}

void AudioClip::RegisterGenerated(const std::string& path, std::function<std::shared_ptr<AudioClip>()> make) {
    // A second registration for the same path replaces the first. The loader is registered along
    // with it, so generated clips resolve without a separate call.
    Generated()[path] = std::move(make);
    RegisterResourceLoader();
}

}  // namespace engine::audio
