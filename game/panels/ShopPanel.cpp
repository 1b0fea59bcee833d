/*
 * Builds the shop front's node tree once, hidden, then drives visits as coroutines. A button press
 * arrives in onButtonPressed by name and turns into an entry, a switch, a departure, trade or a
 * service panel. playerInShop, justSwitchedShop and shopPhase are the shared state: entry reads
 * them to tell an arrival from a return, and they are read again after waits to decide whether the
 * service row may still appear. One service panel at most is held in service_, and its completion
 * signal leads back to this class. Picks in the grid come in through the ShopFrontHost methods,
 * which keep the item cards and the skill panel from showing together.
 */
#include "game/panels/ShopPanel.h"

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/panels/AlchemyPanel.h"
#include "game/panels/AlterationsPanel.h"
#include "game/panels/BackpackPanel.h"
#include "game/panels/EnchantPanel.h"
#include "game/panels/EnterCodePanel.h"
#include "game/panels/EquipPanel.h"
#include "game/panels/ItemDisplay.h"
#include "game/panels/ItemPanel.h"
#include "game/panels/MoneyPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/ResetTalentsPanel.h"
#include "game/panels/SimulcrumPanel.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>

namespace game {

// The order here is the chooser's layout: even indexes fill the left column, odd ones the right.
// Ten entries make five rows ending at y = 20 + 4 * 70 + 62 = 362, just above the chooser's leave
// button at 386, so an eleventh entry would run into it.
const std::array<ShopPanel::Destination, 10> ShopPanel::DESTINATIONS = {{
    {"ButtonBors", "BORS", "BATTLE_MART", "icon_bors.png"},
    {"ButtonCycladian", "CYCLADIAN", "ULTRATUS_FORGE", "icon_cycladian.png"},
    {"ButtonBrunhilda", "BRUNHILDA", "BRUNHILDA", "icon_brunhilda.png"},
    {"ButtonLFK", "LFK", "LFK", "icon_lfk.png"},
    {"ButtonGabsDeej", "GABS_DEEJ", "GOTH_TWINS", "icon_gabs_deej.png"},
    {"ButtonMrMuji", "MR_MUJI", "MR_MUJI", "icon_mr_muji.png"},
    {"ButtonPainbringer", "FATHER_PAINBRINGER", "FATHER_PAINBRINGERS", "icon_father_painbringer.png"},
    {"ButtonForestBrat", "FOREST_BRAT", "FOREST_BRAT", "icon_forest_brat.png"},
    {"ButtonHeChaos", "HECHAOS", "HECHAOS", "icon_hechaos.png"},
    {"ButtonTrainingDummy", "TRAINING_ARENA", "SIR_BERRAN", "icon_sir_berran.png"},
}};

namespace {

// The name is both the node's name, used to find the button again, and the string onButtonPressed
// matches. The label is a translation key, not shown text.
struct ServiceButton {
    std::string_view name;
    std::string_view label;
};

// The service row, in the order it is laid out.
constexpr std::array<ServiceButton, 14> SERVICES = {{
    {"ButtonBuy", "BUY"},
    {"ButtonSell", "SELL"},
    {"ButtonLearnSkills", "LEARN_SKILL"},
    {"ButtonTrain", "TRAIN"},
    {"ButtonLoadSimulcrum", "LOAD_SIMULACRUM"},
    {"ButtonEnchant", "ENCHANT"},
    {"ButtonForge", "FORGE"},
    {"ButtonAlchemize", "ALCHEMIZE"},
    {"ButtonResetTalents", "RESET_TALENTS"},
    {"ButtonEnterCode", "ENTER_CODE"},
    {"ButtonAlterations", "SHOPKEEPER_ALTERATIONS"},
    {"ButtonSwitchShops", "SWITCH_SHOP"},
    {"ButtonLeave", "EXIT_SHOP"},
    {"ButtonTalk", "TALK"},
}};

// Has to match the shop key of the last destination; the services, the exit wording, the icon
// folder and the once-a-day training rule all compare against it.
constexpr std::string_view TRAINING_ARENA = "TRAINING_ARENA";
constexpr float ROW_X = 40;
constexpr float ROW_Y = 200;
constexpr float ROW_W = 280;
// The pitch of the row, not the button height: buttons are built 8 shorter, so 46 high with a gap
// of 8.
constexpr float ROW_H = 54;
constexpr engine::Vec2 GRID_AT{10, 100};
constexpr engine::Vec2 CARD_AT{700, 190};
constexpr engine::Vec2 COMPARE_AT{1066, 244};
constexpr float COMPARE_SCALE = 0.58f;
constexpr engine::Vec2 VIEWER_AT{1082, 532};
constexpr float VIEWER_SCALE = 0.5f;

// Gives the names of the services a shop offers. Only membership counts, because setShopButtons
// lays the buttons out in the order of SERVICES. The hero may be null, and an unknown key yields
// just the switch button, so the player can still move on.
std::vector<std::string_view> servicesOf(std::string_view key, const GladiatorObject* hero) {
    const bool multiplayer = GameModes::get().isMultiplayer();
    if (key == "BORS" || key == "BRUNHILDA" || key == "FATHER_PAINBRINGER" || key == "FOREST_BRAT" || key == "GABS_DEEJ")
        return {"ButtonBuy", "ButtonSell", "ButtonSwitchShops", "ButtonLeave"};
    if (key == "CYCLADIAN") return {"ButtonBuy", "ButtonSell", "ButtonForge", "ButtonSwitchShops", "ButtonLeave"};
    if (key == "HECHAOS") return {"ButtonBuy", "ButtonSell", "ButtonAlterations", "ButtonSwitchShops", "ButtonLeave"};
    if (key == "MR_MUJI") return {"ButtonBuy", "ButtonSell", "ButtonEnterCode", "ButtonSwitchShops", "ButtonLeave"};
    if (key == "LFK") {
        // A hero with this talent is not offered the talent reset, unless the hero is an
        // automaton. With no hero or no talents loaded the reset stays on offer.
        const bool blissful = hero && hero->myTalents && hero->myTalents->checkForTalent(TomeOfTalents::BLISSFUL_IGNORANCE) > 0 &&
                              !hero->checkIsAutomaton();
        std::vector<std::string_view> set = {"ButtonBuy", "ButtonSell"};
        if (!blissful) set.push_back("ButtonResetTalents");
        for (auto b : {"ButtonAlchemize", "ButtonEnchant", "ButtonSwitchShops", "ButtonLeave"}) set.emplace_back(b);
        return set;
    }
    if (key == TRAINING_ARENA) {
        // In multiplayer the arena only teaches: the dummy fight and the simulacrum are left out.
        if (multiplayer) return {"ButtonLearnSkills", "ButtonSwitchShops", "ButtonLeave"};
        return {"ButtonLearnSkills", "ButtonTrain", "ButtonLoadSimulcrum", "ButtonSwitchShops", "ButtonLeave"};
    }
    return {"ButtonSwitchShops"};
}

// Settings are read only once they are bound; before that the standard portraits are used.
bool classicPortraits() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicShopkeepers;
}

}  // namespace

// The panel itself ignores the mouse so that it doesn't swallow clicks meant for what lies behind;
// the backdrop and the framed boxes are what stop them. Texts are left to setupPanel.
ShopPanel::ShopPanel() : BaseScene(std::string(NODE_NAME), std::string(NODE_NAME)) {
    setMouseFilter(engine::MouseFilter::IGNORE);
    buildLayout();
    hide();
}

ShopPanel::~ShopPanel() = default;

// Creates every child once and keeps raw pointers to them; the node tree owns the nodes. Positions
// are on a 1280 by 720 screen. Nothing here depends on the shop, so setupPanel and setShopButtons
// can adapt the same nodes for each visit.
void ShopPanel::buildLayout() {
    using engine::HAlign;
    backdrop_ = createChild<engine::ColorRect>("Backdrop");
    backdrop_->setRect({{0, 0}, {1280, 720}});
    backdrop_->setColor({0.05f, 0.04f, 0.04f, 0.72f});
    backdrop_->setMouseFilter(engine::MouseFilter::STOP);
    keeper_ = addChild(std::make_unique<Shopkeeper>());
    grid_ = addChild(std::make_unique<BackpackPanel>());
    grid_->setPosition(GRID_AT);
    // Lets the grid report picks and BUY/SELL turns to this panel through ShopFrontHost. It is set
    // before any setupPanel call on the grid.
    grid_->host = this;
    auto* cards = createChild<engine::Control>("ItemCanvasLayer");
    cards->setRect({{0, 0}, {1280, 720}});
    cards->setMouseFilter(engine::MouseFilter::IGNORE);
    card_ = cards->addChild(std::make_unique<ItemPanel>(false, "ItemPanel"));
    card_->setPosition(CARD_AT);
    compare_ = cards->addChild(std::make_unique<ItemPanel>(false, "ItemPanelCompare"));
    compare_->setPosition(COMPARE_AT);
    compare_->setScale({COMPARE_SCALE, COMPARE_SCALE});
    display_ = addChild(std::make_unique<ItemDisplay>());
    display_->setPosition(VIEWER_AT);
    display_->setScale({VIEWER_SCALE, VIEWER_SCALE});
    equip_ = addChild(std::make_unique<EquipPanel>());
    equip_->setPosition({1066, 190});
    equip_->setScale({0.68f, 0.68f});

    row_ = createChild<engine::Control>("ShopButtons");
    row_->setRect({{ROW_X, ROW_Y}, {ROW_W, 14 * ROW_H}});
    row_->setMouseFilter(engine::MouseFilter::IGNORE);
    for (const ServiceButton& s : SERVICES) {
        // All service buttons start at the same spot; setShopButtons gives the offered ones their
        // real places.
        JEXButton* b = PanelKit::button(row_, sceneName, std::string(s.name), {{0, 0}, {ROW_W, ROW_H - 8}}, 18);
        // The group lets toggleButtons address the service row alone, apart from the chooser, back
        // and exit buttons.
        b->addToGroup(SHOP_BUTTONS);
        if (s.name == "ButtonSwitchShops") switchShops_ = b;
    }
    // Two columns of keepers, each a portrait icon beside its shop's name.
    chooser_ = createChild<engine::Control>("SwitchShops");
    chooser_->setRect({{320, 110}, {640, 470}});
    chooser_->setMouseFilter(engine::MouseFilter::IGNORE);
    auto* chooserBox = PanelKit::box(chooser_, "Frame", {{0, 0}, {640, 470}});
    chooserBox->setMouseFilter(engine::MouseFilter::STOP);
    for (std::size_t i = 0; i < DESTINATIONS.size(); ++i) {
        // Column from the remainder, row from the quotient: index 3 lands at x = 20 + 1 * 310 =
        // 330 and y = 20 + 1 * 70 = 90.
        const float x = 20 + static_cast<float>(i % 2) * 310;
        const float y = 20 + static_cast<float>(i / 2) * 70;
        JEXButton* b = PanelKit::button(chooser_, sceneName, std::string(DESTINATIONS[i].buttonName), {{x, y}, {290, 62}}, 17);
        b->getLabel()->setAutowrap(true);
    }
    // Shares its name with the row's leave button, so both reach leaveShop, which tells the cases
    // apart by whether the chooser is visible. Look either up through its own parent, not through
    // the whole panel.
    PanelKit::button(chooser_, sceneName, "ButtonLeave", {{170, 386}, {300, 60}}, 18);

    buySkill_ = createChild<engine::Control>("BuySkillPanel");
    // Sits exactly where the item card does, which is why itemSelected and skillSelected each hide
    // the other's view.
    buySkill_->setRect({CARD_AT, {360, 460}});
    auto* skillBox = PanelKit::box(buySkill_, "Frame", {{0, 0}, {360, 460}});
    skillBox->setMouseFilter(engine::MouseFilter::STOP);
    skillName_ = PanelKit::label(buySkill_, "SkillName", {{12, 12}, {336, 50}}, 20, HAlign::CENTER, true);
    skillName_->setAutowrap(true);
    skillName_->setFontColor(PanelKit::HEADING);
    treeSketch_ = PanelKit::picture(buySkill_, "TreeSketch", {{50, 70}, {260, 260}}, {});
    treeSketch_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    buySkillButton_ = PanelKit::button(buySkill_, sceneName, "ButtonBuySkill", {{20, 390}, {320, 54}}, 18);
    back_ = PanelKit::button(this, sceneName, "ButtonBack", {{20, 20}, {200, 56}}, 18);
    exit_ = PanelKit::button(this, sceneName, "ButtonExit", {{240, 20}, {220, 56}}, 18);
    auto* purse = PanelKit::box(this, "Purse", {{476, 24}, {250, 48}});
    purse->setMouseFilter(engine::MouseFilter::IGNORE);
    gold_ = purse->addChild(std::make_unique<MoneyPanel>(engine::Vec2{130, 32}, 18));
    gold_->setName("GoldPanel");
    gold_->setPosition({8, 8});
    stars_ = purse->addChild(std::make_unique<MoneyPanel>(engine::Vec2{100, 32}, 18));
    stars_->setName("StarsPanel");
    stars_->setPosition({144, 8});
}

// Runs its body once however often it is called. In multiplayer it also marks the next entry as
// the first, which makes doEnterShop stop at the chooser.
void ShopPanel::doStartSpecials() {
    if (started_) return;
    started_ = true;
    shopPhase = std::string(ShopPhases::INTRO);
    if (GameModes::get().isMultiplayer()) firstMultiplayerVisit = true;
    setupPanel();
}

// Puts everything back to the hidden starting state and writes the texts and icons again.
// doEnterShop calls it on each entry, after setting shopName, because the exit wording depends on
// the shop. It hides the whole panel, so the caller has to show it again.
void ShopPanel::setupPanel() {
    isShop = GlobalVars::get().currentSceneName != SceneNames::CHARACTER_PANEL_SCENE;
    hide();
    equip_->updatePanels();
    equip_->hide();
    grid_->hide();
    backdrop_->hide();
    row_->hide();
    buySkill_->hide();
    display_->setActive(false);
    const bool training = shopName == TRAINING_ARENA;
    for (const ServiceButton& s : SERVICES)
        if (auto* b = row_->findChild<JEXButton>(s.name)) b->setText(engine::tr(s.name == "ButtonLeave" && training ? "EXIT_TRAINING" : s.label));
    back_->setText(TitleCase::capitalised(engine::tr("GO_BACK")));
    exit_->setText(engine::tr(training ? "EXIT_TRAINING" : "EXIT_SHOP"));
    chooser_->hide();
    const std::string folder = classicPortraits() ? "graphics/shopkeepers/corvalon3_retro/" : "graphics/shopkeepers/corvalon3/";
    for (const Destination& d : DESTINATIONS)
        if (auto* b = chooser_->findChild<JEXButton>(d.buttonName)) {
            b->setText(engine::tr(d.labelKey));
            // The training arena has no classic icon.
            b->setIconPath((d.shopKey == TRAINING_ARENA ? std::string("graphics/shopkeepers/corvalon3/") : folder) + std::string(d.icon));
        }
    if (auto* leave = chooser_->findChild<JEXButton>("ButtonLeave")) leave->setText(engine::tr("EXIT_SHOP"));
    switchShops_->setIconPath(classicPortraits() ? "graphics/ui/icons/icon_switch_shops_retro.png" : "graphics/ui/icons/icon_switch_shops.png");
}

// Shows the services of the current shop and packs them without gaps. For BORS the offered buttons
// land at y = 0, 54, 108 and 162. shopName must be set first. Every destination is made visible
// too, the current shop included.
void ShopPanel::setShopButtons() {
    const auto set = servicesOf(shopName, currentPlayer());
    float y = 0;
    for (const ServiceButton& s : SERVICES) {
        auto* b = row_->findChild<JEXButton>(s.name);
        if (b == nullptr) continue;
        // The switch button is offered whatever the set holds, so no shop can trap the player.
        const bool offered = std::find(set.begin(), set.end(), s.name) != set.end() || s.name == "ButtonSwitchShops";
        b->set_btn_visible(offered);
        if (!offered) continue;
        b->setPosition({0, y});
        // Moves on only past an offered button; skipped ones leave no hole.
        y += ROW_H;
    }
    for (const Destination& d : DESTINATIONS)
        if (auto* b = chooser_->findChild<JEXButton>(d.buttonName)) b->set_btn_visible(true);
}

// The key is copied into a string because the coroutine outlives this call and a view could dangle
// across its waits.
void ShopPanel::enterShop(std::string_view key) { entering_.run(doEnterShop(std::string(key))); }

// Runs one entry in steps: reset, bring on the keeper if this is an arrival, list the stock, then
// show the service row after a pause. An arrival is a first entry or a switch; pressing Back
// counts as already inside and skips the keeper's change and the signal. The panel may be
// destroyed during a wait, so self is checked after each one before a member is touched.
engine::Task<> ShopPanel::doEnterShop(std::string key) {
    engine::NodeHandle<ShopPanel> self(this);
    GlobalVars& gv = GlobalVars::get();
    GameData* game = currentGame();
    shopPhase = std::string(ShopPhases::INTRO);
    shopName = key;
    setupPanel();
    gv.lastShopName = key;
    if (firstMultiplayerVisit) {
        // The lobby sends the player here with any key: the first entry shows only the chooser.
        fadeBackdrop(true);
        // Has to be false before doShowSwitchShops, which can enter the training arena by itself;
        // with the flag still set, that entry would stop at the chooser again.
        firstMultiplayerVisit = false;
        show();
        doShowSwitchShops();
        back_->hide();
        exit_->hide();
        co_return;
    }
    // These are taken before the code below overwrites the members they come from, so the later
    // steps still know how the player came in.
    const bool wasInside = playerInShop;
    const bool switched = justSwitchedShop;
    const bool pending = game != nullptr && !game->forceCharacterPanelSection.empty();
    // Only an arrival changes the keeper and tells the listeners; coming back from the grid must
    // not announce a second entry.
    if (!wasInside || switched) {
        keeper_->change_shopkeeper(key);
        enterShopSignal.emit();
    }
    keeper_->enterShop({}, {}, !pending || !wasInside);
    if (!wasInside && !switched) fadeBackdrop(true, (!wasInside || pending) ? APPEAR_TIME : 0.0);
    backdrop_->show();
    grid_->hide();
    grid_->setupPanel(key);
    if (!wasInside || switched) {
        co_await engine::delay(0.1);
        if (!self.get()) co_return;
        // An arrival starts on the stock for sale, whichever side the grid was last turned to, and
        // the grid is listed again for that side.
        grid_->panelType = std::string(BackpackPanel::PanelTypes::BUY);
        grid_->setupPanel(key);
    }
    justSwitchedShop = false;
    refreshMiniPanel();
    card_->hide();
    compare_->hide();
    show();
    setShopButtons();
    toggleButtons(true, SHOP_BUTTONS);
    back_->hide();
    exit_->hide();
    row_->hide();
    // Coming back shows the row after 0.1 s. An arrival waits 0.5 s on top of the 0.1 s above, so
    // about 0.6 s in all.
    const double wait = wasInside ? 0.1 : 0.5;
    // Set before the wait on purpose: leaving during the wait clears it again, and the check
    // afterwards then keeps the row hidden.
    playerInShop = true;
    // A request for the lessons skips the row and its wait. It is cleared before acting, so it is
    // served once.
    if (game != nullptr && game->forceCharacterPanelSection == "SKILLS") {
        game->forceCharacterPanelSection.clear();
        doLearnSkills();
    } else {
        co_await engine::delay(wait);
        if (!self.get()) co_return;
        // Asked again after the wait, since the player may meanwhile have left, moved on from the
        // intro phase or opened the inventory view.
        if (isShop && shopPhase == ShopPhases::INTRO && playerInShop) row_->show();
    }
    // Drops any other requested section, so it can't steer a later entry. The game is fetched
    // afresh because a wait may lie between.
    if (GameData* g = currentGame()) g->forceCharacterPanelSection.clear();
    if (grid_->restockRequired) {
        // The stock was found broken and has been made again: list it afresh, once.
        grid_->restockRequired = false;
        grid_->setupPanel(key);
    }
    // Comes last because the steps above may just have shown the row. An oath breaker hears the
    // caution and is left with the exit.
    if (const GladiatorObject* hero = currentPlayer(); hero && hero->oathBreaker) {
        keeper_->say({engine::tr("OATHBREAKER_CAUTION_A")});
        row_->hide();
        toggleButtons(false);
        exit_->show();
    }
}

// The inventory view has no keeper, no service row and no waits. It leaves playerInShop and
// shopPhase as they were. On the character sheet isShop is false, so back and exit stay hidden
// there.
void ShopPanel::showCharacterInventory() {
    isShop = GlobalVars::get().currentSceneName != SceneNames::CHARACTER_PANEL_SCENE;
    keeper_->hide();
    show();
    grid_->setupPanel("PLAYER");
    card_->hide();
    compare_->hide();
    grid_->show();
    grid_->setModulate({1, 1, 1, 1});
    toggleButtons(true, SHOP_BUTTONS);
    back_->setVisible(isShop);
    exit_->setVisible(isShop);
    buySkillButton_->hide();
    chooser_->hide();
    row_->hide();
}

void ShopPanel::doShowSwitchShops() {
    row_->hide();
    chooser_->show();
    if (auto* leave = chooser_->findChild<JEXButton>("ButtonLeave")) leave->set_btn_visible(true);
    GameData* game = currentGame();
    // A multiplayer request for the lessons bypasses the choice and goes straight to the training
    // arena. The request is cleared first, so the entry that follows finds none pending.
    if (GameModes::get().isMultiplayer() && game && game->forceCharacterPanelSection == "SKILLS") {
        game->forceCharacterPanelSection.clear();
        doSwitchShop(TRAINING_ARENA);
    }
}

// Makes the next entry count as an arrival by setting justSwitchedShop and clearing playerInShop,
// then enters. The grid's categories are cleared so that the last shop's selection doesn't carry
// over. Picking the shop the player is already in takes the same road and costs the hour too.
void ShopPanel::doSwitchShop(std::string_view key) {
    keeper_->clearDialogue();
    chooser_->hide();
    justSwitchedShop = true;
    playerInShop = false;
    GlobalVars::get().lastShopName = std::string(key);
    grid_->currentCategory.clear();
    grid_->lastItemSubCategory.clear();
    // The hour is spent before the entry, so the new shop is listed after the time has been
    // charged. It goes through one road only, the host's or the clock's, never both.
    if (spendHours)
        spendHours(1);
    else
        TomeOfTime::get().addHours(1);
    enterShop(key);
}

void ShopPanel::leaveShop() { leaving_.run(doLeaveShop()); }

// Leaves either at once, from the chooser, or with the keeper's exit and a fade. Both ways clear
// playerInShop and lastShopName and end in continueLeaveShop.
engine::Task<> ShopPanel::doLeaveShop() {
    if (chooser_->isVisible()) {
        // From the chooser the keeper has gone already; the music comes back all the same.
        JEXSoundManager::get().fadeInMusic(2.0);
        playerInShop = false;
        GlobalVars::get().lastShopName.clear();
        continueLeaveShop();
        co_return;
    }
    engine::NodeHandle<ShopPanel> self(this);
    // Cleared before the wait, so an entry still waiting to show its row finds the player gone.
    playerInShop = false;
    GlobalVars::get().lastShopName.clear();
    keeper_->clearDialogue();
    display_->setActive(false);
    // In the intro phase only the row is up; in any other phase the grid, the cards and the skill
    // panel are what must go.
    if (shopPhase == ShopPhases::INTRO) {
        row_->hide();
    } else {
        buySkill_->hide();
        grid_->hidePanel();
        card_->hide();
        compare_->hide();
        toggleButtons(false, SHOP_BUTTONS);
    }
    keeper_->leaveShop();
    fadeBackdrop(false);
    // As long as the backdrop's fade out, so the panel is hidden only when the fade has run its
    // 0.4 s.
    co_await engine::delay(DISAPPEAR_TIME);
    if (!self.get()) co_return;
    continueLeaveShop();
}

// The last step of both ways out. The signal goes out before the panel hides itself.
void ShopPanel::continueLeaveShop() {
    chooser_->hide();
    exitShopSignal.emit();
    hide();
}

void ShopPanel::fadeBackdrop(bool in, double from) {
    // The tween's callback may run after the backdrop is gone, so it goes through a handle rather
    // than the raw pointer.
    engine::NodeHandle<engine::ColorRect> rect(backdrop_);
    const double length = in ? APPEAR_TIME : DISAPPEAR_TIME;
    const float start = in ? static_cast<float>(from / APPEAR_TIME) : 1.0f;
    backdrop_->setModulate({1, 1, 1, start});
    auto tween = createTween();
    tween->tweenValue<float>(
        [rect](float a) {
            if (auto* r = rect.get()) r->setModulate({1, 1, 1, a});
        },
        start, in ? 1.0f : 0.0f, std::max(0.01, in ? length - from : length));
}

// Dispatches on the button's name alone. Names not listed are tried against the destinations, and
// one that matches nothing is ignored.
void ShopPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonBack") {
        // Marks the player as inside, so that doEnterShop treats this as a return: same keeper, no
        // enter signal and the short wait for the row.
        playerInShop = true;
        keeper_->say({""});
        keeper_->toggleMiniPanel(false);
        keeper_->hide();
        enterShop(GlobalVars::get().lastShopName);
    } else if (bName == "ButtonLeave" || bName == "ButtonExit") {
        leaveShop();
    } else if (bName == "ButtonBuy") {
        doTryShopping(true);
    } else if (bName == "ButtonSell") {
        doTryShopping(false);
    } else if (bName == "ButtonLearnSkills") {
        doLearnSkills();
    } else if (bName == "ButtonBuySkill") {
        doBuySkill();
    } else if (bName == "ButtonSwitchShops") {
        doShowSwitchShops();
    } else if (bName == "ButtonTrain" || bName == "ButtonLoadSimulcrum" || bName == "ButtonAlchemize" ||
               bName == "ButtonResetTalents" || bName == "ButtonEnterCode" || bName == "ButtonEnchant" ||
               bName == "ButtonForge" || bName == "ButtonAlterations") {
        openServicePanel(bName);
    } else {
        for (const Destination& d : DESTINATIONS)
            if (bName == d.buttonName) doSwitchShop(d.shopKey);
    }
}

// Each service follows one pattern: openService, connect the completion signal, then setupPanel.
// Connecting first means a completion reported during setup is not missed. Refusals return before
// openService, so the row stays up for another choice.
void ShopPanel::openServicePanel(std::string_view bName) {
    const GladiatorObject* hero = currentPlayer();
    // At level 1 the keeper declines; from level 2 the panel opens.
    if (bName == "ButtonResetTalents" && hero && hero->characterLevel <= 1) {
        keeper_->say({engine::tr("SHOPKEEPER_LFK_RESET_TALENTS_NOT_YET")});
        return;
    }
    if (bName == "ButtonAlchemize") {
        auto* panel = openService(std::make_unique<AlchemyPanel>());
        panel->alchemizeComplete.connect(this, [this] { closeService(); });
        panel->setupPanel(keeper_);
        return;
    }
    if (bName == "ButtonAlterations") {
        auto* panel = openService(std::make_unique<AlterationsPanel>());
        panel->alterationsComplete.connect(this, [this] {
            closeService();
            // The alterations may have changed the equipment, so the preview is brought up to date
            // before the keeper speaks.
            equip_->updatePanels();
            keeper_->say({prompt("BUY")});
        });
        panel->setupPanel(keeper_);
        return;
    }
    if (bName == "ButtonTrain") {
        doTraining();
        return;
    }
    if (bName == "ButtonLoadSimulcrum") {
        showSimulcrumPanel();
        return;
    }
    // One panel does both jobs; the flag passed to setupPanel is true for the forge and false for
    // enchanting.
    if (bName == "ButtonEnchant" || bName == "ButtonForge") {
        keeper_->toggleMiniPanel(true);
        auto* panel = openService(std::make_unique<EnchantPanel>());
        panel->enchantComplete.connect(this, [this] {
            closeService();
            keeper_->toggleMiniPanel(false);
            keeper_->say({prompt("BUY")});
        });
        panel->setupPanel(keeper_, bName == "ButtonForge");
        return;
    }
    if (bName == "ButtonResetTalents") {
        auto* panel = openService(std::make_unique<ResetTalentsPanel>());
        panel->resetTalentsComplete.connect(this, [this](bool doTalents) { talentResetDone(doTalents); });
        panel->setupPanel(keeper_);
        return;
    }
    if (bName == "ButtonEnterCode") {
        auto* panel = openService(std::make_unique<EnterCodePanel>());
        panel->enterCodePanelComplete.connect(this, [this] {
            closeService();
            keeper_->say({prompt("BUY")});
        });
        panel->setupPanel(keeper_);
        return;
    }
    // A service button with no panel behind it is refused with its reason and the row stays.
    engine::log("Shop service not available yet: " + std::string(bName));
    JEXSoundManager::get().playUI("button_error");
    keeper_->say({engine::tr("SHOPKEEPER_SERVICE_CLOSED"), prompt("BUY")});
}

// Starts the day's one fight against the dummy, or says why not. trainedToday is set only once the
// dummy has loaded, just before the change of screen is requested.
void ShopPanel::doTraining() {
    GameData* game = currentGame();
    if (!game) return;
    if (shopName == TRAINING_ARENA && game->trainedToday) {
        JEXSoundManager::get().playUI("button_error");
        keeper_->say({engine::tr("SHOPKEEPER_TRAINING_ARENA_TRAINING_DONE")});
        return;
    }
    // The dummy is read before anything changes: a missing record leaves the day's training
    // unused and the player here, with the reason.
    auto dummy = std::make_shared<GladiatorObject>();
    dummy->setIsPlayer(false);
    const auto ok = SaveGamesData::get().doLoadGladiator(TomeOfChampions::TRAINING_DUMMY, *dummy, true);
    // The load can fail in two ways, with an empty result or with one that holds false; both are
    // refused alike.
    if (!ok || !*ok) {
        engine::log("The training dummy's record could not be read; no training today.");
        JEXSoundManager::get().playUI("button_error");
        keeper_->say({engine::tr("SHOPKEEPER_TRAINING_ARENA_DUMMY_MISSING")});
        return;
    }
    game->trainedToday = true;
    Transition::get().transition_to(SceneNames::ARENA_SCENE);
    game->enemyGladiatorObject = std::move(dummy);
}

void ShopPanel::showSimulcrumPanel() {
    auto* panel = openService(std::make_unique<SimulcrumPanel>());
    panel->simulcrumComplete.connect(this, [this](std::int64_t championID) { hideSimulcrumPanel(championID); });
    panel->setupPanel(keeper_);
}

// An id of zero or less means no champion was chosen: the panel closes and the shop carries on. A
// positive id leads to the arena.
void ShopPanel::hideSimulcrumPanel(std::int64_t championID) {
    if (championID <= 0) {
        closeService();
        keeper_->show();
        return;
    }
    // Removes the panel by hand instead of through closeService, which would bring the service row
    // back while the screen is changing.
    if (ServicePanel* panel = service_.get()) panel->removePanel();
    service_.reset();
    Transition::get().transition_to(SceneNames::ARENA_SCENE);
}

// Closes whatever service was open, so there is one at most. The row is hidden after that, since
// closeService may have just shown it. The tree owns the panel; the returned pointer is for wiring
// it up right away.
template <typename P>
P* ShopPanel::openService(std::unique_ptr<P> panel) {
    closeService();
    row_->hide();
    P* raw = addChild(std::move(panel));
    service_ = engine::NodeHandle<ServicePanel>(raw);
    return raw;
}

// Harmless with nothing open, as the handle is then null. The row returns only while the player is
// inside and in the intro phase, so a service that ends during a departure doesn't bring it back.
void ShopPanel::closeService() {
    if (ServicePanel* panel = service_.get()) panel->removePanel();
    service_.reset();
    refreshMiniPanel();
    if (playerInShop && shopPhase == ShopPhases::INTRO) row_->show();
}

// With false the player backed out and the talents stay as they are. With true the talents are
// cleared and the game record carries the request for the TALENTS section over to the next screen.
void ShopPanel::talentResetDone(bool doTalents) {
    closeService();
    if (!doTalents) return;
    GladiatorObject* hero = currentPlayer();
    if (hero && hero->myTalents) hero->myTalents->clearTalents();
    if (GameData* game = currentGame()) {
        game->forceResetTalents = true;
        game->forceCharacterPanelSection = "TALENTS";
    }
    // The sheet opens on its talents, where the points are spent again; the hub then brings
    // the player back into this shop.
    Transition::get().transition_to(SceneNames::CHARACTER_PANEL_SCENE, 3, false);
}

void ShopPanel::updateBackpack() { grid_->updateBackpack(); }

// A null item is ignored and the earlier pick stays. The viewer is filled only on shop screens,
// not on the character sheet.
void ShopPanel::itemSelected(const InventoryItemPtr& item) {
    if (!item) return;
    currentInvItem = item;
    card_->setPosition(CARD_AT);
    compare_->setPosition(COMPARE_AT);
    buySkill_->hide();
    card_->setupItemPanel(item);
    if (isShop) display_->setupItemPanel(*item);
    const GladiatorObject* hero = currentPlayer();
    InventoryItemPtr equipped = hero && hero->myInventory ? hero->myInventory->getEquippedItem(*item) : nullptr;
    // The comparison needs a worn counterpart with another name. Picking the worn item, or a
    // second copy of it, hides the comparison card.
    if (equipped && item->itemEquippable && equipped->itemName != item->itemName)
        compare_->setupItemPanel(item, equipped);
    else
        compare_->hide();
}

// Puts the skill panel in the cards' place and remembers the pick. The button shows the word for
// buying, the final price and the star currency's letter; the sketch's file name is built from the
// skill's talent tree.
void ShopPanel::skillSelected(const SkillPtr& skill) {
    if (!skill) return;
    selectedSkill = skill;
    card_->hide();
    compare_->hide();
    skillName_->setText(engine::tr(skill->skillName));
    treeSketch_->setTexturePath("graphics/ui/sketches/talent_trees/sketch_" + skill->talentTree + "_tree.png");
    const std::string letter = ItemPanel::currencyLetter("Star", skill->itemFinalCost);
    buySkillButton_->setText(engine::tr("BUY") + " : " + std::to_string(skill->itemFinalCost) + letter);
    buySkillButton_->setIconPath("graphics/ui/icons/icon_star_coin.png");
    buySkillButton_->set_btn_visible(true);
    buySkill_->show();
}

// The old pick belongs to the side just left, so both cards are hidden and given the new type
// before the next pick fills them. With newPrompt the grid is shown and, in a shop, the keeper
// comments; without it only the exit button goes.
void ShopPanel::shopSwitched(std::string_view panelType, bool newPrompt) {
    card_->hide();
    compare_->hide();
    card_->set_panel_type(panelType);
    compare_->set_panel_type(panelType);
    if (newPrompt) {
        if (isShop) keeper_->sayNewPrompt(panelType);
        grid_->showPanel();
    } else {
        exit_->hide();
    }
}

}  // namespace game
