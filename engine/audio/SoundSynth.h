#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip;

// Ready-made synthesized sounds, so the app ships no audio files. All are mono at 22.05 kHz,
// deterministic, start and end at silence (no clicks at the edges) and peak below 1.
class SoundSynth {
public:
    static constexpr int kRate = 22050;

    // A short, bright tick for taps (~30 ms).
    static std::shared_ptr<AudioClip> Click(const std::string& name = "click");
    // A bubble pop: a sine falling from `fromHz` to a third of it (~120 ms).
    static std::shared_ptr<AudioClip> Pop(const std::string& name = "pop", float fromHz = 700);
    // Notes one after another, each ringing out (a "level clear" jingle is a rising arpeggio).
    static std::shared_ptr<AudioClip> Arpeggio(const std::string& name, const std::vector<float>& notesHz,
                                               float noteSeconds);
    // A loopable bar pattern: one note per beat (0 Hz rests) over a soft bass drone on the first
    // note; its length is a whole number of beats, so playing it with loop on has no seam.
    static std::shared_ptr<AudioClip> MusicLoop(const std::string& name, const std::vector<float>& beatNotesHz,
                                                float beatsPerMinute);

    // The frequency of a note `semitones` above A4 (440 Hz).
    static float Note(int semitones);
};

}  // namespace engine::audio
