#pragma once

// The one part of the records' view of the world (characters/RecordContext.h) that the game
// itself owns: the game holds its world and puts a new one in place while it prepares, so the
// world's face sits here, below the records; what it answers by default is defined beside the
// records, in characters/RecordContext.cpp.

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class GameData;
class GladiatorObject;

// The world the rules ask about: a game with its clock, weather and arena, and the answers
// the battle (melee range) and the game server (the round's shared dice) give while they
// run. Each game owns one, so a new game starts with no answer left from the last; a test
// swaps in its own, a subclass answering as it likes.
class RecordWorld {
public:
    explicit RecordWorld(GameData* game = nullptr) : game_(game) {}
    virtual ~RecordWorld() = default;
    RecordWorld(const RecordWorld&) = delete;
    RecordWorld& operator=(const RecordWorld&) = delete;

    // Puts a world in place for as long as it lives: a new game while it prepares itself
    // (before it is the current game), or a test's world.
    class Swap {
    public:
        explicit Swap(RecordWorld& world);
        ~Swap();
        Swap(const Swap&) = delete;
        Swap& operator=(const Swap&) = delete;

    private:
        RecordWorld* world_;
    };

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

}  // namespace game
