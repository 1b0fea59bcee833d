/*
 * Draws an opening line by random index; both bounds are inclusive, hence size minus one.
 */
#include "game/tomes/Narrator.h"

#include "game/utils/JEXUtils.h"

namespace game {

std::string_view Narrator::getIntro() {
    const auto i = JEXUtils::randomBetween(0, static_cast<std::int64_t>(Intros.size()) - 1);
    return Intros[static_cast<std::size_t>(i)];
}

}  // namespace game
