/*
 * Registers a looping one-second animation without tracks, so playing it on set-up changes no
 * property.
 */
#include "game/misc/DayNightModulator.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"

#include "engine/anim/AnimationPlayer.h"

#include <memory>

namespace game {

DayNightModulator::DayNightModulator(std::string name) : engine::Node2D(std::move(name)) {
    auto* player = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto cycle = std::make_shared<engine::Animation>();
    cycle->setLength(1.0);
    cycle->setLoop(true);
    player->addAnimation("DayNightCycle", std::move(cycle));
}

void DayNightModulator::setupDayNight() {
    isOverworld = GlobalVars::get().currentSceneName == SceneNames::OVERWORLD_SCENE;
    // Found by the name given in the constructor, so both strings must stay equal; a missing
    // player is simply passed over.
    if (auto* player = getNode<engine::AnimationPlayer>("AnimationPlayer")) player->play("DayNightCycle");
    hide();
}

}  // namespace game
