#pragma once

// The base of the in-game screens (hub, arena, fight selector, campfire, cutscenes, character
// panel screen, lobby, ...). On top of BaseScene it brings the character mini panel, the arena
// record of the current location, scene lights and weather, saving the player's gladiator and
// the switch to and from the character panel screen.
//
// Its screens carry a UILayer (holding the CharacterMiniPanel), a BlackImage cover, an FXCanvas,
// a DayNightModulator and lights in the group "lights"; each part is optional here, so a screen
// built before its parts exist still starts.

#include "game/framework/BaseScene.h"
#include "game/framework/PanelInterfaces.h"
#include "game/globals/ArenaData.h"

#include "engine/core/Json.h"
#include "engine/core/TaskSlot.h"

#include <string_view>

#include <memory>

namespace game {

class CharacterMiniPanel;

class GameScene : public BaseScene, public CharacterPanelHost {
public:
    explicit GameScene(std::string sceneName, std::string nodeName = {});
    ~GameScene() override;

    // --- options set per screen ---
    bool canShowCharacterMiniPanel = true;
    bool canShowBonusStars = false;
    bool canShowLights = false;
    bool weatherOn = false;
    bool isArena = false;
    ArenaData arenaData;
    engine::NodeHandle<engine::Node> daysRemainingPanel;

    // --- hooks ---
    // The in-game screen's own set-up, run from doSceneReady.
    virtual void doGameSceneReady() {}
    virtual void doDaysRemainingComplete() {}
    virtual void beginBlur(double blurTime = 0.1) { (void)blurTime; }
    virtual void endBlur(double blurTime = 0.25) { (void)blurTime; }

    void doSceneReady() override;

    // --- operations ---
    void showCharacterMiniPanel();
    void hideCharacterMiniPanel();
    void setupSceneLights();
    void showSceneLights(bool showLights, bool force = false);
    // Saves the player's gladiator: true when it was written or deliberately skipped (automatic
    // saving off, developer mode), false when the write failed (with an error toast).
    engine::Task<bool> doSaveGladiator(bool overrideSave = false);
    engine::Task<bool> doManualSaveGladiator();
    engine::Task<> toggleCharacterPanel() override;
    // The road of every action that costs hours (a shop visit, the fight selector's exit, the
    // portal, ...). A road to a screen that is not built is refused and costs nothing; otherwise
    // the hours are spent and, when they end the day, the hero goes to the campfire (the
    // level-up night when one is due) instead of `next`. An empty `next` stays on this screen.
    // Answers false when refused.
    bool spendHoursThenGo(int hours, std::string_view next = {}, double fadeTime = 2);
    // The day's end: after a save, the level-up night when one is due, else the campfire.
    engine::Task<> doCampfireRoad();
    [[nodiscard]] bool checkInDoomtrek() const;
    void doShowDaysRemainingPanel();

    // The fighter panel of the world screens (portrait, purse, summary and the info button that
    // opens the character sheet), for a screen's UILayer.
    [[nodiscard]] static std::unique_ptr<CharacterMiniPanel> makeWorldMiniPanel(engine::Vec2 at, float scale = 1);

    // The mini panel node inside UILayer.
    [[nodiscard]] engine::Node* getCharacterMiniPanelNode() const;

private:
    engine::Task<bool> writePlayerSave();
    engine::TaskSlot dayEndRoad_;
};

}  // namespace game
