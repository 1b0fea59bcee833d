/*
 * Fills one leaderboard row: eight text cells over a coloured band. The constructor lays out the
 * cells from COLUMNS, and setupPanel() can then be called again to reuse the row for another
 * record. The band comes from bandFor(), which needs no panel and compares the row with the
 * current player's gladiator, if there is one.
 */
#include "game/panels/RankPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/TomeOfCharacterClasses.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

#include <cmath>

namespace game {

namespace {

// The row band's own colour, for ranks without a medal.
constexpr engine::Color PLAIN_BAND{0.30f, 0.27f, 0.22f, 0.55f};
constexpr engine::Color DODGER_BLUE{0.118f, 0.565f, 1.0f, 0.9f};
constexpr engine::Color GOLD{1.0f, 0.843f, 0.0f, 0.9f};
constexpr engine::Color SILVER{0.753f, 0.753f, 0.753f, 0.8f};
constexpr engine::Color GOLDENROD{0.855f, 0.647f, 0.125f, 0.7f};

// Rounds to the nearest whole number, halves away from zero: 1532.5 becomes "1533".
std::string wholeText(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

}  // namespace

// The player's own row is known by name, level and power score together, so a namesake of another
// level is not marked. This test comes first and wins over the medal colours: the player at rank 1
// gets blue, not gold. From rank 4 on the band shows for odd ranks, making stripes: 5 has one, 4
// has none.
RankPanel::Band RankPanel::bandFor(const LeaderboardRow& row, std::int64_t rank, const GladiatorObject* own) {
    if (own != nullptr && row.gladiatorName == own->characterName && row.characterLevel == own->characterLevel &&
        row.powerScore == own->powerScore)
        return {DODGER_BLUE, true};
    if (rank == 1) return {GOLD, true};
    if (rank == 2) return {SILVER, true};
    if (rank == 3) return {GOLDENROD, true};
    return {PLAIN_BAND, rank % 2 == 1};
}

RankPanel::RankPanel() : engine::Control("RankPanel") {
    setRect({{0, 0}, {WIDTH, HEIGHT}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    band_ = createChild<engine::ColorRect>("Band", PLAIN_BAND);
    band_->setRect({{0, 1}, {WIDTH, HEIGHT - 2}});
    band_->setMouseFilter(engine::MouseFilter::IGNORE);
    // The order must match COLUMNS and the fixed texts_ indices in setupPanel().
    static constexpr const char* NAMES[8] = {"Rank", "Elo", "Name", "Level", "FightRecord", "PowerScore", "Species", "Class"};
    for (int i = 0; i < 8; ++i) {
        const Column c = COLUMNS[i];
        // A long name from the server is cut at its column's edge.
        auto* cell = createChild<engine::Control>(std::string(NAMES[i]) + "Cell");
        cell->setRect({{c.x, 3}, {c.width, HEIGHT - 6}});
        cell->setClipContents(true);
        cell->setMouseFilter(engine::MouseFilter::IGNORE);
        // Just the name is bold. The label first shrinks from 13 towards 9, and the cell cuts what
        // still does not fit.
        texts_[i] = PanelKit::label(cell, NAMES[i], {{0, 0}, {c.width, HEIGHT - 6}}, 13, engine::HAlign::LEFT, i == 2);
    }
}

void RankPanel::setupPanel(const LeaderboardRow& row, std::int64_t rank) {
    const Band band = bandFor(row, rank, currentPlayer());
    band_->setColor(band.color);
    band_->setVisible(band.shown);
    texts_[0]->setText(std::to_string(rank));
    // A row without a rating shows question marks instead of a zero.
    texts_[1]->setText(row.elo ? wholeText(*row.elo) : "???");
    texts_[2]->setText(row.gladiatorName);
    texts_[3]->setText(std::to_string(row.characterLevel));
    texts_[4]->setText(row.fightRecord);
    texts_[5]->setText(wholeText(row.powerScore));
    // The inner upper-casing forms the translation key, the outer one applies to the translated
    // word.
    texts_[6]->setText(engine::utf8::toUpper(engine::tr(engine::utf8::toUpper(row.speciesName))));
    texts_[7]->setText(engine::utf8::toUpper(engine::tr(engine::utf8::toUpper(row.characterClassName))));
    // The colour is looked up by the untranslated class name. If the result does not parse as a
    // hex colour, the text turns green.
    const auto rgba = engine::parseHexColor(TomeOfCharacterClasses::getCharacterClassColor(row.characterClassName));
    texts_[7]->setFontColor(rgba ? engine::colorFromRgba(*rgba) : engine::Color{0, 1, 0, 1});
}

void RankPanel::removePanel() {
    // Hidden first, so the row is out of sight even while its queued deletion is still pending. Do
    // not use the panel after this call.
    hide();
    queueFree();
}

}  // namespace game
