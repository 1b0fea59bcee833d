/*
 * Checks the text shown for a skill: the card header with cooldown, cost and tags, the description
 * with its coloured amounts, and the translated forms of that description. Expected strings are
 * mostly put together from the translation table, so the tests fix colours, order and line breaks
 * but not the wording. The translation table and its locale are shared by the whole program, so a
 * test that switches language loads its rows first and returns to English at the end.
 */
#include "game/tomes/TomeOfSkills.h"

#include "RulesTestWorld.h"

#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using S = TomeOfSkills;
using testing::RulesTestWorld;

// Hands out a copy, so a test can change the cooldown or mechanic without altering the shared
// table row.
Skill row(int id) {
    SkillPtr s = S::getSkillByID(id);
    EXPECT_TRUE(s != nullptr) << id;
    return s ? *s : Skill{};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TomeOfSkillsText, CardHeader) {
    RulesTestWorld world;
    // Left open at the colour tag so that the number can be appended; searching for this prefix
    // alone proves that no cooldown is shown at all.
    const std::string cooldown = engine::tr("COOLDOWN") + " [color=#ffd47e]";
    const std::string essence = "[color=#1c7ae3]" + engine::tr("ESSENCE_COST");
    const std::string critical = "[color=#ff1b1b]" + engine::tr("CAN_DO_CRITICAL_DAMAGE") + "[/color]";
    const std::string taunt = "[color=#a76ada]" + engine::tr("TAUNT") + "[/color]";

    Skill s = row(S::TAUNT);
    s.cooldownMax = 1;
    EXPECT_FALSE(contains(S::getSkillInfo(s, true, true), cooldown)) << "a cooldown of 1 is not shown";
    s.cooldownMax = 999;
    EXPECT_FALSE(contains(S::getSkillInfo(s, true, true), cooldown)) << "nor one of 999";
    s.cooldownMax = 2;
    EXPECT_TRUE(contains(S::getSkillInfo(s, true, true), cooldown + "2[/color]\n"));

    // Joined without a separator, so this checks that the tags are adjacent as well as in order.
    EXPECT_TRUE(contains(S::getSkillInfo(s, true, true), taunt + critical)) << "the taunt tag, then the critical tag";
    EXPECT_FALSE(contains(S::getSkillInfo(row(S::ATTACK_QUICK), true, true), critical));
    EXPECT_TRUE(contains(S::getSkillInfo(row(S::ATTACK_MEDIUM), true, true), critical));

    EXPECT_TRUE(contains(S::getSkillInfo(s, true, true, 12), essence + " 12[/color]\n"));
    EXPECT_TRUE(contains(S::getSkillInfo(row(S::REST), true, true, -60),
                         "[color=#1c7ae3]" + engine::format(engine::tr("GAIN_ESSENCE"), {"60"}) + "[/color]\n"))
        << "a gain shows the number without its sign";
    // The search is for the colour, which cost and gain lines share. A value of -1 shows neither,
    // although -60 shows a gain, so a gain of exactly 1 has no line.
    for (int cost : {0, -1}) EXPECT_FALSE(contains(S::getSkillInfo(s, true, true, cost), "[color=#1c7ae3]")) << cost;

    Skill plain = row(S::TAUNT);
    plain.skillMechanic = "none";
    plain.cooldownMax = 0;
    // The third argument adds the header. With no mechanic, no cooldown and no cost given, only
    // its line break is left before the description.
    EXPECT_EQ(S::getSkillInfo(plain, true, true), "\n" + S::getSkillInfo(plain, true))
        << "mechanic none shows no tree, element or tags";
}

TEST(TomeOfSkillsText, Descriptions) {
    RulesTestWorld world;
    std::set<std::string> texts;
    // The five ranks share one description key, so their texts can differ only by the amounts
    // filled in; the set then ends up with five entries.
    for (int id : {S::FIRE_BALL_1, S::FIRE_BALL_2, S::FIRE_BALL_3, S::FIRE_BALL_4, S::FIRE_BALL_5}) {
        const Skill s = row(id);
        EXPECT_EQ(S::getSkillDescKey(s.skillName), "FIRE_BALL_DESC");
        const std::string damage = std::to_string(S::getSkillAmount(id)[0]);
        EXPECT_TRUE(contains(S::getSkillInfo(s, true), "[color=#ffd47e]" + damage + "[/color]")) << id;
        texts.insert(S::getSkillInfo(s, true));
    }
    EXPECT_EQ(texts.size(), 5u) << "each rank shows its own damage";

    // The note must close the text, hence ends_with; a skill that may be repeated must not carry
    // it anywhere.
    const std::string note = " [" + engine::tr("ONCE_PER_BATTLE") + "]";
    EXPECT_TRUE(S::getSkillInfo(row(S::THE_HUMAN_SPIRIT), true).ends_with(note));
    EXPECT_FALSE(contains(S::getSkillInfo(row(S::PHALANX), true), note));
    EXPECT_EQ(S::getSkillInfo(row(S::PHALANX)), "8") << "without getDesc the first amount";
    EXPECT_EQ(S::getSkillInfoAmount(row(S::PHALANX)), 8);
}

// The form of a description follows its last amount, the one it counts in ("for %s rounds"):
// Polish tells 2-4 rounds from 5 and more, so each form is a row of its own.
TEST(TomeOfSkillsText, CountedDescriptionsTakeTheFormOfTheirLastAmount) {
    RulesTestWorld world;
    struct Case {
        int id;
        const char* form;
        const char* why;
    };
    // In Polish 10 takes "many" and 4 takes "few", so the strength potion would come out as "many"
    // if its first amount chose the form.
    const Case cases[] = {
        {S::DRINK_STRENGTH_POTION, "few", "10 strength for 4 rounds: the last amount decides, not the first"},
        {S::SHIELD_BLOCK, "many", "5 rounds"},
        {S::BOAST, "few", "3 rounds"},
    };
    auto& table = engine::translation();
    for (const Case& c : cases) {
        const std::string key = S::getSkillDescKey(row(c.id).skillName);
        // With one placeholder the first and last match are at the same position; different
        // positions mean two. The made-up texts need as many placeholders as the real description
        // has.
        const std::string holes = engine::tr(key).find("%s") != engine::tr(key).rfind("%s") ? " %s %s" : " %s";
        std::string csv = "key,pl\n" + key + ",general" + holes + "\n";
        // Each form's text begins with the form's own name, for example "many %s" under the key
        // with "|many", so the start of the finished text tells which row was picked.
        for (const char* form : {"one", "few", "many"}) csv += key + "|" + form + "," + form + holes + "\n";
        ASSERT_TRUE(table.loadCsv(csv, "test.csv"));
    }
    // Switched after the loop because the placeholders above are counted in the text of the locale
    // the test began with.
    table.setLocale("pl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(S::getSkillInfo(row(c.id), true).starts_with(std::string(c.form) + " [color="))
            << S::getSkillInfo(row(c.id), true);
    }
    table.setLocale("en");
    // The Polish rows must leave English as it was.
    EXPECT_TRUE(contains(S::getSkillInfo(row(S::SHIELD_BLOCK), true), "[color=#ffd47e]5[/color] rounds"));
}

TEST(TomeOfSkillsText, ATranslationMayTakeTheAmountsByPosition) {
    RulesTestWorld world;
    auto& t = engine::translation();
    // The placeholders are numbered and in reverse order: with amounts 8 and 5 the sentence has to
    // open with 5, the rounds, and give 8 afterwards.
    ASSERT_TRUE(t.loadCsv("key,tr\nPHALANX_DESC,%2$s tur boyunca savunman %1$s artar.\n", "tr/rules.csv"));
    t.setLocale("tr");
    const Skill s = row(S::PHALANX);
    const auto amounts = S::getSkillAmount(S::PHALANX);
    EXPECT_EQ(S::getSkillInfo(s, true), "[color=#ffd47e]" + std::to_string(amounts[1]) +
                                            "[/color] tur boyunca savunman [color=#ffd47e]" +
                                            std::to_string(amounts[0]) + "[/color] artar.");
    t.setLocale("en");
}

TEST(TomeOfSkillsText, ColoursAndRules) {
    // Green does not end at zero: -0.5 is still green and -1 is red. forceBad turns even a
    // positive number red, and 12.0 prints without decimals.
    const struct {
        double number;
        bool forceBad;
        std::string expected;
    } cases[] = {
        {-0.5, false, "[color=#00ff12]-0.5[/color]"},
        {0, false, "[color=#00ff12]0[/color]"},
        {-1, false, "[color=#cd0000]-1[/color]"},
        {5, true, "[color=#cd0000]5[/color]"},
        {12.0, false, "[color=#00ff12]12[/color]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(S::doColourizeStat(c.number, c.forceBad), c.expected);
    }
    EXPECT_EQ(S::addLineBreak(""), "\n[color=#ffd47e]--------------------------------[/color]\n");

    EXPECT_TRUE(S::isSpecialRangedSkill(S::HEART_PIERCE));
    EXPECT_FALSE(S::isSpecialRangedSkill(S::ATTACK_QUICK));
    EXPECT_TRUE(S::isSpecialTauntSkill(S::I_AM_FARTACUS));
    EXPECT_FALSE(S::isSpecialTauntSkill(S::WAIL));
}

}  // namespace
}  // namespace game
