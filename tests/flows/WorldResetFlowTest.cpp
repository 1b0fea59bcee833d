// The whole world built twice in one process: whatever the first run leaves behind in any
// single instance or table must be gone when the second one starts.

#include "game/GameMain.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/globals/SingleInstance.h"
#include "game/menus/ScreenRegistry.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/tomes/SoundsList.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/LocalAdService.h"
#include "game/utils/MobileGameServices.h"

#include "support/GameWorld.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Snapshot = std::vector<std::pair<std::string, std::string>>;

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += p + ";";
    return out;
}

// What a fresh world shows through each single instance and table. Draws reseed the random
// generator first, so two snapshots of equal worlds draw the same.
Snapshot snapshot() {
    Snapshot s;
    game::GlobalVars& gv = game::GlobalVars::get();
    s.emplace_back("scene", gv.currentSceneName);
    s.emplace_back("lastScene", gv.lastSceneName);
    s.emplace_back("flags", std::to_string(gv.gameInProgress) + std::to_string(gv.showSettings) +
                                std::to_string(gv.jexConfirmationPromptShowing) + std::to_string(gv.zenMaster));
    s.emplace_back("cursor", gv.cursorPointer);
    s.emplace_back("settingsBound", std::to_string(gv.settingsBound()));
    s.emplace_back("settings", game::SettingsData::get().toArray().dump());
    s.emplace_back("mode", game::GameModes::get().getGameMode());
    if (gv.gameData) {
        engine::Json section = engine::Json::object();
        gv.gameData->saveData(section);
        s.emplace_back("game", section.dump());
        s.emplace_back("draw counts", std::to_string(gv.gameData->maxBlueprints) + " " +
                                          std::to_string(gv.gameData->maxRunes) + " " +
                                          std::to_string(gv.gameData->maxConsumableNum));
    } else {
        s.emplace_back("game", "none");
    }
    s.emplace_back("screens", joined(game::ScreenRegistry::get().screenNames()));
    s.emplace_back("panels", joined(game::ScreenRegistry::get().panelNames()));
    s.emplace_back("sceneIsReady listeners",
                   std::to_string(game::SignalManager::get().sceneIsReady.connectionCount()));
    s.emplace_back("music", game::JEXSoundManager::get().currentMusicThemeName);
    const auto* ads = dynamic_cast<const game::LocalAdService*>(&game::AdService::get());
    s.emplace_back("ads", ads ? joined(ads->requests) : "not the local stand-in");
    s.emplace_back("lastSave", game::SaveGamesData::get().lastPath.string());
    engine::resetRng(99);
    s.emplace_back("name", game::TomeOfCharacterNames::getRandomName(3, 1));
    return s;
}

// Leaves a mark in every piece of state a run can change.
void dirtyEverything() {
    game::GlobalVars& gv = game::GlobalVars::get();
    gv.lastSceneName = "LeftoverScene";
    gv.gameInProgress = true;
    gv.showSettings = true;
    gv.toggleHiVisCursor(true);
    game::SettingsData& settings = gv.settings();
    settings.musicVolume = 0.1;
    settings.achievementsArray.push_back("ACH_LEFTOVER");
    game::GameModes::get().setGameMode(game::GameModes::gameModes::BOSS_RUSH);
    if (gv.gameData) {
        gv.gameData->currentHour = 19;
        gv.gameData->uniqueItemID = 5000;
        gv.gameData->maxBlueprints = 2;
        gv.gameData->maxRunes = 99;
        gv.gameData->maxConsumableNum = 1;
    }
    game::ScreenRegistry::get().addScreen("LeftoverScreen", [] { return std::make_unique<engine::Node>(); });
    static int heard = 0;
    game::SignalManager::get().sceneIsReady.connect([] { ++heard; });
    game::JEXSoundManager::get().currentMusicThemeName = "leftover";
    game::AdService::get().showBanner();
    game::SaveGamesData::get().lastPath = "/leftover.dat";
    game::TomeOfCharacterNames::reset("/no/such/names/folder");
}

void expectSame(const Snapshot& first, const Snapshot& second) {
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].first);
        EXPECT_EQ(first[i].second, second[i].second);
    }
}

Snapshot builtWorld(bool dirty) {
    harness::GameWorld world(7);
    world.startGame();
    world.stepFrames(400);
    Snapshot s = snapshot();
    if (dirty) dirtyEverything();
    return s;
}

TEST(WorldReset, TheSecondWorldStartsLikeTheFirst) {
    game::resetGlobalState();
    const Snapshot beforeAny = snapshot();
    const Snapshot first = builtWorld(true);
    {
        SCOPED_TRACE("between the two worlds");
        expectSame(beforeAny, snapshot());
    }
    const Snapshot second = builtWorld(false);
    SCOPED_TRACE("the second world");
    expectSame(first, second);
}

TEST(WorldReset, EveryInstanceIsEnteredAndDroppedByTheOneReset) {
    {
        harness::GameWorld world(3);
        world.startGame();
        world.stepFrames(30);
        // Those the start-up screens leave alone (run alone, nothing before this test made them).
        (void)game::Achievements::get();
        (void)game::ArenaRules::get();
        (void)game::JEXUtils::get();
        (void)game::MobileGameServices::get();
        (void)game::SaveGamesData::get();
        (void)game::SoundsList::get();
        (void)game::TomeOfSpecies::get();
        (void)game::TomeOfCharacterNames::getRandomName(1, 1);
    }
    const std::vector<std::string> expected = {
        "game::Achievements",   "game::AdService",     "game::ArenaRules",       "game::GameModes",
        "game::GlobalVars",     "game::JEXSoundManager", "game::JEXUtils",       "game::MobileGameServices",
        "game::SaveGamesData",  "game::ScreenRegistry", "game::SettingsData",    "game::SignalManager",
        "game::SoundsList",     "game::TomeOfSpecies", "game::Transition"};
    const std::vector<std::string> names = game::ResetList::names();
    for (const auto& name : expected) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << "not in the reset list";
    }
    game::resetGlobalState();
    EXPECT_EQ(game::ResetList::live(), std::vector<std::string>{}) << "left standing by the reset";
}

}  // namespace
