/*
 * Shows a statue in one of three states chosen by setupPillar: hidden, still and black, or
 * coloured and pulsing. Each call first stops the player and restores the defaults, so the same
 * pillar can be set up again for another position. When both flags are set, beaten wins over
 * current.
 */
#include "game/misc/ChampionPillar.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace game {

namespace {

// Settings are read only once they are bound; until then the pillar uses the non-classic pictures.
bool classicArt() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicArenas;
}

}  // namespace

ChampionPillar::ChampionPillar(std::string name) : engine::Node2D(std::move(name)) {
    sprite_ = createChild<engine::Sprite>("Sprite");
    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto reset = std::make_shared<engine::Animation>(0.1);
    reset->track("Sprite", "scale").add(0, engine::Vec2{1, 1});
    reset->track(".", "visible", engine::Interpolation::NEAREST).add(0, false);
    player_->addAnimation(std::string(engine::AnimationPlayer::RESET), std::move(reset));
    // A slow swell that draws the eye to the chapter's champion.
    auto pulse = std::make_shared<engine::Animation>(1.6, true);
    // The last key repeats the first, so the loop closes without a jump.
    pulse->track("Sprite", "scale").add(0, engine::Vec2{1, 1}).add(0.8, engine::Vec2{1.06f, 1.06f}).add(1.6, engine::Vec2{1, 1});
    pulse->track("Sprite", "modulate")
        .add(0, engine::Color{1, 1, 1, 1})
        .add(0.8, engine::Color{1.3f, 1.2f, 1.0f, 1})
        .add(1.6, engine::Color{1, 1, 1, 1});
    player_->addAnimation("Pulse", std::move(pulse));
    hide();
}

std::string ChampionPillar::picturePath(int n, bool classic) {
    return std::string(classic ? "graphics/boss_pillars_mini/boss" : "graphics/boss_pillars/boss") +
           std::to_string(n) + ".png";
}

void ChampionPillar::setupPillar(int n, bool current, bool beaten) {
    position_ = n;
    player_->stop();
    // A stopped pulse can leave the sprite part way to 1.06, and the reset brings the scale back
    // to 1. It has no colour track, which is why the modulate is set by hand below.
    player_->applyReset();
    hide();
    sprite_->setTexturePath(picturePath(n, classicArt()));
    sprite_->setModulate(SILHOUETTE);
    if (beaten) return;
    show();
    if (current) {
        sprite_->setModulate({1, 1, 1, 1});
        player_->play("Pulse");
    }
}

bool ChampionPillar::isSilhouette() const {
    const engine::Color c = sprite_->getModulate();
    // Alpha is ignored. A beaten statue also answers true, since setupPillar blackens it before
    // returning.
    return c.r == 0 && c.g == 0 && c.b == 0;
}

}  // namespace game
