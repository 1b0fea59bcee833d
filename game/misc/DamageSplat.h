#pragma once

// The picture with big text that pops up beside a fighter when a blow lands, is defended, or
// when health or essence changes: a splat picture chosen by the damage level, the amount, a
// level label for special hits and a sub-text naming the element or the defence. The arena
// holds one per side; each fighter is bound to its side's splat and every call replaces what
// the splat shows and restarts its animation.
//
// Elements: "Content" holding "DamageSprite", "DamageLevel", "DamageText" and "SubText", and
// the "AnimationPlayer" with "DamageSplatAnim" (its length is how long a splat stays).

#include "game/battle/ArenaServices.h"

#include "engine/core/NodeHandle.h"
#include "engine/ui/Control.h"

#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Gladiator;

class DamageSplat : public engine::Control {
public:
    static constexpr std::string_view FOLDER = "graphics/ui/misc/damageSplats/";
    static constexpr std::string_view DAMAGE_SPLAT_ANIM = "DamageSplatAnim";
    static constexpr float WIDTH = 220;
    static constexpr float HEIGHT = 180;
    static constexpr double SHOW_SECONDS = 1.8;

    // What a splat shows, worked out from one request.
    struct Content {
        std::string picture;     // the whole path
        std::string levelLabel;  // empty: none
        std::string amountText;
        std::string subText;
        bool subTextRaised = false;  // a defence: the word stands in the amount's place
    };

    explicit DamageSplat(std::string name = "DamageSplat");
    ~DamageSplat() override;

    // --- settings ---
    double xOffset = 260;
    double yOffset = 160;

    // --- state ---
    engine::NodeHandle<Gladiator> myGladiator;
    double centerX = 640;
    std::string tex;

    void setupPanel(Gladiator* gladiator);
    void doDamageSplat(const DamageSplatInfo& splat);
    void hideDamageSplat();
    // Beside the bound fighter, on the side it turns its back to.
    void updatePos();

    // The picture number of a damage level (1 for any level outside the table), and whether
    // the level's name is shown as a label.
    [[nodiscard]] static int pictureNumber(std::string_view level);
    [[nodiscard]] static bool showsLevelLabel(std::string_view level);
    [[nodiscard]] static bool isDefenceLevel(std::string_view level);
    [[nodiscard]] static Content splatContent(const DamageSplatInfo& splat);
    // "RESISTED" read as "Resisted": small letters with a capital first one.
    [[nodiscard]] static std::string firstCapital(std::string_view text);
    // A key's translation when the text names one, else the text as it stands (callers pass
    // both keys and words already in the player's language).
    [[nodiscard]] static std::string translatedOrAsIs(std::string_view text);

    [[nodiscard]] engine::TextureRect* getDamageSprite() const { return damageSprite_; }
    [[nodiscard]] engine::Label* getDamageLevel() const { return damageLevel_; }
    [[nodiscard]] engine::Label* getDamageText() const { return damageText_; }
    [[nodiscard]] engine::Label* getSubText() const { return subText_; }
    [[nodiscard]] engine::AnimationPlayer* getAnimationPlayer() const { return player_; }

    void ready() override;
    void physicsProcess(double delta) override;

protected:
    // A centred, outlined line of splat text that lets the pointer through.
    static engine::Label* makeText(engine::Node& parent, const char* name, int size, engine::Rect2 rect);
    // Shows the splat and plays the animation from its start.
    void playSplat(std::string_view animation);
    [[nodiscard]] engine::Control* content() const { return content_; }

private:
    void addAnimations();

    engine::Control* content_ = nullptr;
    engine::TextureRect* damageSprite_ = nullptr;
    engine::Label* damageLevel_ = nullptr;
    engine::Label* damageText_ = nullptr;
    engine::Label* subText_ = nullptr;
    engine::AnimationPlayer* player_ = nullptr;
};

}  // namespace game
