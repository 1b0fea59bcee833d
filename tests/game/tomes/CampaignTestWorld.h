#pragma once

// A current game for the campaign tables: the real game-data tables and English texts, fresh
// clock, arena and rule tables, a seeded generator and a real level-1 player. No scene tree,
// so restocks and opponents are made at once.

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfTime.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::testing {

class CampaignTestWorld {
public:
    explicit CampaignTestWorld(std::uint64_t seed = 1, bool withPlayer = true) {
        engine::resetRng(seed);
        GlobalVars::reset();
        SettingsData::reset();
        SignalManager::reset();
        GameModes::reset();
        ArenaRules::reset();
        TomeOfTime::reset();
        TomeOfArenas::reset();
        engine::translation().clear();
        engine::translation().loadFolder(engine::resourcesDir() / "translations");
        GlobalVars::get().gameData = std::make_unique<GameData>();
        game().loadDatabase();
        if (withPlayer) game().setupNewGladiatorObject(true);
    }
    ~CampaignTestWorld() {
        engine::translation().clear();
        GlobalVars::reset();
        TomeOfTime::reset();
        TomeOfArenas::reset();
    }
    CampaignTestWorld(const CampaignTestWorld&) = delete;
    CampaignTestWorld& operator=(const CampaignTestWorld&) = delete;

    [[nodiscard]] GameData& game() { return *GlobalVars::get().gameData; }
    [[nodiscard]] GladiatorObject& player() { return *game().myGladiatorObject; }
    [[nodiscard]] TomeOfTime& clock() { return TomeOfTime::get(); }
};

}  // namespace game::testing
