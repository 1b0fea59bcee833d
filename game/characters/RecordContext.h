#pragma once

// The gladiator model's and the skill rules' one view of the world around a record: the
// current game, the game mode, the settings, the clock and weather, the battle's answers, the
// event hub and the shared random and percent helpers. Records, their systems and the rules ask
// here instead of reaching into each global, so the rules read the same whether a record is the
// player's, a champion's or one in a test.

#include "engine/core/Json.h"
#include "game/globals/GameDataRows.h"
#include "game/globals/RecordWorld.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameData;
class GladiatorObject;
class InventoryItem;

class RecordContext {
public:
    // The world the rules ask about, and the scope that puts one in place (globals/RecordWorld.h,
    // where the game that owns one can see it).
    using World = RecordWorld;
    using Swap = RecordWorld::Swap;

    // The world asked now: the latest swapped-in one, else the current game's, else one
    // without a game.
    [[nodiscard]] static World& world();

    // --- the current game (none at the title screen) ---
    [[nodiscard]] static GameData* game();
    [[nodiscard]] static GladiatorObject* player();
    [[nodiscard]] static bool inCombat();
    [[nodiscard]] static bool isLevellingUp();
    [[nodiscard]] static bool gameInProgress();
    [[nodiscard]] static int gameDifficultyLevel();
    [[nodiscard]] static int bossDifficultyLevel();
    [[nodiscard]] static const std::vector<std::string>& dailyArenaRules();
    // The day's rule list read directly (also in champion battles).
    [[nodiscard]] static bool dailyRulesContain(std::string_view rule);
    // Never reports a rule in a champion battle.
    [[nodiscard]] static bool checkArenaHasRule(std::string_view rule);
    [[nodiscard]] static std::int64_t getUniqueItemID();
    [[nodiscard]] static std::string getUniqueID();
    [[nodiscard]] static std::int64_t getRandomID();
    [[nodiscard]] static const RowTable<ItemRow>* itemTable();
    [[nodiscard]] static const RowTable<SkillRow>* skillsTable();
    [[nodiscard]] static const RowTable<TalentRow>* talentsTable();

    // --- game mode and build ---
    [[nodiscard]] static bool isMultiplayer();
    [[nodiscard]] static bool isBossRush();
    [[nodiscard]] static std::string getGameMode();
    [[nodiscard]] static bool isMobile();
    [[nodiscard]] static bool zenMaster();
    [[nodiscard]] static bool createBossMode();
    [[nodiscard]] static std::string versionNumber();
    [[nodiscard]] static std::int64_t versionNumberInt();
    // The store account's identifier; none on mobile builds or without a store.
    [[nodiscard]] static std::optional<std::uint64_t> storeAccountID();
    [[nodiscard]] static std::string currentSceneName();

    // --- settings ---
    [[nodiscard]] static std::int64_t getUniqueGladiatorID();
    [[nodiscard]] static bool completedGameOnce();
    [[nodiscard]] static bool useSaganBlobVoices();
    [[nodiscard]] static bool doShowCharacterAfterEquip();
    [[nodiscard]] static bool useMetricSystem();
    [[nodiscard]] static bool allowLimbLoss();

    // --- clock, weather and the arena ---
    [[nodiscard]] static int dayOfMonth();
    [[nodiscard]] static bool isDaytime();
    [[nodiscard]] static bool isSunset();
    [[nodiscard]] static bool isEvening();
    [[nodiscard]] static bool isExtremeWeather();
    [[nodiscard]] static bool isExtremeHeat();
    [[nodiscard]] static bool isExtremeCold();
    [[nodiscard]] static bool isStormy();
    [[nodiscard]] static bool isSnowing();
    [[nodiscard]] static bool isIndoors();
    [[nodiscard]] static std::string arenaTerrain();
    [[nodiscard]] static int commonDiceRoll();
    [[nodiscard]] static bool inMeleeRange(const GladiatorObject& g);

    // --- events and sound ---
    static void emitStatusEffectChanged();
    // Names the record that wore the piece, so only its own actors take the piece off.
    static void emitArmourWasDestroyed(const GladiatorObject& owner, const std::shared_ptr<InventoryItem>& item);
    static void playSFX(std::string_view key, double pitch = 1.0);
    static void doAchievement(std::string_view key);

    // --- shared helpers (halves round away from zero) ---
    [[nodiscard]] static double roundHalfAway(double v);
    [[nodiscard]] static double addPercent(double value, double percent);
    [[nodiscard]] static double subtractPercent(double value, double percent);
    [[nodiscard]] static double returnPercent(double value, double percent);
    [[nodiscard]] static double getPercent(double current, double maximum, bool whole = true);
    [[nodiscard]] static std::int64_t randomBetween(std::int64_t low, std::int64_t high);
    // A draw of a battle's course: shared by the two machines of an online battle, else local.
    [[nodiscard]] static std::int64_t battleRandomBetween(std::int64_t low, std::int64_t high);
    // A real from low to high in steps of 0.01.
    [[nodiscard]] static double randomRealBetween(double low, double high);
    [[nodiscard]] static bool coinFlip(double p = 0.5);
    [[nodiscard]] static double getPitchVariance();
    [[nodiscard]] static std::string getMetricAmount(double length, bool metric);
    [[nodiscard]] static std::string getRandomColor(bool hueSet);
    [[nodiscard]] static std::string tr(std::string_view key);
};

}  // namespace game
