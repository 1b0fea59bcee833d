#pragma once

// The town hub of a campaign day: the town by day or night, the column of shopkeepers and
// roads out (arena, champion portal, campfire), a manual save, the new-day panel and the
// clock. Screens that are not built yet are refused by the screen change, and the hub
// stays usable.

#include "game/menus/GameScene.h"

#include "engine/anim/MethodTarget.h"
#include "engine/core/TaskSlot.h"
#include "engine/ui/Control.h"

#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class DoomsdayClock;
class ShopPanel;

class BattleCaravanScene : public GameScene, public engine::MethodTarget {
public:
    BattleCaravanScene();
    ~BattleCaravanScene() override;

    bool finalBattleState = false;
    int ambienceCountdown = 0;

    void doStartSpecials() override;
    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void process(double delta) override;
    // The screen's animations end by calling back here.
    bool callMethod(std::string_view method, const engine::Json& args) override;

    void setupHubBackdrop();
    void setupButtons();
    void setupNewDayPanel();
    void showNewDayPanel();
    void doShowNewDayPanelComplete();
    void showButtons(bool doShow);
    // End of "FadeInButtons": the column, the save button and the interface become visible.
    void continueShowButtons();
    // End of "SavingGame": the save button is usable again and the column comes back.
    void showManualSaveButtonAgain();
    void doCheckLevelUpButton();
    // The shop front's two signals: a keeper was bound; the panel closed.
    void shopEntered();
    void shopExited();

    [[nodiscard]] engine::Control* getButtonsContainer() const { return buttons_; }
    [[nodiscard]] engine::Node* getNewDayPanel() const { return newDayPanel_; }
    [[nodiscard]] JEXButton* getSaveButton() const { return save_; }
    [[nodiscard]] DoomsdayClock* getDoomsdayClock() const { return clock_; }
    [[nodiscard]] ShopPanel* getShopPanel() const { return shop_; }
    // "FadeInButtons" / "FadeOutButtons"; "ButtonsAppear"; "SavingGame"; "ShowNewDayPanel".
    [[nodiscard]] engine::AnimationPlayer* getScreenAnimations() const { return screenPlayer_; }
    [[nodiscard]] engine::AnimationPlayer* getButtonsAnimations() const { return buttonsPlayer_; }
    [[nodiscard]] engine::AnimationPlayer* getManualSaveAnimations() const { return savePlayer_; }
    [[nodiscard]] engine::AnimationPlayer* getNewDayAnimations() const { return newDayPlayer_; }
    [[nodiscard]] const std::string& skyPath() const { return skyPath_; }
    [[nodiscard]] const std::string& groundPath() const { return groundPath_; }
    // Completed manual saves and whether the last one was written.
    int manualSaves = 0;
    bool lastManualSaveWritten = false;

private:
    void buildLayout();
    void buildAnimations();
    engine::Task<> doBattleCaravanReady();
    // A champion being authored (both developer flags) is saved 2 s after arriving, with its
    // portrait, as its own champion record.
    engine::Task<> saveAuthoredChampion();
    engine::Task<> checkIsNewDay();
    engine::Task<> doLeave(std::string_view target, int fadeSpeed = 2);
    engine::Task<> doManualSave();
    void playAmbienceSound();

    engine::TextureRect* sky_ = nullptr;
    engine::TextureRect* ground_ = nullptr;
    engine::Node* ui_ = nullptr;
    engine::Control* buttons_ = nullptr;
    engine::Node* newDayPanel_ = nullptr;
    engine::TextureRect* arenaPortrait_ = nullptr;
    engine::Node* festivalPanel_ = nullptr;
    DoomsdayClock* clock_ = nullptr;
    ShopPanel* shop_ = nullptr;
    JEXButton* save_ = nullptr;
    JEXButton* campfire_ = nullptr;
    JEXButton* portal_ = nullptr;
    engine::AnimationPlayer* screenPlayer_ = nullptr;
    engine::AnimationPlayer* buttonsPlayer_ = nullptr;
    engine::AnimationPlayer* savePlayer_ = nullptr;
    engine::AnimationPlayer* newDayPlayer_ = nullptr;
    std::string skyPath_;
    std::string groundPath_;
    int watchdogFrames_ = 0;
    engine::TaskSlot sequence_;
    engine::TaskSlot road_;
    engine::TaskSlot authoring_;
};

}  // namespace game
