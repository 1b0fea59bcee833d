/*
 * Lets the player choose difficulty and order for a boss rush and passes the choice to GameData.
 * The constructor only lays out the controls; doSceneReady() resets the game's settings, reads
 * whether the rush is unlocked and fills in the texts. After that, changes go through
 * setBossDifficulty() or toggleRandomOrder(), which store the new value and call updatePanels() to
 * redraw from it. The difficulty is kept in GameData and the order in the panel itself until a
 * button hands it over.
 */
#include "game/panels/BossRushPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/ScreenRegistry.h"
#include "game/framework/Transition.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameDifficulties.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureRect.h"

#include <cmath>
#include <initializer_list>

namespace game {

namespace {


// The rush itself is fought in the arena; a start without an arena screen is refused and the
// panel stays as it was.
bool callSetupBossRush(GameData& game, bool randomOrder, bool startNow) {
    // Only a real start needs the arena screen. Setting up gear passes startNow as false, so it
    // goes through even when that screen is not registered.
    if (startNow && !ScreenRegistry::get().hasScreen(SceneNames::ARENA_SCENE)) {
        engine::log("boss rush refused: the arena screen is not built yet");
        return false;
    }
    game.setupBossRush(randomOrder, startNow);
    return true;
}

}  // namespace

BossRushPanel::BossRushPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) { buildLayout(); }

BossRushPanel::~BossRushPanel() = default;

// Runs from the constructor, before the lock state is known, so every control is created here and
// doSceneReady() later removes or hides what the locked form does not need. Child positions are
// relative to the box, not to the screen.
void BossRushPanel::buildLayout() {
    PanelKit::backdrop(this, 0.7f);
    engine::Panel* box = PanelKit::box(this, "Panel", {{170, 30}, {940, 660}});
    const std::string scene = sceneName;
    using engine::HAlign;

    background_ = PanelKit::picture(box, "Background", {{4, 4}, {932, 652}}, "");
    background_->setStretchMode(engine::StretchMode::SCALE);
    background_->setModulate({1, 1, 1, 0.2f});

    heading_ = PanelKit::label(box, "Heading", {{30, 14}, {880, 44}}, 30, HAlign::CENTER, true);
    heading_->setFontColor(PanelKit::HEADING);

    rules_ = box->createChild<engine::RichTextLabel>("RulesText");
    rules_->setRect({{70, 78}, {800, 120}});
    rules_->setFontSize(17);
    rules_->setDefaultColor(PanelKit::TEXT);
    rules_->setMouseFilter(engine::MouseFilter::IGNORE);

    divider_ = box->createChild<engine::ColorRect>("Divider", PanelKit::HEADING.withAlpha(0.6f));
    divider_->setRect({{70, 212}, {800, 2}});
    divider_->setMouseFilter(engine::MouseFilter::IGNORE);

    difficultyLabel_ = PanelKit::label(box, "DifficultyLabel", {{70, 232}, {800, 30}}, 20, HAlign::CENTER);
    // Its stops sit over the centres of the eight pictures below.
    bossDiffSlider_ = PanelKit::slider(box, "BossDiffSlider", {{109, 274}, {718, 22}}, 1, 8, 1);
    // Moving the slider stores the level and redraws the name and the lit picture through
    // updatePanels().
    bossDiffSlider_->valueChanged.connect(this, [this](double v) { setBossDifficulty(v); });
    pictureRow_ = box->createChild<engine::Control>("DifficultyPictures");
    pictureRow_->setRect({{70, 306}, {800, 60}});
    pictureRow_->setMouseFilter(engine::MouseFilter::IGNORE);
    pictures_ = PanelKit::difficultyPictures(pictureRow_, {6, 0}, 100);

    buttonRandom_ = PanelKit::button(box, scene, "ButtonRandom", {{320, 394}, {300, 46}}, 18);
    bestRun_ = PanelKit::label(box, "BestRun", {{70, 470}, {800, 60}}, 17, HAlign::CENTER);
    bestRun_->setAutowrap(true);
    bestRun_->setFontColor(PanelKit::HEADING);

    buttonBack_ = PanelKit::button(box, scene, "ButtonBack", {{60, 584}, {240, 50}}, 20);
    buttonSetupGear_ = PanelKit::button(box, scene, "ButtonSetupGear", {{350, 584}, {240, 50}}, 20);
    buttonReady_ = PanelKit::button(box, scene, "ButtonReady", {{640, 584}, {240, 50}}, 20);
}

void BossRushPanel::doSceneReady() {
    GameData* game = currentGame();
    GladiatorObject* hero = game ? game->myGladiatorObject.get() : nullptr;
    // A hero without any weapon is given a starting one first, so that neither the rush nor the
    // gear screen begins with empty hands.
    if (hero && hero->myInventory && !hero->myInventory->hasAnyWeaponEquipped()) hero->addStartingWeapon();

    JEXSoundManager::get().playUI("Whoosh");
    // Ready and Setup Gear are held by handles and checked for null because the locked form frees
    // them; Back stays for the panel's whole life and needs no check.
    if (JEXButton* b = buttonReady_.get()) b->setText(engine::tr("READY"));
    buttonBack_->setText(engine::tr("EXIT"));
    if (JEXButton* b = buttonSetupGear_.get()) b->setText(engine::tr("SETUP_GEAR"));

    if (game) {
        // Whatever an earlier game left in these fields is overwritten: both levels start at 3,
        // with permadeath and boosted champions off.
        game->gameDifficultyLevel = 3;
        game->bossDifficultyLevel = 3;
        game->permadeathMode = false;
        game->boostChampions = false;
    }
    // Set without the signal, because valueChanged would run updatePanels() before
    // bossRushUnlocked has been read below. The value must match the bossDifficultyLevel set
    // above.
    bossDiffSlider_->setValueNoSignal(3);

    bossRushUnlocked = GlobalVars::get().settings().getBossRushUnlocked();
    if (bossRushUnlocked) {
        heading_->setText(engine::tr("BOSS_RUSH") + " | " + (hero ? hero->characterName : std::string()));
        background_->setTexturePath("graphics/backgrounds/boss_rush_unlocked.png");
        bestRun_->hide();
    } else {
        heading_->setText(engine::tr("BOSS_RUSH"));
        for (JEXButton* b : {buttonReady_.get(), buttonSetupGear_.get()}) {
            if (b) b->queueFree();
        }
        // queueFree() defers the deletion, so the handles are cleared by hand to make getButton()
        // return null for both buttons at once.
        buttonReady_.reset();
        buttonSetupGear_.reset();
        background_->setTexturePath("graphics/backgrounds/boss_rush_locked.png");
    }
    updatePanels();
}

std::string BossRushPanel::rulesText() {
    std::string text;
    for (int i = 1; i <= 5; ++i) {
        if (i > 1) text += "\n";
        // The lines come from the keys BOSS_RUSH_RULES_1 to BOSS_RUSH_RULES_5; a sixth rule needs
        // both its translation and a higher loop limit.
        text += "• " + engine::tr("BOSS_RUSH_RULES_" + std::to_string(i));
    }
    return text;
}

std::string BossRushPanel::bestRunText(const SettingsData& s, bool randomOrder) {
    const std::int64_t round = randomOrder ? s.bossRushBestRoundRandom : s.bossRushBestRound;
    const std::string& champion = randomOrder ? s.bossRushBestChampionRandom : s.bossRushBestChampion;
    // A best round of 0 or 1 does not count as an effort worth naming and gives the quote instead.
    // From round 2 on, the round and champion fill the translated text, in that order. Each order
    // of play keeps its own record.
    if (round > 1) {
        return engine::format(engine::tr(randomOrder ? "GREATEST_EFFORT_RANDOM" : "GREATEST_EFFORT"),
                              {std::to_string(round), champion});
    }
    return "'" + engine::tr("MUJI_QUOTE") + "'";
}

void BossRushPanel::updatePanels() {
    rules_->setText(rulesText());
    const GameData* game = currentGame();
    if (!bossRushUnlocked) {
        // The list type is spelled out because the pointers have different classes and the
        // compiler could not deduce a common one.
        for (engine::CanvasItem* item : std::initializer_list<engine::CanvasItem*>{
                 divider_, rules_, pictureRow_, bossDiffSlider_}) {
            item->hide();
        }
        // This button is hidden, not freed: the lines below still write its text and icon through
        // a raw pointer in the locked form too.
        buttonRandom_->set_btn_visible(false);
        difficultyLabel_->setText(engine::tr("BOSS_RUSH_LOCKED"));
    } else {
        const std::string level = GameDifficulties::getDifficultyName(game ? game->bossDifficultyLevel : 3);
        difficultyLabel_->setText(engine::tr("BOSSES_DIFFICULTY") + " | " + level);
        bestRun_->show();
    }
    bestRun_->setText(bestRunText(GlobalVars::get().settings(), bossRushRandomized));
    buttonRandom_->setText(engine::tr(bossRushRandomized ? "RANDOM_ORDER" : "STANDARD_ORDER"));
    buttonRandom_->setIconPath(bossRushRandomized ? "graphics/ui/icons/icon_dice.png"
                                                  : "graphics/ui/icons/icon_arrow_left_right.png");
    // Without a game the level falls back to 3, the same default that doSceneReady() gives the
    // slider.
    PanelKit::lightDifficulty(pictures_, game ? game->bossDifficultyLevel : 3);
}

void BossRushPanel::toggleRandomOrder() {
    bossRushRandomized = !bossRushRandomized;
    updatePanels();
}

void BossRushPanel::setBossDifficulty(double value) {
    // The slider reports a double, so it is rounded to the nearest whole level: 4.9999 becomes 5,
    // where a plain cast would give 4.
    if (GameData* game = currentGame()) game->bossDifficultyLevel = static_cast<int>(std::lround(value));
    updatePanels();
}

// Every action but Back also checks bossRushUnlocked, so a press by name does nothing in the
// locked form.
void BossRushPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    GameData* game = currentGame();
    if (bName == "ButtonReady" && bossRushUnlocked) {
        // A missing game or a refused start leaves the panel open and sends no signal. On success
        // the listeners are told before the panel queues its own deletion.
        if (!game || !callSetupBossRush(*game, bossRushRandomized, true)) return;
        bossRushSelected.emit();
        queueFree();
    } else if (bName == "ButtonSetupGear" && bossRushUnlocked) {
        // The order is stored in the game without starting the rush, and then the character screen
        // opens. Neither signal is sent on this path.
        if (!game || !callSetupBossRush(*game, bossRushRandomized, false)) return;
        setupGear();
    } else if (bName == "ButtonRandom" && bossRushUnlocked) {
        toggleRandomOrder();
    } else if (bName == "ButtonBack") {
        bossRushCancelled.emit();
        queueFree();
    }
}

engine::Task<> BossRushPanel::setupGear() {
    co_await engine::delay(0.1);
    Transition::get().transition_to(SceneNames::CHARACTER_PANEL_SCENE, 3, false);
}

JEXButton* BossRushPanel::getButton(std::string_view bName) const {
    // The two handles give null after the locked form has dropped their buttons, so null entries
    // are skipped before the name is compared.
    for (JEXButton* b : {buttonReady_.get(), buttonSetupGear_.get(), buttonRandom_, buttonBack_}) {
        if (b && b->buttonName == bName) return b;
    }
    return nullptr;
}

}  // namespace game
