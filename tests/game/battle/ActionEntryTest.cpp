/*
 * Tests the steps of a battle round through the routines functions: paying for an action,
 * cooldowns, items, status effects, spirit, bleeding and reach. The fixture makes the hero the
 * active fighter with full essence and a high roll, and each test then changes the condition it is
 * about. Results are read from the fighter and its record, from the arena, which collects logged
 * actions, blood and spirit splats, and from the mixer's play log. Parts of a round wait for later
 * frames, so those tests call world->stepFrames() before checking completion. Tests with table
 * rows often rebuild the world for each row.
 */
#include "BattleTestWorld.h"
#include "game/battle/AttackFlow.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Translation.h"
#include "game/battle/ActionDispatch.h"
#include "game/battle/RoundFlow.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/RecordContext.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <algorithm>
#include <functional>

namespace game::test {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;

}  // namespace

// The hero acts on its own, its enemy 600 away; the turn controller starts no rounds here.
class ActionEntryTest : public BattleTestWorld {
protected:
    void SetUp() override {
        BattleTestWorld::SetUp();
        standOpposite(arena);
        hero->isActiveGladiator = true;
        // Chance talents take effect when the roll is at or below their amount, so a roll of 100
        // keeps any with a smaller amount from interfering.
        hero->diceRoll2 = 100;
        enemy->setPosition({450, 620});  // within reach
        if (GameData* game = RecordContext::game()) game->inCombat = true;  // effects are taken in battle only
        // With a maximum of 100, a percentage of the essence and its number of points are the same
        // figure.
        me().currentEssence = me().maxEssence = 100;
    }
    // Looks the record up anew each time, as tests that call TearDown() and SetUp() must not keep
    // a reference from the earlier world.
    GladiatorObject& me() { return *hero->myGladiatorObject; }
    // Adds the talent to the hero, combines the talent lists and returns the resulting amount.
    // Tests build their thresholds from this value, so they keep working when a talent's numbers
    // are changed.
    double talent(std::int64_t id) {
        me().myTalents->addTalent(id, 1);
        me().myTalents->combineOriginalAndBonusTalents();
        return me().getTalentAmount(id).first;
    }
};

TEST_F(ActionEntryTest, PotionRecordTakesTheItemRoad) {
    // The loaded text holds a %s where the item's name goes, so the log line must contain both
    // "Drink" and the potion's name.
    ASSERT_TRUE(engine::translation().loadCsv("key,en\nDRINK_POTION,Drink %s\n", "test"));
    auto potion = me().myInventory->addItemToInventoryByID(11001);
    ASSERT_TRUE(potion);
    me().mySkills->getSkillsFromItems();
    const std::int64_t before = potion->itemCurrentQty;
    SkillPtr skill = me().mySkills->getSkill(potion->itemSkill);
    ASSERT_TRUE(skill);
    // Tying the item to the skill and passing that skill in params is what leads to the potion
    // being used. The same id sent without params makes the fighter rest, as the last test shows.
    skill->item = potion;
    ActionParams params;
    params.skill = skill;
    const double essence = me().currentEssence;
    routines::doAction(*hero, potion->itemSkill, params);
    ASSERT_EQ(arena.logged.size(), 1U);
    EXPECT_NE(arena.logged[0].text.find(potion->itemName), std::string::npos) << arena.logged[0].text;
    EXPECT_NE(arena.logged[0].text.find("Drink"), std::string::npos);
    EXPECT_EQ(me().currentEssence, essence) << "an item costs no essence";
    EXPECT_EQ(potion->itemCurrentQty, before - 1) << "the item was used";
}

TEST_F(ActionEntryTest, EssenceTalentsAndEffects) {
    struct Case {
        const char* why;
        // Runs after the world is rebuilt, since SetUp would otherwise overwrite the roll it sets.
        std::function<void()> setup;
        std::int64_t action;
        bool paid;
    };
    const Case cases[] = {
        {"an attack is paid", [] {}, S::ATTACK_MEDIUM, true},
        {"order of the magi procs at or below its amount",
         [this] { hero->diceRoll2 = static_cast<std::int64_t>(talent(TomeOfTalents::ORDER_OF_THE_MAGI)); },
         S::ATTACK_MEDIUM, false},
        {"and not above it",
         [this] { hero->diceRoll2 = static_cast<std::int64_t>(talent(TomeOfTalents::ORDER_OF_THE_MAGI)) + 1; },
         S::ATTACK_MEDIUM, true},
        {"boundless energy pays for every skill", [this] { bear(me(), SE::BOUNDLESS_ENERGY); },
         S::ATTACK_MEDIUM, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The framework has already called SetUp once, so each row first takes that world down.
        // The framework's final TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        c.setup();
        const double before = me().currentEssence;
        routines::doAction(*hero, c.action);
        // Compares only whether essence went down, not by how much, so the cost of the attack may
        // change freely.
        EXPECT_EQ(me().currentEssence < before, c.paid) << me().currentEssence;
    }
}

TEST_F(ActionEntryTest, ArcaneFuryThresholdLastsTheRound) {
    const double amount = talent(TomeOfTalents::ARCANE_FURY);
    ASSERT_GT(amount, 0);
    // Puts essence exactly on the threshold: with a maximum of 100, a talent amount of 20 would
    // mean 20 points. Being equal must count; the second half starts one point lower and must not.
    me().currentEssence = me().maxEssence * amount / 100;
    routines::doAction(*hero, S::ATTACK_MEDIUM);
    EXPECT_TRUE(hero->arcaneFuryThreshold) << "measured before the cost was paid";
    // The flag has to survive the action itself and goes only when the round completes, which
    // takes frames.
    world->stepFrames(200);
    EXPECT_FALSE(hero->arcaneFuryThreshold) << "cleared by the round's completion";

    TearDown();
    SetUp();
    (void)talent(TomeOfTalents::ARCANE_FURY);
    me().currentEssence = me().maxEssence * amount / 100 - 1;
    routines::doAction(*hero, S::ATTACK_MEDIUM);
    EXPECT_FALSE(hero->arcaneFuryThreshold);
}

TEST_F(ActionEntryTest, AlteredRealitySparesTheSpellsCooldown) {
    struct Case {
        std::int64_t above;  // diceRoll2 less the talent's amount
        bool coolsDown;
    };
    // A roll equal to the talent's amount spares the cooldown; a roll one higher does not.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.above);
        TearDown();
        SetUp();
        const double amount = talent(TomeOfTalents::ALTERED_REALITY);
        ASSERT_GT(amount, 0);
        // The first spell of the table that cools down at all.
        std::int64_t spell = 0;
        // Searches the table instead of naming a spell. One without a cooldown would satisfy the
        // first row for the wrong reason, so cooldownMax must be above 0.
        for (const auto& [id, name] : TomeOfSkills::allSkillKeys()) {
            SkillPtr row = me().mySkills->getSkill(id);
            if (TomeOfSkills::isElementalSkill(static_cast<int>(id)) && row && row->cooldownMax > 0) {
                spell = id;
                break;
            }
        }
        ASSERT_NE(spell, 0);
        me().addSkill(spell, true);
        // The spell is whichever the table gives first, so the pool is raised well above the
        // fixture's 100 to leave room for its cost.
        me().currentEssence = me().maxEssence = 1000;
        hero->diceRoll2 = static_cast<std::int64_t>(amount) + c.above;
        routines::doAction(*hero, spell);
        // Shows that the spell was really cast; a refused action would also leave no cooldown and
        // let the first row pass.
        ASSERT_EQ(arena.logged.size(), 1U);
        EXPECT_EQ(me().mySkills->checkSkillCooldown(spell) > 0, c.coolsDown);
    }
}

TEST_F(ActionEntryTest, BotsRestInsteadOfProvoking) {
    // The bot is given the skill first, so the change to resting comes from being a bot and not
    // from lacking PROVOKE.
    me().isBot = true;
    me().addSkill(S::PROVOKE, true);
    routines::doAction(*hero, S::PROVOKE);
    ASSERT_EQ(arena.logged.size(), 1U);
    EXPECT_EQ(arena.logged[0].skillID, S::REST);
}

TEST_F(ActionEntryTest, ForcedActionSkipsTheCooldownRefusal) {
    me().addSkill(S::SHIELD_BLOCK, true);
    me().mySkills->triggerCooldown(S::SHIELD_BLOCK);
    // Makes sure the skill is cooling down; otherwise the empty log below would prove nothing.
    ASSERT_GT(me().mySkills->checkSkillCooldown(S::SHIELD_BLOCK), 0);
    routines::doAction(*hero, S::SHIELD_BLOCK);
    EXPECT_TRUE(arena.logged.empty()) << "refused while cooling down";
    // The final true forces the action. The log then holds one entry, which is this call's alone,
    // since the refused one left none.
    routines::doAction(*hero, S::SHIELD_BLOCK, {}, true);
    EXPECT_EQ(arena.logged.size(), 1U);
}

TEST_F(ActionEntryTest, SelfTargetedSkillGivesItsEffectToTheActiveFighterOnly) {
    // The first skill of the table whose own effect is good for its user.
    SkillPtr self;
    for (const auto& [id, name] : TomeOfSkills::allSkillKeys()) {
        SkillPtr s = me().mySkills->getSkill(id);
        // The pointer is tested first because a key may have no record. Effects with a negative
        // amount or a negative flag are passed over, so the one found is a benefit to its user.
        if (s && s->targetSelf && TomeOfStatusEffects::getStatusEffect(*s).amt >= 0 &&
            !TomeOfStatusEffects::getStatusEffect(*s).negativeEffect) {
            self = s;
            break;
        }
    }
    ASSERT_TRUE(self);
    SCOPED_TRACE(self->skillName);
    const std::string kind = TomeOfStatusEffects::getStatusEffect(*self).statusEffectType;
    hero->currentSkill = self;
    hero->isActiveGladiator = false;
    routines::doAddMyCurrentSkillStatusEffect(*hero);
    // Also shows that the hero did not carry this effect beforehand, so its presence below comes
    // from the second call.
    EXPECT_EQ(me().myStatusEffects->getStatusEffectObject(kind), nullptr) << "the passive fighter gets nothing";
    hero->isActiveGladiator = true;
    routines::doAddMyCurrentSkillStatusEffect(*hero);
    EXPECT_NE(me().myStatusEffects->getStatusEffectObject(kind), nullptr);
}

TEST_F(ActionEntryTest, LostPartsBleedInOrder) {
    me().lostShieldArm = true;
    me().lostFrontLeg = true;
    // Each lost part gives one mark, and the order of arena.blood is the order in which they were
    // made.
    routines::doRoundComplete(*hero);
    ASSERT_EQ(arena.blood.size(), 2U);
    EXPECT_EQ(arena.blood[0].node, hero->upperArmRightNode) << "shield arm first";
    EXPECT_EQ(arena.blood[1].node, hero->upperLegLeftNode);
    for (const auto& b : arena.blood) {
        EXPECT_EQ(b.size, 1);
        EXPECT_FALSE(b.splatter);
    }
}

TEST_F(ActionEntryTest, SpiritChangesShowOnTheStatusSplat) {
    me().currentSpirit = 0;
    // tallyUpSpirit only gathers a pending amount; checkSpiritEffects settles it and shows the
    // splat. A change settled this way carries no condition text.
    hero->tallyUpSpirit(30);
    ASSERT_TRUE(routines::checkSpiritEffects(*hero).has_value());
    ASSERT_EQ(arena.spiritSplats.size(), 1U);
    EXPECT_EQ(arena.spiritSplats[0].tsa, 30);
    EXPECT_EQ(arena.spiritSplats[0].csv, me().currentSpirit);
    EXPECT_EQ(arena.spiritSplats[0].msv, 100);
    EXPECT_EQ(arena.spiritSplats[0].condition, "");

    const double spirit = me().currentSpirit;
    // An instant change skips the tally and shows its splat at once. The sign is turned round, so
    // a loss of 20 appears as 20, and the direction is told by the condition: STRESSED for a loss,
    // INSPIRED for a gain.
    routines::doInstantChangeSpiritAmt(*hero, -20, hero);
    EXPECT_LT(me().currentSpirit, spirit);
    ASSERT_EQ(arena.spiritSplats.size(), 2U);
    EXPECT_EQ(arena.spiritSplats[1].tsa, 20) << "the splat shows the opposite of the change";
    EXPECT_EQ(arena.spiritSplats[1].condition, "STRESSED");
    routines::doInstantChangeSpiritAmt(*hero, 5, hero);
    EXPECT_EQ(arena.spiritSplats.back().condition, "INSPIRED");
}

TEST_F(ActionEntryTest, SettledSpiritSoundsOnlyBeyondATenth) {
    struct Case {
        double pending;
        const char* sound;  // none when empty
    };
    // Holds the limit from both sides: with a maximum of 100 a tenth is 10, which stays silent,
    // while 11 either way sounds.
    for (const Case& c : {Case{10, ""}, Case{11, "SpiritBarInspired"}, Case{-10, ""}, Case{-11, "SpiritBarStress"}}) {
        SCOPED_TRACE(c.pending);
        // Each row settles its amount into the spirit, so the next must start again from 0 and
        // with an empty play log.
        me().currentSpirit = 0;
        engine::AudioMixer::get().clearPlayLog();
        hero->tallyUpSpirit(c.pending);
        ASSERT_TRUE(routines::checkSpiritEffects(*hero).has_value());
        EXPECT_EQ(hero->tempSpiritAmt, 0) << "settled";
        const auto& log = engine::AudioMixer::get().playLog();
        // rfind with position 0 only matches at the start, so this asks whether a tag begins with
        // "SpiritBar". Silent rows may hold other sounds; rows with a sound must hold that one
        // alone.
        const bool spiritSound = std::any_of(log.begin(), log.end(), [](const auto& p) { return p.tag.rfind("SpiritBar", 0) == 0; });
        if (std::string(c.sound).empty()) {
            EXPECT_FALSE(spiritSound);
        } else {
            ASSERT_EQ(log.size(), 1U);
            EXPECT_EQ(log[0].tag, c.sound);
        }
    }
}

TEST_F(ActionEntryTest, EncoreGivesCharismaAfterTheCutScene) {
    const double amount = talent(TomeOfTalents::ENCORE);
    ASSERT_GT(amount, 0);
    routines::endSpiritCutScene(*hero);
    const StatusEffect* effect = me().myStatusEffects->getStatusEffectObject(SE::EXTRA_CHARISMA);
    ASSERT_NE(effect, nullptr);
    // The effect keeps a whole number, so a fraction in the talent's amount is cut off before
    // comparing.
    EXPECT_EQ(effect->amt, static_cast<std::int64_t>(amount));
    EXPECT_FALSE(effect->negativeEffect);
}

TEST_F(ActionEntryTest, ARandomClearOnScreenTakesItsEffectOneFrameAfterTheDraw) {
    StatusEffectSystem& effects = *me().myStatusEffects;
    me().myGladiator = hero;  // bound at every round start
    // The effect lands at the back of the array, where its polarity is then overwritten, so the
    // test does not depend on how each kind is normally marked.
    const auto put = [&](std::string_view kind, bool negative) {
        bear(me(), kind);
        effects.statusEffectsArray.back().negativeEffect = negative;
    };
    put(SE::STUNNED, true);
    put(SE::SCARED, true);
    put(SE::EXTRA_CHARISMA, false);
    // The return value only says that something will be cleared. Which of the two negative effects
    // goes is left to the draw, so the checks below count effects and do not name one.
    EXPECT_TRUE(effects.clearPosOrNegStatusEffect(true)) << "the clear is under way";
    EXPECT_EQ(effects.getAllStatusEffects(true).size(), 2U) << "nothing goes before the draw has answered";
    world->stepFrames(1);
    EXPECT_EQ(effects.getAllStatusEffects(true).size(), 1U) << "one negative effect went";
    EXPECT_GT(effects.checkForStatusEffect(SE::EXTRA_CHARISMA), 0) << "the other polarity stays";

    effects.statusEffectsArray.clear();
    put(SE::EXTRA_CHARISMA, false);
    EXPECT_FALSE(effects.clearPosOrNegStatusEffect(true)) << "no effect of the polarity: false at once";
    world->stepFrames(1);
    EXPECT_EQ(effects.statusEffectsArray.size(), 1U);

    // A record no fighter shows on screen clears at once.
    auto loose = makeRecord();
    bear(*loose, SE::STUNNED);
    loose->myStatusEffects->statusEffectsArray.back().negativeEffect = true;
    // Without a gladiator there is no fighter on screen to wait for, so the array must be empty
    // with no frame stepped.
    loose->myGladiator = nullptr;
    EXPECT_TRUE(loose->myStatusEffects->clearPosOrNegStatusEffect(true));
    EXPECT_TRUE(loose->myStatusEffects->statusEffectsArray.empty());
}

TEST_F(ActionEntryTest, AttackRangeFollowsTheWeaponHeld) {
    struct Case {
        bool bow;
        float enemyX;
        bool inRange;
        const char* why;
    };
    // The same two positions give opposite answers for the two weapons: the place a melee fighter
    // needs is too near for a bow.
    const Case cases[] = {
        {false, 450, true, "a melee fighter within reach"},
        {false, 1200, false, "a melee fighter out of reach"},
        {true, 450, false, "a bow-wielder standing too close"},
        {true, 1200, true, "a bow-wielder at a distance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        if (c.bow) me().myInventory->equipItem(me().myInventory->addItemToInventoryByID(10401));
        // Confirms the weapon state before reach is measured; otherwise a bow that failed to equip
        // would be judged as a melee weapon.
        ASSERT_EQ(me().myInventory->hasRangedWeaponEquipped(), c.bow);
        enemy->setPosition({c.enemyX, 620});
        EXPECT_EQ(routines::isInAttackRange(*hero), c.inRange);
    }
}

TEST_F(ActionEntryTest, APotionIdWithoutItsRecordRests) {
    auto potion = me().myInventory->addItemToInventoryByID(11001);
    ASSERT_TRUE(potion);
    me().mySkills->getSkillsFromItems();
    const std::int64_t before = potion->itemCurrentQty;
    // Sends the potion's skill id alone, with no skill record to say which item is meant, so no
    // item can be used up.
    routines::doAction(*hero, potion->itemSkill);
    ASSERT_EQ(arena.logged.size(), 1U);
    EXPECT_EQ(potion->itemCurrentQty, before) << "nothing is drunk";
    EXPECT_EQ(hero->currentAnimName, "StandingTired") << "the fighter rests";
    // Resting spans several frames: doAction returns while the rest is still waiting, and the
    // round completes only once the frames below have run.
    EXPECT_FALSE(hero->roundCompleteFlag) << "the action entry returned at the rest's first wait";
    world->stepFrames(60);
    EXPECT_TRUE(hero->roundCompleteFlag);
}

}  // namespace game::test
