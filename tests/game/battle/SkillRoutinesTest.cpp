/*
 * Performs the skills of the game's data file in a headless duel and checks what each leaves
 * behind, then pins down single routines with exact rolls, frames and distances. In the sweep an
 * expectation is looked up for the skill's id, the fighters are prepared, a snapshot is taken, the
 * skill is performed, and the wanted outcomes are compared with that snapshot once the late steps
 * have run. The report counter, the arena's records and the sound log belong to the fixture, so
 * tests that try several cases tear the world down and set it up again before each one.
 * Preparation has to follow that reset, which would wipe it. Time is counted in frames, 60 to the
 * second.
 */
#include "SkillRoutineWorld.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Transform2D.h"
#include "game/battle/RoundFlow.h"
#include "game/battle/TauntRoutines.h"
#include "game/battle/WarfareRoutines.h"
#include "game/characters/EssenceOrb.h"
#include "game/characters/GladiatorAnimations.h"
#include "game/globals/GameDataLoader.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTalents.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace game::test {

namespace {

using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
using FX = SpecialFX::effects;

// What a performed skill is seen to have done.
enum class Done {
    // A failure prints the outcome as its position in this list, counted from 0: "wanted outcome
    // 2" is ENEMY_BEARS and 24 is NO_DAMAGE. Inserting a name shifts the numbers after it. A new
    // outcome also needs its case in missing(), or any row wanting it fails.
    RESTED, DAMAGE, ENEMY_BEARS, SELF_BEARS, HEALED, ESSENCE, ENEMY_ESSENCE, SPIRIT, ENEMY_SPIRIT,
    MOVED, ENEMY_MOVED, SWAPPED, ARMOUR, DETONATION, SURRENDERED, LIMB, ORB, POTION, CLEARED,
    ENEMY_CLEARED, REGROWN, SWITCHED, FORFEIT, PROJECTILE, NO_DAMAGE,
};

// What the fighters bring to the skill besides the fixture's start.
enum class Given { NOTHING, POISONED, LOST_LEG, BOW_IN_PACK, ENEMY_BLESSED, LIMB_LOSS, EVIL };

// One expected outcome. The kind is read just for ENEMY_BEARS and SELF_BEARS, where it names the
// status effect; elsewhere it stays empty. It is a view and owns no text, so it must point at
// something that outlives the static table, such as the tome's constants.
struct Want {
    Done done;
    std::string_view kind = {};
};

// What one skill is expected to do. All of its wants must hold together at the end. The reports
// field is the number of round reports in total: 1 by default, 0 for SURRENDER, whose round must
// stay unreported.
struct Row {
    std::int64_t id;
    std::vector<Want> wants;
    Given given = Given::NOTHING;
    int reports = 1;
};

// Built once on the first call and then shared by reference. Order matters only if an id is listed
// twice, since rowFor() takes the first match.
const std::vector<Row>& listedRows() {
    static const std::vector<Row> rows = {
        {S::REST, {{Done::RESTED}}},
        {S::WALK_FORWARD, {{Done::MOVED}}},
        {S::WALK_BACKWARD, {{Done::MOVED}}},
        {S::JUMP, {{Done::MOVED}}},
        {S::SWITCH_WEAPON, {{Done::SWITCHED}}, Given::BOW_IN_PACK},
        {S::THROW_WEAPON, {{Done::PROJECTILE}, {Done::DAMAGE}}},
        {S::SURRENDER, {{Done::SURRENDERED}}, Given::NOTHING, 0},
        // Taunts.
        {S::TAUNT, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::STUNNED}}},
        {S::BOAST, {{Done::ENEMY_BEARS, SE::ENRAGED}, {Done::NO_DAMAGE}}},
        {S::PROVOKE, {{Done::ENEMY_BEARS, SE::CONFUSED}, {Done::NO_DAMAGE}}},
        {S::INTIMIDATE, {{Done::ENEMY_BEARS, SE::SCARED}, {Done::NO_DAMAGE}}},
        {S::BURP, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::STUNNED}}},
        {S::FART, {{Done::DAMAGE}}},
        {S::I_AM_FARTACUS, {{Done::DAMAGE}, {Done::ENEMY_MOVED}}},
        // Warfare and class strikes.
        {S::BARBARIAN_STORM, {{Done::DAMAGE}}},
        {S::MIGHTY_SMASH, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::STUNNED}}},
        {S::CHARGE, {{Done::DAMAGE}}},
        {S::ATTACK_LEAP, {{Done::DAMAGE}}},
        {S::PHALANX, {{Done::SELF_BEARS, SE::EXTRA_DEFENCE}}},
        {S::PSYCHE_UP, {{Done::DAMAGE}}},
        {S::SUNDER_ARMOUR, {{Done::ARMOUR}, {Done::NO_DAMAGE}}},
        {S::ULTRA_SMASH, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::STUNNED}}},
        {S::COLOSSUS, {{Done::SELF_BEARS, SE::COLOSSUS}, {Done::ESSENCE}}},
        {S::COMMAND, {{Done::ENEMY_BEARS, SE::SLOWED}, {Done::ENEMY_MOVED}, {Done::NO_DAMAGE}}},
        {S::SHIELD_BLOCK, {{Done::SELF_BEARS, SE::SHIELD_BLOCK}}},
        {S::SHOVE, {{Done::ENEMY_MOVED}, {Done::NO_DAMAGE}}},
        {S::GRAPPLE, {{Done::SWAPPED}, {Done::NO_DAMAGE}}},
        {S::HAMSTRING, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::SLOWED}}},
        {S::TRUE_SHOT, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::PENALTY_ATTACK}}},
        {S::SUPPRESSIVE_FIRE, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::PENALTY_DEFENCE}}},
        {S::DAZING_SHOT, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::STUNNED}}},
        {S::EAGLE_TALON, {{Done::DAMAGE}, {Done::ARMOUR}}},
        {S::HEART_PIERCE, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::SCARED}}},
        {S::KNIGHTLY_RESOLVE, {{Done::SELF_BEARS, SE::EXTRA_DEFENCE}}},
        {S::WARRIOR_STRIKE, {{Done::DAMAGE}, {Done::ARMOUR}}},
        {S::SHADOW_STRIKE, {{Done::DAMAGE}, {Done::MOVED}}},
        {S::HONOURED_SALUTE, {{Done::DAMAGE}}},
        {S::THIS_IS_ZEZARIR, {{Done::ENEMY_BEARS, SE::STUNNED}, {Done::ENEMY_MOVED}, {Done::NO_DAMAGE}}},
        // Spells, projectiles and sonic weapons.
        {S::GALE, {{Done::ENEMY_MOVED}, {Done::NO_DAMAGE}}},
        {S::TELEPORT, {{Done::MOVED}}},
        {S::LITTLE_FAT_KID, {{Done::ENEMY_BEARS, SE::LITTLE_FAT_KID}}},
        {S::BOUNDLESS_ENERGY, {{Done::SELF_BEARS, SE::BOUNDLESS_ENERGY}}},
        {S::SWIFT_CORVALON, {{Done::SELF_BEARS, SE::HASTENED}}},
        {S::ESSENCE_SHIELD, {{Done::ORB}}},
        {S::POWER_CHORD, {{Done::DAMAGE}}},
        {S::WAIL, {{Done::ENEMY_ESSENCE}, {Done::NO_DAMAGE}}},
        {S::SOLO, {{Done::SPIRIT}}},
        {S::SHRED, {{Done::ENEMY_SPIRIT}, {Done::NO_DAMAGE}}},
        {S::REQUIEM_OF_STORMS, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::ELECTRIFIED}}},
        {S::HEX, {{Done::ENEMY_BEARS, SE::HEX}}},
        {S::SLUGGISH, {{Done::ENEMY_BEARS, SE::SLOWED}}},
        {S::NULLIFY, {{Done::ENEMY_CLEARED}}, Given::ENEMY_BLESSED},
        {S::STUPIFY, {{Done::ENEMY_BEARS, SE::PENALTY_INTELLECT}}},
        {S::REPUGNUS, {{Done::ENEMY_BEARS, SE::PENALTY_CHARISMA}}},
        {S::SUPRAGENIUS, {{Done::SELF_BEARS, SE::EXTRA_INTELLECT}}},
        {S::GREAT_AURA, {{Done::SELF_BEARS, SE::EXTRA_CHARISMA}}},
        {S::MOLTEN_DEATH, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::IMMOLATED}}},
        {S::GHOST_STRIKE, {{Done::DAMAGE}, {Done::MOVED}}},
        {S::LETHARGY, {{Done::ENEMY_BEARS, SE::PENALTY_STAMINA}}},
        {S::HEAVENLY_LIGHT, {{Done::DAMAGE}}},
        {S::ARCANE_BLAST, {{Done::PROJECTILE}, {Done::DAMAGE}}},
        {S::FLAME_HANDS, {{Done::PROJECTILE}, {Done::DAMAGE}}},
        {S::SPIRITUAL_HAMMER, {{Done::PROJECTILE}, {Done::DAMAGE}}},
        {S::CURE_WOUNDS, {{Done::HEALED}}},
        {S::ARIA_OF_RESPITE, {{Done::ESSENCE}}},
        {S::PURIFY, {{Done::CLEARED}}, Given::POISONED},
        {S::BLOOD_PACT, {{Done::ESSENCE}}},
        // Species specials, holy and unholy skills.
        {S::THE_HUMAN_SPIRIT, {{Done::CLEARED}, {Done::SPIRIT}}, Given::POISONED},
        {S::ANCESTRAL_WARCRY, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::DEMORALIZED}}},
        {S::OCCULT_AURA, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::ANGUISHED}}},
        {S::CALL_OF_THE_SEA, {{Done::ENEMY_BEARS, SE::STUNNED}, {Done::ENEMY_MOVED}}},
        {S::ELEMENTAL_FUSING, {{Done::SELF_BEARS, SE::FUSING}}},
        {S::MOUNTAIN_AIR, {{Done::ENEMY_MOVED}, {Done::CLEARED}}, Given::POISONED},
        {S::HOG_HACK, {{Done::DAMAGE}, {Done::HEALED}}},
        {S::FLEET_FOOT, {{Done::SELF_BEARS, SE::EXTRA_AGILITY}, {Done::MOVED}}},
        {S::WRATH_OF_ELITIA, {{Done::ARMOUR}, {Done::NO_DAMAGE}}},
        {S::GRAVE_PACT, {{Done::HEALED}, {Done::ESSENCE}, {Done::CLEARED}}, Given::POISONED},
        {S::LIMB_FROM_LIMB, {{Done::LIMB}, {Done::DAMAGE}}, Given::LIMB_LOSS},
        {S::ROCK_OF_AGES, {{Done::SELF_BEARS, SE::IMPERVIOUS}, {Done::SELF_BEARS, SE::HEALING}}},
        {S::PHOTOSYNTHESIS, {{Done::SELF_BEARS, SE::HEALING}, {Done::CLEARED}}, Given::POISONED},
        {S::BUBBLE_UP, {{Done::SELF_BEARS, SE::HEALING}, {Done::REGROWN}}, Given::LOST_LEG},
        {S::PARASITIC_BITE, {{Done::ENEMY_BEARS, SE::POISONED}}},
        {S::GRAVITY_PLUNGE, {{Done::ARMOUR}}},
        {S::NEUTRON_COLLISION, {{Done::DAMAGE}, {Done::HEALED}}},
        {S::METEOR_SHOWER, {{Done::DAMAGE}}},
        {S::DETONATE, {{Done::DETONATION}, {Done::SELF_BEARS, SE::DETONATING}}},
        {S::REAPERS_BARGAIN, {{Done::FORFEIT}}},
        {S::HOLY_HEAL, {{Done::HEALED}, {Done::SPIRIT}}},
        {S::UNHOLY_HEAL, {{Done::HEALED}, {Done::SPIRIT}}},
        {S::HOLY_SMITE, {{Done::DAMAGE}}},
        {S::UNHOLY_SMITE, {{Done::DAMAGE}}, Given::EVIL},
    };
    return rows;
}

// The listed row of an id, or what every other id of its family does.
Row rowFor(const SkillRow& skill) {
    // Listed rows come first, so a row here overrides the general rules below for potions, plain
    // attacks and numbered spells.
    for (const Row& r : listedRows())
        if (r.id == skill.skillID) return r;
    const std::string& name = skill.skillName;
    // Tested before the names, so a skill that comes from an item is expected to use that item up,
    // whatever it is called.
    if (skill.itemID > 0) return {skill.skillID, {{Done::POTION}}};
    switch (skill.skillID) {
        case S::ATTACK_POWER: case S::ATTACK_MEDIUM: case S::ATTACK_QUICK: case S::ATTACK_HEAD:
        case S::ATTACK_LEGS: case S::ATTACK_TORSO: case S::ATTACK_ARMS:
            return {skill.skillID, {{Done::DAMAGE}}};
        default: break;
    }
    // Has to stand before the next rule: LIGHTNING_BOLT_3 also has an underscore second from the
    // end and would otherwise be expected to send a projectile.
    if (name.rfind("LIGHTNING_BOLT_", 0) == 0) return {skill.skillID, {{Done::DAMAGE}, {Done::ENEMY_BEARS, SE::ELECTRIFIED}}};
    // Recognises a one-character suffix: FIRE_BALL_3 has 11 characters and its underscore at index
    // 9. A two-digit suffix would not match. The size test keeps size() - 2 from wrapping round on
    // a shorter name.
    if (name.size() >= 2 && name[name.size() - 2] == '_') return {skill.skillID, {{Done::PROJECTILE}, {Done::DAMAGE}}};
    // The fallback expects resting, so a skill given a routine with some other outcome needs a
    // listed row of its own.
    return {skill.skillID, {{Done::RESTED}}};
}

}  // namespace

// Adds the two halves of a check to the duel: give() prepares the fighters before the skill,
// missing() judges them after it.
class SkillRoutinesTest : public SkillRoutineWorld {
protected:
    // Call it after SetUp, which clears the status effects, empties the packs and turns limb loss
    // off, and before the snapshot, so that what is given is not mistaken for the skill's work.
    void give(Given given) {
        switch (given) {
            // CLEARED just asks that no poison is left, so without this a cleansing skill that did
            // nothing would still pass.
            case Given::POISONED: bearFor(me(), SE::POISONED, 3); break;
            case Given::LOST_LEG:
                // REGROWN reads this same flag and passes when it is false again.
                me().lostFrontLeg = true;
                hero->checkLostLimbs();
                break;
            case Given::BOW_IN_PACK: (void)me().myInventory->addItemToInventoryByID(10401, 0, 0, false, 0, true); break;
            // The same effect that ENEMY_CLEARED looks for; the two must be changed together.
            case Given::ENEMY_BLESSED: bearFor(foe(), SE::EXTRA_DEFENCE, 3); break;
            // A global setting, not part of the fighters. The next SetUp turns it off again, so it
            // does not reach the following skill.
            case Given::LIMB_LOSS: GlobalVars::get().settings().allowLimbLoss = true; break;
            case Given::EVIL:
                me().alignmentValue = -20;
                break;
            case Given::NOTHING: break;
        }
    }
    // Pushes the effect straight into the fighter's array, so no rule for adding effects can
    // refuse or merge it. Calling it twice with one kind leaves two entries.
    static void bearFor(GladiatorObject& g, std::string_view kind, std::int64_t rounds) {
        StatusEffect effect;
        effect.statusEffectType = std::string(kind);
        effect.amt = 1;
        effect.cooldown = rounds;
        effect.cooldownMax = rounds;
        // Of the two kinds given here, POISONED is marked negative and EXTRA_DEFENCE is not.
        // Another harmful kind would have to be added to this test.
        effect.negativeEffect = kind == SE::POISONED;
        g.myStatusEffects->statusEffectsArray.push_back(effect);
    }

    // Whether the wanted outcome shows, with what was there before the skill.
    struct Before {
        // Values an outcome is measured against where a fixed start is not enough. An enemy
        // without an armour total counts as 0, and the potion quantity is 0 for skills without an
        // item.
        double armour, enemyEssence, enemyX, heroEssence;
        std::int64_t potionQty;
    };
    // Returns an empty string when the outcome is there, otherwise the text for the failure.
    // Status effects, positions and gauges are judged as they stand at the moment of the call,
    // while splats, effects and projectiles come from the arena's records and count even if they
    // were brief.
    std::string missing(const Want& w, const Before& b, const InventoryItemPtr& potion) {
        const double heroMoved = std::abs(hero->getPosition().x - START_X);
        const double enemyMoved = std::abs(enemy->getPosition().x - b.enemyX);
        bool ok = false;
        switch (w.done) {
            case Done::RESTED: ok = shown(FX::SLEEPY_Z, hero); break;
            // The enemy wears two pieces of 50 armour that may take a whole blow, so a loss of
            // either health or armour counts as damage.
            case Done::DAMAGE: ok = foe().currentHealth < foe().maxHealth || foe().currentArmourTotal.value_or(0) < b.armour; break;
            // Looks at health alone. That lets SUNDER_ARMOUR want both ARMOUR and NO_DAMAGE: the
            // armour total falls while health stays full.
            case Done::NO_DAMAGE: ok = foe().currentHealth == foe().maxHealth; break;
            case Done::ENEMY_BEARS: ok = bearing(enemy, w.kind); break;
            case Done::SELF_BEARS: ok = bearing(hero, w.kind); break;
            case Done::HEALED: ok = splatOn(hero, "healingSplat"); break;
            // SetUp leaves the hero at half essence, which gives room for a gain to show.
            case Done::ESSENCE: ok = me().currentEssence > b.heroEssence; break;
            case Done::ENEMY_ESSENCE: ok = foe().currentEssence < b.enemyEssence; break;
            // Both spirits start at 0 in SetUp, so the sign tells the direction: above 0 is a gain
            // for the hero, and below 0, in the next case, a loss for the enemy.
            case Done::SPIRIT: ok = me().currentSpirit > 0; break;
            case Done::ENEMY_SPIRIT: ok = foe().currentSpirit < 0; break;
            // More than 50 units, so a small shift during a strike does not pass for movement. The
            // distance is absolute and either direction counts.
            case Done::MOVED: ok = heroMoved > 50; break;
            case Done::ENEMY_MOVED: ok = enemyMoved > 50; break;
            // The hero starts on the left, at 2000 against 2300, so standing to the right of the
            // enemy means they changed places.
            case Done::SWAPPED: ok = hero->getPosition().x > enemy->getPosition().x; break;
            case Done::ARMOUR: ok = foe().currentArmourTotal.value_or(0) < b.armour; break;
            // 4 is the countdown without talents. The fixture's hero must have none that lengthen
            // it, or this comparison fails.
            case Done::DETONATION: ok = hero->activatedDetonation && hero->detonateTurnsLeft == 4; break;
            case Done::SURRENDERED: ok = hero->surrendered; break;
            case Done::LIMB: ok = foe().lostWeaponArm || foe().lostShieldArm || foe().lostFrontLeg || foe().lostBackLeg; break;
            // Needs both the orb and its status effect. With no orb the cast yields null and the
            // outcome is missing.
            case Done::ORB: ok = dynamic_cast<EssenceOrb*>(hero->essenceOrb.get()) && bearing(hero, SE::ESSENCE_SHIELD); break;
            case Done::POTION: ok = potion && potion->itemCurrentQty < b.potionQty; break;
            case Done::CLEARED: ok = !bearing(hero, SE::POISONED); break;
            case Done::ENEMY_CLEARED: ok = !bearing(enemy, SE::EXTRA_DEFENCE); break;
            case Done::REGROWN: ok = !me().lostFrontLeg; break;
            case Done::SWITCHED: ok = me().myInventory->hasRangedWeaponEquipped(); break;
            case Done::FORFEIT: ok = me().forfeitedXP; break;
            case Done::PROJECTILE: ok = routineArena.projectiles > 0; break;
        }
        return ok ? "" : "wanted outcome " + std::to_string(static_cast<int>(w.done)) + " " + std::string(w.kind);
    }
};

// Every skill of the data file performed in a duel: its round is reported once, well inside
// the stall watchdog, its outcome shows, and no step names a sound or callback that is not there.
TEST_F(SkillRoutinesTest, EverySkillOfTheDataFileCompletesItsRoundOnceWithItsOutcome) {
    const auto data = GameDataLoader::loadFile(GameDataLoader::dataFilePath());
    // Stops the test here, because the next line dereferences the tables.
    ASSERT_TRUE(data.tables);
    const auto& skills = data.tables->skillsData;
    // Keeps the sweep from passing on an empty or cut-down data file, where the loop would check
    // little or nothing.
    ASSERT_GT(skills.size(), 150U);
    constexpr int WATCHDOG_FRAMES = 400;
    for (const SkillRow& skill : skills) {
        SCOPED_TRACE(skill.skillName);
        // The framework has already run SetUp once before this body, so each pass tears that world
        // down first. The last world is left for the framework's own TearDown.
        TearDown();
        SetUp();
        const Row row = rowFor(skill);
        give(row.given);
        ActionParams params;
        InventoryItemPtr potion;
        if (skill.itemID > 0) {
            potion = me().myInventory->addItemToInventoryByID(skill.itemID);
            ASSERT_TRUE(potion);
            // Comes after the item is in the pack, so that the skill it grants is there for
            // skillOf() to find.
            me().mySkills->getSkillsFromItems();
            params.skill = skillOf(hero, skill.skillID);
            // Ties the skill to this very item, the one whose quantity POTION compares afterwards.
            params.skill->item = potion;
        }
        // The jump gets its direction and speed from the parameters. This one goes up and to the
        // left, away from the enemy, as y grows downwards on the screen.
        if (skill.skillID == S::JUMP) {
            params.direction = Vector2D{-0.7, -0.7};
            params.speed = 1500;
        }
        // Taken after give() and the potion, and before the skill, so the differences found later
        // are the skill's own.
        const Before before{foe().currentArmourTotal.value_or(0), foe().currentEssence, ENEMY_X, me().currentEssence,
                            potion ? potion->itemCurrentQty : 0};
        // Opened before the skill is performed and closed with this pass of the loop, so the lines
        // checked below belong to this skill.
        engine::LogCapture console;
        perform(skill.skillID, params);
        // Waits at most 390 frames, 10 short of the watchdog's 400, so a round that only the
        // watchdog would end is not taken for a finished one.
        const int frames = framesToReport(WATCHDOG_FRAMES - 10);
        if (row.reports == 1) {
            EXPECT_GT(frames, 0) << "no report before the watchdog";
        } else {
            // For a skill that must not report, the full 390 frames pass and -1 is the right
            // answer.
            EXPECT_EQ(frames, -1);
        }
        // Long enough for every late step of the routine.
        world->stepFrames(WATCHDOG_FRAMES + 60);
        // framesToReport() stops at the first report. A second one from a late step can be seen
        // only here, after 460 more frames.
        EXPECT_EQ(reports, row.reports);
        // Judged after the late steps, so a delayed effect still counts, but a status effect must
        // also have lasted until now.
        for (const Want& w : row.wants) {
            const std::string why = missing(w, before, potion);
            EXPECT_TRUE(why.empty()) << why;
        }
        for (const std::string& line : console.lines()) {
            EXPECT_EQ(line.find("Sound not in the catalogue"), std::string::npos) << line;
            EXPECT_EQ(line.find("No on-hit callback"), std::string::npos) << line;
            // Position 0 means the line begins with these words; the two checks above search the
            // whole line.
            EXPECT_EQ(line.rfind("A sequence", 0), std::string::npos) << line;
        }
    }
}

}  // namespace game::test

namespace game::test {

namespace {
using S = TomeOfSkills::skills;
using SE = TomeOfStatusEffects::statusEffectTypes;
}  // namespace

using SkillFrameTest = SkillRoutinesTest;

// Ids without a routine of their own: numbered spells fly, everything else rests.
TEST_F(SkillFrameTest, TheDispatchDefaultCastsNumberedSpellsAndRestsOtherwise) {
    struct Case {
        std::int64_t id;
        bool flies;
        const char* why;
    };
    const Case cases[] = {
        {S::FIRE_BALL_3, true, "a numbered spell without an arm"},
        {S::DEATH_BOLT_5, true, "the last of its kind"},
        {S::DESTROY_UNDEAD, false, "no arm and no number"},
        {S::MALEVOLENT_HEAL, false, "a species special without a routine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TearDown();
        SetUp();
        perform(c.id);
        ASSERT_EQ(routineArena.logged.size(), 1U) << "performed through the action entry";
        world->stepFrames(200);
        EXPECT_EQ(reports, 1);
        // Comparing whole lists checks number and id at once: one projectile carrying the spell's
        // own id, or none at all.
        EXPECT_EQ(routineArena.projectileSkills, c.flies ? std::vector<std::int64_t>{c.id} : std::vector<std::int64_t>{});
        EXPECT_EQ(shown(SpecialFX::effects::SLEEPY_Z, hero), !c.flies);
    }
    // A fresh world again, because SetUp clears the sound log and the earlier cases also cast
    // FIRE_BALL_3.
    TearDown();
    SetUp();
    perform(S::FIRE_BALL_3);
    world->stepFrames(10);
    EXPECT_TRUE(played("fire_ball")) << "the sound is the file stem without its number";
}

TEST_F(SkillFrameTest, ADefendedTauntDoesNothingAndEndsLaterThanAPlainMiss) {
    // SetUp gives the enemy a roll of 1, which lets blows land; 100 makes it defend. The second
    // half must set it again, as SetUp has put it back to 1.
    enemy->diceRoll = 100;
    perform(S::ATTACK_MEDIUM);
    const int plain = framesToReport(400);
    TearDown();
    SetUp();
    enemy->diceRoll = 100;
    perform(S::BOAST);
    const int taunt = framesToReport(400);
    ASSERT_GT(plain, 0);
    ASSERT_GT(taunt, 0);
    // 1.5 seconds at 60 frames are 90, with 3 frames of slack: if the plain miss reports at frame
    // 100, the taunt must report between 187 and 193.
    EXPECT_NEAR(taunt - plain, 90, 3) << "1.5 s more with a callback named";
    EXPECT_FALSE(bearing(enemy, SE::ENRAGED));
    EXPECT_EQ(foe().currentHealth, foe().maxHealth);
}

TEST_F(SkillFrameTest, TauntsHoldTheirWeaponsAsTheyShouldAndShowThemAgain) {
    for (const std::int64_t id : {S::TAUNT, S::BOAST}) {
        SCOPED_TRACE(id);
        TearDown();
        SetUp();
        // The fixture's hero has no shield, so one is put on after SetUp for the shield checks to
        // have something to look at.
        wear(me(), 7001);
        perform(id);
        // Half a second in, while the taunt is still being acted out. The 300 frames further down
        // let it finish before the weapons are checked again.
        world->stepFrames(30);
        ASSERT_TRUE(hero->weaponNode && hero->shieldNode);
        EXPECT_EQ(hero->weaponNode->isVisible(), id == S::TAUNT) << "only TAUNT and INTIMIDATE keep the weapon";
        EXPECT_FALSE(hero->shieldNode->isVisible());
        world->stepFrames(300);
        EXPECT_TRUE(hero->weaponNode->isVisible());
        EXPECT_TRUE(hero->shieldNode->isVisible());
    }
}

// The taunt's own completion 5 s in belongs to its round: a newer round of the same fighter
// that has named a callback of its own is left alone.
TEST_F(SkillFrameTest, ALateStepOfAnOlderRoundNeverEndsANewerOne) {
    perform(S::TAUNT);
    ASSERT_GT(framesToReport(300), 0);
    // The next round of this fighter begins and names its callback.
    hero->roundCompleteFlag = false;
    ++hero->roundNumber;
    // A callback is named so that a late step which ignored the round number would find a round
    // that looks open. doBoast is not run by this test itself; a second report or a set flag would
    // give the mistake away.
    hero->nextFunctionAfterAttack = &routines::doBoast;
    world->stepFrames(240);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(hero->roundCompleteFlag);
}

TEST_F(SkillFrameTest, SunderingBreaksPiecesByTheRollAndShowsASingleBreak) {
    struct Case {
        std::int64_t roll;
        int pieces;
        int splats;
    };
    // The cases sit on the edges of the bands: 32 breaks one piece and 33 two, 66 three, 99 four.
    // Only the single break is expected to show an armour splat.
    for (const Case& c : {Case{32, 1, 1}, Case{33, 2, 0}, Case{66, 3, 0}, Case{99, 4, 0}}) {
        SCOPED_TRACE(c.roll);
        TearDown();
        SetUp();
        // Three more pieces join the two from SetUp, so that even the roll of 99 finds four to
        // break.
        for (std::int64_t id : {3001, 6001, 4001}) wear(foe(), id, 50);
        // The routine is called directly here, not through perform(), so the current skill and the
        // roll have to be put in place by hand.
        hero->currentSkill = skillOf(hero, S::SUNDER_ARMOUR);
        hero->diceRoll2 = c.roll;
        // Drops whatever was recorded while dressing and setting up, leaving just the splats of
        // the sundering to count.
        routineArena.splats.clear();
        routines::doSunderArmoured(*hero);
        int broken = 0;
        for (const auto& item : foe().myInventory->invItems)
            if (item->itemEquipped && item->itemArmourType != "---" && item->itemCurrentArmour == 0) ++broken;
        EXPECT_EQ(broken, c.pieces);
        int armourSplats = 0;
        for (const auto& s : routineArena.splats)
            if (s.fighter == enemy && s.splat.level == "armour") ++armourSplats;
        EXPECT_EQ(armourSplats, c.splats);
    }
    TearDown();
    SetUp();
    bear(foe(), SE::IMPERVIOUS);
    hero->currentSkill = skillOf(hero, S::SUNDER_ARMOUR);
    const double armour = foe().currentArmourTotal.value_or(0);
    routines::doSunderArmoured(*hero, 4);
    EXPECT_EQ(foe().currentArmourTotal.value_or(0), armour) << "an impervious enemy keeps its armour";
}

TEST_F(SkillFrameTest, DetonationCountsDownRoundStartsAndExplodes) {
    struct Case {
        int talentPoints;
        int roundsToBlast;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 5}}) {
        SCOPED_TRACE(c.talentPoints);
        TearDown();
        SetUp();
        if (c.talentPoints > 0) {
            me().myTalents->addTalent(TomeOfTalents::STAR_CORE_ARMOUR_PLATING, c.talentPoints);
            me().myTalents->combineOriginalAndBonusTalents();
        }
        // Read from the fighter, so the countdown follows the talent: 4 turns without it, and the
        // talent's amount on top with it.
        const int turns = 4 + static_cast<int>(me().getTalentAmount(TomeOfTalents::STAR_CORE_ARMOUR_PLATING).first);
        perform(S::DETONATE);
        ASSERT_GT(framesToReport(200), 0);
        EXPECT_EQ(hero->detonateTurnsLeft, turns);
        ai->battleInProgress = true;
        // Each pass begins one round and lets it run 200 frames. The check at the top proves the
        // hero outlived the earlier starts: with 4 turns it is alive before the fourth start and
        // dead after it.
        for (int round = 1; round <= turns; ++round) {
            SCOPED_TRACE(round);
            EXPECT_FALSE(me().checkIsDead());
            routines::doBeginRound(*hero, true, enemy);
            world->stepFrames(200);
            // No action is performed in these rounds, so the round is marked complete by hand
            // before the next one begins.
            hero->roundCompleteFlag = true;
        }
        EXPECT_EQ(hero->detonateTurnsLeft, 0);
        EXPECT_TRUE(me().checkIsDead()) << "the blast comes at the last round start";
        EXPECT_TRUE(me().lostHead && me().lostTorso && me().lostBothLegs);
        EXPECT_GE(routineArena.battlesOver, 1);
    }
}

TEST_F(SkillFrameTest, TeleportLandsNextToAFarEnemyAndFarFromANearOne) {
    struct Case {
        double enemyX;
        double landsApart;
    };
    // From 2000, a far enemy at 4400 should bring the hero to about 4180, and a near one at 2300
    // should send it back to about 800. Both spots lie to the enemy's left.
    for (const Case& c : {Case{START_X + 2400, 220}, Case{ENEMY_X, 1500}}) {
        SCOPED_TRACE(c.enemyX);
        TearDown();
        SetUp();
        enemy->setPosition({static_cast<float>(c.enemyX), 620});
        // The enemy has been moved since SetUp, so the facing is worked out again before the skill
        // uses it.
        ai->gladiatorsFaceEachOther();
        perform(S::TELEPORT);
        ASSERT_GT(framesToReport(200), 0);
        EXPECT_NEAR(std::abs(enemy->getPosition().x - hero->getPosition().x), c.landsApart, 1);
        EXPECT_LT(hero->getPosition().x, enemy->getPosition().x) << "on its own side";
    }
}

TEST_F(SkillFrameTest, SoloReplacesTheRoundsSpiritTally) {
    hero->tempSpiritAmt = -40;
    perform(S::SOLO);
    world->stepFrames(25);
    // Adding to the old tally would give -40 + 25 = -15; 25 shows that it was replaced. The 25
    // frames above are a wait and have nothing to do with this amount.
    EXPECT_EQ(hero->tempSpiritAmt, 25);
}

TEST_F(SkillFrameTest, LimbFromLimbTakesWhatTheCommonRollSays) {
    struct Case {
        std::int64_t roll;
        bool head, bothArms, bothLegs;
    };
    // The roll picks one outcome: 100 the head, 95 both arms, 85 both legs. The other flags are
    // checked too, though a single lost arm or leg still counts as not both.
    for (const Case& c : {Case{100, true, false, false}, Case{95, false, true, false}, Case{85, false, false, true}}) {
        SCOPED_TRACE(c.roll);
        TearDown();
        SetUp();
        GlobalVars::get().settings().allowLimbLoss = true;
        ai->commonRoll = c.roll;
        perform(S::LIMB_FROM_LIMB);
        // Long enough for the limbs but not relied on for the damage, which comes about 60 frames
        // later and is checked after the second 80.
        world->stepFrames(80);
        EXPECT_EQ(foe().lostHead, c.head);
        EXPECT_EQ(foe().lostWeaponArm && foe().lostShieldArm, c.bothArms);
        EXPECT_EQ(foe().lostFrontLeg && foe().lostBackLeg, c.bothLegs);
        world->stepFrames(80);
        EXPECT_LT(foe().currentHealth, foe().maxHealth) << "its fifth of the health follows a second later";
    }
}

TEST_F(SkillFrameTest, ABloodPactThatTakesTheLastHealthKillsAndEndsNoRound) {
    // Rounded up to a whole number: with a maximum of 205, a tenth is 20.5 and the hero is left
    // with 21.
    me().currentHealth = std::ceil(me().maxHealth * 0.1);  // exactly the price
    perform(S::BLOOD_PACT);
    world->stepFrames(200);
    EXPECT_TRUE(me().checkIsDead());
    EXPECT_EQ(reports, 0);
}

TEST_F(SkillFrameTest, TheEssenceShieldRaisesAnOrbThatBreaksWithTheShield) {
    perform(S::ESSENCE_SHIELD);
    ASSERT_GT(framesToReport(200), 0);
    // A plain pointer into what the hero owns. It is good until the orb is removed, which is why
    // the last check asks the hero's own pointer instead of this one.
    auto* orb = dynamic_cast<EssenceOrb*>(hero->essenceOrb.get());
    ASSERT_TRUE(orb);
    // 0.8 of the maximum should come out as an alpha of 0.8. The two seconds that follow give the
    // fade time to arrive, as the comparison allows almost no difference.
    me().currentEssence = me().maxEssence * 0.8;
    world->stepFrames(120);
    EXPECT_NEAR(orb->eAlpha, 0.8, 1e-9) << "the orb fades with the essence";
    engine::AudioMixer::get().clearPlayLog();
    me().myStatusEffects->clearStatusEffect(SE::ESSENCE_SHIELD);
    // No frame is stepped after the effect is cleared, so the break, the loss of essence and the
    // sound must happen within that call.
    EXPECT_TRUE(orb->orbDestroyed) << "the shield's end breaks it";
    EXPECT_EQ(me().currentEssence, 0) << "and takes the essence with it";
    EXPECT_TRUE(played("EssenceOrbBreak"));
    // 70 frames, a little over the second the broken orb remains.
    world->stepFrames(70);
    EXPECT_EQ(hero->essenceOrb.get(), nullptr) << "removed a second later";
}

TEST_F(SkillFrameTest, TheEssenceShieldsOrbGrowsRoundTheWholeFighter) {
    perform(S::ESSENCE_SHIELD);
    ASSERT_GT(framesToReport(200), 0);
    auto* orb = dynamic_cast<EssenceOrb*>(hero->essenceOrb.get());
    ASSERT_TRUE(orb && orb->getOrbSprite() && hero->headNode);
    world->stepFrames(60);  // past its appearance
    const engine::Sprite& bubble = *orb->getOrbSprite();
    const engine::Rect2 local = bubble.getRect();
    const engine::Transform2D toScreen = bubble.getGlobalTransform();
    const engine::Vec2 a = toScreen.apply(local.position);
    const engine::Vec2 b = toScreen.apply(local.end());
    // A mirrored sprite swaps its corners, so the smaller coordinate becomes the position and the
    // absolute difference the size: corners at 340 and 260 give 260 and a width of 80. Two corners
    // are enough as long as the bubble is not rotated.
    const engine::Rect2 drawn{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    const engine::Vec2 feet = hero->getGlobalPosition();
    const struct {
        engine::Vec2 point;
        const char* why;
    } inside[] = {
        {hero->headNode->getGlobalPosition(), "the head"},
        {feet + engine::Vec2{0, -4}, "the feet on the floor"},
    };
    for (const auto& c : inside) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(drawn.hasPoint(c.point)) << "orb " << drawn.position.x << "," << drawn.position.y << " size "
                                             << drawn.size.x << "x" << drawn.size.y << "; point " << c.point.x << ","
                                             << c.point.y;
    }
    // y grows downwards, so this limits how far the orb hangs below the feet. With feet at 620 and
    // an orb 400 high, its lower edge must stay above 720.
    EXPECT_LT(drawn.end().y, feet.y + drawn.size.y * 0.25f) << "it rounds the body, not the floor below it";
}

TEST_F(SkillFrameTest, FartacusPlaysTheFemaleFormForAFemaleFighter) {
    for (const std::int64_t gender : {std::int64_t{1}, std::int64_t{TomeOfSpecies::GENDER_FEMALE}}) {
        TearDown();
        SetUp();
        // Set before the skill is performed, since the form is already checked two frames later.
        me().genderNum = gender;
        perform(S::I_AM_FARTACUS);
        world->stepFrames(2);
        EXPECT_EQ(hero->currentAnimName, gender == TomeOfSpecies::GENDER_FEMALE ? "Fartacus2" : "Fartacus");
    }
}

TEST_F(SkillFrameTest, WrathOfElitiaBreaksArmourOrWoundsTheUnarmoured) {
    perform(S::WRATH_OF_ELITIA);
    world->stepFrames(240);
    EXPECT_EQ(foe().currentHealth, foe().maxHealth);
    EXPECT_EQ(foe().currentArmourTotal.value_or(0), 0) << "both pieces break";
    TearDown();
    SetUp();
    // The pieces stay on but are worth nothing. The tally on the next line is needed because the
    // total is kept apart from the pieces and would otherwise still show the old armour.
    for (const auto& item : foe().myInventory->invItems) item->itemCurrentArmour = 0;
    foe().myInventory->tallyArmourValues();
    perform(S::WRATH_OF_ELITIA);
    world->stepFrames(240);
    EXPECT_LT(foe().currentHealth, foe().maxHealth);
}

TEST_F(SkillFrameTest, RockOfAgesLeavesTheFighterImperviousAndHealing) {
    // The listed row looks for the same two effects long after the report; here both must be
    // present as soon as the round is reported.
    perform(S::ROCK_OF_AGES);
    ASSERT_GT(framesToReport(200), 0);
    EXPECT_TRUE(bearing(hero, SE::IMPERVIOUS));
    EXPECT_TRUE(bearing(hero, SE::HEALING)) << "the healing goes on before the rock refuses it";
}

}  // namespace game::test
