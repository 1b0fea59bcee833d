/*
 * Turns stored numbers into text for the player: alignment into a label and a description, height
 * and weight into metric or imperial strings, and two random picks into a trivia line. The shorter
 * height and weight overloads read the unit setting on each call and pass it to the overloads that
 * do the arithmetic.
 */
#include "game/tomes/TomeOfKnowledge.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/utils/TitleCase.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Translation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

bool metricSetting() { return GlobalVars::get().settings().useMetricSystem; }

}  // namespace

std::string TomeOfKnowledge::getAlignmentString(std::int64_t alignment) {
    if (alignment < 0) return engine::tr("EVIL");
    if (alignment > 0) return engine::tr("GOOD");
    return engine::tr("NEUTRAL");
}

std::string TomeOfKnowledge::getAlignmentDescKey(std::int64_t alignment) {
    if (alignment == 0) return {};
    const auto size = static_cast<double>(std::llabs(alignment));
    // Every 40 points move one step, and the + 1 makes the lowest step 1: -200 gives 5 + 1, so
    // "ALIGNMENT_EVIL_6". At 1000 the sum is 26, which the cap brings back to 25.
    const auto n = std::min<std::int64_t>(static_cast<std::int64_t>(std::round(size * 0.025)) + 1, 25);
    return std::string("ALIGNMENT_") + (alignment < 0 ? "EVIL" : "GOOD") + "_" + std::to_string(n);
}

std::string TomeOfKnowledge::getAlignmentDesc(std::int64_t alignment) {
    const std::string key = getAlignmentDescKey(alignment);
    return key.empty() ? std::string() : engine::tr(key);
}

std::string TomeOfKnowledge::getCharacterHeight(double height) { return getCharacterHeight(height, metricSetting()); }

std::string TomeOfKnowledge::getCharacterHeight(double height, bool metric) {
    if (metric) return std::to_string(static_cast<std::int64_t>(std::round(height))) + "cm";
    const double inches = height * 0.3937;
    const double feet = std::floor(inches / 12);
    // Rounds down, since rounding up could show 12 inches: 180 cm is 70.87 inches, so 5 feet and
    // 10.
    const auto rest = static_cast<std::int64_t>(std::floor((inches / 12 - feet) * 12));
    return std::to_string(static_cast<std::int64_t>(feet)) + "'" + std::to_string(rest);
}

std::string TomeOfKnowledge::getCharacterWeight(double weight, double height) {
    return getCharacterWeight(weight, height, metricSetting());
}

std::string TomeOfKnowledge::getCharacterWeight(double weight, double height, bool metric) {
    // Weight 100 at height 180 gives 76.5 - 1 + 4.5 = 80, shown as "80kg" or "176 lbs".
    const double shown = weight * (height * 0.00425) - std::round((200 - height) * 0.05) + height * 0.025;
    if (metric) return std::to_string(static_cast<std::int64_t>(std::round(shown))) + "kg";
    return std::to_string(static_cast<std::int64_t>(std::floor(shown * 2.2046))) + " lbs";
}

bool TomeOfKnowledge::isSpecialCode(std::string_view codeString) {
    // The match is exact, so lower-case text is not a code.
    return std::find(gibberishArray.begin(), gibberishArray.end(), codeString) != gibberishArray.end();
}

std::string TomeOfKnowledge::getTriviaQuote(std::string_view gladiatorName) {
    // These bounds must follow the numbered TRIVIA_A_ and TRIVIA_B_ keys when lines are added.
    const auto a = JEXUtils::randomBetween(1, 61);
    const auto b = JEXUtils::randomBetween(1, 190);
    return engine::tr("DID_YOU_KNOW") + ": " + TitleCase::ofName(gladiatorName) + " " +
           engine::tr("TRIVIA_A_" + std::to_string(a)) + " " + engine::tr("TRIVIA_B_" + std::to_string(b)) + ".";
}

}  // namespace game
