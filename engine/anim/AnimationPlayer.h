#pragma once

// Plays named animations on the nodes under its root node (its parent by default): property
// tracks set values every frame, method tracks call a node's method once when playback crosses
// their moment, in either direction and at any speed; a seek crosses nothing. A new animation
// played with a blend time cross-fades from the pose of the one before.
//
// It runs on the tree's per-frame callback (the idle pass); set PHYSICS to run it on the fixed
// tick instead. Headless both advance 1/60 s a frame. Method calls run after the frame's values
// are set, and `animationFinished` after the calls, so a handler may play the next animation.
//
//   co_await player->animationFinished;        // any animation; resumes with its name
//   co_await player->waitEnd("Swing");         // until "Swing" is no longer playing

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Node.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationPlayer : public Node {
public:
    enum class ProcessCallback : std::uint8_t { IDLE, PHYSICS };
    // The animation that holds every animated value's resting state.
    static constexpr std::string_view RESET = "RESET";

    explicit AnimationPlayer(std::string name = "AnimationPlayer");

    // --- the animations ---
    // Replaces one of the same name; the player's loop flag starts as the animation's own.
    void addAnimation(std::string name, std::shared_ptr<const Animation> animation);
    void addLibrary(const AnimationLibrary::Map& library);
    // A file under resources/ ("animations/rig.json"); false when it could not be used.
    bool loadLibrary(std::string_view resourcePath);
    bool removeAnimation(std::string_view name);
    [[nodiscard]] bool hasAnimation(std::string_view name) const;
    [[nodiscard]] const Animation* getAnimation(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const Animation> sharedAnimation(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> getAnimationList() const;
    // This player's flag; also changes a playback of that animation under way.
    void setAnimationLoop(std::string_view name, bool loop);
    [[nodiscard]] bool isAnimationLooping(std::string_view name) const;

    // --- playing ---
    // Empty name: the assigned animation. A negative blend time uses the default blend time.
    // The sign of `speed` gives the direction; `backwards` starts a fresh playback at the end.
    // Playing the animation that already plays goes on from where it is (with the new speed);
    // one that has ended starts again. False, with a console line, for an unknown name.
    bool play(std::string_view name = {}, double blendTime = -1.0, double speed = 1.0, bool backwards = false);
    bool playBackwards(std::string_view name = {}, double blendTime = -1.0) {
        return play(name, blendTime, -1.0, true);
    }
    // With reset the position goes back to 0 and the next play starts afresh; without, the
    // next play() resumes.
    void stop(bool reset = true);
    // Moves the position without crossing method keys; with update the values are set at once.
    void seek(double seconds, bool update = false);
    // Advances by game seconds as a frame would (for manual driving).
    void advance(double delta);
    // Sets the values of the "RESET" animation at its start, without playing it. False without one.
    bool applyReset();

    [[nodiscard]] bool isPlaying() const { return playing_; }
    // A cross-fade from the animation before is still under way.
    [[nodiscard]] bool isBlending() const { return !fades_.empty(); }
    // Empty when nothing plays.
    [[nodiscard]] const std::string& getCurrentAnimation() const;
    // The last animation played, also after it ended.
    [[nodiscard]] const std::string& getAssignedAnimation() const { return current_.name; }
    [[nodiscard]] double getCurrentAnimationPosition() const { return current_.position; }
    [[nodiscard]] double getCurrentAnimationLength() const;
    // The custom speed of the current playback times the speed scale.
    [[nodiscard]] double getPlayingSpeed() const { return current_.speed * speedScale_; }

    void setSpeedScale(double scale) { speedScale_ = scale; }
    [[nodiscard]] double getSpeedScale() const { return speedScale_; }
    void setDefaultBlendTime(double seconds) { defaultBlend_ = seconds > 0.0 ? seconds : 0.0; }
    [[nodiscard]] double getDefaultBlendTime() const { return defaultBlend_; }
    // Path from this player to the node that track paths start from; ".." by default.
    void setRootNode(std::string path);
    [[nodiscard]] const std::string& getRootNode() const { return rootPath_; }
    void setProcessCallback(ProcessCallback callback);
    [[nodiscard]] ProcessCallback getProcessCallback() const { return callback_; }

    // For co_await: goes on once `name` is no longer playing (ended, stopped or replaced), or
    // the player is gone.
    [[nodiscard]] detail::FrameAwaiter waitEnd(std::string name);

    // A non-looping animation reached its end; with the animation's name.
    Signal<std::string> animationFinished;

    void process(double delta) override;
    void physicsProcess(double delta) override;

private:
    struct Entry {
        std::shared_ptr<const Animation> animation;
        bool loop = false;
    };
    struct Binding {
        NodeHandle<Node> node;
        const PropertyAccess* access = nullptr;
        bool reported = false;
    };
    struct Playback {
        std::shared_ptr<const Animation> animation;
        std::string name;
        double position = 0.0;
        double speed = 1.0;
        bool loop = false;
        std::vector<Binding> bindings;  // one per property track, resolved on first use
    };
    struct Fade {
        Playback playback;
        double left = 0.0;
        double total = 0.0;
    };
    struct Call {
        std::string path;
        const MethodKey* key = nullptr;
    };
    struct Value {
        Node* node;
        const PropertyAccess* access;
        AnimValue value;
    };

    [[nodiscard]] Node* rootNode() const;
    // Moves a playback along; fills calls with the method keys crossed. True when a
    // non-looping playback reached its end.
    bool move(Playback& p, double delta, bool fresh, std::vector<Call>* calls) const;
    void collect(const Animation& a, double from, double to, bool inclusive, std::vector<Call>& calls) const;
    Binding& binding(Playback& p, std::size_t track, Node* root);
    void gather(Playback& p, Node* root, float weight);
    void applyValues();
    void makeCalls(const std::vector<Call>& calls);

    std::map<std::string, Entry, std::less<>> animations_;
    Playback current_;
    std::vector<Fade> fades_;
    std::vector<Value> values_;  // reused every frame
    std::set<std::string, std::less<>> reportedCalls_;
    std::string rootPath_ = "..";
    double speedScale_ = 1.0;
    double defaultBlend_ = 0.0;
    ProcessCallback callback_ = ProcessCallback::IDLE;
    bool playing_ = false;
    bool fresh_ = false;  // the next move includes a key at the starting point
};

}  // namespace engine
