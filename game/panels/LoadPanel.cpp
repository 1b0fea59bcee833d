/*
 * Builds the controls of one fixed-size row in the constructor and fills them later from a
 * gladiator record and the current game held by GlobalVars. setupPanel has to run before
 * setAsConvertPanel, because it works out the death and conversion flags that decide the load
 * button's colour and visibility there. A button press changes nothing in the row itself: it
 * becomes a SignalManager signal carrying gID, and the mode last set by setAsConvertPanel decides
 * which signal the load button sends.
 */
#include "game/panels/LoadPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameDifficulties.h"
#include "game/tomes/GameModes.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Files.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <cmath>

namespace game {

namespace {

// Caption colours in convert mode: green when the gladiator passes the conversion checks, red when
// it fails them. RED also marks the permadeath text.
constexpr engine::Color GREEN{0.34f, 0.89f, 0.0f, 1};
constexpr engine::Color RED{0.85f, 0.1f, 0.1f, 1};

}  // namespace

LoadPanel::LoadPanel() : BaseScene("Load", "LoadPanel") {
    setSize({ROW_WIDTH, ROW_HEIGHT});
    buildLayout();
}

LoadPanel::~LoadPanel() = default;

void LoadPanel::buildLayout() {
    using engine::HAlign;
    // The frame is 104 high in a row of 112, which leaves 8 units free at the bottom. The 88-high
    // boxes inside start at 8 and so keep a margin of 8 above and below.
    engine::Panel* frame = PanelKit::box(this, "Frame", {{0, 0}, {ROW_WIDTH, ROW_HEIGHT - 8}});
    frame->setMouseFilter(engine::MouseFilter::IGNORE);
    frame->setBackgroundColor({0.18f, 0.15f, 0.12f, 0.95f});

    auto* levelBox = PanelKit::box(frame, "LevelBox", {{8, 8}, {96, 88}});
    levelBox->setMouseFilter(engine::MouseFilter::IGNORE);
    statText_ = PanelKit::label(levelBox, "StatText", {{0, 2}, {96, 18}}, 13, HAlign::CENTER);
    level_ = PanelKit::label(levelBox, "Level", {{0, 18}, {96, 40}}, 30, HAlign::CENTER, true);
    level_->setFontColor(PanelKit::HEADING);
    difficultyText_ = PanelKit::label(levelBox, "DifficultyText", {{0, 60}, {72, 24}}, 11, HAlign::CENTER);
    alignment_ = PanelKit::picture(levelBox, "Alignment", {{70, 62}, {22, 22}}, "");

    // Background, portrait and red tint share one rectangle, so their creation order matters: the
    // tint comes last to lie over the picture, and its alpha of 0.45 lets the picture show
    // through. It stays hidden unless setupPanel finds a permanent death.
    portraitBG_ = frame->createChild<engine::ColorRect>("portraitBG", engine::Color{0.08f, 0.07f, 0.06f, 1});
    portraitBG_->setRect({{114, 8}, {88, 88}});
    portraitBG_->setMouseFilter(engine::MouseFilter::IGNORE);
    portrait_ = PanelKit::picture(frame, "Portrait", {{114, 8}, {88, 88}}, "");
    portraitRed_ = frame->createChild<engine::ColorRect>("portraitRed", engine::Color{0.8f, 0, 0, 0.45f});
    portraitRed_->setRect({{114, 8}, {88, 88}});
    portraitRed_->setMouseFilter(engine::MouseFilter::IGNORE);
    portraitRed_->hide();

    nameText_ = PanelKit::label(frame, "CharacterNameText", {{216, 6}, {250, 30}}, 20, HAlign::LEFT, true);
    descText_ = PanelKit::label(frame, "CharacterDescText", {{216, 36}, {250, 22}}, 14);
    daysText_ = PanelKit::label(frame, "DaysText", {{216, 58}, {250, 20}}, 14);
    daysText_->setFontColor(PanelKit::DIM);
    permadeathText_ = PanelKit::label(frame, "PermadeathText", {{216, 78}, {250, 20}}, 14, HAlign::LEFT, true);
    permadeathText_->setFontColor(RED);

    auto* power = frame->createChild<engine::Control>("PowerScore");
    power->setRect({{470, 14}, {118, 76}});
    power->setMouseFilter(engine::MouseFilter::IGNORE);
    powerStat_ = PanelKit::label(power, "Stat", {{0, 0}, {118, 44}}, 28, HAlign::CENTER, true);
    powerText_ = PanelKit::label(power, "StatText", {{0, 44}, {118, 24}}, 13, HAlign::CENTER);

    // Both buttons start under the constructor's scene name "Load"; setupPanel gives them the
    // row's own name once the identifier is known.
    buttonLoad_ = PanelKit::button(frame, sceneName, std::string(BTN_LOAD), {{600, 26}, {150, 52}}, 18);
    buttonDelete_ = PanelKit::button(frame, sceneName, std::string(BTN_DELETE), {{770, 26}, {150, 52}}, 18);
    buttonLoad_->setIconPath("graphics/ui/icons/icon_savegame.png");
}

void LoadPanel::setupPanel(std::shared_ptr<GladiatorObject> _gObject) {
    using engine::tr;
    gObject = std::move(_gObject);
    canLoad = true;
    // A null record leaves the texts, names and flags as they were; canLoad has already been
    // reset.
    if (!gObject) return;
    // A record without an identifier counts as 0. With identifier 42 the scene name becomes
    // "Load42", and both buttons must get the same name, since they were built with the old one.
    gID = gObject->gladiatorID.value_or(0);
    sceneName = "Load" + std::to_string(gID);
    buttonLoad_->sceneName = sceneName;
    buttonDelete_->sceneName = sceneName;
    setName("LoadPanel" + std::to_string(gID));

    // Difficulty, day, permadeath and death come from the current game and not from the record, so
    // a different game loaded here would put its values on this row. With no game the row falls
    // back to difficulty 3, day 0 and no permadeath.
    const GameData* game = GlobalVars::get().gameData.get();
    const int difficulty = game ? game->gameDifficultyLevel : 3;
    level_->setText(std::to_string(gObject->characterLevel));
    statText_->setText(TitleCase::capitalised(tr("LEVEL")));
    // The range check guards the table lookup; a level outside it leaves the difficulty text
    // untouched.
    if (difficulty >= 0 && difficulty <= GameDifficulties::maxDifficultyLevel) {
        difficultyText_->setText(tr(GameDifficulties::gameDifficultyLevels[static_cast<std::size_t>(difficulty)]));
    }

    nameText_->setText(gObject->characterName);
    descText_->setText(gObject->getCharacterClassNameTitle(true, true));
    const std::string modeKey = engine::utf8::asciiUpper(GameModes::getGameModeString(gObject->gameMode.value_or("")));
    if (gObject->gameMode && *gObject->gameMode == GameModes::gameModes::MULTIPLAYER) {
        daysText_->setText(tr("MULTIPLAYER"));
    } else {
        daysText_->setText(TitleCase::capitalised(tr("DAY")) + " " + std::to_string(game ? game->currentDay : 0) +
                           " | " + tr(modeKey));
    }

    SettingsData& s = GlobalVars::get().settings();
    // Filling a row can also change the settings: a saved game that has fought Starbound unlocks
    // the boss rush, unless it is unlocked already.
    if (game && game->foughtStarbound && !s.getBossRushUnlocked()) s.triggerBossRushUnlocked();

    const bool permadeath = game && game->permadeathMode;
    permadeathText_->setVisible(permadeath);
    if (permadeath) permadeathText_->setText(engine::upperText(tr("PERMADEATH")));

    // Rounded to the nearest whole number, halves away from zero, so 12.5 shows as 13.
    powerStat_->setText(std::to_string(std::lround(gObject->getPowerScore())));
    powerText_->setText(tr("POWER_SCORE"));

    diedForever_ = game && game->characterDiedForever;
    // This follows the permadeath block because it replaces the "PERMADEATH" text written there
    // with the death notice.
    if (diedForever_) {
        permadeathText_->setText(engine::upperText(tr("DEAD")) + "!");
        portrait_->setTexturePath("graphics/ui/misc/character_died.png");
        portraitRed_->show();
    } else {
        const std::string thumb = SaveGamesData::get().getImagePath(gID).string();
        // Without a thumbnail file the portrait keeps the empty texture path it was built with.
        if (engine::fileExists(thumb)) portrait_->setTexturePath(thumb);
    }

    const std::string alignment = gObject->getAlignmentText();
    if (alignment == "good") alignment_->setTexturePath("graphics/ui/misc/alignmentGoodIcon.png");
    if (alignment == "evil") alignment_->setTexturePath("graphics/ui/misc/alignmentEvilIcon.png");

    // Either condition is enough to fail: the oath check, or a record version below the minimum
    // compatible one. The result colours the convert caption but does not stop the button from
    // sending its request.
    failsConversion_ = gObject->checkOathBreaker(true) ||
                       gObject->versionNumberInt < GlobalVars::get().minCompatibleVersionInt;
}

// Writes the load caption whatever isConvertPanel says, so convert mode has to be set after this
// has run.
void LoadPanel::doSceneReady() {
    buttonLoad_->setText(engine::tr("LOAD"));
    buttonDelete_->setText(engine::tr("DELETE"));
}

void LoadPanel::setAsConvertPanel(bool _isConvertPanel) {
    isConvertPanel = _isConvertPanel;
    engine::Label* caption = buttonLoad_->getLabel();
    if (isConvertPanel) {
        buttonLoad_->setText(engine::tr("CONVERT"));
        if (caption) caption->setFontColor(failsConversion_ ? RED : GREEN);
        // At 700 the button, 150 wide, reaches 850 and would overlap the delete button, which
        // starts at 770; that is why delete is hidden in this mode. Back at 600 it ends at 750,
        // clear of delete.
        buttonLoad_->setPosition({700, buttonLoad_->getPosition().y});
        buttonLoad_->setIconPath("graphics/ui/icons/icon_back.png");
        buttonDelete_->set_btn_visible(false);
        // A gladiator that died for good gets no convert button. The other branch shows both
        // buttons again, so switching modes back and forth restores the row.
        buttonLoad_->set_btn_visible(!diedForever_);
    } else {
        buttonLoad_->setText(engine::tr("LOAD"));
        if (caption) caption->setFontColor({1, 1, 1, 1});
        buttonLoad_->setPosition({600, buttonLoad_->getPosition().y});
        buttonLoad_->setIconPath("graphics/ui/icons/icon_savegame.png");
        buttonDelete_->set_btn_visible(true);
        buttonLoad_->set_btn_visible(true);
    }
}

// The load button stays pressable; the cleared flag travels with the load signal, and the receiver
// sees it there.
void LoadPanel::disablePanel() {
    canLoad = false;
    setModulate({1, 1, 1, 0.5f});
}

void LoadPanel::removePanel() { queueFree(); }

void LoadPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    SignalManager& hub = SignalManager::get();
    if (bName == BTN_LOAD) {
        // A conversion request carries no canLoad flag, unlike a load request.
        if (isConvertPanel) hub.convertGladiator.emit(gID);
        else hub.loadGladiator.emit(gID, canLoad);
    } else if (bName == BTN_DELETE) {
        hub.deleteGladiator.emit(gID);
    }
}

}  // namespace game
