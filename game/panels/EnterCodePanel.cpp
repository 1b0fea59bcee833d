/*
 * Builds a desk with a text field and two buttons, and checks what the player types against one
 * fixed code and the codes of the saved game. The constructor lays out the controls without text;
 * setupPanel must follow to give them their words, set the keeper and start the fade. Presses
 * arrive in onButtonPressed, which passes them to testCode or begins the closing fade. Both share
 * closing_, which stops input once the desk is on its way out.
 */
#include "game/panels/EnterCodePanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Random.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/Panel.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {

// "rrggbbff" from three channels drawn evenly in 0..1.
std::string randomHairHex() {
    // Eight hex digits and the closing zero.
    char out[9];
    auto byte = [] { return static_cast<unsigned>(std::lround(engine::rng().randReal() * 255.0)); };
    // Separate declarations fix the order of the three draws; as arguments of one call their order
    // would be open.
    const unsigned r = byte(), g = byte(), b = byte();
    std::snprintf(out, sizeof out, "%02x%02x%02xff", r, g, b);
    return out;
}

}  // namespace

EnterCodePanel::EnterCodePanel() : ServicePanel(std::string(NODE_NAME), EMBLEM) {
    engine::Panel* box = frame();
    field_ = box->createChild<engine::LineEdit>("EnterCodeText");
    field_->setRect({{30, 160}, {320, 44}});
    field_->setMaxLength(MAX_CODE_LENGTH);
    enter_ = PanelKit::button(box, sceneName, "ButtonEnterCode", {{40, 250}, {300, 52}}, 18);
    exit_ = PanelKit::button(box, sceneName, "ButtonExit", {{40, 320}, {300, 48}}, 18);
}

EnterCodePanel::~EnterCodePanel() = default;

void EnterCodePanel::setupPanel(Shopkeeper* shopKeeper) {
    setKeeper(shopKeeper);
    JEXSoundManager::get().playUI("Alert1");
    if (keeper()) keeper()->say({engine::tr("ENTER_CODE_DESC")});
    setTitle(engine::tr("ENTER_CODE"));
    field_->setPlaceholder(engine::tr("ENTER_CODE_PLACEHOLDER"));
    enter_->setText(engine::tr("ENTER_CODE"));
    exit_->setText(engine::tr("EXIT"));
    play("FadeIn");
}

void EnterCodePanel::testCode() {
    if (closing_) return;
    const std::string code = engine::utf8::asciiUpper(field_->getText());
    GameData* game = currentGame();
    GladiatorObject* hero = currentPlayer();
    std::string result;
    // Tested before the saved game is asked, so this code is never marked as used and works again
    // and again. Without a hero the laugh and the answer still come.
    if (code == EASTER_EGG_CODE) {
        JEXSoundManager::get().playUI("Voice0_Laugh");
        if (hero != nullptr) {
            const std::string hex = randomHairHex();
            hero->customHairColorHex = hex;
            hero->hairColorHex = hex;
        }
        result = "CODE_EASTER_EGG";
    } else if (game != nullptr && game->checkCodeValid(code)) {
        // A valid code is refused here if it was used before, so the tome learns of it only on its
        // first use. Without a game the code counts as invalid.
        if (game->addCode(code)) {
            JEXSoundManager::get().playUI("quenley_clink");
            result = "CODE_VALID";
            TomeOfKnowledge::addSpecialCode(code);
        } else {
            result = "CODE_USED";
            JEXSoundManager::get().playUI("button_error");
        }
    } else {
        result = "CODE_INVALID";
        JEXSoundManager::get().playUI("button_error");
    }
    if (keeper()) keeper()->say({code + " ... ", engine::tr(result)});
}

void EnterCodePanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonEnterCode") {
        testCode();
    } else if (bName == "ButtonExit" && !closing_) {
        // Nothing in this class sets closing_ back, so after EXIT this panel tests no more codes.
        closing_ = true;
        enter_->hide();
        exit_->hide();
        play("FadeOut");
    }
}

}  // namespace game
