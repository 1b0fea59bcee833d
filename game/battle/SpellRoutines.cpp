// The spells cast on the enemy: the magic projectiles and lightning bolts, the hexes and curses
// with their on-hit effects, the strikes from the sky, the ghost strike and the sonic weapons.

#include "game/battle/SpellRoutines.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/AttackFlow.h"
#include "game/battle/Healing.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorSkillsParts.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/utils/TitleCase.h"

#include <cctype>

namespace game::routines {

namespace {

using kit::inReach;

// A projectile's sound is its file stem without the spell's number ("fire_ball_3" plays
// "fire_ball").
std::string projectileSound(const Skill& skill) {
    std::string name = skill.fileName;
    if (name.size() >= 2 && name[name.size() - 2] == '_') name.resize(name.size() - 2);
    if (name == "rest") name = "arcane_blast";
    return name;
}

// "POWER_CHORD" -> "PowerChord".
std::string capitalisedWords(std::string_view key) {
    std::string out = TitleCase::capitalised(key, "");
    std::erase(out, ' ');
    return out;
}

// The cast that ends in a hit roll: an enemy effect, a cast animation, the callback named.
void castMisc(Gladiator& g) {
    kit::fx(g, FX::CAST_MISC, &g);
    kit::anim(g, "CastMisc");
}

// A curse on the enemy: the cast, the hit roll 0.75 s later with the on-hit callback named
// before it, and the face back 1.5 s after the roll.
engine::Task<> castCurse(Gladiator& g, std::string_view sound, std::string_view emotion, OnHit onHit) {
    kit::sound(sound);
    g.doEmotion(emotion);
    castMisc(g);
    g.nextFunctionAfterAttack = onHit;
    co_await kit::wait(g, 0.75);
    calculateAttackSuccess(g);
    co_await kit::wait(g, 1.5);
    g.doFacialExpression();
}

// A hex on the enemy: the cast and, 0.5 s later, the hit roll with the on-hit callback named.
engine::Task<> castHex(Gladiator& g, OnHit onHit) {
    castMisc(g);
    co_await kit::wait(g, 0.5);
    g.nextFunctionAfterAttack = onHit;
    calculateAttackSuccess(g);
}

// The burdened enemy's face, its stance and the curse's mark, after the skill's effect.
void burden(Gladiator& g, std::string_view eyes) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    kit::skillEffectOn(g, enemy);
    enemy->doFacialExpression(eyes, Mouth::SAD);
    kit::anim(*enemy, "StandingBurdened");
    kit::fx(g, FX::HEX, enemy);
}

// The gale's blow: the enemy is blown over by 40 plus 1.5 an intellect point of the caster's.
engine::Task<> galeBlowsOver(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !g.myGladiatorObject) co_return;
    kit::cameraOn(g, enemy);
    kit::sound("Shove");
    enemy->doKnockback(40 + 1.5 * g.myGladiatorObject->totalIntellect);
    kit::anim(*enemy, "FallOver");
    kit::sound("Whoosh");
    co_await kit::wait(g, 0.5);
    kit::sound("JumpLand");
    g.doFacialExpression(Eyes::LEFT, Mouth::CALM);
}

// The ghost strike's blow: 0.1 s in the skill's damage, 0.5 s later the teleport away.
engine::Task<> ghostStrikeAndVanish(Gladiator& g) {
    co_await kit::wait(g, 0.1);
    kit::fx(g, FX::TELEPORT, &g);
    kit::hurtEnemy(g);
    co_await kit::wait(g, 0.5);
    doTeleport(g, false);
}

}  // namespace

engine::Task<> doMagicProjectileAttack(Gladiator& g) {
    if (!g.currentSkill) co_return;
    g.didProjectileAttack = true;
    co_await kit::settle(g, checkDefended(g));
    if (!g.currentSkill) co_return;
    kit::sound(projectileSound(*g.currentSkill));
    kit::anim(g, g.currentSkill->animUseName);
    co_await kit::wait(g, 0.15);
    if (!g.currentSkill) co_return;
    ArenaServices* screen = kit::screenOf(g);
    if (!screen || !g.myEnemyGladiator) {
        // Nowhere to fly: the round ends here rather than wait for a landing.
        g.didProjectileAttack = false;
        doRoundComplete(g);
        co_return;
    }
    screen->createProjectile(g.handLeftNode, &g, nullptr, g.myEnemyGladiator, nullptr, g.currentSkill->ID);
    co_await engine::delay(1);
}

engine::Task<> doLightningBoltAttack(Gladiator& g) {
    if (!g.currentSkill) co_return;
    g.doFacialExpression(Eyes::UP, Mouth::OPEN);
    kit::anim(g, g.currentSkill->animUseName);
    kit::fx(g, FX::CALL_LIGHTNING, &g);
    kit::sound("lightning_bolt");
    co_await kit::wait(g, 0.5);
    if (!g.currentSkill) co_return;
    calculateAttackSuccess(g);
    const char last = g.currentSkill->skillName.empty() ? '1' : g.currentSkill->skillName.back();
    const double size = std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 1;
    kit::cameraOn(g, g.myEnemyGladiator);
    kit::fx(g, FX::LIGHTNING_BOLT, g.myEnemyGladiator, size);
    co_await kit::wait(g, 0.5);
    g.doFacialExpression(Eyes::RIGHT, Mouth::SAD);
}

engine::Task<> doGale(Gladiator& g) {
    if (!g.currentSkill) co_return;
    g.doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    kit::anim(g, g.currentSkill->animUseName);
    kit::sound("Gale");
    co_await kit::wait(g, 0.2);
    kit::fx(g, FX::GALE, &g);
    g.nextFunctionAfterAttack = &doGaled;
    calculateAttackSuccess(g);
}

void doGaled(Gladiator& g) { galeBlowsOver(g); }

engine::Task<> doLittleFatKid(Gladiator& g) {
    kit::sound("Hex");
    return castHex(g, &doLittleFatKidded);
}

void doLittleFatKidded(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    if (StatusEffectSystem* effects = kit::effectsOf(enemy)) effects->clearStatusEffect(SE::COLOSSUS);
    kit::anim(*enemy, "AnimSpiritBad");
    kit::fx(g, FX::LITTLE_FAT_KID, enemy);
    kit::sound("LittleFatKid");
    kit::skillEffectOn(g, enemy);
    enemy->doEmotion(Emo::SAD);
    enemy->scaleGladiator();
}

engine::Task<> doHex(Gladiator& g) {
    kit::sound("Hex");
    return castHex(g, &doHexxed);
}

void doHexxed(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    kit::anim(*enemy, "AnimSpiritBad");
    kit::fx(g, FX::HEX, enemy);
    kit::skillEffectOn(g, enemy);
}

engine::Task<> doSluggish(Gladiator& g) { return castHex(g, &doSluggished); }

void doSluggished(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    kit::anim(*enemy, "StandingBurdened");
    kit::skillEffectOn(g, enemy);
    kit::fx(g, FX::SLUGGISH, enemy);
    kit::sound("Sluggish");
}

engine::Task<> doNullify(Gladiator& g) {
    g.doEmotion(Emo::CALM);
    castMisc(g);
    co_await kit::wait(g, 0.75);
    g.nextFunctionAfterAttack = &doNullified;
    calculateAttackSuccess(g);
    co_await kit::wait(g, 1.5);
    g.doFacialExpression();
}

void doNullified(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !enemy->myGladiatorObject) return;
    kit::sound("Nullify");
    if (enemy->myGladiatorObject->checkIsAutomaton()) {
        kit::sound("Immune");
        kit::vocal(enemy, "Laugh", 0);
        enemy->doEmotion(Emo::HAPPY);
        return;
    }
    StatusEffectSystem* effects = kit::effectsOf(enemy);
    if (effects && effects->clearPosOrNegStatusEffect(false)) {
        g.doEmotion(Emo::SAD);
        kit::fx(g, FX::NULLIFY, enemy);
        kit::vocal(enemy, "Grunt", 0);
    }
}

engine::Task<> doStupify(Gladiator& g) { return castCurse(g, "Stupify", Emo::ANGRY, &doStupified); }

void doStupified(Gladiator& g) { burden(g, Eyes::CAMERA); }

engine::Task<> doRepugnus(Gladiator& g) { return castCurse(g, "Repugnus", Emo::HAPPY, &doRepugnused); }

void doRepugnused(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    kit::vocal(&g, "Laugh", 0);
    kit::fx(g, FX::HEX, enemy);
    kit::skillEffectOn(g, enemy);
    kit::anim(*enemy, "AnimSpiritBad");
    enemy->doEmotion(Emo::PAIN);
}

engine::Task<> doLethargy(Gladiator& g) { return castCurse(g, "Lethargy", Emo::ANGRY, &doLethargized); }

void doLethargized(Gladiator& g) { burden(g, Eyes::DOWN); }

engine::Task<> doMoltenDeath(Gladiator& g) {
    return kit::skyStrike(g, "Laugh", Emo::ANGRY, "MoltenDeath", FX::MOLTEN_DEATH);
}

engine::Task<> doHeavenlyLight(Gladiator& g) {
    return kit::skyStrike(g, "Cheer", Emo::CALM, "HeavenlyLight", FX::HEAVENLY_LIGHT);
}

engine::Task<> doGhostStrike(Gladiator& g) {
    // From afar the teleport brings the fighter next to the enemy 0.33 s in.
    if (!inReach(g)) doTeleport(g, false);
    kit::fx(g, FX::GHOST_STRIKE, g.myEnemyGladiator);
    kit::sound("GhostStrike");
    co_await kit::wait(g, 0.2);
    kit::anim(g, "AttackDualTorso1");
    co_await kit::wait(g, 0.4);
    g.nextFunctionAfterAttack = &doGhostStrikeTeleport;
    kit::cameraOn(g, g.myEnemyGladiator);
    calculateAttackSuccess(g);
}

void doGhostStrikeTeleport(Gladiator& g) { ghostStrikeAndVanish(g); }

engine::Task<> doSonicWeapon(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    const std::int64_t id = g.currentSkill->ID;
    kit::anim(g, g.currentSkill->animUseName, 0.2);
    const std::int64_t variant = RecordContext::randomBetween(1, 3);
    const double pitch = kit::drawnPitch();
    if (id == S::REQUIEM_OF_STORMS) {
        kit::sound("lightning_bolt");
        kit::fx(g, FX::REQUIEM_OF_STORMS, g.myEnemyGladiator);
        kit::sound("GuitarRequiemOfStorms", pitch);
    } else {
        kit::sound("Guitar" + capitalisedWords(g.currentSkill->skillName) + std::to_string(variant), pitch);
    }
    if (g.weaponNode) kit::shockwave(g, g.weaponNode->getGlobalPosition(), 2);
    co_await kit::wait(g, 0.33);
    if (id == S::SOLO) {
        // The solo's spirit replaces whatever the round had tallied.
        g.tempSpiritAmt = 25;
    } else {
        if (id == S::WAIL) g.nextFunctionAfterAttack = &doWail;
        if (id == S::SHRED) g.nextFunctionAfterAttack = &doShred;
        calculateAttackSuccess(g);
    }
    co_await kit::wait(g, 1.5);
    g.doFacialExpression();
    if (id == S::SOLO) completeRoundOf(g, round);
}

void doWail(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !g.myGladiatorObject) return;
    const double amount = TomeOfSkills::getSkillAmount(S::WAIL, g.myGladiatorObject.get())[0];
    kit::anim(*enemy, "AnimSpiritBad");
    enemy->doEmotion(Emo::PAIN);
    doChangeEssence(*enemy, -amount, g.currentSkill.get());
    doChangeEssence(g, amount, g.currentSkill.get());
}

void doShred(Gladiator& g) {
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy || !g.myGladiatorObject) return;
    kit::anim(*enemy, "AnimSpiritBad");
    enemy->doEmotion(Emo::SAD);
    doInstantChangeSpiritAmt(g, -TomeOfSkills::getSkillAmount(S::SHRED, g.myGladiatorObject.get())[0], enemy);
}

}  // namespace game::routines
