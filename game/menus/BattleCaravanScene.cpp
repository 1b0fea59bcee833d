/*
 * Runs the town hub: it builds the button column, save button, clock, new-day panel and shop front
 * once, then decides on arrival which of them is on screen. doGameSceneReady starts
 * doBattleCaravanReady, which reopens a shop or goes through checkIsNewDay to the greeting, the
 * campfire or the column. Button presses open a shop, close the greeting or start a coroutine on
 * road_. Animations report back by method name through callMethod, and process brings the column
 * back when nothing else holds the screen.
 */
#include "game/menus/BattleCaravanScene.h"

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/panels/DoomsdayClock.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/ShopPanel.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/utils/Music.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/render/Node2D.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <array>

namespace game {

namespace {

// Without bound settings the answer is false, so the hub falls back to the current art instead of
// reading settings that are not there yet.
bool classicKeepers() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicShopkeepers;
}

bool classicArenas() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicArenas;
}

// buttonName is both the node's name and the text a press is matched against, labelKey goes to the
// translation, iconWord completes a file name such as icon_bors.png, and shopKey is what enterShop
// receives.
struct KeeperButton {
    std::string_view buttonName;
    std::string_view labelKey;
    std::string_view iconWord;
    std::string_view shopKey;
};

// The order of the rows is the order on screen and the order in which the buttons light up. A new
// row also pushes the fight, portal and campfire buttons one slot further.
constexpr std::array<KeeperButton, 10> KEEPERS = {{
    {"ButtonBors", "BATTLE_MART", "bors", "BORS"},
    {"ButtonBrunhilda", "BRUNHILDA", "brunhilda", "BRUNHILDA"},
    {"ButtonCycladian", "ULTRATUS_FORGE", "cycladian", "CYCLADIAN"},
    {"ButtonPainbringer", "FATHER_PAINBRINGERS", "father_painbringer", "FATHER_PAINBRINGER"},
    {"ButtonForestBrat", "FOREST_BRAT", "forest_brat", "FOREST_BRAT"},
    {"ButtonHeChaos", "HECHAOS", "hechaos", "HECHAOS"},
    {"ButtonMrMuji", "MR_MUJI", "mr_muji", "MR_MUJI"},
    {"ButtonLFK", "LFK", "lfk", "LFK"},
    {"ButtonGabsDeej", "GOTH_TWINS", "gabs_deej", "GABS_DEEJ"},
    {"ButtonTrainingArena", "SIR_BERRAN", "sir_berran", "TRAINING_ARENA"},
}};

constexpr std::string_view BACKGROUNDS = "graphics/backgrounds/corvalon3/";
constexpr int STARS_AFTER_HOUR = 20;
constexpr int PORTAL_HOURS = 3;
constexpr int SHOP_VISIT_HOURS = 1;
constexpr float COLUMN_BUTTON_W = 250.0f;
constexpr float COLUMN_BUTTON_H = 74.0f;
// Shared by the layout and the rise animation, so the panel comes to rest exactly where it was
// built. With its size of 600 by 500 this centres it on the 1280 by 720 screen.
constexpr engine::Vec2 NEW_DAY_PANEL_AT{340, 110};

constexpr double FADE_IN_TIME = 0.3;
constexpr double FADE_OUT_TIME = 0.25;
// The column's buttons light up one after another, the first once the new-day check is due.
constexpr double APPEAR_START = 0.6;
constexpr double APPEAR_STEP = 0.06;
constexpr double APPEAR_EACH = 0.2;
constexpr double SAVING_TIME = 1.0;
constexpr double NEW_DAY_TIME = 0.4;
// A disabled hub button keeps a legible caption: the level-up says what opens once due, the
// save button shows that a save is under way.
constexpr engine::Color READABLE_DISABLED_CAPTION{0.72f, 0.68f, 0.6f, 1};

}  // namespace

BattleCaravanScene::BattleCaravanScene() : GameScene(std::string(SceneNames::BATTLE_CARAVAN_SCENE)) {
    weatherOn = true;
    setProcess(true);
    buildLayout();
    // The animation tracks are made from the column's children and the new-day panel, so the
    // layout has to exist first.
    buildAnimations();
}

BattleCaravanScene::~BattleCaravanScene() = default;

// Pictures start with an empty path: setupHubBackdrop fills the sky and the ground,
// setupNewDayPanel the arena portrait. Node names given here are looked up again by the setup
// methods, the animation paths and onButtonPressed, so a rename has to be made in all of them.
void BattleCaravanScene::buildLayout() {
    using engine::HAlign;
    sky_ = PanelKit::picture(this, "BackgroundImage", {{0, 0}, {1280, 720}}, "");
    sky_->setStretchMode(engine::StretchMode::SCALE);
    auto* groundHolder = createChild<engine::Node2D>("GroundBGContainer");
    ground_ = PanelKit::picture(groundHolder, "GroundBGSprite", {{0, 0}, {1280, 720}}, "");
    ground_->setStretchMode(engine::StretchMode::SCALE);
    createChild<engine::Node2D>("FXCanvas");

    ui_ = createChild<engine::Control>("UILayer");
    buttons_ = ui_->createChild<engine::Control>("ButtonsContainer");
    // Two columns down the left side of the town, each button wide enough for its keeper's
    // name on two lines beside the icon; the clock keeps the top right corner.
    std::size_t slot = 0;
    // Each call takes the next slot, left to right and then down, so the order of the calls is the
    // layout. Slot 3 gives column 1 and row 1, that is x 276 and y 100; the campfire in slot 12
    // starts the seventh row at x 16, y 520 and ends at 594.
    auto place = [&](std::string_view name) {
        const float x = 16.0f + static_cast<float>(slot % 2) * (COLUMN_BUTTON_W + 10.0f);
        const float y = 16.0f + static_cast<float>(slot / 2) * (COLUMN_BUTTON_H + 10.0f);
        ++slot;
        JEXButton* b = PanelKit::button(buttons_, sceneName, std::string(name), {{x, y}, {COLUMN_BUTTON_W, COLUMN_BUTTON_H}}, 16);
        b->getLabel()->setAutowrap(true);
        return b;
    };
    for (const KeeperButton& k : KEEPERS) place(k.buttonName);
    place("ButtonFightSelector");
    portal_ = place("ButtonPortal");
    campfire_ = place("ButtonCampfire");
    // A child of the UI layer and not of the column, so it can stay visible while the column fades
    // out during a manual save.
    save_ = PanelKit::button(ui_, sceneName, "ButtonSaveGame", {{1080, 650}, {180, 52}}, 18);
    clock_ = ui_->addChild(std::make_unique<DoomsdayClock>());
    // Beside the button column, above the road.
    ui_->addChild(makeWorldMiniPanel({548, 552}));

    newDayPanel_ = PanelKit::box(ui_, "NewDayPanel", {NEW_DAY_PANEL_AT, {600, 500}});
    auto* header = PanelKit::box(newDayPanel_, "NinePatchRoyalBlueHeaderPanel", {{20, -30}, {560, 60}});
    PanelKit::label(header, "Label", {{0, 10}, {560, 40}}, 26, HAlign::CENTER, true);
    PanelKit::label(newDayPanel_, "TodaysArenaLabel", {{30, 50}, {540, 28}}, 18, HAlign::CENTER);
    PanelKit::label(newDayPanel_, "ArenaNameLabel", {{30, 78}, {540, 34}}, 24, HAlign::CENTER, true);
    arenaPortrait_ = PanelKit::picture(newDayPanel_, "ArenaBG", {{150, 118}, {300, 150}}, "");
    arenaPortrait_->setStretchMode(engine::StretchMode::SCALE);
    PanelKit::label(newDayPanel_, "ChampionsDefeated", {{30, 274}, {540, 28}}, 18, HAlign::CENTER);
    PanelKit::label(newDayPanel_, "TodaysRulesLabel", {{30, 306}, {540, 28}}, 18, HAlign::CENTER, true);
    PanelKit::label(newDayPanel_, "RulesInfoLabel", {{30, 334}, {540, 70}}, 16, HAlign::CENTER);
    PanelKit::button(newDayPanel_, sceneName, "ButtonBeginNewDay", {{210, 420}, {180, 56}}, 20);
    // Placed at x 620 inside a panel 600 wide, so it stands just to the right of it; as a child it
    // still rises and fades together with the panel.
    festivalPanel_ = PanelKit::box(newDayPanel_, "FestivalPanel", {{620, 160}, {260, 160}});
    PanelKit::label(festivalPanel_, "FestivalText", {{10, 10}, {240, 140}}, 16, HAlign::CENTER);
    festivalPanel_->hide();
    newDayPanel_->hide();
    // Above the column and the clock: the shop front covers the town while a shop is open.
    shop_ = ui_->addChild(std::make_unique<ShopPanel>());
    shop_->enterShopSignal.connect(tracker(), [this] { shopEntered(); });
    shop_->exitShopSignal.connect(tracker(), [this] { shopExited(); });
    shop_->spendHours = [this](int hours) { (void)spendHoursThenGo(hours); };

    auto* black = createChild<engine::Control>("BlackImage");
    auto* cover = black->createChild<engine::ColorRect>("TextureRect", engine::Color{0, 0, 0, 1});
    cover->setRect({{0, 0}, {1280, 720}});
    // The cover lies over the whole hub, and ignoring the mouse lets input pass through to the
    // controls beneath it.
    cover->setMouseFilter(engine::MouseFilter::IGNORE);
}

// Paths are relative to the parent of each player: "." means this scene for the screen and save
// players, and the new-day panel for the player created inside it.
void BattleCaravanScene::buildAnimations() {
    const std::string column = "UILayer/ButtonsContainer";
    const std::string saveButton = "UILayer/ButtonSaveGame";

    screenPlayer_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto fadeIn = std::make_shared<engine::Animation>(FADE_IN_TIME);
    for (const std::string& path : {column, saveButton}) {
        fadeIn->track(path, "visible", engine::Interpolation::NEAREST).add(0, true);
        fadeIn->track(path, "modulate:a").add(0, 0.0f).add(FADE_IN_TIME, 1.0f);
    }
    // The end of the fade calls continueShowButtons, which settles the final state and checks the
    // level-up button again.
    fadeIn->methodTrack(".").add(FADE_IN_TIME, "continueShowButtons");
    screenPlayer_->addAnimation("FadeInButtons", std::move(fadeIn));
    auto fadeOut = std::make_shared<engine::Animation>(FADE_OUT_TIME);
    // Only the column is faded here. The save button is left to the caller: showButtons hides it,
    // while doManualSave keeps it on screen.
    fadeOut->track(column, "modulate:a").add(0, 1.0f).add(FADE_OUT_TIME, 0.0f);
    fadeOut->track(column, "visible", engine::Interpolation::NEAREST).add(0, true).add(FADE_OUT_TIME, false);
    screenPlayer_->addAnimation("FadeOutButtons", std::move(fadeOut));

    buttonsPlayer_ = createChild<engine::AnimationPlayer>("AnimationPlayerButtons");
    auto appear = std::make_shared<engine::Animation>();
    double start = APPEAR_START;
    for (engine::Node* b : buttons_->getChildren()) {
        // The key at 0 holds a button clear until its turn comes. This fades the buttons
        // themselves, while FadeInButtons fades their container, so the two animations never write
        // the same property.
        appear->track(column + "/" + b->getName(), "modulate:a").add(0, 0.0f).add(start, 0.0f).add(start + APPEAR_EACH, 1.0f);
        start += APPEAR_STEP;
    }
    // The loop has stepped once past the last button, so one step is taken back. With 13 buttons
    // start ends at 1.38, the last button begins at 1.32 and the length is 1.52 seconds.
    appear->setLength(start - APPEAR_STEP + APPEAR_EACH);
    buttonsPlayer_->addAnimation("ButtonsAppear", std::move(appear));

    // A player of its own, because doManualSave runs this pulse at the same time as the column's
    // fade on screenPlayer_.
    savePlayer_ = createChild<engine::AnimationPlayer>("AnimationPlayerManualSave");
    auto saving = std::make_shared<engine::Animation>(SAVING_TIME);
    saving->track(saveButton, "modulate:a").add(0, 1.0f).add(0.25, 0.45f).add(0.5, 1.0f).add(0.75, 0.45f).add(SAVING_TIME, 1.0f);
    saving->methodTrack(".").add(SAVING_TIME, "showManualSaveButtonAgain");
    savePlayer_->addAnimation("SavingGame", std::move(saving));

    // The new-day panel rises into place as it fades in.
    newDayPlayer_ = newDayPanel_->createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto rise = std::make_shared<engine::Animation>(NEW_DAY_TIME);
    rise->track(".", "modulate:a").add(0, 0.0f).add(NEW_DAY_TIME, 1.0f);
    rise->track(".", "position:y").add(0, NEW_DAY_PANEL_AT.y + 60.0f).add(NEW_DAY_TIME, NEW_DAY_PANEL_AT.y);
    newDayPlayer_->addAnimation("ShowNewDayPanel", std::move(rise));
}

// Method tracks know the scene's methods only by these strings, so a name changed here must change
// in buildAnimations too, or the fade and the save pulse would end without their last step. False
// means the name is not handled here.
bool BattleCaravanScene::callMethod(std::string_view method, const engine::Json& /*args*/) {
    if (method == "continueShowButtons") {
        continueShowButtons();
        return true;
    }
    if (method == "showManualSaveButtonAgain") {
        showManualSaveButtonAgain();
        return true;
    }
    return false;
}

void BattleCaravanScene::doStartSpecials() {
    if (engine::Node* cover = findChild("TextureRect")) cover->show();
    buttons_->hide();
    GameData* game = currentGame();
    if (game != nullptr) {
        game->enemyGladiatorObject.reset();
        // New opponents are generated only when the game has flagged that they are due, not on
        // every arrival.
        if (game->readyToGenerateNewGladiators) game->generateNPCGladiators();
    }
    // Counted in frames, not seconds, since process takes one off per call: at 60 frames per
    // second 100 to 2000 is roughly 2 to 33 seconds.
    ambienceCountdown = static_cast<int>(JEXUtils::randomBetween(100, 2000));
    // The town follows the clock while the hub is on screen, not only on arrival.
    SignalManager::get().timeUpdated.connect(tracker(), [this] {
        setupSceneLights();
        setupHubBackdrop();
    });
}

void BattleCaravanScene::doGameSceneReady() {
    GameData* game = currentGame();
    GladiatorObject* hero = currentPlayer();
    if (hero != nullptr && hero->checkOathBreaker()) JEXSoundManager::get().playUI("GuitarEventBad");
    buttonsPlayer_->play("ButtonsAppear");
    if (game != nullptr) {
        game->endGameReached = false;
        if (GlobalVars::get().zenMaster) GlobalVars::get().gameInProgress = true;
        // Must be set before setupButtons, which picks the portal's caption and sparkle from it.
        finalBattleState = game->checkHasDefeatedGrandChampion(TomeOfChampions::FALLEN_EMPEROR_ANTARES);
        game->setAreaType("BATTLE_CARAVAN");
    }
    if (hero != nullptr) hero->doRejuvinate();
    save_->hide();
    setupHubBackdrop();
    setupButtons();
    // The arrival sequence waits at least 0.7 seconds before it can show the greeting, so the
    // panel is already filled by the next call when it appears.
    sequence_.run(doBattleCaravanReady());
    setupNewDayPanel();
    const GlobalVars& gv = GlobalVars::get();
    // Runs on its own task holder beside the arrival sequence, and only in single-player with both
    // authoring flags set.
    if (!GameModes::get().isMultiplayer() && gv.zenMaster && gv.CREATE_BOSS_MODE) authoring_.run(saveAuthoredChampion());
}

engine::Task<> BattleCaravanScene::saveAuthoredChampion() {
    co_await engine::delay(2.0);
    // The save road skips it when automatic saving is off, and writes a champion record.
    co_await doSaveGladiator();
}

void BattleCaravanScene::setupHubBackdrop() {
    const GameData* game = currentGame();
    // Without a game the town is drawn as at noon.
    const int hour = game != nullptr ? game->currentHour : 12;
    const bool day = GameData::isDaytimeHour(hour);
    const std::string folder(BACKGROUNDS);
    if (classicArenas()) {
        // The classic town has a single sky; only its ground changes between day and night.
        skyPath_ = folder + "main_town_sky_day.png";
        groundPath_ = folder + (day ? "main_town_day_retro.png" : "main_town_night_retro.png");
    } else if (day) {
        skyPath_ = folder + "main_town_sky_day.png";
        groundPath_ = folder + "main_town_day.png";
    } else {
        // The comparison is strict: at night, hour 21 brings the stars, while hour 20 or an hour
        // after midnight such as 2 gets the plain night sky.
        skyPath_ = folder + (hour > STARS_AFTER_HOUR ? "main_town_sky_stars.png" : "main_town_sky_night.png");
        groundPath_ = folder + "main_town_night.png";
    }
    sky_->setTexturePath(skyPath_);
    ground_->setTexturePath(groundPath_);
}

void BattleCaravanScene::setupButtons() {
    const std::string keeperFolder =
        classicKeepers() ? "graphics/shopkeepers/corvalon3_retro/" : "graphics/shopkeepers/corvalon3/";
    for (const KeeperButton& k : KEEPERS) {
        auto* b = dynamic_cast<JEXButton*>(buttons_->findChild(std::string(k.buttonName), false));
        if (b == nullptr) continue;
        b->setText(engine::tr(k.labelKey));
        // The training arena has no classic icon.
        const std::string folder = k.shopKey == "TRAINING_ARENA" ? "graphics/shopkeepers/corvalon3/" : keeperFolder;
        b->setIconPath(folder + "icon_" + std::string(k.iconWord) + ".png");
    }
    // buildLayout places this button under the same name. The pointer is used straight away, so
    // the two names must stay equal.
    auto* fight = dynamic_cast<JEXButton*>(buttons_->findChild("ButtonFightSelector", false));
    fight->setText(engine::tr("ENTER_ARENA"));
    fight->setIconPath(keeperFolder + "icon_graag.png");
    const bool retro = classicKeepers();
    portal_->setText(engine::tr(finalBattleState ? "FINAL_BATTLE" : "CHALLENGE_NEXT"));
    portal_->showSparkle(finalBattleState);
    portal_->setIconPath(retro ? "graphics/ui/icons/icon_colosseum_retro.png" : "graphics/ui/icons/icon_colosseum.png");
    campfire_->setText(engine::tr("LEVEL_UP"));
    campfire_->setIconPath(retro ? "graphics/ui/icons/icon_campfire_retro.png" : "graphics/ui/icons/icon_campfire.png");
    save_->setText(engine::tr("SAVE_GAME"));
    // Comes after the campfire's caption is set, because the level-up tooltip captures that
    // caption as its header.
    doCheckLevelUpButton();
}

// Having no hero counts as not due. continueShowButtons runs this again after every fade-in, so
// the button follows a level gained or spent since the scene was set up.
void BattleCaravanScene::doCheckLevelUpButton() {
    const GladiatorObject* hero = currentPlayer();
    const bool due = hero != nullptr && hero->checkCanLevelUp();
    campfire_->showSparkle(due);
    // Done before the tooltip is registered: a registration replaces an earlier one for the same
    // control, so the text about the day's end is the one that stands.
    PanelKit::enableOrRefuse(campfire_, due, "LEVEL_UP_NOT_DUE");
    // Open, the road says before it is taken that the night ends the day.
    if (due) SignalManager::get().register_tooltip(campfire_, campfire_->getText(), engine::tr("LEVEL_UP_ENDS_THE_DAY"));
}

// Fills in the texts and the portrait while the panel is still hidden; showNewDayPanel only
// reveals them. A label that cannot be found is skipped without a word.
void BattleCaravanScene::setupNewDayPanel() {
    const GameData* game = currentGame();
    if (game == nullptr) return;
    auto setLabel = [this](std::string_view name, const std::string& text) {
        if (auto* l = dynamic_cast<engine::Label*>(newDayPanel_->findChild(std::string(name)))) l->setText(text);
    };
    setLabel("Label", engine::format(engine::tr("NEW_DAY_BEGINS"), {std::to_string(game->currentDay)}));
    setLabel("TodaysArenaLabel", engine::tr("TODAYS_ARENA"));
    setLabel("ArenaNameLabel", engine::tr(game->arenaData.arenaName));
    // The chapter under way is not counted as won: chapter 3 of 10 gives 2 and 9, and chapter 1
    // gets its own sentence instead of a zero.
    if (game->currentChapter >= 2)
        setLabel("ChampionsDefeated", engine::format(engine::tr("CHAMPIONS_DEFEATED_COUNT"),
                                                     {std::to_string(game->currentChapter - 1),
                                                      std::to_string(game->maxChapter - 1)}));
    else
        setLabel("ChampionsDefeated", engine::tr("CHAMPIONS_DEFEATED_NONE"));
    setLabel("TodaysRulesLabel", engine::tr("TODAYS_RULES"));
    // A copy is passed on, so nothing getRules does to the list can reach the day's rules in
    // GameData.
    std::vector<std::string> rules = game->dailyArenaRules;
    setLabel("RulesInfoLabel", ArenaRules::get().getRules(rules));
    if (auto* ready = dynamic_cast<JEXButton*>(newDayPanel_->findChild("ButtonBeginNewDay"))) ready->setText(engine::tr("READY"));
    const std::string folder =
        classicArenas() ? "graphics/backgrounds/arena_portraits_retro/" : "graphics/backgrounds/arena_portraits/";
    arenaPortrait_->setTexturePath(folder + "arena_portrait" + std::to_string(game->arenaData.arenaNum) + ".jpg");
    setLabel("FestivalText", engine::format(engine::tr("TODAY_IS_THE_FESTIVAL"),
                                            {game->festivalSaint, std::to_string(game->festivalDiscount)}));
    // The festival text is filled in on ordinary days as well; showNewDayPanel shows this panel
    // only when the day is a festival.
    festivalPanel_->hide();
}

void BattleCaravanScene::showNewDayPanel() {
    hideCharacterMiniPanel();
    clock_->hide();
    newDayPanel_->show();
    newDayPlayer_->play("ShowNewDayPanel");
    GameData* game = currentGame();
    // Cleared as soon as the greeting is up, so a later checkIsNewDay does not greet the same day
    // again.
    if (game != nullptr) game->readyToBeginNextDay = false;
    JEXSoundManager::get().playUI("TibetanHit");
    // A fade-in still under way would call continueShowButtons at its end and put the column back
    // behind the greeting, so it is stopped before the buttons are hidden.
    screenPlayer_->stop();
    buttons_->hide();
    save_->hide();
    if (game != nullptr && game->isFestivalDay) festivalPanel_->show();
}

void BattleCaravanScene::doShowNewDayPanelComplete() {
    showCharacterMiniPanel();
    clock_->show();
    // The panel has to be hidden before showButtons, which returns at once while it is visible.
    newDayPanel_->hide();
    showButtons(true);
}

// Does nothing while the new-day panel is up, so a late step of the arrival sequence cannot bring
// the buttons in over the greeting.
void BattleCaravanScene::showButtons(bool doShow) {
    if (newDayPanel_->isVisible()) return;
    // FadeOutButtons begins with the column visible at full strength, so playing it on a hidden
    // column would make the buttons flash up; hence the visibility check.
    if (!doShow) {
        // The column fades away and hides at the end of the fade; the save button goes at once.
        if (buttons_->isVisible()) screenPlayer_->play("FadeOutButtons");
        save_->hide();
        return;
    }
    // The fade shows the column and the save button from clear; its end makes them usable.
    screenPlayer_->play("FadeInButtons");
    // Alpha is cleared by hand as well, so neither part can appear at full strength before the
    // animation has written its first key.
    buttons_->setModulate({1, 1, 1, 0});
    buttons_->show();
    save_->setModulate({1, 1, 1, 0});
    save_->show();
}

void BattleCaravanScene::continueShowButtons() {
    // A shop may have opened during the 0.3 seconds of the fade; the column then stays hidden
    // beneath it.
    if (shop_->isVisible()) return;
    buttons_->setModulate({1, 1, 1, 1});
    save_->setModulate({1, 1, 1, 1});
    buttons_->show();
    save_->show();
    ui_->show();
    doCheckLevelUpButton();
}

// Takes one of three ways: multiplayer goes straight into the last shop, a return from the
// character sheet reopens the shop it came from, and everything else passes the new-day check
// before sounds and music begin. The first two end early and never reach the achievements or the
// music.
engine::Task<> BattleCaravanScene::doBattleCaravanReady() {
    JEXSoundManager::get().stopAllSounds();
    GameData* game = currentGame();
    GladiatorObject* hero = currentPlayer();
    const bool multiplayer = GameModes::get().isMultiplayer();
    // The doomsday clock is shown this way only from level 4 on, and not in multiplayer.
    if (!multiplayer && hero != nullptr && hero->characterLevel > 3) {
        clock_->showDoomsdayClock(true, true);
    }
    setupButtons();
    shop_->hide();
    GlobalVars& gv = GlobalVars::get();
    if (multiplayer) {
        showButtons(true);
        co_await engine::delay(0.1);
        clock_->hide();
        shop_->enterShop(gv.lastShopName);
        co_return;
    }
    if (gv.lastSceneName == SceneNames::CHARACTER_PANEL_SCENE && !gv.lastShopName.empty()) {
        // Back from the sheet (a lesson or a talent reset): the same shop opens again.
        showButtons(true);
        co_await engine::delay(0.1);
        showButtons(false);
        shop_->enterShop(gv.lastShopName);
        co_return;
    }
    co_await engine::delay(0.2);
    co_await checkIsNewDay();
    // The game may have been replaced while this waited: take it afresh after every wait.
    game = currentGame();
    hero = currentPlayer();
    if (game != nullptr && game->returnFromSave) {
        showButtons(false);
        co_await engine::delay(0.6);
        co_await doSaveGladiator();
        game = currentGame();
        // Cleared only after the save has finished, and on the game fetched afresh, since the
        // earlier pointer may no longer be valid after the wait.
        if (game != nullptr) game->returnFromSave = false;
        // The second check brings the column back after it was hidden for the save. If the first
        // one opened the greeting, showButtons refuses and the column stays away.
        co_await checkIsNewDay();
        game = currentGame();
        hero = currentPlayer();
    }
    if (engine::Node* cover = findChild("TextureRect")) cover->hide();
    if (hero != nullptr) {
        Achievements& ach = Achievements::get();
        // The limits are inclusive, so exactly -1000 or 1000 counts. The tests run on each arrival
        // that gets this far, not only when a limit is first crossed.
        if (hero->alignmentValue <= -1000) ach.doAchievement(Achievements::acArray::ACH_PURE_EVIL);
        if (hero->alignmentValue >= 1000) ach.doAchievement(Achievements::acArray::ACH_PURE_GOOD);
        if (hero->getGold() >= 1000000) ach.doAchievement(Achievements::acArray::ACH_EARN_1000000_GOLD);
        if (hero->getStars() >= 1000) ach.doAchievement(Achievements::acArray::ACH_EARN_1000_STARS);
    }
    if (TomeOfTime::isEvening())
        JEXSoundManager::get().playAmbient("Snow");
    else
        JEXSoundManager::get().playAmbient(JEXUtils::randomBetween(1, 2) == 1 ? "HighWind" : "WindLowRumble");
    co_await engine::delay(1.5);
    game = currentGame();
    if (multiplayer || game == nullptr) co_return;
    const int day = game->currentDay;
    // Multiples of three are tested first: day 6 plays track 2 although it is even, day 4 plays
    // track 0 and day 5 plays track 1.
    const std::size_t track = day % 3 == 0 ? 2 : (day % 2 == 0 ? 0 : 1);
    JEXSoundManager::get().playBGMusic(Music::shopMusicTracks[track]);
}

// Ends in one of three ways: the campfire road, the new-day greeting, or the plain column with the
// clock. The half-second wait comes first, so the game is fetched after it.
engine::Task<> BattleCaravanScene::checkIsNewDay() {
    co_await engine::delay(0.5);
    GameData* game = currentGame();
    // A day ended by force (the last fight of a survival run) ends at the campfire, not with a
    // new-day greeting for a day that has not begun.
    // A day over (the clock passed its last hour) is not greeted a second time: the hero rests.
    if (game != nullptr && ((game->readyToBeginNextDay && game->enforcedSlumber) || TomeOfTime::isDayOver())) {
        // Started on road_ and not awaited, so the caller's sequence carries on, and process sees
        // the road running and leaves the column hidden.
        road_.run(doCampfireRoad());
        co_return;
    }
    if (game != nullptr && game->readyToBeginNextDay) {
        showNewDayPanel();
        co_return;
    }
    co_await engine::delay(0.1);
    showButtons(true);
    clock_->show();
}

void BattleCaravanScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (GameData* game = currentGame()) game->setLoadingPicNum();
    for (const KeeperButton& k : KEEPERS) {
        if (bName != k.buttonName) continue;
        showButtons(false);
        // Hidden at once instead of at the end of the fade, because the shop front opens in the
        // same step.
        buttons_->hide();
        save_->hide();
        shop_->enterShop(k.shopKey);
        return;
    }
    if (bName == "ButtonFightSelector") {
        road_.run(doLeave(SceneNames::FIGHT_SELECTOR_SCENE));
    } else if (bName == "ButtonPortal") {
        showButtons(false);
        road_.run(doLeave(SceneNames::DOOMTREK_INTRO_SCENE, 0));
    } else if (bName == "ButtonCampfire") {
        road_.run(doCampfireRoad());
    } else if (bName == "ButtonSaveGame") {
        road_.run(doManualSave());
    } else if (bName == "ButtonBeginNewDay") {
        doShowNewDayPanelComplete();
    }
}

// The target is a view held across the waits below, so callers must pass text that outlives the
// coroutine, as the SceneNames constants do.
engine::Task<> BattleCaravanScene::doLeave(std::string_view target, int fadeSpeed) {
    const bool portal = target == SceneNames::DOOMTREK_INTRO_SCENE;
    if (portal) co_await engine::delay(0.1);
    // The save is awaited before the portal's hours are spent, so a record written here holds the
    // time before the trip.
    co_await doSaveGladiator();
    if (portal)
        spendHoursThenGo(PORTAL_HOURS, target, fadeSpeed);
    else
        Transition::get().transition_to(target, fadeSpeed);
    // A refused screen leaves the hub on screen: the column comes back.
    if (GlobalVars::get().currentSceneName == SceneNames::BATTLE_CARAVAN_SCENE) showButtons(true);
}

// Everything hidden or blurred here is undone in shopExited; a new step in one needs its
// counterpart in the other.
void BattleCaravanScene::shopEntered() {
    // The shop front shows the purse itself, where the fighter panel would sit under its cards.
    hideCharacterMiniPanel();
    clock_->hide();
    buttons_->hide();
    save_->hide();
    beginBlur();
}

void BattleCaravanScene::shopExited() {
    endBlur();
    if (GameModes::get().isMultiplayer()) {
        // The lambda captures nothing and takes the scene as a parameter: parameters are copied
        // into the coroutine's frame, while captures would die with the temporary lambda at the
        // first wait.
        road_.run([](BattleCaravanScene* hub) -> engine::Task<> {
            co_await hub->doSaveGladiator();
            Transition::get().transition_to(SceneNames::MULTIPLAYER_LOBBY_SCENE, 0);
        }(this));
        return;
    }
    showCharacterMiniPanel();
    clock_->show();
    // A visit that ends the day goes on to the campfire, or the level-up night when one is due.
    spendHoursThenGo(SHOP_VISIT_HOURS);
    // The hour just spent may have crossed from day into night, so the sky and ground are chosen
    // again before the column returns.
    setupHubBackdrop();
    showButtons(true);
}

engine::Task<> BattleCaravanScene::doManualSave() {
    // The column fades out; the save button stays, unusable, while "SavingGame" runs.
    screenPlayer_->play("FadeOutButtons");
    save_->setModulate({1, 1, 1, 1});
    save_->show();
    // Disabled until the pulse ends, so a second press cannot start another save in the meantime.
    save_->set_btn_enabled(false);
    save_->setText("....");
    save_->getLabel()->setModulate(READABLE_DISABLED_CAPTION);
    savePlayer_->play("SavingGame");
    lastManualSaveWritten = co_await doManualSaveGladiator();
    // A failed write has said so already; a written one says so too.
    if (lastManualSaveWritten) Transition::get().doNotification(engine::tr("GAME_SAVED"));
    // Even a quick write leaves the button pulsing for its full second. manualSaves goes up after
    // a failed write too; lastManualSaveWritten tells the two apart.
    auto animationDone = savePlayer_->waitEnd("SavingGame");
    co_await animationDone;
    ++manualSaves;
}

// Called by the last key of the SavingGame animation, not by doManualSave itself.
void BattleCaravanScene::showManualSaveButtonAgain() {
    JEXSoundManager::get().playUI("harrowind_clink");
    save_->set_btn_enabled(true);
    save_->setText(engine::tr("SAVE_GAME"));
    showButtons(true);
}

void BattleCaravanScene::playAmbienceSound() {
    // The next sound is due in 300 to 2500 frames, about 5 to 42 seconds at 60 frames per second.
    ambienceCountdown = static_cast<int>(JEXUtils::randomBetween(300, 2500));
    const auto draw = JEXUtils::randomBetween(1, 3);
    static constexpr std::array<std::string_view, 3> EVENING = {"WolfHowl", "OwlHoot", "Crickets"};
    static constexpr std::array<std::string_view, 3> OTHER = {"Crows", "Crows2", "ThunderRoll"};
    const auto& table = TomeOfTime::isEvening() ? EVENING : OTHER;
    // The draw runs from 1 to 3 and the tables from 0, so a draw of 3 gives Crickets in the
    // evening and ThunderRoll otherwise.
    JEXSoundManager::get().playSFX(table[static_cast<std::size_t>(draw - 1)]);
}

void BattleCaravanScene::process(double delta) {
    GameScene::process(delta);
    if (--ambienceCountdown <= 0) playAmbienceSound();
    // The ambience counts every frame, but the visibility check below runs only on every sixtieth,
    // about once a second.
    if (++watchdogFrames_ < 60) return;
    watchdogFrames_ = 0;
    // While a shop is open the column and the save button are hidden again, whatever may have
    // shown them in between.
    if (shop_->isVisible()) {
        buttons_->hide();
        save_->hide();
        return;
    }
    // The column returns only if no greeting, road or screen animation accounts for its absence;
    // without the road test it would pop up in the middle of a manual save.
    if (!newDayPanel_->isVisible() && !buttons_->isVisible() && !road_.running() && !screenPlayer_->isPlaying())
        showButtons(true);
}

}  // namespace game
