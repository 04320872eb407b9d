#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Event.h"

namespace engine::ui {

// Plays named AnimationClips on its object (the legacy, code-built kind). One clip plays at a
// time: Play stops the others. Time advances in Update on scaled time and the clip is sampled
// right after, so the pose of a frame is the clip at that frame's time. Play samples at once.
class Animation : public Component {
public:
    // The clip Play() and playAutomatically use (added to the clips under its name if needed).
    std::shared_ptr<AnimationClip> clip;
    // Plays `clip` when the component starts and each time it is enabled again.
    bool playAutomatically = true;
    // The wrap mode of clips whose own is Default.
    WrapMode wrapMode = WrapMode::Once;

    // A Once clip reached its end (and stopped); the argument is its name.
    Event<const std::string&> onClipEnded;

    void AddClip(std::shared_ptr<AnimationClip> clip);
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(const std::string& name);
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // Plays the default clip / a named one. A clip already playing keeps its time (it is not
    // rewound); any other starts from 0. False (with a warning) for an unknown clip.
    bool Play();
    bool Play(const std::string& name);
    // Stops and rewinds one clip / every clip. The pose stays where it was.
    void Stop(const std::string& name);
    void Stop();
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;

    // The playback time of a clip (seconds, before wrapping) and per-clip speed.
    float GetTime(const std::string& name) const;
    void SetTime(const std::string& name, float seconds);
    void SetSpeed(const std::string& name, float speed);

    // Applies the playing clips at their current time now.
    void Sample();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float time = 0;
        float speed = 1;
        bool playing = false;
    };
    State* Find(const std::string& name);
    const State* Find(const std::string& name) const;
    WrapMode ModeOf(const State& s) const;
    float WrappedTime(const State& s) const;

    std::vector<State> states_;
    bool started_ = false;
};

}  // namespace engine::ui
