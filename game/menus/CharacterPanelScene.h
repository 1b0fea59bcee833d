#pragma once

// The character sheet: the player's gladiator under its tabs (inventory, vital statistics,
// talents, skills, settings) with the fighter panel standing on it as on the hub. The screen
// holds only the tab logic; each tab is a panel of its own. It opens on the tab named by
// GameData::forceCharacterPanelSection (which it reads and leaves for the shop front to clear)
// or on the inventory. The cheat console's tab shows on mobile builds and in an editor run; EXIT goes back where the player came from, starts a prepared boss rush,
// or, for a gladiator dead for good, ends the game.
//
// Other screens open it by name through toggleCharacterPanel, or on a tab with openOnTab.

#include "game/menus/GameScene.h"

#include "engine/core/TaskSlot.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class CharacterMiniPanel;
class CheatConsolePanel;
class EquipPanel;
class ShopPanel;
class SkillsPanel;
class TalentTreePanel;
class VitalStatsPanel;

class CharacterPanelScene : public GameScene {
public:
    struct panelTypes {
        static constexpr std::string_view PANEL_SETTINGS = "SETTINGS";
        static constexpr std::string_view PANEL_INVENTORY = "INVENTORY";
        static constexpr std::string_view PANEL_VITAL_STATS = "VITAL_STATS";
        static constexpr std::string_view PANEL_TALENTS = "TALENTS";
        static constexpr std::string_view PANEL_SKILLS = "SKILLS";
        static constexpr std::string_view PANEL_ACHIEVEMENTS = "ACHIEVEMENTS";
        static constexpr std::string_view PANEL_CHARACTER = "CHARACTER";
        static constexpr std::string_view PANEL_CHEAT_CONSOLE = "CHEAT_CONSOLE";
    };
    static constexpr std::string_view BACKGROUND = "graphics/backgrounds/character_sheet.png";

    CharacterPanelScene();
    ~CharacterPanelScene() override;

    // Sets the tab to open first and changes to the sheet from the current screen.
    static void openOnTab(std::string_view tab);

    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    void doForcePanelSection(std::string_view forcePanel);
    void hideAllPanels();
    void hideAllButtonsExceptExit();
    void showInventoryPanel();
    void showVitalStats();
    void showtalentTreePanel();
    void showSkillsPanel();
    void doCheatConsole();
    void completeTalentsAdded();

    // The tab whose panel is open ("" for none).
    [[nodiscard]] const std::string& openTab() const { return openTab_; }
    [[nodiscard]] VitalStatsPanel* getVitalStatsPanel() const { return vitalStats_; }
    [[nodiscard]] TalentTreePanel* getTalentTreePanel() const { return talentTree_; }
    [[nodiscard]] SkillsPanel* getSkillsPanel() const { return skills_; }
    [[nodiscard]] engine::Node* getInventoryPanel() const;
    [[nodiscard]] ShopPanel* getShopPanel() const { return inventory_; }
    [[nodiscard]] EquipPanel* getEquipPanel() const { return equip_; }
    [[nodiscard]] CheatConsolePanel* getCheatConsole() const { return console_; }
    [[nodiscard]] JEXButton* getTabButton(std::string_view buttonName) const;
    [[nodiscard]] engine::Node* getTabBar() const { return tabBar_; }

private:
    void buildLayout();
    void exitSheet();
    [[nodiscard]] CharacterMiniPanel* miniPanel() const;

    engine::TextureRect* backdrop_ = nullptr;
    engine::Control* tabBar_ = nullptr;
    ShopPanel* inventory_ = nullptr;
    EquipPanel* equip_ = nullptr;
    VitalStatsPanel* vitalStats_ = nullptr;
    TalentTreePanel* talentTree_ = nullptr;
    SkillsPanel* skills_ = nullptr;
    CheatConsolePanel* console_ = nullptr;
    std::string openTab_;
    bool listeningToTalents_ = false;
    engine::TaskSlot leave_;
};

}  // namespace game
