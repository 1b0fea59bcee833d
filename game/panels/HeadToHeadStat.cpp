/*
 * Shows one statistic for two fighters. displayStat turns the key into a number for each side with
 * statValue, lets compareStat pick the leader and the colours, and then writes the name and both
 * texts. Which highlight is visible is state kept in the row, so a row can be filled again and
 * again: each comparison starts by hiding both.
 */
#include "game/panels/HeadToHeadStat.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/StatTypes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <cmath>

namespace game {

namespace {

constexpr std::string_view HIGHLIGHT = "graphics/ui/versus/stat_highlight.png";
// These two must match, letter for letter, the keys the caller passes in.
constexpr std::string_view FIGHT_RECORD = "FIGHT_RECORD";
constexpr std::string_view TOTAL_MELEE_DAMAGE = "TOTAL_MELEE_DAMAGE";

// Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
std::string valueText(double v) { return JEXUtils::numberText(std::round(v * 10) / 10); }

}  // namespace

// The three columns of 96, 208 and 96 fill the row's width of 400. Each highlight has the same x
// and width as its value label and is created before it.
HeadToHeadStat::HeadToHeadStat(std::string name) : engine::Control(std::move(name)) {
    setSize({400, 22});
    setMouseFilter(engine::MouseFilter::IGNORE);
    playerHighlight_ = PanelKit::picture(this, "PlayerHighlight", {{0, 1}, {96, 20}}, HIGHLIGHT);
    playerHighlight_->setStretchMode(engine::StretchMode::SCALE);
    enemyHighlight_ = PanelKit::picture(this, "EnemyHighlight", {{304, 1}, {96, 20}}, HIGHLIGHT);
    enemyHighlight_->setStretchMode(engine::StretchMode::SCALE);
    playerStat_ = PanelKit::label(this, "PlayerStat", {{0, 0}, {96, 22}}, 15, engine::HAlign::CENTER, true);
    statName_ = PanelKit::label(this, "StatName", {{96, 0}, {208, 22}}, 15, engine::HAlign::CENTER);
    statName_->setFontColor(PanelKit::HEADING);
    enemyStat_ = PanelKit::label(this, "EnemyStat", {{304, 0}, {96, 22}}, 15, engine::HAlign::CENTER, true);
    hideHighlights();
}

// A record of 10-4 scores 20 - 6 = 14; 1-4 scores 2 - 6 = -4, so the result can be negative.
double HeadToHeadStat::fightScore(const GladiatorObject& g) {
    return static_cast<double>(g.fightsWon) * 2 - static_cast<double>(g.fightsLost) * 1.5;
}

// Keys are compared exactly, including case. An unknown key gives 0, as does weapon damage for a
// fighter without an inventory.
double HeadToHeadStat::statValue(const GladiatorObject& g, std::string_view stat) {
    using S = StatTypes;
    if (stat == S::STAT_HEIGHT) return g.characterHeight;
    if (stat == S::STAT_WEIGHT) return g.characterWeight;
    if (stat == FIGHT_RECORD) return fightScore(g);
    if (stat == TOTAL_MELEE_DAMAGE) return g.myInventory ? g.myInventory->getAllWeaponsDamage() : 0;
    if (stat == S::STAT_STRENGTH) return g.totalStrength;
    if (stat == S::STAT_AGILITY) return g.totalAgility;
    if (stat == S::STAT_INTELLECT) return g.totalIntellect;
    if (stat == S::STAT_VITALITY) return g.totalVitality;
    if (stat == S::STAT_ATTACK) return g.totalAttack;
    if (stat == S::STAT_DEFENCE) return g.totalDefence;
    if (stat == S::STAT_STAMINA) return g.totalStamina;
    if (stat == S::STAT_CHARISMA) return g.totalCharisma;
    return 0;
}

void HeadToHeadStat::hideHighlights() {
    playerHighlight_->hide();
    enemyHighlight_->hide();
}

// Shows the leader's highlight but only returns the colours; the caller has to apply them. Scores
// of 14 and 6 differ by 8, giving the leader green, while 14 and 7 give yellow; the trailing side
// gets white.
HeadToHeadStat::Comparison HeadToHeadStat::compareStat(double s1, double s2) {
    hideHighlights();
    // A tie returns yellow for both, yet neither highlight is shown.
    if (s1 == s2) return {yellowHex, yellowHex, s1, s2};
    const bool firstLeads = s1 > s2;
    const std::string_view lead = std::abs(s1 - s2) >= CLEAR_LEAD ? greenHex : yellowHex;
    (firstLeads ? playerHighlight_ : enemyHighlight_)->show();
    return firstLeads ? Comparison{lead, whiteHex, s1, s2} : Comparison{whiteHex, lead, s1, s2};
}

void HeadToHeadStat::displayStat(const GladiatorObject& gObj, const GladiatorObject& eObj, std::string_view stat) {
    // Compares the unrounded values, so 12.34 beats 12.31 although both are displayed as 12.3.
    const Comparison c = compareStat(statValue(gObj, stat), statValue(eObj, stat));
    if (stat == TOTAL_MELEE_DAMAGE)
        statName_->setText(TitleCase::capitalised(engine::tr("MELEE")) + " " + TitleCase::capitalised(engine::tr("DAMAGE")));
    else
        statName_->setText(TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(stat))));
    // Both are tinted without asking who leads, since the trailing side's highlight is hidden
    // anyway.
    playerHighlight_->setModulate(colorFromHtml(c.colour1));
    enemyHighlight_->setModulate(colorFromHtml(c.colour2));
    if (stat == StatTypes::STAT_HEIGHT || stat == StatTypes::STAT_WEIGHT) {
        // Being taller or heavier is not marked as a lead, so this undoes what compareStat has
        // just shown and must come after it.
        hideHighlights();
        const bool height = stat == StatTypes::STAT_HEIGHT;
        // The weight text is made from the weight and the height, so both are passed.
        playerStat_->setText(height ? TomeOfKnowledge::getCharacterHeight(gObj.characterHeight)
                                    : TomeOfKnowledge::getCharacterWeight(gObj.characterWeight, gObj.characterHeight));
        enemyStat_->setText(height ? TomeOfKnowledge::getCharacterHeight(eObj.characterHeight)
                                   : TomeOfKnowledge::getCharacterWeight(eObj.characterWeight, eObj.characterHeight));
    } else if (stat == FIGHT_RECORD) {
        // The text gives wins and losses, while the highlight goes by fightScore: 3-0 (6) leads
        // 4-2 (5) despite having fewer wins.
        playerStat_->setText(std::to_string(gObj.fightsWon) + "-" + std::to_string(gObj.fightsLost));
        enemyStat_->setText(std::to_string(eObj.fightsWon) + "-" + std::to_string(eObj.fightsLost));
    } else {
        playerStat_->setText(valueText(c.s1));
        enemyStat_->setText(valueText(c.s2));
    }
}

}  // namespace game
