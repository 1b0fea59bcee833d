/*
 * Gives the animation names as compile-time text constants, together with an array that repeats
 * them in the same order for code that has to visit each one. There is no state and no behaviour:
 * a constant yields the exact text by which an animation is looked up. The constants and the array
 * are kept in step by hand, so a new name needs an entry in both and a larger array size. Several
 * texts do not follow from the constant's name, so the text should be taken from here and not
 * built from the identifier.
 */
#pragma once

// Animation names of the gladiator rig. The values must equal the names in the rig's animation
// set, letter for letter, and skill rows name the animation a skill plays by the same values.

#include <array>
#include <string_view>

namespace game {

// Everything inside is static and constexpr, so no object is needed and the header can be included
// widely without duplicate definitions. The views point at string literals, which live as long as
// the program and end in a null character, so they can be kept without copying.
class Animations {
public:
    // A misspelt constant stops the build, but a misspelt text compiles and shows itself only when
    // the animation is looked up. Array positions follow this order, counted from 0: DEFAULT is 0
    // and HEART_PIERCE is 189. Inserting a name in the middle moves every later position, which
    // matters to code that keeps an index instead of the text.
    struct animNames {
        static constexpr std::string_view DEFAULT = "Default";
        static constexpr std::string_view REST = "Rest";
        // The spirit names come in two forms, and the leading Anim or Pose is part of the text.
        // Dropping it would make the two forms of the same spirit indistinguishable.
        static constexpr std::string_view ANIM_SPIRIT_GOOD = "AnimSpiritGood";
        static constexpr std::string_view ANIM_SPIRIT_BAD = "AnimSpiritBad";
        static constexpr std::string_view POSE_SPIRIT_GOOD = "PoseSpiritGood";
        static constexpr std::string_view POSE_SPIRIT_BAD = "PoseSpiritBad";
        static constexpr std::string_view CAMPFIRE_SLEEP = "CampfireSleep";
        static constexpr std::string_view CAMPFIRE_WAKE = "CampfireWake";
        static constexpr std::string_view CAMPFIRE_LEVEL_UP = "CampfireLevelUp";
        // One word in the constant but two capitals in the text, so a mechanical conversion from
        // the constant would give "Clotheshorse" and miss.
        static constexpr std::string_view CLOTHESHORSE = "ClothesHorse";
        // The plain name has no suffix, and the weapon variants add theirs at the end. Only two
        // weapon kinds have an idle of their own; any other weapon has to use the plain one or a
        // name from another group.
        static constexpr std::string_view IDLE = "Idle";
        static constexpr std::string_view IDLE_TWO_HANDED_WEAPON = "IdleTwoHandedWeapon";
        static constexpr std::string_view IDLE_SONIC_WEAPON = "IdleSonicWeapon";
        // Mood and weapon are alternatives here, never combined: there is no enraged walk with a
        // two-handed weapon, and no sonic weapon walk at all. Code that joins suffixes to
        // "WalkForward" must allow for these gaps.
        static constexpr std::string_view WALK_FORWARD = "WalkForward";
        static constexpr std::string_view WALK_FORWARD_ENRAGED = "WalkForwardEnraged";
        static constexpr std::string_view WALK_FORWARD_SCARED = "WalkForwardScared";
        static constexpr std::string_view WALK_FORWARD_TWO_HANDED_WEAPON = "WalkForwardTwoHandedWeapon";
        // The word order turns round here, "PreJump" and not "JumpPre", so a search for names that
        // begin with "Jump" misses this one.
        static constexpr std::string_view PRE_JUMP = "PreJump";
        static constexpr std::string_view JUMP_UP = "JumpUp";
        static constexpr std::string_view JUMP_FLIP = "JumpFlip";
        static constexpr std::string_view JUMP_DOWN = "JumpDown";
        static constexpr std::string_view JUMP_LAND = "JumpLand";
        static constexpr std::string_view CHARGE = "Charge";
        static constexpr std::string_view STANDING = "Standing";
        // This name and the next stand among the standing poses but lack the "Standing" prefix, so
        // selecting the group by prefix leaves them out.
        static constexpr std::string_view CONFUSED = "Confused";
        static constexpr std::string_view STUNNED = "Stunned";
        static constexpr std::string_view STANDING_TWO_HANDED_WEAPON = "StandingTwoHandedWeapon";
        static constexpr std::string_view STANDING_SONIC_WEAPON = "StandingSonicWeapon";
        // Tired has no weapon variants, while burdened below has both a sonic and a two-handed
        // one. A tired fighter with a two-handed weapon therefore has no name that expresses both.
        static constexpr std::string_view STANDING_TIRED = "StandingTired";
        static constexpr std::string_view STANDING_BURDENED = "StandingBurdened";
        // The condition comes before the weapon, giving "StandingBurdenedSonicWeapon"; the reverse
        // order names nothing in this table.
        static constexpr std::string_view STANDING_BURDENED_SONIC_WEAPON = "StandingBurdenedSonicWeapon";
        static constexpr std::string_view STANDING_BURDENED_TWO_HANDED_WEAPON = "StandingBurdenedTwoHandedWeapon";
        static constexpr std::string_view STANDING_ONE_HANDED_GUN = "StandingOneHandedGun";
        // The leg poses tell the legs apart as left and right, whereas the names for losing a leg
        // further down use front and back. Nothing here maps one pair to the other, so code that
        // moves from a loss to a pose must supply that mapping itself.
        static constexpr std::string_view STANDING_LEFT_LEG = "StandingLeftLeg";
        static constexpr std::string_view STANDING_RIGHT_LEG = "StandingRightLeg";
        static constexpr std::string_view STANDING_NO_LEGS = "StandingNoLegs";
        // Start of a regular block of sixteen: four weapon styles, each with legs, torso, arms and
        // head in that order. The position is 36 + 4 * style + area, so the two-handed arms
        // attack, style 2 and area 2, is at 36 + 8 + 2 = 46. Reordering within a style breaks that
        // arithmetic. The closing 1 belongs to the text in all sixteen.
        static constexpr std::string_view ATTACK_LEGS1 = "AttackLegs1";
        static constexpr std::string_view ATTACK_TORSO1 = "AttackTorso1";
        static constexpr std::string_view ATTACK_ARMS1 = "AttackArms1";
        static constexpr std::string_view ATTACK_HEAD1 = "AttackHead1";
        static constexpr std::string_view ATTACK_DUAL_LEGS1 = "AttackDualLegs1";
        static constexpr std::string_view ATTACK_DUAL_TORSO1 = "AttackDualTorso1";
        static constexpr std::string_view ATTACK_DUAL_ARMS1 = "AttackDualArms1";
        static constexpr std::string_view ATTACK_DUAL_HEAD1 = "AttackDualHead1";
        // Attacks say "TwoHanded" where idle, walk and standing say "TwoHandedWeapon", so one
        // shared suffix cannot serve both groups.
        static constexpr std::string_view ATTACK_TWO_HANDED_LEGS1 = "AttackTwoHandedLegs1";
        static constexpr std::string_view ATTACK_TWO_HANDED_TORSO1 = "AttackTwoHandedTorso1";
        static constexpr std::string_view ATTACK_TWO_HANDED_ARMS1 = "AttackTwoHandedArms1";
        static constexpr std::string_view ATTACK_TWO_HANDED_HEAD1 = "AttackTwoHandedHead1";
        // Unlike the two-handed attacks, these keep the word "Weapon" in the middle of the text.
        static constexpr std::string_view ATTACK_SONIC_WEAPON_LEGS1 = "AttackSonicWeaponLegs1";
        static constexpr std::string_view ATTACK_SONIC_WEAPON_TORSO1 = "AttackSonicWeaponTorso1";
        static constexpr std::string_view ATTACK_SONIC_WEAPON_ARMS1 = "AttackSonicWeaponArms1";
        static constexpr std::string_view ATTACK_SONIC_WEAPON_HEAD1 = "AttackSonicWeaponHead1";
        // Defending, and taking damage below, use the same four areas in the same order as the
        // attacks but have a single set each. The weapon style therefore drops out when choosing
        // one of these.
        static constexpr std::string_view DEFEND_LEGS1 = "DefendLegs1";
        static constexpr std::string_view DEFEND_TORSO1 = "DefendTorso1";
        static constexpr std::string_view DEFEND_ARMS1 = "DefendArms1";
        static constexpr std::string_view DEFEND_HEAD1 = "DefendHead1";
        static constexpr std::string_view DAMAGE_LEGS1 = "DamageLegs1";
        static constexpr std::string_view DAMAGE_TORSO1 = "DamageTorso1";
        static constexpr std::string_view DAMAGE_ARMS1 = "DamageArms1";
        static constexpr std::string_view DAMAGE_HEAD1 = "DamageHead1";
        static constexpr std::string_view PUSH_AWAY = "PushAway";
        static constexpr std::string_view PUSHED_BACK = "PushedBack";
        // The death carries a number while the surrender does not, so "Death" alone matches
        // neither text.
        static constexpr std::string_view DEATH1 = "Death1";
        static constexpr std::string_view DEATH_SURRENDER = "DeathSurrender";
        static constexpr std::string_view INTIMIDATE = "Intimidate";
        static constexpr std::string_view TAUNT = "Taunt";
        static constexpr std::string_view PROVOKE = "Provoke";
        static constexpr std::string_view BOAST = "Boast";
        // From here the attacks are named by weapon, with no body area and no closing number. An
        // area picked for a melee attack has nowhere to go in these names.
        static constexpr std::string_view ATTACK_BOW = "AttackBow";
        static constexpr std::string_view ATTACK_AUTOCANNON = "AttackAutocannon";
        static constexpr std::string_view ATTACK_PHASER = "AttackPhaser";
        static constexpr std::string_view ATTACK_LASER = "AttackLaser";
        // Two words with two capitals, as in the chain gun below, whereas "Autocannon" and
        // "Flamethrower" are single words with one capital.
        static constexpr std::string_view ATTACK_MECH_GUN = "AttackMechGun";
        static constexpr std::string_view ATTACK_CHAIN_GUN = "AttackChainGun";
        static constexpr std::string_view ATTACK_FLAMETHROWER = "AttackFlamethrower";
        static constexpr std::string_view THROW_WEAPON = "ThrowWeapon";
        static constexpr std::string_view SWITCH_WEAPON = "SwitchWeapon";
        // Arms are told apart by what they hold and legs by their place. Losing both legs has a
        // name of its own, but there is no matching name for both arms, so that case has to be
        // handled with the single-arm names.
        static constexpr std::string_view LOSE_WEAPON_ARM = "LoseWeaponArm";
        static constexpr std::string_view LOSE_SHIELD_ARM = "LoseShieldArm";
        static constexpr std::string_view LOSE_FRONT_LEG = "LoseFrontLeg";
        static constexpr std::string_view LOSE_BACK_LEG = "LoseBackLeg";
        static constexpr std::string_view LOSE_BOTH_LEGS = "LoseBothLegs";
        static constexpr std::string_view LOSE_HEAD = "LoseHead";
        static constexpr std::string_view HEART_ATTACK = "HeartAttack";
        static constexpr std::string_view SPINE_BROKEN = "SpineBroken";
        // These names start with "Sonic", while the sonic weapon attacks above start with
        // "Attack"; neither prefix finds both groups.
        static constexpr std::string_view SONIC_WAIL = "SonicWail";
        static constexpr std::string_view SONIC_SOLO = "SonicSolo";
        static constexpr std::string_view SONIC_POWER_CHORD = "SonicPowerChord";
        static constexpr std::string_view SONIC_SHRED = "SonicShred";
        static constexpr std::string_view DRINK_POTION = "DrinkPotion";
        // A second form of the drink, chosen by its full name; a prefix match on "DrinkPotion"
        // would hit both.
        static constexpr std::string_view DRINK_POTION_ALT = "DrinkPotionAlt";
        static constexpr std::string_view SHOVED = "Shoved";
        static constexpr std::string_view GALE = "Gale";
        static constexpr std::string_view FALL_OVER = "FallOver";
        // Split into two words in the text as in the constant, so "Fireball" with a small b would
        // not match in an exact comparison.
        static constexpr std::string_view FIRE_BALL = "FireBall";
        static constexpr std::string_view FROST_BOLT = "FrostBolt";
        static constexpr std::string_view POISON_CLOUD = "PoisonCloud";
        static constexpr std::string_view LIGHTNING_BOLT = "LightningBolt";
        // The states from here to "Necrotized" have names of their own, not derived from the spell
        // names above: "FrostBolt" and "Frozen" share no common stem that code could use to get
        // from one to the other.
        static constexpr std::string_view ELECTRIFIED = "Electrified";
        static constexpr std::string_view FROZEN = "Frozen";
        static constexpr std::string_view POISONED = "Poisoned";
        static constexpr std::string_view IMMOLATED = "Immolated";
        static constexpr std::string_view NECROTIZED = "Necrotized";
        static constexpr std::string_view TELEPORT = "Teleport";
        static constexpr std::string_view COMMAND = "Command";
        static constexpr std::string_view BOUNDLESS_ENERGY = "BoundlessEnergy";
        static constexpr std::string_view KICK_BACK = "KickBack";
        static constexpr std::string_view KICK_FRONT = "KickFront";
        static constexpr std::string_view ATTACK_SHIELD_ARM = "AttackShieldArm";
        static constexpr std::string_view HEADBUTT = "Headbutt";
        static constexpr std::string_view STANDING_SHIELD_BLOCK = "StandingShieldBlock";
        static constexpr std::string_view RAISE_SHIELD = "RaiseShield";
        static constexpr std::string_view SHIELD_BLOCK = "ShieldBlock";
        // The words change places between constant and text. The text starts with "Quick", so it
        // does not sort or match beside "ShieldBlock", and building it from the constant would
        // give "ShieldBlockQuick".
        static constexpr std::string_view SHIELD_BLOCK_QUICK = "QuickShieldBlock";
        static constexpr std::string_view HASTENED = "Hastened";
        static constexpr std::string_view PHALANX = "Phalanx";
        static constexpr std::string_view FARTACUS = "Fartacus";
        // The first of this pair has no number, so counting has to start at 2 and treat the first
        // as a special case.
        static constexpr std::string_view FARTACUS2 = "Fartacus2";
        static constexpr std::string_view SUNDER_ARMOUR = "SunderArmour";
        static constexpr std::string_view CAST_MISC = "CastMisc";
        // The underscore before the number exists only in the constant; the text runs straight on
        // as "ColossusHit1". The same holds for the reactions near the end of the table.
        static constexpr std::string_view COLOSSUS_HIT_1 = "ColossusHit1";
        static constexpr std::string_view COLOSSUS_HIT_2 = "ColossusHit2";
        static constexpr std::string_view COLOSSUS_HIT_3 = "ColossusHit3";
        static constexpr std::string_view SUPRAGENIUS = "Supragenius";
        static constexpr std::string_view GREAT_AURA = "GreatAura";
        static constexpr std::string_view SHADOW_STRIKE = "ShadowStrike";
        static constexpr std::string_view WALK_TAUNT = "WalkTaunt";
        // The four chasm names are separate animations, and nothing here links them into a
        // sequence. Code that plays several of them has to set the order itself.
        static constexpr std::string_view CHASM_SLIP = "ChasmSlip";
        static constexpr std::string_view CHASM_FLAIL = "ChasmFlail";
        static constexpr std::string_view CHASM_RECOVER = "ChasmRecover";
        static constexpr std::string_view CHASM_FALL = "ChasmFall";
        static constexpr std::string_view FART = "Fart";
        static constexpr std::string_view BURP = "Burp";
        static constexpr std::string_view THE_HUMAN_SPIRIT = "TheHumanSpirit";
        // Constant and text use different first words. Looking for the animation under the
        // constant's name finds nothing, so search for "HeroicWarcry" when tracing it in data.
        static constexpr std::string_view ANCESTRAL_WARCRY = "HeroicWarcry";
        static constexpr std::string_view OCCULT_AURA = "OccultAura";
        // The "of" is written small while "The" has a capital. Tidying it to "CallOfTheSea" would
        // change the lookup text, because the comparison is letter for letter.
        static constexpr std::string_view CALL_OF_THE_SEA = "CallofTheSea";
        static constexpr std::string_view ELEMENTAL_FUSING = "ElementalFusing";
        static constexpr std::string_view MOUNTAIN_AIR = "MountainAir";
        static constexpr std::string_view HOG_HACK = "HogHack";
        static constexpr std::string_view FLEET_FOOT = "FleetFoot";
        static constexpr std::string_view WRATH_OF_ELITIA = "WrathOfElitia";
        // Differs from the name above by its last letter alone. Compare whole texts, since a
        // prefix test for "WrathOfElitia" accepts both.
        static constexpr std::string_view WRATH_OF_ELITIAD = "WrathOfElitiad";
        static constexpr std::string_view GRAVE_PACT = "GravePact";
        static constexpr std::string_view LIMB_FROM_LIMB = "LimbFromLimb";
        static constexpr std::string_view ROCK_OF_AGES = "RockOfAges";
        static constexpr std::string_view THROW_BOULDER = "ThrowBoulder";
        static constexpr std::string_view PHOTOSYNTHESIS = "Photosynthesis";
        static constexpr std::string_view BUBBLE_UP = "BubbleUp";
        static constexpr std::string_view PARASITIC_BITE = "ParasiticBite";
        static constexpr std::string_view HOLY_HEAL = "HolyHeal";
        static constexpr std::string_view HOLY_SMITE = "HolySmite";
        // Contains "holySmite", so a search that ignores case and looks for part of a name would
        // also find this one when asked for the holy smite.
        static constexpr std::string_view UNHOLY_SMITE = "UnholySmite";
        // The ten celebrations are numbered from 1 without leading zeros and sit at positions 153
        // to 162, so number n is at 152 + n: number 4 is at 156. A random pick must draw from 1 to
        // 10, since there is no "Celebrate0". Sorted as text, "Celebrate10" comes before
        // "Celebrate2", so a sorted list does not follow the numbers.
        static constexpr std::string_view CELEBRATE1 = "Celebrate1";
        static constexpr std::string_view CELEBRATE2 = "Celebrate2";
        static constexpr std::string_view CELEBRATE3 = "Celebrate3";
        static constexpr std::string_view CELEBRATE4 = "Celebrate4";
        static constexpr std::string_view CELEBRATE5 = "Celebrate5";
        static constexpr std::string_view CELEBRATE6 = "Celebrate6";
        static constexpr std::string_view CELEBRATE7 = "Celebrate7";
        static constexpr std::string_view CELEBRATE8 = "Celebrate8";
        static constexpr std::string_view CELEBRATE9 = "Celebrate9";
        static constexpr std::string_view CELEBRATE10 = "Celebrate10";
        // The outcomes are laid out as a winner name followed by the loser name that goes with it,
        // first for sparing and then for slaying. The two sides have separate names, so each
        // figure has to be given its own.
        static constexpr std::string_view WINNER_SPARE1 = "WinnerSpare1";
        static constexpr std::string_view LOSER_SPARE1 = "LoserSpare1";
        static constexpr std::string_view WINNER_SLAY1 = "WinnerSlay1";
        // The text begins with "Winner" although the constant begins with LOSER. It is one letter
        // group away from "WinnerSlay1" above, so read the whole text when comparing the two.
        static constexpr std::string_view LOSER_SLAIN1 = "WinnerSlain1";
        static constexpr std::string_view GUILLOTINED = "Guillotined";
        // The tag forms add their ending to the plain jump names. There are only two of them: the
        // flip and the landing have no tag form.
        static constexpr std::string_view JUMP_UP_TAG = "JumpUpTag";
        static constexpr std::string_view JUMP_DOWN_TAG = "JumpDownTag";
        // Four good reactions are followed by four bad ones, at positions 170 to 177. With n from
        // 1 to 4, a good one is at 169 + n and a bad one at 173 + n, so the third bad reaction is
        // at 176. Adding a fifth good one would shift the bad ones.
        static constexpr std::string_view REACT_GOOD_1 = "ReactGood1";
        static constexpr std::string_view REACT_GOOD_2 = "ReactGood2";
        static constexpr std::string_view REACT_GOOD_3 = "ReactGood3";
        static constexpr std::string_view REACT_GOOD_4 = "ReactGood4";
        static constexpr std::string_view REACT_BAD_1 = "ReactBad1";
        static constexpr std::string_view REACT_BAD_2 = "ReactBad2";
        static constexpr std::string_view REACT_BAD_3 = "ReactBad3";
        static constexpr std::string_view REACT_BAD_4 = "ReactBad4";
        static constexpr std::string_view NEUTRON_COLLISION = "NeutronCollision";
        static constexpr std::string_view GRAVITY_PLUNGE = "GravityPlunge";
        // One letter longer than the name before it, so the two are easily swapped by a slip in
        // typing that still compiles.
        static constexpr std::string_view GRAVITY_PLUNGED = "GravityPlunged";
        static constexpr std::string_view MALEVOLENT_HEAL = "MalevolentHeal";
        static constexpr std::string_view FLIP_SLAM = "FlipSlam";
        static constexpr std::string_view REAPERS_BARGAIN = "ReapersBargain";
        static constexpr std::string_view HAMSTRING = "Hamstring";
        // The constant is one word but the text has a capital S; "Trueshot" would not be found.
        static constexpr std::string_view TRUESHOT = "TrueShot";
        static constexpr std::string_view SUPPRESSIVE_FIRE = "SuppressiveFire";
        static constexpr std::string_view DAZING_SHOT = "DazingShot";
        static constexpr std::string_view EAGLE_TALON = "EagleTalon";
        // The last name, at position 189. A name added after it needs the array size raised to 191
        // together with its entry: too small a size fails to compile, while a raised size without
        // the entry leaves an empty text at the end.
        static constexpr std::string_view HEART_PIERCE = "HeartPierce";
    };

    // Every name in table order.
    static constexpr std::array<std::string_view, 190> allAnimNames = {
        animNames::DEFAULT,
        animNames::REST,
        animNames::ANIM_SPIRIT_GOOD,
        animNames::ANIM_SPIRIT_BAD,
        animNames::POSE_SPIRIT_GOOD,
        animNames::POSE_SPIRIT_BAD,
        animNames::CAMPFIRE_SLEEP,
        animNames::CAMPFIRE_WAKE,
        animNames::CAMPFIRE_LEVEL_UP,
        animNames::CLOTHESHORSE,
        animNames::IDLE,
        animNames::IDLE_TWO_HANDED_WEAPON,
        animNames::IDLE_SONIC_WEAPON,
        animNames::WALK_FORWARD,
        animNames::WALK_FORWARD_ENRAGED,
        animNames::WALK_FORWARD_SCARED,
        animNames::WALK_FORWARD_TWO_HANDED_WEAPON,
        animNames::PRE_JUMP,
        animNames::JUMP_UP,
        animNames::JUMP_FLIP,
        animNames::JUMP_DOWN,
        animNames::JUMP_LAND,
        animNames::CHARGE,
        animNames::STANDING,
        animNames::CONFUSED,
        animNames::STUNNED,
        animNames::STANDING_TWO_HANDED_WEAPON,
        animNames::STANDING_SONIC_WEAPON,
        animNames::STANDING_TIRED,
        animNames::STANDING_BURDENED,
        animNames::STANDING_BURDENED_SONIC_WEAPON,
        animNames::STANDING_BURDENED_TWO_HANDED_WEAPON,
        animNames::STANDING_ONE_HANDED_GUN,
        animNames::STANDING_LEFT_LEG,
        animNames::STANDING_RIGHT_LEG,
        animNames::STANDING_NO_LEGS,
        animNames::ATTACK_LEGS1,
        animNames::ATTACK_TORSO1,
        animNames::ATTACK_ARMS1,
        animNames::ATTACK_HEAD1,
        animNames::ATTACK_DUAL_LEGS1,
        animNames::ATTACK_DUAL_TORSO1,
        animNames::ATTACK_DUAL_ARMS1,
        animNames::ATTACK_DUAL_HEAD1,
        animNames::ATTACK_TWO_HANDED_LEGS1,
        animNames::ATTACK_TWO_HANDED_TORSO1,
        animNames::ATTACK_TWO_HANDED_ARMS1,
        animNames::ATTACK_TWO_HANDED_HEAD1,
        animNames::ATTACK_SONIC_WEAPON_LEGS1,
        animNames::ATTACK_SONIC_WEAPON_TORSO1,
        animNames::ATTACK_SONIC_WEAPON_ARMS1,
        animNames::ATTACK_SONIC_WEAPON_HEAD1,
        animNames::DEFEND_LEGS1,
        animNames::DEFEND_TORSO1,
        animNames::DEFEND_ARMS1,
        animNames::DEFEND_HEAD1,
        animNames::DAMAGE_LEGS1,
        animNames::DAMAGE_TORSO1,
        animNames::DAMAGE_ARMS1,
        animNames::DAMAGE_HEAD1,
        animNames::PUSH_AWAY,
        animNames::PUSHED_BACK,
        animNames::DEATH1,
        animNames::DEATH_SURRENDER,
        animNames::INTIMIDATE,
        animNames::TAUNT,
        animNames::PROVOKE,
        animNames::BOAST,
        animNames::ATTACK_BOW,
        animNames::ATTACK_AUTOCANNON,
        animNames::ATTACK_PHASER,
        animNames::ATTACK_LASER,
        animNames::ATTACK_MECH_GUN,
        animNames::ATTACK_CHAIN_GUN,
        animNames::ATTACK_FLAMETHROWER,
        animNames::THROW_WEAPON,
        animNames::SWITCH_WEAPON,
        animNames::LOSE_WEAPON_ARM,
        animNames::LOSE_SHIELD_ARM,
        animNames::LOSE_FRONT_LEG,
        animNames::LOSE_BACK_LEG,
        animNames::LOSE_BOTH_LEGS,
        animNames::LOSE_HEAD,
        animNames::HEART_ATTACK,
        animNames::SPINE_BROKEN,
        animNames::SONIC_WAIL,
        animNames::SONIC_SOLO,
        animNames::SONIC_POWER_CHORD,
        animNames::SONIC_SHRED,
        animNames::DRINK_POTION,
        animNames::DRINK_POTION_ALT,
        animNames::SHOVED,
        animNames::GALE,
        animNames::FALL_OVER,
        animNames::FIRE_BALL,
        animNames::FROST_BOLT,
        animNames::POISON_CLOUD,
        animNames::LIGHTNING_BOLT,
        animNames::ELECTRIFIED,
        animNames::FROZEN,
        animNames::POISONED,
        animNames::IMMOLATED,
        animNames::NECROTIZED,
        animNames::TELEPORT,
        animNames::COMMAND,
        animNames::BOUNDLESS_ENERGY,
        animNames::KICK_BACK,
        animNames::KICK_FRONT,
        animNames::ATTACK_SHIELD_ARM,
        animNames::HEADBUTT,
        animNames::STANDING_SHIELD_BLOCK,
        animNames::RAISE_SHIELD,
        animNames::SHIELD_BLOCK,
        animNames::SHIELD_BLOCK_QUICK,
        animNames::HASTENED,
        animNames::PHALANX,
        animNames::FARTACUS,
        animNames::FARTACUS2,
        animNames::SUNDER_ARMOUR,
        animNames::CAST_MISC,
        animNames::COLOSSUS_HIT_1,
        animNames::COLOSSUS_HIT_2,
        animNames::COLOSSUS_HIT_3,
        animNames::SUPRAGENIUS,
        animNames::GREAT_AURA,
        animNames::SHADOW_STRIKE,
        animNames::WALK_TAUNT,
        animNames::CHASM_SLIP,
        animNames::CHASM_FLAIL,
        animNames::CHASM_RECOVER,
        animNames::CHASM_FALL,
        animNames::FART,
        animNames::BURP,
        animNames::THE_HUMAN_SPIRIT,
        animNames::ANCESTRAL_WARCRY,
        animNames::OCCULT_AURA,
        animNames::CALL_OF_THE_SEA,
        animNames::ELEMENTAL_FUSING,
        animNames::MOUNTAIN_AIR,
        animNames::HOG_HACK,
        animNames::FLEET_FOOT,
        animNames::WRATH_OF_ELITIA,
        animNames::WRATH_OF_ELITIAD,
        animNames::GRAVE_PACT,
        animNames::LIMB_FROM_LIMB,
        animNames::ROCK_OF_AGES,
        animNames::THROW_BOULDER,
        animNames::PHOTOSYNTHESIS,
        animNames::BUBBLE_UP,
        animNames::PARASITIC_BITE,
        animNames::HOLY_HEAL,
        animNames::HOLY_SMITE,
        animNames::UNHOLY_SMITE,
        animNames::CELEBRATE1,
        animNames::CELEBRATE2,
        animNames::CELEBRATE3,
        animNames::CELEBRATE4,
        animNames::CELEBRATE5,
        animNames::CELEBRATE6,
        animNames::CELEBRATE7,
        animNames::CELEBRATE8,
        animNames::CELEBRATE9,
        animNames::CELEBRATE10,
        animNames::WINNER_SPARE1,
        animNames::LOSER_SPARE1,
        animNames::WINNER_SLAY1,
        animNames::LOSER_SLAIN1,
        animNames::GUILLOTINED,
        animNames::JUMP_UP_TAG,
        animNames::JUMP_DOWN_TAG,
        animNames::REACT_GOOD_1,
        animNames::REACT_GOOD_2,
        animNames::REACT_GOOD_3,
        animNames::REACT_GOOD_4,
        animNames::REACT_BAD_1,
        animNames::REACT_BAD_2,
        animNames::REACT_BAD_3,
        animNames::REACT_BAD_4,
        animNames::NEUTRON_COLLISION,
        animNames::GRAVITY_PLUNGE,
        animNames::GRAVITY_PLUNGED,
        animNames::MALEVOLENT_HEAL,
        animNames::FLIP_SLAM,
        animNames::REAPERS_BARGAIN,
        animNames::HAMSTRING,
        animNames::TRUESHOT,
        animNames::SUPPRESSIVE_FIRE,
        animNames::DAZING_SHOT,
        animNames::EAGLE_TALON,
        animNames::HEART_PIERCE,
    };
};

}  // namespace game
