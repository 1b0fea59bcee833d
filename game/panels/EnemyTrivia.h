#pragma once

// The self-sizing text line of the versus header that shows the opponent's trivia quote: the
// longer the text, the smaller its font (20 up to 30 characters, down to 15 from 300 on).

#include "engine/ui/Label.h"

#include <string>

namespace game {

class EnemyTrivia : public engine::Label {
public:
    static constexpr int LARGE = 20;
    static constexpr int SMALL = 15;
    static constexpr int SMALLEST = 10;

    EnemyTrivia();

    // Shows the text in the size its length asks for.
    void setLabelText(std::string text);
    // The font size for a text of this many characters.
    [[nodiscard]] static int fontSizeFor(std::size_t characters);
};

}  // namespace game
