#pragma once

// The versus screen between choosing an opponent and the arena: the arena's portrait behind the
// two fighters standing face to face, a header with both names, the head-to-head crest, each
// side's taunt in a speech bubble, and READY and EXIT. Its intro timeline ("BattleIntro") calls
// the screen's entry points at set moments; READY runs the timeline back and opens the arena.
//
// Slots: the player fills the hero slots (left), except when the player was challenged in a
// multiplayer duel: then every pair is swapped, so both machines show the challenger on the left.
// `heroGladiator` and `speechBubbleHero` are always the player's own rig and bubble.
//
// Node tree: "BackgroundImage", "BattleIntro" ("Gladiators/HeroGladiator", "EnemyGladiator",
// "Firewall"), "AnimationPlayer" ("BattleIntro"), "UILayer" ("EnergyBlast", "ButtonToBattle",
// "ButtonExit", "ColorRect", "EnemyReadyLight" with "EnemyReadyFG", "bIcon", "Label",
// "VersusHeader", "HeadToHeadCrest", "SpeechBubbles" with "SpeechBubbleHero",
// "SpeechBubbleEnemy" and "Dialogue").

#include "game/menus/GameScene.h"
#include "game/net/ServerScreens.h"

#include "engine/anim/MethodTarget.h"
#include "engine/core/TaskSlot.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationPlayer;
class Node2D;
class Sprite;
class TextureRect;
}  // namespace engine

namespace game {

class Dialogue;
class Gladiator;
class GladiatorObject;
class HeadToHeadCrest;
class VersusHeader;

class BattleIntroScene : public GameScene, public engine::MethodTarget, public ServerVersus {
public:
    static constexpr std::string_view BTN_TO_BATTLE = "ButtonToBattle";
    static constexpr std::string_view BTN_EXIT = "ButtonExit";
    // Where the forced end starts running the timeline back from, and how fast.
    static constexpr double END_FROM = 2.0;
    static constexpr double END_SPEED = 2.0;

    BattleIntroScene();
    ~BattleIntroScene() override;

    bool isMultiplayer = false;
    Gladiator* heroGladiator = nullptr;
    Gladiator* enemyGladiator = nullptr;
    bool headerShown = false;
    engine::TextureRect* speechBubbleHero = nullptr;
    engine::TextureRect* speechBubbleEnemy = nullptr;
    bool endIntroAlready = false;
    bool isSurvivalBattle = false;
    Dialogue* dialogue = nullptr;
    bool syncWarningShown = false;
    int sCounter = 0;

    void doGameSceneReady() override;
    void prepareEnemyLight(bool enemyReady) override;
    void showButtons(bool show);

    // --- entry points of the intro timeline ---
    void doEnergyBlastAnim();
    void doShowHeadToHeadCrest();
    void doGladiatorsTalk();
    void doHeroSpeech();
    void doEnemySpeech();
    void endBattleSpeeches();
    void say(const std::vector<std::string>& message, engine::Node* whichSpeechBubble);
    void doEndBattleIntro() {}

    void doShowCharacterNames(bool forceOathbreaker = false);
    // Ends the screen once and opens the arena.
    void doForceEndBattleIntro() override;
    void doExitChosen();

    // --- online play (BattleIntroOnline.cpp) ---
    // The start checks of an online fight: the same account on both sides, a record that
    // fails the integrity check, a side with no weapon.
    void doOnlineStartChecks();
    void doChallengeCancelled();
    void doCannotConnect();
    void doCannotSync(std::string_view reason);
    void doCannotSyncMinVersion();
    void doCloseCannotSync() {}
    // The integrity poll: every 121 drawn frames in online play, until a refusal is shown.
    void pollIntegrity();
    // Against a person: READY is disabled and the server told.
    void pressReadyOnline();

    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    bool callMethod(std::string_view method, const engine::Json& args) override;
    void process(double delta) override;

    // --- parts, for the tests and the screenshots ---
    [[nodiscard]] JEXButton* readyButton() const { return ready_; }
    [[nodiscard]] JEXButton* exitButton() const { return exit_; }
    [[nodiscard]] VersusHeader* header() const { return header_; }
    [[nodiscard]] HeadToHeadCrest* crest() const { return crest_; }
    [[nodiscard]] engine::AnimationPlayer* introPlayer() const { return intro_; }
    [[nodiscard]] engine::Sprite* firewall() const { return firewall_; }
    [[nodiscard]] engine::Sprite* energyBlast() const { return energyBlast_; }
    [[nodiscard]] engine::Node* enemyReadyLight() const;
    [[nodiscard]] const std::string& backgroundPath() const { return backgroundPath_; }
    [[nodiscard]] engine::TextureRect* background() const { return background_; }
    // The arena portrait is one picture for every hour; the screen lights it by the hour the
    // fight is at (the cellars keep their own light).
    [[nodiscard]] static engine::Color backdropLight(int hour, const ArenaData& arena);
    // The rig in the left (hero) slot and in the right one.
    [[nodiscard]] Gladiator* slotRig(bool left) const;

private:
    void buildScene();
    void buildIntroTimeline(engine::Color backdrop = {1, 1, 1, 1});
    [[nodiscard]] bool isChampion() const;
    // The player is the challenged side of a multiplayer duel: every pair is shown swapped.
    [[nodiscard]] bool challenged() const;
    void speak(engine::TextureRect* bubble, Gladiator* rig, const std::shared_ptr<GladiatorObject>& record);
    engine::Task<> leaveForArena();

    engine::TextureRect* background_ = nullptr;
    engine::AnimationPlayer* intro_ = nullptr;
    engine::Sprite* firewall_ = nullptr;
    engine::Sprite* energyBlast_ = nullptr;
    JEXButton* ready_ = nullptr;
    JEXButton* exit_ = nullptr;
    VersusHeader* header_ = nullptr;
    HeadToHeadCrest* crest_ = nullptr;
    engine::Control* bubbles_ = nullptr;
    std::string backgroundPath_;
    engine::TaskSlot leaving_;
};

}  // namespace game
