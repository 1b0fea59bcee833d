/*
 * Stages a flight of two fighter rigs that hang under one shared node, so that a single animation
 * moves, shrinks and turns both. The constructor builds the scene hidden; doCutScene skins the
 * rigs, starts the flight, calls back and frees the node. Its waits add up to 4.1 s (0.1 + 0.5 +
 * 3.5), and after each one a handle tells whether the node still exists before any member is
 * touched.
 */
#include "game/misc/MoonCutscene.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/tomes/Animations.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/NodeHandle.h"
#include "engine/render/Sprite.h"

namespace game {

namespace {

// The pair's flight: from the arena floor up across the moon.
constexpr engine::Vec2 FLIGHT_START{380, 820};
// y grows downwards on a screen 720 high, so the pair starts 100 below the lower edge and ends
// near the top.
constexpr engine::Vec2 FLIGHT_END{900, 150};
constexpr double FLIGHT_LENGTH = 3.5;

}  // namespace

// The node takes the last part of the path, "MoonCutscene". Without a slash, npos + 1 wraps to 0
// and the whole name is used.
MoonCutscene::MoonCutscene() : engine::Control(std::string(SCENE_NAME.substr(SCENE_NAME.rfind('/') + 1))) {
    setRect({{0, 0}, {1280, 720}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    auto* sky = createChild<engine::Sprite>("Sky");
    sky->setTexturePath("graphics/fx/cutscenes/moon_sky.png");
    sky->setCentered(false);
    sky->setScale({2, 2});
    auto* pair = createChild<engine::Node2D>("Pair");
    pair->setPosition(FLIGHT_START);
    pair->setScale({0.6f, 0.6f});
    enemy_ = pair->addChild(makeGladiator("EnemyGladiator"));
    hero_ = pair->addChild(makeGladiator("HeroGladiator"));
    enemy_->setPosition({-40, -60});
    hero_->setPosition({40, 40});
    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto anim = std::make_shared<engine::Animation>();
    anim->setLength(FLIGHT_LENGTH);
    anim->track("Pair", "position").add(0, FLIGHT_START).add(FLIGHT_LENGTH, FLIGHT_END);
    anim->track("Pair", "scale").add(0, engine::Vec2{0.6f, 0.6f}).add(FLIGHT_LENGTH, engine::Vec2{0.25f, 0.25f});
    anim->track("Pair", "rotation").add(0, 0.0f).add(FLIGHT_LENGTH, -0.35f);
    player_->addAnimation("ToTheMoon", std::move(anim));
    hide();
}

engine::Task<> MoonCutscene::doCutScene(bool phaseTwo, std::function<void()> flightOver,
                                        std::shared_ptr<GladiatorObject> heroGladiatorObject,
                                        std::shared_ptr<GladiatorObject> enemyGladiatorObject) {
    engine::NodeHandle<MoonCutscene> self(this);
    if (heroGladiatorObject) hero_->skinGladiator(heroGladiatorObject, true);
    if (enemyGladiatorObject) enemy_->skinGladiator(enemyGladiatorObject, true);
    hero_->scaleGladiator();
    enemy_->scaleGladiator();
    enemy_->flipDirection();
    co_await engine::delay(0.1);
    if (!self.get()) co_return;
    for (Gladiator* rig : {hero_, enemy_}) {
        rig->showWeapon(false);
        rig->showShield(false);
    }
    if (phaseTwo)
        player_->play("ToTheMoon");
    else
        player_->playBackwards("ToTheMoon");
    // Shown only now, when the rigs are dressed and the flight has been started.
    show();
    co_await engine::delay(0.5);
    if (!self.get()) co_return;
    using Anim = Animations::animNames;
    hero_->forcePlayAnim(phaseTwo ? "StarboundCarried" : Anim::JUMP_FLIP);
    enemy_->forcePlayAnim("StarboundCarry");
    co_await engine::delay(3.5);
    if (!self.get()) co_return;
    // Called before the node is queued for freeing; an empty function is allowed.
    if (flightOver) flightOver();
    hidePanel();
}

void MoonCutscene::hidePanel() { queueFree(); }

}  // namespace game
