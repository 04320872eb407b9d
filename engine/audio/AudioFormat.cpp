/*
 * Reads the layout of WAV, OGG and MP3 data straight from the bytes, and writes 16-bit WAV. Detect
 * picks the kind, and the matching parser resets the AudioInfo, walks the file's chunks, pages or
 * frames, and fills in rate, channels and length; uncompressed WAV also yields samples. The byte
 * readers do no bounds checks, so each walk compares offsets with the data size before it reads.
 * Nothing is kept between calls.
 */
#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::audio {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Precondition for this and the other integer readers: the caller has checked that the bytes at
// this offset exist. They assemble values byte by byte, so neither alignment nor the machine's
// byte order matters.
std::uint32_t Le16(Bytes b, size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t Le32(Bytes b, size_t at) {
    // The top byte is widened to unsigned before the shift, because as an int a value of 0x80 or
    // more would shift into the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint64_t Le64(Bytes b, size_t at) { return Le32(b, at) | (static_cast<std::uint64_t>(Le32(b, at + 4)) << 32); }
std::uint32_t Be32(Bytes b, size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}
// Unlike the integer readers this one checks the range itself, so it may be asked about an offset
// past the end and answers false.
bool Tag(Bytes b, size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// Returns false so that a parser can record the reason and leave in one statement.
bool Fail(AudioInfo& info, std::string why) {
    info.error = std::move(why);
    return false;
}

constexpr int kMaxChannels = 16;

// ---- WAV ----

enum WavCode : std::uint32_t { kPcm = 1, kFloat = 3, kExtensible = 0xFFFE };

// Expects a code and bit depth that ParseWav has accepted: a float that is not 32 bits wide is
// read as 64, and an integer depth other than 8, 16 or 24 is read as 32.
float DecodeSample(const std::uint8_t* p, std::uint32_t code, int bits) {
    if (code == kFloat) {
        if (bits == 32) {
            std::uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
            float f;
            std::memcpy(&f, &u, 4);
            return f;
        }
        std::uint64_t u = 0;
        for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
        double d;
        std::memcpy(&d, &u, 8);
        return static_cast<float>(d);
    }
    switch (bits) {
        // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1.0 and 192 becomes
        // 0.5; the wider depths are signed.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
        case 24: {
            std::int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the sign of a 24-bit value by hand: 0xFFFFFF becomes -1, and 0x800000
            // becomes -8388608, which scales to exactly -1.0.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        default: {
            std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                                       (static_cast<std::uint32_t>(p[3]) << 24));
            return static_cast<float>(static_cast<double>(v) / 2147483648.0);
        }
    }
}

// ---- MP3 ----

struct Mp3Frame {
    int size = 0;
    int samples = 0;
    int frequency = 0;
    int channels = 0;
    int version = 0;  // 1: MPEG-1, 2: MPEG-2, 25: MPEG-2.5
};

// Decodes one four-byte frame header and derives the frame's size, which is how the callers step
// to the next one. FF FB 90 00 reads as MPEG-1 Layer III, 128 kbit/s, 44100 Hz, stereo, giving 144
// * 128000 / 44100 = 417 bytes and 1152 samples.
bool ReadMp3Header(Bytes b, size_t at, Mp3Frame& f) {
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return false;
    int versionBits = (b[at + 1] >> 3) & 3, layerBits = (b[at + 1] >> 1) & 3;
    int bitrateIndex = b[at + 2] >> 4, rateIndex = (b[at + 2] >> 2) & 3, padding = (b[at + 2] >> 1) & 1;
    // Reserved field values are refused, and so is bitrate index 0 (free format), since a frame's
    // size cannot be worked out from such a header.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    int layer = 4 - layerBits;  // 1, 2 or 3
    f.version = versionBits == 3 ? 1 : (versionBits == 2 ? 2 : 25);
    static const int kRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};
    f.frequency = kRates[f.version == 1 ? 0 : (f.version == 2 ? 1 : 2)][rateIndex];
    static const int kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // V1 L1
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // V1 L2
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // V1 L3
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // V2 L1
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // V2 L2, L3
    };
    int row = f.version == 1 ? layer - 1 : (layer == 1 ? 3 : 4);
    int bitrate = kBitrates[row][bitrateIndex] * 1000;
    if (layer == 1) {
        f.size = (12 * bitrate / f.frequency + padding) * 4;
        f.samples = 384;
    } else {
        bool lowRate = layer == 3 && f.version != 1;
        // The factor is samples per frame divided by 8 bits: 1152 / 8 = 144, and 576 / 8 = 72 for
        // the half-length Layer III frames of MPEG-2 and 2.5.
        f.size = (lowRate ? 72 : 144) * bitrate / f.frequency + padding;
        f.samples = layer == 2 ? 1152 : (lowRate ? 576 : 1152);
    }
    f.channels = (b[at + 3] >> 6) == 3 ? 1 : 2;
    return f.size > 4;
}

}  // namespace

AudioEncoding AudioFormat::Detect(Bytes b) {
    if (Tag(b, 0, "RIFF") && Tag(b, 8, "WAVE")) return AudioEncoding::Wav;
    if (Tag(b, 0, "OggS")) return AudioEncoding::Ogg;
    if (Tag(b, 0, "ID3")) return AudioEncoding::Mp3;
    Mp3Frame f;
    if (ReadMp3Header(b, 0, f)) return AudioEncoding::Mp3;
    return AudioEncoding::Unknown;
}

// Collects the chunks first and interprets them after the walk, so fmt, fact and data may come in
// any order. Unknown chunks are stepped over.
bool AudioFormat::ParseWav(Bytes b, AudioInfo& info) {
    info = {};
    info.encoding = AudioEncoding::Wav;
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return Fail(info, "not a RIFF/WAVE file");

    bool haveFmt = false, haveData = false;
    std::uint32_t code = 0;
    int channels = 0, frequency = 0, blockAlign = 0, bits = 0;
    std::int64_t factFrames = -1;
    size_t dataAt = 0, dataSize = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::uint32_t size = Le32(b, at + 4);
        size_t body = at + 8;
        // Reads are limited to what is really there, whatever size the chunk claims.
        size_t available = std::min<size_t>(size, b.size() - body);
        if (Tag(b, at, "fmt ")) {
            if (available < 16) return Fail(info, "fmt chunk too short");
            code = Le16(b, body);
            channels = static_cast<int>(Le16(b, body + 2));
            frequency = static_cast<int>(Le32(b, body + 4));
            blockAlign = static_cast<int>(Le16(b, body + 12));
            bits = static_cast<int>(Le16(b, body + 14));
            // The extensible format keeps the real code in the first two bytes of its sub-format
            // GUID, 24 bytes into the chunk.
            if (code == kExtensible && available >= 26) code = Le16(b, body + 24);
            haveFmt = true;
        } else if (Tag(b, at, "fact") && available >= 4) {
            factFrames = Le32(b, body);
        } else if (Tag(b, at, "data")) {
            // Streamed files leave the size unset or too large; take what is there.
            dataAt = body;
            dataSize = available;
            haveData = true;
        }
        // A chunk that claims more than the remaining bytes has to be the last; stopping here also
        // keeps the addition below from running past the end.
        if (size > b.size() - body) break;
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFmt) return Fail(info, "no fmt chunk");
    if (!haveData) return Fail(info, "no data chunk");
    if (channels < 1 || channels > kMaxChannels) return Fail(info, "bad channel count " + std::to_string(channels));
    if (frequency <= 0) return Fail(info, "bad sample rate");
    if (blockAlign <= 0) return Fail(info, "bad block alignment");
    info.channels = channels;
    info.frequency = frequency;

    bool decodable = (code == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                     (code == kFloat && (bits == 32 || bits == 64));
    // The fact chunk's count is preferred; without it the length comes from the nominal bit depth,
    // so 22050 bytes of 4-bit mono count as 44100 frames. pcm stays empty.
    if (!decodable) {
        // Compressed WAV (ADPCM, A-law...): the length only; a mixer decodes it for playback.
        if (factFrames >= 0)
            info.frames = factFrames;
        else if (bits > 0)
            info.frames = static_cast<std::int64_t>(dataSize) * 8 / (static_cast<std::int64_t>(bits) * channels);
        else
            return Fail(info, "unsupported WAV format " + std::to_string(code));
        return true;
    }
    int sampleBytes = bits / 8;
    // Frames are blockAlign bytes apart. Larger than needed is accepted and the extra bytes are
    // skipped; smaller would make frames overlap and let the last one read past the data.
    if (blockAlign < sampleBytes * channels) return Fail(info, "block alignment smaller than a frame");
    // Rounds down to whole frames: 1003 bytes at 4 bytes a frame give 250 frames, and the last 3
    // bytes are ignored.
    info.frames = static_cast<std::int64_t>(dataSize / static_cast<size_t>(blockAlign));
    info.pcm.resize(static_cast<size_t>(info.frames) * static_cast<size_t>(channels));
    for (std::int64_t frame = 0; frame < info.frames; ++frame) {
        const std::uint8_t* p = b.data() + dataAt + static_cast<size_t>(frame) * static_cast<size_t>(blockAlign);
        for (int ch = 0; ch < channels; ++ch)
            info.pcm[static_cast<size_t>(frame) * static_cast<size_t>(channels) + static_cast<size_t>(ch)] =
                DecodeSample(p + ch * sampleBytes, code, bits);
    }
    return true;
}

// Walks page by page without decoding audio. The first page must identify the codec; after that,
// only the granule positions of the same stream matter, and the last one gives the length.
bool AudioFormat::ParseOgg(Bytes b, AudioInfo& info) {
    info = {};
    info.encoding = AudioEncoding::Ogg;
    std::uint32_t serial = 0;
    std::uint64_t lastGranule = 0;
    std::int64_t preSkip = 0;
    bool first = true;
    size_t at = 0;
    while (at + 27 <= b.size() && Tag(b, at, "OggS")) {
        size_t segments = b[at + 26];
        if (at + 27 + segments > b.size()) break;
        size_t payload = 0;
        // The payload size is not stored as such: it is the sum of the segment table, one byte per
        // segment.
        for (size_t i = 0; i < segments; ++i) payload += b[at + 27 + i];
        size_t body = at + 27 + segments;
        if (body + payload > b.size()) break;  // a cut-off last page still ends the walk cleanly
        std::uint64_t granule = Le64(b, at + 6);
        std::uint32_t pageSerial = Le32(b, at + 14);
        if (first) {
            serial = pageSerial;
            // The length test covers the reads below: the Vorbis rate ends at byte 16 of the
            // payload.
            if (payload >= 16 && b[body] == 1 && Tag(b, body + 1, "vorbis")) {
                info.channels = b[body + 11];
                info.frequency = static_cast<int>(Le32(b, body + 12));
            } else if (payload >= 19 && Tag(b, body, "OpusHead")) {
                info.channels = b[body + 9];
                preSkip = Le16(b, body + 10);
                info.frequency = 48000;  // Opus always decodes at 48 kHz
            } else {
                return Fail(info, "Ogg stream is neither Vorbis nor Opus");
            }
            // An all-ones granule means that no packet ends on this page, so it says nothing about
            // the length. Pages with another serial belong to a different stream.
            first = false;
        } else if (pageSerial == serial && granule != ~0ull) {
            lastGranule = granule;
        }
        at = body + payload;
    }
    if (first) return Fail(info, "no Ogg page");
    if (info.channels < 1 || info.channels > kMaxChannels || info.frequency <= 0)
        return Fail(info, "bad Ogg identification header");
    // Opus counts its discarded lead-in in the granule: 96312 with a pre-skip of 312 leaves 96000
    // frames, 2 s at 48 kHz. Files with less than the pre-skip give 0.
    info.frames = std::max<std::int64_t>(0, static_cast<std::int64_t>(lastGranule) - preSkip);
    return true;
}

bool AudioFormat::ParseMp3(Bytes b, AudioInfo& info) {
    info = {};
    info.encoding = AudioEncoding::Mp3;
    size_t at = 0;
    if (Tag(b, 0, "ID3") && b.size() >= 10) {
        // The ID3 size holds 7 bits per byte, so 00 00 02 01 means 257. It leaves out the 10-byte
        // header and the optional 10-byte footer, which are added below.
        size_t size = ((b[6] & 0x7F) << 21) | ((b[7] & 0x7F) << 14) | ((b[8] & 0x7F) << 7) | (b[9] & 0x7F);
        at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    // Find the first frame whose successor (or the end of the data) confirms it: a lone 0xFFE
    // sync pattern in random bytes is too weak a sign.
    Mp3Frame f;
    // The search covers at most 64 KiB after the tag. A tag that claims to reach past the data
    // leaves nothing to search, and parsing fails below.
    size_t limit = std::min(b.size(), at + 65536);
    for (; at < limit; ++at) {
        if (!ReadMp3Header(b, at, f)) continue;
        Mp3Frame next;
        size_t after = at + static_cast<size_t>(f.size);
        if (after == b.size() || ReadMp3Header(b, after, next)) break;
    }
    if (at >= limit) return Fail(info, "no MPEG audio frame");
    info.channels = f.channels;
    info.frequency = f.frequency;

    // A Xing/Info frame at the start carries the frame count of the whole stream.
    size_t sideInfo = f.version == 1 ? (f.channels == 1 ? 17 : 32) : (f.channels == 1 ? 9 : 17);
    size_t xing = at + 4 + sideInfo;
    // Bit 0 of the flags says that a frame count is present; without it the walk below does the
    // counting. A count of 1000 at 1152 samples a frame gives 1152000 samples.
    if ((Tag(b, xing, "Xing") || Tag(b, xing, "Info")) && xing + 12 <= b.size() && (Be32(b, xing + 4) & 1)) {
        info.frames = static_cast<std::int64_t>(Be32(b, xing + 8)) * f.samples;
        return true;
    }
    // Adds up complete frames until something is not a frame header, such as a trailing tag, or a
    // frame is cut off. Variable bitrate does no harm, as each header gives its own size.
    std::int64_t total = 0;
    for (Mp3Frame g; ReadMp3Header(b, at, g) && at + static_cast<size_t>(g.size) <= b.size(); at += static_cast<size_t>(g.size))
        total += g.samples;
    if (total == 0) total = f.samples;  // a single frame cut short
    info.frames = total;
    return true;
}

std::vector<std::uint8_t> AudioFormat::EncodeWav16(std::span<const float> pcm, int channels, int frequency) {
    // At least one channel, so the block size and byte rate in the header do not become zero.
    channels = std::max(1, channels);
    auto dataSize = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out(44 + static_cast<size_t>(dataSize));
    size_t at = 0;
    // Both writers advance the shared position, so the calls below must follow the exact order of
    // the 44-byte header.
    auto put16 = [&](std::uint32_t v) {
        out[at++] = static_cast<std::uint8_t>(v);
        out[at++] = static_cast<std::uint8_t>(v >> 8);
    };
    auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(t[i]);
    };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    put32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(kPcm);
    put16(static_cast<std::uint32_t>(channels));
    put32(static_cast<std::uint32_t>(frequency));
    put32(static_cast<std::uint32_t>(frequency * channels * 2));
    put16(static_cast<std::uint32_t>(channels * 2));
    put16(16);
    tag("data");
    put32(dataSize);
    for (float s : pcm) {
        float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps +1.0 within 16 bits, where 32768 would wrap round to the negative
        // end; -1.0 becomes -32767.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

}  // namespace engine::audio
