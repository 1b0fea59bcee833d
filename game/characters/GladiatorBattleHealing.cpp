/*
 * Restores fighters and sets their tint. doPotionEffect finds out which potion was drunk and hands
 * its amount to doHeal or doChangeEssence, or starts a special effect such as tranquility or
 * purification. The numbers change in the fighter's record, while splats and visual effects need
 * an arena and are skipped without one. The tint is never remembered: restoreDefaultColour works
 * it out from the effects borne at that moment, so other code may colour the fighter freely and
 * call it afterwards.
 */
#include "game/characters/Gladiator.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/NamedColours.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using A = Animations::animNames;

bool bears(const Gladiator& g, std::string_view effect) {
    return g.myGladiatorObject && g.myGladiatorObject->myStatusEffects &&
           g.myGladiatorObject->myStatusEffects->checkForStatusEffect(effect) > 0;
}

using namespace colours;

}  // namespace

// Poison cancels the heal completely, whatever its source, and shows the poisoned look instead. A
// heal labelled BLOOD_MAGIC still changes health and plays its sound but puts up no splat.
void Gladiator::doHeal(double amt, const Skill* skill, std::string_view eText) {
    if (!myGladiatorObject) return;
    ArenaServices* screen = services();
    if (bears(*this, SE::POISONED)) {
        RecordContext::playSFX("Poisoned");
        setModulate(GREEN_YELLOW);
        if (screen) screen->doVisualFX(SpecialFX::effects::POISONED, this);
        playAnim(std::string(A::POISONED));
        return;
    }
    myGladiatorObject->changeHealthValue(amt);
    if (amt > 0) RecordContext::playSFX("GainHealth");
    if (eText == "BLOOD_MAGIC" || !screen) return;
    DamageSplatInfo splat;
    splat.value = amt;
    splat.splatTex = "healingSplat";
    splat.element = skill ? skill->element : "physical";
    splat.text = engine::lowerText(eText);
    screen->doDamageSplat(this, splat);
}

// The amount may be negative, as when Captivation drains essence; only a gain plays the sound. The
// splat shows the amount asked for, not what the record ended up with.
void Gladiator::doChangeEssence(double amt, const Skill* skill, bool showDamageSplat) {
    if (!myGladiatorObject) return;
    if (ArenaServices* screen = services(); screen && showDamageSplat) {
        DamageSplatInfo splat;
        splat.value = amt;
        splat.splatTex = "essenceSplat";
        splat.element = skill ? skill->element : "essence";
        screen->doDamageSplat(this, splat);
    }
    myGladiatorObject->changeEssenceValue(amt);
    if (amt > 0) RecordContext::playSFX("GainEssence");
}

void Gladiator::doPotionEffect() {
    if (!currentSkill || !myGladiatorObject) return;
    // The potion item names its drinking skill; an item made bare from the skill's row may not.
    std::int64_t potion = currentSkill->item ? currentSkill->item->itemSkill : 0;
    // Zero means not named. The item's skill is tried first, then skillID, then ID, so a bare
    // skill with skillID 0 and ID 7 is looked up as 7.
    if (potion == 0) potion = currentSkill->skillID != 0 ? currentSkill->skillID : currentSkill->ID;
    // The amount the skill's text shows, asked for this drinker.
    const double amount = TomeOfSkills::getSkillAmount(static_cast<int>(potion), myGladiatorObject.get())[0];
    switch (potion) {
        case S::DRINK_SMALL_HEALTH_POTION: case S::DRINK_MEDIUM_HEALTH_POTION:
        case S::DRINK_LARGE_HEALTH_POTION: case S::DRINK_HUGE_HEALTH_POTION:
            doHeal(amount, currentSkill.get());
            break;
        case S::DRINK_SMALL_ESSENCE_POTION: case S::DRINK_MEDIUM_ESSENCE_POTION:
        case S::DRINK_LARGE_ESSENCE_POTION: case S::DRINK_HUGE_ESSENCE_POTION:
            doChangeEssence(amount, currentSkill.get());
            break;
        case S::DRINK_COOLDOWN_POTION:
            if (myGladiatorObject->mySkills) myGladiatorObject->mySkills->resetCooldowns();
            break;
        case S::DRINK_TRANQUILITY_POTION:
            doTranquilityEffect();
            break;
        case S::DRINK_PURIFICATION_POTION:
            doPurifyEffect();
            break;
        case S::DRINK_SPIRIT_POTION:
            RecordContext::playSFX("SpiritBarInspired");
            // The spirit potion gives a fixed 50 and does not use the amount worked out above.
            tallyUpSpirit(50);
            break;
        default:
            // The statistic potions' effects were added when the drink began.
            break;
    }
}

engine::Task<> Gladiator::doTranquilityEffect() {
    RecordContext::playSFX("KnightlyResolve");
    doFacialExpression(ExpressionTypes::eyes::BLINK, ExpressionTypes::mouth::CALM);
    co_await engine::delay(0.5);
    if (!myGladiatorObject) co_return;
    ArenaServices* screen = services();
    if (screen) screen->doVisualFX(SpecialFX::effects::KNIGHTLY_RESOLVE, this);
    GladiatorObject& g = *myGladiatorObject;
    // Read before setSpecialSpirit, which may change the value being tested. A spirit of exactly 0
    // counts as not stressed, and such a drinker gets 25 more added to tempSpiritAmt before the
    // splat shows it.
    const bool wasNotStressed = g.currentSpirit >= 0;
    g.setSpecialSpirit(screen && screen->checkIsMultiplayer());
    if (wasNotStressed) tempSpiritAmt += 25;
    if (screen) screen->doSpiritSplat(this, tempSpiritAmt, g.currentSpirit, g.maxSpirit);
}

engine::Task<> Gladiator::doPurifyEffect() {
    RecordContext::playSFX("Purify");
    co_await engine::delay(0.5);
    if (!myGladiatorObject) co_return;
    if (ArenaServices* screen = services()) screen->doVisualFX(SpecialFX::effects::PURIFY, this);
    GladiatorObject& g = *myGladiatorObject;
    // The result picks the voice once the frame has passed. A fighter without an effect system
    // counts as having had nothing to clear.
    const bool cleared = g.myStatusEffects && g.myStatusEffects->clearPosOrNegStatusEffect(true);
    // The shared draw behind the clear answers one idle frame later.
    co_await engine::nextIdleFrame();
    // Each wait needs its own check, as the record can disappear during either of them.
    if (!myGladiatorObject) co_return;
    if (cleared) {
        g.playVocalSound("Rest", 2);
    } else {
        g.playVocalSound("Grunt", 0);
    }
}

// Silhouette mode wins over every effect and paints the fighter black.
void Gladiator::restoreDefaultColour() {
    if (const ArenaServices* screen = services(); screen && screen->useSilhouettes()) {
        setModulate(engine::Color{0, 0, 0, 1});
        return;
    }
    // The first of these the fighter bears decides, in this order.
    static constexpr std::pair<std::string_view, engine::Color> tints[] = {
        {SE::IMPERVIOUS, DARK_SLATE_GREY}, {SE::IMMOLATED, ORANGE_RED}, {SE::FROZEN, CORNFLOWER_BLUE},
        {SE::POISONED, GREEN_YELLOW},      {SE::ELECTRIFIED, AZURE},     {SE::NECROTIZED, REBECCA_PURPLE},
    };
    engine::Color tint{};
    for (const auto& [kind, colour] : tints) {
        // The first match ends the search, so a fighter both immolated and poisoned is orange red,
        // not green. With no match the default colour stays.
        if (bears(*this, kind)) {
            tint = colour;
            break;
        }
    }
    setModulate(tint);
}

// Red appears after 0.05 and lasts as long again. The tint is then worked out anew, so an effect
// gained during the flash shows at once.
engine::Task<> Gladiator::flashColour() {
    co_await engine::delay(0.05);
    setModulate(RED);
    co_await engine::delay(0.05);
    restoreDefaultColour();
}

}  // namespace game
