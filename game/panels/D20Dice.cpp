/*
 * Shows a twenty-sided die that spins until the player clicks it, then reveals a roll the caller
 * has already decided. startRolling stores the number needed and the roll and shows the widget,
 * process turns the die each frame, and a click on the unseen button over it leads to stopRolling.
 * That coroutine judges the roll, plays sound and tint, fades out, emits the result through
 * SignalManager and frees the widget, so one object serves one roll. setAsBattleDice belongs
 * before startRolling, which already picks its entrance by that flag.
 */
#include "game/panels/D20Dice.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/Achievements.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

constexpr double SPIN_SPEED = 5.0;  // radians a second
// Counted in frames, not time: at 60 frames a second the passing number changes six times a
// second.
constexpr std::int64_t DUMMY_FRAMES = 10;

std::shared_ptr<engine::Animation> fade(double length, float from, float to, bool withScale) {
    auto a = std::make_shared<engine::Animation>();
    a->setLength(length);
    a->track(".", "modulate:a").add(0, from).add(length, to);
    if (withScale) a->track(".", "scale").add(0, engine::Vec2{0.6f, 0.6f}).add(length, engine::Vec2{1, 1});
    return a;
}

std::shared_ptr<engine::Animation> tint(float r, float g, float b) {
    auto a = std::make_shared<engine::Animation>();
    a->setLength(0.3);
    a->track(".", "self_modulate").add(0, engine::Color{1, 1, 1, 1}).add(0.3, engine::Color{r, g, b, 1});
    return a;
}

bool mobileBuild() { return GameBuilds::isMobile(GlobalVars::get().gameBuild); }

}  // namespace

D20Dice::D20Dice() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) { build(); }

D20Dice::~D20Dice() = default;

void D20Dice::build() {
    // Centred on its position, as the arena places it by its middle.
    const float half = static_cast<float>(SIZE / 2);
    // The extra 60 of height lies below the square, where the bonus stars go, so the pivot stays
    // at the middle of the square and not of the whole rectangle.
    setRect({{-half, -half}, {static_cast<float>(SIZE), static_cast<float>(SIZE) + 60}});
    setPivotOffset({half, half});
    header_ = PanelKit::label(this, "Header", {{-100, 0}, {500, 36}}, 26, engine::HAlign::CENTER, true);
    header_->setFontColor(PanelKit::HEADING);
    dice_ = PanelKit::picture(this, "Dice", {{40, 40}, {220, 220}}, DICE_PICTURE);
    // Half of the picture's 220 on each axis, so the die spins about its centre and not its
    // corner.
    dice_->setPivotOffset({110, 110});
    diceAnim_ = dice_->createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto roll = std::make_shared<engine::Animation>();
    roll->setLength(0.4);
    roll->setLoop(true);
    roll->track(".", "self_modulate").add(0, engine::Color{1, 1, 1, 1}).add(0.2, engine::Color{0.85f, 0.85f, 1, 1}).add(0.4, engine::Color{1, 1, 1, 1});
    diceAnim_->addAnimation("roll", std::move(roll));
    diceAnim_->addAnimation("good", tint(0.7f, 1, 0.7f));
    diceAnim_->addAnimation("bad", tint(1, 0.6f, 0.6f));
    number_ = PanelKit::label(this, "Number", {{40, 115}, {220, 70}}, 56, engine::HAlign::CENTER, true);
    number_->setFontColor({0.16f, 0.1f, 0.05f, 1});
    number_->hide();
    auto* stars = PanelKit::picture(this, "BonusStars", {{20, 270}, {260, 60}}, BONUS_STARS_PICTURE);
    PanelKit::label(stars, "Label", {{0, 10}, {260, 40}}, 24, engine::HAlign::CENTER, true)->setFontColor(PanelKit::HEADING);
    bonusStars_ = stars;
    // Covers the die exactly and is made transparent, not hidden, since a hidden button would take
    // no clicks.
    auto* button = PanelKit::button(this, sceneName, std::string(BUTTON_ROLL), {{40, 40}, {220, 220}});
    button->setText("");
    button->setModulate({1, 1, 1, 0});
    // Fades the whole widget, while diceAnim_ colours only the die, so the two can play at once.
    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    player_->addAnimation("Appear", fade(0.4, 0, 1, true));
    player_->addAnimation("AppearInBattle", fade(0.25, 0, 1, true));
    player_->addAnimation("DisappearInBattle", fade(0.2, 1, 0, false));
    hide();
}

void D20Dice::doSceneReady() {
    bonusStars_->hide();
    if (auto* label = bonusStars_->getNode<engine::Label>("Label"))
        label->setText("+" + std::to_string(bonusStarsAmt) + " " + engine::tr("STARS") + "!");
}

void D20Dice::setAsBattleDice(bool battleDice, std::optional<bool> message) {
    isBattleDice = battleDice;
    specialMessage = message;
}

std::string D20Dice::headerText() const {
    const std::string key = isFirstTurnRoll() ? "ROLL_DICE" : "ROLL_NEEDED";
    return engine::format(engine::tr(key), {std::to_string(diceRollNeeded)});
}

void D20Dice::startRolling(std::int64_t needed, std::int64_t roll) {
    JEXSoundManager::get().playUI("Whoosh");
    // Only the target is limited: 25 becomes 20, which a roll of 20 still meets, and 0 becomes 1.
    // The roll is kept as given.
    diceRollNeeded = std::clamp<std::int64_t>(needed, 1, 20);
    diceRoll = roll;
    diceIsRolling = true;
    number_->hide();
    header_->setText(headerText());
    show();
    player_->play(isBattleDice ? "AppearInBattle" : "Appear");
    if (!mobileBuild()) diceAnim_->play("roll");
}

void D20Dice::process(double delta) {
    if (!diceIsRolling) return;
    // Scaled by delta, so the spin has the same speed at any frame rate: about 0.083 radians a
    // frame at 60 frames a second.
    diceRot += delta * SPIN_SPEED;
    dice_->setRotation(static_cast<float>(diceRot));
    if (--diceCount <= 0) {
        diceCount = DUMMY_FRAMES;
        diceRollDummy = engine::rng().randInt(1, 20);
        number_->setText(std::to_string(diceRollDummy));
    }
}

bool D20Dice::bonusStarsShowing() const { return bonusStars_->isVisible(); }

void D20Dice::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BUTTON_ROLL) stopRolling();
}

engine::Task<> D20Dice::stopRolling() {
    // The flag is set before the first wait, so more clicks during the fade can't award the stars
    // or emit the result twice.
    if (rollComplete) co_return;
    rollComplete = true;
    diceIsRolling = false;
    dice_->setRotation(0);
    number_->setText(std::to_string(diceRoll));
    number_->show();
    // Meeting the target is enough: with 12 needed, 12 is GOOD and 11 is BAD.
    result_ = diceRoll >= diceRollNeeded ? "GOOD" : "BAD";
    if (diceRoll == 20) Achievements::get().doAchievement(Achievements::acArray::ACH_ROLL_20);
    JEXSoundManager& sound = JEXSoundManager::get();
    if (isBattleDice) {
        sound.playUI(result_ == "GOOD" ? "battleDice_good" : "battleDice_bad");
        // The bonus takes a natural 20 on a first-turn battle roll outside mobile builds; the
        // achievement above asks only for the 20.
        if (isFirstTurnRoll() && diceRoll == 20 && !mobileBuild()) {
            bonusStars_->show();
            sound.playUI("quenley_clink");
            const GameData* game = GlobalVars::get().gameData.get();
            if (game && game->myGladiatorObject) game->myGladiatorObject->changeStars(bonusStarsAmt);
        }
    } else {
        sound.playUI("DiceRoll");
    }
    dice_->setTexturePath(result_ == "GOOD" ? DICE_GOOD_PICTURE : DICE_BAD_PICTURE);
    diceAnim_->play(result_ == "GOOD" ? "good" : "bad");
    co_await engine::delay(isBattleDice ? 0.5 : 1.5);
    if (isBattleDice) player_->play("DisappearInBattle");
    else player_->playBackwards("Appear");
    // Long enough for the exit to finish: 0.2 matches the battle fade, and 0.5 covers the 0.4 of
    // Appear played backwards.
    co_await engine::delay(isBattleDice ? 0.2 : 0.5);
    // Listeners hear the result only after the fade, and before the widget that holds result_ is
    // queued for removal.
    SignalManager::get().d20DiceRolled.emit(result_);
    queueFree();
}

}  // namespace game
