// Builds the actor's node tree from the rig layout: the skeleton with its bones and sprites,
// the three animation players, the particles and the extra pictures every screen expects.

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorAnimations.h"
#include "game/characters/GladiatorRigLayout.h"

#include "engine/anim/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Textures.h"

#include <string>

namespace game {

namespace {

// Pictures the rig itself provides (the skin replaces the others).
constexpr std::string_view MISC = "graphics/gladiator/misc/";

std::string miscPath(std::string_view file) { return std::string(MISC) + std::string(file) + ".png"; }

engine::Sprite* addRigSprite(engine::Node& parent, const rig::SpriteDef& def) {
    auto* s = parent.createChild<engine::Sprite>(std::string(def.name));
    s->setOffset({def.offsetX, def.offsetY});
    s->setZIndex(def.z);
    // The skeleton is drawn upside down (rig space grows upwards); flip the pictures back.
    s->setFlipV(true);
    return s;
}

void buildSkeleton(engine::Skeleton& skeleton) {
    for (const auto& b : rig::bones) {
        skeleton.addBone(std::string(b.name), b.parent, {b.x, b.y});
    }
    // Sprites on bones first, then the pictures that sprites carry.
    for (const auto& def : rig::sprites) {
        if (def.name == "Shield") continue;  // starts under "Avatar"
        if (auto* bone = skeleton.getBone(def.parent)) addRigSprite(*bone, def);
    }
    for (const auto& def : rig::sprites) {
        if (skeleton.getBone(def.parent) != nullptr || def.name == "Shield") continue;
        auto* carrier = skeleton.findChild<engine::Sprite>(def.parent, true);
        if (carrier == nullptr) continue;
        auto* s = addRigSprite(*carrier, def);
        s->setOffset({0, 0});
        s->setPosition({def.offsetX, def.offsetY});
    }
    auto pic = [&](std::string_view sprite, std::string_view file) {
        if (auto* s = skeleton.findChild<engine::Sprite>(sprite, true)) s->setTexturePath(miscPath(file));
    };
    pic("Cog1", "cog_large");
    pic("Cog2", "cog_small");
    pic("SeveredHead", "severed_head");
    pic("SeveredHeart", "severed_heart");
    pic("SeveredArm", "severed_arm");
    pic("SeveredGroin", "severed_groin");
    if (auto* tail = skeleton.findChild<engine::Sprite>("UltratusTail", true)) {
        tail->setTexturePath("graphics/gladiator/avatar14/tail.png");
    }
    for (std::string_view hidden : {"Cog1", "Cog2", "SeveredHead", "SeveredHeart", "SeveredArm", "SeveredGroin",
                                    "UltratusTail"}) {
        if (auto* s = skeleton.findChild<engine::Sprite>(hidden, true)) s->hide();
    }
}

engine::Particles* addEmitter(engine::Node& parent, std::string name, engine::Vec2 at, std::string_view picture,
                              engine::Color color, engine::Vec2 gravity, int amount, float life) {
    auto* p = parent.createChild<engine::Particles>(std::move(name));
    p->setPosition(at);
    p->setTexture(engine::loadTexture(miscPath(picture)));
    p->setAmount(amount);
    p->setLifetime(life);
    p->setColor(color);
    p->setGravity(gravity);
    p->setDirection({0, -1});
    p->setSpread(25);
    p->setInitialVelocity(10, 30);
    p->setScale(0.6f, 1.0f);
    p->setScaleEnd(0.2f);
    p->setEmissionExtents({3, 2});
    p->setEmitting(false);
    return p;
}

std::shared_ptr<engine::Animation> fade(double length, float from, float to) {
    auto a = std::make_shared<engine::Animation>(length, false);
    a->track(".", "modulate:a").add(0, from).add(length, to);
    return a;
}

}  // namespace

std::unique_ptr<Gladiator> makeGladiator(std::string name) {
    auto g = std::make_unique<Gladiator>();
    g->setName(std::move(name));

    // Its own origin is the floor line; the skeleton's hip stands above it.
    auto* shadow = g->createChild<engine::Sprite>("CircularShadow");
    shadow->setTexturePath(miscPath("circular_shadow"));
    shadow->setZIndex(-200);

    auto* skeleton = g->createChild<engine::Skeleton>("Skeleton");
    skeleton->setPosition({0, -rig::HIP_HEIGHT});
    skeleton->setScale({1, -1});
    buildSkeleton(*skeleton);
    skeleton->getAnimationPlayer().addLibrary(GladiatorAnimations::library());

    auto* root = g->createChild<engine::AnimationPlayer>("AnimationPlayer");
    root->addAnimation("ReadyToInit", std::make_shared<engine::Animation>(0.1, false));
    root->addAnimation("FadeOut", fade(1.0, 1.0f, 0.0f));
    auto* automaton = g->createChild<engine::AnimationPlayer>("AnimationPlayerAutomaton");
    {
        // A quick red pulse before the blast.
        auto a = std::make_shared<engine::Animation>(1.2, false);
        auto& t = a->track("Skeleton", "modulate");
        t.add(0, engine::Color{1, 1, 1, 1}).add(0.3, engine::Color{1, 0.3f, 0.3f, 1});
        t.add(0.6, engine::Color{1, 1, 1, 1}).add(0.9, engine::Color{1, 0.2f, 0.2f, 1}).add(1.2, engine::Color{1, 1, 1, 1});
        automaton->addAnimation("Detonating", a);
    }

    auto* avatar = g->createChild<engine::Node2D>("Avatar");
    if (const auto* def = rig::findSprite("Shield")) {
        auto* s = addRigSprite(*avatar, *def);
        s->setOffset({0, 0});
    }

    // Placed so that, hung on the head sprite and shifted, they sit on the eyes and above
    // the head (see setupParticles).
    auto* particles = g->createChild<engine::Node2D>("Particles");
    addEmitter(*particles, "ParticlesEyeFireA", {-131, 110}, "eye_fire", {0.55f, 1.0f, 0.35f, 0.9f}, {0, -60}, 10,
               0.6f);
    addEmitter(*particles, "ParticlesEyeFireB", {-131, 110}, "eye_fire", {0.55f, 1.0f, 0.35f, 0.9f}, {0, -60}, 10,
               0.6f);
    addEmitter(*particles, "ParticlesBubbles", {-100, 236}, "bubble", {0.8f, 1.0f, 0.8f, 0.8f}, {0, -30}, 6, 1.6f);

    auto* dummy = g->createChild<engine::Sprite>("TrainingDummy");
    dummy->setTexturePath(miscPath("training_dummy"));
    dummy->setOffset({0, -150});
    dummy->hide();

    g->createChild<engine::Node>("Tween");
    return g;
}

}  // namespace game
