/*
 * Turns a fixed table of recipes into live particle emitters, looked up by full scene name. A
 * request goes through has() to find its row, build() copies the row's values onto a new emitter,
 * and instance() adds a second emitter where the row names one. instance() also wires the finished
 * signals so that the node frees itself when no emitter in it has anything left to show. The table
 * is constant and no state is kept between calls, so an instance shares nothing with its siblings
 * but what the texture loader hands out.
 */
#include "game/misc/ParticleScenes.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Textures.h"

#include <array>
#include <cstdint>
#include <set>

namespace game {

namespace {

// The look of one emitter. Colours are 0xRRGGBB with an alpha each, sampled over the
// particle's life; textures are white-ish so the colours carry the look.
struct Recipe {
    // The lookup key, compared whole and case-sensitively, so callers pass the "particles/" part
    // too. The part after the last slash becomes the node's name. The views point at string
    // literals, so they stay valid for the whole run of the program.
    std::string_view name;
    // A bare picture name without folder or extension; picturePath() adds both. Several rows may
    // share one picture.
    std::string_view texture;
    int amount;
    float lifetime;
    float explosiveness;
    // Handed to the emitter as written. Some rows are not of unit length, such as {1, -2} for a
    // drift up and to the right.
    engine::Vec2 direction;
    float spread;
    float velocityMin, velocityMax;
    // Positive y pulls down the screen and negative y lifts: sparks fall with {0, 300}, healing
    // crosses rise with {0, -20}.
    engine::Vec2 gravity;
    float scaleMin, scaleMax, scaleEnd;
    std::uint32_t colorStart, colorMid, colorEnd;
    // The alphas are separate from the colours because the 0xRRGGBB values have no room for them.
    // Rows end at 0 so that particles fade out, except the chain gun's, which ends at 0.6 and so
    // leaves its particles visible until they die.
    float alphaStart, alphaMid, alphaEnd;
    bool additive;
    // The size of the area particles start in; NONE makes them all start at one point.
    engine::Vec2 extents;
    // Decides how the emitter ends. False gives a single cycle that stops by itself; true keeps
    // emitting until someone switches it off, so the owner of a trail has to do that or the node
    // never goes away.
    bool trail;
    // Must be the exact name of another row, because instance() dereferences the lookup without a
    // check. Just one level is followed: a second emitter's own second would be ignored.
    std::string_view second;  // the recipe of a second emitter, if any
};

// Screen coordinates grow downwards, so up is negative y.
constexpr engine::Vec2 UP{0, -1};
constexpr engine::Vec2 DOWN{0, 1};
constexpr engine::Vec2 RIGHT{1, 0};
constexpr engine::Vec2 LEFT{-1, 0};
// Serves both as "no gravity" and as "no extents" in the table.
constexpr engine::Vec2 NONE{0, 0};

// name, texture, amount, life, explosive, direction, spread, speed, gravity, scale, ramp, additive, extents, trail
constexpr std::array<Recipe, 45> RECIPES = {{
    // --- bursts on a fighter ---
    {"particles/SleepyZs", "zee", 4, 2.0f, 0.0f, {1, -2}, 15, 30, 50, {0, -10}, 0.5f, 0.9f, 1.3f, 0xffffff, 0xe8f0ff, 0xc0d0ff, 1, 1, 0, false, NONE, false, {}},
    {"particles/KnightlyResolveParticles", "star", 24, 1.0f, 0.8f, UP, 60, 80, 160, {0, -40}, 0.4f, 0.8f, 0.2f, 0xfff2a0, 0xffc830, 0xff8000, 1, 0.9f, 0, true, {20, 10}, false, {}},
    {"particles/ShadowStrikeParticles", "smoke", 20, 0.8f, 0.9f, UP, 180, 60, 140, NONE, 0.5f, 1.0f, 1.6f, 0x6a3a8a, 0x301840, 0x000000, 0.9f, 0.7f, 0, false, {10, 10}, false, {}},
    {"particles/WarriorStrikeParticles", "spark", 30, 0.6f, 1.0f, UP, 180, 200, 420, {0, 300}, 0.5f, 1.0f, 0.2f, 0xffffc0, 0xffa020, 0xc02000, 1, 1, 0, true, NONE, false, {}},
    {"particles/CureWoundsParticles", "cross", 16, 1.4f, 0.3f, UP, 30, 40, 90, {0, -20}, 0.6f, 1.0f, 0.3f, 0xd0ffd0, 0x40e060, 0x108030, 1, 0.9f, 0, true, {30, 10}, false, {}},
    {"particles/AriaOfRestParticles", "note", 10, 1.8f, 0.2f, UP, 40, 40, 70, {0, -10}, 0.5f, 0.8f, 0.9f, 0xe0f4ff, 0x80c8ff, 0x4080ff, 1, 1, 0, false, {20, 5}, false, {}},
    {"particles/HonouredSaluteParticles", "star", 18, 1.2f, 0.5f, UP, 50, 60, 120, {0, -30}, 0.4f, 0.8f, 0.3f, 0xffffff, 0xffe070, 0xffa000, 1, 1, 0, true, {20, 5}, false, {}},
    {"particles/PoisonedParticles", "bubble", 14, 1.4f, 0.2f, UP, 30, 30, 60, {0, -20}, 0.3f, 0.7f, 1.1f, 0xc0ff80, 0x60c020, 0x306010, 0.9f, 0.8f, 0, false, {25, 5}, false, {}},
    {"particles/NecroticParticles", "skull", 10, 1.5f, 0.3f, UP, 40, 30, 60, {0, -15}, 0.4f, 0.7f, 1.0f, 0xc0b0d0, 0x604070, 0x201020, 1, 0.8f, 0, false, {25, 10}, false, {}},
    {"particles/GaleParticlesLeft", "smoke", 40, 1.0f, 0.5f, LEFT, 15, 300, 520, NONE, 0.6f, 1.3f, 2.0f, 0xffffff, 0xc8e0ff, 0x90b0d8, 0.9f, 0.6f, 0, false, {10, 60}, false, {}},
    {"particles/GaleParticlesRight", "smoke", 40, 1.0f, 0.5f, RIGHT, 15, 300, 520, NONE, 0.6f, 1.3f, 2.0f, 0xffffff, 0xc8e0ff, 0x90b0d8, 0.9f, 0.6f, 0, false, {10, 60}, false, {}},
    {"particles/CommandParticles", "star", 24, 1.0f, 0.6f, RIGHT, 20, 200, 320, NONE, 0.4f, 0.8f, 0.3f, 0xffffff, 0xff6040, 0xa01010, 1, 1, 0, true, {5, 20}, false, {}},
    {"particles/FartacusParticles", "smoke", 40, 2.5f, 0.6f, RIGHT, 40, 100, 200, {500, 20}, 0.8f, 1.6f, 2.6f, 0xd0d080, 0x909030, 0x505010, 0.8f, 0.6f, 0, false, {20, 20}, false, {}},
    {"particles/MoltenDeathParticles", "flame", 60, 2.0f, 0.0f, DOWN, 10, 200, 400, {0, 500}, 0.6f, 1.2f, 0.6f, 0xffffa0, 0xff8010, 0x801000, 1, 1, 0, true, {320, 20}, false, {}},
    {"particles/GhostStrikeParticles", "soft", 30, 1.0f, 0.8f, UP, 180, 60, 160, {0, -40}, 0.5f, 1.0f, 1.5f, 0xf0ffff, 0x80e0ff, 0x2060a0, 0.9f, 0.6f, 0, true, {15, 15}, false, {}},
    {"particles/WildMagicParticles", "star", 40, 1.0f, 0.8f, UP, 180, 100, 260, {0, 60}, 0.3f, 0.8f, 0.2f, 0xff60ff, 0x60ffff, 0xffff40, 1, 1, 0, true, {10, 10}, false, {}},
    {"particles/FartParticles", "smoke", 20, 1.5f, 0.7f, RIGHT, 30, 60, 140, {500, 20}, 0.5f, 1.0f, 2.0f, 0xc8b870, 0x8a7a30, 0x403810, 0.8f, 0.5f, 0, false, {10, 10}, false, {}},
    {"particles/BurpParticles", "bubble", 12, 1.2f, 0.7f, RIGHT, 30, 80, 160, {500, 20}, 0.4f, 0.8f, 1.4f, 0xe8ffd0, 0xa0d080, 0x608040, 0.8f, 0.5f, 0, false, {5, 5}, false, {}},
    {"particles/CallOfTheSeaParticles", "bubble", 50, 1.5f, 0.5f, RIGHT, 25, 200, 400, NONE, 0.4f, 1.0f, 1.2f, 0xe0ffff, 0x40a0ff, 0x1040a0, 1, 0.8f, 0, false, {40, 60}, false, {}},
    {"particles/MountainAirParticles", "leaf", 30, 1.5f, 0.5f, RIGHT, 25, 200, 360, NONE, 0.4f, 0.8f, 0.8f, 0xffffff, 0xc0f0d0, 0x60c080, 1, 0.8f, 0, false, {10, 40}, false, {}},
    {"particles/PhotosynthesisParticles", "leaf", 20, 1.6f, 0.3f, UP, 50, 40, 90, {0, -20}, 0.4f, 0.8f, 0.6f, 0xf0ff80, 0x60d030, 0x208010, 1, 0.9f, 0, false, {30, 10}, false, {}},
    {"particles/BubbleUpParticles", "bubble", 30, 1.6f, 0.4f, UP, 20, 60, 140, {0, -40}, 0.3f, 0.8f, 1.2f, 0xffffff, 0x90d8ff, 0x4090e0, 0.9f, 0.8f, 0, false, {40, 5}, false, {}},
    {"particles/ParasiticBiteParticles", "soft", 20, 0.8f, 0.9f, {4, -1}, 30, 120, 240, {0, 400}, 0.2f, 0.5f, 0.3f, 0xff4040, 0xb00000, 0x500000, 1, 1, 0, false, {5, 5}, false, {}},
    {"particles/HolyHealParticles", "cross", 24, 1.4f, 0.3f, UP, 25, 50, 110, {0, -30}, 0.6f, 1.1f, 0.3f, 0xffffff, 0xfff0a0, 0xffc040, 1, 0.9f, 0, true, {40, 10}, false, {}},
    {"particles/UnholyHealParticles", "soft", 24, 1.4f, 0.3f, UP, 25, 50, 110, {0, -30}, 0.4f, 0.8f, 0.5f, 0xff80a0, 0x801040, 0x200010, 1, 0.8f, 0, false, {40, 10}, false, {}},
    {"particles/HolySmiteParticles", "star", 40, 0.9f, 0.9f, UP, 180, 150, 320, {0, 100}, 0.4f, 1.0f, 0.2f, 0xffffff, 0xfff080, 0xffb000, 1, 1, 0, true, {10, 30}, false, {}},
    {"particles/UnholySmiteParticles", "smoke", 30, 0.9f, 0.9f, UP, 180, 120, 280, {0, 60}, 0.5f, 1.0f, 1.6f, 0xc060ff, 0x500080, 0x100010, 1, 0.8f, 0, false, {10, 30}, false, {}},
    {"particles/MeteorShowerParticles", "flame", 30, 2.0f, 0.0f, {1, 3}, 8, 300, 500, {0, 500}, 1.0f, 1.8f, 0.8f, 0xffffc0, 0xff6010, 0x601000, 1, 1, 0, true, {320, 20}, false, {}},
    {"particles/ReapersBargainParticles", "skull", 16, 1.6f, 0.4f, UP, 60, 40, 90, {0, -20}, 0.4f, 0.8f, 1.0f, 0xe0e0e0, 0x606060, 0x000000, 1, 0.8f, 0, false, {30, 20}, false, {}},
    {"particles/HeavenlyLightParticles", "soft", 50, 2.0f, 0.0f, DOWN, 5, 200, 320, {0, 200}, 0.6f, 1.2f, 1.0f, 0xffffff, 0xfff4c0, 0xffd060, 0.9f, 0.8f, 0, true, {300, 20}, false, {}},
    // --- trails of spell bolts and gun shots ---
    {"particles/SpiritualHammerParticles", "soft", 40, 0.6f, 0.0f, UP, 180, 10, 30, NONE, 0.4f, 0.8f, 0.2f, 0xffffff, 0xffe080, 0xffa000, 1, 0.8f, 0, true, {8, 8}, true, {}},
    {"particles/ArcaneBlastParticles", "star", 50, 0.5f, 0.0f, UP, 180, 10, 40, NONE, 0.3f, 0.7f, 0.1f, 0xffffff, 0xc080ff, 0x6020c0, 1, 0.8f, 0, true, {8, 8}, true, {}},
    {"particles/FlameArrowParticles", "flame", 60, 0.5f, 0.0f, UP, 40, 20, 60, {0, -60}, 0.4f, 0.8f, 0.3f, 0xffffa0, 0xff8010, 0x802000, 1, 0.9f, 0, true, {6, 6}, true, {}},
    {"particles/FireballParticles", "flame", 80, 0.8f, 0.0f, UP, 40, 20, 60, {0, -80}, 0.5f, 1.0f, 0.4f, 0xffffa0, 0xff6010, 0x401008, 1, 0.9f, 0, true, {10, 10}, true, {}},
    {"particles/FrostBoltParticles", "shard", 50, 0.7f, 0.0f, UP, 180, 10, 40, {0, 60}, 0.3f, 0.7f, 0.2f, 0xffffff, 0x90e0ff, 0x2080ff, 1, 0.8f, 0, true, {8, 8}, true, {}},
    {"particles/DeathRayParticles", "soft", 60, 1.0f, 0.0f, UP, 180, 10, 30, NONE, 0.5f, 1.0f, 1.4f, 0xa0ff80, 0x206010, 0x000000, 0.9f, 0.6f, 0, false, {8, 8}, true, "particles/DeathRaySkulls"},
    {"particles/DeathRaySkulls", "skull", 10, 3.0f, 0.0f, UP, 60, 10, 30, {0, -10}, 0.3f, 0.6f, 0.8f, 0xe0ffe0, 0x60a060, 0x102010, 1, 0.7f, 0, false, {6, 6}, true, {}},
    {"particles/PoisonCloudParticles", "smoke", 60, 1.2f, 0.0f, UP, 180, 10, 30, {0, -10}, 0.5f, 1.0f, 1.8f, 0xc0ff80, 0x60a020, 0x203008, 0.8f, 0.5f, 0, false, {12, 12}, true, {}},
    {"particles/PhaserParticles", "soft", 20, 0.3f, 0.8f, RIGHT, 30, 60, 160, NONE, 0.3f, 0.6f, 0.1f, 0xffffff, 0xff60c0, 0xc00060, 1, 0.8f, 0, true, {2, 2}, true, {}},
    {"particles/LaserParticles", "spark", 30, 0.3f, 0.8f, RIGHT, 20, 100, 240, NONE, 0.3f, 0.7f, 0.1f, 0xffffff, 0xff4040, 0xa00000, 1, 0.8f, 0, true, {2, 2}, true, {}},
    {"particles/BolterParticles", "smoke", 20, 0.5f, 0.9f, RIGHT, 40, 40, 120, {0, -40}, 0.4f, 0.8f, 1.6f, 0xfff0c0, 0x909090, 0x404040, 1, 0.6f, 0, false, {4, 4}, true, {}},
    {"particles/ChainGunParticles", "spark", 60, 0.3f, 0.0f, RIGHT, 4, 1200, 1500, NONE, 0.4f, 0.6f, 0.4f, 0xffffe0, 0xffd040, 0xff8000, 1, 1, 0.6f, true, {2, 4}, true, {}},
    {"particles/FlameThrowerParticlesLeft", "flame", 80, 0.6f, 0.0f, LEFT, 10, 500, 700, {0, -60}, 0.4f, 0.8f, 1.8f, 0xffffc0, 0xff7010, 0x601000, 1, 0.9f, 0, true, {2, 6}, true, {}},
    {"particles/FlameThrowerParticlesRight", "flame", 80, 0.6f, 0.0f, RIGHT, 10, 500, 700, {0, -60}, 0.4f, 0.8f, 1.8f, 0xffffc0, 0xff7010, 0x601000, 1, 0.9f, 0, true, {2, 6}, true, {}},
    {"particles/AutocannonParticles", "smoke", 40, 0.6f, 0.0f, UP, 180, 10, 40, {0, -30}, 0.4f, 0.8f, 1.6f, 0xfff0a0, 0xa09060, 0x403820, 0.9f, 0.6f, 0, false, {6, 6}, true, {}},
}};

// A linear search, which is enough for 45 rows looked up when an effect starts. The first match
// wins, so a duplicate name would hide the later row. The array's size is written by hand: a new
// row without a higher count does not compile, and a higher count without a row leaves a blank
// recipe that names() would list.
const Recipe* findRecipe(std::string_view name) {
    for (const Recipe& r : RECIPES)
        if (r.name == name) return &r;
    // Null is the normal answer for an unknown name; callers test it or call has() first.
    return nullptr;
}

// Splits the packed colour into bytes; the shift binds tighter than the mask. For 0xff8010 this
// gives red 0xff = 255, green 0x80 = 128 and blue 0x10 = 16, and the alpha is then set from its
// own argument.
engine::Color rgb(std::uint32_t c, float a) {
    return engine::Color::fromBytes(static_cast<int>(c >> 16 & 0xff), static_cast<int>(c >> 8 & 0xff),
                                    static_cast<int>(c & 0xff)).withAlpha(a);
}

// For "flame" this gives "graphics/fx/particles/flame.png". Drawing and preloading both build
// their paths here, so they ask the loader for the same string.
std::string picturePath(std::string_view texture) { return "graphics/fx/particles/" + std::string(texture) + ".png"; }

// The node takes the scene's last path part as its name ("FireballParticles").
std::string nodeName(std::string_view scene) {
    // In "particles/FireballParticles" the slash is at index 9, so the name starts at index 10. A
    // name without a slash is used whole.
    const auto slash = scene.rfind('/');
    return std::string(slash == std::string_view::npos ? scene : scene.substr(slash + 1));
}

// Makes one emitter from one row and leaves out the row's second emitter and the clean-up, which
// instance() adds. The caller owns the result.
std::unique_ptr<engine::Particles> build(const Recipe& r) {
    auto p = std::make_unique<engine::Particles>(nodeName(r.name));
    p->setTexture(engine::loadTexture(picturePath(r.texture)));
    p->setAmount(r.amount);
    p->setLifetime(r.lifetime);
    p->setExplosiveness(r.explosiveness);
    // Randomness and the spin below are the same for every recipe, so changing them here changes
    // all effects at once.
    p->setRandomness(0.3f);
    p->setDirection(r.direction);
    p->setSpread(r.spread);
    p->setInitialVelocity(r.velocityMin, r.velocityMax);
    p->setGravity(r.gravity);
    p->setScale(r.scaleMin, r.scaleMax);
    p->setScaleEnd(r.scaleEnd);
    p->setAngularVelocity(-90, 90);
    p->setEmissionExtents(r.extents);
    // Three stops over a particle's life: the start colour at birth, the middle colour at half of
    // it and the end colour at death. Each build makes its own gradient, so altering one
    // instance's ramp leaves the others alone.
    p->setColorRamp(std::make_shared<engine::Gradient>(std::vector<engine::Gradient::Stop>{
        {0.0f, rgb(r.colorStart, r.alphaStart)}, {0.5f, rgb(r.colorMid, r.alphaMid)}, {1.0f, rgb(r.colorEnd, r.alphaEnd)}}));
    // Glowing looks such as fire and holy light add to what is behind them; smoke and skulls keep
    // the emitter's default material. The material is new for each emitter, so its parameters can
    // be changed for one alone.
    if (r.additive) {
        auto m = std::make_shared<engine::Material>();
        m->setShaderParam("blend_add", 1.0f);
        p->setMaterial(m);
    }
    // A burst is one-shot and stops by itself; a trail is not.
    p->setOneShot(!r.trail);
    // Switched on last, so that the first particles already follow the complete recipe.
    p->setEmitting(true);
    return p;
}

}  // namespace

// Whether instance() would make something for this name. It answers false for the death ray's
// skulls although they have a row, which also keeps them out of names().
bool ParticleScenes::has(std::string_view sceneName) {
    const Recipe* r = findRecipe(sceneName);
    // The second emitter of a trail is part of its scene, not a scene of its own.
    return r != nullptr && r->name != "particles/DeathRaySkulls";
}

// An unknown name answers false just as a burst does, so ask has() when the difference matters.
bool ParticleScenes::isTrail(std::string_view sceneName) {
    const Recipe* r = findRecipe(sceneName);
    return r != nullptr && r->trail;
}

// The caller owns the node and places it. After that the node removes itself, so a pointer kept to
// it must not be trusted to outlive the effect.
std::unique_ptr<engine::Particles> ParticleScenes::instance(std::string_view sceneName) {
    if (!has(sceneName)) {
        engine::log("No particle scene named " + std::string(sceneName));
        return nullptr;
    }
    // Cannot be null here: has() has just found the same row.
    const Recipe& r = *findRecipe(sceneName);
    auto p = build(r);
    // The lambdas below need a plain pointer. It stays good after the return, because moving the
    // unique_ptr does not move the node.
    engine::Particles* raw = p.get();
    engine::Particles* second = nullptr;
    if (!r.second.empty()) {
        auto made = build(*findRecipe(r.second));
        // Replaces the name build() took from the recipe, so that the child is found as
        // SECOND_EMITTER whatever row it came from.
        made->setName(std::string(SECOND_EMITTER));
        // Its particles live in the world, so the child needs no transform of its own.
        second = raw->addChild(std::move(made));
    }
    // Nobody keeps a burst or a finished trail: it goes once every emitter of it is spent.
    auto spent = [raw, second] {
        // Both tests are needed. An emitter that was told to stop may still have particles in
        // flight, and one that is still emitting may have none alive for a moment.
        const auto done = [](const engine::Particles* e) { return !e->isEmitting() && e->getAliveCount() == 0; };
        return done(raw) && (second == nullptr || done(second));
    };
    // The captured pointers last as long as the signal, since the second emitter is a child of
    // raw. The node is queued for freeing, not deleted, because its own signal is still running at
    // this point.
    raw->finished.connect(raw, [raw, spent] {
        if (spent()) raw->queueFree();
    });
    // Either emitter may be the last to finish, so both signals run the same test. In the death
    // ray the main particles live 1.0 and the skulls 3.0: if both stop together, the first signal
    // finds skulls alive and does nothing, and the second frees the node.
    if (second)
        second->finished.connect(raw, [raw, spent] {
            if (spent()) raw->queueFree();
        });
    return p;
}

// Names in table order, 44 from the 45 rows because the skulls are left out. The views refer to
// the constant table, so they may be kept.
std::vector<std::string_view> ParticleScenes::names() {
    std::vector<std::string_view> out;
    for (const Recipe& r : RECIPES)
        if (has(r.name)) out.push_back(r.name);
    return out;
}

// Goes through all rows, including the one has() hides, so a picture used just by a second emitter
// is covered too. The set drops repeats: the 45 rows need 12 pictures, returned in alphabetical
// order.
std::vector<std::string> ParticleScenes::texturePaths() {
    std::set<std::string_view> textures;
    for (const Recipe& r : RECIPES) textures.insert(r.texture);
    std::vector<std::string> out;
    for (auto t : textures) out.push_back(picturePath(t));
    return out;
}

// Loads for the effect of loading alone and drops the results, so it helps as far as the loader
// keeps what it has loaded.
void ParticleScenes::preload() {
    for (const std::string& path : texturePaths()) (void)engine::loadTexture(path);
}

}  // namespace game
