#pragma once

// The one random generator of the game logic. Seedable, and the same sequence on every
// platform for a given seed (the mapping to ranges is ours, not the standard library's).

#include <cstdint>
#include <span>
#include <utility>

namespace engine {

class Random {
public:
    // The seed of a generator nobody has seeded, the game's at start-up.
    static constexpr std::uint64_t DEFAULT_SEED = 0x9E3779B97F4A7C15ull;

    explicit Random(std::uint64_t seed = DEFAULT_SEED) { setSeed(seed); }

    void setSeed(std::uint64_t seed);
    [[nodiscard]] std::uint64_t seed() const { return seed_; }

    // A raw 32-bit draw.
    [[nodiscard]] std::uint32_t next();
    // Whole number in [lo, hi], both bounds included; lo > hi is swapped.
    [[nodiscard]] std::int64_t randInt(std::int64_t lo, std::int64_t hi);
    // Real in [0, 1).
    [[nodiscard]] double randReal();
    // Real in [lo, hi).
    [[nodiscard]] double randRange(double lo, double hi);
    [[nodiscard]] bool coinFlip() { return (next() & 1u) != 0; }

    template <typename T>
    void shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            auto j = static_cast<std::size_t>(randInt(0, static_cast<std::int64_t>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t seed_ = 0;
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

// The game's single instance; tests reseed it or replace it through resetRng().
Random& rng();
void resetRng(std::uint64_t seed);

}  // namespace engine
