#pragma once

// The panel that closes a battle: it works out the gold, experience and stars of the fight,
// shows the result, the reward line, the alignment shift of the spare-or-slay choice and the
// experience bar, grants the rewards and sends a beaten player to sleep. The arena screen
// holds it hidden and calls setupPanel once the battle's end has been decided.
//
// The reward arithmetic is a pure function (computeRewards) of the facts gathered from the two
// records, so it can be checked row by row; setupPanel gathers, displays and grants.
//
// Node tree: "EBP" (the paper panel) with "OrganizerBot", "MainText", "XPBar" (with "Fill" and
// "StatText") and "NinePatchSmallPaperPanel" ("AlignmentIcon", "AlignmentText", "SubText");
// "NinePatchRoyalBlueHeaderPanel" with "Label"; "MoneyPanel" and "StarsPanel" (each "Icon" and
// "Amount"; the stars panel also "PeoplesChampion"); "AlwaysSpareOrKillPanel" with
// "AlwaysSpareOrKillText"; the toggle "ButtonAlwaysSpareOrKill" with its picture "bIcon".

#include "game/framework/BaseScene.h"

#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ColorRect;
class Label;
class Panel;
class TextureRect;
}  // namespace engine

namespace game {

class Gladiator;
class GladiatorObject;
struct ArenaData;

class EndBattlePanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "EndBattlePanel";
    static constexpr std::string_view BUTTON_ALWAYS = "ButtonAlwaysSpareOrKill";
    static constexpr std::int64_t GOLD_CAP = 500000;
    static constexpr std::int64_t MIN_WIN_GOLD = 10;

    // What the rewards of one battle are worked out from.
    struct RewardFacts {
        bool playerWon = false;
        bool training = false;
        bool simulacrum = false;
        bool stalemate = false;
        bool timeLimitRule = false;  // the day's rules hold a time limit
        bool multiplayer = false;    // bot fights included
        bool botFight = false;
        bool mobile = false;
        bool spared = false;
        bool loserIsArenaChampion = false;
        bool forfeitedXP = false;  // the shown record gave its experience away
        std::int64_t winnerLevel = 1;
        std::int64_t loserLevel = 1;
        std::int64_t winnerNextXP = 0;
        double winnerPurse = 0;  // the winner's purse for the loser's power score
        double winXP = 0;        // the winner's experience for the loser's power score
        bool winnerCanLevelUp = false;
        std::int64_t peoplesChampion = 0;  // the winner's talent level
        double consolationPurse = 0;       // the winner's purse for the beaten player's power score
        std::int64_t playerNextXP = 0;     // the beaten player's next-level requirement
    };

    struct Rewards {
        std::int64_t gold = 0;
        std::int64_t xp = 0;
        std::int64_t stars = 0;
        std::string lineKey;  // the reward line's translation key
        bool lineHasGold = false;
        bool lineHasXP = false;
        bool xpPrefix = false;  // "+N XP | " before the line (a close multiplayer defeat)
        bool showStars = false;
        bool showGold = false;
    };

    // The rewards in their order: multiply, round up, cap, champion double, choice bonus,
    // minimum, then the level rules of the reward line.
    [[nodiscard]] static Rewards computeRewards(const RewardFacts& facts);
    // The panel's picture: the organiser in the classic set, else the outcome's own picture.
    [[nodiscard]] static std::string_view outcomePicture(bool classic, bool playerWon, bool spared, bool stalemate,
                                                         bool training);
    // The reward line as the player reads it.
    [[nodiscard]] static std::string rewardLine(const Rewards& rewards);
    // The experience bar's text key once the rewards are in, and whether experience is added.
    struct XPBarOutcome {
        std::string key;
        bool addsXP = false;
    };
    [[nodiscard]] static XPBarOutcome xpBarOutcome(bool atMaxLevel, bool readyForChampion, bool canLevelUp,
                                                   bool survivalRun);

    EndBattlePanel();
    ~EndBattlePanel() override;

    // --- fields ---
    bool rememberDecision = false;
    bool sparedEnemy = false;
    bool trainingBattle = false;
    bool simulcrumBattle = false;
    bool firstBlood = false;
    bool tagTeamBattle = false;
    bool isStalemate = false;
    bool fellOffChasm = false;
    std::int64_t goldReward = 0;
    std::int64_t xpReward = 0;
    std::int64_t starsReward = 0;
    std::string subText;
    // The record shown and paid, and the player's own record.
    std::shared_ptr<GladiatorObject> shownRecord;
    std::shared_ptr<GladiatorObject> playerRecord;
    // The grants, the sleep flag and the level-up readiness are in place.
    bool rewardsGranted = false;

    // Computes, shows and grants; returns at its first wait and finishes 1.95 s later.
    engine::Task<> setupPanel(Gladiator* winner, Gladiator* loser, std::int64_t turnsPassed,
                              const ArenaData* arenaData, bool spared, bool stalemate, bool loserFellOffChasm,
                              bool multiplayerOpponentDisconnected = false);
    void showPanel(bool show);
    void setupAlwaysSpareOrKillPanel();

    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void ready() override;

private:
    void buildLayout();
    void setXPBar(const GladiatorObject& record, const std::string& text, bool aqua);
    void hideAlignment();

    engine::Panel* ebp_ = nullptr;
    engine::Label* header_ = nullptr;
    engine::Label* mainText_ = nullptr;
    engine::Label* subText_ = nullptr;
    engine::Label* alignmentText_ = nullptr;
    engine::TextureRect* alignmentIcon_ = nullptr;
    engine::Control* headerPanel_ = nullptr;
    engine::Control* paperPanel_ = nullptr;
    engine::Control* xpBar_ = nullptr;
    engine::ColorRect* xpFill_ = nullptr;
    engine::Label* xpText_ = nullptr;
    engine::Control* moneyPanel_ = nullptr;
    engine::Label* moneyAmount_ = nullptr;
    engine::Control* starsPanel_ = nullptr;
    engine::Label* starsAmount_ = nullptr;
    engine::Label* peoplesChampion_ = nullptr;
    engine::Control* alwaysPanel_ = nullptr;
    engine::Label* alwaysText_ = nullptr;
    JEXButton* alwaysButton_ = nullptr;
    engine::TextureRect* alwaysIcon_ = nullptr;
    engine::TextureRect* organizerBot_ = nullptr;
};

}  // namespace game
