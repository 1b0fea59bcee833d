#pragma once

// The grand champion's entrance before its fight: fire bursts beat like drums, the champion
// jumps down from its balcony, lands, roars a war cry and its taunt, the announcer calls its
// name under a big header, a wall of fire rises and CONTINUE leads to the versus screen. The
// timeline "LocalChampionIntro" calls the steps below at set moments.
//
// Node tree: "Background", "LocalChampionIntro" ("DiamondsBG", "ChampionGladiator",
// "GrandChampionText" with "RomanNumeral" and "Champion", "Timer" is the burst timer),
// "Overlay" ("DiamondsFG", "Firebursts" with "FireBurst1".."8", "Firewall", "ChampionQuote",
// "DescriptionBubble"), "UILayer" ("BigHeader", "ButtonToBattle"), "AnimationPlayer".

#include "game/menus/GameScene.h"

#include "engine/anim/MethodTarget.h"
#include "engine/core/TaskSlot.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Label;
class Node2D;
class Sprite;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class BigHeader;
class Gladiator;
class GladiatorObject;

class LocalChampionIntroScene : public GameScene, public engine::MethodTarget {
public:
    static constexpr std::string_view BTN_TO_BATTLE = "ButtonToBattle";
    static constexpr double BURST_INTERVAL = 0.5375;
    static constexpr int BURSTS = 8;
    // The timeline's moments.
    static constexpr double WALK_OUT_AT = 1.0;
    static constexpr double LANDED_AT = 1.8;
    static constexpr double HEADER_AT = 2.4;
    static constexpr double TAUNT_AT = 3.0;
    static constexpr double TAUNT2_AT = 3.4;
    static constexpr double TAUNT3_AT = 4.4;
    static constexpr double HIDE_HEADER_AT = 5.6;
    static constexpr double FIRE_WALL_AT = 5.8;
    static constexpr double BUTTON_AT = 6.2;
    static constexpr double INTRO_LENGTH = 6.5;

    LocalChampionIntroScene();
    ~LocalChampionIntroScene() override;

    Gladiator* championGladiator = nullptr;
    int bursts = 0;
    int chapter = 1;
    int championID = 0;
    std::string champName;
    bool musicStarted = false;
    // The champion's record could not be read: the entrance leads back to the tower.
    bool refused = false;

    // The announcer's key for a display name: lower case, every blank removed.
    [[nodiscard]] static std::string announcerKey(std::string_view displayName);
    // A champion's key comes from its English name: the recordings are keyed so in every language.
    [[nodiscard]] static std::string announcerKey(const GladiatorObject& champion);

    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    bool callMethod(std::string_view method, const engine::Json& args) override;

    void setupLocalChampion();
    engine::Task<> beginLocalChampionIntro();
    void doFireBurst();
    void endChampionIntro();

    // --- the timeline's steps ---
    void beginFirebursts();
    void beginChampionWalkOut();
    void doChampionLanded();
    void showChampionHeader();
    void doChampionTauntPose();
    void doChampionTauntPose2();
    void doChampionTauntPose3();
    void hideBigHeader();
    void doFireWall();
    void allowBattleButton();

    [[nodiscard]] engine::AnimationPlayer* introPlayer() const { return intro_; }
    [[nodiscard]] BigHeader* header() const { return header_; }
    [[nodiscard]] JEXButton* battleButton() const { return toBattle_; }
    [[nodiscard]] engine::Label* quote() const { return quote_; }
    [[nodiscard]] engine::Sprite* firewall() const { return firewall_; }
    [[nodiscard]] bool burstTimerRunning() const;

private:
    void buildLayout();
    void buildTimeline();
    void startChampionMusic();
    engine::Task<> startEntrance();
    engine::Task<> burst(int n);

    engine::TextureRect* numeral_ = nullptr;
    engine::Label* championText_ = nullptr;
    engine::Label* quote_ = nullptr;
    engine::Label* bubble_ = nullptr;
    engine::Node* burstsNode_ = nullptr;
    engine::Node* diamondsBG_ = nullptr;
    engine::Node* diamondsFG_ = nullptr;
    engine::Sprite* firewall_ = nullptr;
    BigHeader* header_ = nullptr;
    JEXButton* toBattle_ = nullptr;
    engine::AnimationPlayer* intro_ = nullptr;
    std::shared_ptr<engine::Timer> burstTimer_;
    bool leaving_ = false;
    engine::TaskSlot start_;
};

}  // namespace game
