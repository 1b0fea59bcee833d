/*
 * Trades a gladiator's stars for gold at a rate that depends on level. setupPanel fixes the rate
 * and a starting amount, the slider changes starsToTransmute, and refresh redraws the amounts from
 * it. Both buttons end in transmute, which acts once, pays or declines, and fades the panel out.
 */
#include "game/panels/AlchemyPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/MoneyTypes.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace game {

// The rate is 90 + 10 * level, held between the two limits: before clamping, level 1 gives 100
// gold a star and level 5 gives 140.
std::int64_t AlchemyPanel::rateFor(std::int64_t level) {
    const double rate = std::clamp(90.0 + 10.0 * static_cast<double>(level), static_cast<double>(minTransmuteRate),
                                   static_cast<double>(maxTransmuteRate));
    return static_cast<std::int64_t>(std::ceil(rate));
}

// Only builds the controls; the slider gets its real range and the labels their texts in
// setupPanel.
AlchemyPanel::AlchemyPanel() : ServicePanel(std::string(NODE_NAME), EMBLEM) {
    using engine::HAlign;
    engine::Panel* box = frame();
    gold_ = box->addChild(std::make_unique<MoneyPanel>(engine::Vec2{150, 34}, 20));
    gold_->setName("GoldPanel");
    gold_->setPosition({30, 140});
    stars_ = box->addChild(std::make_unique<MoneyPanel>(engine::Vec2{150, 34}, 20));
    stars_->setName("StarsPanel");
    stars_->setPosition({210, 140});
    slider_ = PanelKit::slider(box, "StarsSlider", {{30, 196}, {320, 24}}, 0, 0, 1);
    slider_->valueChanged.connect(this, [this](double v) { onSlider(v); });
    starsText_ = PanelKit::label(box, "StarsText", {{20, 232}, {340, 28}}, 18, HAlign::CENTER);
    goldText_ = PanelKit::label(box, "GoldText", {{20, 262}, {340, 28}}, 20, HAlign::CENTER, true);
    goldText_->setFontColor(PanelKit::HEADING);
    alchemize_ = PanelKit::button(box, sceneName, "ButtonAlchemize", {{40, 304}, {300, 48}}, 18);
    exit_ = PanelKit::button(box, sceneName, "ButtonExit", {{40, 360}, {300, 44}}, 18);
}

AlchemyPanel::~AlchemyPanel() = default;

void AlchemyPanel::setupPanel(Shopkeeper* shopKeeper) {
    setKeeper(shopKeeper);
    JEXSoundManager::get().playUI("button_arcane_select");
    const GladiatorObject* hero = currentPlayer();
    // Fixed here for the whole visit, so the rate the keeper offers is the rate transmute pays.
    // Without a hero it is the rate of level 1.
    transmuteRate = rateFor(hero ? hero->characterLevel : 1);
    if (keeper()) keeper()->say({engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_OFFER"), {std::to_string(transmuteRate)})});
    const std::int64_t stars = hero ? hero->stars : 0;
    slider_->setMin(0);
    slider_->setMax(static_cast<double>(stars));
    // Starts at half the stars, with halves rounded up: 7 stars give 4, and a single star gives 1,
    // so the start never exceeds what the hero has.
    starsToTransmute = stars > 0 ? static_cast<std::int64_t>(std::lround(static_cast<double>(stars) / 2.0)) : 0;
    // Set without the signal, so opening the panel does not play the slider's click; the refresh
    // below draws the amount instead.
    slider_->setValueNoSignal(static_cast<double>(starsToTransmute));
    setTitle(engine::tr("ALCHEMY"));
    refresh();
    if (keeper()) keeper()->doReaction(Shopkeeper::Reactions::PLEASED);
    play("FadeIn");
}

// Reads the hero's stars and gold anew on each call and shows zeros when there is no hero.
void AlchemyPanel::refresh() {
    const GladiatorObject* hero = currentPlayer();
    const std::int64_t stars = hero ? hero->stars : 0;
    alchemize_->setText(engine::tr("ALCHEMIZE"));
    exit_->setText(engine::tr("EXIT"));
    gold_->setMoneyType(MoneyTypes::GOLD);
    gold_->setCurrency(hero ? hero->gold : 0);
    stars_->setMoneyType(MoneyTypes::STAR);
    stars_->setCurrency(stars);
    slider_->setMax(static_cast<double>(stars));
    // The gold gained, not the new purse: 4 stars at a rate of 120 show 480 whatever the hero
    // already owns.
    goldAfterTransmute = starsToTransmute * transmuteRate;
    starsText_->setText(engine::format(engine::tr("ALCHEMY_STARS_TO_CONVERT"), {std::to_string(starsToTransmute)}));
    goldText_->setText(engine::format(engine::tr("ALCHEMY_GOLD_AFTER"), {std::to_string(goldAfterTransmute)}));
}

void AlchemyPanel::onSlider(double value) {
    // Once decided, the slider no longer changes the amount while the panel fades.
    if (decided_) return;
    JEXSoundManager::get().playUI("button_click1");
    starsToTransmute = static_cast<std::int64_t>(std::lround(value));
    refresh();
}

// Leaving is a trade of 0 stars, so it takes the declining branch of transmute.
void AlchemyPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonAlchemize") transmute(starsToTransmute);
    else if (bName == "ButtonExit") transmute(0);
}

// Expects n to be no more than the hero's stars; the slider's maximum, renewed in refresh, sets
// that bound.
void AlchemyPanel::transmute(std::int64_t n) {
    // One decision per opening: a press during the fade must not take it again.
    if (decided_) return;
    decided_ = true;
    GladiatorObject* hero = currentPlayer();
    Shopkeeper* k = keeper();
    if (n > 0 && hero != nullptr) {
        if (k) k->doReaction(Shopkeeper::Reactions::PLEASED);
        // With n of 4 and a rate of 120, the hero gains 480 gold and loses 4 stars.
        const std::int64_t gold = n * transmuteRate;
        hero->changeGold(gold);
        hero->changeStars(-n);
        JEXSoundManager::get().playSFX("Transmute");
        if (k)
            k->say({engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_COMPLETE"), {std::to_string(n), std::to_string(gold)})});
    } else {
        // Reached by the exit button, by a slider left at 0 and when there is no hero; in the last
        // case the class name in the keeper's line is empty.
        if (k) k->doReaction(Shopkeeper::Reactions::ANGRY);
        const std::string cls = hero ? engine::lowerText(hero->getCharacterClassNameTitle(true)) : std::string();
        if (k) k->say({engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_FAILED"), {cls})});
        JEXSoundManager::get().playUI("button_error");
    }
    // Both outcomes end here: the buttons go first, then the panel fades with the keeper's answer
    // already given.
    alchemize_->hide();
    exit_->hide();
    play("FadeOut");
}

}  // namespace game
