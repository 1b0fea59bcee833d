/*
 * Builds a panel that closes the day and then either hands over to the night or stays up as an
 * end-of-game summary. doShow reads the current game once, fixes gameOver, writes the texts and
 * starts a timed coroutine that brings up the exit button and plays music. Pressing exit runs
 * endShow, which emits doRest on an ordinary day, or swaps exit for DONE on a game over; DONE then
 * emits quitChosen. The ended_ flag links the two paths: doShow clears it, endShow sets it, and
 * the coroutine gives up when it finds it set.
 */
#include "game/panels/YouMustRestPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameDifficulties.h"
#include "game/tomes/GameModes.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/NodeHandle.h"
#include "engine/core/Plural.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view SKULL = "graphics/ui/misc/you_must_rest_skull.png";
constexpr std::string_view LOGO = "graphics/ui/misc/corvalon_iii_logo.png";

// Clamps the level into the table, so a stored level below 0 gives the first name and one past the
// end gives the last. The table must not be empty, since the clamp would then have an upper bound
// of -1.
std::string difficultyName(int level) {
    const auto& names = GameDifficulties::gameDifficultyLevels;
    const auto i = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(names.size()) - 1));
    return engine::tr(names[i]);
}

}  // namespace

YouMustRestPanel::YouMustRestPanel() : BaseScene(std::string(SCENE_NAME)) {
    using engine::HAlign;
    auto* box = PanelKit::box(this, "Panel", {{290, 120}, {700, 480}});
    box->setBorder({0.78f, 0.62f, 0.36f, 1}, 3);
    skull_ = PanelKit::picture(box, "Skull", {{300, 18}, {100, 100}}, SKULL);
    logo_ = PanelKit::picture(box, "CorvalonLogo", {{200, 10}, {300, 110}}, LOGO);
    mainText_ = PanelKit::label(box, "YouMustRestMainText", {{20, 124}, {660, 50}}, 34, HAlign::CENTER, true);
    mainText_->setFontColor(PanelKit::HEADING);
    mainText_->setOutlineSize(2);
    descText_ = PanelKit::label(box, "YouMustRestDescText", {{40, 180}, {620, 200}}, 18, HAlign::CENTER);
    descText_->setAutowrap(true);
    exit_ = PanelKit::button(box, sceneName, "ButtonExit", {{260, 400}, {180, 56}}, 20);
    buttons_ = box->createChild<engine::Control>("ButtonsContainer");
    done_ = PanelKit::button(buttons_, sceneName, "ButtonDone", {{260, 400}, {180, 56}}, 20);
    viewSheet_ = PanelKit::button(buttons_, sceneName, "ButtonViewCharSheet", {{40, 400}, {200, 56}}, 18);
    replay_ = PanelKit::button(buttons_, sceneName, "ButtonReplayEndGame", {{460, 400}, {200, 56}}, 18);
    // On creation: on screen, no animation, no buttons.
    buttons_->hide();
}

YouMustRestPanel::~YouMustRestPanel() = default;

// A chapter value of 5 prints 4 and a value of 1 prints 0. The floor at 0 keeps a value of 0 from
// printing -1, and a missing game also prints 0.
std::string YouMustRestPanel::deathSummary() {
    const GameData* game = GlobalVars::get().gameData.get();
    // The chapter is the ladder place of the next champion, so one fewer have fallen.
    const int beaten = game != nullptr ? std::max(0, game->getLocalChampionsDefeated() - 1) : 0;
    return engine::format(engine::tr("YOU_HAVE_DIED_D_DESC"), {std::to_string(beaten)});
}

void YouMustRestPanel::doShow() {
    GameData* game = GlobalVars::get().gameData.get();
    GladiatorObject* hero = game != nullptr ? game->myGladiatorObject.get() : nullptr;
    // Permadeath needs both flags, so a character marked dead forever in another mode still gets
    // the ordinary rest text. Either Starbound flag ends the game by itself, whatever the mode.
    gameOver = game != nullptr && ((game->characterDiedForever && game->permadeathMode) || game->defeatedStarbound ||
                                   game->defeatedByStarbound);
    // Each button is hidden by itself because the coroutine later shows their container on every
    // day, and DONE must stay out of sight until endShow.
    for (JEXButton* b : {done_, viewSheet_, replay_}) b->hide();
    done_->setText(engine::tr("DONE"));
    viewSheet_->setText(engine::tr("VITAL_STATS"));
    replay_->setText(engine::tr("REPLAY_ENDING"));
    logo_->hide();
    skull_->setVisible(gameOver);
    show();
    mainText_->setText(engine::tr("YOUR_DAY_IS_OVER"));
    descText_->setText(engine::tr("YOU_MUST_REST_DESC"));
    if (game != nullptr) {
        game->inCombat = false;
        game->inDungeon = false;
    }
    exit_->hide();
    exit_->setText(engine::tr("DONE"));
    // Boss rush is tested first because its finish also sets gameOver and would otherwise get the
    // death text.
    if (gameOver && GameModes::get().isBossRush() && game != nullptr) {
        mainText_->setText(engine::tr("BOSS_RUSH_COMPLETE_HEADER"));
        descText_->setText(engine::formatCount("BOSS_RUSH_COMPLETE_MAIN", game->bossRushTotalRounds,
                                               {game->bossRushChampionName, std::to_string(game->bossRushTotalRounds)}));
        // Runs after both texts are set, so whatever it changes in the game cannot alter the name
        // and round count on screen.
        game->doBossRushComplete();
    } else if (gameOver && game != nullptr) {
        mainText_->setText(engine::tr("YOU_HAVE_DIED") + ".");
        std::string desc = engine::tr("YOU_HAVE_DIED_A_DESC") + "\n";
        // Without a hero the level and class line is left out, while the fight record below falls
        // back to "0 - 0".
        if (hero != nullptr) {
            desc += engine::format(engine::tr("YOU_HAVE_DIED_B_DESC"),
                                   {std::to_string(hero->characterLevel), hero->getCharacterClassNameTitle()}) +
                    "\n";
        }
        desc += "\n";
        desc += engine::tr("GAME_DIFFICULTY") + " : " + difficultyName(game->gameDifficultyLevel) + " | " +
                engine::tr("BOSSES_DIFFICULTY") + " : " + difficultyName(game->bossDifficultyLevel) + "\n";
        const std::string record = hero != nullptr
                                       ? std::to_string(hero->fightsWon) + " - " + std::to_string(hero->fightsLost)
                                       : "0 - 0";
        desc += engine::format(engine::tr("YOU_HAVE_DIED_C_DESC"), {std::to_string(game->currentDay), record}) + "\n";
        desc += deathSummary() + "\n";
        descText_->setText(desc);
    }
    // Must be cleared before the coroutine starts; left over from an earlier showing, it would
    // keep the buttons away and make endShow return at once.
    ended_ = false;
    animation_.run(playYouMustRest());
}

engine::Task<> YouMustRestPanel::playYouMustRest() {
    engine::NodeHandle<YouMustRestPanel> self(this);
    co_await engine::delay(BUTTONS_DELAY);
    // The panel may be destroyed during the delay, so the handle is tested first; ended_ is a
    // member and may only be read once the panel is known to exist.
    if (!self.get() || ended_) co_return;
    buttons_->show();
    exit_->show();
    JEXSoundManager::get().playMusicEvent(gameOver ? "DeathFlourish3" : "QuestFlourish4");
}

void YouMustRestPanel::endShow() {
    if (ended_) return;
    // Set before the signal goes out, so a listener that calls endShow again does nothing.
    ended_ = true;
    exit_->hide();
    if (gameOver) {
        buttons_->show();
        done_->show();
    } else {
        // The panel has said its piece: the night is watched without it.
        hide();
        SignalManager::get().doRest.emit(false);
    }
    animation_.cancel();
}

void YouMustRestPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonExit") {
        animation_.cancel();
        endShow();
    } else if (bName == "ButtonDone") {
        quitChosen.emit();
    }
}

}  // namespace game
