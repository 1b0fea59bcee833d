// The spells' own numbers, each row an exact outcome: how far the gale blows the enemy, what the
// blood pact costs and gives, and the essence the aria of respite gives back.

#include "SkillRoutineWorld.h"

#include "game/battle/SpellRoutines.h"
#include "game/tomes/TomeOfSkills.h"

#include <cmath>

namespace game::test {

namespace {

using S = TomeOfSkills::skills;

}  // namespace

class SpellNumbersTest : public SkillRoutineWorld {
protected:
    void SetUp() override {
        SkillRoutineWorld::SetUp();
        me().maxHealth = 1000;
        me().currentHealth = 800;
        me().maxEssence = 333;
        me().currentEssence = 0;
    }
    void use(std::int64_t id) { hero->currentSkill = skillOf(hero, id); }
};

// The routines themselves, past the action entry's cost: the pact takes a tenth of the maximum
// health and gives half the maximum essence, both rounded up; the aria gives half the maximum
// essence, not rounded.
TEST_F(SpellNumbersTest, ThePactAndTheAriaTradeTheirShareOfTheMaxima) {
    struct Case {
        std::int64_t id;
        double health, essence;
        const char* why;
    };
    const Case cases[] = {
        {S::BLOOD_PACT, 800 - 100, 167, "a tenth of 1000 health for half of 333 essence, rounded up"},
        {S::ARIA_OF_RESPITE, 800, 166.5, "half of 333 essence, not rounded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        use(c.id);
        if (c.id == S::BLOOD_PACT) routines::doBloodPact(*hero);
        else routines::doAriaOfRest(*hero);
        world->stepFrames(200);
        EXPECT_DOUBLE_EQ(me().currentHealth, c.health);
        EXPECT_DOUBLE_EQ(me().currentEssence, c.essence);
        EXPECT_EQ(reports, 1);
    }
}

// The gale's blow pushes the enemy by 40 and 1.5 an intellect point of the caster's, at most 100:
// a push of p sets it off at p a step for 20 + 2p steps.
TEST_F(SpellNumbersTest, TheGaleBlowsTheEnemyByTheCastersIntellect) {
    struct Case {
        double intellect, push;
        const char* why;
    };
    const Case cases[] = {
        {0, 40, "no intellect: the gale's base"},
        {20, 70, "1.5 an intellect point"},
        {50, 100, "at most 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        use(S::GALE);
        me().totalIntellect = c.intellect;
        routines::doGaled(*hero);
        EXPECT_DOUBLE_EQ(enemy->velocity.x, c.push) << "away from the caster, on its right";
        EXPECT_EQ(enemy->movementLeft, 20 + 2 * static_cast<std::int64_t>(c.push));
    }
}

}  // namespace game::test
