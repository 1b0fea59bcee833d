/*
 * Defines the text keys under which achievements are recorded and reported, a list for walking
 * over all of them, and the calls that award a key or empty the record. A key passed to
 * doAchievement is compared with the texts already in the settings, then added, saved and handed
 * to the store bridge unchanged. The class keeps no award state of its own: what has been awarded
 * lives in the settings, so it lasts between runs.
 */
#pragma once

// The game's achievement keys and the one operation that awards one. An award is recorded once
// in the settings and reported to the store through the store bridge. The key text is both what
// the settings keep and the store's achievement name.

#include "game/globals/SingleInstance.h"

#include <array>
#include <string_view>

namespace game {

// Awarding is one key per call and tests no game condition; the caller decides when a key is
// earned. Calling twice with ACH_ROLL_20 on a logged-on desktop build adds it the first time and
// returns early the second, because the text is then found in the settings. A call that comes
// before the store logon leaves no trace, so the caller has to ask again later for the award to
// happen.
class Achievements : public SingleInstance<Achievements> {
public:
    // Changing the text of a key breaks the match with settings already saved: the old entry
    // stays, the new text is not found, and the award is made again under a name the store may not
    // know. Renaming just the constant is harmless to saved data. A new key must also be added to
    // allKeys and its size raised from 60; an entry forgotten there while the size grows would
    // leave an empty text at the end of the list.
    struct acArray {
        // The numbers in these names are plain text that nothing in this class reads or counts.
        // Each step is a key of its own, so awarding the 100 step does not bring the 10 and 50
        // steps with it.
        static constexpr std::string_view ACH_WIN_10_BATTLES = "ACH_WIN_10_BATTLES";
        static constexpr std::string_view ACH_WIN_50_BATTLES = "ACH_WIN_50_BATTLES";
        static constexpr std::string_view ACH_WIN_100_BATTLES = "ACH_WIN_100_BATTLES";
        static constexpr std::string_view ACH_WIN_250_BATTLES = "ACH_WIN_250_BATTLES";
        // The amount is written without separators, and the text must keep exactly that form to
        // match saved entries.
        static constexpr std::string_view ACH_EARN_1000000_GOLD = "ACH_EARN_1000000_GOLD";
        static constexpr std::string_view ACH_EARN_1000_STARS = "ACH_EARN_1000_STARS";
        static constexpr std::string_view ACH_PURE_GOOD = "ACH_PURE_GOOD";
        static constexpr std::string_view ACH_PURE_EVIL = "ACH_PURE_EVIL";
        static constexpr std::string_view ACH_LFK = "ACH_LFK";
        static constexpr std::string_view ACH_UNLOCK_ALL_OBSERVATORIES = "ACH_UNLOCK_ALL_OBSERVATORIES";
        static constexpr std::string_view ACH_UNLOCK_ALL_DUNGEONS = "ACH_UNLOCK_ALL_DUNGEONS";
        static constexpr std::string_view ACH_UNLOCK_ALL_TOWNS = "ACH_UNLOCK_ALL_TOWNS";
        static constexpr std::string_view ACH_DEFEAT_VARNOK = "ACH_DEFEAT_VARNOK";
        // The singular and the ALL_ forms are separate keys, and awarding one never implies the
        // other. A caller that notices the last champion of a set has to award both if both are
        // due.
        static constexpr std::string_view ACH_DEFEAT_REGIONAL_CHAMPION = "ACH_DEFEAT_REGIONAL_CHAMPION";
        static constexpr std::string_view ACH_DEFEAT_GRAND_CHAMPION = "ACH_DEFEAT_GRAND_CHAMPION";
        static constexpr std::string_view ACH_DEFEAT_ALL_REGIONAL_CHAMPIONS = "ACH_DEFEAT_ALL_REGIONAL_CHAMPIONS";
        static constexpr std::string_view ACH_DEFEAT_ALL_GRAND_CHAMPIONS = "ACH_DEFEAT_ALL_GRAND_CHAMPIONS";
        static constexpr std::string_view ACH_DEFEAT_ALL_DUNGEON_CHAMPIONS = "ACH_DEFEAT_ALL_DUNGEON_CHAMPIONS";
        static constexpr std::string_view ACH_DEFEAT_ALL_HALLOWEEN_CHAMPIONS = "ACH_DEFEAT_ALL_HALLOWEEN_CHAMPIONS";
        static constexpr std::string_view ACH_DEFEAT_ALL_OBSERVATORY_CHAMPIONS = "ACH_DEFEAT_ALL_OBSERVATORY_CHAMPIONS";
        static constexpr std::string_view ACH_DEFEAT_ALL_DEMONRIFT_CHAMPIONS = "ACH_DEFEAT_ALL_DEMONRIFT_CHAMPIONS";
        static constexpr std::string_view ACH_COMPLETE_GAME_300_DAYS = "ACH_COMPLETE_GAME_300_DAYS";
        static constexpr std::string_view ACH_COMPLETE_GAME_TRUE_ENDING = "ACH_COMPLETE_GAME_TRUE_ENDING";
        static constexpr std::string_view ACH_COMPLETE_GAME_BAD_ENDING = "ACH_COMPLETE_GAME_BAD_ENDING";
        // The key for a finished class is picked by the caller, since there is no table here from
        // a class to its key. Two more COMPLETE_GAME keys, HELLSCAPE and AUTOMATON, stand further
        // down, so a change meant for the whole family has to reach those too.
        static constexpr std::string_view ACH_COMPLETE_GAME_WARRIOR = "ACH_COMPLETE_GAME_WARRIOR";
        static constexpr std::string_view ACH_COMPLETE_GAME_WIZARD = "ACH_COMPLETE_GAME_WIZARD";
        static constexpr std::string_view ACH_COMPLETE_GAME_BARD = "ACH_COMPLETE_GAME_BARD";
        static constexpr std::string_view ACH_COMPLETE_GAME_ROGUE = "ACH_COMPLETE_GAME_ROGUE";
        static constexpr std::string_view ACH_COMPLETE_GAME_PRIEST = "ACH_COMPLETE_GAME_PRIEST";
        static constexpr std::string_view ACH_COMPLETE_GAME_KNIGHT = "ACH_COMPLETE_GAME_KNIGHT";
        static constexpr std::string_view ACH_COMPLETE_GAME_ULTIMATE = "ACH_COMPLETE_GAME_ULTIMATE";
        static constexpr std::string_view ACH_COMPLETE_GAME_NO_DEATHS = "ACH_COMPLETE_GAME_NO_DEATHS";
        // Levels run in steps of ten from 10 to 80. A character that passes several steps at once
        // needs one call for each step.
        static constexpr std::string_view ACH_REACH_LEVEL_10 = "ACH_REACH_LEVEL_10";
        static constexpr std::string_view ACH_REACH_LEVEL_20 = "ACH_REACH_LEVEL_20";
        static constexpr std::string_view ACH_REACH_LEVEL_30 = "ACH_REACH_LEVEL_30";
        static constexpr std::string_view ACH_REACH_LEVEL_40 = "ACH_REACH_LEVEL_40";
        static constexpr std::string_view ACH_REACH_LEVEL_50 = "ACH_REACH_LEVEL_50";
        static constexpr std::string_view ACH_REACH_LEVEL_60 = "ACH_REACH_LEVEL_60";
        static constexpr std::string_view ACH_REACH_LEVEL_70 = "ACH_REACH_LEVEL_70";
        static constexpr std::string_view ACH_REACH_LEVEL_80 = "ACH_REACH_LEVEL_80";
        static constexpr std::string_view ACH_THIS_IS_ZEZARIR = "ACH_THIS_IS_ZEZARIR";
        static constexpr std::string_view ACH_SPIKES = "ACH_SPIKES";
        // The steps are uneven, 100, 500, 1000 and 2500, so the next one cannot be worked out from
        // the one before.
        static constexpr std::string_view ACH_DAMAGE_100 = "ACH_DAMAGE_100";
        static constexpr std::string_view ACH_DAMAGE_500 = "ACH_DAMAGE_500";
        static constexpr std::string_view ACH_DAMAGE_1000 = "ACH_DAMAGE_1000";
        static constexpr std::string_view ACH_DAMAGE_2500 = "ACH_DAMAGE_2500";
        static constexpr std::string_view ACH_POTION_BREAK = "ACH_POTION_BREAK";
        static constexpr std::string_view ACH_ROLL_20 = "ACH_ROLL_20";
        static constexpr std::string_view ACH_HIT_10_TIMES = "ACH_HIT_10_TIMES";
        static constexpr std::string_view ACH_DEFEND_10_TIMES = "ACH_DEFEND_10_TIMES";
        static constexpr std::string_view ACH_WIN_LOW_HEALTH = "ACH_WIN_LOW_HEALTH";
        static constexpr std::string_view ACH_WIN_TOUGH_OPPONENT = "ACH_WIN_TOUGH_OPPONENT";
        static constexpr std::string_view ACH_ADVENTURER = "ACH_ADVENTURER";
        static constexpr std::string_view ACH_ANTARES = "ACH_ANTARES";
        static constexpr std::string_view ACH_COMPLETE_GAME_HELLSCAPE = "ACH_COMPLETE_GAME_HELLSCAPE";
        // These two belong by name to the DEFEAT keys above but stand apart from them, here as in
        // allKeys.
        static constexpr std::string_view ACH_DEFEAT_FEARFUL = "ACH_DEFEAT_FEARFUL";
        static constexpr std::string_view ACH_DEFEAT_YETI = "ACH_DEFEAT_YETI";
        static constexpr std::string_view ACH_COMPLETE_GAME_AUTOMATON = "ACH_COMPLETE_GAME_AUTOMATON";
        static constexpr std::string_view ACH_UNLOCK_AUTOMATON = "ACH_UNLOCK_AUTOMATON";
        // Last in the table although it starts the series of battle wins; code that walks allKeys
        // therefore meets it at index 59, not before ACH_WIN_10_BATTLES at index 0.
        static constexpr std::string_view ACH_WIN_FIRST_BATTLE = "ACH_WIN_FIRST_BATTLE";
    };

    // Every key in declaration order.
    static constexpr std::array<std::string_view, 60> allKeys = {
        acArray::ACH_WIN_10_BATTLES,
        acArray::ACH_WIN_50_BATTLES,
        acArray::ACH_WIN_100_BATTLES,
        acArray::ACH_WIN_250_BATTLES,
        acArray::ACH_EARN_1000000_GOLD,
        acArray::ACH_EARN_1000_STARS,
        acArray::ACH_PURE_GOOD,
        acArray::ACH_PURE_EVIL,
        acArray::ACH_LFK,
        acArray::ACH_UNLOCK_ALL_OBSERVATORIES,
        acArray::ACH_UNLOCK_ALL_DUNGEONS,
        acArray::ACH_UNLOCK_ALL_TOWNS,
        acArray::ACH_DEFEAT_VARNOK,
        acArray::ACH_DEFEAT_REGIONAL_CHAMPION,
        acArray::ACH_DEFEAT_GRAND_CHAMPION,
        acArray::ACH_DEFEAT_ALL_REGIONAL_CHAMPIONS,
        acArray::ACH_DEFEAT_ALL_GRAND_CHAMPIONS,
        acArray::ACH_DEFEAT_ALL_DUNGEON_CHAMPIONS,
        acArray::ACH_DEFEAT_ALL_HALLOWEEN_CHAMPIONS,
        acArray::ACH_DEFEAT_ALL_OBSERVATORY_CHAMPIONS,
        acArray::ACH_DEFEAT_ALL_DEMONRIFT_CHAMPIONS,
        acArray::ACH_COMPLETE_GAME_300_DAYS,
        acArray::ACH_COMPLETE_GAME_TRUE_ENDING,
        acArray::ACH_COMPLETE_GAME_BAD_ENDING,
        acArray::ACH_COMPLETE_GAME_WARRIOR,
        acArray::ACH_COMPLETE_GAME_WIZARD,
        acArray::ACH_COMPLETE_GAME_BARD,
        acArray::ACH_COMPLETE_GAME_ROGUE,
        acArray::ACH_COMPLETE_GAME_PRIEST,
        acArray::ACH_COMPLETE_GAME_KNIGHT,
        acArray::ACH_COMPLETE_GAME_ULTIMATE,
        acArray::ACH_COMPLETE_GAME_NO_DEATHS,
        acArray::ACH_REACH_LEVEL_10,
        acArray::ACH_REACH_LEVEL_20,
        acArray::ACH_REACH_LEVEL_30,
        acArray::ACH_REACH_LEVEL_40,
        acArray::ACH_REACH_LEVEL_50,
        acArray::ACH_REACH_LEVEL_60,
        acArray::ACH_REACH_LEVEL_70,
        acArray::ACH_REACH_LEVEL_80,
        acArray::ACH_THIS_IS_ZEZARIR,
        acArray::ACH_SPIKES,
        acArray::ACH_DAMAGE_100,
        acArray::ACH_DAMAGE_500,
        acArray::ACH_DAMAGE_1000,
        acArray::ACH_DAMAGE_2500,
        acArray::ACH_POTION_BREAK,
        acArray::ACH_ROLL_20,
        acArray::ACH_HIT_10_TIMES,
        acArray::ACH_DEFEND_10_TIMES,
        acArray::ACH_WIN_LOW_HEALTH,
        acArray::ACH_WIN_TOUGH_OPPONENT,
        acArray::ACH_ADVENTURER,
        acArray::ACH_ANTARES,
        acArray::ACH_COMPLETE_GAME_HELLSCAPE,
        acArray::ACH_DEFEAT_FEARFUL,
        acArray::ACH_DEFEAT_YETI,
        acArray::ACH_COMPLETE_GAME_AUTOMATON,
        acArray::ACH_UNLOCK_AUTOMATON,
        acArray::ACH_WIN_FIRST_BATTLE,
    };

    // Records and reports a key once; only a desktop build logged on to the store awards.
    // Keys are not checked: any text is recorded as it stands.
    void doAchievement(std::string_view achString);
    // Empties the recorded list (the store keeps what it has unlocked) and saves the settings.
    void clearAchievements();
};

}  // namespace game
