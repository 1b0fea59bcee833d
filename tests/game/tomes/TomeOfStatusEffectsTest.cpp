/*
 * Checks how a skill is turned into a status effect, and how effects are made and described from a
 * bare kind name. The skill's element and the tier at the end of its name give a basic effect,
 * which a row for that particular skill can replace. All calls are static and need no test world,
 * so a skill filled in by hand is enough input.
 */
#include "game/tomes/TomeOfStatusEffects.h"

#include "game/characters/Skill.h"
#include "game/tomes/TomeOfSkills.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using S = TomeOfSkills;

// Fills just the fields the cases vary. The name matters as much as the id, since the tier is read
// from its last digit: FROST_BOLT_4 is tier 4, while FLAME_HANDS has no digit and counts as tier
// 1.
Skill makeSkill(int id, std::string name, std::string element, bool self) {
    Skill s;
    // Both id fields get the same number, so these cases cannot tell which of the two the effect's
    // skillID comes from.
    s.ID = s.skillID = id;
    s.skillName = std::move(name);
    s.element = std::move(element);
    s.targetSelf = self;
    return s;
}

// One skill and the effect expected from it. The duration is compared with cooldownMax and the
// cooldown with the counter's starting value; the two differ for self-granted effects, where a
// duration of 4 starts the counter at 5.
struct EffectCase {
    Skill skill;
    std::string kind;
    int amt, duration, cooldown, skillID;
    bool negative;
    const char* why;
};

TEST(TomeOfStatusEffects, EffectOfASkill) {
    // Tier arithmetic in the rows: POISON_CLOUD_2 lasts 2 + 2 = 4 and DEATH_BOLT_3 lasts 3 + 1 =
    // 4. A skill that causes nothing still yields an effect object, of kind "normal" with amount
    // -1, cooldown 0 and skillID 0, so callers have to look at the kind.
    const EffectCase cases[] = {
        {makeSkill(S::FROST_BOLT_4, "FROST_BOLT_4", "frost", false), "frozen", 4, 5, 5, S::FROST_BOLT_4, true,
         "frost tier 4 from the name's last digit"},
        {makeSkill(S::LIGHTNING_BOLT_1, "LIGHTNING_BOLT_1", "lightning", false), "electrified", 1, 1, 1,
         S::LIGHTNING_BOLT_1, true, "lightning duration 0 is floored to 1"},
        {makeSkill(S::LIGHTNING_BOLT_5, "LIGHTNING_BOLT_5", "lightning", false), "electrified", 3, 2, 2,
         S::LIGHTNING_BOLT_5, true, "lightning amount caps at 3"},
        {makeSkill(S::FLAME_HANDS, "FLAME_HANDS", "fire", false), "immolated", 1, 1, 1, S::FLAME_HANDS, true,
         "fire without a tier suffix is tier 1"},
        {makeSkill(0, "Fire", "fire", false), "immolated", 1, 1, 1, 0, true, "a weapon rune's fire proc"},
        {makeSkill(S::POISON_CLOUD_2, "POISON_CLOUD_2", "poison", false), "poisoned", 2, 4, 4, S::POISON_CLOUD_2,
         true, "poison lasts tier + 2"},
        {makeSkill(S::DEATH_BOLT_3, "DEATH_BOLT_3", "necrotic", false), "necrotized", 3, 4, 4, S::DEATH_BOLT_3,
         true, "necrotic lasts tier + 1"},
        {makeSkill(S::MOLTEN_DEATH, "MOLTEN_DEATH", "fire", false), "immolated", 3, 3, 3, S::MOLTEN_DEATH, true,
         "the skill's own row replaces the element's effect"},
        {makeSkill(S::ATTACK_QUICK, "ATTACK_QUICK", "physical", false), "normal", -1, 1, 0, 0, true,
         "a physical skill without a row causes nothing"},
        {makeSkill(S::DRINK_SUPERIOR_DEFENCE_POTION, "DRINK_SUPERIOR_DEFENCE_POTION", "misc", true), "extra_defence",
         20, 4, 5, S::DRINK_SUPERIOR_DEFENCE_POTION, false, "a self-granted effect starts one step longer"},
        {makeSkill(S::STUPIFY, "STUPIFY", "psychic", false), "penalty_intellect", 20, 6, 6, S::STUPIFY, true,
         "a curse"},
        {makeSkill(S::DETONATE, "DETONATE", "none", true), "detonating", 1, 999, 1000, S::DETONATE, false,
         "detonation never counts down"},
        {makeSkill(S::REST, "REST", "none", true), "rest", 1, 2, 3, S::REST, false, "resting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const StatusEffect e = TomeOfStatusEffects::getStatusEffect(c.skill);
        EXPECT_EQ(e.statusEffectType, c.kind);
        EXPECT_EQ(e.amt, c.amt);
        EXPECT_EQ(e.cooldownMax, c.duration);
        EXPECT_EQ(e.cooldown, c.cooldown);
        EXPECT_EQ(e.skillID, c.skillID);
        EXPECT_EQ(e.negativeEffect, c.negative);
        // Name and element are carried over from the skill in every case, even for the "normal"
        // effect that causes nothing.
        EXPECT_EQ(e.skillName, c.skill.skillName);
        EXPECT_EQ(e.element, c.skill.element);
    }
}

TEST(TomeOfStatusEffects, EffectByNameTakesDefaultsAndLeavesThePolarityOpen) {
    const StatusEffect e = TomeOfStatusEffects::addStatusEffectByName("stunned");
    EXPECT_EQ(e.statusEffectType, "stunned");
    EXPECT_EQ(e.amt, 1);
    EXPECT_EQ(e.cooldownMax, 9);
    // The counter starts level with the maximum here. The extra step of self-granted skills does
    // not follow from negativeEffect being false.
    EXPECT_EQ(e.cooldown, 9);
    EXPECT_EQ(e.skillID, 0);
    EXPECT_EQ(e.element, "none");
    EXPECT_EQ(e.skillName, "");
    EXPECT_FALSE(e.negativeEffect) << "a rule's effect counts as good until the system says";
}

TEST(TomeOfStatusEffects, SpiritStatesAndKinds) {
    // The flag picks the bad states with false and the good ones with true. The comparison
    // includes the order, so rearranging either list fails here.
    EXPECT_EQ(TomeOfStatusEffects::getSpiritArray(false),
              (std::vector<std::string>{"anguished", "wretched", "demoralized", "despairing", "hopeless"}));
    EXPECT_EQ(TomeOfStatusEffects::getSpiritArray(true),
              (std::vector<std::string>{"galvanized", "battle_rage", "indomitable", "unyielding", "ferocious"}));
    EXPECT_EQ(TomeOfStatusEffects::statusEffectTypes::RESTING, "rest");
    EXPECT_EQ(TomeOfStatusEffects::allStatusEffectTypes().back(), "detonating");

    // Name keys are STATUS_ plus the kind in capitals. Description keys follow the same pattern
    // with _DESC, except that the extra_ and penalty_ kinds shown here use a shared text for
    // bonuses or penalties.
    const struct {
        std::string_view kind, name, desc;
    } keys[] = {
        {"frozen", "STATUS_FROZEN", "STATUS_FROZEN_DESC"},
        {"battle_rage", "STATUS_BATTLE_RAGE", "STATUS_BATTLE_RAGE_DESC"},
        {"extra_strength", "STATUS_EXTRA_STRENGTH", "STATUS_BONUS_STAT"},
        {"penalty_stamina", "STATUS_PENALTY_STAMINA", "STATUS_PENALTY_STAT"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(TomeOfStatusEffects::getStatusNameKey(k.kind), k.name);
        EXPECT_EQ(TomeOfStatusEffects::getStatusDescKey(k.kind), k.desc);
    }
}

}  // namespace
}  // namespace game
