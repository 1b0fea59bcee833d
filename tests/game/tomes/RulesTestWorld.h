#pragma once

// A current game with the real game-data tables and English texts, for the skill, talent,
// class, species and arena rules. Gladiators come with empty systems and plain statistics;
// each case adds the weapons, talents and effects it needs.

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GameDataLoader.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArtefacts.h"
#include "game/tomes/TomeOfBlueprints.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Translation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace game::testing {

class RulesTestWorld {
public:
    explicit RulesTestWorld(std::uint64_t seed = 1) {
        engine::resetRng(seed);
        GlobalVars::reset();
        GameModes::reset();
        ArenaRules::reset();
        TomeOfSpecies::reset();
        auto game = std::make_unique<GameData>();
        // The real tables, read as the game reads them (a broken file stops the run).
        game->loadDatabase();
        EXPECT_FALSE(game->itemData.empty());
        GlobalVars::get().gameData = std::move(game);
        resetDay();
        player_ = makeGladiator();
        player_->setIsPlayer(true);
        GlobalVars::get().gameData->myGladiatorObject = player_;
        engine::translation().clear();
        engine::translation().loadFolder(engine::resourcesDir() / "translations");
    }
    ~RulesTestWorld() {
        GlobalVars::reset();
        GameModes::reset();
        ArenaRules::reset();
        TomeOfSpecies::reset();
    }
    RulesTestWorld(const RulesTestWorld&) = delete;
    RulesTestWorld& operator=(const RulesTestWorld&) = delete;

    [[nodiscard]] GameData& game() { return *GlobalVars::get().gameData; }

    // A mild midday fight in a second-day arena: no weather, time, first-day or arena rule
    // applies, solo play. Cases that share one world call it between them.
    void resetDay() {
        GameData& gd = game();
        gd.temperature = 0.0;
        gd.weather = 1;
        gd.currentHour = 12;
        gd.currentDay = 2;
        gd.inCombat = true;
        gd.setAreaType(GameData::areaTypes::ARENA);
        gd.dailyArenaRules.clear();
        gd.arenaData = game::ArenaData{};
        gd.arenaData.terrain.clear();
        gd.setBattleType(GameData::REGULAR_BATTLE);
        GameModes::reset();
    }
    [[nodiscard]] GladiatorObject& player() { return *player_; }

    // Statistics of 10, level 1, 100 health and essence, no talents, effects or items.
    [[nodiscard]] static std::shared_ptr<GladiatorObject> makeGladiator() {
        auto g = std::make_shared<GladiatorObject>();
        g->clearAllSystems(true);
        g->myInventory->invItems.clear();
        for (double* f : {&g->totalStrength, &g->totalAgility, &g->totalIntellect, &g->totalVitality,
                          &g->totalAttack, &g->totalDefence, &g->totalStamina, &g->totalCharisma})
            *f = 10;
        g->characterLevel = 1;
        g->maxHealth = g->currentHealth = 100;
        g->maxEssence = g->currentEssence = 100;
        g->currentArmourTotal = 0;
        return g;
    }

    static void addTalent(GladiatorObject& g, int id, int level) {
        g.myTalents->addTalent(id, level, TalentSystem::ORIGINAL_ARRAY);
        g.myTalents->combineOriginalAndBonusTalents();
    }
    static void addStatus(GladiatorObject& g, std::string_view kind, int amt = 1) {
        g.myStatusEffects->statusEffectsArray.push_back(TomeOfStatusEffects::addStatusEffectByName(kind, amt));
    }
    static void equip(GladiatorObject& g, std::int64_t itemID, bool altHand = false) {
        auto item = g.myInventory->addItemToInventoryByID(itemID, 0, 0, altHand);
        EXPECT_TRUE(item != nullptr) << itemID;
    }

private:
    std::shared_ptr<GladiatorObject> player_;
};

// Item numbers of the game-data item table used by the cases.
inline constexpr std::int64_t DAGGER = 10001;
inline constexpr std::int64_t CLEAVER = 10101;
inline constexpr std::int64_t BLACKJACK = 10301;
inline constexpr std::int64_t SHORT_BOW = 10401;
inline constexpr std::int64_t MANDOLIN = 10601;
inline constexpr std::int64_t CLOTH_SHIELD = 7001;

}  // namespace game::testing
