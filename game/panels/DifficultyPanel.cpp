/*
 * Lets the player set up a new game's difficulty, writing each choice straight into the current
 * GameData. Sliders and toggle buttons change the record, and updateGameDifficulty then redraws
 * captions, icons, pictures and the explanation from it. Opening the panel first resets most
 * choices to their starting values. Ready and Back do no saving: they emit their signal and remove
 * the panel.
 */
#include "game/panels/DifficultyPanel.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameDifficulties.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureRect.h"

#include <cmath>

namespace game {

namespace {

// A strength modifier as a player reads it: "normal strength" at 1, "1.25 times" otherwise.
std::string strengthText(std::string_view key, double modifier) {
    // The comparison is exact, so only a modifier of precisely 1.0 gets the "_NORMAL" text; 1.25
    // is put as a number into the text of the plain key.
    if (modifier == 1.0) return engine::tr(std::string(key) + "_NORMAL");
    return engine::format(engine::tr(key), {JEXUtils::numberText(modifier)});
}

std::string tickOrCross(bool on) { return on ? "graphics/ui/icons/icon_tick.png" : "graphics/ui/icons/icon_cross.png"; }

}  // namespace

DifficultyPanel::DifficultyPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) { buildLayout(); }

DifficultyPanel::~DifficultyPanel() = default;

// Creates the controls with their callbacks but without texts; those come from doSceneReady and
// updateGameDifficulty once the panel is ready.
void DifficultyPanel::buildLayout() {
    PanelKit::backdrop(this, 0.7f);
    engine::Panel* box = PanelKit::box(this, "Panel", {{170, 30}, {940, 660}});
    const std::string scene = sceneName;
    using engine::HAlign;

    heading_ = PanelKit::label(box, "Heading", {{30, 14}, {880, 44}}, 30, HAlign::CENTER, true);
    heading_->setFontColor(PanelKit::HEADING);

    gameLabel_ = PanelKit::label(box, "GameLabel", {{60, 70}, {820, 28}}, 18);
    // The sliders' stops sit over the centres of the eight difficulty pictures below.
    diffSlider_ = PanelKit::slider(box, "DiffSlider", {{93, 104}, {760, 22}}, 1, 8, 1);
    diffSlider_->valueChanged.connect(this, [this](double v) { setDifficulty(v); });
    pictures_ = PanelKit::difficultyPictures(box, {60, 134}, 106);

    bossLabel_ = PanelKit::label(box, "BossLabel", {{60, 204}, {820, 28}}, 18);
    bossDiffSlider_ = PanelKit::slider(box, "BossDiffSlider", {{93, 238}, {760, 22}}, 1, 8, 1);
    bossDiffSlider_->valueChanged.connect(this, [this](double v) { setBossDifficulty(v); });

    rulesLabel_ = PanelKit::label(box, "RulesLabel", {{60, 274}, {820, 28}}, 18);
    // Only two stops: 1 for no specials and 2 for the standard rules, as setArenaRulesDefault
    // reads them.
    rulesSlider_ = PanelKit::slider(box, "RulesSlider", {{60, 308}, {200, 22}}, 1, 2, 1);
    rulesSlider_->valueChanged.connect(this, [this](double v) { setArenaRulesDefault(v); });

    buttonPermadeath_ = PanelKit::button(box, scene, "ButtonPermadeath", {{60, 350}, {260, 44}}, 15);
    buttonBoostChampions_ = PanelKit::button(box, scene, "ButtonBoostChampions", {{340, 350}, {260, 44}}, 15);
    buttonUnlimitedDays_ = PanelKit::button(box, scene, "ButtonUnlimitedDays", {{620, 350}, {260, 44}}, 15);

    auto* textBox = PanelKit::box(box, "ExplanationBox", {{60, 410}, {820, 168}});
    textBox->setBackgroundColor({0.07f, 0.06f, 0.05f, 0.9f});
    textBox->setMouseFilter(engine::MouseFilter::IGNORE);
    explanation_ = textBox->createChild<engine::RichTextLabel>("Explanation");
    explanation_->setRect({{14, 10}, {792, 150}});
    explanation_->setFontSize(15);
    explanation_->setDefaultColor(PanelKit::TEXT);
    explanation_->setMouseFilter(engine::MouseFilter::IGNORE);

    buttonBack_ = PanelKit::button(box, scene, "ButtonBack", {{60, 594}, {240, 50}}, 20);
    buttonReady_ = PanelKit::button(box, scene, "ButtonReady", {{640, 594}, {240, 50}}, 20);
}

// Resets the record before the sliders, so that both start from STARTING_LEVEL. Choices of level,
// permadeath, champion boost and rules left from an earlier visit are overwritten.
void DifficultyPanel::doSceneReady() {
    JEXSoundManager::get().playUI("Whoosh");
    heading_->setText(engine::tr("SELECT_DIFFICULTY"));
    buttonReady_->setText(engine::tr("READY"));
    buttonBack_->setText(engine::tr("EXIT"));

    if (GameData* game = currentGame()) {
        game->gameDifficultyLevel = STARTING_LEVEL;
        game->bossDifficultyLevel = STARTING_LEVEL;
        game->permadeathMode = false;
        game->boostChampions = false;
        game->arenaRulesSetting = std::string(ArenaRules::settings::STANDARD_RULES);
    }
    // Set without signals, because the callbacks would store the value again, redraw the panel for
    // each slider and make the Ready button visible as if the player had chosen.
    bossDiffSlider_->setValueNoSignal(STARTING_LEVEL);
    // The upper limit comes before the value, so the starting level is set against the final
    // range. This replaces the 8 given when the slider was built; the boss slider keeps its 8.
    diffSlider_->setMax(GameDifficulties::maxDifficultyLevel);
    diffSlider_->setValueNoSignal(STARTING_LEVEL);
    rulesSlider_->setValueNoSignal(aRule);
    // Called directly because the slider was set silently. It also fills the rules label, which
    // updateGameDifficulty does not touch, and replaces the setting stored above when aRule rounds
    // to 1 or 2.
    setArenaRulesDefault(aRule);
    updateGameDifficulty();
}

void DifficultyPanel::setDifficulty(double value) {
    // The slider reports a double. Rounding turns 2.9999 into level 3, where a plain cast would
    // cut it to 2.
    if (GameData* game = currentGame()) game->gameDifficultyLevel = static_cast<int>(std::lround(value));
    updateGameDifficulty();
    // Moving either difficulty slider makes the Ready button visible; the rules slider does not.
    buttonReady_->set_btn_visible(true);
}

// The boss level is stored apart from the game level. It changes its own label and the champion
// line of the explanation, while the lit picture follows the game level alone.
void DifficultyPanel::setBossDifficulty(double value) {
    if (GameData* game = currentGame()) game->bossDifficultyLevel = static_cast<int>(std::lround(value));
    updateGameDifficulty();
    buttonReady_->set_btn_visible(true);
}

void DifficultyPanel::setArenaRulesDefault(double value) {
    GameData* game = currentGame();
    // Any position other than 1 or 2 leaves the stored setting as it is, and the label then shows
    // that setting.
    const long position = std::lround(value);
    if (game && position == 1) game->arenaRulesSetting = std::string(ArenaRules::settings::NO_SPECIALS);
    if (game && position == 2) game->arenaRulesSetting = std::string(ArenaRules::settings::STANDARD_RULES);
    if (game) rulesLabel_->setText(engine::tr("ARENA_RULES") + " : " + engine::tr(game->arenaRulesSetting));
    updateGameDifficulty();
}

// Builds the text from the record alone, one line per topic: permadeath, the game level, fewer or
// more where it applies, champions and the arena rules. It changes nothing, so it can be called
// with any GameData.
std::string DifficultyPanel::explanationText(const GameData& game) {
    using engine::tr;
    const double m1 = GameDifficulties::getGameDifficultyMod(game.gameDifficultyLevel);
    const double m2 = GameDifficulties::getGameDifficultyMod(game.bossDifficultyLevel);
    std::string text;
    if (game.permadeathMode) text += tr("PERMADEATH_ON") + " : " + tr("PERMADEATH_ON_DESC");
    else text += tr("PERMADEATH_OFF") + " : " + tr("PERMADEATH_OFF_DESC");
    text += "\n" + GameDifficulties::getDifficultyName(game.gameDifficultyLevel) + " : " +
            strengthText("ABOUT_DIFFICULTY_A", m1);
    // A modifier of exactly 1.0 adds neither line. With 1.25 the text gets the "MORE" line, with
    // 0.75 the "FEWER" one.
    if (m1 < 1.0) text += "\n" + engine::format(tr("ABOUT_DIFFICULTY_C"), {tr("FEWER")});
    if (m1 > 1.0) text += "\n" + engine::format(tr("ABOUT_DIFFICULTY_C"), {tr("MORE")});
    if (game.boostChampions) {
        // The boost adds a flat 1.0 to the boss modifier and does not multiply it: 1.25 is shown
        // as 2.25, and 1.0 as 2 instead of the normal-strength text.
        text += "\n" + tr("BOOST_CHAMPIONS_ON") + " : " + strengthText("ABOUT_DIFFICULTY_B", m2 + 1.0);
    } else {
        text += "\n" + tr("BOOST_CHAMPIONS_OFF") + " : " + strengthText("ABOUT_DIFFICULTY_B", m2);
    }
    // The stored setting doubles as a translation key, so each rules setting needs a matching
    // "_DESC" text.
    text += "\n" + tr(game.arenaRulesSetting + "_DESC");
    return text;
}

// The one place that turns the record into what the panel shows, apart from the rules label; call
// it after each change to the record. It does not move the sliders, and without a game it leaves
// everything as it was.
void DifficultyPanel::updateGameDifficulty() {
    const GameData* game = currentGame();
    if (!game) return;
    explanation_->setText(explanationText(*game));
    buttonPermadeath_->setText(engine::tr(game->permadeathMode ? "PERMADEATH_ON" : "PERMADEATH_OFF"));
    buttonPermadeath_->setIconPath(tickOrCross(game->permadeathMode));
    buttonBoostChampions_->setText(engine::tr(game->boostChampions ? "BOOST_CHAMPIONS_ON" : "BOOST_CHAMPIONS_OFF"));
    buttonBoostChampions_->setIconPath(tickOrCross(game->boostChampions));
    buttonUnlimitedDays_->setText(engine::tr(game->unlimitedDays ? "UNLIMITED_DAYS_ON" : "UNLIMITED_DAYS_OFF"));
    buttonUnlimitedDays_->setIconPath(tickOrCross(game->unlimitedDays));
    const std::string gameLevel = GameDifficulties::getDifficultyName(game->gameDifficultyLevel);
    gameLabel_->setText(engine::tr("GAME_DIFFICULTY") + " | " + gameLevel);
    bossLabel_->setText(engine::tr("BOSSES_DIFFICULTY") + " | " + GameDifficulties::getDifficultyName(game->bossDifficultyLevel));
    PanelKit::lightDifficulty(pictures_, game->gameDifficultyLevel);
}

void DifficultyPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                      const ButtonParams& /*bParams*/) {
    GameData* game = currentGame();
    // The toggles need a game to change. Without one, a press on them matches no branch and does
    // nothing, while Ready and Back still work.
    if (bName == "ButtonPermadeath" && game) {
        game->permadeathMode = !game->permadeathMode;
        updateGameDifficulty();
    } else if (bName == "ButtonBoostChampions" && game) {
        game->boostChampions = !game->boostChampions;
        updateGameDifficulty();
    } else if (bName == "ButtonUnlimitedDays" && game) {
        game->unlimitedDays = !game->unlimitedDays;
        updateGameDifficulty();
    } else if (bName == "ButtonReady") {
        // The choices are already in the record, so the signal carries none of them. It goes out
        // before the removal is queued, while the panel is still there for its listeners.
        difficultySelected.emit(true);
        queueFree();
    } else if (bName == "ButtonBack") {
        // Leaving this way does not undo the changes already written to the record.
        difficultyCancelled.emit();
        queueFree();
    }
}

// Finds a button by the same name onButtonPressed receives, and gives null for a name not in the
// list.
JEXButton* DifficultyPanel::getButton(std::string_view bName) const {
    for (JEXButton* b : {buttonPermadeath_, buttonBoostChampions_, buttonUnlimitedDays_, buttonReady_, buttonBack_}) {
        if (b && b->buttonName == bName) return b;
    }
    return nullptr;
}

engine::TextureRect* DifficultyPanel::getDifficultyPicture(int level) const {
    // Levels count from 1 and the pictures from 0, so level 3 is pictures_[2]. Levels outside 1 to
    // 8 give null instead of reading past the pictures.
    if (level < 1 || level > 8) return nullptr;
    return pictures_[static_cast<std::size_t>(level - 1)];
}

}  // namespace game
