/*
 * Builds particle emitters from a fixed table of looks. A name is matched exactly against the two
 * flame names and then the table; a match yields a new emitter tree that the caller owns, an
 * unmatched name yields null. One shared helper writes a row's numbers into an emitter, so flames,
 * table trails and the extra core are all set up the same way. The table is constant and nothing
 * is kept between calls. A caller that wants to change a whole trail asks for its emitter list,
 * which covers a trail with a second emitter too.
 */
#include "game/battle/ProjectileTrails.h"

#include "engine/render/Material.h"
#include "engine/render/Particles.h"

#include <array>
#include <string>

namespace game {

namespace {

struct TrailLook {
    std::string_view name;
    engine::Color from, to;  // young and old particle colours
    int amount;
    float lifetime;
    float velocity;
    float spread;
    float gravityY;
    float scale;
    bool additive;
};

using engine::Color;

constexpr Color rgba(int r, int g, int b, int a = 255) { return Color::fromBytes(r, g, b, a); }

// Trails drift backwards and up from the shot; the numbers are what reads well at 4000 px/s.
const std::array<TrailLook, 12> TRAILS{{
    {"particles/SpiritualHammerParticles", rgba(255, 250, 200), rgba(255, 200, 60, 0), 60, 0.5f, 40, 180, -20, 2.0f, true},
    {"particles/ArcaneBlastParticles", rgba(210, 150, 255), rgba(90, 40, 220, 0), 60, 0.5f, 40, 180, -20, 2.0f, true},
    {"particles/FlameArrowParticles", rgba(255, 230, 120), rgba(220, 60, 10, 0), 60, 0.5f, 50, 180, -60, 2.0f, true},
    {"particles/FireballParticles", rgba(255, 220, 90), rgba(200, 40, 0, 0), 80, 0.6f, 30, 180, -80, 2.5f, true},
    {"particles/FrostBoltParticles", rgba(225, 250, 255), rgba(90, 170, 255, 0), 80, 0.6f, 30, 180, 20, 2.0f, true},
    {"particles/DeathRayParticles", rgba(150, 255, 150), rgba(20, 60, 20, 0), 80, 0.7f, 30, 180, -30, 2.5f, false},
    {"particles/PoisonCloudParticles", rgba(170, 230, 60, 200), rgba(60, 110, 20, 0), 60, 0.9f, 20, 180, -20, 3.0f, false},
    {"particles/PhaserParticles", rgba(255, 120, 255), rgba(160, 0, 255, 0), 40, 0.3f, 10, 30, 0, 1.5f, true},
    {"particles/LaserParticles", rgba(255, 90, 90), rgba(255, 0, 0, 0), 40, 0.3f, 10, 20, 0, 1.5f, true},
    {"particles/BolterParticles", rgba(255, 230, 160), rgba(120, 120, 120, 0), 40, 0.5f, 60, 60, -30, 1.5f, false},
    {"particles/ChainGunParticles", rgba(255, 240, 170), rgba(200, 120, 40, 0), 60, 0.25f, 900, 6, 0, 1.2f, false},
    {"particles/AutocannonParticles", rgba(255, 250, 220), rgba(140, 140, 140, 0), 60, 0.5f, 30, 180, -40, 2.0f, true},
}};

// The flame thrower's two trails blow their flames towards the side they are named for.
constexpr std::string_view FLAME_LEFT = "particles/FlameThrowerParticlesLeft";
constexpr std::string_view FLAME_RIGHT = "particles/FlameThrowerParticlesRight";

// The row's velocity and scale are the upper ends of ranges: velocity 40 is passed as 20 to 40,
// scale 2.0 as 1.2 to 2.0. The row's name is not read here.
void apply(engine::Particles& p, const TrailLook& look) {
    p.setAmount(look.amount);
    p.setLifetime(look.lifetime);
    p.setInitialVelocity(look.velocity * 0.5f, look.velocity);
    p.setSpread(look.spread);
    p.setGravity({0, look.gravityY});
    p.setScale(look.scale * 0.6f, look.scale);
    p.setScaleEnd(0.2f);
    auto ramp = std::make_shared<engine::Gradient>();
    ramp->addPoint(0, look.from);
    ramp->addPoint(1, look.to);
    p.setColorRamp(ramp);
    // Ramp and material are created anew on each call, so changing one trail's look leaves other
    // trails alone. Rows that are not additive keep the emitter's own material.
    if (look.additive) {
        auto material = std::make_shared<engine::Material>();
        material->setShaderParam("blend_add", 1.0f);
        p.setMaterial(material);
    }
}

}  // namespace

// Has to accept the same names as make, which tests the flames and the table in the same order; a
// trail added as a special case there needs its line here too.
bool ProjectileTrails::exists(std::string_view name) {
    if (name == FLAME_LEFT || name == FLAME_RIGHT) return true;
    for (const TrailLook& t : TRAILS)
        if (t.name == name) return true;
    return false;
}

std::unique_ptr<engine::Particles> ProjectileTrails::make(std::string_view name) {
    if (name == FLAME_LEFT || name == FLAME_RIGHT) {
        // The node is named after the part behind the first slash, "FlameThrowerParticlesLeft" for
        // the left flame. Without a slash, find gives npos, adding 1 wraps to 0 and the whole name
        // would stay.
        auto flame = std::make_unique<engine::Particles>(std::string(name.substr(name.find('/') + 1)));
        // Both flames share this row and differ only in the direction set next.
        apply(*flame, {name, rgba(255, 240, 150), rgba(230, 50, 0, 0), 120, 0.6f, 900, 12, -120, 3.0f, true});
        flame->setDirection({name == FLAME_LEFT ? -1.0f : 1.0f, 0});
        return flame;
    }
    for (const TrailLook& t : TRAILS) {
        if (t.name != name) continue;
        auto trail = std::make_unique<engine::Particles>(std::string(name.substr(name.find('/') + 1)));
        apply(*trail, t);
        if (name == "particles/DeathRayParticles") {
            // The ray's dark core, a second emitter under the first.
            auto* core = trail->createChild<engine::Particles>("Core");
            // The core is a child of the trail, so it goes wherever the root goes and emitters
            // finds it.
            apply(*core, {name, rgba(30, 30, 30, 220), rgba(0, 0, 0, 0), 40, 0.5f, 15, 180, 0, 1.5f, false});
        }
        return trail;
    }
    return nullptr;
}

// Looks at direct children only, so an emitter nested deeper would be missed. The pointers do not
// own anything and are good only while the trail lives.
std::vector<engine::Particles*> ProjectileTrails::emitters(engine::Particles& trail) {
    std::vector<engine::Particles*> all{&trail};
    for (engine::Node* child : trail.getChildren())
        if (auto* p = dynamic_cast<engine::Particles*>(child)) all.push_back(p);
    return all;
}

}  // namespace game
