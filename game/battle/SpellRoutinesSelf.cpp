// The spells a caster casts on itself: the teleport, the boosts, the essence shield, the heals
// and the blood pact.

#include "game/battle/SpellRoutines.h"

#include "engine/core/Translation.h"
#include "game/battle/ActionDispatch.h"
#include "game/battle/DamageIntake.h"
#include "game/battle/Healing.h"
#include "game/characters/EssenceOrb.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorSkillsParts.h"
#include "game/tomes/DamageTypes.h"
#include "game/utils/DecimalRounding.h"

namespace game::routines {

namespace {

using kit::inReach;

// Both values are distances from the enemy's x at which the caster lands. The near one is the
// arena's close range, the same distance that statusWalk keeps between two fighters.
constexpr double TELEPORT_NEAR = ArenaServices::closeRange;
constexpr double TELEPORT_FAR = 1500;

}  // namespace

engine::Task<> doTeleport(Gladiator& g, bool completeRound) {
    // Without a skill, a record or an enemy the routine ends before anything is shown or moved,
    // and completeRoundOf is not reached.
    if (!g.currentSkill || !g.myGladiatorObject || !g.myEnemyGladiator) co_return;
    // Taken before the first wait: g.roundNumber may have moved on by the end, and completeRoundOf
    // has to be told which round this spell belongs to. The other spells here do the same.
    const std::int64_t round = g.roundNumber;
    kit::anim(g, g.currentSkill->animUseName);
    // From afar next to the enemy, from close by far away, always on the fighter's own side.
    const double reach = inReach(g) ? TELEPORT_FAR : TELEPORT_NEAR;
    const double ex = g.myEnemyGladiator->getPosition().x;
    // A fighter facing left stands to the right of its enemy, so the distance is added. With the
    // enemy at x 600, a far jump gives 2100 when facing left and -900 when facing right. The
    // target is fixed here, so a step the enemy takes during the wait below does not change it.
    const double x = g.myGladiatorObject->facingLeft() ? ex + reach : ex - reach;
    kit::fx(g, FX::TELEPORT, &g);
    kit::sound("Teleport");
    // The first flash plays at the old place and the second at the new one, so the move has to
    // stay between them. The height is read only after this wait and is therefore the current one.
    co_await kit::wait(g, 0.33);
    g.setGladiatorPosition(Vector2D{x, g.getPosition().y}, false);
    kit::cameraOn(g, &g);
    kit::fx(g, FX::TELEPORT, &g);
    co_await kit::wait(g, 1);
    if (completeRound) completeRoundOf(g, round);
}

engine::Task<> doBoundlessEnergy(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    kit::anim(g, g.currentSkill->animUseName);
    kit::sound("BoundlessEnergy");
    kit::fx(g, FX::BOUNDLESS_ENERGY, &g);
    g.doFacialExpression(Eyes::BLINK, Mouth::CALM);
    co_await kit::wait(g, 1);
    completeRoundOf(g, round);
    g.doFacialExpression(Eyes::UP, Mouth::HAPPY);
}

engine::Task<> doSwiftCorvalon(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    kit::anim(g, g.currentSkill->animUseName);
    kit::fx(g, FX::HASTENED_FLASH, &g);
    kit::sound("Hastened");
    g.doFacialExpression(Eyes::RIGHT, Mouth::HAPPY);
    static constexpr std::pair<std::string_view, std::string_view> faces[] = {
        {Eyes::UP, Mouth::HAPPY}, {Eyes::BLINK, Mouth::HAPPY}, {Eyes::UP, Mouth::HAPPY}, {Eyes::RIGHT, Mouth::CALM}};
    // Four faces at 0.2 seconds each keep the round open for 0.8 seconds, so adding a face also
    // lengthens the spell.
    for (const auto& [eyes, mouth] : faces) {
        co_await kit::wait(g, 0.2);
        g.doFacialExpression(eyes, mouth);
    }
    completeRoundOf(g, round);
}

engine::Task<> doEssenceShield(Gladiator& g) {
    // No early exit is needed here, since the shield reads neither currentSkill nor the fighter's
    // record.
    const std::int64_t round = g.roundNumber;
    g.doFacialExpression(Eyes::BLINK, Mouth::CALM);
    // One orb at a time: a new shield replaces the old picture.
    if (auto* old = dynamic_cast<game::EssenceOrb*>(g.essenceOrb.get())) old->queueFree();
    // The fighter's node takes ownership of the orb, while essenceOrb only refers to it. The
    // handle is set anew at once so that the next cast finds this orb to replace and not the one
    // before it.
    auto* made = g.addChild(std::make_unique<game::EssenceOrb>());
    g.essenceOrb = made;
    // Round the body: the actor's own origin is at its feet.
    if (g.torsoNode) made->setPosition(g.torsoNode->getGlobalPosition() - g.getGlobalPosition());
    // The orb is placed and given its fighter before it is declared ready.
    made->setupOrb(&g);
    made->setOrbReady();
    co_await kit::wait(g, 1);
    g.doFacialExpression();
    completeRoundOf(g, round);
}

engine::Task<> doSupragenius(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    kit::sound("Supragenius");
    // The names are fixed, not taken from currentSkill, so this spell plays even when no skill is
    // set.
    kit::anim(g, "Supragenius");
    kit::fx(g, FX::SUPRAGENIUS, &g);
    g.doEmotion(Emo::HAPPY);
    kit::skillEffectOn(g, &g);
    co_await kit::wait(g, 1.5);
    g.doFacialExpression(Eyes::RIGHT, Mouth::CALM);
    completeRoundOf(g, round);
}

engine::Task<> doGreatAura(Gladiator& g) {
    const std::int64_t round = g.roundNumber;
    kit::sound("GreatAura");
    kit::anim(g, "GreatAura");
    kit::fx(g, FX::GREAT_AURA, &g);
    g.doEmotion(Emo::CALM);
    kit::skillEffectOn(g, &g);
    co_await kit::wait(g, 1.5);
    g.doEmotion(Emo::HAPPY);
    completeRoundOf(g, round);
}

engine::Task<> doCureWounds(Gladiator& g) {
    if (!g.currentSkill || !g.myGladiatorObject) co_return;
    const std::int64_t round = g.roundNumber;
    g.doFacialExpression(Eyes::BLINK, Mouth::OPEN);
    kit::anim(g, g.currentSkill->animUseName);
    kit::sound("CureWounds");
    // Read before the wait, so the heal follows the caster's record as it was when the spell
    // began. Only the first of the skill's amounts is used.
    const double amount = TomeOfSkills::getSkillAmount(S::CURE_WOUNDS, g.myGladiatorObject.get())[0];
    co_await kit::wait(g, 0.5);
    doHeal(g, amount, g.currentSkill.get(), engine::tr("CURE_WOUNDS"));
    kit::fx(g, FX::CURE_WOUNDS, &g);
    co_await kit::wait(g, 1.5);
    g.doFacialExpression(Eyes::RIGHT, Mouth::CALM);
    completeRoundOf(g, round);
}

engine::Task<> doAriaOfRest(Gladiator& g) {
    if (!g.currentSkill || !g.myGladiatorObject) co_return;
    const std::int64_t round = g.roundNumber;
    g.doFacialExpression(Eyes::DOWN, Mouth::OPEN);
    kit::anim(g, g.currentSkill->animUseName);
    kit::sound("AriaOfRespite", kit::drawnPitch());
    // Half of the maximum, however much essence is left: a maximum of 80 gives 40. It is granted
    // after the two short waits, 0.6 seconds into the song.
    const double amount = g.myGladiatorObject->maxEssence / 2;
    kit::fx(g, FX::ARIA_OF_RESPITE, &g);
    g.doFacialExpression(Eyes::UP, Mouth::OPEN);
    co_await kit::wait(g, 0.3);
    g.doFacialExpression(Eyes::BLINK, Mouth::FROWN);
    co_await kit::wait(g, 0.3);
    g.doFacialExpression(Eyes::LEFT, Mouth::OPEN);
    doChangeEssence(g, amount, g.currentSkill.get());
    co_await kit::wait(g, 0.5);
    g.doFacialExpression(Eyes::RIGHT, Mouth::CALM);
    completeRoundOf(g, round);
}

engine::Task<> doPurify(Gladiator& g) {
    if (!g.currentSkill) co_return;
    const std::int64_t round = g.roundNumber;
    g.doFacialExpression(Eyes::UP, Mouth::OPEN);
    kit::anim(g, g.currentSkill->animUseName);
    // The effect comes before the wait, so the cleansing is done well before the round is
    // completed.
    doPurifyEffect(g);
    co_await kit::wait(g, 1.5);
    g.doFacialExpression(Eyes::UP, Mouth::CALM);
    completeRoundOf(g, round);
}

engine::Task<> doBloodPact(Gladiator& g) {
    if (!g.currentSkill || !g.myGladiatorObject) co_return;
    const std::int64_t round = g.roundNumber;
    GladiatorObject& r = *g.myGladiatorObject;
    // Cost and gain both come from the maxima, not from the present values, so a weakened caster
    // pays the full price. With 200 maximum health and 60 maximum essence the pact takes 20 and
    // gives 30.
    const double lost = decimalCeil(r.maxHealth * 0.1);
    const double gained = decimalCeil(r.maxEssence * 0.5);
    // The price is paid at once, the essence follows 0.7 seconds later. The record behind r is not
    // touched again after the first wait.
    r.changeHealthValue(-lost);
    r.playWeaponSound(false);
    co_await kit::wait(g, 0.1);
    // The skill can be gone after a wait, and the lines below read its element, name and
    // animation. The same check therefore follows the next wait too.
    if (!g.currentSkill) co_return;
    kit::vocal(&g, "Hurt", 15);
    if (ArenaServices* screen = kit::screenOf(g)) {
        screen->doBloodSplat(Shake::BIG, &g, nullptr, true);
        DamageSplatInfo splat;
        // The splat shows the loss as a positive number, though the health change above was
        // negative.
        splat.value = lost;
        splat.level = DamageTypes::damageLevels::TRIVIAL;
        splat.element = g.currentSkill->element;
        splat.text = engine::tr(g.currentSkill->skillName);
        splat.diceRoll = 0;
        screen->doDamageSplat(&g, splat);
    }
    kit::anim(g, g.currentSkill->animUseName);
    g.doFacialExpression(Eyes::BLINK, Mouth::PAIN);
    co_await kit::wait(g, 0.6);
    if (!g.currentSkill) co_return;
    g.doFacialExpression(Eyes::DOWN, Mouth::PAIN);
    doChangeEssence(g, gained, g.currentSkill.get());
    co_await kit::wait(g, 0.5);
    // A pact that costs the last of the health is the fighter's death, not its round's end.
    if (checkForDeath(g, false)) co_return;
    completeRoundOf(g, round);
}

}  // namespace game::routines
