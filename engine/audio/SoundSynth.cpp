#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

namespace {

constexpr double kTau = 6.283185307179586;

// Fades the first and last few milliseconds so no clip starts or stops on a jump.
double Edge(double t, double length, double fade = 0.004) {
    return std::clamp(std::min(t, length - t) / fade, 0.0, 1.0);
}

// A plucked note: quick attack, exponential ring-out, two soft overtones.
double Pluck(double t, double hz, double length) {
    if (t < 0 || t >= length || hz <= 0) return 0;
    double env = std::min(1.0, t / 0.005) * std::exp(-t * 5.0 / length) * Edge(t, length);
    double p = kTau * hz * t;
    return env * (std::sin(p) + 0.3 * std::sin(2 * p) + 0.1 * std::sin(3 * p)) / 1.4;
}

}  // namespace

float SoundSynth::Note(int semitones) { return static_cast<float>(440.0 * std::pow(2.0, semitones / 12.0)); }

std::shared_ptr<AudioClip> SoundSynth::Click(const std::string& name) {
    constexpr double length = 0.03;
    std::uint32_t seed = 0x9E3779B9u;  // fixed noise: the same click every run
    return AudioClip::Synthesize(name, length, kRate, [seed](double t) mutable {
        seed = seed * 1664525u + 1013904223u;
        double noise = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
        double env = std::exp(-t * 180) * Edge(t, length, 0.002);
        return static_cast<float>(0.8 * env * (0.5 * noise + 0.5 * std::sin(kTau * 3200 * t)));
    });
}

std::shared_ptr<AudioClip> SoundSynth::Pop(const std::string& name, float fromHz) {
    constexpr double length = 0.12;
    double f0 = std::max(20.0f, fromHz), f1 = f0 / 3;
    double k = std::log(f1 / f0) / length;
    return AudioClip::Synthesize(name, length, kRate, [=](double t) {
        // Phase of an exponential sweep f(t) = f0 e^{kt}.
        double phase = kTau * f0 * (std::exp(k * t) - 1) / k;
        double env = std::min(1.0, t / 0.003) * std::exp(-t * 30) * Edge(t, length);
        return static_cast<float>(0.9 * env * std::sin(phase));
    });
}

std::shared_ptr<AudioClip> SoundSynth::Arpeggio(const std::string& name, const std::vector<float>& notesHz,
                                                float noteSeconds) {
    double step = std::max(0.02f, noteSeconds);
    double ring = step * 3;  // each note rings over the next two
    double length = notesHz.empty() ? 0 : step * static_cast<double>(notesHz.size() - 1) + ring;
    return AudioClip::Synthesize(name, length, kRate, [=](double t) {
        double v = 0;
        for (size_t i = 0; i < notesHz.size(); ++i) v += Pluck(t - step * static_cast<double>(i), notesHz[i], ring);
        return static_cast<float>(0.45 * v);
    });
}

std::shared_ptr<AudioClip> SoundSynth::MusicLoop(const std::string& name, const std::vector<float>& beatNotesHz,
                                                 float beatsPerMinute) {
    double beat = 60.0 / std::clamp(beatsPerMinute, 30.0f, 300.0f);
    double length = beat * static_cast<double>(std::max<size_t>(1, beatNotesHz.size()));
    double bass = 0;
    for (float hz : beatNotesHz)
        if (hz > 0) {
            bass = hz / 4;
            break;
        }
    // Whole cycles of the drone per loop, so it wraps without a jump.
    if (bass > 0) bass = std::max(1.0, std::round(bass * length)) / length;
    // Sample by sample as Pluck and the drone would give them, with the sines and the ring-out
    // stepped by rotation and by a constant factor rather than computed afresh (a loop of
    // seconds is a few hundred thousand samples, made while the app starts).
    const auto count = static_cast<size_t>(std::llround(length * kRate));
    std::vector<float> pcm(count);
    const double dt = 1.0 / kRate;
    const double bassStep = kTau * bass * dt;
    const double bassCos = std::cos(bassStep), bassSin = std::sin(bassStep);
    double droneSin = 0, droneCos = 1;
    size_t beatIndex = static_cast<size_t>(-1);
    double hz = 0, s = 0, c = 1, stepCos = 1, stepSin = 0, decay = 0, decayStep = 1;
    for (size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) * dt;
        const auto i = std::min(static_cast<size_t>(t / beat), beatNotesHz.empty() ? 0 : beatNotesHz.size() - 1);
        double v = 0;
        if (!beatNotesHz.empty()) {
            const double local = t - beat * static_cast<double>(i);
            if (i != beatIndex) {
                // A new note: its sine and ring-out from where this sample falls in it.
                beatIndex = i;
                hz = beatNotesHz[i];
                const double phase = kTau * hz * local;
                s = std::sin(phase);
                c = std::cos(phase);
                stepCos = std::cos(kTau * hz * dt);
                stepSin = std::sin(kTau * hz * dt);
                decay = std::exp(-local * 5.0 / beat);
                decayStep = std::exp(-dt * 5.0 / beat);
            }
            if (hz > 0 && local >= 0 && local < beat) {
                const double env = std::min(1.0, local / 0.005) * decay * Edge(local, beat);
                // sin 2p and sin 3p from sin p and cos p.
                v = 0.5 * env * (s + 0.3 * (2 * s * c) + 0.1 * (s * (3 - 4 * s * s))) / 1.4;
            }
            const double nextS = s * stepCos + c * stepSin;
            c = c * stepCos - s * stepSin;
            s = nextS;
            decay *= decayStep;
        }
        v += 0.15 * droneSin;
        const double nextDrone = droneSin * bassCos + droneCos * bassSin;
        droneCos = droneCos * bassCos - droneSin * bassSin;
        droneSin = nextDrone;
        pcm[n] = static_cast<float>(v);
    }
    return AudioClip::FromPcm(name, std::move(pcm), 1, kRate);
}

}  // namespace engine::audio
