/*
 * Plays named lists of frames by pushing the current frame's texture and region into the Sprite
 * base. play() chooses the animation and shows its first frame, process() then turns elapsed time
 * into frame steps, and both go through applyFrame(). The current animation is held by name and
 * looked up at each use, so replacing one under the same name takes effect at the next lookup.
 */
#include "engine/render/AnimatedSprite.h"

#include "engine/core/Log.h"
#include "engine/render/Textures.h"

namespace engine {

AnimatedSprite::AnimatedSprite(std::string name) : Sprite(std::move(name)) { setProcess(true); }

void AnimatedSprite::addSheetAnimation(const std::string& name, std::string_view path, int hframes, int vframes,
                                       int count, float fps, bool loop) {
    TexturePtr tex = loadTexture(path);
    hframes = std::max(1, hframes);
    vframes = std::max(1, vframes);
    int total = hframes * vframes;
    // A count of 0 or less, or beyond the grid, means every cell.
    if (count <= 0 || count > total) count = total;
    Vec2 cell{static_cast<float>(tex->width()) / static_cast<float>(hframes),
              static_cast<float>(tex->height()) / static_cast<float>(vframes)};
    Animation anim;
    anim.fps = fps;
    anim.loop = loop;
    // Cells run row by row. A 256 x 128 sheet of 4 x 2 has cells of 64 x 64, and i = 5 gives
    // column 1, row 1, so its region starts at (64, 64).
    for (int i = 0; i < count; ++i)
        anim.frames.push_back(
            {tex, {{cell.x * static_cast<float>(i % hframes), cell.y * static_cast<float>(i / hframes)}, cell}});
    animations_[name] = std::move(anim);
}

std::vector<std::string> AnimatedSprite::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& [n, a] : animations_) names.push_back(n);
    return names;
}

void AnimatedSprite::play(const std::string& name, bool backwards) {
    std::string target = name.empty() ? current_ : name;
    auto it = animations_.find(target);
    if (it == animations_.end() || it->second.frames.empty()) {
        log("AnimatedSprite " + getName() + ": no animation named " + target);
        return;
    }
    // Asking again for what is already playing in the same direction must not restart it, so
    // callers may call play() every frame. After stop() the same call starts over.
    if (playing_ && target == current_ && backwards == backwards_) return;
    current_ = target;
    backwards_ = backwards;
    frameIndex_ = backwards ? static_cast<int>(it->second.frames.size()) - 1 : 0;
    elapsed_ = 0;
    playing_ = true;
    applyFrame();
}

void AnimatedSprite::stop() { playing_ = false; }

void AnimatedSprite::setAnimationFrame(int frame) {
    auto it = animations_.find(current_);
    if (it == animations_.end() || it->second.frames.empty()) return;
    frameIndex_ = std::clamp(frame, 0, static_cast<int>(it->second.frames.size()) - 1);
    elapsed_ = 0;
    applyFrame();
}

void AnimatedSprite::applyFrame() {
    auto it = animations_.find(current_);
    if (it == animations_.end() || it->second.frames.empty()) return;
    const Frame& f = it->second.frames[static_cast<std::size_t>(frameIndex_)];
    setTexture(f.texture);
    bool region = f.region.size.x > 0 && f.region.size.y > 0;
    setRegionEnabled(region);
    if (region) setRegionRect(f.region);
    // The region already picks out the cell, so the base's own sheet division is reset to a single
    // cell.
    setHframes(1);
    setVframes(1);
    setFrame(0);
}

void AnimatedSprite::process(double delta) {
    if (!playing_) return;
    auto it = animations_.find(current_);
    if (it == animations_.end() || it->second.frames.empty() || it->second.fps <= 0) return;
    const Animation& anim = it->second;
    const int count = static_cast<int>(anim.frames.size());
    elapsed_ += delta * speedScale_;
    const double step = 1.0 / anim.fps;
    // One long tick may cross several frames: at 10 fps the step is 0.1 s, so 0.25 s advances two
    // frames and carries 0.05 s over. A listener that calls stop() ends the loop.
    while (elapsed_ >= step && playing_) {
        elapsed_ -= step;
        int next = frameIndex_ + (backwards_ ? -1 : 1);
        if (next < 0 || next >= count) {
            if (anim.loop) {
                next = backwards_ ? count - 1 : 0;
            } else {
                // frameIndex_ stays on the last frame shown. The flag is cleared before the
                // signal, so a listener sees isPlaying() false and its play() call is not taken as
                // a repeat.
                playing_ = false;
                animationFinished.emit();
                if (freeOnFinish_) queueFree();
                return;
            }
        }
        frameIndex_ = next;
        applyFrame();
        frameChanged.emit();
    }
}

}  // namespace engine
