/*
 * Turns a 64-bit seed into a repeatable stream of 32-bit draws and maps them to whole numbers and
 * reals. The mappings advance one shared state, so adding or dropping a draw changes what later
 * callers get.
 */
#include "engine/core/Random.h"

namespace engine {

// PCG32 (XSH RR): small, fast and fully specified, so seeds replay everywhere.
void Random::setSeed(std::uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    // An odd increment is needed for the state to run through its full period.
    inc_ = (seed << 1u) | 1u;
    (void)next();
    state_ += seed ^ 0x853C49E6748FEA9Bull;
    (void)next();
}

std::uint32_t Random::next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined for 32 bits, into 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::int64_t Random::randInt(std::int64_t lo, std::int64_t hi) {
    if (lo > hi) std::swap(lo, hi);
    auto span = static_cast<std::uint64_t>(hi - lo) + 1u;
    if (span == 0) {  // the whole 64-bit range
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(next()) << 32u) | next());
    }
    // Rejection sampling keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    do {
        r = (static_cast<std::uint64_t>(next()) << 32u) | next();
    } while (r >= limit);
    // For 1 to 6 the span is 6, so r = 20 gives 1 + 2 = 3.
    return lo + static_cast<std::int64_t>(r % span);
}

double Random::randReal() {
    std::uint64_t r = (static_cast<std::uint64_t>(next()) << 32u) | next();
    // Keeps the top 53 bits and divides by 2^53, so 1.0 is never reached.
    return static_cast<double>(r >> 11u) * (1.0 / 9007199254740992.0);
}

double Random::randRange(double lo, double hi) { return lo + (hi - lo) * randReal(); }

namespace {
Random& instance() {
    static Random r;
    return r;
}
}  // namespace

Random& rng() { return instance(); }
void resetRng(std::uint64_t seed) { instance().setSeed(seed); }

}  // namespace engine
