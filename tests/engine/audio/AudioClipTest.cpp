/*
 * Builds audio clips from synthesized waves, raw samples, encoded bytes and resource paths, and
 * checks the format, length and samples that come out. Small byte writers assemble WAV, Ogg and
 * MP3 data in memory, so the expected numbers follow from the values passed in. WAV clips are
 * compared sample by sample, while Ogg and MP3 clips are checked by what their headers say. Input
 * that cannot become a clip has to give a null pointer and a log line that names the clip or its
 * path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::audio;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low n bytes of v, lowest first: Put(b, 0x1234, 2) adds 34 12. Past the eighth byte
// it adds zeros, since shifting a 64-bit value by 64 or more is undefined; Put(id, 0, 12) relies
// on this.
void Put(Bytes& b, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(i < 8 ? static_cast<std::uint8_t>(v >> (8 * i)) : 0);
}
// Highest byte first, the order that the Xing header in an MP3 frame uses.
void PutBe(Bytes& b, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Adds the characters without the terminating zero, as chunk and page tags have a fixed length.
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + std::strlen(tag)); }

// A WAV file written independently of the code under test, so the parser is checked against
// the format rather than against its own encoder.
struct WavLayout {
    // The test tables fill these fields by position, so their order matters: {1, 8, 2, 11025,
    // 1103} is 8-bit PCM, stereo, 11025 Hz, 1103 frames.
    int code = 1;  // 1 PCM, 3 float, 0xFFFE extensible (PCM inside)
    int bits = 16;
    int channels = 1;
    int rate = 8000;
    int frames = 0;
    bool listChunkFirst = false;  // an odd-sized chunk before "fmt " and "data"
    bool streamedSize = false;    // data size left at 0xFFFFFFFF
};

// Sample value of frame f, channel c: a ramp that is exact in 8-bit.
float Expected(int f, int c) { return static_cast<float>(((f * 3 + c * 7) % 200) - 100) / 128.0f; }

// Encodes the samples first, then the format block, and wraps both in chunks last, because each
// chunk states its size ahead of its content.
Bytes MakeWav(const WavLayout& s) {
    Bytes data;
    for (int f = 0; f < s.frames; ++f)
        for (int c = 0; c < s.channels; ++c) {
            // For f = 10 and c = 1 this is ((30 + 7) % 200 - 100) / 128 = -63/128. It is stored as
            // 65 in 8 bits and as -16128 in 16 bits.
            float v = Expected(f, c);
            if (s.code == 3) {
                std::uint32_t u;
                std::memcpy(&u, &v, 4);
                Put(data, u, 4);
            } else if (s.bits == 8) {
                // 8-bit WAV samples are unsigned with silence at 128, while the wider PCM sizes
                // are signed.
                Put(data, static_cast<std::uint8_t>(std::lround(v * 128) + 128), 1);
            } else {
                // 64 bits leave room for the 32-bit case, which scales by 2^31. The ramp stays
                // between -100/128 and 99/128, so no size overflows. Casting a negative value to
                // unsigned keeps its two's complement bytes, of which Put writes the low bits / 8.
                auto scaled = static_cast<std::int64_t>(std::llround(v * std::pow(2.0, s.bits - 1)));
                Put(data, static_cast<std::uint64_t>(scaled), s.bits / 8);
            }
        }
    Bytes fmt;
    // Bytes in one frame across all channels: 24-bit stereo gives 2 * 24 / 8 = 6.
    int block = s.channels * s.bits / 8;
    Put(fmt, static_cast<std::uint32_t>(s.code), 2);
    Put(fmt, static_cast<std::uint32_t>(s.channels), 2);
    Put(fmt, static_cast<std::uint32_t>(s.rate), 4);
    Put(fmt, static_cast<std::uint32_t>(s.rate * block), 4);
    Put(fmt, static_cast<std::uint32_t>(block), 2);
    Put(fmt, static_cast<std::uint32_t>(s.bits), 2);
    if (s.code == 0xFFFE) {
        // The extension holds 22 bytes after its own size field: 2 for the valid bits, 4 for the
        // channel mask and 16 for the subformat, whose first two bytes carry the real format code.
        Put(fmt, 22, 2);
        Put(fmt, static_cast<std::uint32_t>(s.bits), 2);
        Put(fmt, 0, 4);
        Put(fmt, 1, 2);  // KSDATAFORMAT_SUBTYPE_PCM starts with 0x0001
        for (int i = 0; i < 14; ++i) fmt.push_back(0);
    }
    Bytes out;
    PutTag(out, "RIFF");
    Put(out, 0, 4);  // patched below
    PutTag(out, "WAVE");
    if (s.listChunkFirst) {
        PutTag(out, "LIST");
        // The stated size is 3, though the chunk takes up 4 bytes with its padding. A parser that
        // skips only the stated size lands one byte before "fmt " and loses the chunk chain.
        Put(out, 3, 4);
        PutTag(out, "abc");
        out.push_back(0);  // pad byte
    }
    PutTag(out, "fmt ");
    Put(out, fmt.size(), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    PutTag(out, "data");
    // The streamed form claims far more data than follows, so the parser has to stop at the end of
    // the bytes and still count the right number of frames.
    Put(out, s.streamedSize ? 0xFFFFFFFFu : data.size(), 4);
    out.insert(out.end(), data.begin(), data.end());
    // The RIFF size leaves out the tag and the size field themselves, 8 bytes, and is known only
    // once everything has been appended.
    std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
    std::memcpy(out.data() + 4, &riff, 4);
    return out;
}

// ---- synthesized and PCM clips ----

TEST(AudioClipSynth, SamplesTheWaveAtTheRate) {
    // 0.25 s at 8000 Hz makes 2000 samples, and sample i is the wave at t = i / 8000, which the
    // check of index 1234 depends on.
    auto clip = AudioClip::Synthesize("beep", 0.25, 8000, [](double t) { return static_cast<float>(std::sin(t * 1000)); });
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->samples(), 2000);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    ASSERT_EQ(clip->pcm().size(), 2000u);
    EXPECT_FLOAT_EQ(clip->pcm()[0], 0.0f);
    EXPECT_NEAR(clip->pcm()[1234], std::sin(1234.0 / 8000 * 1000), 1e-6);
}

TEST(AudioClipSynth, ClampsAndSilencesBadValues) {
    int i = 0;
    // 0.0005 s at 8000 Hz is four samples, so each value is used once. The counter hands them out
    // by call order, and the time argument is ignored. Values beyond the range are cut to 1 and
    // -1, and NAN becomes silence.
    auto clip = AudioClip::Synthesize("loud", 0.0005, 8000, [&i](double) {
        const float values[] = {3.0f, -7.0f, NAN, 0.5f};
        return values[i++ % 4];
    });
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->pcm(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.5f}));
}

TEST(AudioClipSynth, StereoPcmCountsFramesNotSamples) {
    // 882 interleaved values over two channels are 441 frames, and 441 / 44100 gives 0.01 s.
    // Counting values instead would double the length.
    auto clip = AudioClip::FromPcm("stereo", std::vector<float>(2 * 441, 0.1f), 2, 44100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 441);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 0.01f);
}

// Holds a function rather than a finished clip, so the clip is made inside the test, once the log
// capture is listening.
struct BadSynth {
    const char* label;
    std::function<std::shared_ptr<AudioClip>()> make;
};

class AudioClipBadSynth : public ::testing::TestWithParam<BadSynth> {};

TEST_P(AudioClipBadSynth, GivesNoClipAndWarns) {
    test::LogCapture log;
    EXPECT_EQ(GetParam().make(), nullptr);
    EXPECT_TRUE(log.Contains("AudioClip 'bad'")) << GetParam().label;
}

// Every case names its clip "bad", which the shared log check looks for. "hours_long" asks for
// 36000 * 8000 = 288 million samples, and "odd_stereo" has three values that do not divide into
// pairs. The labels become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipBadSynth,
    ::testing::Values(
        BadSynth{"negative_length", [] { return AudioClip::Synthesize("bad", -1, 8000, [](double) { return 0.0f; }); }},
        BadSynth{"zero_rate", [] { return AudioClip::Synthesize("bad", 1, 0, [](double) { return 0.0f; }); }},
        BadSynth{"no_wave", [] { return AudioClip::Synthesize("bad", 1, 8000, nullptr); }},
        BadSynth{"hours_long", [] { return AudioClip::Synthesize("bad", 36000, 8000, [](double) { return 0.0f; }); }},
        BadSynth{"odd_stereo", [] { return AudioClip::FromPcm("bad", std::vector<float>(3), 2, 8000); }},
        BadSynth{"no_channels", [] { return AudioClip::FromPcm("bad", std::vector<float>(4), 0, 8000); }}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- WAV ----

struct WavCase {
    const char* label;
    WavLayout layout;
    // Largest difference allowed per sample. Zero for float data demands the exact value, since
    // nothing is rounded on the way.
    float tolerance;
};

class AudioClipWav : public ::testing::TestWithParam<WavCase> {};

TEST_P(AudioClipWav, ReadsLayoutLengthAndSamples) {
    const auto& c = GetParam();
    auto clip = AudioClip::FromBytes("w", MakeWav(c.layout));
    ASSERT_TRUE(clip) << c.label;
    EXPECT_EQ(clip->encoding(), AudioEncoding::Wav);
    EXPECT_EQ(clip->channels(), c.layout.channels);
    EXPECT_EQ(clip->frequency(), c.layout.rate);
    EXPECT_EQ(clip->samples(), c.layout.frames);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.layout.frames) / static_cast<float>(c.layout.rate));
    // An ASSERT, because the loop below indexes pcm and would read out of bounds if it were
    // shorter than expected.
    ASSERT_EQ(clip->pcm().size(), static_cast<size_t>(c.layout.frames * c.layout.channels));
    // The first two frames show the start and the step between frames, and the last one shows that
    // the data was read to its end. Samples are interleaved, so channel ch of frame f sits at f *
    // channels + ch.
    for (int f : {0, 1, c.layout.frames / 2, c.layout.frames - 1})
        for (int ch = 0; ch < c.layout.channels; ++ch)
            EXPECT_NEAR(clip->pcm()[static_cast<size_t>(f * c.layout.channels + ch)], Expected(f, ch), c.tolerance)
                << c.label << " frame " << f << " channel " << ch;
}

// The trailing booleans of the last two cases set listChunkFirst and streamedSize; the other cases
// leave both off.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipWav,
    ::testing::Values(
        WavCase{"pcm16_mono", {1, 16, 1, 8000, 4000}, 1e-4f},
        WavCase{"pcm8_stereo", {1, 8, 2, 11025, 1103}, 1e-6f},
        WavCase{"pcm24_stereo", {1, 24, 2, 48000, 960}, 1e-6f},
        WavCase{"pcm32_mono", {1, 32, 1, 44100, 441}, 1e-6f},
        WavCase{"float32_stereo", {3, 32, 2, 22050, 2205}, 0},
        WavCase{"extensible_pcm16", {0xFFFE, 16, 2, 44100, 100}, 1e-4f},
        WavCase{"odd_chunk_before_fmt", {1, 16, 1, 8000, 80, true}, 1e-4f},
        WavCase{"streamed_data_size", {1, 16, 2, 8000, 333, false, true}, 1e-4f}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClipWavEncode, RoundTripsThroughOurEncoder) {
    // Six values in two channels make three frames. Both ends of the range are included, and the
    // check allows a rounding error of one 16-bit step, 1/32767.
    std::vector<float> pcm = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    auto clip = AudioClip::FromBytes("rt", AudioFormat::EncodeWav16(pcm, 2, 16000));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 3);
    ASSERT_EQ(clip->pcm().size(), pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) EXPECT_NEAR(clip->pcm()[i], pcm[i], 1.0 / 32767) << i;
}

// ---- OGG and MP3 lengths from headers (the mixer is closed here) ----

Bytes OggPage(std::uint64_t granule, std::uint32_t serial, const Bytes& payload) {
    // Builds one page: a 27-byte header, the table of segment sizes, then the payload as a single
    // packet. The granule is the stream position that the length tests rely on, and the serial
    // tells streams apart.
    Bytes page;
    PutTag(page, "OggS");
    page.push_back(0);
    page.push_back(0);
    Put(page, granule, 8);
    Put(page, serial, 4);
    Put(page, 0, 4);  // sequence
    Put(page, 0, 4);  // crc (not checked)
    size_t left = payload.size();
    Bytes lacing;
    // A packet is cut into segments of 255 bytes, and a smaller value ends it: 300 bytes give 255,
    // 45. A payload of exactly 255 needs a closing 0, which is why the last value is added even
    // when nothing is left.
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    lacing.push_back(static_cast<std::uint8_t>(left));
    // The segment count has one byte, so a payload must stay below 255 * 255 = 65025 bytes.
    page.push_back(static_cast<std::uint8_t>(lacing.size()));
    page.insert(page.end(), lacing.begin(), lacing.end());
    page.insert(page.end(), payload.begin(), payload.end());
    return page;
}

// An identification header page followed by three pages of filler with rising granules. The filler
// is not real Vorbis audio, so the length can come only from the page headers.
Bytes VorbisStream(int channels, int rate, std::uint64_t lastGranule) {
    Bytes id;
    id.push_back(1);
    PutTag(id, "vorbis");
    Put(id, 0, 4);
    id.push_back(static_cast<std::uint8_t>(channels));
    Put(id, static_cast<std::uint32_t>(rate), 4);
    Put(id, 0, 12);
    id.push_back(0xB8);
    id.push_back(1);
    Bytes out = OggPage(0, 7, id);
    for (auto g : {lastGranule / 3, lastGranule * 2 / 3, lastGranule}) {
        Bytes audio(300, 0x55);
        auto page = OggPage(g, 7, audio);
        out.insert(out.end(), page.begin(), page.end());
    }
    // Counting this page would stretch the clip tenfold, from 2 s to 20 s in the test below.
    auto other = OggPage(lastGranule * 10, 99, Bytes(20, 1));  // another stream's page is ignored
    out.insert(out.end(), other.begin(), other.end());
    return out;
}

TEST(AudioClipCompressed, OggVorbisLengthIsTheLastGranule) {
    auto clip = AudioClip::FromBytes("ogg", VorbisStream(2, 44100, 88200));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->encoding(), AudioEncoding::Ogg);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->samples(), 88200);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    // A compressed clip reports its length without holding decoded samples.
    EXPECT_TRUE(clip->pcm().empty());
}

TEST(AudioClipCompressed, OggOpusLengthSkipsThePreSkip) {
    Bytes head;
    PutTag(head, "OpusHead");
    head.push_back(1);
    head.push_back(1);
    // Opus granules count at 48 kHz whatever input rate the header gives. The last page stands at
    // 48312, and 48312 - 312 = 48000 samples make 1 s; dividing by the 16000 written next would
    // give 3 s.
    Put(head, 312, 2);
    Put(head, 16000, 4);
    Put(head, 0, 3);
    Bytes stream = OggPage(0, 3, head);
    auto tail = OggPage(48000 + 312, 3, Bytes(100, 0));
    stream.insert(stream.end(), tail.begin(), tail.end());
    auto clip = AudioClip::FromBytes("opus", stream);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
}

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz stereo: 417-byte frames of 1152 samples.
Bytes Mp3Frames(int count, bool id3, int xingFrames = 0) {
    Bytes out;
    if (id3) {
        PutTag(out, "ID3");
        // The last four bytes are the size with 7 bits in each, so 0 0 1 0 means 1 * 128. Read as
        // plain bytes it would be 256, and the search for the first frame would start too far on.
        out.insert(out.end(), {4, 0, 0, 0, 0, 1, 0});  // size 128 (syncsafe)
        out.insert(out.end(), 128, 0);
    }
    for (int i = 0; i < count; ++i) {
        Bytes frame = {0xFF, 0xFB, 0x90, 0x00};
        // 144 * 128000 / 44100 is 417.96, cut to 417 because the header sets no padding. The next
        // header has to start exactly there for a parser that walks from frame to frame.
        frame.resize(417, 0);
        // The Xing block follows the 4-byte header and the 32 bytes of side information of an
        // MPEG-1 stereo frame. Flag 1 says that a frame count comes next.
        if (i == 0 && xingFrames) {
            Bytes xing;
            PutTag(xing, "Xing");
            PutBe(xing, 1);
            PutBe(xing, static_cast<std::uint32_t>(xingFrames));
            std::copy(xing.begin(), xing.end(), frame.begin() + 4 + 32);
        }
        out.insert(out.end(), frame.begin(), frame.end());
    }
    PutTag(out, "TAG");  // an ID3v1 tag ends the stream
    // Fills the tag up to 128 bytes, the fixed size of ID3v1, which must not add to the frame
    // count.
    out.resize(out.size() + 125, ' ');
    return out;
}

TEST(AudioClipCompressed, Mp3LengthByWalkingFrames) {
    auto clip = AudioClip::FromBytes("mp3", Mp3Frames(100, true));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->encoding(), AudioEncoding::Mp3);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 100 * 1152);
    EXPECT_NEAR(clip->length(), 100 * 1152 / 44100.0, 1e-5);
}

TEST(AudioClipCompressed, Mp3LengthFromTheXingFrameCount) {
    // Only 10 frames are present while the header claims 500, so walking them would give 11520
    // samples and the header gives 576000. The expected value shows that the header wins.
    auto clip = AudioClip::FromBytes("vbr", Mp3Frames(10, false, 500));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 500 * 1152);
}

TEST(AudioClipCompressed, Mpeg2MonoFramesHoldHalfTheSamples) {
    Bytes out;
    for (int i = 0; i < 50; ++i) {
        // The frame size is 72 * 64000 / 22050 = 208.98, cut to 208. An MPEG-2 Layer III frame
        // holds 576 samples, so 50 frames make 28800.
        Bytes frame = {0xFF, 0xF3, 0x80, 0xC0};  // MPEG-2 L3, 64 kbit/s, 22.05 kHz, mono: 208 bytes
        frame.resize(208, 0);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    auto clip = AudioClip::FromBytes("m2", out);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 50 * 576);
}

// ---- bad bytes ----

struct BadBytes {
    // Paired with a function that builds the bytes; the label names the test and appears in its
    // failure messages.
    const char* label;
    std::function<Bytes()> make;
};

class AudioClipBadBytes : public ::testing::TestWithParam<BadBytes> {};

TEST_P(AudioClipBadBytes, GivesNoClipAndWarns) {
    test::LogCapture log;
    EXPECT_EQ(AudioClip::FromBytes("junk", GetParam().make()), nullptr) << GetParam().label;
    EXPECT_TRUE(log.Contains("AudioClip 'junk'")) << GetParam().label;
}

Bytes Text(const char* s) { return Bytes(s, s + std::strlen(s)); }

// Starts from a valid file so that a single defect decides the result. The damage functions use
// fixed offsets: the "fmt " tag at 12, its content at 20 with channels at 22 and rate at 24, and
// the "data" tag at 36. Changing what MakeWav writes by default moves them.
Bytes WavWith(std::function<void(Bytes&)> damage) {
    Bytes b = MakeWav({1, 16, 1, 8000, 100});
    damage(b);
    return b;
}

// Cutting at 36 drops the file just before its "data" tag, and cutting at 28 leaves 8 of the 16
// format bytes. Clearing byte 22 is enough for zero channels, as the high byte is already 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipBadBytes,
    ::testing::Values(
        BadBytes{"empty", [] { return Bytes{}; }},
        BadBytes{"text", [] { return Text("<html>not found</html>"); }},
        BadBytes{"riff_cut_short", [] { return Text("RIFF\x10\x00\x00\x00WAVE"); }},
        BadBytes{"wav_without_fmt", [] { return WavWith([](Bytes& b) { std::memcpy(b.data() + 12, "junk", 4); }); }},
        BadBytes{"wav_without_data", [] { return WavWith([](Bytes& b) { b.resize(36); }); }},
        BadBytes{"wav_zero_channels", [] { return WavWith([](Bytes& b) { b[22] = 0; }); }},
        BadBytes{"wav_zero_rate", [] { return WavWith([](Bytes& b) { std::memset(b.data() + 24, 0, 4); }); }},
        BadBytes{"wav_fmt_truncated", [] { return WavWith([](Bytes& b) { b.resize(28); }); }},
        BadBytes{"ogg_unknown_codec", [] { return OggPage(0, 1, Text("\x01theora-ish-video-header")); }},
        BadBytes{"ogg_torn_page", [] { return Bytes{'O', 'g', 'g', 'S', 0, 0, 1}; }},
        BadBytes{"mp3_sync_then_noise",
                 [] {
                     // One valid header, but 417 bytes later there is filler where the next sync
                     // should be, so a lone match must not pass for audio.
                     Bytes b = {0xFF, 0xFB, 0x90, 0x00};
                     b.resize(2000, 0x42);
                     return b;
                 }},
        BadBytes{"id3_without_audio",
                 [] {
                     // The tag claims 10 bytes, so audio would start at offset 20, after the
                     // 10-byte tag header; the 180 bytes from there on are zeros.
                     Bytes b = Text("ID3");
                     b.insert(b.end(), {4, 0, 0, 0, 0, 0, 10});
                     b.resize(200, 0);
                     return b;
                 }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AudioClipLoad, MissingFileGivesNoClipAndWarns) {
    test::LogCapture log;
    EXPECT_EQ(AudioClip::Load("/nonexistent/sound.wav"), nullptr);
    EXPECT_TRUE(log.Contains("/nonexistent/sound.wav"));
}

// ---- Resources ----

class AudioClipResources : public test::EngineTest {
protected:
    // The asset root is shared by the whole process. It is saved before the test changes it and
    // put back afterwards, or later tests would look in this test's directory.
    AudioClipResources() : savedRoot_(Resources::assetRoot()) {}
    ~AudioClipResources() override { Resources::SetAssetRoot(savedRoot_); }
    test::TempDir dir;

private:
    std::string savedRoot_;
};

TEST_F(AudioClipResources, LoadsFilesAndGeneratedClipsByPath) {
    std::filesystem::create_directories(std::filesystem::path(dir.path()) / "Sounds");
    Bytes wav = MakeWav({1, 16, 1, 8000, 800});
    // The stream is a temporary, so it is closed and its data flushed at the end of this
    // statement, before anything loads the file.
    std::ofstream(std::filesystem::path(dir.path()) / "Sounds" / "pop.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    Resources::SetAssetRoot(dir.path());
    AudioClip::RegisterGenerated("Sounds/click", [] {
        return AudioClip::Synthesize("click", 0.05, 8000, [](double) { return 0.0f; });
    });

    // The path has no extension, yet it finds pop.wav under the asset root, and the clip is named
    // after the file alone. 800 frames at 8000 Hz give 0.1 s.
    auto pop = Resources::Load<AudioClip>("Sounds/pop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->name(), "pop");
    EXPECT_FLOAT_EQ(pop->length(), 0.1f);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/pop"), pop) << "cached";

    // No such file exists; the clip comes from the function registered under this path, and 0.05 s
    // at 8000 Hz gives 400 samples.
    auto click = Resources::Load<AudioClip>("Sounds/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->samples(), 400);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/none"), nullptr);
}

}  // namespace
