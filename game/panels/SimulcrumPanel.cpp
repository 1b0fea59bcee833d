/*
 * Runs one opening of the panel from the offer of beaten champions to a single result. setupPanel
 * counts the champions and either fills the picker or lets the keeper say there are none. A pick
 * comes in through swatchSelected, and doSelectSimulcrum loads that champion's record as the
 * game's enemy and reveals READY. READY and EXIT both end in doLoadSimulcrum, which fixes the
 * outcome and starts the fade; hidePanel then emits whatever selectedChampionID holds. That field
 * and decided_ tie the steps together: once decided_ is set, later picks and presses do nothing.
 */
#include "game/panels/SimulcrumPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/panels/PanelKit.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/SwatchTypes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfPalettes.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

#include <cmath>

namespace game {

namespace {

// The developer's run offers every champion of the ladder, beaten or not.
constexpr int DEVELOPER_FIRST_ID = 3;
// Inclusive: the loop in setupPanel runs from 3 to 29, which adds 27 ids.
constexpr int DEVELOPER_LAST_ID = 29;

// Hands the two labels back through the reference parameters so the constructor can keep them and
// later calls can fill them in. Both are 12 narrower than the box, leaving 6 on either side: a box
// 164 wide gets labels 152 wide.
engine::Panel* infoBox(engine::Panel* parent, std::string name, engine::Rect2 rect, engine::Label*& caption,
                       engine::Label*& value) {
    engine::Panel* box = PanelKit::box(parent, std::move(name), rect);
    caption = PanelKit::label(box, "Caption", {{6, 4}, {rect.size.x - 12, 22}}, 14, engine::HAlign::CENTER);
    caption->setFontColor(PanelKit::DIM);
    value = PanelKit::label(box, "Value", {{6, 26}, {rect.size.x - 12, 28}}, 20, engine::HAlign::CENTER, true);
    value->setFontColor(PanelKit::HEADING);
    return box;
}

}  // namespace

// An id whose place falls outside the numeral table gets the bare title back, so the lookup cannot
// run past either end.
std::string SimulcrumPanel::ladderTitle(const std::string& title, std::int64_t championID) {
    // Counts from one less than the first champion's id, so id 3 gives place 1 and id 14 gives
    // place 12, which is used directly as the index into the numerals.
    const std::int64_t place = championID - (FIRST_CHAMPION_ID - 1);
    const auto& numerals = TomeOfKnowledge::romanNumerals;
    if (place < 0 || place >= static_cast<std::int64_t>(numerals.size())) return title;
    return title + " " + std::string(numerals[static_cast<std::size_t>(place)]);
}

// The pointers stored here belong to the node tree. Texts are left empty because setupPanel and
// doSelectSimulcrum write them in the current language.
SimulcrumPanel::SimulcrumPanel() : ServicePanel(std::string(NODE_NAME), EMBLEM) {
    engine::Panel* box = frame();
    textBackdrop_ = PanelKit::box(box, "TextBackdrop", {{20, 134}, {340, 92}});
    text_ = PanelKit::label(textBackdrop_, "SelectSimulcrumText", {{10, 6}, {320, 80}}, 16, engine::HAlign::CENTER);
    text_->setAutowrap(true);
    powerScore_ = infoBox(box, "PowerScore", {{20, 236}, {164, 58}}, powerCaption_, powerValue_);
    level_ = infoBox(box, "CharacterLevel", {{196, 236}, {164, 58}}, levelCaption_, levelValue_);
    // The two button names are the strings onButtonPressed compares against, so they must change
    // together.
    ready_ = PanelKit::button(box, sceneName, "ButtonSelectSimulcrum", {{40, 304}, {300, 48}}, 18);
    exit_ = PanelKit::button(box, sceneName, "ButtonExit", {{40, 360}, {300, 44}}, 18);
    picker_ = addChild(std::make_unique<SwatchPanel>());
    picker_->setName("ChampionSelectPanel");
    // Where the keeper stood: the keeper steps aside while a champion is chosen.
    picker_->setPosition({500, 100});
}

SimulcrumPanel::~SimulcrumPanel() = default;

// The order matters: developer champions are added before the total is read, and the total is
// stored before updatePanel uses it.
void SimulcrumPanel::setupPanel(Shopkeeper* shopKeeper) {
    JEXSoundManager::get().playUI("button_arcane_select");
    GameData* game = currentGame();
    if (GlobalVars::get().zenMaster && game)
        for (int id = DEVELOPER_FIRST_ID; id <= DEVELOPER_LAST_ID; ++id) game->addToChampionsDefeated(id);
    // The figures and READY describe a picked champion, so they stay hidden until
    // doSelectSimulcrum has loaded one.
    powerScore_->hide();
    level_->hide();
    ready_->hide();
    setKeeper(shopKeeper);
    // Without a game the total is 0, which leads to the same branch as a player who has beaten
    // nobody.
    totalChampions = game ? game->getTotalChampionsDefeated() : 0;
    setTitle(engine::tr("LOAD_SIMULACRUM"));
    if (totalChampions > 0 && game) {
        if (keeper()) keeper()->hide();
        picker_->setupSwatch(game->myGladiatorObject, SwatchTypes::swatchTypes::CHAMPION_TYPE,
                             engine::tr("SELECT") + " " + engine::tr("LOAD_SIMULACRUM"));
    } else {
        // With nobody to choose, the picker gives way and the keeper stays in view to explain.
        picker_->hide();
        if (keeper()) keeper()->say({engine::tr("SHOPKEEPER_TRAINING_ARENA_NO_SIMULACRUM")});
    }
    updatePanel();
    if (keeper()) keeper()->doReaction(Shopkeeper::Reactions::PLEASED);
    play("FadeIn");
}

// This can hide READY but never shows it; only a successful pick does that.
void SimulcrumPanel::updatePanel() {
    const bool any = totalChampions > 0;
    text_->setText(any ? engine::tr("SHOPKEEPER_TRAINING_ARENA_SELECT_SIMULACRUM") : "");
    textBackdrop_->setVisible(any);
    ready_->setText(engine::tr("READY"));
    if (!any) ready_->hide();
    exit_->setText(engine::tr("EXIT"));
}

// Only the number of the swatch is used, and it is taken as the champion's id.
void SimulcrumPanel::swatchSelected(SwatchSlot* /*swatch*/, const std::string& /*s*/, const std::string& /*sType*/,
                                    std::int64_t sNum) {
    if (decided_) return;
    JEXSoundManager::get().playUI("Alert2");
    doSelectSimulcrum(sNum);
}

// May run several times before READY: a later successful pick replaces both the stored id and the
// opponent.
void SimulcrumPanel::doSelectSimulcrum(std::int64_t championID) {
    GameData* game = currentGame();
    if (!game || decided_) return;
    // Read into a fresh record: a champion whose record cannot be read is not offered, so
    // READY never reports an opponent that was not loaded.
    auto champion = std::make_shared<GladiatorObject>();
    champion->setIsPlayer(false);
    const auto ok = SaveGamesData::get().doLoadGladiator(championID, *champion, true);
    // A missing result and a false one both count as failure. Returning here leaves the stored id
    // and the game's opponent untouched.
    if (!ok || !*ok) {
        engine::log("The record of champion " + std::to_string(championID) + " could not be read for a simulacrum.");
        JEXSoundManager::get().playUI("button_error");
        text_->setText(engine::tr("SIMULACRUM_UNREADABLE"));
        return;
    }
    selectedChampionID = championID;
    game->enemyGladiatorObject = champion;
    ready_->show();
    const std::string title = ladderTitle(champion->getCharacterTitle().value_or(engine::tr("ARENA_CHAMPION")), championID);
    text_->setText(engine::format(engine::tr("SHOPKEEPER_TRAINING_ARENA_CONFIRM_SIMULACRUM"), {champion->characterName, title}));
    // The game already shares this object, so the mark and the holographic palette set here reach
    // the opponent it holds.
    champion->isSimulcrum = true;
    champion->customSkinShader = TomeOfPalettes::PALETTE_HOLOGRAPHIC;
    powerCaption_->setText(engine::tr("POWER_SCORE"));
    // Rounded to the nearest whole number, so 1234.6 is shown as 1235.
    powerValue_->setText(std::to_string(static_cast<std::int64_t>(std::lround(champion->getPowerScore()))));
    levelCaption_->setText(TitleCase::capitalised(engine::tr("LEVEL")));
    levelValue_->setText(std::to_string(champion->characterLevel));
    powerScore_->show();
    level_->show();
}

void SimulcrumPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonSelectSimulcrum") doLoadSimulcrum(true);
    else if (bName == "ButtonExit") doLoadSimulcrum(false);
}

void SimulcrumPanel::doLoadSimulcrum(bool ready) {
    // One ending per opening: a press during the fade must not change the champion reported.
    if (decided_) return;
    // READY without a loaded champion is ignored. The test stands before decided_ is set, so the
    // panel stays open for a pick.
    if (ready && selectedChampionID <= 0) return;
    decided_ = true;
    if (!ready) {
        // Zero is what hidePanel then reports as no choice. The opponent is dropped as well, so a
        // champion picked before EXIT does not linger in the game data.
        selectedChampionID = 0;
        if (GameData* game = currentGame()) game->enemyGladiatorObject.reset();
        if (keeper()) keeper()->show();
    }
    ready_->hide();
    exit_->hide();
    picker_->hide();
    play("FadeOut");
}

}  // namespace game
