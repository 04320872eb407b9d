#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine::audio {

class AudioClip;
class AudioSystem;

// Plays a clip (and one-shots) through the world's AudioSystem. Disabling the component or
// its object, or destroying it, stops everything it plays.
class AudioSource : public Component {
public:
    // playOnAwake (the default) starts the clip whenever the source becomes enabled.
    explicit AudioSource(std::shared_ptr<AudioClip> clip = nullptr, bool playOnAwake = true);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);    // playback speed, clamped to [0, 3]; no reverse play
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the clip from the top (or from the time set while stopped). Refused, with a
    // warning, while the source is disabled.
    void Play();
    // Stops the clip and every one-shot; time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    // The clip is playing and not paused (one-shots do not count).
    bool isPlaying() const;

    // Seconds into the clip (0 when stopped or finished).
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    // Plays a clip over whatever else plays, at volume × volumeScale; it never loops.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem* System();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    AudioSystem* system_ = nullptr;  // set on first play; the service outlives the scene's objects
    int voice_ = 0;
    double startTime_ = 0;
};

}  // namespace engine::audio
