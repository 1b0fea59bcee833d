/*
 * Turns an emotion word into the name of a face picture in two steps: comparing the word selects a
 * list, then one entry is drawn with the engine's random generator. Eyes and mouth come from
 * separate calls, so they vary independently and each call takes one number from the generator.
 */
#include "game/tomes/ExpressionTypes.h"

#include "engine/core/Random.h"

#include <span>

namespace game {

namespace {

using E = ExpressionTypes::eyes;
using M = ExpressionTypes::mouth;
using Em = ExpressionTypes::emotions;
using Picks = std::span<const std::string_view>;

// Pick lists by emotion; a repeated entry makes that picture more likely.
Picks eyePicks(std::string_view emotion) {
    // These arrays must stay static: the returned span only points at them and would dangle if
    // they were ordinary locals.
    static constexpr std::string_view happy[] = {E::CAMERA, E::FUNNY, E::RIGHT, E::LEFT, E::UP};
    static constexpr std::string_view angry[] = {E::ANGRY, E::RIGHT, E::ANGRY};
    static constexpr std::string_view scared[] = {E::CAMERA, E::SCARED, E::UP, E::DOWN, E::BLINK};
    static constexpr std::string_view sad[] = {E::SCARED, E::DOWN, E::BLINK};
    static constexpr std::string_view calm[] = {E::CAMERA, E::LEFT, E::RIGHT, E::RIGHT, E::UP};
    static constexpr std::string_view pain[] = {E::ANGRY, E::BLINK, E::FUNNY, E::DOWN, E::SCARED};
    static constexpr std::string_view dead[] = {E::BLINK};
    if (emotion == Em::HAPPY) return happy;
    if (emotion == Em::ANGRY) return angry;
    if (emotion == Em::SCARED) return scared;
    if (emotion == Em::SAD) return sad;
    if (emotion == Em::PAIN) return pain;
    if (emotion == Em::DEAD) return dead;
    return calm;
}

Picks mouthPicks(std::string_view emotion) {
    // M::HAPPY resolves to "mouth_calm", so a happy face laughs in about half of the draws and
    // otherwise shows the calm mouth.
    static constexpr std::string_view happy[] = {M::HAPPY, M::LAUGH};
    static constexpr std::string_view angry[] = {M::ANGRY, M::PAIN, M::FROWN};
    static constexpr std::string_view scared[] = {M::FROWN, M::OPEN, M::SHOUT};
    static constexpr std::string_view sad[] = {M::FROWN, M::PAIN, M::SAD, M::SHOUT};
    static constexpr std::string_view calm[] = {M::CALM, M::CALM, M::OPEN};
    static constexpr std::string_view pain[] = {M::PAIN, M::FROWN, M::ANGRY};
    static constexpr std::string_view dead[] = {M::PAIN, M::FROWN, M::ANGRY, M::SAD, M::SHOUT, M::OPEN};
    if (emotion == Em::HAPPY) return happy;
    if (emotion == Em::ANGRY) return angry;
    if (emotion == Em::SCARED) return scared;
    if (emotion == Em::SAD) return sad;
    if (emotion == Em::PAIN) return pain;
    if (emotion == Em::DEAD) return dead;
    return calm;
}

std::string pick(Picks picks) {
    // The remainder keeps the index inside the list: a draw of 7 over the five happy eye entries
    // gives index 2, E::RIGHT. A list needs at least one entry, because a size of zero would
    // divide by zero.
    return std::string(picks[engine::rng().next() % picks.size()]);
}

}  // namespace

std::string ExpressionTypes::randomEyes(std::string_view emotion) { return pick(eyePicks(emotion)); }

std::string ExpressionTypes::randomMouth(std::string_view emotion) { return pick(mouthPicks(emotion)); }

}  // namespace game
