/*
 * Builds a frame and three labels once, then refills them on each call of setupPanel(): the
 * heading, the rules text and the refusal line. What the current game holds for the day goes
 * before the arena passed in. Each refill also starts a fade from transparent to opaque.
 */
#include "game/panels/ArenaRulesPanel.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/globals/ArenaData.h"
#include "game/tomes/ArenaRules.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace game {

ArenaRulesPanel::ArenaRulesPanel() {
    setName("ArenaRulesPanel");
    setRect({{300, 16}, {680, 150}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    PanelKit::box(this, "Frame", {{0, 0}, {680, 150}})->setMouseFilter(engine::MouseFilter::IGNORE);
    heading_ = PanelKit::label(this, "RulesHeading", {{16, 8}, {648, 30}}, 20, engine::HAlign::CENTER, true);
    heading_->setFontColor(PanelKit::HEADING);
    rules_ = PanelKit::label(this, "RulesText", {{16, 42}, {648, 66}}, 16, engine::HAlign::CENTER);
    rules_->setAutowrap(true);
    denied_ = PanelKit::label(this, "RulesDenied", {{16, 112}, {648, 30}}, 16, engine::HAlign::CENTER, true);
    denied_->setFontColor({1.0f, 0.35f, 0.3f, 1});
    denied_->hide();
}

ArenaRulesPanel::~ArenaRulesPanel() = default;

void ArenaRulesPanel::setupPanel(const ArenaData& arenaData, const std::optional<std::string>& refusalKey) {
    fade_.run(fadeIn());
    std::string arenaName = arenaData.arenaName;
    GameData* game = GlobalVars::get().gameData.get();
    // The passed arena is the fallback: its name stays when there is no game or when the game's
    // own arena has an empty name.
    if (game != nullptr && !game->arenaData.arenaName.empty()) arenaName = game->arenaData.arenaName;
    heading_->setText(engine::format(engine::tr("ARENA_RULE_TODAY"), {arenaName.empty() ? std::string() : engine::tr(arenaName)}));
    std::vector<std::string> rules = game != nullptr ? game->dailyArenaRules : std::vector<std::string>{};
    rules_->setText(ArenaRules::get().getRules(rules));
    if (refusalKey) {
        // The explanation is looked up under the refusal key plus "_DESC", so a key of X reads
        // X_DESC.
        denied_->setText(engine::tr("RULE_DENIED") + " [ " + engine::tr(*refusalKey + "_DESC") + " ]");
        denied_->show();
    } else {
        denied_->hide();
    }
}

// Eleven steps raise the opacity from 0 to 1 in tenths, 0.02 seconds apart: step 5 gives 0.5, and
// full opacity comes after about 0.2 seconds.
engine::Task<> ArenaRulesPanel::fadeIn() {
    for (int step = 0; step <= 10; ++step) {
        setModulate({1, 1, 1, static_cast<float>(step) / 10.0f});
        co_await engine::delay(0.02);
    }
}

}  // namespace game
