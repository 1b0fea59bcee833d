#include "game/characters/DamageLevel.h"
#include "game/tomes/DamageTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {

TEST(DamageLevelTest, GradesAHitByTheVictimsRoll) {
    using L = DamageTypes::damageLevels;
    struct Case {
        DamageLevelInputs in;
        double damage;
        std::string_view level;
        const char* why;
    };
    const auto hit = [](std::int64_t roll, double crit = 10) {
        DamageLevelInputs in;
        in.damage = 10;
        in.element = "physical";
        in.roll = roll;
        in.criticalChance = crit;
        return in;
    };
    auto quick = [&](std::int64_t roll) {
        auto in = hit(roll);
        in.quickAttack = true;
        return in;
    };
    auto element = [&](std::int64_t roll, std::string_view e) {
        auto in = hit(roll);
        in.element = e;
        return in;
    };
    auto rage = [&](std::int64_t roll) {
        auto in = hit(roll);
        in.attackerBattleRage = true;
        return in;
    };
    auto valour = [&](std::int64_t roll) {
        auto in = hit(roll);
        in.heartOfValour = true;
        return in;
    };
    auto allCritical = [&](std::int64_t roll, std::string_view e) {
        auto in = element(roll, e);
        in.allHitsCritical = true;
        return in;
    };
    const Case cases[] = {
        {hit(50), 10, L::REGULAR, "an ordinary roll"},
        {hit(1), 15, L::GRIEVOUS, "a roll of 1 is grievous, x1.5"},
        {hit(10), 13, L::CRITICAL, "roll equal to the attacker's chance is critical (12.5 rounds up)"},
        {hit(11), 10, L::REGULAR, "one above the chance is not"},
        {hit(30, 40), 13, L::CRITICAL, "a higher chance gives more criticals"},
        {hit(95), 3, L::TRIVIAL, "95 or more is trivial (2.5 rounds up)"},
        {hit(100), 3, L::TRIVIAL, "the top roll"},
        {hit(96, 100), 13, L::CRITICAL, "critical is tested before trivial"},
        {quick(1), 10, L::REGULAR, "a quick attack is never grievous"},
        {quick(5), 10, L::REGULAR, "nor critical by the roll"},
        {quick(97), 3, L::TRIVIAL, "but it can be trivial"},
        {element(1, "fire"), 10, L::REGULAR, "a fire spell is always regular"},
        {element(1, "sonic"), 15, L::GRIEVOUS, "sonic grades like physical"},
        {allCritical(50, "fire"), 13, L::CRITICAL, "the all-critical rule covers every element"},
        {allCritical(1, "physical"), 13, L::CRITICAL, "and outranks grievous"},
        {rage(50), 13, L::CRITICAL, "battle rage makes it critical"},
        {rage(99), 13, L::CRITICAL, "even a trivial roll"},
        {rage(1), 15, L::GRIEVOUS, "but a roll of 1 stays grievous"},
        {valour(97), 13, L::CRITICAL, "heart of valour lifts a trivial hit"},
        {valour(1), 15, L::GRIEVOUS, "and leaves a grievous one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DamageGrade grade = gradeDamage(c.in);
        EXPECT_EQ(grade.damage, c.damage);
        EXPECT_EQ(grade.level, c.level);
    }
    EXPECT_TRUE(gradeDamage(valour(50)).heartOfValourProcced);
    EXPECT_FALSE(gradeDamage(rage(50)).heartOfValourProcced);
}

}  // namespace game::test
