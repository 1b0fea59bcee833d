/*
 * Drives healing, essence changes, potions and body tints on the hero, and reads the outcome from
 * the record, the recording arena and the audio play log. Potions go through the fighter's current
 * skill, while heals and essence changes are also called directly. Several tests build on the
 * state left by their earlier steps, so the order of the calls matters. Delayed effects show only
 * after the world has been advanced.
 */
#include "DamageTestWorld.h"
#include "game/battle/Healing.h"

#include "game/characters/SkillSystem.h"
#include "game/tomes/Animations.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

namespace game::test {

namespace {
using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
}  // namespace

class HealingTest : public DamageTestWorld {
protected:
    void SetUp() override {
        DamageTestWorld::SetUp();
        // 100 out of 2000 leaves room for the largest potion without touching the maximum, and
        // something to lose as well.
        pools(*hero->myGladiatorObject, 2000, 100, 2000, 100);
    }
    // Drinks the potion of that skill as the item use hands it on.
    void drink(std::int64_t potion) {
        // doPotionEffect takes no potion as an argument; it goes by currentSkill, so that has to
        // be set first.
        hero->currentSkill = skillOf(hero, potion);
        routines::doPotionEffect(*hero);
    }
};

TEST_F(HealingTest, PotionsRestoreTheirAmounts) {
    struct Case {
        std::int64_t potion;
        double health;
        double essence;
    };
    // The numbers are totals from a start of 100: the four sizes add 100, 200, 400 and 800 to one
    // pool and leave the other alone. The strength potion restores neither.
    const Case cases[] = {
        {S::DRINK_SMALL_HEALTH_POTION, 200, 100},    {S::DRINK_MEDIUM_HEALTH_POTION, 300, 100},
        {S::DRINK_LARGE_HEALTH_POTION, 500, 100},    {S::DRINK_HUGE_HEALTH_POTION, 900, 100},
        {S::DRINK_SMALL_ESSENCE_POTION, 100, 200},   {S::DRINK_MEDIUM_ESSENCE_POTION, 100, 300},
        {S::DRINK_LARGE_ESSENCE_POTION, 100, 500},   {S::DRINK_HUGE_ESSENCE_POTION, 100, 900},
        {S::DRINK_STRENGTH_POTION, 100, 100},
    };
    auto& g = *hero->myGladiatorObject;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.potion);
        g.currentHealth = 100;
        g.currentEssence = 100;
        splatArena.splats.clear();
        drink(c.potion);
        EXPECT_EQ(g.currentHealth, c.health);
        EXPECT_EQ(g.currentEssence, c.essence);
        // A potion that moves neither pool must show no splat, so the expected count comes from
        // the case's own numbers.
        const bool restores = c.health != 100 || c.essence != 100;
        ASSERT_EQ(splatArena.splats.size(), restores ? 1U : 0U);
        if (restores) {
            const auto& splat = splatArena.splats.front().splat;
            // A potion fills one pool only, so a change in health is enough to tell which texture
            // and which amount to expect.
            EXPECT_EQ(splat.splatTex, c.health != 100 ? "healingSplat" : "essenceSplat");
            EXPECT_EQ(splat.value, c.health != 100 ? c.health - 100 : c.essence - 100);
            EXPECT_TRUE(splat.level.empty());
        }
    }
}

TEST_F(HealingTest, HealingFollowsTheRecordsRules) {
    auto& g = *hero->myGladiatorObject;
    routines::doHeal(*hero, 30);
    EXPECT_EQ(g.currentHealth, 130);
    EXPECT_TRUE(played("GainHealth"));
    ASSERT_EQ(splatArena.splats.size(), 1U);
    EXPECT_EQ(splatArena.splats.back().splat.element, "physical") << "no skill heals as physical";

    // The effect stays for the rest of the test: 30 heals 60 here, and the blood magic below turns
    // 10 into 20, from 190 to 210.
    bear(g, SE::GALVANIZED);
    routines::doHeal(*hero, 30, nullptr, "EXCELSIOR");
    EXPECT_EQ(g.currentHealth, 190) << "galvanized doubles a heal";
    EXPECT_EQ(splatArena.splats.back().splat.text, "excelsior") << "the text shows in lower case";

    routines::doHeal(*hero, 10, nullptr, "BLOOD_MAGIC");
    EXPECT_EQ(g.currentHealth, 210);
    EXPECT_EQ(splatArena.splats.size(), 2U) << "blood magic heals without a splat";

    g.currentHealth = 1995;
    // Doubled to 60 this would reach 2055, so the cap takes off 55.
    routines::doHeal(*hero, 30);
    EXPECT_EQ(g.currentHealth, 2000) << "never above the maximum";
}

// The potion's heal is replaced as a whole: health stays at 100 with no splat, and the poison's
// own sound, effect, animation and green tint appear instead.
TEST_F(HealingTest, APoisonedFighterCannotHeal) {
    auto& g = *hero->myGladiatorObject;
    bear(g, SE::POISONED);
    drink(S::DRINK_LARGE_HEALTH_POTION);
    EXPECT_EQ(g.currentHealth, 100);
    EXPECT_TRUE(splatArena.splats.empty());
    EXPECT_TRUE(played("Poisoned"));
    EXPECT_FALSE(played("GainHealth"));
    ASSERT_EQ(splatArena.effects.size(), 1U);
    EXPECT_EQ(splatArena.effects.front().first, SpecialFX::effects::POISONED);
    EXPECT_EQ(hero->currentAnimName, Animations::animNames::POISONED);
    EXPECT_EQ(hero->getModulate(), engine::Color::fromBytes(173, 255, 47));
}

TEST_F(HealingTest, EssenceChangesAreClampedAndShownFirst) {
    auto& g = *hero->myGladiatorObject;
    struct Case {
        double amt;
        double start;
        double expected;
        bool sound;
        const char* why;
    };
    const Case cases[] = {
        {50, 100, 150, true, "a gain"},
        {-40, 100, 60, false, "a loss plays nothing"},
        {-500, 100, 0, false, "never below 0"},
        {5000, 100, 2000, true, "never above the maximum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g.currentEssence = c.start;
        // Both logs are cleared for each case, or the gain's sound would still be found when the
        // loss is checked.
        engine::AudioMixer::get().clearPlayLog();
        splatArena.splats.clear();
        routines::doChangeEssence(*hero, c.amt);
        EXPECT_EQ(g.currentEssence, c.expected);
        EXPECT_EQ(played("GainEssence"), c.sound);
        ASSERT_EQ(splatArena.splats.size(), 1U);
        // A loss of 500 from 100 takes only 100, but the splat still says -500.
        EXPECT_EQ(splatArena.splats.front().splat.value, c.amt) << "the splat shows the asked amount";
        EXPECT_EQ(splatArena.splats.front().splat.element, "essence");
    }
    routines::doChangeEssence(*hero, -10, skillOf(hero, S::ATTACK_MEDIUM).get(), false);
    // The count is still the one splat of the last case.
    EXPECT_EQ(splatArena.splats.size(), 1U) << "asked for no splat";
}

TEST_F(HealingTest, TheOtherPotions) {
    auto& g = *hero->myGladiatorObject;
    auto& skills = *g.mySkills;
    // The skill is learnt first if need be and given a cooldown, so there is something for the
    // potion to clear.
    skillOf(hero, S::BARBARIAN_STORM)->cooldown = 3;
    drink(S::DRINK_COOLDOWN_POTION);
    EXPECT_EQ(skills.getSkill(S::BARBARIAN_STORM)->cooldown, 0);

    hero->tempSpiritAmt = 0;
    drink(S::DRINK_SPIRIT_POTION);
    EXPECT_EQ(hero->tempSpiritAmt, 50);
    EXPECT_TRUE(played("SpiritBarInspired"));

    g.myStatusEffects->addStatusEffectByName(SE::STUNNED, true, 1, 3);
    drink(S::DRINK_PURIFICATION_POTION);
    EXPECT_TRUE(played("Purify"));
    EXPECT_GT(g.myStatusEffects->checkForStatusEffect(SE::STUNNED), 0) << "the purification waits 0.5 s";
    // 0.55 s is just past the 0.5 s delay; the check before it shows that the effect is not
    // removed at once.
    world->advanceSeconds(0.55);
    EXPECT_EQ(g.myStatusEffects->checkForStatusEffect(SE::STUNNED), 0);

    g.currentSpirit = 10;
    // The spirit potion left 50 here, which would hide the 25 this potion gives.
    hero->tempSpiritAmt = 0;
    drink(S::DRINK_TRANQUILITY_POTION);
    world->advanceSeconds(0.55);
    EXPECT_EQ(g.currentSpirit, 0) << "the spirit starts afresh";
    EXPECT_EQ(hero->tempSpiritAmt, 25);
}

TEST_F(HealingTest, TintsFollowTheFirstTellingEffect) {
    auto& g = *hero->myGladiatorObject;
    routines::restoreDefaultColour(*hero);
    EXPECT_EQ(hero->getModulate(), engine::Color{});
    bear(g, SE::POISONED);
    // Immolated is added second and still decides the colour, so the choice follows a fixed order
    // of effects. Here poison came first and loses.
    bear(g, SE::IMMOLATED);
    routines::restoreDefaultColour(*hero);
    EXPECT_EQ(hero->getModulate(), engine::Color::fromBytes(255, 69, 0)) << "immolated comes before poisoned";
    routines::flashColour(*hero);
    // Four frames in, the fighter is pure red; four frames later it is back to the immolated tint
    // and not to the plain colour.
    world->stepFrames(4);
    EXPECT_EQ(hero->getModulate(), engine::Color::fromBytes(255, 0, 0));
    world->stepFrames(4);
    EXPECT_EQ(hero->getModulate(), engine::Color::fromBytes(255, 69, 0));
}

}  // namespace game::test
