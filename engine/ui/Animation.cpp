/*
 * Plays named clips by keeping one State for each name, with its own time, speed and playing flag.
 * Play picks a state and poses the object at once; Update then advances the time and samples
 * again. State time runs on unwrapped, and WrappedTime folds it into the clip's length just before
 * each sample. Start and OnEnable share started_, so automatic play begins in Start and later
 * enables restart it.
 */
#include "engine/ui/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::ui {

Animation::State* Animation::Find(const std::string& name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const Animation::State* Animation::Find(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c) {
    if (!c) return;
    // The name is copied before c is moved: inside one call, argument order is unspecified and c
    // could already be empty when its name is read.
    std::string name = c->name;
    AddClip(std::move(c), std::move(name));
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string name) {
    if (!c) return;
    if (State* s = Find(name)) {
        // Only the clip is swapped; the time, speed and playing flag of that name carry over to
        // the new clip.
        s->clip = std::move(c);
        return;
    }
    states_.push_back({std::move(name), std::move(c)});
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const State& s) { return s.name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    const State* s = Find(name);
    return s ? s->clip : nullptr;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation on '{}': no default clip to play", gameObject()->name);
        return false;
    }
    // Matches by clip pointer, so a default clip registered under a different name is still found.
    // If there is none, it is added under its own name, replacing a clip that already held that
    // name.
    State* s = nullptr;
    for (auto& st : states_)
        if (st.clip == clip) s = &st;
    if (!s) {
        AddClip(clip);
        s = Find(clip->name);
    }
    return s && Play(s->name);
}

bool Animation::Play(const std::string& name) {
    State* s = Find(name);
    if (!s || !s->clip) {
        Log::Warning("Animation on '{}': no clip named '{}'", gameObject()->name, name);
        return false;
    }
    // The others are stopped and rewound without onClipEnded, which Update raises only for clips
    // that run out.
    for (auto& other : states_)
        if (&other != s && other.playing) {
            other.playing = false;
            other.time = 0;
        }
    if (!s->playing) {
        s->playing = true;
        s->time = 0;
    }
    s->clip->SampleAnimation(gameObject(), WrappedTime(*s));
    return true;
}

void Animation::Stop(const std::string& name) {
    if (State* s = Find(name)) {
        s->playing = false;
        s->time = 0;
    }
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.playing = false;
        s.time = 0;
    }
}

bool Animation::IsPlaying(const std::string& name) const {
    const State* s = Find(name);
    return s && s->playing;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s.playing) return true;
    return false;
}

float Animation::GetTime(const std::string& name) const {
    const State* s = Find(name);
    return s ? s->time : 0;
}

void Animation::SetTime(const std::string& name, float seconds) {
    if (State* s = Find(name)) s->time = seconds;
}

void Animation::SetSpeed(const std::string& name, float speed) {
    if (State* s = Find(name)) s->speed = speed;
}

WrapMode Animation::ModeOf(const State& s) const {
    WrapMode m = s.clip->wrapMode;
    if (m == WrapMode::Default) m = wrapMode;
    return m == WrapMode::Default ? WrapMode::Once : m;
}

// For a clip of length 2, Loop turns time 5 into 1 and -0.5 into 1.5; PingPong turns 3 into 1 on
// the way back. Once and ClampForever hold at 0 or at the length.
float Animation::WrappedTime(const State& s) const {
    float length = s.clip->length();
    if (length <= 0) return 0;
    float t = s.time;
    switch (ModeOf(s)) {
        case WrapMode::Loop: {
            t = std::fmod(t, length);
            return t < 0 ? t + length : t;
        }
        case WrapMode::PingPong: {
            float p = std::fmod(t, 2 * length);
            if (p < 0) p += 2 * length;
            return p > length ? 2 * length - p : p;
        }
        default: return t < 0 ? 0 : (t > length ? length : t);
    }
}

void Animation::Sample() {
    for (auto& s : states_)
        if (s.playing && s.clip) s.clip->SampleAnimation(gameObject(), WrappedTime(s));
}

void Animation::Start() {
    started_ = true;
    if (playAutomatically && clip) Play();
}

void Animation::OnEnable() {
    // The first enable waits for Start, so fields set right after AddComponent count.
    if (started_ && playAutomatically && clip) {
        // Stop first, because Play would let a clip that is still marked as playing go on from its
        // old time.
        Stop();
        Play();
    }
}

void Animation::Update() {
    float dt = Time::deltaTime();
    // Holds copies of the names, since a listener that adds or removes clips can move or destroy
    // the states.
    std::vector<std::string> ended;
    for (auto& s : states_) {
        if (!s.playing || !s.clip) continue;
        s.time += dt * s.speed;
        s.clip->SampleAnimation(gameObject(), WrappedTime(s));
        float length = s.clip->length();
        // Run backwards, a clip ends at 0, so with negative speed a Once clip needs SetTime after
        // Play or it ends on its first Update.
        bool pastEnd = s.speed >= 0 ? s.time >= length : s.time <= 0;
        // The end pose was sampled above, so it stays on the object. ClampForever also holds that
        // pose but goes on playing and raises no event.
        if (ModeOf(s) == WrapMode::Once && pastEnd) {
            s.playing = false;
            s.time = 0;
            ended.push_back(s.name);
        }
    }
    // Listeners may play another clip, so they run after the pass.
    for (auto& name : ended) onClipEnded.Invoke(name);
}

}  // namespace engine::ui
