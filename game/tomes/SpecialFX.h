/*
 * Names the visual effects by constant number, so that callers never write a bare number. The
 * numbers run from 1 to effectCount without a gap, which lets a loop over that range reach every
 * effect. Zero is no effect here.
 */
#pragma once

// Visual-effect numbers. The effects canvas plays an effect by number, most of them as the
// sprite-sheet animation "FX" followed by the number, so the numbers are part of the art's naming.

namespace game {

class SpecialFX {
public:
    // Each value is tied to artwork: HEAL is 3, so a sprite-sheet effect of that number would be
    // the animation "FX3". Renumbering or reordering values here would make callers show a
    // different picture unless the art is renamed too. Add a new effect at the end with the next
    // free number instead of inserting it between others.
    struct effects {
        static constexpr int SLEEPY_Z = 1;
        static constexpr int ARMOUR_SPARKS = 2;
        static constexpr int HEAL = 3;
        static constexpr int MISSED_FLASH = 4;
        static constexpr int INSPIRED_FLASH = 5;
        static constexpr int STRESSED_FLASH = 6;
        static constexpr int DUST_BLAST = 7;
        static constexpr int HIT_SPARKS = 8;
        static constexpr int STUNNED_DOTS = 9;
        static constexpr int CONFUSED_DOTS = 10;
        static constexpr int BLUE_SWIPES = 11;
        static constexpr int BLUE_FLASH = 12;
        static constexpr int KNIGHTLY_RESOLVE = 13;
        static constexpr int SHADOW_STRIKE = 14;
        static constexpr int WARRIOR_STRIKE = 15;
        static constexpr int CURE_WOUNDS = 16;
        static constexpr int ARIA_OF_RESPITE = 17;
        static constexpr int HONOURED_SALUTE = 18;
        static constexpr int FROZEN = 19;
        static constexpr int IMMOLATED = 20;
        static constexpr int ELECTRIFIED = 21;
        static constexpr int POISONED = 22;
        static constexpr int NECROTIZED = 23;
        static constexpr int LIGHTNING_BOLT = 24;
        static constexpr int CALL_LIGHTNING = 25;
        static constexpr int GALE = 26;
        static constexpr int TELEPORT = 27;
        static constexpr int COMMAND = 28;
        static constexpr int BOUNDLESS_ENERGY = 29;
        static constexpr int HASTENED_FLASH = 30;
        static constexpr int MIGHTY_SMASH = 31;
        static constexpr int PHALANX = 32;
        static constexpr int FARTACUS_CLOUD = 33;
        static constexpr int PURIFY = 34;
        static constexpr int WHIRLWIND = 35;
        static constexpr int COLOSSUS = 36;
        static constexpr int LITTLE_FAT_KID = 37;
        static constexpr int HEX = 38;
        static constexpr int SLUGGISH = 39;
        static constexpr int CAST_MISC = 40;
        static constexpr int NULLIFY = 41;
        static constexpr int SUPRAGENIUS = 42;
        static constexpr int GREAT_AURA = 43;
        static constexpr int SUNDER_ARMOUR = 44;
        static constexpr int REQUIEM_OF_STORMS = 45;
        static constexpr int ULTRA_SMASH = 46;
        static constexpr int MOLTEN_DEATH = 47;
        static constexpr int GHOST_STRIKE = 48;
        static constexpr int WILD_MAGIC = 49;
        static constexpr int FART = 50;
        static constexpr int BURP = 51;
        static constexpr int HUMAN_SPIRIT = 52;
        static constexpr int CALL_OF_THE_SEA = 53;
        static constexpr int MOUNTAIN_AIR = 54;
        static constexpr int FLEET_FOOT = 55;
        static constexpr int PHOTOSYNTHESIS = 56;
        static constexpr int BUBBLE_UP = 57;
        static constexpr int PARASITIC_BITE = 58;
        static constexpr int HOLY_HEAL = 59;
        static constexpr int UNHOLY_HEAL = 60;
        static constexpr int HOLY_SMITE = 61;
        static constexpr int UNHOLY_SMITE = 62;
        static constexpr int METEOR_SHOWER = 63;
        static constexpr int REAPERS_BARGAIN = 64;
        static constexpr int HEAVENLY_LIGHT = 65;
        // The highest number in use. A further effect would take 67, and effectCount below has to
        // rise with it.
        static constexpr int DETONATION = 66;
    };
    // Kept by hand and equal to the last number above. Since numbering starts at 1, a loop over
    // the effects runs from 1 up to and including this value; stopping one short would leave out
    // DETONATION.
    static constexpr int effectCount = 66;
};

}  // namespace game
