// The species specials' and the holy skills' own numbers, each row an exact outcome: what their
// blows take and give back, how far they seize, hurl and carry, which limbs the common roll
// takes, the amounts and durations of the effects they pass on, and the spirit they tally.

#include "SkillRoutineWorld.h"

#include "game/battle/HolyRoutines.h"
#include "game/battle/SpeciesRoutines.h"
#include "game/characters/SkillRoutineKit.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include <algorithm>
#include <cmath>

namespace game::test {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;

}  // namespace

class SpeciesNumbersTest : public SkillRoutineWorld {
protected:
    void SetUp() override {
        SkillRoutineWorld::SetUp();
        // The enemy's armour is gone, so a blow is never turned into a sundering.
        for (const auto& item : foe().myInventory->invItems) item->itemCurrentArmour = 0;
        foe().myInventory->tallyArmourValues();
        // Neither falls to the largest blow, and the striker has room to heal.
        me().maxHealth = 5000;
        me().currentHealth = 1000;
        foe().maxHealth = foe().currentHealth = 4000;
    }
    void use(std::int64_t id) { hero->currentSkill = skillOf(hero, id); }
    // Steps frame by frame until the fighter has been set moving; false when it never is.
    bool stepUntilMoving(Gladiator* g, int limit = 120) {
        for (int f = 0; f < limit; ++f) {
            if (g->movementLeft > 0) return true;
            world->stepFrames(1);
        }
        return g->movementLeft > 0;
    }
    // What the enemy's damage splats showed lost (the effects a blow leaves may renew the
    // maxima, and with them the health, afterwards).
    double shownLoss() const {
        double lost = 0;
        for (const auto& s : routineArena.splats)
            if (s.fighter == enemy && s.splat.splatTex == "dmg") lost += s.splat.value;
        return lost;
    }
    static const StatusEffect* effectOn(Gladiator* g, std::string_view kind) {
        return g->myGladiatorObject->myStatusEffects->getStatusEffectObject(kind);
    }
};

// A special's blow hands the enemy's intake a share of the enemy's maximum health (or a set
// amount), and the feeding blows heal the striker by the amount a second later. The reference
// is the same intake handed the rule's amount in the same state.
TEST_F(SpeciesNumbersTest, TheBlowsTakeTheirShareAndFeedTheStriker) {
    struct Case {
        std::int64_t id;
        OnHit blow;
        double percentOfEnemy;  // 0: the fixed amount
        double amount;
        double healed;  // < 0: a quarter of the enemy's maximum health
        const char* why;
    };
    const Case cases[] = {
        {S::ANCESTRAL_WARCRY, &routines::doAncestralWarcried, 20, 0, 0, "the warcry's spirit blow: a fifth"},
        {S::OCCULT_AURA, &routines::doOccultAurad, 20, 0, 0, "the occult aura's spirit blow: a fifth"},
        {S::WRATH_OF_ELITIA, &routines::doWrathOfElitiad, 30, 0, 0, "the wrath on the unarmoured: 30 %"},
        {S::LIMB_FROM_LIMB, &routines::doLimbFromLimbed, 20, 0, 0, "after the limbs: a fifth"},
        {S::HOG_HACK, &routines::doHogHacked, 25, 0, -1, "the hog hack: a quarter, healed back"},
        {S::NEUTRON_COLLISION, &routines::doNeutronCollisioned, 0, 1000, 200, "1000, a fifth healed back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        const double amount = c.percentOfEnemy > 0 ? skillkit::percentOf(foe().maxHealth, c.percentOfEnemy) : c.amount;
        const double healed = c.healed < 0 ? skillkit::percentOf(foe().maxHealth, 25) : c.healed;
        use(c.id);
        c.blow(*hero);
        world->advanceSeconds(2.5);
        const double lost = shownLoss();
        EXPECT_EQ(me().currentHealth, 1000 + healed);

        TearDown();
        SetUp();
        use(c.id);
        skillkit::hurtEnemy(*hero, amount);
        world->advanceSeconds(2.5);
        EXPECT_GT(lost, 0);
        EXPECT_EQ(lost, shownLoss());
    }
}

// The wrath and the neutron collision seize the enemy 10 in front of the striker, then hurl it by
// their base (24, 34) and the striker's knockback power; Mountain Air pushes by 15 and half an
// intellect point. A push of p sets the enemy off at p a step for 20 + 2p steps.
TEST_F(SpeciesNumbersTest, TheSpecialsSeizeAndHurlByTheirNumbers) {
    struct Case {
        std::int64_t id;
        engine::Task<> (*routine)(Gladiator&);
        double intellect;
        double base;  // with the knockback power added; < 0: no power, the push itself
        const char* why;
    };
    const Case cases[] = {
        {S::WRATH_OF_ELITIA, &routines::doWrathOfElitia, 0, 24, "the wrath: 24 and the power"},
        {S::NEUTRON_COLLISION, &routines::doNeutronCollision, 0, 34, "the collision: 34 and the power"},
        {S::MOUNTAIN_AIR, &routines::doMountainAir, 0, -15, "mountain air without intellect: 15"},
        {S::MOUNTAIN_AIR, &routines::doMountainAir, 50, -40, "half an intellect point more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        use(c.id);
        me().totalIntellect = c.intellect;
        const double push = c.base < 0 ? -c.base : std::clamp(c.base + me().getKnockbackPower(foe()), 1.0, 100.0);
        const double heroX = hero->getPosition().x;
        (void)c.routine(*hero);
        if (c.base >= 0) {
            world->stepFrames(15);  // past the seizing at 0.2 s, before the hurl at 0.3 s
            EXPECT_DOUBLE_EQ(enemy->getPosition().x, heroX + 10);
        }
        ASSERT_TRUE(stepUntilMoving(enemy));
        EXPECT_DOUBLE_EQ(enemy->velocity.x, push) << "away from the striker, on its right";
        EXPECT_EQ(enemy->movementLeft, 20 + 2 * static_cast<std::int64_t>(push));
    }
}

// The hog hack leaps at 20 a step for 20 steps and strikes only within 1.2 melee ranges; Fleet
// Foot carries the fighter back at 40 a step for 12 and 0.4 an agility point, rounded up, at
// most 56 steps.
TEST_F(SpeciesNumbersTest, TheHogHackAndFleetFootMoveByTheirNumbers) {
    use(S::HOG_HACK);
    (void)routines::doHogHack(*hero);
    EXPECT_DOUBLE_EQ(hero->velocity.x, 20);
    EXPECT_EQ(hero->movementLeft, 20);

    struct Reach {
        double distance;
        bool strikes;
        const char* why;
    };
    const double range = ArenaServices::baseMeleeRange;
    for (const Reach& c : {Reach{range * 1.2 - 5, true, "just within 1.2 ranges"},
                           Reach{range * 1.2 + 5, false, "just beyond"}}) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        for (Gladiator* g : {hero, enemy}) g->myGladiatorObject->weaponReach = 0;
        enemy->setPosition({static_cast<float>(START_X + c.distance), 620});
        // Frozen, the fighter barely moves, so the distance stays the case's.
        bear(me(), SE::FROZEN);
        use(S::HOG_HACK);
        (void)routines::doHogHack(*hero);
        world->stepFrames(30);
        EXPECT_EQ(hero->hitsInARow + hero->missesInARow > 0, c.strikes);
    }

    struct Carry {
        double agility;
        std::int64_t steps;
        const char* why;
    };
    for (const Carry& c : {Carry{0, 12, "no agility: 12"}, Carry{50, 32, "0.4 an agility point"},
                           Carry{33, 26, "25.2 rounded up"}, Carry{200, 56, "never more than 56"}}) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        use(S::FLEET_FOOT);
        me().totalAgility = c.agility;
        (void)routines::doFleetFoot(*hero);
        ASSERT_TRUE(stepUntilMoving(hero));
        EXPECT_DOUBLE_EQ(hero->velocity.x, -40) << "away from the enemy";
        EXPECT_EQ(hero->movementLeft, c.steps);
    }
}

// Limb from Limb takes what the common roll says: 100 the head, 99 the torso, 90 to 98 both arms,
// 80 to 89 both legs, 50 to 79 one leg, below 50 one arm.
TEST_F(SpeciesNumbersTest, LimbFromLimbTakesByTheCommonRollsBands) {
    enum class Lost { HEAD, TORSO, BOTH_ARMS, BOTH_LEGS, ONE_LEG, ONE_ARM };
    struct Case {
        std::int64_t roll;
        Lost lost;
    };
    const Case cases[] = {
        {100, Lost::HEAD},     {99, Lost::TORSO},    {98, Lost::BOTH_ARMS}, {90, Lost::BOTH_ARMS},
        {89, Lost::BOTH_LEGS}, {80, Lost::BOTH_LEGS}, {79, Lost::ONE_LEG},  {50, Lost::ONE_LEG},
        {49, Lost::ONE_ARM},   {1, Lost::ONE_ARM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        TearDown();
        SetUp();
        GlobalVars::get().settings().allowLimbLoss = true;
        ai->commonRoll = c.roll;
        use(S::LIMB_FROM_LIMB);
        routines::doLimbFromLimbed(*hero);
        world->stepFrames(10);
        const GladiatorObject& f = foe();
        const int legs = int{f.lostFrontLeg} + int{f.lostBackLeg};
        const int arms = int{f.lostWeaponArm} + int{f.lostShieldArm};
        EXPECT_EQ(f.lostHead, c.lost == Lost::HEAD);
        EXPECT_EQ(f.lostTorso, c.lost == Lost::TORSO);
        EXPECT_EQ(arms, c.lost == Lost::BOTH_ARMS ? 2 : c.lost == Lost::ONE_ARM ? 1 : 0);
        EXPECT_EQ(legs, c.lost == Lost::BOTH_LEGS ? 2 : c.lost == Lost::ONE_LEG ? 1 : 0);
    }
}

// The effects the specials leave, by amount and duration: the rock's healing (40 for 4 rounds)
// and the parasite's gift of the biter's own afflictions (1 for 9 rounds each).
TEST_F(SpeciesNumbersTest, TheEffectsPassedOnHaveTheirAmountAndDuration) {
    perform(S::ROCK_OF_AGES);
    ASSERT_GT(framesToReport(200), 0);
    const StatusEffect* healing = effectOn(hero, SE::HEALING);
    ASSERT_NE(healing, nullptr);
    EXPECT_EQ(healing->amt, 40);
    EXPECT_EQ(healing->cooldownMax, 4);
    EXPECT_FALSE(healing->negativeEffect);

    TearDown();
    SetUp();
    for (std::string_view kind : {SE::SCARED, SE::SLOWED}) me().myStatusEffects->addStatusEffectByName(kind, true, 5, 5);
    use(S::PARASITIC_BITE);
    routines::doParasiticBitten(*hero);
    for (std::string_view kind : {SE::SCARED, SE::SLOWED}) {
        SCOPED_TRACE(kind);
        const StatusEffect* passed = effectOn(enemy, kind);
        ASSERT_NE(passed, nullptr);
        EXPECT_EQ(passed->amt, 1);
        EXPECT_EQ(passed->cooldownMax, 9);
        EXPECT_TRUE(passed->negativeEffect);
    }
}

// The holy heal adds 25 to the round's spirit tally and heals the holy amount; the smite's blow
// hands the intake the holy amount; the grave pact takes 10000 off the tally, so the spirit falls
// to its floor at the round's end.
TEST_F(SpeciesNumbersTest, TheHolySkillsAndTheGravePactTallyTheSpiritAndHealByTheirAmounts) {
    perform(S::HOLY_HEAL);
    world->stepFrames(5);
    EXPECT_EQ(hero->tempSpiritAmt, 25);
    const double holy = me().getHolyAmt();
    ASSERT_GT(holy, 0);
    world->advanceSeconds(1.2);
    EXPECT_EQ(me().currentHealth, 1000 + holy);

    TearDown();
    SetUp();
    perform(S::GRAVE_PACT);
    world->stepFrames(5);
    EXPECT_EQ(hero->tempSpiritAmt, -10000);

    TearDown();
    SetUp();
    use(S::HOLY_SMITE);
    routines::doHolySmoten(*hero);
    world->advanceSeconds(1);
    const double lost = shownLoss();
    TearDown();
    SetUp();
    use(S::HOLY_SMITE);
    skillkit::hurtEnemy(*hero, me().getHolyAmt());
    world->advanceSeconds(1);
    EXPECT_GT(lost, 0);
    EXPECT_EQ(lost, shownLoss());
}

}  // namespace game::test
