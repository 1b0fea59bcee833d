/*
 * Runs single attacks by the hero against the enemy and checks the hit roll, the defence, the
 * animation, the projectile and the moment the round ends. The tests decide the outcome by writing
 * the enemy's dice roll before the attack: a roll at or below the hit chance lands, a higher one
 * is defended. The routines spread their work over later frames, so the world must be stepped
 * before results are read. What the arena was asked to do is read from splatArena, and the ends of
 * rounds are counted through the hero's roundComplete signal.
 */
#include "DamageTestWorld.h"
#include "game/battle/AttackFlow.h"

#include "game/battle/ActionDispatch.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/Animations.h"
#include "game/tomes/DamageTypes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"

namespace game::test {

namespace {
using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using DL = DamageTypes::damageLevels;
using A = Animations::animNames;
}  // namespace

// A routine's own on-hit effect, as a test hands one to the attack.
static int hitsCounted = 0;
// A plain function can capture nothing, so its count lives at file level and survives from test to
// test. The timing test raises it too, so a test that reads it must reset it first.
static void countHit(Gladiator&) { ++hitsCounted; }

// The hero attacks the enemy; both start bare.
class AttackTest : public DamageTestWorld {
protected:
    // The base SetUp has to come first, since the lines after it use the hero and the enemy. Both
    // get full essence, because an empty pool changes the hit roll and would blur tests that are
    // about something else.
    void SetUp() override {
        DamageTestWorld::SetUp();
        startBare();
        for (Gladiator* g : {hero, enemy}) {
            GladiatorObject& r = *g->myGladiatorObject;
            r.maxEssence = r.currentEssence = 100;
        }
        hero->roundComplete.connect(hero, [this](bool) { ++roundsEnded; });
    }
    // Adds the item, marks it as equipped, then has the inventory refresh its equipped items and
    // armour values, in that order. Items worn earlier stay on, so a test that swaps gear must
    // take the old pieces off itself.
    InventoryItemPtr wear(Gladiator* g, std::int64_t id) {
        auto& inv = *g->myGladiatorObject->myInventory;
        auto item = inv.addItemToInventoryByID(id);
        item->itemEquipped = true;
        inv.updateEquippedItems();
        inv.tallyArmourValues();
        return item;
    }
    // The chance is computed and not written as a number, so the rows that use it, such as a roll
    // of base + 1, stay on the right side of the limit when the skill's balance changes.
    int baseChance(std::int64_t skillID) {
        return TomeOfSkills::getSkillHitChance(*skillOf(hero, skillID), *hero->myGladiatorObject,
                                               enemy->myGladiatorObject.get(), true)
            .first;
    }
    // Starts the attack below the action entry, so nothing is logged on this path. Both round
    // flags are cleared first, so that a second attack in the same test can report its end as the
    // first one did.
    void attack(std::int64_t skillID) {
        hero->currentSkill = skillOf(hero, skillID);
        hero->roundCompleteFlag = false;
        hero->processingRoundComplete = false;
        routines::calculateAttackSuccess(*hero);
    }
    int roundsEnded = 0;
};

TEST_F(AttackTest, TheHitRollAndItsPreview) {
    const int base = baseChance(S::ATTACK_MEDIUM);
    ASSERT_GT(base, 0);
    // With a base below 80, a roll of 90 would normally be defended, so the row without essence
    // shows that lowering it to 20 is what makes it land. It also keeps base + 20 under 100: a
    // base of 60 shows 80.
    ASSERT_LT(base, 80);
    struct Case {
        std::int64_t roll;
        bool noEssence;
        bool impervious;
        bool outOfRange;
        int shown;
        std::int64_t rollAfter;
        bool defended;
        const char* why;
    };
    const Case cases[] = {
        {base, false, false, false, base, base, false, "a roll equal to the chance lands"},
        {base + 1, false, false, false, base, base + 1, true, "one above is defended"},
        {90, true, false, false, std::min(base + 20, 100), 20, false, "no essence: roll at most 20, +20 shown"},
        {10, true, false, false, std::min(base + 20, 100), 10, false, "a low roll stays"},
        {1, false, true, false, 0, 100, true, "impervious: always defended, the die shows 100"},
        {1, false, false, true, base, 1, true, "a melee skill out of range fizzles"},
    };
    auto melee = skillOf(hero, S::ATTACK_MEDIUM);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& e = *enemy->myGladiatorObject;
        e.myStatusEffects->clearAllStatusEffects();
        e.currentEssence = c.noEssence ? 0 : 100;
        if (c.impervious) bear(e, SE::IMPERVIOUS);
        // Being out of range takes two things together: an arena that says the fighters are not in
        // melee, and a skill whose range is melee alone.
        splatArena.melee = !c.outOfRange;
        melee->skillRange = c.outOfRange ? "melee" : "meleeAndRanged";
        enemy->diceRoll = c.roll;
        const auto [shown, why] = routines::checkDefended(*hero, true, melee);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(enemy->diceRoll, c.rollAfter) << "the preview moves the roll as the real roll does";
        if (c.noEssence) {
            EXPECT_TRUE(why.ends_with(" : +100"));
        }
        EXPECT_EQ(hero->missesInARow + hero->hitsInARow, 0) << "the preview counts no streak";

        // The preview has already changed the roll, for example from 90 to 20, so it is set again
        // to let the real roll start from the same number.
        enemy->diceRoll = c.roll;
        hero->currentSkill = melee;
        routines::checkDefended(*hero);
        world->stepFrames(2);
        EXPECT_EQ(hero->hitsInARow, c.defended ? 0 : 1);
        EXPECT_EQ(hero->missesInARow, c.defended ? 1 : 0);
        // Streaks are cleared for the next row, whose preview check expects both to be zero.
        hero->hitsInARow = hero->missesInARow = 0;
    }
}

TEST_F(AttackTest, StreaksCountPhysicalHitsOnly) {
    auto& e = *enemy->myGladiatorObject;
    e.currentEssence = 100;
    enemy->diceRoll = 1;
    for (int i = 0; i < 3; ++i) {
        hero->currentSkill = skillOf(hero, S::ATTACK_MEDIUM);
        routines::checkDefended(*hero);
        world->stepFrames(2);
    }
    EXPECT_EQ(hero->hitsInARow, 3);
    // The spell goes in as an argument with a roll of 1 that lands. Neither streak may move, so
    // the three hits counted before it must still stand.
    auto spell = skillOf(hero, S::ATTACK_MEDIUM);
    spell->element = "fire";
    routines::checkDefended(*hero, spell);
    world->stepFrames(2);
    EXPECT_EQ(hero->hitsInARow, 3) << "a landed spell leaves the streak";
    EXPECT_EQ(hero->missesInARow, 0);
    // A roll of 100 is defended. One physical miss wipes the whole hit streak and starts the miss
    // streak at 1.
    enemy->diceRoll = 100;
    routines::checkDefended(*hero);
    world->stepFrames(2);
    EXPECT_EQ(hero->hitsInARow, 0);
    EXPECT_EQ(hero->missesInARow, 1);
}

TEST_F(AttackTest, DefenceAnswersByElementAndGear) {
    struct Case {
        std::string_view element;
        std::int64_t gear;  // 0: none
        bool outOfRange;
        std::string_view kind;
        std::string_view anim;
        bool blocked;
    };
    // Gear decides the answer for physical attacks only: item 7001 blocks one, yet the same item
    // leaves sonic ignored and fire resisted, without a block. Out of range the defender stays
    // idle and the attack counts as dodged.
    const Case cases[] = {
        {"physical", 7001, false, DL::BLOCKED, A::SHIELD_BLOCK_QUICK, true},
        {"physical", 10401, false, DL::DODGED, "DefendTorso1", false},
        {"physical", 0, false, DL::PARRIED, "DefendTorso1", false},
        {"none", 0, false, DL::PARRIED, "DefendTorso1", false},
        {"physical", 0, true, DL::DODGED, A::IDLE, false},
        {"sonic", 7001, false, DL::IGNORED, "DefendTorso1", false},
        {"fire", 7001, false, DL::RESISTED, "DefendTorso1", false},
    };
    hero->attackArea = "torso";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + std::string(c.kind));
        auto& inv = *enemy->myGladiatorObject->myInventory;
        // Gear from the row before is taken off first; a piece still worn would decide this row's
        // answer.
        for (const auto& item : inv.invItems) item->itemEquipped = false;
        inv.updateEquippedItems();
        if (c.gear) wear(enemy, c.gear);
        enemy->shieldBlockedAttack = false;
        splatArena.melee = !c.outOfRange;
        splatArena.splats.clear();
        auto skill = skillOf(hero, S::ATTACK_MEDIUM);
        skill->element = std::string(c.element);
        skill->skillRange = c.outOfRange ? "melee" : "meleeAndRanged";
        routines::doDefend(*enemy, skill);
        EXPECT_EQ(enemy->currentAnimName, c.anim);
        EXPECT_EQ(enemy->shieldBlockedAttack, c.blocked);
        ASSERT_EQ(splatArena.splats.size(), 1U);
        EXPECT_EQ(splatArena.splats.front().splat.level, c.kind);
        EXPECT_EQ(splatArena.splats.front().splat.value, 0);
    }
}

TEST_F(AttackTest, ABowShootsAndTheLandingEndsTheRound) {
    // Item 10401 makes the medium attack a bow shot. The animation is checked after three frames,
    // while the projectile, the damage and the end of the round need the longer wait.
    wear(hero, 10401);
    enemy->diceRoll = 1;
    attack(S::ATTACK_MEDIUM);
    world->stepFrames(3);
    EXPECT_EQ(hero->currentAnimName, A::ATTACK_BOW);
    world->advanceSeconds(1.5);
    EXPECT_EQ(splatArena.projectiles, 1);
    EXPECT_LT(enemy->myGladiatorObject->currentHealth, 1000) << "the landing resolved the hit";
    EXPECT_EQ(roundsEnded, 1);
}

TEST_F(AttackTest, ThrowingWithoutAWeaponIsRefused) {
    attack(S::THROW_WEAPON);
    world->advanceSeconds(1.0);
    EXPECT_EQ(splatArena.commandBars, 1) << "the player chooses again at once";
    EXPECT_EQ(splatArena.projectiles, 0);
    EXPECT_EQ(hero->missesInARow + hero->hitsInARow, 0) << "no hit roll";
    EXPECT_EQ(roundsEnded, 0);

    // The second half repeats the throw with a weapon in hand, which shows that the refusal came
    // from the empty hand. The projectile count was still 0, so 1 can only be this throw.
    wear(hero, 10001);
    enemy->diceRoll = 1;
    attack(S::THROW_WEAPON);
    world->advanceSeconds(1.5);
    EXPECT_EQ(splatArena.projectiles, 1) << "a held weapon flies";
    EXPECT_FALSE(hero->weaponNode->isVisible());
    EXPECT_EQ(roundsEnded, 1);
}

TEST_F(AttackTest, ARefusedThrowWritesNoFightLogLine) {
    // Goes through doAction and not the fixture's attack, because the log line is written on that
    // path.
    routines::doAction(*hero, S::THROW_WEAPON);
    world->advanceSeconds(1.0);
    EXPECT_TRUE(splatArena.logged.empty()) << "refused before the action entry logs it";
    EXPECT_EQ(splatArena.projectiles, 0);

    wear(hero, 10001);
    routines::doAction(*hero, S::THROW_WEAPON);
    // No frame has been stepped since doAction, so the line must be logged during the call itself
    // and not when the weapon lands.
    ASSERT_EQ(splatArena.logged.size(), 1u) << "a held weapon is thrown and logged";
    EXPECT_EQ(splatArena.logged[0].skillID, S::THROW_WEAPON);
}

TEST_F(AttackTest, ALostArmStrikesWithWhatIsLeft) {
    struct Case {
        bool weaponArm, shieldArm, frontLeg, backLeg;
        std::string_view anim;
    };
    // Each row takes away the limb the row before struck with. The order is shield arm, back leg,
    // front leg and at last the head, so a fighter with no limbs can still attack.
    const Case cases[] = {
        {true, false, false, false, A::ATTACK_SHIELD_ARM},
        {true, true, false, false, A::KICK_BACK},
        {true, true, false, true, A::KICK_FRONT},
        {true, true, true, true, A::HEADBUTT},
    };
    // A roll of 100 means each blow is defended; the choice of strike does not depend on a hit.
    enemy->diceRoll = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        auto& h = *hero->myGladiatorObject;
        h.lostWeaponArm = c.weaponArm;
        h.lostShieldArm = c.shieldArm;
        // The flags for both arms and both legs are stored apart from the single ones, so they
        // have to be set to match by hand.
        h.lostBothArms = c.weaponArm && c.shieldArm;
        h.lostFrontLeg = c.frontLeg;
        h.lostBackLeg = c.backLeg;
        h.lostBothLegs = c.frontLeg && c.backLeg;
        attack(S::ATTACK_MEDIUM);
        world->stepFrames(2);
        EXPECT_EQ(hero->currentAnimName, c.anim);
        world->advanceSeconds(1.5);
    }
}

TEST_F(AttackTest, TheRoundEndsAQuarterSecondAfterTheBlowOrLaterWithACallback) {
    struct Case {
        std::int64_t defenceRoll;
        bool callback;
        int frames;  // from the attack to the round's report
        // The three delays add up to 0.7 s, which is 42 frames at 60 a second, and the idle frame
        // makes 43. A callback adds 1.5 s, or 90 frames, for 133.
        const char* why;
    } cases[] = {
        // One idle frame for the roll, 0.25 s swing, 0.25 s after the blow, the round's 0.2 s.
        {1, false, 43, "a landed strike"},
        {100, false, 43, "a miss keeps the same time"},
        {1, true, 133, "a named callback waits 1.5 s more"},
        {100, true, 133, "even when it misses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        roundsEnded = 0;
        // Written in each row, with null for none, so that a callback from an earlier row cannot
        // lengthen this one.
        hero->nextFunctionAfterAttack = c.callback ? &countHit : nullptr;
        hero->tempSpiritAmt = 0;
        enemy->diceRoll = c.defenceRoll;
        attack(S::ATTACK_MEDIUM);
        int frames = 0;
        while (roundsEnded == 0 && frames < 300) {
            world->stepFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        // Another second lets whatever still runs from this attack settle before the next row
        // starts counting.
        world->stepFrames(60);
    }
}

TEST_F(AttackTest, AnOnHitCallbackReplacesTheDamage) {
    hitsCounted = 0;
    int& called = hitsCounted;
    hero->nextFunctionAfterAttack = &countHit;
    enemy->diceRoll = 1;
    attack(S::ATTACK_MEDIUM);
    // At 0.6 s the blow has landed but the round is still open. With a callback it ends after 133
    // frames, about 2.2 s, so the further 1.7 s carries the test just past that point.
    world->advanceSeconds(0.6);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(enemy->myGladiatorObject->currentHealth, 1000) << "the callback deals its own damage";
    EXPECT_EQ(roundsEnded, 0) << "a named callback waits 1.5 s more";
    world->advanceSeconds(1.7);
    EXPECT_EQ(roundsEnded, 1);

    hero->nextFunctionAfterAttack = &countHit;
    enemy->diceRoll = 100;
    attack(S::ATTACK_MEDIUM);
    // Waits 150 frames, longer than the 133 a round with a callback takes, so a late call would
    // have been counted by now.
    world->advanceSeconds(2.5);
    EXPECT_EQ(called, 1) << "a miss never calls it";
}

}  // namespace game::test
