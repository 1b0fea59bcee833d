// The arcane and class spells, the magic projectiles and the sonic weapons.

#include "game/battle/RoundFlow.h"
#include "game/battle/Healing.h"
#include "game/characters/Gladiator.h"
#include "game/battle/DamageIntake.h"

#include "engine/core/Translation.h"
#include "game/characters/GladiatorSkillsParts.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/misc/EssenceOrb.h"
#include "game/tomes/DamageTypes.h"
#include "game/utils/DecimalRounding.h"
#include "game/utils/TitleCase.h"

#include <cctype>

namespace game {

namespace {

using kit::inReach;

// TELEPORT_NEAR is the distance doTeleport leaves between the two fighters when it closes in,
// TELEPORT_FAR when it breaks away. Both are measured from the enemy's x, not from the caster's
// own place.
constexpr double TELEPORT_NEAR = ArenaServices::closeRange;
constexpr double TELEPORT_FAR = 1500;

// A projectile's sound is its file stem without the spell's number ("fire_ball_3" plays
// "fire_ball").
std::string projectileSound(const Skill& skill) {
    // Only a one-character suffix is cut: "fire_ball_3" has its '_' second from the end and
    // becomes "fire_ball", while a stem ending in "_12" would stay whole. The size check keeps the
    // index from running below zero on names shorter than two characters. The "rest" test comes
    // after the cut, so "rest_2" plays "arcane_blast" as well.
    std::string name = skill.fileName;
    if (name.size() >= 2 && name[name.size() - 2] == '_') name.resize(name.size() - 2);
    if (name == "rest") name = "arcane_blast";
    return name;
}

// "POWER_CHORD" -> "PowerChord".
std::string capitalisedWords(std::string_view key) {
    // TitleCase puts spaces between the words. They are erased because the result becomes part of
    // a sound name in doSonicWeapon.
    std::string out = TitleCase::capitalised(key, "");
    std::erase(out, ' ');
    return out;
}

// The cast that ends in a hit roll: an enemy effect, a cast animation, the callback named.
void castMisc(Gladiator& g) {
    // The effect is drawn on the caster. The on-hit callbacks draw their own effects on the enemy
    // later.
    kit::fx(g, FX::CAST_MISC, &g);
    kit::anim(g, "CastMisc");
}

// A curse on the enemy: the cast, the hit roll 0.75 s later with the on-hit callback named
// before it, and the face back 1.5 s after the roll.
engine::Task<> castCurse(Gladiator& g, std::string_view sound, std::string_view emotion, OnHit onHit) {
    kit::sound(sound);
    g.doEmotion(emotion);
    castMisc(g);
    // The callback has to be in place before calculateAttackSuccess runs. Here it is already set
    // during the 0.75 s wait, whereas castHex and doNullify set it after theirs, right before the
    // roll.
    g.nextFunctionAfterAttack = onHit;
    co_await kit::wait(g, 0.75);
    g.calculateAttackSuccess();
    co_await kit::wait(g, 1.5);
    g.doFacialExpression();
}

// A hex on the enemy: the cast and, 0.5 s later, the hit roll with the on-hit callback named.
engine::Task<> castHex(Gladiator& g, OnHit onHit) {
    castMisc(g);
    co_await kit::wait(g, 0.5);
    g.nextFunctionAfterAttack = onHit;
    g.calculateAttackSuccess();
}

// The burdened enemy's face, its stance and the curse's mark, after the skill's effect.
void burden(Gladiator& g, std::string_view eyes) {
    // Shared by doStupified and doLethargized, which differ only in where the enemy's eyes turn.
    // With no enemy nothing happens at all, not even the caster's effect.
    Gladiator* enemy = g.myEnemyGladiator;
    if (!enemy) return;
    kit::skillEffectOn(g, enemy);
    enemy->doFacialExpression(eyes, Mouth::SAD);
    kit::anim(*enemy, "StandingBurdened");
    kit::fx(g, FX::HEX, enemy);
}

}  // namespace

// Launches the projectile named by the current skill's ID from the left hand. No hit roll is made
// here; the round goes on when the projectile lands. currentSkill is tested again after each wait
// because it can be cleared while the coroutine is suspended, and the sound, the animation and the
// ID are all read from it.
engine::Task<> Gladiator::doMagicProjectileAttack() {
    if (!currentSkill) co_return;
    // Set before the first wait, so the round already counts as a projectile attack while
    // checkDefended settles. The branch that launches nothing has to take it back before it ends
    // the round.
    didProjectileAttack = true;
    co_await kit::settle(*this, checkDefended());
    if (!currentSkill) co_return;
    kit::sound(projectileSound(*currentSkill));
    kit::anim(*this, currentSkill->animUseName);
    co_await kit::wait(*this, 0.15);
    if (!currentSkill) co_return;
    ArenaServices* screen = kit::screenOf(*this);
    if (!screen || !myEnemyGladiator) {
        // Nowhere to fly: the round ends here rather than wait for a landing.
        didProjectileAttack = false;
        routines::doRoundComplete(*this);
        co_return;
    }
    screen->createProjectile(handLeftNode, this, nullptr, myEnemyGladiator, nullptr, currentSkill->ID);
    co_await engine::delay(1);
}

// Unlike the projectile spells this one makes its own hit roll, 0.5 s after the cast, and then
// draws the bolt on the enemy. The bolt is drawn whatever the roll decides.
engine::Task<> Gladiator::doLightningBoltAttack() {
    if (!currentSkill) co_return;
    doFacialExpression(Eyes::UP, Mouth::OPEN);
    kit::anim(*this, currentSkill->animUseName);
    kit::fx(*this, FX::CALL_LIGHTNING, this);
    kit::sound("lightning_bolt");
    co_await kit::wait(*this, 0.5);
    if (!currentSkill) co_return;
    calculateAttackSuccess();
    // The bolt's size is the last digit of the skill's name: a name ending in "_3" gives '3' - '0'
    // = 3. A name without a final digit, or an empty one, gives size 1. The cast to unsigned char
    // is needed because isdigit is undefined for negative char values.
    const char last = currentSkill->skillName.empty() ? '1' : currentSkill->skillName.back();
    const double size = std::isdigit(static_cast<unsigned char>(last)) ? last - '0' : 1;
    kit::cameraOn(*this, myEnemyGladiator);
    kit::fx(*this, FX::LIGHTNING_BOLT, myEnemyGladiator, size);
    co_await kit::wait(*this, 0.5);
    doFacialExpression(Eyes::RIGHT, Mouth::SAD);
}

// The wind is drawn on the caster and the push is left to doGaled, which is named as the on-hit
// callback. Spells that roll to hit do not call completeRoundOf themselves; the spells that only
// touch the caster do.
engine::Task<> Gladiator::doGale() {
    if (!currentSkill) co_return;
    doFacialExpression(Eyes::ANGRY, Mouth::FROWN);
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("Gale");
    co_await kit::wait(*this, 0.2);
    kit::fx(*this, FX::GALE, this);
    nextFunctionAfterAttack = &onhit::doGaled;
    calculateAttackSuccess();
}

engine::Task<> Gladiator::doGaled() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy || !myGladiatorObject) co_return;
    kit::cameraOn(*this, enemy);
    kit::sound("Shove");
    // The push grows with the caster's total intellect: 20 intellect gives 40 + 1.5 * 20 = 70.
    enemy->doKnockback(40 + 1.5 * myGladiatorObject->totalIntellect);
    kit::anim(*enemy, "FallOver");
    kit::sound("Whoosh");
    co_await kit::wait(*this, 0.5);
    kit::sound("JumpLand");
    doFacialExpression(Eyes::LEFT, Mouth::CALM);
}

// Moves the caster to a fixed distance from the enemy. completeRound is false when the teleport is
// one step of a larger skill, as in doGhostStrike, which must not have its round ended by it.
engine::Task<> Gladiator::doTeleport(bool completeRound) {
    if (!currentSkill || !myGladiatorObject || !myEnemyGladiator) co_return;
    // The round number is taken before the first wait, so completeRoundOf is given the round the
    // spell was cast in, even if the counter has moved on since. The other self-cast skills here
    // follow the same pattern.
    const std::int64_t round = roundNumber;
    kit::anim(*this, currentSkill->animUseName);
    // From afar next to the enemy, from close by far away, always on the fighter's own side.
    const double reach = inReach(*this) ? TELEPORT_FAR : TELEPORT_NEAR;
    const double ex = myEnemyGladiator->getPosition().x;
    // A fighter facing left has the enemy on its left, so it lands at a larger x than the enemy.
    // With the enemy at 2000, a caster in reach and facing right goes to 2000 - 1500 = 500; one
    // facing left goes to 3500. The target is fixed here, before the wait, and does not follow an
    // enemy that moves meanwhile.
    const double x = myGladiatorObject->facingLeft() ? ex + reach : ex - reach;
    kit::fx(*this, FX::TELEPORT, this);
    kit::sound("Teleport");
    co_await kit::wait(*this, 0.33);
    // The jump falls between two flashes, the first at the old place and the second at the new
    // one. The height is read now, so only x comes from the start of the cast.
    setGladiatorPosition(Vector2D{x, getPosition().y}, false);
    kit::cameraOn(*this, this);
    kit::fx(*this, FX::TELEPORT, this);
    co_await kit::wait(*this, 1);
    if (completeRound) routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doLittleFatKid() {
    kit::sound("Hex");
    return castHex(*this, &onhit::doLittleFatKidded);
}

// COLOSSUS is cleared first because the two size effects exclude each other; doColossus clears
// LITTLE_FAT_KID in the same way. scaleGladiator comes last, so the size is worked out after the
// old effect is gone and the new one applied.
void Gladiator::doLittleFatKidded() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    if (StatusEffectSystem* effects = kit::effectsOf(enemy)) effects->clearStatusEffect(SE::COLOSSUS);
    kit::anim(*enemy, "AnimSpiritBad");
    kit::fx(*this, FX::LITTLE_FAT_KID, enemy);
    kit::sound("LittleFatKid");
    kit::skillEffectOn(*this, enemy);
    enemy->doEmotion(Emo::SAD);
    enemy->scaleGladiator();
}

engine::Task<> Gladiator::doBoundlessEnergy() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("BoundlessEnergy");
    kit::fx(*this, FX::BOUNDLESS_ENERGY, this);
    doFacialExpression(Eyes::BLINK, Mouth::CALM);
    co_await kit::wait(*this, 1);
    // The round is completed before the closing face, so the happy look is set after the
    // hand-over.
    routines::completeRoundOf(*this, round);
    doFacialExpression(Eyes::UP, Mouth::HAPPY);
}

engine::Task<> Gladiator::doSwiftCorvalon() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    kit::anim(*this, currentSkill->animUseName);
    kit::fx(*this, FX::HASTENED_FLASH, this);
    kit::sound("Hastened");
    doFacialExpression(Eyes::RIGHT, Mouth::HAPPY);
    // Four faces, each after 0.2 s, so the round ends 0.8 s after the cast. Adding a face to the
    // table lengthens the spell by the same step.
    static constexpr std::pair<std::string_view, std::string_view> faces[] = {
        {Eyes::UP, Mouth::HAPPY}, {Eyes::BLINK, Mouth::HAPPY}, {Eyes::UP, Mouth::HAPPY}, {Eyes::RIGHT, Mouth::CALM}};
    for (const auto& [eyes, mouth] : faces) {
        co_await kit::wait(*this, 0.2);
        doFacialExpression(eyes, mouth);
    }
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doEssenceShield() {
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::BLINK, Mouth::CALM);
    // One orb at a time: a new shield replaces the old picture.
    if (auto* old = dynamic_cast<game::EssenceOrb*>(essenceOrb.get())) old->queueFree();
    // The child list owns the orb; essenceOrb only refers to it, which is why destroyEssenceShield
    // and the replacement above look it up through that handle. The orb is placed relative to the
    // fighter before it is set up and made ready.
    auto* made = addChild(std::make_unique<game::EssenceOrb>());
    essenceOrb = made;
    // Round the body: the actor's own origin is at its feet.
    if (torsoNode) made->setPosition(torsoNode->getGlobalPosition() - getGlobalPosition());
    made->setupOrb(this);
    made->setOrbReady();
    co_await kit::wait(*this, 1);
    doFacialExpression();
    routines::completeRoundOf(*this, round);
}

void Gladiator::destroyEssenceShield() {
    // The cast yields null when there is no orb, so calling this without a shield does nothing. It
    // goes through destroyOrb, the orb's own ending, while a replaced orb is simply freed.
    if (auto* orb = dynamic_cast<game::EssenceOrb*>(essenceOrb.get())) orb->destroyOrb();
}

engine::Task<> Gladiator::doHex() {
    kit::sound("Hex");
    return castHex(*this, &onhit::doHexxed);
}

void Gladiator::doHexxed() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    kit::anim(*enemy, "AnimSpiritBad");
    kit::fx(*this, FX::HEX, enemy);
    kit::skillEffectOn(*this, enemy);
}

// No sound on the cast: it is played in doSluggished, so it is heard only when the hex takes hold.
engine::Task<> Gladiator::doSluggish() { return castHex(*this, &onhit::doSluggished); }

void Gladiator::doSluggished() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    kit::anim(*enemy, "StandingBurdened");
    kit::skillEffectOn(*this, enemy);
    kit::fx(*this, FX::SLUGGISH, enemy);
    kit::sound("Sluggish");
}

// Keeps the beats of castCurse, 0.75 s to the roll and 1.5 s to the settled face, but without a
// sound on the cast. The sound belongs to doNullified.
engine::Task<> Gladiator::doNullify() {
    doEmotion(Emo::CALM);
    castMisc(*this);
    co_await kit::wait(*this, 0.75);
    nextFunctionAfterAttack = &onhit::doNullified;
    calculateAttackSuccess();
    co_await kit::wait(*this, 1.5);
    doFacialExpression();
}

void Gladiator::doNullified() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy || !enemy->myGladiatorObject) return;
    kit::sound("Nullify");
    // An automaton cannot be nullified. It laughs the spell off, and the return comes before its
    // status effects are touched.
    if (enemy->myGladiatorObject->checkIsAutomaton()) {
        kit::sound("Immune");
        kit::vocal(enemy, "Laugh", 0);
        enemy->doEmotion(Emo::HAPPY);
        return;
    }
    StatusEffectSystem* effects = kit::effectsOf(enemy);
    // The reactions and the effect depend on the result of the clearing. If nothing was cleared,
    // only the sound played above marks the hit.
    if (effects && effects->clearPosOrNegStatusEffect(false)) {
        doEmotion(Emo::SAD);
        kit::fx(*this, FX::NULLIFY, enemy);
        kit::vocal(enemy, "Grunt", 0);
    }
}

engine::Task<> Gladiator::doStupify() { return castCurse(*this, "Stupify", Emo::ANGRY, &onhit::doStupified); }

void Gladiator::doStupified() { burden(*this, Eyes::CAMERA); }

engine::Task<> Gladiator::doRepugnus() { return castCurse(*this, "Repugnus", Emo::HAPPY, &onhit::doRepugnused); }

// Does not go through burden: here the caster laughs, and the enemy shows pain instead of the
// weighed-down stance.
void Gladiator::doRepugnused() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy) return;
    kit::vocal(this, "Laugh", 0);
    kit::fx(*this, FX::HEX, enemy);
    kit::skillEffectOn(*this, enemy);
    kit::anim(*enemy, "AnimSpiritBad");
    enemy->doEmotion(Emo::PAIN);
}

engine::Task<> Gladiator::doLethargy() { return castCurse(*this, "Lethargy", Emo::ANGRY, &onhit::doLethargized); }

void Gladiator::doLethargized() { burden(*this, Eyes::DOWN); }

engine::Task<> Gladiator::doSupragenius() {
    const std::int64_t round = roundNumber;
    kit::sound("Supragenius");
    kit::anim(*this, "Supragenius");
    kit::fx(*this, FX::SUPRAGENIUS, this);
    doEmotion(Emo::HAPPY);
    // The skill's effect is applied at the start, before the 1.5 s wait, so it is already in force
    // while the animation plays. doGreatAura does the same.
    kit::skillEffectOn(*this, this);
    co_await kit::wait(*this, 1.5);
    doFacialExpression(Eyes::RIGHT, Mouth::CALM);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doGreatAura() {
    const std::int64_t round = roundNumber;
    kit::sound("GreatAura");
    kit::anim(*this, "GreatAura");
    kit::fx(*this, FX::GREAT_AURA, this);
    doEmotion(Emo::CALM);
    kit::skillEffectOn(*this, this);
    co_await kit::wait(*this, 1.5);
    doEmotion(Emo::HAPPY);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doMoltenDeath() {
    // The whole sequence lives in kit::skyStrike. This spell and doHeavenlyLight supply only the
    // voice, the mood, the sound and the effect.
    return kit::skyStrike(*this, "Laugh", Emo::ANGRY, "MoltenDeath", FX::MOLTEN_DEATH);
}

engine::Task<> Gladiator::doHeavenlyLight() {
    return kit::skyStrike(*this, "Cheer", Emo::CALM, "HeavenlyLight", FX::HEAVENLY_LIGHT);
}

engine::Task<> Gladiator::doGhostStrike() {
    // From afar the teleport brings the fighter next to the enemy 0.33 s in.
    if (!inReach(*this)) doTeleport(false);
    kit::fx(*this, FX::GHOST_STRIKE, myEnemyGladiator);
    kit::sound("GhostStrike");
    co_await kit::wait(*this, 0.2);
    kit::anim(*this, "AttackDualTorso1");
    co_await kit::wait(*this, 0.4);
    nextFunctionAfterAttack = &onhit::doGhostStrikeTeleport;
    kit::cameraOn(*this, myEnemyGladiator);
    calculateAttackSuccess();
}

// The on-hit half of the strike: the damage first, then the way out. Since the fighter now
// normally stands in reach, doTeleport picks the far distance and carries it away from the enemy.
engine::Task<> Gladiator::doGhostStrikeTeleport() {
    co_await kit::wait(*this, 0.1);
    kit::fx(*this, FX::TELEPORT, this);
    kit::hurtEnemy(*this);
    co_await kit::wait(*this, 0.5);
    doTeleport(false);
}

engine::Task<> Gladiator::doCureWounds() {
    if (!currentSkill || !myGladiatorObject) co_return;
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::BLINK, Mouth::OPEN);
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("CureWounds");
    // The amount is worked out at the cast, so nothing that changes the caster during the 0.5 s
    // wait alters the heal.
    const double amount = TomeOfSkills::getSkillAmount(S::CURE_WOUNDS, myGladiatorObject.get())[0];
    co_await kit::wait(*this, 0.5);
    routines::doHeal(*this, amount, currentSkill.get(), engine::tr("CURE_WOUNDS"));
    kit::fx(*this, FX::CURE_WOUNDS, this);
    co_await kit::wait(*this, 1.5);
    doFacialExpression(Eyes::RIGHT, Mouth::CALM);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doAriaOfRest() {
    if (!currentSkill || !myGladiatorObject) co_return;
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::DOWN, Mouth::OPEN);
    kit::anim(*this, currentSkill->animUseName);
    kit::sound("AriaOfRespite", kit::drawnPitch());
    // Half of the maximum essence, however much is left: a maximum of 80 restores 40. It is handed
    // over 0.6 s into the song, after two changes of face.
    const double amount = myGladiatorObject->maxEssence / 2;
    kit::fx(*this, FX::ARIA_OF_RESPITE, this);
    doFacialExpression(Eyes::UP, Mouth::OPEN);
    co_await kit::wait(*this, 0.3);
    doFacialExpression(Eyes::BLINK, Mouth::FROWN);
    co_await kit::wait(*this, 0.3);
    doFacialExpression(Eyes::LEFT, Mouth::OPEN);
    routines::doChangeEssence(*this, amount, currentSkill.get());
    co_await kit::wait(*this, 0.5);
    doFacialExpression(Eyes::RIGHT, Mouth::CALM);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doPurify() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    doFacialExpression(Eyes::UP, Mouth::OPEN);
    kit::anim(*this, currentSkill->animUseName);
    routines::doPurifyEffect(*this);
    co_await kit::wait(*this, 1.5);
    doFacialExpression(Eyes::UP, Mouth::CALM);
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doBloodPact() {
    if (!currentSkill || !myGladiatorObject) co_return;
    const std::int64_t round = roundNumber;
    GladiatorObject& g = *myGladiatorObject;
    // Both sides of the bargain are taken from the maximum, not from what is left: 200 maximum
    // health costs 20, and 80 maximum essence brings 40. The health is paid at once, while the
    // essence arrives about 0.7 s later.
    const double lost = decimalCeil(g.maxHealth * 0.1);
    const double gained = decimalCeil(g.maxEssence * 0.5);
    g.changeHealthValue(-lost);
    g.playWeaponSound(false);
    co_await kit::wait(*this, 0.1);
    if (!currentSkill) co_return;
    kit::vocal(this, "Hurt", 15);
    if (ArenaServices* screen = kit::screenOf(*this)) {
        screen->doBloodSplat(Shake::BIG, this, nullptr, true);
        // The health is already gone, so this splat only shows the loss. It is filled in by hand
        // because the cost passes through no hit roll, hence the dice roll of 0.
        DamageSplatInfo splat;
        splat.value = lost;
        splat.level = DamageTypes::damageLevels::TRIVIAL;
        splat.element = currentSkill->element;
        splat.text = engine::tr(currentSkill->skillName);
        splat.diceRoll = 0;
        screen->doDamageSplat(this, splat);
    }
    kit::anim(*this, currentSkill->animUseName);
    doFacialExpression(Eyes::BLINK, Mouth::PAIN);
    co_await kit::wait(*this, 0.6);
    if (!currentSkill) co_return;
    doFacialExpression(Eyes::DOWN, Mouth::PAIN);
    routines::doChangeEssence(*this, gained, currentSkill.get());
    co_await kit::wait(*this, 0.5);
    // A pact that costs the last of the health is the fighter's death, not its round's end.
    if (routines::checkForDeath(*this, false)) co_return;
    routines::completeRoundOf(*this, round);
}

engine::Task<> Gladiator::doSonicWeapon() {
    if (!currentSkill) co_return;
    const std::int64_t round = roundNumber;
    // The ID is copied because the branches after the waits still need it, and currentSkill may no
    // longer be there by then.
    const std::int64_t id = currentSkill->ID;
    kit::anim(*this, currentSkill->animUseName, 0.2);
    // The variant and the pitch are drawn before the branch, for every sonic skill, although
    // Requiem of Storms uses only the pitch.
    const std::int64_t variant = RecordContext::randomBetween(1, 3);
    const double pitch = kit::drawnPitch();
    if (id == S::REQUIEM_OF_STORMS) {
        kit::sound("lightning_bolt");
        kit::fx(*this, FX::REQUIEM_OF_STORMS, myEnemyGladiator);
        kit::sound("GuitarRequiemOfStorms", pitch);
    } else {
        // A skill named "POWER_CHORD" with variant 2 plays "GuitarPowerChord2", so each such skill
        // needs three numbered recordings.
        kit::sound("Guitar" + capitalisedWords(currentSkill->skillName) + std::to_string(variant), pitch);
    }
    if (weaponNode) kit::shockwave(*this, weaponNode->getGlobalPosition(), 2);
    co_await kit::wait(*this, 0.33);
    if (id == S::SOLO) {
        // The solo's spirit replaces whatever the round had tallied.
        tempSpiritAmt = 25;
    } else {
        // Wail and Shred name their own callbacks; the other skills leave the field as it is. Solo
        // never gets here: it makes no roll, which is why it alone completes the round at the end.
        if (id == S::WAIL) nextFunctionAfterAttack = &onhit::doWail;
        if (id == S::SHRED) nextFunctionAfterAttack = &onhit::doShred;
        calculateAttackSuccess();
    }
    co_await kit::wait(*this, 1.5);
    doFacialExpression();
    if (id == S::SOLO) routines::completeRoundOf(*this, round);
}

void Gladiator::doWail() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy || !myGladiatorObject) return;
    const double amount = TomeOfSkills::getSkillAmount(S::WAIL, myGladiatorObject.get())[0];
    kit::anim(*enemy, "AnimSpiritBad");
    enemy->doEmotion(Emo::PAIN);
    // The same amount leaves the enemy and reaches the caster: 12 means -12 and +12. The caster's
    // gain is not reduced when the enemy has less than that to give.
    routines::doChangeEssence(*enemy, -amount, currentSkill.get());
    routines::doChangeEssence(*this, amount, currentSkill.get());
}

void Gladiator::doShred() {
    Gladiator* enemy = myEnemyGladiator;
    if (!enemy || !myGladiatorObject) return;
    kit::anim(*enemy, "AnimSpiritBad");
    enemy->doEmotion(Emo::SAD);
    // Shred works on spirit where Wail works on essence. The amount is negated here, so
    // getSkillAmount is expected to return it as a positive number.
    routines::doInstantChangeSpiritAmt(*this, -TomeOfSkills::getSkillAmount(S::SHRED, myGladiatorObject.get())[0], enemy);
}

}  // namespace game
