/*
 * Lays out one statistic's row and decides whether it shimmers. The constructor builds all labels
 * and buttons with names derived from the statistic; ready then compares that statistic with the
 * player's automaton core stat. Texts other than the button signs are left for the owner to fill
 * through the getters.
 */
#include "game/panels/StatSelectorPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"

#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
// "strength" -> "Strength", the stem of the row's button names.
std::string stem(std::string_view stat) {
    // The capital is made by shifting the letter, 's' to 'S', so the key has to begin with a plain
    // letter a to z.
    std::string s = engine::utf8::asciiLower(stat);
    if (!s.empty()) s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}
}  // namespace

// The base class is built before statString takes over the text, so stem still sees the full key
// here. The body must use the member, as the parameter has been moved from by then.
StatSelectorPanel::StatSelectorPanel(std::string statString_, const std::string& sceneName)
    : engine::Control("StatSelector" + stem(statString_)), statString(std::move(statString_)) {
    using engine::HAlign;
    setSize({560, 52});
    setMouseFilter(engine::MouseFilter::IGNORE);
    shimmer_ = createChild<engine::ColorRect>("StarShimmer", engine::Color{1.0f, 0.85f, 0.3f, 0.25f});
    shimmer_->setRect({{0, 0}, {560, 52}});
    shimmer_->setMouseFilter(engine::MouseFilter::IGNORE);
    shimmer_->hide();
    name_ = PanelKit::label(this, "StatName", {{8, 2}, {150, 26}}, 17, HAlign::LEFT, true);
    desc_ = PanelKit::label(this, "StatDesc", {{8, 26}, {360, 24}}, 12);
    desc_->setFontColor(PanelKit::DIM);
    value_ = PanelKit::label(this, "StatValue", {{370, 6}, {60, 40}}, 22, HAlign::CENTER, true);
    value_->setFontColor(PanelKit::HEADING);
    const std::string s = stem(statString);
    // "strength" gives ButtonStrengthSubtract, ButtonStrength and ButtonStrengthSelect; the add
    // button has no suffix.
    subtract_ = PanelKit::button(this, sceneName, "Button" + s + "Subtract", {{436, 6}, {40, 40}}, 22);
    subtract_->setText("-");
    add_ = PanelKit::button(this, sceneName, "Button" + s, {{482, 6}, {40, 40}}, 22);
    add_->setText("+");
    // Covers the same spot as the subtract and add buttons, from 436 to 556 across.
    select_ = PanelKit::button(this, sceneName, "Button" + s + "Select", {{436, 6}, {120, 40}}, 15);
}

void StatSelectorPanel::ready() {
    const GameData* game = GlobalVars::get().gameData.get();
    const GladiatorObject* g = game ? game->myGladiatorObject.get() : nullptr;
    // Case is ignored in the comparison, so "Strength" matches "strength". No game, no player or
    // no core stat means no shimmer.
    const bool shine = g != nullptr && g->checkIsAutomaton() && !g->automatonCoreStat.empty() &&
                       engine::utf8::asciiLower(g->automatonCoreStat) == engine::utf8::asciiLower(statString);
    shimmer_->setVisible(shine);
}

bool StatSelectorPanel::isShimmering() const { return shimmer_->isVisible(); }

}  // namespace game
