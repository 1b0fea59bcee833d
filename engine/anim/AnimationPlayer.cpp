/*
 * Drives one current playback plus any number of older ones fading out. play() chooses the current
 * one and may push its predecessor onto the fades; each frame advance() moves them all, blends
 * their values and sets them on the nodes, then calls the methods whose keys were crossed. State
 * is settled before those calls and the finish signal, because handlers may call play() or stop()
 * on this same player. Tracks find their nodes through cached bindings that are looked up again
 * when a node goes away.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {

namespace {

// A loop shorter than this is held still, so a huge step cannot spin for ever.
constexpr double MIN_LOOP = 1e-6;
constexpr int MAX_WRAPS = 64;

// getCurrentAnimation() returns a reference, so its empty answer needs a string that outlives the
// call.
const std::string NONE;

}  // namespace

AnimationPlayer::AnimationPlayer(std::string name) : Node(std::move(name)) { setProcess(true); }

// A running playback holds its own pointer and goes on with the old data when its entry is
// replaced; the next play() sees a different pointer and starts afresh.
void AnimationPlayer::addAnimation(std::string name, std::shared_ptr<const Animation> animation) {
    if (!animation) return;
    bool loop = animation->isLoop();
    animations_[std::move(name)] = Entry{std::move(animation), loop};
}

void AnimationPlayer::addLibrary(const AnimationLibrary::Map& library) {
    for (const auto& [name, anim] : library) addAnimation(name, anim);
}

bool AnimationPlayer::loadLibrary(std::string_view resourcePath) {
    auto lib = AnimationLibrary::load(resourcePath);
    if (!lib) return false;
    addLibrary(*lib);
    return true;
}

// Does not stop a playback of that name, which shares ownership of the animation, but a later
// play() of it fails.
bool AnimationPlayer::removeAnimation(std::string_view name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return false;
    animations_.erase(it);
    return true;
}

bool AnimationPlayer::hasAnimation(std::string_view name) const { return animations_.find(name) != animations_.end(); }

// The pointer lasts as long as some owner keeps the animation; use sharedAnimation() to hold it
// beyond a removal or replacement.
const Animation* AnimationPlayer::getAnimation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.animation.get();
}

std::shared_ptr<const Animation> AnimationPlayer::sharedAnimation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.animation;
}

std::vector<std::string> AnimationPlayer::getAnimationList() const {
    std::vector<std::string> out;
    out.reserve(animations_.size());
    for (const auto& [name, entry] : animations_) out.push_back(name);
    return out;
}

void AnimationPlayer::setAnimationLoop(std::string_view name, bool loop) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    it->second.loop = loop;
    // The playback carries its own copy of the flag, so it is updated too; playbacks fading out
    // keep theirs.
    if (current_.animation && current_.name == name) current_.loop = loop;
}

bool AnimationPlayer::isAnimationLooping(std::string_view name) const {
    auto it = animations_.find(name);
    return it != animations_.end() && it->second.loop;
}

const std::string& AnimationPlayer::getCurrentAnimation() const { return playing_ ? current_.name : NONE; }

double AnimationPlayer::getCurrentAnimationLength() const {
    return current_.animation ? current_.animation->getLength() : 0.0;
}

// Bindings point at nodes found from the old root, so they are dropped and resolved again on the
// next use.
void AnimationPlayer::setRootNode(std::string path) {
    rootPath_ = std::move(path);
    current_.bindings.clear();
    for (auto& f : fades_) f.playback.bindings.clear();
}

void AnimationPlayer::setProcessCallback(ProcessCallback callback) {
    callback_ = callback;
    setProcess(callback == ProcessCallback::IDLE);
    setPhysicsProcess(callback == ProcessCallback::PHYSICS);
}

Node* AnimationPlayer::rootNode() const {
    if (rootPath_.empty() || rootPath_ == ".") return const_cast<AnimationPlayer*>(this);
    return getNode(rootPath_);
}

bool AnimationPlayer::play(std::string_view name, double blendTime, double speed, bool backwards) {
    // Copied because the caller may pass a view of current_.name, which is moved away further
    // down.
    std::string wanted(name.empty() ? std::string_view(current_.name) : name);
    auto it = animations_.find(wanted);
    if (it == animations_.end()) {
        log("AnimationPlayer " + getPath() + ": no animation \"" + wanted + "\"");
        return false;
    }
    const Entry& entry = it->second;
    double length = entry.animation->getLength();
    // Also true after a natural end or stop(false), since both leave current_ in place. After
    // stop(true) the animation is null, so playback starts from the beginning.
    bool same = current_.animation && current_.name == wanted && current_.animation == entry.animation;

    if (same) {
        // Godot's rule, which the animations were made for: a replay goes on where it is.
        if (backwards && current_.position <= 0.0) {
            // Standing at the far end, a replay restarts: with length 0.8 and position 0.8 a
            // forward play goes to 0, a backward one from 0 goes to 0.8.
            current_.position = length;
            fresh_ = true;
        } else if (!backwards && current_.position >= length) {
            current_.position = 0.0;
            fresh_ = true;
        } else if (!playing_) {
            // When resuming exactly at the starting point, a key there counts as not called yet.
            fresh_ = fresh_ || current_.position == (backwards ? length : 0.0);
        }
    } else {
        double blend = blendTime < 0.0 ? defaultBlend_ : blendTime;
        // The old playback moves over with its position and bindings, even if it had ended, so the
        // blend begins from the pose it held.
        if (current_.animation && blend > 0.0) fades_.push_back(Fade{std::move(current_), blend, blend});
        current_ = Playback{};
        current_.animation = entry.animation;
        current_.name = wanted;
        current_.position = backwards ? length : 0.0;
        fresh_ = true;
    }
    current_.loop = entry.loop;
    current_.speed = speed;
    playing_ = true;
    // Shows the first pose right away; a method key at the start waits for the next advance()
    // through fresh_.
    applyValues();
    return true;
}

// Nodes keep the values last set. The name also stays after a reset, so play() without a name can
// start the same animation again.
void AnimationPlayer::stop(bool reset) {
    playing_ = false;
    fades_.clear();
    if (reset) {
        current_.position = 0.0;
        current_.animation.reset();
        current_.bindings.clear();
        fresh_ = false;
    }
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (!current_.animation) return;
    current_.position = std::clamp(seconds, 0.0, current_.animation->getLength());
    // A key exactly at the target is not called: after seek(0.4) the next forward move looks at
    // times above 0.4.
    fresh_ = false;
    if (update) applyValues();
}

void AnimationPlayer::process(double delta) {
    if (callback_ == ProcessCallback::IDLE) advance(delta);
}

void AnimationPlayer::physicsProcess(double delta) {
    if (callback_ == ProcessCallback::PHYSICS) advance(delta);
}

// Takes keys in the range from `from`, left out unless inclusive, up to and including `to`. A key
// at 0.4 is thus called by the step 0.3 to 0.4 and not again by 0.4 to 0.5.
void AnimationPlayer::collect(const Animation& a, double from, double to, bool inclusive,
                              std::vector<Call>& calls) const {
    bool forward = to >= from;
    std::size_t first = calls.size();
    for (const auto& track : a.methodTracks()) {
        for (const auto& key : track.keys) {
            double t = key.time;
            bool in = forward ? ((inclusive ? t >= from : t > from) && t <= to)
                              : ((inclusive ? t <= from : t < from) && t >= to);
            if (in) calls.push_back(Call{track.path, &key});
        }
    }
    // Orders this stretch across tracks in the direction of travel. Calls gathered from earlier
    // stretches stay in front, and keys at equal times keep their track order.
    std::stable_sort(calls.begin() + static_cast<std::ptrdiff_t>(first), calls.end(),
                     [forward](const Call& x, const Call& y) {
                         return forward ? x.key->time < y.key->time : x.key->time > y.key->time;
                     });
}

bool AnimationPlayer::move(Playback& p, double delta, bool fresh, std::vector<Call>* calls) const {
    const Animation& a = *p.animation;
    double length = a.getLength();
    double pos = p.position;
    if (p.loop) {
        // A loop this short stays where it is and yields no calls.
        if (length < MIN_LOOP) return false;
        double rest = delta;
        bool inclusive = fresh;
        // Cuts the step at the loop's end. With length 1, position 0.75 and a step of 0.5, it
        // collects up to 1, then has 0.25 left from 0 and ends at 0.25. A step landing exactly on
        // the end stays there and wraps on the next one.
        for (int wraps = 0; rest > 0.0 && pos + rest > length; ++wraps) {
            if (wraps >= MAX_WRAPS) rest = std::fmod(rest, length);  // calls of skipped loops are dropped
            if (calls) collect(a, pos, length, inclusive, *calls);
            rest -= length - pos;
            pos = 0.0;
            // The jump to 0 has not visited that point yet, so a key at 0 must be included on each
            // new lap.
            inclusive = true;
        }
        // The mirror case: position 0.25 with a step of -0.5 collects down to 0, jumps to 1 and
        // ends at 0.75.
        for (int wraps = 0; rest < 0.0 && pos + rest < 0.0; ++wraps) {
            if (wraps >= MAX_WRAPS) rest = -std::fmod(-rest, length);
            if (calls) collect(a, pos, 0.0, inclusive, *calls);
            rest += pos;
            pos = length;
            inclusive = true;
        }
        if (calls) collect(a, pos, pos + rest, inclusive, *calls);
        p.position = std::clamp(pos + rest, 0.0, length);
        return false;
    }
    double to = std::clamp(pos + delta, 0.0, length);
    if (calls) collect(a, pos, to, fresh, *calls);
    p.position = to;
    // Reaching an end counts just in the direction of travel, so a backward playback that starts
    // at the full length is not finished at once.
    return (delta > 0.0 && to >= length) || (delta < 0.0 && to <= 0.0);
}

void AnimationPlayer::advance(double delta) {
    if (!playing_) return;
    double step = delta * speedScale_;

    for (auto& f : fades_) {
        // Fading playbacks keep moving at their own speed, but the null list means their method
        // keys are not called.
        move(f.playback, step * f.playback.speed, false, nullptr);
        // Blend time runs with the speed scale but not with a playback's own speed, and counts
        // down in either direction.
        f.left -= std::fabs(step);
    }
    std::erase_if(fades_, [](const Fade& f) { return f.left <= 0.0; });

    double d = step * current_.speed;
    if (d == 0.0) {
        applyValues();  // speed 0 holds the pose
        return;
    }
    std::vector<Call> calls;
    auto keepAnimation = current_.animation;  // the calls point into it
    bool finished = move(current_, d, fresh_, &calls);
    // Cleared before the calls, since a handler's play() may set it again for the new playback.
    fresh_ = false;
    // Copied because a handler may replace current_ before the signal goes out.
    std::string name = current_.name;
    if (finished) {
        // Set before any handler runs, so a play() made from a method call or the signal is not
        // undone afterwards.
        playing_ = false;
        fades_.clear();  // the end pose is the animation's own
    }
    applyValues();

    auto life = tracker();
    makeCalls(calls);
    // A called method may destroy this player, so the signal, being a member, is touched after
    // this test.
    if (life.expired()) return;
    if (finished) animationFinished.emit(name);
}

AnimationPlayer::Binding& AnimationPlayer::binding(Playback& p, std::size_t track, Node* root) {
    const auto& tracks = p.animation->propertyTracks();
    if (p.bindings.size() != tracks.size()) p.bindings.assign(tracks.size(), Binding{});
    Binding& b = p.bindings[track];
    // Reused while the node lives. A failed or lost binding is looked up again on each use, so a
    // node added later is picked up.
    if (b.access && b.node) return b;
    const PropertyTrack& t = tracks[track];
    Node* node = (t.path.empty() || t.path == ".") ? root : root->getNode(t.path);
    b.node = node;
    b.access = node ? AnimationBindings::findProperty(*node, t.property) : nullptr;
    if (!b.access) {
        // Keeps the rule that a set node implies a set access, which lets callers test the node
        // alone.
        b.node.reset();
        // Logged once per binding; a new playback or a changed root starts with clear flags.
        if (!b.reported) {
            log("AnimationPlayer " + getPath() + ": \"" + p.name + "\" cannot set \"" + t.property + "\" on \"" +
                t.path + "\" (" + (node ? "no such property for that node" : "no such node") + ")");
            b.reported = true;
        }
    }
    return b;
}

// Merges one playback into values_. A property not there yet is added at full value, so one that
// just the older animation touches follows it unblended until the fade is gone.
void AnimationPlayer::gather(Playback& p, Node* root, float weight) {
    const auto& tracks = p.animation->propertyTracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Binding& b = binding(p, i, root);
        Node* node = b.node.get();
        if (!node) continue;
        auto v = tracks[i].valueAt(p.position);
        if (!v) continue;
        auto same = std::find_if(values_.begin(), values_.end(),
                                 [&](const Value& x) { return x.node == node && x.access == b.access; });
        // With 0.1 s left of a 0.4 s blend, the older pose is mixed in at weight 0.25.
        if (same == values_.end()) values_.push_back(Value{node, b.access, *v});
        else same->value = interpolate(same->value, *v, weight);
    }
}

void AnimationPlayer::applyValues() {
    Node* root = rootNode();
    if (!root || !current_.animation) return;
    // Gathering comes first and setting last, so a node gets one blended value per property and
    // not each playback's pose in turn. The current playback goes first, as the fades are mixed
    // into its values.
    values_.clear();
    gather(current_, root, 1.0f);
    // The older pose weighs what is left of its blend time.
    for (auto& f : fades_) gather(f.playback, root, static_cast<float>(f.left / f.total));
    for (const auto& v : values_) v.access->set(*v.node, v.value);
}

void AnimationPlayer::makeCalls(const std::vector<Call>& calls) {
    for (const Call& c : calls) {
        // Root and target are looked up for each call, because an earlier call may have changed
        // the tree.
        Node* root = rootNode();
        if (!root) return;
        Node* target = (c.path.empty() || c.path == ".") ? root : root->getNode(c.path);
        bool handled = false;
        if (target) {
            // An exception from one method is logged and must not keep the remaining calls from
            // being made.
            try {
                handled = AnimationBindings::callMethod(*target, c.key->method, c.key->args);
            } catch (const std::exception& e) {
                log("AnimationPlayer " + getPath() + ": \"" + c.key->method + "\" failed: " + e.what());
                // Counts as handled, so the "no method" message below does not follow.
                handled = true;
            } catch (...) {
                log("AnimationPlayer " + getPath() + ": \"" + c.key->method + "\" failed");
                handled = true;
            }
        }
        if (!handled) {
            std::string what = c.path + ":" + c.key->method;
            // insert() reports whether the path and method pair is new, so a looping animation
            // logs a missing method once per player.
            if (reportedCalls_.insert(what).second)
                log("AnimationPlayer " + getPath() + ": no method \"" + c.key->method + "\" on \"" + c.path + "\"" +
                    (target ? "" : " (no such node)"));
        }
    }
}

bool AnimationPlayer::applyReset() {
    auto it = animations_.find(RESET);
    Node* root = rootNode();
    if (it == animations_.end() || !root) return false;
    // A temporary playback leaves the current one, its position and its fades alone; if something
    // is playing, its next frame sets its own properties over these.
    Playback reset;
    reset.animation = it->second.animation;
    reset.name = std::string(RESET);
    const auto& tracks = reset.animation->propertyTracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Binding& b = binding(reset, i, root);
        auto v = tracks[i].valueAt(0.0);
        if (b.node && v) b.access->set(*b.node.get(), *v);
    }
    return true;
}

detail::FrameAwaiter AnimationPlayer::waitEnd(std::string name) {
    // The condition holds a handle, not a plain pointer, because the player may be destroyed
    // during the wait. Replaying the same name keeps the wait going, and a looping animation ends
    // it when stopped, replaced or no longer looping.
    return until([self = NodeHandle<AnimationPlayer>(this), name = std::move(name)] {
        return !self || self->getCurrentAnimation() != name;
    });
}

}  // namespace engine
