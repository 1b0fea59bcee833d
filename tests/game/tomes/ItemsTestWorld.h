#pragma once

// A current game holding the real game-data tables and the real English texts, with a player
// of a chosen level and the generator seeded, for the item, blueprint and rune rules.

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/globals/GameData.h"
#include "game/globals/GameDataLoader.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfBlueprints.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::testing {

class ItemsTestWorld {
public:
    explicit ItemsTestWorld(std::uint64_t seed = 1, std::int64_t playerLevel = 1) {
        engine::resetRng(seed);
        GlobalVars::reset();
        GameModes::reset();
        auto game = std::make_unique<GameData>();
        // The real tables, read as the game reads them (a broken file stops the run).
        game->loadDatabase();
        EXPECT_FALSE(game->itemData.empty());
        player_ = std::make_shared<GladiatorObject>();
        player_->setIsPlayer(true);
        player_->characterLevel = playerLevel;
        game->myGladiatorObject = player_;
        GlobalVars::get().gameData = std::move(game);
        engine::translation().clear();
        engine::translation().loadFolder(engine::resourcesDir() / "translations");
    }
    ~ItemsTestWorld() { GlobalVars::reset(); }
    ItemsTestWorld(const ItemsTestWorld&) = delete;
    ItemsTestWorld& operator=(const ItemsTestWorld&) = delete;

    [[nodiscard]] GameData& game() { return *GlobalVars::get().gameData; }
    [[nodiscard]] GladiatorObject& player() { return *player_; }
    void setPlayerLevel(std::int64_t level) { player_->characterLevel = level; }

    // A fresh item from the real table.
    [[nodiscard]] std::shared_ptr<InventoryItem> item(std::int64_t id) {
        auto made = TomeOfArtefacts::generateItemFromItemID(id);
        EXPECT_TRUE(made) << "item " << id << " is not in the item table";
        return made;
    }

private:
    std::shared_ptr<GladiatorObject> player_;
};

}  // namespace game::testing
