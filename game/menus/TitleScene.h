#pragma once

// The title screen, where every road of the game begins and ends: the animated big logo with
// its start button, then the main menu (campaign, multiplayer, and the never-shown boss-rush
// and quit buttons), a row of secondary buttons, the credits, patch-notes and social panels,
// the load-game list and, on demand, the new-campaign options and boss-rush panels.

#include "game/framework/BaseScene.h"

#include "engine/core/NodeHandle.h"

#include <functional>
#include <string_view>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class CorvalonIIILogo;
class CreditsPanel;
class PatchNotesPanel;
class SocialPanel;

class TitleScene : public BaseScene {
public:
    static constexpr std::string_view BUTTON_START = "ButtonStart";
    static constexpr std::string_view BUTTON_NEW_GAME = "ButtonNewGame";
    static constexpr std::string_view BUTTON_LOAD_GAME = "ButtonLoadGame";
    static constexpr std::string_view BUTTON_NEW_MULTIPLAYER = "ButtonNewMultiplayer";
    static constexpr std::string_view BUTTON_LOAD_MULTIPLAYER = "ButtonLoadMultiplayer";
    static constexpr std::string_view BUTTON_BOSS_RUSH = "ButtonBossRush";
    static constexpr std::string_view BUTTON_EXIT_GAME = "ButtonExitGame";
    static constexpr std::string_view BUTTON_SETTINGS = "ButtonSettings";
    static constexpr std::string_view BUTTON_CREDITS = "ButtonCredits";
    static constexpr std::string_view BUTTON_PATCH_NOTES = "ButtonPatchNotes";
    static constexpr std::string_view BUTTON_SOCIAL = "ButtonSocial";
    static constexpr std::string_view BUTTON_PRIVACY_POLICY = "ButtonPrivacyPolicy";
    static constexpr std::string_view BUTTON_MERCH = "ButtonMerch";

    static constexpr std::string_view PRIVACY_POLICY_URL = "https://www.quenley.com/privacy";
    static constexpr std::string_view MERCH_URL = "https://www.corvalon.com/shop";
    // When the title animation shows the big logo, in seconds.
    static constexpr double BIG_LOGO_AT = 1.2;

    TitleScene();
    ~TitleScene() override;

    engine::NodeHandle<engine::Node> difficultyInstancePanel;
    engine::NodeHandle<engine::Node> bossRushInstancePanel;
    bool setupGooglePlayServices = false;

    void doSceneReady() override;
    void updatePanels() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    void showTitleIntro();
    void showBigLogo();
    void playYetiSound() {}
    void showMainMenu();
    // Escape closes the load list back to the main menu.
    bool doBack() override;
    void hideMainMenuPanels();
    void showCredits(bool doShow);
    void showPatchNotes(bool doShow);
    void showSocial(bool doShow);
    void doNewGame(bool doStart);
    void doNewGameCancelled();
    void doBossRush() {}
    void doCloseWarning() {}
    engine::Task<> doLoadGame();
    void doAllGladiatorsLoaded();
    void prepareBossRush();
    // Gladiator files in the save folder (the load list's own count when it exists).
    [[nodiscard]] int getMaxGladiators() const;

    // --- parts, for the layout and tests ---
    [[nodiscard]] JEXButton* getButton(std::string_view name) const;
    [[nodiscard]] engine::Node* getMainMenu() const { return mainMenu_; }
    [[nodiscard]] engine::Node* getSecondaryRow() const { return secondaryRow_; }
    [[nodiscard]] engine::Node* getBigLogoGroup() const { return bigLogoGroup_; }
    [[nodiscard]] engine::Label* getVersionLabel() const { return versionLabel_; }
    [[nodiscard]] engine::Label* getInactivityLabel() const { return inactivityLabel_; }
    [[nodiscard]] engine::TextureRect* getSmallLogo() const { return smallLogo_; }
    [[nodiscard]] CreditsPanel* getCreditsPanel() const { return credits_; }
    [[nodiscard]] PatchNotesPanel* getPatchNotesPanel() const { return patchNotes_; }
    [[nodiscard]] SocialPanel* getSocialPanel() const { return social_; }
    [[nodiscard]] engine::Node* getLoadGamePanel() const { return loadGamePanel_; }
    [[nodiscard]] engine::Node* getEmbers() const { return embers_; }

private:
    void buildLayout();
    void buildMainMenu();
    void buildSecondaryRow();
    void layoutSecondaryRow(bool mobilePlace);
    engine::Task<> playTitleScreenAnim();
    void setEmbers(bool on);
    void toggleInfoPanel(engine::Node* panel);
    void openOptionsPanel();
    [[nodiscard]] bool isPartnerMobile() const;

    engine::Node* mainMenu_ = nullptr;
    engine::Node* secondaryRow_ = nullptr;
    engine::Node* bigLogoGroup_ = nullptr;
    CorvalonIIILogo* bigLogo_ = nullptr;
    engine::TextureRect* smallLogo_ = nullptr;
    engine::Label* versionLabel_ = nullptr;
    engine::Label* inactivityLabel_ = nullptr;
    engine::Node* embers_ = nullptr;
    CreditsPanel* credits_ = nullptr;
    PatchNotesPanel* patchNotes_ = nullptr;
    SocialPanel* social_ = nullptr;
    engine::Node* loadGamePanel_ = nullptr;
};

}  // namespace game
