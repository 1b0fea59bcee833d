#pragma once

// The screen after a grand champion falls: the victory is recorded, the champion hailed, two
// of up to five rewards chosen, the chapter's story closed, and the portal leads to the next
// chapter's title card, or after the last champion to the ending.
//
// Node tree: "FXCanvas/GrandChampionDefeated", "UILayer" ("BigHeader", "RewardsPanel",
// "PortalScene" with "Portal" and "ChapterTextBox" with "Label", "Dialogue", "ButtonPortal"),
// "AnimationPlayer" ("SkyZoomIn").

#include "game/menus/GameScene.h"
#include "game/globals/RewardEntry.h"

#include "engine/core/TaskSlot.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationPlayer;
class TextureRect;
}  // namespace engine

namespace game {

class BigHeader;
class Dialogue;
class GladiatorObject;
class RewardsPanel;

class ChampionDefeatedScene : public GameScene {
public:
    static constexpr std::string_view BTN_PORTAL = "ButtonPortal";
    static constexpr double REWARDS_DELAY = 2.0;

    // What the rules offer for a beaten champion, in the order the panel receives them.
    struct RewardRules {
        bool playerIsAutomaton = false;
        bool mobile = false;
        bool partner = false;
    };

    ChampionDefeatedScene();
    ~ChampionDefeatedScene() override;

    bool wonGame = false;
    std::string mainText;
    std::string subText;
    // The chapter whose champion fell (the chapter goes up only at the portal).
    int chapter = 1;

    // The champion's item entries thinned (one potion, weapons and armour one each, no common
    // armour, no armour at all for an automaton), then gold, stars and a statistic point in
    // random order.
    [[nodiscard]] static std::vector<RewardEntry> championRewards(GladiatorObject& champion, const RewardRules& rules);
    // The chapter's closing text for a spared or slain champion.
    [[nodiscard]] static std::string chapterText(int chapter, bool spared);

    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void setupChampionRewards();
    void doRewardsComplete();
    void doPreEndScene();
    void doShowPortal();
    void doEndScene();

    [[nodiscard]] RewardsPanel* rewardsPanel() const { return rewards_; }
    [[nodiscard]] BigHeader* header() const { return header_; }
    [[nodiscard]] engine::Node* portalScene() const { return portal_; }
    [[nodiscard]] JEXButton* portalButton() const { return portalButton_; }
    [[nodiscard]] const std::string& typedChapterText() const { return chapterText_; }

private:
    void buildLayout();
    engine::Task<> start();
    engine::Task<> preEnd();
    engine::Task<> showPortalButton();

    engine::TextureRect* backdrop_ = nullptr;
    BigHeader* header_ = nullptr;
    RewardsPanel* rewards_ = nullptr;
    engine::Node* portal_ = nullptr;
    engine::Node* textBox_ = nullptr;
    Dialogue* dialogue_ = nullptr;
    JEXButton* portalButton_ = nullptr;
    engine::AnimationPlayer* anim_ = nullptr;
    std::string chapterText_;
    bool closing_ = false;
    bool leaving_ = false;
    engine::TaskSlot start_;
    engine::TaskSlot close_;
    engine::TaskSlot button_;
};

}  // namespace game
