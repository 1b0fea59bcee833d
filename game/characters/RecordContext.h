#pragma once

// The gladiator model's and the skill rules' one view of the world around a record: the
// current game, the game mode, the settings, the clock and weather, the battle's answers, the
// event hub and the shared random and percent helpers. Records, their systems and the rules ask
// here instead of reaching into each global, so the rules read the same whether a record is the
// player's, a champion's or one in a test.

#include "engine/core/Json.h"
#include "game/globals/GameDataRows.h"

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
    // The world the rules ask about: a game with its clock, weather and arena, and the answers
    // the battle (melee range) and the game server (the round's shared dice) give while they
    // run. Each game owns one, so a new game starts with no answer left from the last; a test
    // swaps in its own, a subclass answering as it likes.
    class World {
    public:
        explicit World(GameData* game = nullptr) : game_(game) {}
        virtual ~World() = default;
        World(const World&) = delete;
        World& operator=(const World&) = delete;

        [[nodiscard]] GameData* game() const { return game_; }
        [[nodiscard]] virtual bool isDaytime() const;
        [[nodiscard]] virtual bool isSunset() const;
        [[nodiscard]] virtual bool isEvening() const;
        [[nodiscard]] virtual bool isExtremeHeat() const;
        [[nodiscard]] virtual bool isExtremeCold() const;
        [[nodiscard]] virtual bool isStormy() const;
        [[nodiscard]] virtual bool isSnowing() const;
        [[nodiscard]] virtual bool isIndoors() const;
        [[nodiscard]] virtual std::string arenaTerrain() const;
        // The round's shared dice number, 1 to 100: the game server's while it answers.
        [[nodiscard]] virtual int commonDiceRoll() const;
        // False outside a battle; the battle screen answers while it runs.
        [[nodiscard]] virtual bool inMeleeRange(const GladiatorObject& g) const;

        std::function<bool(const GladiatorObject&)> meleeRangeQuery;
        std::function<int()> commonDiceQuery;
        // The battle's shared draw, set by an online battle so both machines draw alike.
        std::function<std::int64_t(std::int64_t, std::int64_t)> battleDrawQuery;
        // Identifier counters of a world without a game (tools); a game counts its own.
        std::int64_t uniqueCounter = 0;
        std::int64_t itemCounter = 0;
        std::int64_t randomCounter = 0;

    private:
        GameData* game_;
    };

    // Puts a world in place for as long as it lives: a new game while it prepares itself
    // (before it is the current game), or a test's world.
    class Swap {
    public:
        explicit Swap(World& world);
        ~Swap();
        Swap(const Swap&) = delete;
        Swap& operator=(const Swap&) = delete;

    private:
        World* world_;
    };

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
