#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

enum class AudioEncoding { Unknown, Pcm, Wav, Ogg, Mp3 };

// What a header tells about a sound file, and its samples when we decode them ourselves.
struct AudioInfo {
    AudioEncoding encoding = AudioEncoding::Unknown;
    int channels = 0;
    int frequency = 0;
    std::int64_t frames = 0;   // samples per channel
    std::vector<float> pcm;    // interleaved, [-1, 1]; empty when not decoded here
    std::string error;         // why parsing failed
};

// Sound file headers, read without any decoder library so that a clip knows its length even
// with the silent backend. WAV is decoded fully (integer PCM 8/16/24/32 bit, float 32/64 bit);
// for OGG (Vorbis, Opus) and MP3 only the layout is read: channels, rate and length (the last
// Ogg granule position; the MP3 Xing/Info frame count, else a walk over the frame headers).
class AudioFormat {
public:
    static AudioEncoding Detect(std::span<const std::uint8_t> bytes);

    // Each returns false and sets info.error when the data is not a readable file of its kind.
    static bool ParseWav(std::span<const std::uint8_t> bytes, AudioInfo& info);
    static bool ParseOgg(std::span<const std::uint8_t> bytes, AudioInfo& info);
    static bool ParseMp3(std::span<const std::uint8_t> bytes, AudioInfo& info);

    // A 16-bit PCM WAV file of interleaved float samples (clamped to [-1, 1]).
    static std::vector<std::uint8_t> EncodeWav16(std::span<const float> interleaved, int channels, int frequency);
};

}  // namespace engine::audio
