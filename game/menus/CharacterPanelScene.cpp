/*
 * Runs the character sheet as a tab bar over panels that are built once in the constructor and
 * from then on only shown or hidden. A press arrives in onButtonPressed, which closes what is open
 * and calls the show method of the tab; that method shows its panel, refreshes it and notes the
 * tab in openTab_. doGameSceneReady opens the first panel the same way, from the section stored in
 * the game data. A talent reset locks the player on its tab until the talentAdded signal arrives,
 * after which EXIT is the way on.
 */
#include "game/menus/CharacterPanelScene.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/CheatConsolePanel.h"
#include "game/panels/EquipPanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/SkillsPanel.h"
#include "game/panels/TalentTreePanel.h"
#include "game/panels/VitalStatsPanel.h"
#include "game/tomes/GameModes.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

using T = CharacterPanelScene::panelTypes;

struct TabButton {
    // Also the name that onButtonPressed and getTabButton compare with, so a change here must be
    // made there too.
    const char* name;
    const char* icon;  // "" for none
    float width;
};

// In drawing order along the bar; the hidden ones keep their place out of the row.
constexpr std::array<TabButton, 7> ROW = {{
    {"ButtonInventory", "tab_inventory", 128},
    {"ButtonVitalStats", "tab_vital_stats", 128},
    {"ButtonTalents", "tab_talents", 118},
    {"ButtonSkills", "tab_skills", 112},
    {"ButtonSettings", "tab_settings", 118},
    {"ButtonCheatConsole", "tab_cheat_console", 112},
    {"ButtonDone", "tab_exit", 86},
}};
// These are built although they stay hidden, because doGameSceneReady looks two of them up and
// uses the result without a null check.
constexpr std::array<const char*, 3> HIDDEN = {"ButtonLeaderboards", "ButtonAchievements", "ButtonCharacter"};
constexpr float BAR_X = 452;
constexpr float BAR_Y = 30;
constexpr float TAB_H = 64;
constexpr float TAB_GAP = 6;

}  // namespace

CharacterPanelScene::CharacterPanelScene()
    : GameScene(std::string(SceneNames::CHARACTER_PANEL_SCENE), std::string(SceneNames::CHARACTER_PANEL_SCENE)) {
    buildLayout();
}

CharacterPanelScene::~CharacterPanelScene() = default;

// The section must be stored before the change of scene, since the sheet reads it when it becomes
// ready. With no game there is nowhere to store it, and the sheet opens on the inventory.
void CharacterPanelScene::openOnTab(std::string_view tab) {
    if (GameData* game = currentGame()) game->forceCharacterPanelSection = std::string(tab);
    Transition::get().transition_to(SceneNames::CHARACTER_PANEL_SCENE, 3, false);
}

void CharacterPanelScene::buildLayout() {
    backdrop_ = PanelKit::picture(this, "Background", {{0, 0}, {1280, 720}}, BACKGROUND);
    backdrop_->setStretchMode(engine::StretchMode::SCALE);
    backdrop_->setMouseFilter(engine::MouseFilter::IGNORE);

    vitalStats_ = addChild(std::make_unique<VitalStatsPanel>());
    talentTree_ = addChild(std::make_unique<TalentTreePanel>());
    skills_ = addChild(std::make_unique<SkillsPanel>());

    tabBar_ = createChild<engine::Control>("TabBar");
    tabBar_->setRect({{BAR_X, BAR_Y}, {1280 - BAR_X - 12, TAB_H}});
    tabBar_->setMouseFilter(engine::MouseFilter::IGNORE);
    float x = 0;
    for (const TabButton& tab : ROW) {
        // Each tab starts where the last one ended plus the gap: the first at 0, the second at 128
        // + 6 = 134, the third at 268.
        JEXButton* b = PanelKit::button(tabBar_, sceneName, tab.name, {{x, 0}, {tab.width, TAB_H}}, 14);
        b->setIconPath("graphics/ui/icons/sheet/" + std::string(tab.icon) + ".png");
        // Centres the icon above the label: on a tab 128 wide it spans x 48 to 80 and y 4 to 36,
        // and the label takes y 36 to 62 of the 64.
        if (engine::TextureRect* icon = b->getIcon()) icon->setRect({{tab.width / 2 - 16, 4}, {32, 32}});
        if (engine::Label* label = b->getLabel()) {
            label->setRect({{2, 36}, {tab.width - 4, 26}});
            label->setVerticalAlignment(engine::VAlign::CENTER);
        }
        // The cheat console's place stays in the row even while its button is hidden.
        x += tab.width + TAB_GAP;
    }
    for (const char* name : HIDDEN) PanelKit::button(tabBar_, sceneName, name, {{0, 0}, {1, 1}}, 14)->hide();

    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    // The shop front in inventory mode; the item cards find it at UILayer/ShopPanel.
    inventory_ = ui->addChild(std::make_unique<ShopPanel>());
    // A little smaller and lower than on the hub, below the band of the fighter panel and tabs.
    inventory_->setPosition({10, 20});
    inventory_->setScale({0.97f, 0.97f});
    equip_ = ui->addChild(std::make_unique<EquipPanel>());
    // Right of the item card, which stands beside the backpack.
    equip_->setPosition({1046, 196});
    equip_->setScale({0.74f, 0.74f});
    equip_->hide();
    console_ = ui->addChild(std::make_unique<CheatConsolePanel>());
    // The callback holds a pointer to this scene, so the console must not outlive it.
    console_->relightScene = [this] { setupSceneLights(); };
    // A little smaller than on the hub, so it keeps to the band above the tabs' panels.
    ui->addChild(makeWorldMiniPanel({8, 4}, 0.78f));
}

// Null when the scene has no fighter panel or the node is of another type, so callers test the
// result.
CharacterMiniPanel* CharacterPanelScene::miniPanel() const {
    return dynamic_cast<CharacterMiniPanel*>(getCharacterMiniPanelNode());
}

// Searches the bar's direct children, hidden ones included, by buttonName; an unknown name gives
// null.
JEXButton* CharacterPanelScene::getTabButton(std::string_view buttonName) const {
    for (engine::Node* node : tabBar_->getChildren())
        if (auto* b = dynamic_cast<JEXButton*>(node); b != nullptr && b->buttonName == buttonName) return b;
    return nullptr;
}

// Defined here and not in the header, where ShopPanel is only declared and the compiler can't yet
// convert it to a Node.
engine::Node* CharacterPanelScene::getInventoryPanel() const { return inventory_; }

void CharacterPanelScene::doGameSceneReady() {
    // No day or night tint over the sheet.
    if (engine::Node* tint = findChild("DayNightModulator")) tint->hide();
    getTabButton("ButtonInventory")->setText(engine::tr("INVENTORY"));
    getTabButton("ButtonVitalStats")->setText(engine::tr("VITAL_STATS"));
    getTabButton("ButtonTalents")->setText(engine::tr("TALENTS"));
    getTabButton("ButtonSkills")->setText(engine::tr("SKILLS"));
    getTabButton("ButtonSettings")->setText(engine::tr("SETTINGS"));
    getTabButton("ButtonCheatConsole")->setText(engine::tr("CHEAT_CONSOLE"));
    getTabButton("ButtonDone")->setText(engine::tr("EXIT"));
    getTabButton("ButtonLeaderboards")->setText(engine::tr("LEADERBOARDS"));
    getTabButton("ButtonAchievements")->setText(engine::tr("ACHIEVEMENTS"));
    if (CharacterMiniPanel* mini = miniPanel()) {
        if (JEXButton* info = mini->getInfoButton()) info->show();
    }
    // The cheat console's tab needs a mobile build or an editor run, and QUORVEL hides it in both
    // cases.
    const GlobalVars& gv = GlobalVars::get();
    // Our desktop build shows it in an editor run, so a developer can reach it there too.
    getTabButton("ButtonCheatConsole")
        ->setVisible((GameBuilds::isMobile(gv.gameBuild) || gv.editorRun) && !gv.QUORVEL);
    // Must come before the first panel is opened: the show methods close nothing themselves, and
    // this call also clears openTab_.
    hideAllPanels();
    getTabButton("ButtonLeaderboards")->hide();
    getTabButton("ButtonAchievements")->hide();
    const GameData* game = currentGame();
    if (game != nullptr && !game->forceCharacterPanelSection.empty())
        doForcePanelSection(game->forceCharacterPanelSection);
    else
        showInventoryPanel();
}

// Opens a panel without closing others, so the caller hides them first. SETTINGS toggles the
// settings panel and leaves openTab_ empty; a name with no branch here opens nothing.
void CharacterPanelScene::doForcePanelSection(std::string_view forcePanel) {
    if (forcePanel == T::PANEL_VITAL_STATS)
        showVitalStats();
    else if (forcePanel == T::PANEL_SETTINGS)
        GlobalVars::get().toggleSettingsPanel();
    else if (forcePanel == T::PANEL_INVENTORY)
        showInventoryPanel();
    else if (forcePanel == T::PANEL_TALENTS)
        showtalentTreePanel();
    else if (forcePanel == T::PANEL_SKILLS)
        showSkillsPanel();
}

// The settings panel is not among these, as GlobalVars toggles it separately.
void CharacterPanelScene::hideAllPanels() {
    openTab_.clear();
    togglePanel(vitalStats_, false);
    togglePanel(talentTree_, false);
    togglePanel(skills_, false);
    togglePanel(inventory_, false);
    togglePanel(equip_, false);
    togglePanel(console_, false);
}

void CharacterPanelScene::hideAllButtonsExceptExit() {
    for (engine::Node* node : tabBar_->getChildren())
        if (auto* b = dynamic_cast<JEXButton*>(node); b != nullptr && b->buttonName != "ButtonDone") b->hide();
}

// The inventory tab is the one that opens two panels, the backpack and the equipment, and
// hideAllPanels closes both.
void CharacterPanelScene::showInventoryPanel() {
    togglePanel(inventory_, true);
    inventory_->showCharacterInventory();
    // The fighter panel shows the purse here; the shop's own would lie over the tabs.
    if (engine::Node* purse = inventory_->findChild("Purse", false)) purse->hide();
    togglePanel(equip_, true);
    equip_->updatePanels();
    equip_->scaleGladiator();
    openTab_ = std::string(T::PANEL_INVENTORY);
}

void CharacterPanelScene::showVitalStats() {
    togglePanel(vitalStats_, true);
    vitalStats_->showPanel();
    openTab_ = std::string(T::PANEL_VITAL_STATS);
}

void CharacterPanelScene::showtalentTreePanel() {
    // In a reset the fighter panel is disabled and the tab bar hidden, EXIT with it, so the player
    // can't leave by the bar before completeTalentsAdded gives both back.
    if (talentTree_->isResetTalentsPanel) {
        // Opening the tab twice in one reset must not connect twice, or completeTalentsAdded would
        // run twice for one signal. The connection ends after its first signal, and the flag is
        // cleared there so that a later reset can connect again.
        if (!listeningToTalents_) {
            listeningToTalents_ = true;
            SignalManager::get().talentAdded.connect(tracker(), [this] { completeTalentsAdded(); },
                                                     engine::ConnectFlags::ONE_SHOT);
        }
        if (CharacterMiniPanel* mini = miniPanel()) mini->set_panel_enabled(false);
        tabBar_->hide();
    }
    togglePanel(talentTree_, true);
    // The tree is chosen before the panel is shown.
    talentTree_->selectCurrentTree();
    talentTree_->showPanel();
    openTab_ = std::string(T::PANEL_TALENTS);
}

void CharacterPanelScene::showSkillsPanel() {
    togglePanel(skills_, true);
    skills_->showPanel();
    openTab_ = std::string(T::PANEL_SKILLS);
}

void CharacterPanelScene::doCheatConsole() {
    togglePanel(console_, true);
    console_->prepareConsole();
    openTab_ = std::string(T::PANEL_CHEAT_CONSOLE);
}

// Ends the lock set by showtalentTreePanel. The talent panel stays open and openTab_ keeps its
// value.
void CharacterPanelScene::completeTalentsAdded() {
    listeningToTalents_ = false;
    if (GameData* game = currentGame(); game != nullptr && game->myGladiatorObject) {
        GladiatorObject& g = *game->myGladiatorObject;
        // The items are re-equipped before the stats are updated, so the update works from the
        // equipment as it then stands.
        if (g.myInventory) g.myInventory->reequipEnchantedItems();
        g.updateGladiatorStats();
    }
    if (CharacterMiniPanel* mini = miniPanel()) mini->set_panel_enabled(true);
    tabBar_->show();
    // The reset is spent: the way on is EXIT.
    hideAllButtonsExceptExit();
}

void CharacterPanelScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    // Settings open over the current tab, so its panel and openTab_ stay as they are. Any other
    // press closes everything first, even on the tab already open, which is then shown and
    // refreshed again.
    if (bName != "ButtonSettings") hideAllPanels();
    if (bName == "ButtonInventory")
        showInventoryPanel();
    else if (bName == "ButtonVitalStats")
        showVitalStats();
    else if (bName == "ButtonTalents")
        showtalentTreePanel();
    else if (bName == "ButtonSkills")
        showSkillsPanel();
    else if (bName == "ButtonSettings")
        GlobalVars::get().toggleSettingsPanel();
    else if (bName == "ButtonCheatConsole")
        doCheatConsole();
    else if (bName == "ButtonDone")
        exitSheet();
}

// The order of the tests matters: a boss rush is set up before a permanent death is looked at, and
// the plain way back is left for when neither applies or there is no game.
void CharacterPanelScene::exitSheet() {
    GameData* game = currentGame();
    if (GameModes::get().isBossRush() && game != nullptr) {
        game->setupBossRush(false, true);
        return;
    }
    // Both flags are needed: a death recorded without permadeath mode still takes the normal way
    // back.
    if (game != nullptr && game->permadeathMode && game->characterDiedForever) {
        leave_.run(doQuitToTitleScreen());
        return;
    }
    leave_.run(toggleCharacterPanel());
}

}  // namespace game
