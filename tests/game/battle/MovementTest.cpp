/*
 * Drives two fighters through walks, knockbacks, jumps, spike hits and chasm edges in fixed steps,
 * and checks where they end up, what they play and whose round ends. The fixture ties both
 * fighters and the computer player to one arena whose hazards the test controls, and counts round
 * reports. A typical test places the fighters, starts a move, steps until it stops, then steps on
 * so the delayed report can arrive. Fighters and counters live through a whole test, so each table
 * must put back what its previous row changed. Sixty steps make one second.
 */
#include "BattleTestWorld.h"

#include "engine/audio/AudioMixer.h"

#include "game/battle/ComputerOpponent.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/JumpDirection.h"
#include "game/characters/SkillSystem.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include <cmath>

namespace game::test {

namespace {

// The fighters' screen with the floor's bounds and hazards under the test's hand.
struct HazardArena : RecordingArena {
    std::vector<bool> spikeTicks;  // forceDown of every tick of the spike clock
    std::vector<Gladiator*> spikesTouch;
    int savesAsked = 0;

    // Logs the tick and lowers the spikes when forced, but does not raise them: a test that wants
    // them up sets spikesUp itself.
    void updateHazardSpikes(bool forceDown) override {
        spikeTicks.push_back(forceDown);
        if (forceDown) spikesUp = false;
    }
    bool checkHitSpikes(Gladiator* fighter) override {
        // Contact ignores positions. A listed fighter is hit wherever it stands, as long as the
        // spikes are up.
        return spikesUp && std::find(spikesTouch.begin(), spikesTouch.end(), fighter) != spikesTouch.end();
    }
    // The test gives the verdict itself.
    void doD20BattleDice(std::optional<bool> specialMessage) override {
        // An optional without a value does not equal false, so a call that passes no message, or
        // true, is not counted as a save.
        if (specialMessage == false) ++savesAsked;
    }
};

}  // namespace

class MovementTest : public BattleTestWorld {
protected:
    void SetUp() override {
        // The base must run first, because the lines below already use the fighters, the computer
        // player and the world.
        BattleTestWorld::SetUp();
        screen.heroGladiator = hero;
        screen.enemyGladiator = enemy;
        screen.battleAI = ai;
        screen.arenaLeftX = 0;
        screen.arenaRightX = 2000;
        // The link is needed both ways: the screen knows the computer player, and the computer
        // player and both fighters know the screen.
        ai->arena = &screen;
        for (Gladiator* g : {hero, enemy}) {
            g->arena = &screen;
            g->myGladiatorObject->currentEssence = 500;
            g->myGladiatorObject->maxEssence = 500;
        }
        hero->myEnemyGladiator = enemy;
        enemy->myEnemyGladiator = hero;
        hero->isActiveGladiator = true;
        // Counts each report whatever its bool says. The counters are not reset between the rows
        // of a table, so tests that check them per row clear them.
        hero->roundComplete.connect(hero, [this](bool) { ++heroReports; });
        enemy->roundComplete.connect(enemy, [this](bool) { ++enemyReports; });
        world->stepFrames(60);  // both have entered combat and stand
    }

    // Puts both on the floor at y 620. The turn comes after both positions are set, since facing
    // depends on who stands on which side, and "forwards" then means towards the opponent.
    void place(double heroX, double enemyX) {
        hero->setPosition({static_cast<float>(heroX), 620});
        enemy->setPosition({static_cast<float>(enemyX), 620});
        ai->gladiatorsFaceEachOther();
    }

    // Fixed steps until the fighter stands still (or the limit); the steps it moved.
    int stepsUntilStill(Gladiator* g, int limit = 2000) {
        // Returns 0 for a fighter that is already still, and the limit for one that does not stop,
        // so a move that hangs shows up as a wrong count instead of an endless loop.
        int steps = 0;
        while (g->isMoving && steps < limit) {
            world->stepFrames(1);
            ++steps;
        }
        return steps;
    }

    // The position is a float widened to double, so whole numbers such as 1000 compare exactly
    // while computed positions need a tolerance.
    double x(const Gladiator* g) const { return g->getPosition().x; }

    HazardArena screen;
    int heroReports = 0;
    int enemyReports = 0;
};

TEST_F(MovementTest, WalksLastThirtyEightStepsAndSlowDownAtTheEnd) {
    // The four rows cross both directions with both sides: the sign of the motion depends on the
    // two together, not on either alone.
    struct Case {
        bool forwards;
        double heroX, enemyX;
        double direction;
        const char* why;
    } cases[] = {
        {true, 300, 1500, 1, "forwards from the left goes right"},
        {false, 800, 1500, -1, "backwards from the left goes left"},
        {true, 1500, 300, -1, "forwards from the right goes left"},
        {false, 800, 300, 1, "backwards from the right goes right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        place(c.heroX, c.enemyX);
        // The previous row's walk ended the round, so the round flags are cleared before the hero
        // acts again.
        hero->roundCompleteFlag = false;
        hero->processingRoundComplete = false;
        heroReports = 0;
        const double speed = hero->myGladiatorObject->getMoveSpeed();
        hero->doWalk(c.forwards);
        // Checked before any step: doWalk must set the velocity at once and not wait for the first
        // frame.
        EXPECT_DOUBLE_EQ(hero->velocity.x, c.direction * speed) << "the controller sees the motion";
        EXPECT_EQ(stepsUntilStill(hero), 38);
        EXPECT_EQ(hero->velocity.x, 0);
        double slowing = 0;
        // Of the 38 steps, 29 run at full speed and the last 9 each keep 0.9 of the step before.
        // The sum 0.9 + 0.81 + ... + 0.9^9 is about 5.51, so the walk covers about 34.51 times the
        // speed; a speed of 10 would give about 345.
        for (int k = 1; k <= 9; ++k) slowing += std::pow(0.9, k);
        EXPECT_NEAR(x(hero) - c.heroX, c.direction * speed * (29 + slowing), 0.01);
        // The report may come some steps after the stop. Expecting exactly one after 40 more steps
        // also catches a second report.
        world->stepFrames(40);
        EXPECT_EQ(heroReports, 1) << "the walk ends the round";
    }
}

TEST_F(MovementTest, WalkingIntoTheOpponentBouncesBack) {
    place(1000, 1240);
    hero->doWalk(true);
    // Starts far above any real distance, so if the hero did not move at all the closeRange check
    // below would fail. It is sampled after each step, as the smallest gap lies in the middle of
    // the motion.
    double closest = 1e9;
    for (int i = 0; i < 200 && hero->isMoving; ++i) {
        world->stepFrames(1);
        closest = std::min(closest, std::abs(x(enemy) - x(hero)));
    }
    EXPECT_LT(closest, ArenaServices::closeRange);
    EXPECT_GT(std::abs(x(enemy) - x(hero)), closest) << "bounced away from the opponent";
    EXPECT_FALSE(hero->forcedMovement);
    world->stepFrames(30);
    EXPECT_EQ(heroReports, 1);
}

TEST_F(MovementTest, KnockbacksPushAwayForTheirStepsWithoutEndingTheRound) {
    // The step count is 20 + 2 * amount with the amount held to 1..100: 200 counts as 100 and
    // gives 220, 10 gives 40, and 0.2 counts as 1 and gives 22.
    struct Case {
        double amount;
        int steps;
        const char* why;
    } cases[] = {
        {200, 220, "a push above 100 counts as 100"},
        {10, 40, "twenty steps and two for each unit"},
        {0.2, 22, "at least one unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        place(1000, 1400);
        heroReports = 0;
        hero->doKnockback(c.amount);
        EXPECT_LT(hero->velocity.x, 0) << "away from the opponent on the right";
        EXPECT_EQ(stepsUntilStill(hero), c.steps);
        EXPECT_LT(x(hero), 1000);
        world->stepFrames(30);
        // Being pushed is not the fighter's own move, so even 30 steps after it stops no report
        // may have come.
        EXPECT_EQ(heroReports, 0);
    }
    place(1000, 1400);
    // This check comes last because the flag stays set, and the rows above need a hero that can be
    // pushed.
    hero->myGladiatorObject->isTrainingDummy = true;
    hero->doKnockback(50);
    world->stepFrames(5);
    EXPECT_EQ(x(hero), 1000) << "the training dummy stands its ground";
}

TEST_F(MovementTest, BoundsKeepFightersOffTheArenaEdges) {
    // The arena set up by the fixture runs from 0 to 2000, so the two corrected rows end at 0 +
    // 100 and 2000 - 100.
    struct Case {
        double x, expected;
        const char* why;
    } cases[] = {
        {50, 100, "50 from the left bound is moved to 100 from it"},
        {1950, 1900, "likewise at the right bound"},
        {700, 700, "inside stays put"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        hero->setPosition({static_cast<float>(c.x), 620});
        hero->checkGladiatorBoundaries();
        EXPECT_EQ(x(hero), c.expected);
    }
    // A falling fighter has to be able to leave the arena, so the flag switches the correction
    // off; -500 lies well outside the left bound and would otherwise be moved.
    hero->fellOffChasm = true;
    hero->setPosition({-500, 620});
    hero->checkGladiatorBoundaries();
    EXPECT_EQ(x(hero), -500) << "nothing holds a fighter that fell";
}

TEST_F(MovementTest, JumpsRiseByTheSwipeAndLandOnTheFloor) {
    // The factors fit 0.2 + speed / 2000 held to 0.3..1: 750 gives 0.575, 3000 gives 1.7 and is
    // cut to 1, and 0 gives 0.2 and is raised to 0.3.
    struct Case {
        double speed;
        double factor;
        const char* why;
    } cases[] = {
        {750, 0.575, "the slowest swipe"},
        {3000, 1.0, "fast swipes are held to 1"},
        {0, 0.3, "never below 0.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        place(600, 1600);
        hero->roundCompleteFlag = false;
        hero->processingRoundComplete = false;
        heroReports = 0;
        const Vector2D direction{0.5, -0.8};
        hero->doJump(direction, c.speed);
        // The crouch of 0.25 s is 15 steps, so after 14 the hero must still be on the spot and the
        // next step launches it.
        world->stepFrames(14);
        EXPECT_EQ(hero->velocity.x, 0) << "0.25 s crouch first";
        world->stepFrames(1);
        const double power = hero->myGladiatorObject->getJumpPower();
        // The velocity is the swipe times -power times the factor. The jump has to land right of
        // 600, so getJumpPower must be negative here, and the hero then flies the way of the
        // swipe: right, and up, as y grows downwards.
        EXPECT_NEAR(hero->velocity.x, -power * 0.5 * c.factor, 1e-9);
        EXPECT_NEAR(hero->velocity.y, power * 0.8 * c.factor, 1e-9);
        EXPECT_TRUE(hero->jumpingUp);
        const int steps = stepsUntilStill(hero);
        // A jump that did not land would return the helper's limit of 2000 and fail here.
        EXPECT_LT(steps, 200);
        EXPECT_EQ(hero->getPosition().y, 620);
        EXPECT_GT(x(hero), 600);
        world->stepFrames(60);
        EXPECT_EQ(heroReports, 1) << "the landing ends the round";
    }
}

TEST_F(MovementTest, EveryLandingSoundsAndAHeavyOneThudsFirst) {
    for (float scale : {1.0F, 1.8F}) {
        // The rows sit at the normal size and exactly at 1.8, the smallest scale this test expects
        // to thud. Setting the field is not enough: scaleGladiator applies it.
        SCOPED_TRACE(scale);
        hero->myGladiatorObject->avatarScaleX = scale;
        hero->scaleGladiator();
        place(600, 1600);
        hero->roundCompleteFlag = false;
        hero->processingRoundComplete = false;
        // The log is cleared for each jump, so sounds of the fixture's start or of the previous
        // row cannot be counted as this landing's.
        engine::AudioMixer::get().clearPlayLog();
        hero->doJump(Vector2D{0.5, -0.8}, 1000);
        // Steps through the crouch first, so that the hero is in the air when the wait for its
        // landing begins.
        world->stepFrames(15);
        stepsUntilStill(hero);
        std::vector<std::string> landing;
        for (const auto& r : engine::AudioMixer::get().playLog())
            if (r.tag == "JumpLand" || r.tag == "FootStepMassive") landing.push_back(r.tag);
        const std::vector<std::string> expected =
            scale >= 1.8F ? std::vector<std::string>{"FootStepMassive", "JumpLand"} : std::vector<std::string>{"JumpLand"};
        // Compares the whole list, so the order matters and a repeated landing sound fails as
        // well.
        EXPECT_EQ(landing, expected);
        world->stepFrames(60);
    }
}

// Needs no world, as the parser works on text alone. It returns a full direction or nothing: a
// finite part outside -1..1 is held to the range, so (4,-7) becomes (1,-1), while nan and 1e999
// make the whole text unreadable. In the last row both parts are proper numbers and the length
// alone rules the text out.
TEST(JumpDirectionText, ReadsOnlyItsOwnForm) {
    struct Case {
        std::string_view text;
        std::optional<Vector2D> expected;
        const char* why;
    } cases[] = {
        {"(0.5,-0.8)", Vector2D{0.5, -0.8}, "the relayed form"},
        {"( -0.25 , +0.9 )", Vector2D{-0.25, 0.9}, "spaces and a plus sign"},
        {"(4,-7)", Vector2D{1, -1}, "parts held to -1..1"},
        {"(0.5;-0.8)", std::nullopt, "no comma"},
        {"0.5,-0.8", std::nullopt, "no parentheses"},
        {"(nan,0.1)", std::nullopt, "not a number"},
        {"(1e999,0.1)", std::nullopt, "out of range"},
        {"(0.5x,0.1)", std::nullopt, "trailing letters"},
        {"", std::nullopt, "empty"},
        {"(0.000000000000000000000000000000000000000000000000000000000001,0)", std::nullopt, "too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(parseJumpDirection(c.text), c.expected);
    }
}

TEST_F(MovementTest, TextDirectionsAreReadBack) {
    place(600, 1600);
    // The same swipe and speed as in the table of jumps, given as text: 750 gives the factor
    // 0.575, so both forms must launch alike.
    hero->doJump(std::string_view("(0.5,-0.8)"), 750);
    world->stepFrames(15);
    const double power = hero->myGladiatorObject->getJumpPower();
    EXPECT_NEAR(hero->velocity.x, -power * 0.5 * 0.575, 1e-9);
    EXPECT_NEAR(hero->velocity.y, power * 0.8 * 0.575, 1e-9);
    stepsUntilStill(hero);

    place(600, 1600);
    hero->roundCompleteFlag = false;
    hero->doJump(std::string_view("garbage"), 750);
    // One step past the 15 of the crouch, so the launch has already set the velocity.
    world->stepFrames(16);
    EXPECT_EQ(hero->velocity.x, 0) << "an unreadable direction jumps straight up";
}

TEST_F(MovementTest, LandingNextToTheOpponentEndsThreeHundredAway) {
    // A gap of 200 and a weak sideways swipe bring the hero down close to the enemy. The test
    // measures the final gap, so it does not matter which of the two was moved to reach 300.
    place(800, 1000);
    hero->doJump(Vector2D{0.3, -0.9}, 750);
    world->stepFrames(15);
    stepsUntilStill(hero);
    world->stepFrames(40);
    EXPECT_NEAR(x(enemy) - x(hero), 300, 0.5);
    EXPECT_EQ(enemy->currentAnimName, "PushAway");
}

TEST_F(MovementTest, ComputerJumpsBackwardsAlwaysLeaveTheOpponent) {
    for (std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        SCOPED_TRACE(seed);
        // Reseeding makes each row repeatable, and the trace names the seed that failed. Both
        // sides then draw from the same running sequence.
        engine::resetRng(seed);
        for (bool heroOnLeft : {true, false}) {
            place(heroOnLeft ? 800 : 1200, heroOnLeft ? 1200 : 800);
            hero->roundCompleteFlag = false;
            hero->processingRoundComplete = false;
            routines::doAIJump(*hero, true);
            // Five steps past the crouch, so the launch velocity is there to be read.
            world->stepFrames(20);
            // A velocity of 0 would pass the next check when the hero stands on the right, since 0
            // < 0 is false just as expected there, so it is ruled out first.
            ASSERT_NE(hero->velocity.x, 0);
            EXPECT_EQ(hero->velocity.x < 0, heroOnLeft);
            // The sign of the power does not matter here: the direction was checked above and the
            // bounds below compare sizes.
            const double power = std::abs(hero->myGladiatorObject->getJumpPower());
            // Speeds of 1200..2200 give a factor of 0.8..1 on a direction of 0.5..0.9.
            EXPECT_GE(std::abs(hero->velocity.x), power * 0.5 * 0.8 - 1e-9);
            EXPECT_LE(std::abs(hero->velocity.x), power * 0.9 + 1e-9);
            stepsUntilStill(hero);
            world->stepFrames(40);
        }
    }
}

TEST_F(MovementTest, FrozenFightersBarelyMove) {
    place(1000, 1500);
    // The status must be on the record before the walk starts. It cuts the walk from 38 steps to
    // one and that step to a hundredth of the speed, so a speed of 10 would move the hero 0.1.
    bear(*hero->myGladiatorObject, TomeOfStatusEffects::statusEffectTypes::FROZEN);
    const double speed = hero->myGladiatorObject->getMoveSpeed();
    hero->doWalk(true);
    EXPECT_EQ(stepsUntilStill(hero), 1);
    EXPECT_NEAR(x(hero), 1000 + speed * 0.01, 1e-3);
}

TEST_F(MovementTest, StandingPoseFitsTheFightersState) {
    using SE = TomeOfStatusEffects::statusEffectTypes;
    // The last row shows the priority: an impervious fighter takes its own pose even with both
    // legs lost, where the row without the effect gives StandingNoLegs.
    struct Case {
        std::string_view effect;
        bool lostFrontLeg, lostBackLeg;
        const char* anim;
    } cases[] = {
        {"", false, false, "Standing"},
        {SE::RESTING, false, false, "StandingTired"},
        {SE::PHALANX, false, false, "Phalanx"},
        {"", true, true, "StandingNoLegs"},
        {"", true, false, "StandingLeftLeg"},
        {"", false, true, "StandingRightLeg"},
        {SE::IMPERVIOUS, true, true, "RockOfAges"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anim);
        auto& g = *hero->myGladiatorObject;
        // The rows share one record, so effects left by an earlier row would otherwise choose the
        // pose of this one.
        g.myStatusEffects->statusEffectsArray.clear();
        if (!c.effect.empty()) bear(g, c.effect);
        g.lostFrontLeg = c.lostFrontLeg;
        g.lostBackLeg = c.lostBackLeg;
        // A name that no row expects, so a doStanding that changed nothing could not pass on the
        // previous row's pose.
        hero->currentAnimName = "Default";
        hero->doStanding();
        world->stepFrames(15);
        EXPECT_EQ(hero->currentAnimName, c.anim);
        // Goes through a string_view to compare the text; two plain char pointers would compare
        // addresses.
        if (c.anim == std::string_view("Standing")) {
            EXPECT_TRUE(hero->isStandingOrIdle());
        }
    }
}

// --- hazards ---

TEST_F(MovementTest, SpikesTakeFourFifthsOfMaximumHealth) {
    // The loss is 0.8 of the maximum, not of the current health, rounded up: 7 gives 5.6, so 6 is
    // lost and 1 is left. With 50 of 100 the loss of 80 is more than the fighter has, and health
    // stops at 0.
    struct Case {
        double maxHealth, health, expected;
        bool dies;
        const char* why;
    } cases[] = {
        {100, 100, 20, false, "100 maximum loses 80"},
        {7, 7, 1, false, "7 maximum loses 6 (rounded up)"},
        {100, 50, 0, true, "a weak fighter dies on them"},
    };
    auto fire = std::make_shared<Skill>();
    fire->ID = 9999;
    fire->element = "fire";
    // A sword (or bare hands) in the opponent's hand would add its own bonus to every hit taken
    // in its name: it holds a club.
    auto& inv = *enemy->myGladiatorObject->myInventory;
    inv.equipItem(inv.addItemToInventoryByID(10301));
    ASSERT_EQ(inv.getCurrentWeaponType(), "club");
    // Armour would change the exact losses in the table, so the test stops at once if the hero
    // wears any.
    ASSERT_EQ(hero->myGladiatorObject->getArmourValue(), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto& g = *hero->myGladiatorObject;
        g.maxHealth = c.maxHealth;
        g.currentHealth = c.health;
        g.isDead = false;
        hero->deadBySpikes = false;
        hero->diceRoll = 50;  // an ordinary hit, neither critical nor trivial
        // Set again for each row, because the check leaves the opponent with another skill object.
        enemy->currentSkill = fire;
        screen.spikesUp = true;
        screen.spikesTouch = {hero};
        screen.spikeTicks.clear();
        // The check runs over several frames and is not finished when the call returns; its result
        // may be read once done() holds, after the 20 steps.
        auto test = hero->doCheckHitSpikes();
        world->stepFrames(20);
        ASSERT_TRUE(test.done());
        EXPECT_EQ(*test.result(), std::vector<bool>{true});
        EXPECT_EQ(g.currentHealth, c.expected);
        EXPECT_EQ(hero->deadBySpikes, c.dies);
        EXPECT_EQ(screen.spikeTicks, std::vector<bool>{false}) << "a hit ticks the clock once more";
        EXPECT_EQ(fire->element, "fire") << "the opponent's skill keeps its element";
        // The hit is dealt in the opponent's name as physical damage. For that the opponent gets a
        // separate skill with the same ID, since changing the shared one would turn the fire skill
        // physical for everyone who holds it.
        EXPECT_NE(enemy->currentSkill, fire);
        EXPECT_EQ(enemy->currentSkill->element, "physical");
        EXPECT_EQ(enemy->currentSkill->ID, fire->ID);
    }
}

TEST_F(MovementTest, RoundStartTicksTheSpikesAndLowersThem) {
    screen.hasSpikes = true;
    screen.spikesUp = true;
    screen.spikesTouch = {enemy};
    place(600, 1200);
    const double before = enemy->myGladiatorObject->currentHealth;
    routines::doBeginRound(*enemy, false, hero);
    // 0.33 s is just under 20 steps, so after 19 the round's own tick is logged but the hit is not
    // yet tested.
    world->stepFrames(19);
    EXPECT_EQ(screen.spikeTicks, std::vector<bool>{false}) << "the test waits 0.33 s";
    world->stepFrames(60);
    EXPECT_EQ(screen.spikeTicks, (std::vector<bool>{false, false, true}))
        << "the round's tick, the hit's tick, then the spikes are forced down";
    EXPECT_LT(enemy->myGladiatorObject->currentHealth, before);

    // The first round forced the spikes down, so this one logs its own tick alone: no hit follows,
    // and nothing needs lowering.
    screen.spikeTicks.clear();
    screen.spikesTouch.clear();
    routines::doBeginRound(*hero, false, enemy);
    world->stepFrames(60);
    EXPECT_EQ(screen.spikeTicks, std::vector<bool>{false}) << "lowered spikes stay down";
}

TEST_F(MovementTest, SpikeNearnessReachesSixHundred) {
    // The rows fit points 100 to either side of each position, so the outermost are 1100 and -600.
    // 1700 is exactly 600 from 1100 and not near, 1699 is; on the far side -1200 and -1199 do the
    // same.
    screen.spikesPosLeftX = 1000;
    screen.spikesPosLeftX2 = -500;
    struct Case {
        double x;
        bool near;
        const char* why;
    } cases[] = {
        {1700, false, "600 from the nearest point is not near"},
        {1699, true, "599 is"},
        {1000, true, "between the points"},
        {-1200, false, "beyond the far points"},
        {-1199, true, "599 left of the far field's left point"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        hero->setPosition({static_cast<float>(c.x), 620});
        hero->checkTouchingSpikes();
        EXPECT_EQ(hero->nearSpikes, c.near);
    }
}

TEST_F(MovementTest, ComputerFallNeedsFollowStamina) {
    // The fighter falls on a roll at or below this number. Stamina 30 gives 50 - 10 = 40; stamina
    // 100 would give about 17 but is held at 20. The champion's 5 replaces the 50 that no stamina
    // would give.
    struct Case {
        double stamina;
        bool champion;
        std::int64_t need;
        const char* why;
    } cases[] = {
        {100, false, 20, "strong fighters still fall on 20 or less"},
        {0, false, 50, "no stamina falls on 50 or less"},
        {30, false, 40, "50 less a third of the stamina, rounded up"},
        {0, true, 5, "an arena champion only on 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new record for each row, so the champion's ID cannot reach another row.
        auto g = makeRecord();
        g->totalStamina = c.stamina;
        if (c.champion) g->championID = 5;
        EXPECT_EQ(chasmFallNeed(*g), c.need);
    }
}

TEST_F(MovementTest, KnockedIntoTheChasmAComputerFallsOrRecovers) {
    screen.hasChasm = true;
    screen.arenaChasmLeftX = 300;
    screen.arenaChasmRightX = 1800;
    int falls = 0;
    int recoveries = 0;
    // Fixed seeds keep the outcome of each run the same, and 24 of them give both endings a chance
    // to occur.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        engine::resetRng(seed);
        auto& g = *enemy->myGladiatorObject;
        // No stamina gives a need of 50, so neither falling nor recovering is rare.
        g.totalStamina = 0;
        g.currentHealth = 100;
        g.isDead = false;
        enemy->fellOffChasm = false;
        // A fall hides the fighter and takes its health, so visibility, health and the flags are
        // all put back for the next seed.
        enemy->show();
        enemy->isActiveGladiator = false;
        hero->isActiveGladiator = true;
        // The floor ends at 300, so the push has 100 to go before the edge.
        place(900, 400);  // the enemy left of the hero, its back to the left edge
        enemy->lastXVector = 0;
        enemy->doKnockback(20);
        stepsUntilStill(enemy);
        EXPECT_LE(x(enemy), 300) << "the push stops at the edge";
        world->stepFrames(200);
        if (enemy->fellOffChasm) {
            ++falls;
            EXPECT_EQ(g.currentHealth, 0);
            EXPECT_FALSE(enemy->isVisible());
            // The field is optional; a fall that left it unset counts as false and fails.
            EXPECT_TRUE(g.fatality.value_or(false));
        } else {
            ++recoveries;
            EXPECT_GT(g.currentHealth, 0);
            EXPECT_EQ(enemy->currentAnimName, "Standing");
        }
    }
    // Without both counts one branch above might never have run and its checks would prove
    // nothing.
    EXPECT_GT(falls, 0);
    EXPECT_GT(recoveries, 0);
}

TEST_F(MovementTest, ThePlayerKnockedToTheEdgeRollsTheSave) {
    struct Case {
        const char* verdict;
        bool survives;
    } cases[] = {{"GOOD", true}, {"BAD", false}};
    screen.hasChasm = true;
    // The left edge is moved far away, so the right edge at 1500, 50 behind the hero, is the one
    // that counts.
    screen.arenaChasmLeftX = -100000;
    screen.arenaChasmRightX = 1500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        auto& g = *hero->myGladiatorObject;
        g.currentHealth = 100;
        g.isDead = false;
        hero->fellOffChasm = false;
        hero->show();
        hero->isActiveGladiator = false;
        enemy->isActiveGladiator = true;
        place(1450, 1000);  // the player right of the enemy, its back to the right edge
        screen.savesAsked = 0;
        // The enemy's round stopped while the dice showed.
        enemy->roundCompleteFlag = true;
        enemy->processingRoundComplete = true;
        enemyReports = 0;
        hero->doKnockback(20);
        stepsUntilStill(hero);
        world->stepFrames(2);
        // Stops here if no save was asked for, as the verdict below answers that request.
        ASSERT_EQ(screen.savesAsked, 1);
        EXPECT_EQ(hero->currentAnimName, "ChasmFlail");
        hero->doD20BattleDiceComplete(c.verdict);
        // Three seconds, enough for the opponent's report that comes 2 s after a good save.
        world->stepFrames(180);
        EXPECT_EQ(hero->fellOffChasm, !c.survives);
        EXPECT_EQ(g.currentHealth > 0, c.survives);
        if (c.survives) {
            EXPECT_EQ(enemyReports, 1) << "the opponent's round ends 2 s after the save";
        }
    }
}

TEST_F(MovementTest, WalkingToTheEdgeNeverFalls) {
    screen.hasChasm = true;
    screen.arenaChasmLeftX = 400;
    screen.arenaChasmRightX = 100000;
    // The edge at 400 is 50 behind the hero, well within the reach of a backwards walk.
    place(450, 1200);
    hero->doWalk(false);
    stepsUntilStill(hero);
    // The walk does carry the hero past the edge, so what keeps it alive is the recovery and not a
    // stop before the edge.
    EXPECT_LT(x(hero), 400);
    world->stepFrames(2);
    EXPECT_EQ(hero->currentAnimName, "ChasmSlip");
    world->stepFrames(160);
    EXPECT_FALSE(hero->fellOffChasm);
    EXPECT_GT(hero->myGladiatorObject->currentHealth, 0);
    // Unlike a knockback this was the hero's own move, so its round must still end, once, after
    // the slip.
    EXPECT_EQ(heroReports, 1);
}

}  // namespace game::test
