// Healing, essence, the drunk potions' effects, and the fighter's tint by status.

#include "game/battle/Healing.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "game/battle/ArenaServices.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/NamedColours.h"

#include <utility>

namespace game::routines {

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

// Poison turns the whole heal into a poisoned reaction: the function returns before the health
// changes, so the amount is lost, not postponed. The screen is needed only for what is shown;
// without one the health still changes.
void doHeal(Gladiator& g, double amt, const Skill* skill, std::string_view eText) {
    if (!g.myGladiatorObject) return;
    ArenaServices* screen = skillkit::screenOf(g);
    if (bears(g, SE::POISONED)) {
        RecordContext::playSFX("Poisoned");
        g.setModulate(GREEN_YELLOW);
        if (screen) screen->doVisualFX(SpecialFX::effects::POISONED, &g);
        g.playAnim(std::string(A::POISONED));
        return;
    }
    g.myGladiatorObject->changeHealthValue(amt);
    if (amt > 0) RecordContext::playSFX("GainHealth");
    // Blood magic leaves here after the health and the sound, skipping only the splat.
    if (eText == "BLOOD_MAGIC" || !screen) return;
    DamageSplatInfo splat;
    splat.value = amt;
    splat.splatTex = "healingSplat";
    splat.element = skill ? skill->element : "physical";
    splat.text = engine::lowerText(eText);
    screen->doDamageSplat(&g, splat);
}

// A negative amt is a cost: it changes the value and may show a splat, but plays no sound. Unlike
// doHeal, this does not look at poison.
void doChangeEssence(Gladiator& g, double amt, const Skill* skill, bool showDamageSplat) {
    if (!g.myGladiatorObject) return;
    if (ArenaServices* screen = skillkit::screenOf(g); screen && showDamageSplat) {
        DamageSplatInfo splat;
        splat.value = amt;
        splat.splatTex = "essenceSplat";
        splat.element = skill ? skill->element : "essence";
        screen->doDamageSplat(&g, splat);
    }
    g.myGladiatorObject->changeEssenceValue(amt);
    if (amt > 0) RecordContext::playSFX("GainEssence");
}

void doPotionEffect(Gladiator& g) {
    if (!g.currentSkill || !g.myGladiatorObject) return;
    // The potion item names its drinking skill; an item made bare from the skill's row may not.
    std::int64_t potion = g.currentSkill->item ? g.currentSkill->item->itemSkill : 0;
    // Zero means unset at each step: the item's skill comes first, then skillID, and ID only when
    // both are 0.
    if (potion == 0) potion = g.currentSkill->skillID != 0 ? g.currentSkill->skillID : g.currentSkill->ID;
    // The amount the skill's text shows, asked for this drinker.
    const double amount = TomeOfSkills::getSkillAmount(static_cast<int>(potion), g.myGladiatorObject.get())[0];
    // Health potions go through doHeal, so a poisoned drinker gains nothing from them, while
    // essence potions still work. The tranquility and purification effects are started without
    // being awaited, so this function does not wait out their delays.
    switch (potion) {
        case S::DRINK_SMALL_HEALTH_POTION:
        case S::DRINK_MEDIUM_HEALTH_POTION:
        case S::DRINK_LARGE_HEALTH_POTION:
        case S::DRINK_HUGE_HEALTH_POTION: doHeal(g, amount, g.currentSkill.get()); break;
        case S::DRINK_SMALL_ESSENCE_POTION:
        case S::DRINK_MEDIUM_ESSENCE_POTION:
        case S::DRINK_LARGE_ESSENCE_POTION:
        case S::DRINK_HUGE_ESSENCE_POTION: doChangeEssence(g, amount, g.currentSkill.get()); break;
        case S::DRINK_COOLDOWN_POTION:
            if (g.myGladiatorObject->mySkills) g.myGladiatorObject->mySkills->resetCooldowns();
            break;
        case S::DRINK_TRANQUILITY_POTION: doTranquilityEffect(g); break;
        case S::DRINK_PURIFICATION_POTION: doPurifyEffect(g); break;
        case S::DRINK_SPIRIT_POTION:
            RecordContext::playSFX("SpiritBarInspired");
            // Spirit is a fixed 50 here; the amount looked up above is not used for this potion.
            g.tallyUpSpirit(50);
            break;
        default:
            // The statistic potions' effects were added when the drink began.
            break;
    }
}

engine::Task<> doTranquilityEffect(Gladiator& g) {
    RecordContext::playSFX("KnightlyResolve");
    g.doFacialExpression(ExpressionTypes::eyes::BLINK, ExpressionTypes::mouth::CALM);
    co_await engine::delay(0.5);
    // The record is checked again because the wait gives other code time to run and the fighter
    // may have lost it meanwhile.
    if (!g.myGladiatorObject) co_return;
    ArenaServices* screen = skillkit::screenOf(g);
    if (screen) screen->doVisualFX(SpecialFX::effects::KNIGHTLY_RESOLVE, &g);
    GladiatorObject& record = *g.myGladiatorObject;
    // Read before setSpecialSpirit, so that the test is on the spirit held when the potion took
    // hold. A spirit of 0 counts as not stressed and earns the extra 25 below; a negative one does
    // not.
    const bool wasNotStressed = record.currentSpirit >= 0;
    record.setSpecialSpirit(screen && screen->checkIsMultiplayer());
    if (wasNotStressed) g.tempSpiritAmt += 25;
    // The splat comes last, so it shows tempSpiritAmt with the 25 already added and the record's
    // spirit after the change.
    if (screen) screen->doSpiritSplat(&g, g.tempSpiritAmt, record.currentSpirit, record.maxSpirit);
}

engine::Task<> doPurifyEffect(Gladiator& g) {
    RecordContext::playSFX("Purify");
    co_await engine::delay(0.5);
    if (!g.myGladiatorObject) co_return;
    if (ArenaServices* screen = skillkit::screenOf(g)) screen->doVisualFX(SpecialFX::effects::PURIFY, &g);
    GladiatorObject& record = *g.myGladiatorObject;
    // Without a status effect system nothing counts as cleared. The result is kept over the
    // frame's wait and decides only which voice is heard; the sound and visual effect play either
    // way.
    const bool cleared = record.myStatusEffects && record.myStatusEffects->clearPosOrNegStatusEffect(true);
    // The shared draw behind the clear answers one idle frame later.
    co_await engine::nextIdleFrame();
    if (!g.myGladiatorObject) co_return;
    if (cleared) {
        record.playVocalSound("Rest", 2);
    } else {
        record.playVocalSound("Grunt", 0);
    }
}

void restoreDefaultColour(Gladiator& g) {
    // Silhouettes come before every status: the fighter goes back to opaque black whatever it
    // bears.
    if (const ArenaServices* screen = skillkit::screenOf(g); screen && screen->useSilhouettes()) {
        g.setModulate(engine::Color{0, 0, 0, 1});
        return;
    }
    // The first of these the fighter bears decides, in this order.
    static constexpr std::pair<std::string_view, engine::Color> tints[] = {
        {SE::IMPERVIOUS, DARK_SLATE_GREY}, {SE::IMMOLATED, ORANGE_RED}, {SE::FROZEN, CORNFLOWER_BLUE},
        {SE::POISONED, GREEN_YELLOW},      {SE::ELECTRIFIED, AZURE},    {SE::NECROTIZED, REBECCA_PURPLE},
    };
    // The default colour stays when no listed effect is borne. A fighter both frozen and poisoned
    // turns cornflower blue, since FROZEN stands earlier in the table.
    engine::Color tint{};
    for (const auto& [kind, colour] : tints) {
        if (bears(g, kind)) {
            tint = colour;
            break;
        }
    }
    g.setModulate(tint);
}

// The tint is worked out afresh after the red instead of being saved beforehand, so a status
// gained or lost during the flash shows correctly. Silhouettes also flash red, then return to
// black.
engine::Task<> flashColour(Gladiator& g) {
    co_await engine::delay(0.05);
    g.setModulate(RED);
    co_await engine::delay(0.05);
    restoreDefaultColour(g);
}

}  // namespace game::routines
