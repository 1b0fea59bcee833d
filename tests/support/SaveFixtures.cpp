/*
 * Builds a throwaway hero and campaign from a recipe and writes them through the game's own save
 * code, so the file has the form a real save has. The mode and version are global, so they are
 * switched for the writing and put back afterwards.
 */
#include "support/SaveFixtures.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/tomes/GameModes.h"

#include "engine/core/Files.h"

#include <memory>

namespace harness {

bool writeFixtureSave(const SaveRecipe& recipe) {
    game::GlobalVars& g = game::GlobalVars::get();
    if (!g.gameData) g.createNewGameData();
    game::GameModes& modes = game::GameModes::get();
    const std::string before = modes.getGameMode();
    modes.setGameMode(recipe.mode);
    // A player's record is stamped with the running version as it is saved.
    const int versionBefore = g.versionNumberInt;
    g.versionNumberInt = static_cast<int>(recipe.version);

    // The recipe's fields are set after createNewGladiator, so that nothing it fills in replaces
    // them.
    game::GladiatorObject hero;
    hero.setIsPlayer(true);
    hero.createNewGladiator(1);
    hero.gladiatorID = recipe.id;
    hero.uniqueID = recipe.uniqueID;
    hero.characterName = recipe.name;
    hero.versionNumberInt = recipe.version;

    game::GameData scratch;
    scratch.currentDay = recipe.day;
    // A day under way: a save made after the clock wrapped would load as a day that is over.
    scratch.currentHour = game::GameData::SUNRISE_HOUR;
    scratch.permadeathMode = recipe.permadeath;
    scratch.characterDiedForever = recipe.diedForever;
    scratch.usedCConsole = recipe.usedCConsole;
    scratch.foughtStarbound = recipe.foughtStarbound;

    game::SaveGamesData& saves = game::SaveGamesData::get();
    const engine::Json dict = game::SaveGamesData::buildSaveDictionary(hero, &scratch);
    // The result is kept rather than returned at once, so that mode and version are restored after
    // a failed write too.
    const bool ok = game::SaveGamesData::writeRecordFile(saves.getSavePath(recipe.id), dict,
                                                         game::SaveGamesData::passPhrase());
    modes.setGameMode(before);
    g.versionNumberInt = versionBefore;
    return ok;
}

// Replaces the whole file at the id's save path; a failed write goes unreported.
void damageSave(std::int64_t id) {
    const auto path = game::SaveGamesData::get().getSavePath(id);
    (void)engine::writeFileAtomic(path, std::string("not a save at all"));
}

}  // namespace harness
