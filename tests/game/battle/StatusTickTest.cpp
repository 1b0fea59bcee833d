// The per-round ticks of borne status effects: their order, amounts and shows, and what the
// round start makes of them.

#include "DamageTestWorld.h"

#include "game/battle/RoundFlow.h"
#include "game/battle/StatusTicks.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include <optional>

namespace game::test {

namespace {

using SE = TomeOfStatusEffects::statusEffectTypes;
using FX = SpecialFX::effects;

// One effect for put to lay on the hero. The defaults let a row name the kind alone, as in
// {SE::IMMOLATED}. Healing sets the other two as well, because its amount is a percentage spread
// over cooldownMax rounds.
struct Borne {
    std::string_view kind;
    std::int64_t amt = 1;
    std::int64_t cooldownMax = 3;
};

}  // namespace

// Fixture that plays the status ticks on the hero while the test moves the clock by hand. Effects
// go on with put, the ticks run through tick or directly as a coroutine, and the outcome is read
// from the hero and from what splatArena recorded.
class StatusTickTest : public DamageTestWorld {
protected:
    void SetUp() override {
        DamageTestWorld::SetUp();
        auto& g = *hero->myGladiatorObject;
        pools(g, 200, 150, 100, 50);
        // With no resistance the roll of 50 set below gets through, so an elemental tick lands
        // unless a test raises a resistance itself.
        g.fireResist = g.frostResist = g.lightningResist = g.poisonResist = g.necroticResist = 0;
        // 30 intellect gives the opponent a 3 % elemental bonus: 1 + 3 % of 200 = 7 a tick.
        enemy->myGladiatorObject->totalIntellect = 30;
        // The roll the resistance is held against. A tick lands when the roll is above the
        // resistance: 1 against 0 burns, while 40 against 40 and 100 against 100 are stopped.
        hero->diceRoll2 = 50;
    }

    // Appends the effect with a full cooldown and leaves what is already borne in place. Calls
    // therefore add up, and a test that wants one effect alone has to clear the array first.
    void put(const Borne& b) {
        StatusEffect e;
        e.statusEffectType = std::string(b.kind);
        e.amt = b.amt;
        e.cooldown = b.cooldownMax;
        e.cooldownMax = b.cooldownMax;
        hero->myGladiatorObject->myStatusEffects->statusEffectsArray.push_back(e);
    }

    // Runs the ticks to their end and gives what they returned.
    std::optional<std::string> tick() {
        // Stays empty until the coroutine has run to its end. That tells ticks that reported
        // nothing, which give an empty string, from ticks that are not over yet.
        std::optional<std::string> out;
        // The lambda captures nothing and takes the fighter and the result as parameters. A
        // coroutine keeps its parameters in its own frame, while captures would die with the
        // temporary lambda at the end of this statement. The result is a reference, so out must
        // outlive the run.
        [](Gladiator* g, std::optional<std::string>& o) -> engine::Task<> {
            o = co_await routines::checkStatusEffects(*g);
        }(hero, out);
        // Longer than all the ticks together: five damage ticks of 0.6 s, confusion with 0.5 s,
        // and rage, fear and stun with 1 s each make 6.5 s, or 7.5 s with healing. The coroutine
        // is done with out before it is returned.
        world->advanceSeconds(8);
        return out;
    }

    // Matches both the number and the fighter, so the same effect shown on the opponent does not
    // count.
    bool shown(std::int64_t fx) const {
        return std::any_of(splatArena.effects.begin(), splatArena.effects.end(),
                           [&](const auto& e) { return e.first == fx && e.second == hero; });
    }
};

TEST_F(StatusTickTest, EachEffectTicksWithItsAmountAndShow) {
    struct Row {
        std::vector<Borne> effects;
        std::int64_t roll;
        std::int64_t fireResist;
        double health;   // afterwards, from 150 of 200
        double essence;  // afterwards, from 50
        int walked;      // -1 back, 0 still, 1 towards the opponent
        std::vector<std::string> splats;
        std::string sound;  // a sound key that must have played, or empty
        std::int64_t fx;    // a visual effect that must have shown, or -1
        std::string result;
        std::string why;
    };
    // A damage tick takes 7, so 150 falls to 143. With an essence shield health stays at 150 and
    // essence falls from 50 to 43. Where effects meet, the sum tells which one won: poison beside
    // a heal ends at 143, not at 150 + 20 - 7 = 163.
    const std::vector<Row> rows = {
        {{{SE::HEALING, 60, 6}}, 50, 0, 150 + 20, 50, 0, {}, "GainHealth", -1, "", "60 % of 200 over 6 rounds: 20 a round"},
        {{{SE::HEALING, 1, 6}}, 50, 0, 151, 50, 0, {}, "GainHealth", -1, "", "1 % of 200 over 6 rounds rounds up to 1"},
        {{{SE::IMMOLATED}}, 50, 0, 143, 50, 0, {"immolated"}, "Immolated", FX::IMMOLATED, "", "fire burns 7"},
        {{{SE::IMMOLATED}}, 100, 100, 150, 50, 0, {}, "", -1, "", "a full fire resistance stops the best roll"},
        {{{SE::IMMOLATED}}, 1, 0, 143, 50, 0, {"immolated"}, "Immolated", FX::IMMOLATED, "", "no resistance lets the worst roll through"},
        {{{SE::IMMOLATED}}, 40, 40, 150, 50, 0, {}, "", -1, "", "a roll equal to the resistance is stopped"},
        {{{SE::FROZEN}}, 50, 0, 143, 50, 0, {"frozen"}, "", FX::FROZEN, "", "frost bites 7 in silence"},
        {{{SE::ELECTRIFIED}}, 50, 0, 143, 50, 0, {"electrified"}, "Electrified", FX::ELECTRIFIED, "", "lightning jolts 7"},
        {{{SE::POISONED}}, 50, 0, 143, 50, 0, {"poisoned"}, "Poisoned", FX::POISONED, "", "poison eats 7"},
        {{{SE::NECROTIZED}}, 50, 0, 143, 50, 0, {"necrotized"}, "Necrotized", FX::NECROTIZED, "", "necrosis rots 7"},
        {{{SE::IMMOLATED}, {SE::ESSENCE_SHIELD}}, 50, 0, 150, 43, 0, {"immolated"}, "Immolated", FX::IMMOLATED, "",
         "an essence shield takes the burn from essence"},
        {{{SE::CONFUSED}}, 50, 0, 150, 50, 0, {"confused"}, "Confused", FX::CONFUSED_DOTS, "", "confusion only shows"},
        {{{SE::ENRAGED}}, 50, 0, 150, 50, 1, {"enraged"}, "Enraged", -1, "", "rage walks towards the opponent"},
        {{{SE::SCARED}}, 50, 0, 150, 50, -1, {"scared"}, "Scared", -1, "scared", "fear backs away and is reported"},
        {{{SE::STUNNED}}, 50, 0, 150, 50, 0, {"stunned"}, "Stunned", FX::STUNNED_DOTS, "stunned", "a stun is reported"},
        {{{SE::HEALING, 60, 6}, {SE::POISONED}}, 50, 0, 143, 50, 0, {"poisoned"}, "Poisoned", FX::POISONED, "",
         "poison forbids the heal and still bites"},
        {{{SE::DETONATING}, {SE::IMMOLATED}, {SE::CONFUSED}, {SE::ENRAGED}}, 50, 0, 150, 50, 0, {}, "", -1, "",
         "a detonating fighter shows none of them"},
        {{{SE::IMPERVIOUS}, {SE::HEALING, 60, 6}, {SE::STUNNED}}, 50, 0, 170, 50, 0, {"stunned"}, "Stunned",
         FX::STUNNED_DOTS, "stunned", "healing and the stun tick through imperviousness"},
        {{}, 50, 0, 150, 50, 0, {}, "", -1, "", "nothing borne, nothing shown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        auto& g = *hero->myGladiatorObject;
        // The rows share one hero, so effects, pools, resistance, roll, place and the recorded
        // splats, shows and sounds are put back before the new effects go on. Otherwise a walk or
        // a sound from the row before would count for this one.
        g.myStatusEffects->statusEffectsArray.clear();
        g.currentHealth = 150;
        g.currentEssence = 50;
        g.fireResist = row.fireResist;
        hero->diceRoll2 = row.roll;
        hero->setPosition({300, 620});
        splatArena.statusSplats.clear();
        splatArena.effects.clear();
        engine::AudioMixer::get().clearPlayLog();
        for (const auto& b : row.effects) put(b);

        const auto result = tick();

        // Has to stop the test on failure, since the next line reads the value and an empty
        // optional has none.
        ASSERT_TRUE(result.has_value()) << "the ticks end";
        EXPECT_EQ(*result, row.result);
        EXPECT_DOUBLE_EQ(g.currentHealth, row.health);
        EXPECT_DOUBLE_EQ(g.currentEssence, row.essence);
        const double dx = hero->getPosition().x - 300;
        // Turns the distance into a direction. Up to half a unit either way counts as standing
        // still, and positive means towards the opponent, who stands to the right.
        EXPECT_EQ(dx > 0.5 ? 1 : dx < -0.5 ? -1 : 0, row.walked) << "moved by " << dx;
        EXPECT_EQ(splatArena.statusSplats, row.splats);
        // An empty key skips this check, and an effect number of -1 skips the one below.
        if (!row.sound.empty()) {
            EXPECT_TRUE(played(row.sound)) << row.sound;
        }
        if (row.fx >= 0) {
            EXPECT_TRUE(shown(row.fx));
        }
        EXPECT_EQ(g.myStatusEffects->statusEffectsArray.size(), row.effects.size()) << "ticks never count down";
    }
}

TEST_F(StatusTickTest, TicksRunInTheirOrderOneAfterAnother) {
    // Added in the reverse of their ticking order.
    for (auto kind : {SE::STUNNED, SE::SCARED, SE::ENRAGED, SE::CONFUSED, SE::NECROTIZED, SE::POISONED,
                      SE::ELECTRIFIED, SE::FROZEN, SE::IMMOLATED}) {
        // put appends, so the array holds the stun first and the fire last. The order expected
        // below can then come only from the ticks themselves, not from the array.
        put({kind});
    }
    std::optional<std::string> out;
    [](Gladiator* g, std::optional<std::string>& o) -> engine::Task<> { o = co_await routines::checkStatusEffects(*g); }(hero, out);
    // Half way through the fire's 0.6 s wait: its splat is out and its 7 damage is taken, but
    // frost has not begun.
    world->advanceSeconds(0.3);
    EXPECT_EQ(splatArena.statusSplats, std::vector<std::string>{"immolated"}) << "fire plays in full before frost";
    EXPECT_EQ(hero->myGladiatorObject->currentHealth, 143) << "the damage lands at once";
    world->advanceSeconds(8);
    const std::vector<std::string> order = {"immolated", "frozen",  "electrified", "poisoned", "necrotized",
                                            "confused",  "enraged", "scared",      "stunned"};
    EXPECT_EQ(splatArena.statusSplats, order);
    // The five elemental ticks bring 150 down to 115. Confusion, rage, fear and the stun take no
    // health.
    EXPECT_EQ(hero->myGladiatorObject->currentHealth, 150 - 5 * 7);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(*out, "stunned") << "the stun outranks the fear";
}

TEST_F(StatusTickTest, DamageTicksTintAndFireAndLightningFlicker) {
    using C = engine::Color;
    struct Row {
        std::string_view kind;
        C first;  // at once
        C last;   // when the tick ends
    };
    const Row rows[] = {
        {SE::IMMOLATED, C::fromBytes(255, 165, 0), C::fromBytes(255, 69, 0)},
        {SE::FROZEN, C::fromBytes(0, 0, 255), C::fromBytes(0, 0, 255)},
        {SE::ELECTRIFIED, C::fromBytes(240, 255, 255), C::fromBytes(240, 255, 255)},
        {SE::POISONED, C::fromBytes(173, 255, 47), C::fromBytes(173, 255, 47)},
        {SE::NECROTIZED, C::fromBytes(102, 51, 153), C::fromBytes(102, 51, 153)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        hero->myGladiatorObject->myStatusEffects->statusEffectsArray.clear();
        // A tint outlives its tick, so the default colour is put back before each row.
        hero->setModulate(C{});
        put({row.kind});
        std::optional<std::string> out;
        [](Gladiator* g, std::optional<std::string>& o) -> engine::Task<> { o = co_await routines::checkStatusEffects(*g); }(hero, out);
        // No time has passed yet. The coroutine runs up to its first wait as soon as it is called,
        // so the first colour is already on.
        EXPECT_EQ(hero->getModulate(), row.first);
        // Falls between the first flicker at 0.15 s and the second at 0.3 s, so lightning is
        // caught in its dark phase.
        world->advanceSeconds(0.2);
        if (row.kind == SE::ELECTRIFIED) {
            EXPECT_EQ(hero->getModulate(), C::fromBytes(0, 0, 0)) << "the first flicker";
        }
        world->advanceSeconds(1);
        EXPECT_TRUE(out.has_value());
        EXPECT_EQ(hero->getModulate(), row.last) << "the tint stays until the next round start";
    }
}

TEST_F(StatusTickTest, WalksFollowTheirRules) {
    const double speed = hero->myGladiatorObject->getMoveSpeed();
    ASSERT_GT(speed, 0);
    put({SE::ENRAGED});
    tick();
    const double enraged = hero->getPosition().x - 300;
    // The walk has 38 steps and slows only in the last ten, so it covers more than 28 full steps
    // and less than 38.
    EXPECT_GT(enraged, 28 * speed) << "full speed until the last ten steps";
    EXPECT_LT(enraged, 38 * speed);

    hero->setPosition({300, 620});
    // Rage is still borne from above and the frost joins it. The whole walk then comes to a
    // hundredth of one full step.
    put({SE::FROZEN});
    tick();
    EXPECT_NEAR(hero->getPosition().x - 300, speed / 100, 1e-3) << "a frozen fighter barely moves";

    hero->myGladiatorObject->myStatusEffects->statusEffectsArray.clear();
    const double closest = 900 - ArenaServices::closeRange;
    // Starting 5 short of the limit leaves a little room, so the checks see both that the hero
    // still moves and that it stops in time.
    hero->setPosition({static_cast<float>(closest - 5), 620});
    put({SE::ENRAGED});
    tick();
    EXPECT_LE(hero->getPosition().x, closest) << "stops short of the opponent";
    EXPECT_GT(hero->getPosition().x, closest - 5);

    hero->myGladiatorObject->myStatusEffects->statusEffectsArray.clear();
    // Only 20 from the arena's left limit at x = 100, so the limit is near while the fear walk
    // runs.
    hero->setPosition({120, 620});
    put({SE::SCARED});
    tick();
    EXPECT_GE(hero->getPosition().x, 100) << "stays inside the arena";
    EXPECT_LT(hero->getPosition().x, 120);
}

TEST_F(StatusTickTest, EachTickTakesItsOwnWait) {
    // Every tick ends one drawn frame after its wait, and the ticks one more frame later.
    struct Row {
        Borne effect;
        double wait;
        const char* why;
    };
    const Row rows[] = {
        {{SE::HEALING, 60, 6}, 1.0, "healing waits 1 s"},
        {{SE::IMMOLATED}, 0.6, "fire flickers four times 0.15 s apart"},
        {{SE::FROZEN}, 0.6, "frost waits 0.6 s"},
        {{SE::ELECTRIFIED}, 0.6, "lightning flickers four times 0.15 s apart"},
        {{SE::POISONED}, 0.6, "poison waits 0.6 s"},
        {{SE::NECROTIZED}, 0.6, "necrosis waits 0.6 s"},
        {{SE::CONFUSED}, 0.5, "confusion waits 0.5 s"},
        {{SE::ENRAGED}, 1.0, "rage waits 1 s"},
        {{SE::SCARED}, 1.0, "fear waits 1 s"},
        {{SE::STUNNED}, 1.0, "the stun waits 1 s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        hero->myGladiatorObject->myStatusEffects->statusEffectsArray.clear();
        hero->myGladiatorObject->currentHealth = 150;
        hero->setPosition({300, 620});
        put(row.effect);
        std::optional<std::string> out;
        [](Gladiator* g, std::optional<std::string>& o) -> engine::Task<> {
            o = co_await routines::checkStatusEffects(*g);
        }(hero, out);
        // Looks at both sides of the wait: 0.05 s before its end nothing may have come back, 0.05
        // s after it the result must be there. For fire that means 0.55 s and 0.65 s. The two
        // closing frames have to fit into the last 0.05 s.
        world->advanceSeconds(row.wait - 0.05);
        EXPECT_FALSE(out.has_value()) << "still waiting";
        world->advanceSeconds(0.1);
        EXPECT_TRUE(out.has_value()) << "done once the wait and two frames are over";
        world->advanceSeconds(2);
    }
}

TEST_F(StatusTickTest, RageAndFearWalkThirtyEightSteps) {
    // A step per fixed update at the move speed: the rage walk slows by a tenth a step in its
    // last ten, the forced fear walk by a twentieth every step.
    const double v = hero->myGladiatorObject->getMoveSpeed();
    ASSERT_GT(v, 0);
    double rage = 0;
    double fear = 0;
    double rageSpeed = v;
    double fearSpeed = v;
    // Each step adds the speed first and slows it afterwards. Rage slows from step 28 on, so 29
    // steps run at full speed and nine shrink from 0.9 down to 0.9 to the ninth, about 34.5 times
    // v in all. Fear shrinks from its second step and comes to about 17.2 times v.
    for (int step = 0; step < 38; ++step) {
        rage += rageSpeed;
        fear += fearSpeed;
        if (38 - step <= 10) rageSpeed *= 0.9;
        fearSpeed *= 0.95;
    }
    put({SE::ENRAGED});
    tick();
    EXPECT_NEAR(hero->getPosition().x - 300, rage, 0.01) << "38 steps towards the opponent";

    hero->myGladiatorObject->myStatusEffects->statusEffectsArray.clear();
    // Leaves 500 units before the arena's left limit, so that the limit does not cut the fear walk
    // short.
    hero->setPosition({600, 620});
    put({SE::SCARED});
    tick();
    EXPECT_NEAR(600 - hero->getPosition().x, fear, 0.01) << "38 forced steps away from it";
}

TEST_F(StatusTickTest, AStunnedFighterLosesItsRoundWithEyesClosed) {
    // Counted rather than flagged, so a round reported twice fails too.
    int reports = 0;
    hero->roundComplete.connect(hero, [&](bool) { ++reports; });
    put({SE::STUNNED, 1, 3});
    routines::doBeginRound(*hero, true, enemy);
    world->advanceSeconds(0.5);
    EXPECT_EQ(reports, 0) << "the stun plays first";
    world->advanceSeconds(2);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(splatArena.commandBars, 0) << "no command for a stunned player";
    EXPECT_GT(hero->nextBlink, 5000) << "no blink opens the eyes before the next round";
}

TEST_F(StatusTickTest, ATickThatKillsEndsTheBattle) {
    auto& g = *hero->myGladiatorObject;
    // Less than the 7 that poison takes, so the tick at the round's start is fatal.
    g.currentHealth = 3;
    put({SE::POISONED});
    ai->battleInProgress = true;  // as the battle's start sets it
    int reports = 0;
    hero->roundComplete.connect(hero, [&](bool) { ++reports; });
    routines::doBeginRound(*hero, true, enemy);
    world->advanceSeconds(3);
    EXPECT_TRUE(g.checkIsDead());
    EXPECT_EQ(splatArena.battlesOver, 1);
    EXPECT_EQ(splatArena.commandBars, 0) << "a dead fighter is not given the command bar";
    // The end of the battle takes the place of the round report: a fighter killed by its tick does
    // not complete its round as well.
    EXPECT_EQ(reports, 0);
}

}  // namespace game::test
