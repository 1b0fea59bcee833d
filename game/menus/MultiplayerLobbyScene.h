#pragma once

// The home screen of an online career: it connects to the game server, lists the realm's rooms
// with their populations, enters a room and lists the gladiators present (the player first, the
// room's computer gladiator last), keeps the favourite arena, and leads to the shops, the
// level-up night, the leaderboards and the title. The game-server client calls back into it.

#include "game/menus/GameScene.h"
#include "game/net/ServerScreens.h"
#include "game/panels/LobbyNamePanel.h"

#include "engine/core/TaskSlot.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ColorRect;
class ScrollContainer;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class BigHeader;
class ChallengeBox;
class LeaderboardsPanel;
class LobbyChatPanel;

class MultiplayerLobbyScene : public GameScene, public ServerLobby {
public:
    struct LobbyModes {
        static constexpr std::string_view IN_REALMS = "InRealms";
        static constexpr std::string_view IN_LOBBY = "InLobby";
    };
    static constexpr std::string_view BTN_ROOMS = "ButtonRooms";
    static constexpr std::string_view BTN_BACK = "ButtonBack";
    static constexpr std::string_view BTN_EXIT = "ButtonExit";
    static constexpr std::string_view BTN_UPDATE = "ButtonUpdate";
    static constexpr std::string_view BTN_LEVEL_UP = "ButtonLevelUp";
    static constexpr std::string_view BTN_SHOPS = "ButtonShops";
    static constexpr std::string_view BTN_LEADERBOARDS = "ButtonLeaderboards";
    static constexpr std::string_view BTN_RECOMMEND_REALM = "ButtonRecommend";
    static constexpr std::string_view BTN_MATCHMAKING = "ButtonMatchmaking";
    static constexpr std::string_view BUTTON_ARENA_LEFT = "ButtonArenaLeft";
    static constexpr std::string_view BUTTON_ARENA_RIGHT = "ButtonArenaRight";
    // Frames of the fair-play and connection cycle.
    static constexpr int NET_CHECK_CYCLE = 300;
    static constexpr int FAIR_PLAY_FRAME = 50;
    // The hourglass turns by this many degrees a frame.
    static constexpr double HOURGLASS_DEGREES_PER_FRAME = 0.5236;

    MultiplayerLobbyScene();
    ~MultiplayerLobbyScene() override;

    // --- the client's calls ---
    void doConnected() override;
    void doCannotConnect() override;
    void addToChatLog(const ChatLine& line) override;
    void recRoomSelected(const std::vector<GladiatorRow>& rows) override;
    void doAddGladiatorPanel(const GladiatorRow& row) override;
    void doRemoveGladiatorPanel(std::string_view uniqueID) override;
    void updateGladiatorRoomCount() override;
    void updateRoomPopulations(bool inRealms, const std::vector<std::int64_t>& populations) override;
    void doLeaderboardsDataReceived(const std::vector<LeaderboardRow>& rows, int count) override;
    void showOathBreakerPanel() override;
    // A line of the lobby's own, trusted markup (welcome, presence, a cancelled challenge).
    void addLocalChatLine(std::string markup) override;
    void doSendBroadcast(std::string_view text, bool canned = false);

    // --- challenges (MultiplayerLobbyChallenges.cpp) ---
    void hideChallengeBox() override;
    [[nodiscard]] std::string nametodisplayifcancelled() const override { return nametodisplayifcancelled_; }
    void setupChallengeBox();
    // A press on a gladiator row: the bot's goes to the bot fight, another's sends a challenge.
    void doChallengeGladiator(const GladiatorRow& row);
    // A challenge from another player (its summary, with the arena it is fought in).
    void doChallengedByGladiator(const engine::Json& summary);
    void doChallengeAccepted(bool acceptedByPlayer = true);
    void doChallengeDeclined();
    void doChallengeCancelled();
    // The question box's text for a challenger.
    [[nodiscard]] static std::string challengedText(const GladiatorSummary& challenger, int arenaNumber);
    // A line announced to the room as if typed.
    void announceInRoom(const std::string& text);

    ChallengeBox* challengeBox = nullptr;
    GladiatorRow selectedGladiatorArray;
    std::optional<GladiatorSummary> challengerGObject;

    // --- the screen ---
    void doStartSpecials() override;
    void doGameSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void process(double delta) override;

    void doRealmsRoom();
    void doRoomSelected(const LobbyNamePanel::RealmRow& realm);
    void doPopulateRoom();
    void doRecommendRealm();
    void updateBigHeader();
    void hideAllPanels();
    // The leaderboards, made on first use and kept for the visit.
    void doLeaderboardsPanel();
    // A press on the room's computer gladiator: a fight by single-player rules, at once.
    void doChallengeBot();
    void doBotWarningShown();
    void doNoWeaponsCheck();
    void initializeSelectArenaPanel();
    void showSelectArenaPanel(bool doShow);
    void doChangeMobileArena(int step);
    engine::Task<> doExitToMainMenu();
    // The count beside "ONLINE": in the realm view count + 1, in a room the rows less one.
    void drawRoomCount(bool inRealms, std::int64_t count = 0);

    // Lowest level of each realm row for a realm list of this size, as the list draws them.
    [[nodiscard]] static std::vector<int> realmLevels(std::size_t realms);
    // The display keys of the realms a hero of this level is sent to (never empty).
    [[nodiscard]] static std::vector<std::string> recommendationCandidates(
        const std::vector<LobbyNamePanel::RealmRow>& realms, std::int64_t heroLevel);
    // The restock line under the list.
    [[nodiscard]] static std::string restockText(bool showNewItemsText, int fightsUntilRestock);

    std::vector<std::string> roomsArray;
    std::vector<engine::NodeHandle<LobbyNamePanel>> lobbyPanels;
    std::vector<GladiatorRow> gladiatorsArray;
    std::string currentRoomName;
    std::string currentRoomRealmName;
    int currentRoomID = 0;
    int recommendedLevel = 1;
    std::string lobbyMode{LobbyModes::IN_REALMS};
    std::int64_t numGladiatorsInRoom = 0;
    std::int64_t preferredArenaNumber = 10;
    int totalArenas = 0;
    int netCounterCheck = 0;
    int tDelay = 0;
    bool showingNetConnectionPrompt = false;
    bool oathBreakerFound = false;
    bool exitEnabled = false;

private:
    void buildLayout();
    engine::Task<> startSteps();
    engine::Task<> afterConnected();
    engine::Task<> cannotConnectSteps();
    engine::Task<> showRealmsAgainLater();
    engine::Task<> joinAndPopulate();
    void settleMembers(const std::vector<GladiatorRow>& rows);
    void removeLobbyPanels();
    LobbyNamePanel* addRow();
    void layoutRows();
    void leaveCurrentRoom();

    // Member lists asked again after joining, and the room each was for: answers come in the
    // order asked, so the next answers are theirs.
    std::vector<std::string> recheckRooms_;

    BigHeader* header_ = nullptr;
    engine::Control* lobbyBox_ = nullptr;
    engine::Label* listHeading_ = nullptr;
    engine::Label* recommended_ = nullptr;
    engine::ScrollContainer* rowsScroll_ = nullptr;
    engine::Control* rows_ = nullptr;
    LobbyChatPanel* chat_ = nullptr;
    engine::NodeHandle<LeaderboardsPanel> leaderboards_;
    engine::Label* onlineLabel_ = nullptr;
    engine::Label* onlineCount_ = nullptr;
    engine::Label* notice_ = nullptr;
    engine::Label* restock_ = nullptr;
    engine::Control* arenaPanel_ = nullptr;
    engine::TextureRect* arenaPortrait_ = nullptr;
    engine::Label* arenaHeading_ = nullptr;
    engine::Label* arenaName_ = nullptr;
    engine::Label* arenaWeather_ = nullptr;
    engine::TextureRect* roomBackdrop_ = nullptr;
    engine::Control* connectingCover_ = nullptr;
    engine::Label* connectingText_ = nullptr;
    engine::TextureRect* hourglass_ = nullptr;
    engine::Label* levelUpBadge_ = nullptr;
    JEXButton* back_ = nullptr;
    JEXButton* exit_ = nullptr;
    JEXButton* levelUp_ = nullptr;
    JEXButton* recommend_ = nullptr;
    JEXButton* rooms_ = nullptr;
    JEXButton* update_ = nullptr;
    engine::TaskSlot start_;
    engine::TaskSlot steps_;
    engine::TaskSlot exitTask_;
    engine::TaskSlot save_;
    std::string nametodisplayifcancelled_;
};

}  // namespace game
