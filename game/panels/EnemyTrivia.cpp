#include "game/panels/EnemyTrivia.h"

#include "engine/core/Utf8.h"

namespace game {

EnemyTrivia::EnemyTrivia() : engine::Label("EnemyTrivia") {
    setFontStyle({LARGE, false, 2});
    setOutlineColor({0, 0, 0, 1});
    setAutowrap(true);
    // A long line in a long language still keeps to its box.
    setShrinkToFit(SMALLEST);
}

int EnemyTrivia::fontSizeFor(std::size_t characters) {
    if (characters <= 30) return LARGE;
    if (characters >= 300) return SMALL;
    const double t = (static_cast<double>(characters) - 30.0) / 270.0;
    // The fraction is cut off.
    return static_cast<int>(LARGE - (LARGE - SMALL) * t);
}

void EnemyTrivia::setLabelText(std::string text) {
    const int size = fontSizeFor(engine::utf8::length(text));
    setText(std::move(text));
    setFontSize(size);
}

}  // namespace game
