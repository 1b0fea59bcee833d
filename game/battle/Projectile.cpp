/*
 * Flies a spell, a thrown item or a weapon shot from a fighter to its target and announces once
 * how it ended. setupItem stores the launch data and picks one of three launch methods, which set
 * speed, picture and trail; finishLaunch then places the body, connects the contacts and makes the
 * shot active. From there physicsProcess counts frames in lifeSpan, while the contact handlers
 * move that counter to bring the end nearer. The handlers and the timeout all go through report,
 * whose throwSignal flag lets only the first result out.
 */
#include "game/battle/Projectile.h"

#include "game/battle/ArenaGround.h"
#include "game/battle/ArenaServices.h"
#include "game/battle/ProjectileTrails.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/ItemTypes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>

namespace game {

namespace {

using S = TomeOfSkills::skills;

// How a spell looks in flight: the skill ids that share the look, the picture, the degrees turned
// per physics frame, the blending and the trail.
struct SpellLook {
    std::initializer_list<int> ids;
    std::string_view picture;
    double spin;
    bool additive;
    std::string_view trail;
};

// Row order matters: launchSpell compares addresses with rows 3 to 6 to set the fire, frost,
// necrotic and poison flags. A row inserted before them would shift those flags to the wrong
// spells.
const std::array<SpellLook, 7> SPELLS{{
    {{S::SPIRITUAL_HAMMER}, "misc_items/spiritual_hammer.png", 10, true, "particles/SpiritualHammerParticles"},
    {{S::ARCANE_BLAST}, "misc_items/arcane_blast.png", 0, true, "particles/ArcaneBlastParticles"},
    {{S::FLAME_HANDS}, "misc_items/arcane_blast.png", 0, true, "particles/FlameArrowParticles"},
    {{1033, 1038, 1043, 1048, 1053}, "misc_items/fireball.png", 10, true, "particles/FireballParticles"},
    {{1032, 1037, 1042, 1047, 1052}, "misc_items/frost_bolt.png", 6, true, "particles/FrostBoltParticles"},
    {{1036, 1041, 1046, 1051, 1056}, "misc_items/death_bolt.png", 0, false, "particles/DeathRayParticles"},
    {{1035, 1040, 1045, 1050, 1055}, "misc_items/poison_cloud.png", 3, false, "particles/PoisonCloudParticles"},
}};

// How a gun's shot looks, keyed by weapon id. The muzzle offset is written for a shot to the
// right, and finishLaunch mirrors its x for the left.
struct GunLook {
    std::initializer_list<int> ids;
    engine::Vec2 muzzle;
    std::string_view trail;  // the flame thrower's is chosen by the side it fires to
    bool trailFollows;
    bool additive;
    bool pictureShown;
};

const std::array<GunLook, 7> GUNS{{
    {{10500, 10501}, {30, -40}, "particles/PhaserParticles", false, true, true},
    {{10502}, {30, -40}, "particles/LaserParticles", false, true, true},
    {{10503, 10504}, {80, -50}, "particles/BolterParticles", false, false, true},
    {{10505}, {80, 30}, "particles/ChainGunParticles", false, false, false},
    {{10506}, {80, 30}, "", false, false, false},
    {{10507, ItemTypes::NOVA_CANNON}, {110, -40}, "particles/AutocannonParticles", true, true, true},
    {{10508, 10509}, {70, -40}, "particles/FireballParticles", true, false, true},
}};
// Must stay equal to the id in the row with the empty trail, because finishLaunch fills in that
// trail by this number.
constexpr int FLAME_THROWER = 10506;

// Returns the first row listing the id, or null. The pointer leads into the table itself, which is
// what allows callers to compare it with a row's address.
template <typename Row>
const Row* rowFor(const auto& table, std::int64_t id) {
    for (const Row& row : table)
        if (std::find(row.ids.begin(), row.ids.end(), static_cast<int>(id)) != row.ids.end()) return &row;
    return nullptr;
}

// Frames a chasm-bound piece goes on falling before it goes.
constexpr std::int64_t CHASM_FALL_FRAMES = 100;
constexpr double FADE_SECONDS = 1.0;
constexpr double DEATH_TRAIL_MIN_LIFETIME = 0.2;

std::string gladiatorArt(std::string_view file) { return GlobalVars::get().getGladiatorPath() + std::string(file); }

}  // namespace

Projectile::Projectile(std::string name) : engine::Node2D(std::move(name)) {
    setPhysicsProcess(true);
    body = createChild<engine::RigidBody2D>("RigidBody2D");
    engine::CollisionShape shape = engine::CollisionShape::circle(8);
    shape.restitution = 0.3f;
    body->addShape(shape);
    // No gravity in flight, so a shot keeps its line; the contact handlers switch gravity on.
    // Thrown items get theirs at launch instead.
    body->setGravityScale(0);
    ArenaGround::makeDebris(*body);
    bounceSprite = body->createChild<engine::Sprite>("BounceSprite");
    shadow = createChild<engine::Sprite>("Shadow");
    shadow->setModulate({0, 0, 0, 0.35f});
    shadow->setScale({1.0f, 0.35f});
    animationPlayer = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto fade = std::make_shared<engine::Animation>();
    fade->setLength(FADE_SECONDS);
    fade->track(".", "modulate:a").add(0, 1.0f).add(FADE_SECONDS, 0.0f);
    animationPlayer->addAnimation(std::string(FADE_ANIMATION), std::move(fade));
    // Nothing else removes a faded arrow, thrown weapon or bottle.
    animationPlayer->animationFinished.connect(this, [this](const std::string& anim) {
        if (anim == FADE_ANIMATION) destroyProjectile();
    });
}

// Reads the rank from a name ending in an underscore and one digit: "NAME_3" gives 3. "NAME_12"
// gives 0, because the character before the last is not an underscore, so ranks above 9 are not
// recognised.
int Projectile::rankOf(std::string_view skillName) {
    if (skillName.size() < 2 || skillName[skillName.size() - 2] != '_') return 0;
    const char last = skillName.back();
    return std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 0;
}

// Stores the launch data and starts the flight. A nonzero skill id takes precedence over
// extraItem, and a weapon shot is what remains when neither is given. Fighters and ground are kept
// as handles because they may disappear during the flight.
void Projectile::setupItem(ArenaServices* _arena, engine::Node* ground, engine::Vec2 pos,
                           std::shared_ptr<InventoryItem> wItem, Gladiator* aGlad, Gladiator* tGlad,
                           std::shared_ptr<InventoryItem> eItem, std::int64_t _skillID) {
    arena = _arena;
    ground_ = engine::NodeHandle<engine::Node>(ground);
    startPos = pos;
    weaponItem = std::move(wItem);
    aimingGladiator = engine::NodeHandle<Gladiator>(aGlad);
    targetGladiator = engine::NodeHandle<Gladiator>(tGlad);
    extraItem = std::move(eItem);
    skillID = _skillID;
    body->setPosition(pos);
    body->setGravityScale(0);
    if (!tGlad) {
        // Nobody to fly at: nothing to report to, and nothing waits for it.
        queueFree();
        return;
    }

    if (skillID != 0) {
        const SkillPtr skill = TomeOfSkills::getSkillByID(skillID);
        spellRank = rankOf(skill ? std::string_view(skill->skillName) : TomeOfSkills::skillKey(static_cast<int>(skillID)));
        if (spellRank > 0) {
            const std::string key = skill ? skill->skillName : std::string(TomeOfSkills::skillKey(static_cast<int>(skillID)));
            // Everything grows with rank. Rank 3 gives 240 particles, scale 1.5, velocity 90 and a
            // lifetime of 1.5 seconds; names starting with POI or DEA add 2 to the scale, making
            // it 3.5.
            particleAmount = 80.0 * spellRank;
            particleScale = 0.5 * spellRank + ((key.starts_with("POI") || key.starts_with("DEA")) ? 2 : 0);
            particleVelocity = 30.0 * spellRank;
            particleLifeSpan = 0.5 * spellRank;
        }
    }
    const engine::Vec2 to = tGlad->getGlobalPosition() - pos;
    const double distance = std::hypot(to.x, to.y);
    if (skillID != 0) {
        launchSpell(distance);
    } else if (extraItem) {
        // This launch finishes on a later frame and calls finishLaunch itself, so returning here
        // keeps the shot from being finished early with no speed drawn.
        launchThrownItem(engine::NodeHandle<Gladiator>(aGlad));
        return;
    } else {
        launchWeaponShot(distance);
    }
    finishLaunch();
}

void Projectile::launchSpell(double distance) {
    isSpell = true;
    shadow->hide();
    // Far targets get double speed, so a long flight does not keep the round waiting in
    // proportion.
    xVel = distance > 2000 ? 4000 : 2000;
    yVel = 0;
    // FLAME_HANDS has a row of its own, so it is named beside the fireball row. An id outside the
    // table yields null, which equals no row, and leaves these flags false.
    isFire = skillID == S::FLAME_HANDS || rowFor<SpellLook>(SPELLS, skillID) == &SPELLS[3];
    isFrost = rowFor<SpellLook>(SPELLS, skillID) == &SPELLS[4];
    isNecrotic = rowFor<SpellLook>(SPELLS, skillID) == &SPELLS[5];
    isPoison = rowFor<SpellLook>(SPELLS, skillID) == &SPELLS[6];
    if (const SpellLook* look = rowFor<SpellLook>(SPELLS, skillID)) {
        projectileTexture = gladiatorArt(look->picture);
        rotRand = look->spin;
        additiveDrawing = look->additive;
        trailName_ = std::string(look->trail);
    } else {
        // Only the bolts of the spell table have a look; any other skill flies unseen.
        pictureShown = false;
    }
}

engine::Task<> Projectile::launchThrownItem(engine::NodeHandle<Gladiator> shooter) {
    isItem = true;
    isPotion = extraItem->itemMiscType == ItemTypes::itemMagicTypes::POTION;
    const bool faceLeft = shooter && shooter->myGladiatorObject && shooter->myGladiatorObject->facingLeft();
    // Starts the item ahead of the thrower on the side he faces; a potion starts farther out than
    // other items.
    const double forward = isPotion ? 230 : 90;
    body->setPosition(body->getPosition() + engine::Vec2{static_cast<float>(faceLeft ? -forward : forward), 0});
    body->setGravityScale(2);
    // The throw's strength is a shared draw in a duel between two machines; it arrives one idle
    // frame later, as the server's number would.
    auto draw = [this](std::int64_t lo, std::int64_t hi) { return arena ? arena->battleRandomBetween(lo, hi) : JEXUtils::randomBetween(lo, hi); };
    // Keep the number and order of the draws, or two machines sharing the sequence would drift
    // apart. A roll of 5 gives the fixed 1000 and 300 and draws nothing more; 1 to 4 draw x first,
    // then y, in separate statements so the order is fixed.
    const std::int64_t roll = draw(1, 5);
    co_await engine::nextIdleFrame();
    if (roll == 5) {
        xVel = 1000;
        yVel = 300;
    } else {
        xVel = static_cast<double>(draw(90, 100));
        yVel = static_cast<double>(draw(-200, 50));
    }
    // The target is checked again because it may have gone during the idle frame.
    if (!targetGladiator) {
        queueFree();
        co_return;
    }
    finishLaunch();
}

// Works out speed, drop and look for a bow, gun or other weapon, or for a thrown weapon. A leg
// shot at distance 600 flies at 3000 with a drop of 50 * 6 = 300; at 1200 it flies at 4000 with 50
// * 2 = 100.
void Projectile::launchWeaponShot(double distance) {
    xVel = std::max(distance, 4000.0);
    double multiplier = 1;
    Gladiator* shooter = aimingGladiator.get();
    Gladiator* target = targetGladiator.get();
    const std::int64_t current = shooter && shooter->currentSkill ? shooter->currentSkill->ID : 0;
    yVel = (current == S::ATTACK_HEAD || current == S::ATTACK_TORSO) ? 5 : current == S::ATTACK_LEGS ? 50 : 0;
    if (current == S::THROW_WEAPON) {
        isThrowingWeapon = true;
        rotRand = JEXUtils::randomBetween(0.1, 5.0, true);
    }
    const GladiatorObject* me = shooter ? shooter->myGladiatorObject.get() : nullptr;
    const GladiatorObject* them = target ? target->myGladiatorObject.get() : nullptr;
    // A shooter more than 50 taller fires downward by at least 150. The next check replaces that
    // value outright, and the distance multiplier is applied to the result of both.
    if (me && them && me->characterHeight - them->characterHeight > 50) yVel = std::max(yVel, 150.0);
    if (me && me->checkIsUltratusOmega()) yVel = 200;
    if (distance < 700) {
        xVel = 3000;
        multiplier = 6;
    } else if (distance < 1500) {
        multiplier = 2;
    }
    yVel *= multiplier;

    const bool bow = weaponItem && weaponItem->itemWeaponType == ItemTypes::itemWeaponTypes::BOW;
    isGun = weaponItem && weaponItem->itemWeaponType == ItemTypes::itemWeaponTypes::GUN;
    // Throwing comes first, so a thrown bow or gun shows the weapon itself and not its arrow or
    // bullet.
    if (isThrowingWeapon) {
        projectileTexture = shooter ? shooter->getEquippedWeaponTexture(false) : "";
        rotAmt = -30;
    } else if (bow) {
        isArrow = true;
        projectileTexture = gladiatorArt("misc_items/arrow.png");
    } else if (isGun) {
        projectileTexture = gladiatorArt("misc_items/" + weaponItem->projectileName + ".png");
    } else if (shooter) {
        projectileTexture = shooter->getEquippedWeaponTexture(false);
    }
    if (isGun) {
        const GunLook* gun = rowFor<GunLook>(GUNS, weaponItem->ID);
        // A thrown gun still takes its row's trail and blending, but not the muzzle offset, since
        // it is not being fired.
        if (gun && !isThrowingWeapon) muzzleOffset = gun->muzzle;
        if (gun) {
            trailName_ = std::string(gun->trail);
            particlesTrackBullet = gun->trailFollows;
            pictureShown = gun->pictureShown;
            additiveDrawing = gun->additive;
        }
    }
}

// Shared last step of the three launches. It needs xVel, yVel, the texture and the trail name
// already set, with xVel positive, because the direction is applied here.
void Projectile::finishLaunch() {
    Gladiator* target = targetGladiator.get();
    const engine::Vec2 at = body->getPosition();
    flyingLeft = target && target->getGlobalPosition().x < at.x;
    if (flyingLeft) muzzleOffset.x = -muzzleOffset.x;
    if (isItem) {
        projectileTexture = gladiatorArt(isPotion ? "misc_items/potion_empty.png" : "misc_items/" + extraItem->fileName + ".png");
    }

    const bool particles = GlobalVars::get().settings().doParticles;
    if (isGun && weaponItem && weaponItem->ID == FLAME_THROWER)
        trailName_ = flyingLeft ? "particles/FlameThrowerParticlesLeft" : "particles/FlameThrowerParticlesRight";
    // Gun shots draw additively only together with their trail.
    if (isGun && !particles) additiveDrawing = false;
    // The trail must be made before the body moves to the muzzle: makeTrail adds muzzleOffset to
    // the body's position itself, so after the move the offset would count twice.
    if (particles && !trailName_.empty()) makeTrail(trailName_);

    if (flyingLeft) {
        body->setRotationDegrees(180);
        xVel = -xVel;
    }
    // Comes after the half turn for leftward shots, so a thrown weapon starts at its own angle
    // whichever way it flies.
    if (isThrowingWeapon) body->setRotationDegrees(static_cast<float>(rotAmt));
    body->setPosition(at + muzzleOffset);
    // The launch velocity is kept in vel because doHitTarget computes the rebound from it, not
    // from the body's current speed.
    vel = {static_cast<float>(xVel), static_cast<float>(yVel)};
    body->setLinearVelocity(vel);
    if (!projectileTexture.empty()) {
        bounceSprite->setTexturePath(projectileTexture);
        shadow->setTexturePath(projectileTexture);
    }
    bounceSprite->setVisible(pictureShown);
    if (!pictureShown) shadow->hide();
    if (additiveDrawing) {
        auto material = std::make_shared<engine::Material>();
        material->setShaderParam("blend_add", 1.0f);
        bounceSprite->setMaterial(material);
    }
    shadow->setPosition({at.x + muzzleOffset.x, SHADOW_Y});

    // Contacts are connected only once the body stands at its start. Without a ground none are
    // connected, and the shot ends by leaving the arena or by running out of frames.
    if (engine::Node* ground = ground_.get()) {
        if (target)
            contacts_.push_back(ArenaGround::hitArea(*target)->bodyEntered.connect(
                this, [this](engine::CollisionObject2D* b) { doHitTarget(b); }));
        contacts_.push_back(ArenaGround::contactArea(*ground)->bodyEntered.connect(
            this, [this](engine::CollisionObject2D* b) { doProjectileHitGround(b); }));
        if (arena && arena->hasChasm)
            for (bool left : {true, false})
                contacts_.push_back(ArenaGround::chasmArea(*ground, left)->bodyEntered.connect(
                    this, [this](engine::CollisionObject2D* b) { doProjectileHitChasm(b); }));
    }
    // Set last: until now the contact handlers and physicsProcess return at once, which covers the
    // frame a thrown item waits for its draw.
    isActive = true;
}

// The trail becomes a child of the arena, not of the projectile, so it can finish after the shot
// is freed. An arena that is null or not a node, or a trail name that yields nothing, leaves the
// shot without one.
void Projectile::makeTrail(std::string_view trailName) {
    auto* home = dynamic_cast<engine::Node*>(arena);
    std::unique_ptr<engine::Particles> made = ProjectileTrails::make(trailName);
    if (!home || !made) return;
    engine::Particles* trail = home->addChild(std::move(made));
    trail->setGlobalPosition(body->getPosition() + muzzleOffset);
    if (spellRank > 0) {
        for (engine::Particles* p : ProjectileTrails::emitters(*trail)) {
            p->setAmount(static_cast<int>(particleAmount));
            p->setScale(static_cast<float>(particleScale) * 0.6f, static_cast<float>(particleScale));
            p->setInitialVelocity(static_cast<float>(particleVelocity) * 0.5f, static_cast<float>(particleVelocity));
            p->setLifetime(static_cast<float>(particleLifeSpan));
        }
        // The death ray's core lives two seconds less, but never less than a flicker.
        auto all = ProjectileTrails::emitters(*trail);
        // Applies to any ranked trail with a second emitter. Rank 5 gives 2.5 - 2 = 0.5 seconds,
        // while rank 4 gives 0 and is raised to 0.2.
        if (all.size() > 1)
            all[1]->setLifetime(static_cast<float>(std::max(particleLifeSpan - 2, DEATH_TRAIL_MIN_LIFETIME)));
    }
    trail->setEmitting(true);
    // A trail outlives its shot by its last cycle, then goes.
    trail->finished.connect(trail, [trail] { trail->queueFree(); });
    // Held as a handle because the trail frees itself when finished, possibly while the projectile
    // still exists.
    particleSystem = engine::NodeHandle<engine::Particles>(trail);
}

void Projectile::report(bool struck, bool bounceOnGround) {
    if (throwSignal) return;
    // Set before the signal goes out, so a listener that leads back into this projectile cannot
    // cause a second report.
    throwSignal = true;
    SignalManager::get().projectileHitSomething.emit(targetGladiator.get(), struck, bounceOnGround, extraItem);
}

bool Projectile::overChasm() const {
    if (!arena || !arena->hasChasm) return false;
    const float x = body->getPosition().x;
    return x < arena->arenaChasmLeftX || x > arena->arenaChasmRightX;
}

void Projectile::doHitTarget(engine::CollisionObject2D* entered) {
    // Ignores other bodies and any repeat contact. A shot that has already touched the ground can
    // no longer strike the target.
    if (entered != body || !isActive || hitTarget || hitGround) return;
    body->setGravityScale(1);
    // Moves the frame counter instead of starting a separate timer. physicsProcess tests for
    // equality with maxLifeSpan and finalLifeSpan, so these numbers must be checked again whenever
    // those limits change.
    lifeSpan = (isSpell || isItem || isGun) ? 179 : 940;
    // The shot rebounds at a tenth of its horizontal speed: 4000 to the right becomes 400 to the
    // left, with the vertical speed kept.
    body->setLinearVelocity({-vel.x / 10, vel.y});
    hitTarget = true;
    JEXSoundManager::get().playSFX("DefendClub2");
    report(true, false);
}

void Projectile::doProjectileHitGround(engine::CollisionObject2D* entered) {
    if (entered != body || !isActive || hitGround || hitChasm) return;
    // The floor reaches under the chasm; a shot coming down there falls in instead.
    if (overChasm()) {
        doProjectileHitChasm(entered);
        return;
    }
    body->setGravityScale(1);
    lifeSpan = (isSpell || isGun) ? 179 : isPotion ? 999 : 920;
    if (isPotion && !destroyed) {
        destroyed = true;
        bounceSprite->setTexturePath(gladiatorArt("misc_items/potion_broke.png"));
        shadow->setTexturePath(gladiatorArt("misc_items/potion_broke.png"));
        JEXSoundManager::get().playSFX("PotionSmash");
    }
    hitGround = true;
    // Only when nothing was reported yet. A potion reports that it did not strike; anything else
    // sets hitTarget and reports a strike, with the bounce flag telling the listener that it came
    // off the ground.
    if (!throwSignal) {
        if (!isPotion) hitTarget = true;
        report(hitTarget, true);
    }
}

void Projectile::doProjectileHitChasm(engine::CollisionObject2D* entered) {
    if (entered != body || !isActive || hitChasm) return;
    hitChasm = true;
    // The next frame raises the counter past maxLifeSpan before comparing, so the fade does not
    // start. The piece then falls for CHASM_FALL_FRAMES, unless finalLifeSpan comes first.
    lifeSpan = maxLifeSpan;
    body->setGravityScale(1);
    // With its shape off the body no longer rests on the floor that reaches under the chasm.
    body->setShapeDisabledDeferred(0, true);
    // A shot lost in the chasm is a miss, at once: the shooter's round must not wait for it.
    report(false, true);
}

void Projectile::checkLeftArena() {
    // Once a result is out, the frame counter alone ends the shot, so a piece that rebounds out of
    // bounds is not cut short here.
    if (throwSignal || !arena) return;
    const engine::Vec2 p = body->getPosition();
    const bool gone = p.x < arena->arenaLeftX - LEAVE_MARGIN || p.x > arena->arenaRightX + LEAVE_MARGIN ||
                      p.y > LEAVE_BELOW_Y;
    if (!gone) return;
    leftArena = true;
    report(false, true);
    destroyProjectile();
}

// Lets the trail's emitters finish their cycle, after which the trail frees itself. Clearing
// isActive stops late contacts and frames from acting while the queued removal is pending.
void Projectile::destroyProjectile() {
    if (engine::Particles* trail = particleSystem.get())
        for (engine::Particles* p : ProjectileTrails::emitters(*trail)) p->finishCycle();
    isActive = false;
    queueFree();
}

void Projectile::physicsProcess(double /*delta*/) {
    if (!isActive) return;
    Gladiator* target = targetGladiator.get();
    if (!target) {
        // The fight it was aimed at is gone: nothing is left to report to.
        isActive = false;
        queueFree();
        return;
    }
    // Spin stops at the ground, leaving the piece to the physics body. Arrows do not spin; they
    // turn toward the target only while the counter is below 6.
    if ((isSpell || isThrowingWeapon) && !hitGround) {
        rotAmt += rotRand;
        body->setRotationDegrees(static_cast<float>(rotAmt));
    } else if (isArrow && lifeSpan < 6) {
        JEXUtils::SmoothLookAtRigid(*body, target->getGlobalPosition(), 0.2);
    }
    shadow->setPosition({body->getPosition().x, SHADOW_Y});
    shadow->setRotation(body->getRotation());
    if (engine::Particles* trail = particleSystem.get(); trail && particlesTrackBullet)
        trail->setGlobalPosition(body->getPosition());

    lifeSpan += 1;
    if (lifeSpan == maxLifeSpan) animationPlayer->play(FADE_ANIMATION);
    if (lifeSpan == finalLifeSpan) {
        // A shot that ran out of frames without touching anything still reports a miss, so a
        // listener waiting for the result gets one.
        if (!hitGround && !hitTarget) report(false, true);
        destroyProjectile();
        return;
    }
    if (hitChasm && lifeSpan >= maxLifeSpan + CHASM_FALL_FRAMES) {
        destroyProjectile();
        return;
    }
    // Comes last because it may destroy the projectile; the branches above that already did so
    // have returned.
    checkLeftArena();
}

}  // namespace game
