/*
 * Raises and lowers one spike with a single animation, played forwards to rise and backwards to
 * sink. The spikesAreUp flag changes as soon as a movement starts, so doSpikesChange() reverses
 * even a spike that is still moving.
 */
#include "game/misc/Spike.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace game {

namespace {

// Sunk below the floor line when lowered.
constexpr float SUNK_Y = 70;

}  // namespace

Spike::Spike(std::string name) : engine::Node2D(std::move(name)) {
    auto* anim = createChild<engine::Node2D>("SpikeAnim");
    picture_ = anim->createChild<engine::Sprite>("SpikeUp");
    picture_->setCentered(false);
    // With centring off, this puts the picture's top left corner 20 left of and 80 above the
    // node's origin.
    picture_->setOffset({-20, -80});
    picture_->setTexturePath(SPIKE_PICTURE);
    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto up = std::make_shared<engine::Animation>();
    up->setLength(0.15);
    up->track("SpikeAnim", "position:y").add(0, SUNK_Y).add(0.15, 0.0f);
    // Opaque after a third of the rise; played backwards, it fades out just at the end.
    up->track("SpikeAnim", "modulate:a").add(0, 0.0f).add(0.05, 1.0f);
    player_->addAnimation("SpikesUp", std::move(up));
}

void Spike::ready() {
    // Every spike starts lowered.
    if (auto* anim = getNode<engine::Node2D>("SpikeAnim")) {
        anim->setPosition({0, SUNK_Y});
        anim->setModulate({1, 1, 1, 0});
    }
    spikesAreUp = false;
}

void Spike::doSpikesUp() {
    player_->play("SpikesUp");
    spikesAreUp = true;
}

void Spike::doSpikesDown() {
    player_->play("SpikesUp", 0, 1, true);
    spikesAreUp = false;
}

void Spike::doSpikesChange() {
    if (spikesAreUp) doSpikesDown();
    else doSpikesUp();
}

// Changes the picture alone, so it works in either position; nothing here turns it back.
void Spike::doSpikesShowBlood() {
    bloodied_ = true;
    picture_->setTexturePath(SPIKE_BLOODIED_PICTURE);
}

}  // namespace game
