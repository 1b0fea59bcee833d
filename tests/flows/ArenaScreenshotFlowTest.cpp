// Pictures of the arena screen for looking at: each arena's backdrop at the hours it has, the
// first-turn dice, and a fight under way with its hazards.

#include "game/battle/ArenaScene.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/tomes/TomeOfArenas.h"

#include "support/ArenaFlowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ArenaScreenshot = harness::ArenaStage;
using game::GlobalVars;

// Takes pictures of seven arena backdrops from a table of arena, hour, rules and file name, then
// one of the classic art. For each entry the test starts a new fight, writes the day's arena into
// its data, opens the scene and saves the picture before the dice are rolled. Only the first entry
// goes on to a second picture, of the fight itself.
struct Shot {
    std::string_view arena;
    int hour;
    std::vector<std::string> rules;
    const char* file;
};

TEST_F(ArenaScreenshot, Backdrops) {
    const Shot shots[] = {
        {game::TomeOfArenas::arenas::ARENA_ULTRATUS_ARENA, 12, {"RULE_SPIKES"}, "arena_ultratus_day.png"},
        {game::TomeOfArenas::arenas::ARENA_CLIFFS_OF_CARNAGE, 18, {"RULE_CHASM", "RULE_TIME_LIMIT_10"}, "arena_cliffs_sunset.png"},
        {game::TomeOfArenas::arenas::ARENA_THE_PIT_OF_MALICE, 22, {"RULE_FIRST_BLOOD"}, "arena_pit_evening.png"},
        {game::TomeOfArenas::arenas::ARENA_THE_VERTIGO_TOWER, 9, {"RULE_STANDARD"}, "arena_vertigo_day.png"},
        {game::TomeOfArenas::arenas::ARENA_THE_INFERNAL_CAVERNS, 12, {"RULE_STANDARD"}, "arena_caverns.png"},
        {game::TomeOfArenas::arenas::ARENA_THE_BONE_PIT, 12, {"RULE_SPIKES"}, "arena_bone_pit.png"},
        {game::TomeOfArenas::arenas::ARENA_THE_HALL_OF_CHAMPIONS, 18, {"RULE_STANDARD"}, "arena_hall_sunset.png"},
    };
    for (const Shot& s : shots) {
        game::GameData& g = harness::newFight();
        harness::setDailyArena(g, s.arena, s.hour, s.rules);
        open(game::SceneNames::ARENA_SCENE);
        // Gives the screen 45 frames to run before the picture; the roll button is pressed only
        // afterwards, so the backdrop shot comes before the roll.
        frames(45);
        shot(s.file);
        press("ButtonRoll");
        frames(300);
        // Converted to a string so that the names are compared by content and not by pointer.
        if (std::string(s.file) == "arena_ultratus_day.png") shot("arena_fight.png");
    }
    // The classic art of the same kind of scene.
    GlobalVars::get().settings().useClassicArenas = true;
    // Made after the classic switch is on, and opened only once its arena fields are filled in.
    game::GameData& g = harness::newFight();
    g.arenaName = std::string(game::TomeOfArenas::arenas::ARENA_CLIFFS_OF_CARNAGE);
    g.currentHour = 12;
    g.battlesFoughtToday = 3;
    g.dailyArenaRules = {"RULE_STANDARD"};
    ASSERT_NE(openAndRoll(), nullptr);
    frames(200);
    shot("arena_classic_cliffs.png");
    // Switched back because the settings are shared through GlobalVars and would affect later
    // tests.
    GlobalVars::get().settings().useClassicArenas = false;
}

}  // namespace
