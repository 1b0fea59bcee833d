#pragma once

// The game server's ranking of online gladiators, a page of up to 100 ranks at a time for one
// of four periods, one RankPanel a row. The lobby makes it on first use, hands it the rows the
// server sends and hides it again; it keeps its page and period between openings.

#include "game/framework/BaseScene.h"
#include "game/net/ServerMessages.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Control;
class Label;
class ScrollContainer;
}  // namespace engine

namespace game {

class LeaderboardsPanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "LeaderboardsPanel";
    static constexpr std::string_view BTN_NEXT = "ButtonNext";
    static constexpr std::string_view BTN_PREV = "ButtonPrev";
    static constexpr std::string_view BTN_RANK_BY = "ButtonRankBy";
    static constexpr std::array<std::string_view, 4> rankByArray = {"OVERALL", "TODAY", "THIS_WEEK", "THIS_MONTH"};
    static constexpr float WIDTH = 632;
    static constexpr float HEIGHT = 450;

    LeaderboardsPanel();

    void doSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    // Asks the server for ranks minRank..maxRank of rankBy and shows the loading state.
    void requestLeaderboards();
    void doLeaderboardsDataReceived(const std::vector<LeaderboardRow>& rows, int count);
    // Removes the rows (the lobby hides the panel).
    void killPanel();
    void updateRanks(std::int64_t step);
    void updaterankBy();

    // The number of rows drawn now.
    [[nodiscard]] std::size_t shownRows() const;

    std::int64_t ranksPerPage = 100;
    std::int64_t minRank = 1;
    std::int64_t maxRank = 100;
    std::size_t rankByNum = 0;
    std::string rankBy{rankByArray[0]};
    std::vector<LeaderboardRow> leaderboardsArray;
    int totalGladiatorsPlaying = 0;
    std::int64_t maxLeaderboardSize = 0;

private:
    void buildLayout();
    void removeRows();

    engine::Label* heading_ = nullptr;
    engine::Label* subHeading_ = nullptr;
    engine::Label* about_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::Control* rows_ = nullptr;
    JEXButton* next_ = nullptr;
    JEXButton* prev_ = nullptr;
    JEXButton* rankByButton_ = nullptr;
};

}  // namespace game
