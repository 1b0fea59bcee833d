/*
 * Builds the title screen once in the constructor and then moves between its states by showing and
 * hiding the parts. doSceneReady starts with nearly everything hidden, a timed step brings up the
 * big logo, and the start button leads to the main menu. Button presses arrive in onButtonPressed,
 * which sets the game mode before it opens a panel or starts a game. The load list and the options
 * and boss-rush panels come from ScreenRegistry on demand and report back through signals.
 * showMainMenu is the common way back from them.
 */
#include "game/menus/TitleScene.h"


#include "game/globals/GameBuilds.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/PanelInterfaces.h"
#include "game/framework/ScreenRegistry.h"
#include "game/misc/CorvalonIIILogo.h"
#include "game/framework/Transition.h"
#include "game/panels/CreditsPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/PatchNotesPanel.h"
#include "game/panels/SocialPanel.h"
#include "game/tomes/GameModes.h"
#include "game/utils/Music.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/MobileGameServices.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/render/Particles.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

// Menu buttons are 52 high and start 62 apart, which leaves 10 between them.
constexpr float MENU_X = 490;
constexpr float MENU_W = 300;
constexpr float MENU_H = 52;
constexpr float MENU_TOP = 196;
constexpr float MENU_STEP = 62;
constexpr float ROW_W = 180;
constexpr float ROW_H = 48;
constexpr float ROW_GAP = 16;
constexpr float ROW_Y = 640;
constexpr float ROW_Y_MOBILE = 600;
constexpr engine::Color LOCKED_RED{1.0f, 0.35f, 0.35f, 1};
constexpr engine::Color UNTINTED{1, 1, 1, 1};

void openPage(std::string_view url) {
    GlobalVars::get().openWebPageOrSay(url);
}

}  // namespace

TitleScene::TitleScene() : BaseScene(std::string(SceneNames::TITLE_SCENE)) { buildLayout(); }

TitleScene::~TitleScene() = default;

void TitleScene::buildLayout() {
    auto* backdrop = createChild<engine::ColorRect>("Background", engine::Color{0.06f, 0.05f, 0.045f, 1});
    backdrop->setRect({{0, 0}, {1280, 720}});
    backdrop->setMouseFilter(engine::MouseFilter::IGNORE);
    // It never moves: kept as one picture, so the embers' refreshes draw little else.
    backdrop->setStill(true);
    // A warm glow rising from the bottom edge, in soft steps.
    constexpr int GLOW_STEPS = 12;
    // Twelve bands fill y 400 to 720, growing more opaque on the way down: band 0 starts at 400
    // with alpha 0.05, band 11 at about 693 with alpha 0.71. Each is one pixel taller than its
    // step, so neighbours overlap and no seam shows.
    for (int i = 0; i < GLOW_STEPS; ++i) {
        const float y = 400.0f + static_cast<float>(i) * 320.0f / GLOW_STEPS;
        auto* band = createChild<engine::ColorRect>("Horizon" + std::to_string(i),
                                                    engine::Color{0.30f, 0.11f, 0.04f, 0.05f + 0.06f * static_cast<float>(i)});
        band->setRect({{0, y}, {1280, 320.0f / GLOW_STEPS + 1}});
        band->setMouseFilter(engine::MouseFilter::IGNORE);
        band->setStill(true);
    }

    auto* embers = createChild<engine::Particles>("Embers");
    // Centred 10 pixels below the 720-high screen, so the embers rise into view from under the
    // bottom edge.
    embers->setPosition({640, 730});
    embers->setEmissionExtents({640, 10});
    embers->setAmount(60);
    embers->setLifetime(5.0f);
    embers->setDirection({0, -1});
    embers->setSpread(25);
    embers->setInitialVelocity(30, 70);
    embers->setGravity({0, -4});
    embers->setScale(1.5f, 3.0f);
    embers->setColor({1.0f, 0.55f, 0.2f, 0.8f});
    embers->setSeed(7);
    // Slow embers over a screen that waits for the player: a few refreshes a second are enough,
    // and the title rests in between.
    embers->setRefreshRate(15);
    // Kept as a plain Node; setEmbers casts it back to Particles when it needs the emitter.
    embers_ = embers;

    bigLogoGroup_ = createChild<engine::Control>("BigLogoGroup");
    // The member is a plain Node pointer. The static casts hold because the line above has just
    // created a Control.
    static_cast<engine::Control*>(bigLogoGroup_)->setRect({{0, 0}, {1280, 720}});
    static_cast<engine::Control*>(bigLogoGroup_)->setMouseFilter(engine::MouseFilter::IGNORE);
    bigLogo_ = bigLogoGroup_->createChild<CorvalonIIILogo>("BigLogo");
    bigLogo_->disappearAfter = false;
    bigLogo_->setPosition({320, 110});
    // A child of the logo group, so hiding the group takes the start button with it.
    auto* start = bigLogoGroup_->createChild<JEXButton>(sceneName, std::string(BUTTON_START));
    start->setRect({{540, 480}, {200, 60}});
    start->setFaceColor({0.42f, 0.20f, 0.08f, 1});

    buildMainMenu();
    buildSecondaryRow();

    auto* merch = createChild<JEXButton>(sceneName, std::string(BUTTON_MERCH), bType::SQUARE);
    merch->setRect({{1196, 20}, {64, 64}});
    merch->setIconPath("graphics/ui/icons/icon_merch.png");

    versionLabel_ = createChild<engine::Label>("VersionLabel");
    versionLabel_->setRect({{16, 692}, {400, 22}});
    versionLabel_->setFontStyle({15, false, 1});
    versionLabel_->setFontColor({0.75f, 0.7f, 0.62f, 1});

    inactivityLabel_ = createChild<engine::Label>("InactivityLabel");
    inactivityLabel_->setRect({{290, 150}, {700, 36}});
    inactivityLabel_->setHorizontalAlignment(engine::HAlign::CENTER);
    inactivityLabel_->setFontStyle({20, true, 2});
    inactivityLabel_->setFontColor({1.0f, 0.8f, 0.3f, 1});
    inactivityLabel_->hide();

    // These three exist from the start and only change visibility. The load list is not among
    // them: loadGamePanel_ stays null until doLoadGame first makes it, hence the null checks
    // around it.
    credits_ = createChild<CreditsPanel>();
    patchNotes_ = createChild<PatchNotesPanel>();
    social_ = createChild<SocialPanel>();
    credits_->hide();
    patchNotes_->hide();
    social_->hide();
}

void TitleScene::buildMainMenu() {
    auto* menu = createChild<engine::Control>("MainMenu");
    menu->setRect({{0, 0}, {1280, 720}});
    menu->setMouseFilter(engine::MouseFilter::IGNORE);
    mainMenu_ = menu;
    smallLogo_ = menu->createChild<engine::TextureRect>("SmallLogo");
    smallLogo_->setRect({{MENU_X - 40, 24}, {MENU_W + 80, 150}});
    smallLogo_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    smallLogo_->setMouseFilter(engine::MouseFilter::IGNORE);
    // The order here is the order on screen, from y 196 down to 506 in steps of 62. Boss rush and
    // quit come last, so when updatePanels hides them no gap opens among the other four, which end
    // with the button at 382.
    const std::string_view names[] = {BUTTON_NEW_GAME, BUTTON_LOAD_GAME, BUTTON_NEW_MULTIPLAYER,
                                      BUTTON_LOAD_MULTIPLAYER, BUTTON_BOSS_RUSH, BUTTON_EXIT_GAME};
    float y = MENU_TOP;
    for (std::string_view name : names) {
        auto* button = menu->createChild<JEXButton>(sceneName, std::string(name));
        button->setRect({{MENU_X, y}, {MENU_W, MENU_H}});
        y += MENU_STEP;
    }
}

void TitleScene::buildSecondaryRow() {
    auto* row = createChild<engine::Control>("SecondaryRow");
    row->setRect({{0, 0}, {1280, 720}});
    row->setMouseFilter(engine::MouseFilter::IGNORE);
    secondaryRow_ = row;
    const std::string_view names[] = {BUTTON_PATCH_NOTES, BUTTON_SETTINGS, BUTTON_CREDITS, BUTTON_SOCIAL,
                                      BUTTON_PRIVACY_POLICY};
    // Only sizes are set in the loop; the positions come from layoutSecondaryRow, which has to run
    // again whenever a button of the row is shown or hidden.
    for (std::string_view name : names) {
        auto* button = row->createChild<JEXButton>(sceneName, std::string(name));
        button->setSize({ROW_W, ROW_H});
        button->getLabel()->setFontStyle({17, true, 2});
    }
    layoutSecondaryRow(false);
}

void TitleScene::layoutSecondaryRow(bool mobilePlace) {
    // The visible buttons sit centred in one row.
    std::vector<JEXButton*> shown;
    for (engine::Node* child : secondaryRow_->getChildren())
        if (auto* button = dynamic_cast<JEXButton*>(child); button != nullptr && button->isVisible())
            shown.push_back(button);
    // Four visible buttons take 4 * 180 + 3 * 16 = 768, so the first one sits at x 256; five take
    // 964 and start at 158. size() is unsigned, so the test for an empty row keeps the gap count
    // from wrapping round to a huge number.
    const float width = static_cast<float>(shown.size()) * ROW_W + static_cast<float>(shown.size() > 0 ? shown.size() - 1 : 0) * ROW_GAP;
    float x = (1280 - width) / 2;
    for (JEXButton* button : shown) {
        button->setPosition({x, mobilePlace ? ROW_Y_MOBILE : ROW_Y});
        x += ROW_W + ROW_GAP;
    }
}

// Buttons are found by node name, whichever group holds them, so each button name has to stay
// unique within the title.
JEXButton* TitleScene::getButton(std::string_view name) const { return findChild<JEXButton>(name); }

bool TitleScene::isPartnerMobile() const {
    const GlobalVars& gv = GlobalVars::get();
    return GameBuilds::isMobile(gv.gameBuild) && !gv.QUORVEL;
}

// Sounds are stopped first, since stopping them after playBGMusic would silence the title theme as
// well. The intro state is set up before the logo's delay begins.
void TitleScene::doSceneReady() {
    JEXSoundManager::get().stopAllSounds();
    SignalManager::get().confirmPrompt.connect(tracker(), [this] { doCloseWarning(); });
    GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
    showTitleIntro();
    GlobalVars& gv = GlobalVars::get();
    inactivityLabel_->setVisible(gv.inactiveLogout);
    if (gv.inactiveLogout) {
        // The flag is used up here, so the notice appears on one visit to the title and not on the
        // next. showMainMenu hides the label itself.
        gv.inactiveLogout = false;
        inactivityLabel_->setText(engine::tr("LOGGED_OUT_INACTIVITY"));
    }
    JEXSoundManager::get().playBGMusic(Music::TITLE_THEME);
    playTitleScreenAnim();
    // The game-server client closes its own connection when there is one; none is open here.
    gv.gameInProgress = false;
    // The mobile game-services glue holds no service, so its settings request does nothing.
    setupGooglePlayServices = true;
}

// Waits 1.2 seconds, during which showTitleIntro's hidden state holds, and then brings up the logo
// and start button.
engine::Task<> TitleScene::playTitleScreenAnim() {
    co_await engine::delay(BIG_LOGO_AT);
    showBigLogo();
}

void TitleScene::showTitleIntro() {
    mainMenu_->hide();
    secondaryRow_->hide();
    bigLogoGroup_->hide();
    // Hidden on its own as well as through its group, which is why showBigLogo has to show both.
    if (JEXButton* start = getButton(BUTTON_START)) start->hide();
    versionLabel_->hide();
    bigLogo_->doLogoAppear();
    updatePanels();
}

void TitleScene::showBigLogo() {
    mainMenu_->hide();
    secondaryRow_->hide();
    versionLabel_->hide();
    bigLogoGroup_->show();
    if (JEXButton* start = getButton(BUTTON_START)) {
        start->show();
        start->setText(engine::tr("START"));
    }
    bigLogo_->doLogoAppear();
    updatePanels();
}

// Closes the info panels and the load list along with the logo, so a caller that wants the list to
// stay open must show it again afterwards, as doAllGladiatorsLoaded does. Texts and enabled states
// are not touched; those belong to updatePanels.
void TitleScene::showMainMenu() {
    inactivityLabel_->hide();
    bigLogoGroup_->hide();
    mainMenu_->show();
    versionLabel_->show();
    secondaryRow_->show();
    credits_->hide();
    patchNotes_->hide();
    social_->hide();
    if (loadGamePanel_ != nullptr) loadGamePanel_->hide();
    smallLogo_->setTexturePath(GlobalVars::get().settings().checkChineseLocale() ? "graphics/ui/misc/corvalon_iii_logo_small_chinese.png"
                                                               : "graphics/ui/misc/corvalon_iii_logo_small.png");
}

// Returns true only when it closed a visible load list. In every other state it returns false and
// changes nothing.
bool TitleScene::doBack() {
    if (loadGamePanel_ == nullptr || !loadGamePanel_->isVisible()) return false;
    showMainMenu();
    return true;
}

int TitleScene::getMaxGladiators() const {
    // A dynamic_cast of a null pointer gives null, so a list that has not been made yet falls
    // through to counting the save files directly.
    if (auto* list = dynamic_cast<LoadListInterface*>(loadGamePanel_)) return list->getMaxGladiators();
    // Counted as the load list counts them, before the list has been made.
    SaveGamesData& saves = SaveGamesData::get();
    return static_cast<int>(saves.getAllFiles(saves.getSaveFolder(), "dat").size());
}

// Sets the texts, tints and visibility of the buttons in one pass. It runs for both the intro and
// the big logo, so the menu is already filled in when showMainMenu reveals it.
void TitleScene::updatePanels() {
    const GlobalVars& gv = GlobalVars::get();
    versionLabel_->setText("v" + gv.versionNumber + "  " + gv.gameBuild);
    if (gv.gameBuild == GameBuilds::ANDROID && !gv.QUORVEL && MobileGameServices::get().isSignedIn())
        versionLabel_->setText("Google Play Signed In");

    // Hands back the button it labelled, or null when there is none, so that the caller can go on
    // to adjust it.
    auto label = [this](std::string_view name, const std::string& text) {
        JEXButton* button = getButton(name);
        if (button != nullptr) button->setText(text);
        return button;
    };
    // Whole phrases: the verb and its object change form together in other languages.
    label(BUTTON_NEW_GAME, engine::tr("TITLE_NEW_CAMPAIGN"));
    label(BUTTON_LOAD_GAME, engine::tr("TITLE_LOAD_CAMPAIGN"));
    label(BUTTON_NEW_MULTIPLAYER, engine::tr("TITLE_NEW_MULTIPLAYER"));
    label(BUTTON_LOAD_MULTIPLAYER, engine::tr("TITLE_LOAD_MULTIPLAYER"));
    const bool unlocked = GlobalVars::get().settings().getBossRushUnlocked();
    // Text and tint follow the unlock state, but the button is hidden in either case.
    if (JEXButton* rush = label(BUTTON_BOSS_RUSH, unlocked ? engine::tr("BOSS_RUSH") : engine::tr("TITLE_BOSS_RUSH_LOCKED"))) {
        rush->setModulate(unlocked ? UNTINTED : LOCKED_RED);
        rush->hide();
    }
    if (JEXButton* quit = label(BUTTON_EXIT_GAME, engine::tr("QUIT"))) quit->hide();

    if (JEXButton* multiplayer = getButton(BUTTON_NEW_MULTIPLAYER)) multiplayer->set_btn_enabled(true);
    label(BUTTON_PATCH_NOTES, engine::tr("PATCH_NOTES"));
    label(BUTTON_SETTINGS, engine::tr("SETTINGS"));
    label(BUTTON_CREDITS, engine::tr("CREDITS"));
    label(BUTTON_SOCIAL, engine::tr("SOCIAL"));
    label(BUTTON_PRIVACY_POLICY, engine::tr("PRIVACY_POLICY"));

    if (getMaxGladiators() == 0) {
        PanelKit::enableOrRefuse(getButton(BUTTON_LOAD_GAME), false, "NO_SAVED_GLADIATORS");
        PanelKit::enableOrRefuse(getButton(BUTTON_LOAD_MULTIPLAYER), false, "NO_SAVED_GLADIATORS");
    }
    // The privacy button is kept only on a mobile build with QUORVEL off; elsewhere it is hidden.
    const bool mobilePlace = isPartnerMobile();
    if (mobilePlace) {
        if (JEXButton* quit = getButton(BUTTON_EXIT_GAME)) quit->hide();
    } else if (JEXButton* privacy = getButton(BUTTON_PRIVACY_POLICY)) {
        privacy->hide();
    }
    if (JEXButton* socialButton = getButton(BUTTON_SOCIAL)) socialButton->setVisible(!GlobalVars::get().settings().checkChineseLocale());
    // Has to come after the visibility changes above, because the row is centred on whichever
    // buttons are visible. With privacy and social both hidden, three remain: 572 wide, starting
    // at x 354.
    layoutSecondaryRow(mobilePlace);
}

// The game mode is set before the panel or load list opens, so whatever follows already finds the
// chosen mode.
void TitleScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    GameModes& modes = GameModes::get();
    if (bName == BUTTON_START) {
        // Pressing start is what marks the first play-through as complete, before the menu
        // appears.
        GlobalVars::get().settings().setFirstPlayThroughComplete();
        showMainMenu();
    } else if (bName == BUTTON_NEW_GAME) {
        modes.setGameMode(GameModes::gameModes::SOLO_CORVALON3);
        openOptionsPanel();
    } else if (bName == BUTTON_LOAD_GAME) {
        modes.setGameMode(GameModes::gameModes::SOLO_CORVALON3);
        doLoadGame();
    } else if (bName == BUTTON_NEW_MULTIPLAYER) {
        modes.setGameMode(GameModes::gameModes::MULTIPLAYER);
        // A new multiplayer game skips the options panel and goes straight to character creation.
        doNewGame(true);
    } else if (bName == BUTTON_LOAD_MULTIPLAYER) {
        modes.setGameMode(GameModes::gameModes::MULTIPLAYER);
        doLoadGame();
    } else if (bName == BUTTON_BOSS_RUSH) {
        if (GlobalVars::get().settings().getBossRushUnlocked()) {
            modes.setGameMode(GameModes::gameModes::BOSS_RUSH);
            doLoadGame();
        } else {
            prepareBossRush();
        }
    } else if (bName == BUTTON_EXIT_GAME) {
        // Deferred, so this handler returns before the tree is told to quit.
        if (engine::SceneTree* tree = getTree()) tree->callDeferred([tree] { tree->quit(0); }, this);
    } else if (bName == BUTTON_SETTINGS) {
        GlobalVars::get().toggleSettingsPanel();
    } else if (bName == BUTTON_CREDITS) {
        showCredits(true);
    } else if (bName == BUTTON_PATCH_NOTES) {
        showPatchNotes(true);
    } else if (bName == BUTTON_SOCIAL) {
        showSocial(true);
    } else if (bName == BUTTON_PRIVACY_POLICY) {
        openPage(PRIVACY_POLICY_URL);
    } else if (bName == BUTTON_MERCH) {
        openPage(MERCH_URL);
    }
}

// At most one of the info panels and the load list stays open: showing one hides the others, and a
// second call for a visible panel closes it. The casts give the list a single element type, and
// the null check covers a load list not made yet.
void TitleScene::toggleInfoPanel(engine::Node* panel) {
    if (panel->isVisible()) {
        panel->hide();
        return;
    }
    panel->show();
    for (engine::Node* other : {static_cast<engine::Node*>(credits_), static_cast<engine::Node*>(patchNotes_),
                                static_cast<engine::Node*>(social_), loadGamePanel_})
        if (other != nullptr && other != panel) other->hide();
}

// True flips the panel, so pressing the same button twice closes it again; false leaves it as it
// is. The next two methods work alike.
void TitleScene::showCredits(bool doShow) {
    if (doShow) toggleInfoPanel(credits_);
}

void TitleScene::showPatchNotes(bool doShow) {
    if (doShow) toggleInfoPanel(patchNotes_);
}

void TitleScene::showSocial(bool doShow) {
    if (doShow) toggleInfoPanel(social_);
}

// Clears the space for a panel of its own. Unlike showMainMenu it also hides the menu and the
// secondary row, and it leaves the version label alone.
void TitleScene::hideMainMenuPanels() {
    credits_->hide();
    patchNotes_->hide();
    social_->hide();
    if (loadGamePanel_ != nullptr) loadGamePanel_->hide();
    mainMenu_->hide();
    secondaryRow_->hide();
}

// Visibility and emission change together, and switching on restarts the effect instead of
// resuming it.
void TitleScene::setEmbers(bool on) {
    auto* embers = dynamic_cast<engine::Particles*>(embers_);
    if (embers == nullptr) return;
    embers->setVisible(on);
    embers->setEmitting(on);
    if (on) embers->restart();
}

void TitleScene::openOptionsPanel() {
    std::unique_ptr<engine::Node> made = ScreenRegistry::get().createPanel(DifficultyPanelInterface::PANEL_NAME);
    if (!made) return;  // the menu stays as it is
    // The interface pointer is taken before the move, since made is empty afterwards. It stays
    // usable because the scene now owns the same object.
    auto* options = dynamic_cast<DifficultyPanelInterface*>(made.get());
    hideMainMenuPanels();
    engine::Node* panel = addChild(std::move(made));
    difficultyInstancePanel = panel;
    if (options != nullptr) {
        options->difficultySelected.connect(tracker(), [this](bool doStart) { doNewGame(doStart); });
        options->difficultyCancelled.connect(tracker(), [this] { doNewGameCancelled(); });
    }
    secondaryRow_->hide();
}

// False means the player backed out, so the menu returns. gameInProgress is set only once the
// target scene is known to exist or there is no tree to ask, so a refused start leaves the flag
// untouched.
void TitleScene::doNewGame(bool doStart) {
    if (!doStart) {
        showMainMenu();
        return;
    }
    engine::SceneTree* tree = getTree();
    if (tree != nullptr && !tree->hasScene(SceneNames::CREATE_CHARACTER_SCENE)) {
        // Character creation is not built yet: say so and keep the title usable.
        showMainMenu();
        Transition::get().refuseUnbuiltScreen(SceneNames::CREATE_CHARACTER_SCENE);
        return;
    }
    GlobalVars::get().gameInProgress = true;
    difficultyInstancePanel.reset();
    Transition::get().transition_to(SceneNames::CREATE_CHARACTER_SCENE);
}

// Shared by the options and boss-rush panels, so it clears both handles, whichever of the two was
// cancelled.
void TitleScene::doNewGameCancelled() {
    GlobalVars::get().gameInProgress = false;
    difficultyInstancePanel.reset();
    bossRushInstancePanel.reset();
    doQuitToTitleScreen();
}

// The list is made and connected on the first call only, then hidden and reused, which keeps its
// signals from being connected twice. If the registry cannot make it, the method leaves before
// hiding anything.
engine::Task<> TitleScene::doLoadGame() {
    if (loadGamePanel_ == nullptr) {
        std::unique_ptr<engine::Node> made = ScreenRegistry::get().createPanel(LoadListInterface::PANEL_NAME);
        if (!made) co_return;  // the menu stays as it is
        loadGamePanel_ = addChild(std::move(made));
        if (auto* list = dynamic_cast<LoadListInterface*>(loadGamePanel_)) {
            list->allGladiatorsLoaded.connect(tracker(), [this] { doAllGladiatorsLoaded(); });
            list->bossRushGladiatorLoaded.connect(tracker(), [this] { prepareBossRush(); });
            list->listClosed.connect(tracker(), [this] { showMainMenu(); });
        }
    }
    setEmbers(false);
    Transition::get().getBlackSquare()->hide();
    hideMainMenuPanels();
    // The menu goes away one idle frame before the list is shown and filled. initPanel runs on
    // every opening, not just the first.
    co_await engine::nextIdleFrame();
    if (loadGamePanel_ == nullptr) co_return;
    loadGamePanel_->show();
    if (auto* list = dynamic_cast<LoadListInterface*>(loadGamePanel_)) list->initPanel();
}

void TitleScene::doAllGladiatorsLoaded() {
    setEmbers(true);
    showMainMenu();
    // showMainMenu has just hidden the list, so it is shown again after that call; the menu and
    // the list end up visible together.
    if (loadGamePanel_ != nullptr) loadGamePanel_->show();
}

void TitleScene::prepareBossRush() {
    std::unique_ptr<engine::Node> made = ScreenRegistry::get().createPanel(BossRushPanelInterface::PANEL_NAME);
    if (!made) return;
    hideMainMenuPanels();
    setEmbers(false);
    // Taken before the move below empties made. The signals are connected before the panel joins
    // the tree, so nothing it emits on entering is missed.
    auto* rush = dynamic_cast<BossRushPanelInterface*>(made.get());
    if (rush != nullptr) {
        rush->bossRushSelected.connect(tracker(), [this] { doBossRush(); });
        rush->bossRushCancelled.connect(tracker(), [this] { doNewGameCancelled(); });
    }
    bossRushInstancePanel = addChild(std::move(made));
}

}  // namespace game
