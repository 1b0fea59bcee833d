#pragma once

// One comparison row of the versus screen's crest: a statistic's name between the two fighters'
// values, with a highlight behind the value of the side that leads (green for a clear lead).

#include "engine/ui/Control.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class GladiatorObject;

class HeadToHeadStat : public engine::Control {
public:
    static constexpr std::string_view yellowHex = "ffe49b";
    static constexpr std::string_view greenHex = "2aff00";
    static constexpr std::string_view whiteHex = "ffffff";
    // A lead this large (or larger) shows green, a smaller one yellow.
    static constexpr double CLEAR_LEAD = 8;

    // The first and the second fighter's highlight colour (hex) and the two values compared.
    struct Comparison {
        std::string_view colour1;
        std::string_view colour2;
        double s1 = 0;
        double s2 = 0;
    };

    explicit HeadToHeadStat(std::string name = "HeadToHeadStat");

    // Fills the row for one comparison key ("height", "FIGHT_RECORD", "strength", ...).
    void displayStat(const GladiatorObject& gObj, const GladiatorObject& eObj, std::string_view stat);
    // Hides both highlights, then shows the leading side's.
    Comparison compareStat(double s1, double s2);
    void hideHighlights();

    // A fighter's fight score: each win counts 2, each loss takes 1.5.
    [[nodiscard]] static double fightScore(const GladiatorObject& g);
    // The value a key compares (the raw number; height and weight in the record's units).
    [[nodiscard]] static double statValue(const GladiatorObject& g, std::string_view stat);

    [[nodiscard]] engine::Label* statName() const { return statName_; }
    [[nodiscard]] engine::Label* playerStat() const { return playerStat_; }
    [[nodiscard]] engine::Label* enemyStat() const { return enemyStat_; }
    [[nodiscard]] engine::TextureRect* playerHighlight() const { return playerHighlight_; }
    [[nodiscard]] engine::TextureRect* enemyHighlight() const { return enemyHighlight_; }

private:
    engine::Label* statName_ = nullptr;
    engine::Label* playerStat_ = nullptr;
    engine::Label* enemyStat_ = nullptr;
    engine::TextureRect* playerHighlight_ = nullptr;
    engine::TextureRect* enemyHighlight_ = nullptr;
};

}  // namespace game
