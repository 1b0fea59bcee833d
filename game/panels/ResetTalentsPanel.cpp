/*
 * Sells a talent reset for stars. Opening the panel fixes the price from the hero's level, earlier
 * resets and CHAMELEON share, and that stored price is what is later shown, checked and charged.
 * Either button leads to one decision, which takes the stars and counts the reset or refuses, then
 * hides both buttons and starts the fade. The talents themselves are not touched here: the outcome
 * is kept in the paid flag, which goes out with the completion signal when the panel is hidden.
 */
#include "game/panels/ResetTalentsPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/MoneyTypes.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

#include <algorithm>
#include <cmath>

namespace game {

// Worked example: level 10 after two resets with 25 percent CHAMELEON gives 10 x 1.8 x 2 = 36,
// less 9, so 27 stars.
std::int64_t ResetTalentsPanel::priceFor(std::int64_t level, std::int64_t resetsUsed, double chameleonPercent,
                                         bool multiplayer) {
    if (multiplayer) return MULTIPLAYER_PRICE;
    // In double precision on purpose: level 26 after three resets comes out just above 117.
    const double base = std::ceil((static_cast<double>(level) * 1.8) * (1.0 + static_cast<double>(resetsUsed) * 0.5));
    // Both base and reduction are whole numbers by now, so the cast below drops no fraction. A
    // base of 27 at 50 percent gives 13.5, rounded to 14, and a price of 13.
    const double reduction = std::round(base * chameleonPercent / 100.0);
    // A large enough CHAMELEON would make the price negative, and paying it would give stars.
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(base - reduction));
}

std::int64_t ResetTalentsPanel::priceFor(const GladiatorObject& hero) {
    const double percent = hero.returnBonusTalentAsPercent(100.0, TomeOfTalents::CHAMELEON);
    return priceFor(hero.characterLevel, hero.talentResetsUsed, percent, GameModes::get().isMultiplayer());
}

ResetTalentsPanel::ResetTalentsPanel() : ServicePanel(std::string(NODE_NAME), EMBLEM) {
    engine::Panel* box = frame();
    about_ = PanelKit::label(box, "About", {{24, 136}, {332, 80}}, 16, engine::HAlign::CENTER);
    about_->setAutowrap(true);
    price_ = box->addChild(std::make_unique<MoneyPanel>(engine::Vec2{140, 40}, 24));
    price_->setName("PricePanel");
    price_->setPosition({120, 228});
    reset_ = PanelKit::button(box, sceneName, "ButtonResetTalents", {{40, 290}, {300, 52}}, 18);
    exit_ = PanelKit::button(box, sceneName, "ButtonExit", {{40, 354}, {300, 48}}, 18);
}

ResetTalentsPanel::~ResetTalentsPanel() = default;

void ResetTalentsPanel::setupPanel(Shopkeeper* shopKeeper) {
    setKeeper(shopKeeper);
    JEXSoundManager::get().playUI("button_arcane_select");
    const GladiatorObject* hero = currentPlayer();
    // Without a hero the price is 0, but nothing can be had for it: decide() turns every press
    // into a refusal then.
    price = hero ? priceFor(*hero) : 0;
    const std::int64_t resets = hero ? hero->talentResetsUsed : 0;
    if (keeper()) {
        keeper()->say({resets > 0 ? engine::format(engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_REPEAT"), {std::to_string(resets)})
                                  : engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_OFFER")});
    }
    setTitle(engine::tr("RESET_TALENTS"));
    about_->setText(engine::tr("RESET_TALENTS_ABOUT"));
    reset_->setText(engine::tr("RESET_TALENTS"));
    exit_->setText(engine::tr("EXIT"));
    price_->setMoneyType(MoneyTypes::STAR);
    price_->setCurrency(price);
    play("FadeIn");
}

void ResetTalentsPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonResetTalents") decide(true);
    else if (bName == "ButtonExit") decide(false);
}

void ResetTalentsPanel::decide(bool reset) {
    // Once paid the reset stands: no later press (EXIT during the fade) may take it again.
    if (decided_) return;
    decided_ = true;
    GladiatorObject* hero = currentPlayer();
    if (hero == nullptr) reset = false;
    // Having exactly the price is enough: 27 stars pay for a reset at 27 and leave none.
    if (reset && hero->stars >= price) {
        // Raising the count first does not change the charge, because the price was stored at
        // opening. The new count makes the next opening dearer.
        hero->talentResetsUsed += 1;
        hero->changeStars(-price);
        JEXSoundManager::get().playSFX("EssenceOrbCreate");
        paid = true;
    } else {
        paid = false;
        if (keeper()) {
            const bool short_ = hero != nullptr && hero->stars < price;
            keeper()->say({short_ ? engine::format(engine::tr("SHOPKEEPER_LFK_ALCHEMIZE_FAILED"),
                                                   {hero->getCharacterClassNameTitle(false, true)})
                                  : engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_FAILED")});
        }
        JEXSoundManager::get().playUI("button_error");
    }
    reset_->hide();
    exit_->hide();
    // The paid flag must be settled before this point, since hidePanel() reports whatever it
    // holds.
    play("FadeOut");
}

}  // namespace game
