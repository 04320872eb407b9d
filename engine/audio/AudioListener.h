#pragma once

namespace engine::audio {

// The global ear: a master volume over every voice, and a pause that holds every voice where
// it is (sources still report isPlaying while the listener is paused).
class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to [0, 1]
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine::audio
