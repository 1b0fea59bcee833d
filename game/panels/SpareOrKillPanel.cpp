/*
 * Runs the end-of-duel choice from doInit to the spareOrKillChosen signal. doInit takes one of
 * three paths: the loser may see a waiting message, a winner whose choice is already decided has
 * it pressed for them, and a free winner gets the buttons. A click, a forced choice and a run-out
 * timer all end in chosen, which tells the server in multiplayer, stops the countdown, emits and
 * hides the panel. Connect spareOrKillChosen before calling doInit, because a decided choice is
 * emitted while doInit is still running.
 */
#include "game/panels/SpareOrKillPanel.h"

#include "game/net/JEXServerUtils.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view ANGEL = "graphics/ui/battle/spare_or_slay_angel.png";
constexpr std::string_view GOOD_ICON = "graphics/ui/misc/alignmentGoodIcon.png";
constexpr std::string_view EVIL_ICON = "graphics/ui/misc/alignmentEvilIcon.png";
constexpr float BAR_W = 300;

// The +10% is fixed text and doesn't depend on n. With n = 5 the result is "5 ", the capitalised
// side word, ", +10% " and the reward word.
std::string tooltipText(std::int64_t n, std::string_view sideKey, std::string_view rewardKey) {
    return std::to_string(n) + " " + TitleCase::capitalised(engine::tr(sideKey)) + ", +10% " + engine::tr(rewardKey);
}

}  // namespace

SpareOrKillPanel::SpareOrKillPanel() : BaseScene(std::string(SCENE_NAME)) {
    setMouseFilter(engine::MouseFilter::IGNORE);
    setPhysicsProcess(true);
    buildLayout();
}

SpareOrKillPanel::~SpareOrKillPanel() = default;

void SpareOrKillPanel::buildLayout() {
    angel_ = PanelKit::picture(this, "Angel", {{560, 70}, {160, 160}}, ANGEL);
    angel_->hide();
    auto* plate = createChild<engine::Panel>("Plate");
    plate->setRect({{390, 230}, {500, 64}});
    plate->setBackgroundColor({0.08f, 0.06f, 0.05f, 0.85f});
    plate->setBorder({0.85f, 0.68f, 0.38f, 1}, 2);
    plate->setMouseFilter(engine::MouseFilter::IGNORE);
    text_ = PanelKit::label(this, "SpareOrSlayText", {{390, 240}, {500, 44}}, 28, engine::HAlign::CENTER, true);
    text_->setFontColor(PanelKit::HEADING);
    text_->setOutlineSize(2);
    buttonSlay_ = PanelKit::button(this, std::string(SCENE_NAME), std::string(BUTTON_SLAY), {{400, 320}, {220, 64}}, 22);
    buttonSlay_->setFaceColor({0.45f, 0.10f, 0.08f, 1});
    buttonSpare_ = PanelKit::button(this, std::string(SCENE_NAME), std::string(BUTTON_SPARE), {{660, 320}, {220, 64}}, 22);
    buttonSpare_->setFaceColor({0.14f, 0.32f, 0.55f, 1});
    // Each icon is centred under its button: slay spans 400 to 620 with its middle at 510, and the
    // icon starts at 486 with half its width, 24, added. The same sum gives 770 on the spare side,
    // so move a button and its icon together.
    iconEvil_ = PanelKit::picture(this, "IconEvil", {{486, 392}, {48, 48}}, EVIL_ICON);
    iconGood_ = PanelKit::picture(this, "IconGood", {{746, 392}, {48, 48}}, GOOD_ICON);
    timeBar_ = createChild<engine::Control>("TimeLeftBar");
    timeBar_->setRect({{490, 456}, {BAR_W, 22}});
    timeBar_->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* back = timeBar_->createChild<engine::ColorRect>("Back", engine::Color{0.1f, 0.08f, 0.06f, 1});
    back->setRect({{0, 0}, {BAR_W, 22}});
    back->setMouseFilter(engine::MouseFilter::IGNORE);
    timeFill_ = timeBar_->createChild<engine::ColorRect>("Fill", engine::Color{0.95f, 0.75f, 0.2f, 1});
    timeFill_->setRect({{2, 2}, {BAR_W - 4, 18}});
    timeFill_->setMouseFilter(engine::MouseFilter::IGNORE);
    timeText_ = PanelKit::label(timeBar_, "StatText", {{0, 1}, {BAR_W, 20}}, 14, engine::HAlign::CENTER, true);
    timeBar_->hide();
}

// Hiding happens here, so doInit has to come after ready or the panel it has just shown would
// vanish again.
void SpareOrKillPanel::ready() {
    BaseScene::ready();
    hide();
}

void SpareOrKillPanel::showPanel() { show(); }

void SpareOrKillPanel::killPanel() {
    countingDown_ = false;
    hide();
}

void SpareOrKillPanel::doInit(bool victory) {
    GameData* game = GlobalVars::get().gameData.get();
    // Records set by the caller win, and the current game's fill in just the empty ones. Without a
    // player record doInit stops before changing any other state.
    if (!playerRecord && game) playerRecord = game->myGladiatorObject;
    if (!opponentRecord && game) opponentRecord = game->enemyGladiatorObject;
    if (!playerRecord) return;
    const GladiatorObject& player = *playerRecord;
    wasVictorious = victory;
    const bool botOpponent = opponentRecord && opponentRecord->isBot;
    // A bot opponent makes the duel count as local even in a multiplayer mode: no server message
    // and no countdown. This must be settled before a choice is pressed below, because chosen
    // reads it.
    isMultiplayer = GameModes::get().isMultiplayer() && !botOpponent;
    maxTimeLeftToMakeMove = currentTimeLeftToMakeMove = CHOICE_TICKS;

    if (!wasVictorious) {
        // The losing side waits for the winner's choice to be relayed.
        const bool opponentKills = opponentRecord && opponentRecord->alwaysSpare == "kill";
        // There is no waiting view when the opponent's record says "kill" or the loser's own says
        // "spare"; the panel is left as it was, which after ready means hidden.
        if (opponentKills || player.alwaysSpare == "spare") return;
        show();
        angel_->show();
        buttonSpare_->hide();
        buttonSlay_->hide();
        iconEvil_->hide();
        iconGood_->hide();
        text_->setText(engine::tr("IN_THE_BALANCE"));
        return;
    }
    updateTimeBar();
    show();
    JEXSoundManager::get().playUI("Whoosh");
    text_->setText(engine::tr("SLAY_OR_SPARE_MAIN"));
    // These lines can only take a choice away. A caller that has already cleared allowSpare or
    // allowKill keeps that bar.
    if (player.alwaysSpare == "kill" || player.isBornEvil()) allowSpare = false;
    if (player.alwaysSpare == "spare" || player.isBornGood()) allowKill = false;
    // Slaying is tested first, so it is what gets pressed if both choices are barred. The panel
    // hides before the press, and returning here keeps the countdown from starting.
    if (!allowSpare) {
        hide();
        text_->setText(engine::tr("SLAY_HAXXAPOD"));
        choiceForced = true;
        pressSlay();
        return;
    }
    if (!allowKill) {
        hide();
        text_->setText(engine::tr("SPARE_AUTOMATON"));
        choiceForced = true;
        pressSpare();
        return;
    }
    // The cast drops any fraction, so the tooltips show a whole number; both sides show the same
    // one.
    const auto n = static_cast<std::int64_t>(player.addBonusTalentAsNumber(1, TomeOfTalents::CONVICTION));
    auto& signals = SignalManager::get();
    signals.register_tooltip(buttonSlay_, "KILL_ENEMY", tooltipText(n, "EVIL", "GOLD"));
    signals.register_tooltip(buttonSpare_, "SPARE_ENEMY", tooltipText(n, "GOOD", "XP"));
    buttonSlay_->setText(engine::tr("KILL_ENEMY"));
    buttonSpare_->setText(engine::tr("SPARE_ENEMY"));
    // Outside multiplayer the bar stays hidden and the winner may take as long as they like.
    if (isMultiplayer) {
        timeBar_->show();
        countingDown_ = true;
    }
}

// The fill is the remaining share of the 296 units inside the bar's border: 300 of 600 ticks gives
// 148. A maximum of zero counts as an empty bar rather than dividing by it, and the clamp keeps
// the fill within its frame.
void SpareOrKillPanel::updateTimeBar() {
    const double part = maxTimeLeftToMakeMove > 0 ? static_cast<double>(currentTimeLeftToMakeMove) /
                                                        static_cast<double>(maxTimeLeftToMakeMove)
                                                  : 0.0;
    timeFill_->setRect({{2, 2}, {static_cast<float>((BAR_W - 4) * std::clamp(part, 0.0, 1.0)), 18}});
    timeFill_->setVisible(currentTimeLeftToMakeMove > 0);
    timeText_->setText(currentTimeLeftToMakeMove > 0 ? engine::tr("SELECT_YOUR_MOVE") : "");
}

// Counts one tick per physics step and ignores the delta, so the time allowed depends on the fixed
// step rate. The step that takes the count from 1 to 0 also forces the choice.
void SpareOrKillPanel::physicsProcess(double /*delta*/) {
    if (!countingDown_ || !wasVictorious || !isMultiplayer) return;
    if (currentTimeLeftToMakeMove > 0) {
        --currentTimeLeftToMakeMove;
        updateTimeBar();
    }
    if (currentTimeLeftToMakeMove <= 0) {
        // Cleared before forcing, so the next step can't press a second time.
        countingDown_ = false;
        doForceChoice();
    }
}

// A barred choice decides first. With both open, a good player spares; everyone else slays,
// including when there is no player record.
void SpareOrKillPanel::doForceChoice() {
    choiceForced = true;
    if (!allowKill) {
        pressSpare();
    } else if (!allowSpare) {
        pressSlay();
    } else if (playerRecord && playerRecord->checkIsGood()) {
        pressSpare();
    } else {
        pressSlay();
    }
}

// The flag is set before sending, so repeated calls reach the server once per panel; nothing here
// clears it again.
void SpareOrKillPanel::sendSpareOrKillSignal(bool spare) {
    if (spareOrKillSignalWasSent) return;
    spareOrKillSignalWasSent = true;
    engine::log("spare or kill signal sent!!!");
    maxTimeLeftToMakeMove = currentTimeLeftToMakeMove = 500;
    JEXServerUtils::get().sendSpareOrKill(spare);
}

// Every choice passes through here. The server hears first, then the local listeners, and the
// panel hides last.
void SpareOrKillPanel::chosen(bool spare) {
    if (isMultiplayer) sendSpareOrKillSignal(spare);
    countingDown_ = false;
    timeBar_->hide();
    spareOrKillChosen.emit(spare);
    hide();
}

void SpareOrKillPanel::pressSpare() { chosen(true); }
void SpareOrKillPanel::pressSlay() { chosen(false); }

void SpareOrKillPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BUTTON_SPARE) pressSpare();
    if (bName == BUTTON_SLAY) pressSlay();
}

}  // namespace game
