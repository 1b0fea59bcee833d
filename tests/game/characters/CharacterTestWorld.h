#pragma once

// A fresh current game with the real game-data tables, a temporary data folder and a fixed
// random seed, for the gladiator-model tests.

#include "support/HeadlessWorld.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSpecies.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace game::test {

class CharacterTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = harness::tempPath("glad_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::setDataDirOverride(dataDir);
        engine::resetRng(20261231);
        SignalManager::reset();
        SettingsData::reset();
        GameModes::reset();
        ArenaRules::reset();
        TomeOfSpecies::reset();
        GlobalVars::reset();
        GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
        GlobalVars::get().savePassPhrase = "a test pass phrase";
        GlobalVars::get().createNewGameData();
        game = GlobalVars::get().gameData.get();
        ASSERT_NE(game, nullptr);
        ASSERT_FALSE(game->itemData.empty());
    }

    void TearDown() override {
        GlobalVars::reset();
        engine::setDataDirOverride({});
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // A bare record with its systems, not created: tests set the fields they need.
    std::shared_ptr<GladiatorObject> bareRecord(bool player = false) {
        auto g = std::make_shared<GladiatorObject>();
        g->setIsPlayer(player);
        g->clearAllSystems();
        return g;
    }

    std::shared_ptr<GladiatorObject> makePlayer() {
        auto g = std::make_shared<GladiatorObject>();
        g->setIsPlayer(true);
        g->createNewGladiator(1);
        game->myGladiatorObject = g;
        return g;
    }

    // The first one-handed axe of the item table, 0 when there is none.
    [[nodiscard]] std::int64_t oneHandedAxe() const {
        for (const ItemRow& row : game->itemData) {
            if (row.itemWeaponType == "axe" && !row.twoHands) return row.ID;
        }
        return 0;
    }

    std::filesystem::path dataDir;
    GameData* game = nullptr;
};

}  // namespace game::test
