#pragma once

// A sprite with named frame animations (frames from separate pictures or sheet cells) played on
// the tree clock. A non-looping animation stops on its last frame and emits animationFinished;
// with free-on-finish set (one-shot effects) the node then removes itself.

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatedSprite : public Sprite {
public:
    struct Frame {
        TexturePtr texture;
        Rect2 region;  // empty size: the whole picture
    };
    struct Animation {
        std::vector<Frame> frames;
        float fps = 12.0f;
        bool loop = true;
    };

    explicit AnimatedSprite(std::string name = "AnimatedSprite");

    void addAnimation(const std::string& name, Animation animation) { animations_[name] = std::move(animation); }
    // The first `count` cells (all when count <= 0) of a sheet of hframes x vframes.
    void addSheetAnimation(const std::string& name, std::string_view path, int hframes, int vframes, int count,
                           float fps, bool loop);
    [[nodiscard]] bool hasAnimation(std::string_view name) const { return animations_.contains(std::string(name)); }
    [[nodiscard]] std::vector<std::string> getAnimationNames() const;

    // Plays from the first frame (or keeps playing when it is already this one).
    void play(const std::string& name = {}, bool backwards = false);
    void stop();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] const std::string& getAnimation() const { return current_; }
    void setAnimationFrame(int frame);
    [[nodiscard]] int getAnimationFrame() const { return frameIndex_; }
    void setSpeedScale(float s) { speedScale_ = s; }
    [[nodiscard]] float getSpeedScale() const { return speedScale_; }
    void setFreeOnFinish(bool on) { freeOnFinish_ = on; }

    Signal<> animationFinished;
    Signal<> frameChanged;

    void process(double delta) override;

private:
    void applyFrame();

    std::map<std::string, Animation> animations_;
    std::string current_;
    int frameIndex_ = 0;
    double elapsed_ = 0;
    float speedScale_ = 1.0f;
    bool playing_ = false;
    bool backwards_ = false;
    bool freeOnFinish_ = false;
};

}  // namespace engine
