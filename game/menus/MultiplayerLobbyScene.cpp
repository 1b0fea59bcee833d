/*
 * Runs the multiplayer lobby screen, which switches between a list of realms and the members of
 * one room, beside a favourite-arena panel and a column of options. The constructor lays out the
 * controls; doGameSceneReady fills them and starts two tasks, one that connects to the server and
 * one that unlocks the exit. Choosing a realm only asks the server for its members:
 * recRoomSelected receives the answer, joins and fills the room, then asks again to catch changes
 * made meanwhile. The rows are children of rows_, and lobbyPanels holds handles to them; removal
 * is deferred, so code walking either must pass over rows queued for deletion. The current room
 * must be left before its name is cleared or the scene changes.
 */
#include "game/menus/MultiplayerLobbyScene.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/framework/ScreenRegistry.h"
#include "game/framework/Transition.h"
#include "game/net/JEXServerUtils.h"
#include "game/net/LobbyChat.h"
#include "game/panels/BigHeader.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/LeaderboardsPanel.h"
#include "game/panels/LobbyChatPanel.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfLocations.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Log.h"
#include "engine/core/Plural.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>

namespace game {

namespace {

constexpr float LIST_X = 40;
// The screen height of the first row. LobbyBox starts 60 higher, at 202, and the scroll area sits
// 60 down inside it, which comes back to 262.
constexpr float LIST_Y = 262;
// Sets the height of the list, not a limit on it: further rows are reached by scrolling.
constexpr std::size_t ROWS_SHOWN = 6;
// Inside a room the chat takes the lower part of the box.
constexpr std::size_t ROOM_ROWS_SHOWN = 3;
// Measured from the top of LobbyBox, so the chat starts at 202 + 240 = 442 on the screen.
constexpr float CHAT_Y = 240;
// A favourite with no arena record shows, and fights in, the first arena.
constexpr int FALLBACK_ARENA = 1;
// The shared green of presence lines ("#56e201").
constexpr engine::Color GREEN = engine::Color::fromBytes(0x56, 0xe2, 0x01);

JEXServerUtils& server() { return JEXServerUtils::get(); }

std::string arenaPortraitPath(int arenaNum) {
    return "graphics/backgrounds/arena_portraits/arena_portrait" + std::to_string(arenaNum) + ".jpg";
}

}  // namespace

MultiplayerLobbyScene::MultiplayerLobbyScene() : GameScene(std::string(SceneNames::MULTIPLAYER_LOBBY_SCENE)) {
    buildLayout();
}

MultiplayerLobbyScene::~MultiplayerLobbyScene() = default;

// Runs from the constructor, before any hero or server state is read. Most texts are left empty
// here and are set by doGameSceneReady and the methods it calls.
void MultiplayerLobbyScene::buildLayout() {
    using engine::HAlign;
    // Turns on process(), which drives the hourglass, the update button's wait and the oath check.
    setProcess(true);
    PanelKit::box(this, "Background", {{0, 0}, {1280, 720}})->setMouseFilter(engine::MouseFilter::IGNORE);
    roomBackdrop_ = PanelKit::picture(this, "RoomBackdrop", {{0, 0}, {1280, 720}}, arenaPortraitPath(FALLBACK_ARENA));
    roomBackdrop_->setStretchMode(engine::StretchMode::SCALE);
    // Multiplies red and green by 0.35 and blue by 0.4, so the arena picture stands dim behind the
    // room's rows.
    roomBackdrop_->setModulate({0.35f, 0.35f, 0.4f, 1});
    roomBackdrop_->hide();
    header_ = addChild(std::make_unique<BigHeader>());

    lobbyBox_ = PanelKit::box(this, "LobbyBox", {{LIST_X - 16, LIST_Y - 60}, {LobbyNamePanel::WIDTH + 32, 450}});
    listHeading_ = PanelKit::label(lobbyBox_, "ListHeading", {{16, 8}, {420, 30}}, 22, HAlign::LEFT, true);
    listHeading_->setFontColor(PanelKit::HEADING);
    recommended_ = PanelKit::label(lobbyBox_, "Recommended", {{16, 38}, {600, 22}}, 15);
    recommended_->setFontColor(PanelKit::DIM);
    rowsScroll_ = lobbyBox_->createChild<engine::ScrollContainer>("RowsScroll");
    rowsScroll_->setRect({{16, 60}, {LobbyNamePanel::WIDTH, ROWS_SHOWN * LobbyNamePanel::HEIGHT}});
    rowsScroll_->setClipContents(true);
    rows_ = rowsScroll_->createChild<engine::Control>("Rows");
    rows_->setRect({{0, 0}, {LobbyNamePanel::WIDTH, ROWS_SHOWN * LobbyNamePanel::HEIGHT}});
    chat_ = lobbyBox_->addChild(std::make_unique<LobbyChatPanel>(sceneName, currentRoomName));
    chat_->setPosition({16, CHAT_Y});
    chat_->hide();

    auto* options = PanelKit::box(this, "OptionsBox", {{700, 202}, {300, 420}});
    PanelKit::label(options, "OptionsHeading", {{16, 8}, {268, 30}}, 22, HAlign::CENTER, true)->setText(engine::tr("OPTIONS"));
    float y = 48;
    // Takes y by reference, so each call places its button 52 below the one before: 44 of height
    // and a gap of 8. The seven buttons start at 48 and the last ends at 404, inside the box's
    // 420; an eighth would run past its edge.
    auto optionButton = [&](std::string_view name) {
        JEXButton* b = PanelKit::button(options, sceneName, std::string(name), {{20, y}, {260, 44}}, 17);
        y += 52;
        return b;
    };
    rooms_ = optionButton(BTN_ROOMS);
    optionButton(BTN_MATCHMAKING);
    optionButton(BTN_SHOPS);
    levelUp_ = optionButton(BTN_LEVEL_UP);
    // Covers the whole level-up button. When a level is due the button's own text is emptied and
    // this label shows the words in the heading colour; otherwise the two would be drawn over each
    // other.
    levelUpBadge_ = PanelKit::label(levelUp_, "LevelUpBadge", {{0, 0}, {260, 44}}, 17, HAlign::CENTER, true);
    levelUpBadge_->setFontColor(PanelKit::HEADING);
    optionButton(BTN_LEADERBOARDS);
    recommend_ = optionButton(BTN_RECOMMEND_REALM);
    exit_ = optionButton(BTN_EXIT);
    update_ = PanelKit::button(this, sceneName, std::string(BTN_UPDATE), {{720, 630}, {260, 40}}, 16);
    back_ = PanelKit::button(this, sceneName, std::string(BTN_BACK), {{LIST_X, 660}, {180, 44}}, 17);

    onlineLabel_ = PanelKit::label(this, "OnlineLabel", {{1040, 166}, {120, 28}}, 18, HAlign::RIGHT, true);
    onlineCount_ = PanelKit::label(this, "OnlineCount", {{1166, 166}, {90, 28}}, 18, HAlign::LEFT, true);
    onlineCount_->setFontColor(GREEN);

    arenaPanel_ = PanelKit::box(this, "SelectArenaPanel", {{1016, 202}, {248, 330}});
    arenaHeading_ = PanelKit::label(arenaPanel_, "Heading", {{10, 8}, {228, 26}}, 18, HAlign::CENTER, true);
    arenaHeading_->setFontColor(PanelKit::HEADING);
    arenaPortrait_ = PanelKit::picture(arenaPanel_, "Portrait", {{14, 40}, {220, 138}}, arenaPortraitPath(FALLBACK_ARENA));
    arenaPortrait_->setStretchMode(engine::StretchMode::SCALE);
    arenaName_ = PanelKit::label(arenaPanel_, "ArenaName", {{10, 186}, {228, 48}}, 15, HAlign::CENTER);
    arenaWeather_ = PanelKit::label(arenaPanel_, "Weather", {{10, 236}, {228, 24}}, 14, HAlign::CENTER);
    arenaWeather_->setFontColor(PanelKit::DIM);
    PanelKit::button(arenaPanel_, sceneName, std::string(BUTTON_ARENA_LEFT), {{24, 272}, {90, 44}})->setText("<");
    PanelKit::button(arenaPanel_, sceneName, std::string(BUTTON_ARENA_RIGHT), {{134, 272}, {90, 44}})->setText(">");

    notice_ = PanelKit::label(this, "NoWeaponNotice", {{LIST_X, 380}, {600, 120}}, 20, HAlign::CENTER, true);
    notice_->setAutowrap(true);
    restock_ = PanelKit::label(this, "RestockText", {{700, 628}, {300, 60}}, 15, HAlign::CENTER);
    restock_->setAutowrap(true);

    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    ui->addChild(makeWorldMiniPanel({1016, 548}, 0.7f));

    connectingCover_ = createChild<engine::Control>("ConnectingCover");
    connectingCover_->setRect({{0, 0}, {1280, 720}});
    PanelKit::backdrop(connectingCover_, 0.92f);
    connectingText_ = PanelKit::label(connectingCover_, "Text", {{240, 300}, {800, 40}}, 24, HAlign::CENTER, true);
    hourglass_ = PanelKit::picture(connectingCover_, "Hourglass", {{616, 360}, {48, 48}}, GlobalVars::get().cursorHourglass);
    // Half of the 48 by 48 picture, so process() turns the hourglass about its centre and not
    // about its corner.
    hourglass_->setPivotOffset({24, 24});
}

// --- start ---

void MultiplayerLobbyScene::doGameSceneReady() {
    GladiatorObject* g = currentPlayer();
    // Applies when the lobby is entered with the connection already up; otherwise connecting is
    // left to startSteps.
    if (server().connectedToServer && g != nullptr) {
        server().uploadMyStats();
        server().updateServerGladiatorData(*g);
    }
    if (g != nullptr) g->setIsChallenged(false);
    setupChallengeBox();
    GameModes::get().setGameMode(GameModes::gameModes::MULTIPLAYER);
    updateBigHeader();
    removeLobbyPanels();
    doRealmsRoom();
    rooms_->setText(engine::tr("AVAILABLE_REALMS"));
    // This button is not kept in a member, so it is looked up by its node name; the literal must
    // match BTN_MATCHMAKING, or the text and the refusal are silently skipped.
    if (JEXButton* b = findChild<JEXButton>("ButtonMatchmaking")) {
        b->setText(engine::tr("MATCHMAKING"));
        PanelKit::enableOrRefuse(b, false, "MATCHMAKING_NOT_OFFERED");
    }
    if (JEXButton* b = findChild<JEXButton>("ButtonShops")) b->setText(engine::tr("VISIT_SHOPS"));
    const bool levelUpDue = g != nullptr && g->readyToLevelUp;
    PanelKit::enableOrRefuse(levelUp_, levelUpDue, "LEVEL_UP_NOT_DUE");
    levelUp_->setText(levelUpDue ? std::string{} : engine::tr("LEVEL_UP"));
    levelUpBadge_->setText(engine::tr("LEVEL_UP"));
    levelUpBadge_->setVisible(levelUpDue);
    if (JEXButton* b = findChild<JEXButton>("ButtonLeaderboards")) b->setText(engine::tr("LEADERBOARDS"));
    recommend_->setText(engine::tr("RECOMMEND_A_REALM"));
    exit_->setText(engine::tr("SAVE_GAME") + " & " + engine::tr("EXIT"));
    // The exit is refused until showRealmsAgainLater opens it two seconds later. exitEnabled
    // carries the same state for onButtonPressed, so the button and the flag must change together.
    PanelKit::enableOrRefuse(exit_, false, "LOBBY_STILL_OPENING");
    exitEnabled = false;
    update_->setText(engine::tr("UPDATE_ROOMS"));
    update_->set_btn_visible(false);
    back_->setText(engine::tr("BACK"));
    onlineLabel_->setText(engine::tr("ONLINE"));
    // The two tasks have slots of their own because they run side by side: one waits two seconds
    // whatever the server does, the other follows the connection.
    steps_.run(showRealmsAgainLater());
    start_.run(startSteps());
}

void MultiplayerLobbyScene::doStartSpecials() {}

// Prepares the game and the room's computer gladiator under the connecting cover, then splits.
// With a connection it uncovers the lobby and saves; without one it asks for a connection and
// ends, and doConnected or doCannotConnect carries on from there.
engine::Task<> MultiplayerLobbyScene::startSteps() {
    GameData* game = currentGame();
    if (game != nullptr) game->setupMultiplayerBasics();
    connectingCover_->show();
    hideCharacterMiniPanel();
    onlineLabel_->hide();
    onlineCount_->hide();
    initializeSelectArenaPanel();
    chat_->initializeTalkPanel(currentPlayer());
    if (game != nullptr) {
        if (GladiatorObject* g = currentPlayer()) game->currentLocationLevel = static_cast<int>(g->characterLevel);
        // A fresh list, because doBotWarningShown fights the entry at index 0: a gladiator left
        // from an earlier visit must not stand there.
        game->npcGladiatorsData = std::vector<std::shared_ptr<GladiatorObject>>{};
        game->generateNPCGladiators(1);
    }
    co_await engine::delay(1.0);
    JEXSoundManager::get().playAmbient("WindLight");
    // The internet check makes no request: it reports success one idle frame later.
    co_await engine::nextIdleFrame();
    // The scene is handed over before connectToServer is called, so the server object already
    // knows its lobby when the attempt starts.
    server().setMultiplayerLobbyScene(this);
    if (!server().connectedToServer) {
        connectingText_->setText(engine::tr("ATTEMPTING_TO_CONNECT"));
        server().connectToServer();
        JEXSoundManager::get().playSFX("QuestFlourish2");
        // The cover stays up here; doConnected is what takes it away.
        co_return;
    }
    connectingCover_->hide();
    showCharacterMiniPanel();
    co_await engine::delay(0.2);
    co_await doManualSaveGladiator();
}

// Unlocks the exit and draws the realm list a second time. By then startSteps has read the hero's
// favourite arena and hidden its panel, so this pass shows the panel with the right arena.
engine::Task<> MultiplayerLobbyScene::showRealmsAgainLater() {
    co_await engine::delay(2.0);
    PanelKit::enableOrRefuse(exit_, true, {});
    exitEnabled = true;
    doRealmsRoom();
}

void MultiplayerLobbyScene::doConnected() {
    connectingCover_->hide();
    showCharacterMiniPanel();
    start_.run(afterConnected());
}

engine::Task<> MultiplayerLobbyScene::afterConnected() {
    co_await engine::delay(0.2);
    co_await doManualSaveGladiator();
}

void MultiplayerLobbyScene::doCannotConnect() {
    // A developer's run carries on without a server.
    if (GlobalVars::get().editorRun) return doConnected();
    // Only the text and the hourglass go. The cover itself stays over the lobby, and the error box
    // that follows offers nothing but the exit.
    connectingText_->setText({});
    hourglass_->hide();
    showCharacterMiniPanel();
    start_.run(cannotConnectSteps());
}

engine::Task<> MultiplayerLobbyScene::cannotConnectSteps() {
    co_await engine::delay(0.2);
    co_await doManualSaveGladiator();
    co_await engine::delay(0.3);
    // Connected before the box opens, and for one prompt only: a lasting connection would make a
    // later confirmation in this scene leave for the main menu too.
    SignalManager::get().confirmPrompt.connect(tracker(), [this] { exitTask_.run(doExitToMainMenu()); }, engine::ConnectFlags::ONE_SHOT);
    doJEXConfirmationBox(engine::tr("ERROR"), engine::tr("CANNOT_CONNECT_TO_SERVER"), engine::tr("EXIT"), {}, true);
}

// --- frames ---

void MultiplayerLobbyScene::process(double delta) {
    GameScene::process(delta);
    // Turns by a fixed angle per frame, without regard to delta. The step is given in degrees, and
    // PI / 180 converts it to the radians that the rotation is kept in.
    if (connectingCover_->isVisible()) hourglass_->setRotation(hourglass_->getRotation() + static_cast<float>(HOURGLASS_DEGREES_PER_FRAME) * engine::PI / 180);
    // Counts down the frames set by a press on update, 120 of them or about two seconds at 60
    // frames a second. The button is enabled once, on the step from 1 to 0; at 0 the counter
    // rests.
    if (tDelay > 0 && --tDelay == 0) update_->set_btn_enabled(true);
    ++netCounterCheck;
    // Tested on one frame of each cycle, not on every frame, and no more once an oath breaker is
    // found, so the box opens once. The counter is raised before this test and reset after it, so
    // FAIR_PLAY_FRAME has to lie between 1 and NET_CHECK_CYCLE to be reached.
    if (netCounterCheck == FAIR_PLAY_FRAME && !oathBreakerFound) {
        GladiatorObject* g = currentPlayer();
        if (g != nullptr && g->checkOathBreaker(false)) {
            oathBreakerFound = true;
            save_.run(doManualSaveGladiator());
            showOathBreakerPanel();
        }
    }
    if (netCounterCheck >= NET_CHECK_CYCLE) netCounterCheck = 0;
}

// --- realms and rooms ---

std::vector<int> MultiplayerLobbyScene::realmLevels(std::size_t realms) {
    std::vector<int> levels;
    double level = 1.0;
    // Up to ten realms go up in tens: three give 1, 11 and 21. With more the step is 2.2, and
    // since only the stored value is cut to a whole number while the sum keeps its fraction, the
    // first five are 1, 3, 5, 7 and 9.
    const double step = realms > 10 ? 2.2 : 10.0;
    for (std::size_t i = 0; i < realms; ++i) {
        levels.push_back(static_cast<int>(level));
        level += step;
    }
    return levels;
}

// Returns the lobby to the list of realms and rebuilds it from nothing, so it serves for the first
// showing, the way back from a room and a refresh alike. It does not leave the room on the server:
// callers must do that first, because the room's name is cleared here.
void MultiplayerLobbyScene::doRealmsRoom() {
    currentRoomName.clear();
    lobbyBox_->show();
    if (auto* panel = dynamic_cast<CharacterMiniPanel*>(getCharacterMiniPanelNode())) panel->setInfoButtonEnabled(true);
    if (server().connectedToServer) server().sendData("getpopulation");
    lobbyMode = std::string(LobbyModes::IN_REALMS);
    roomsArray = TomeOfLocations::getMultiplayerLocationsArray(true);
    listHeading_->setText(engine::tr("AVAILABLE_REALMS"));
    removeLobbyPanels();
    const std::vector<int> levels = realmLevels(roomsArray.size());
    for (std::size_t i = 0; i < roomsArray.size(); ++i) {
        LobbyNamePanel* row = addRow();
        // The realm's place in roomsArray is used three ways: as its room ID, for its level and
        // for its display key. A change in the order of that array therefore changes all three.
        row->setupPanel(LobbyNamePanel::RealmRow{roomsArray[i], static_cast<int>(i), levels[i],
                                                 TomeOfLocations::getRealmDisplayKey(static_cast<int>(i))});
        row->roomSelected.connect(tracker(), [this](const LobbyNamePanel::RealmRow& realm) { doRoomSelected(realm); });
        lobbyPanels.emplace_back(row);
    }
    layoutRows();
    recommended_->setText(engine::tr("RECOMMENDED_LEVEL"));
    PanelKit::enableOrRefuse(recommend_, true, {});
    chat_->hide();
    rowsScroll_->setSize({LobbyNamePanel::WIDTH, ROWS_SHOWN * LobbyNamePanel::HEIGHT});
    roomBackdrop_->hide();
    back_->set_btn_visible(false);
    showSelectArenaPanel(true);
    drawRoomCount(true, server().playersonline);
    // Has to come last. Without a weapon it refuses the recommend button enabled above and hides
    // the panels that were just shown.
    doNoWeaponsCheck();
}

// Notes the choice and asks for the members, but does not join. The view changes only when the
// answer reaches recRoomSelected.
void MultiplayerLobbyScene::doRoomSelected(const LobbyNamePanel::RealmRow& realm) {
    currentRoomID = realm.roomID;
    currentRoomName = realm.roomName;
    recommendedLevel = realm.roomLevel;
    currentRoomRealmName = realm.roomRealmName;
    server().getGladiatorsInRoom(currentRoomName);
}

void MultiplayerLobbyScene::recRoomSelected(const std::vector<GladiatorRow>& rows) {
    // Answers carry no room name, so a waiting entry marks the next answer as a second look at
    // that room; this relies on answers coming in the order they were asked. If the player has
    // moved on from room A to B, A's late answer is taken off the queue and dropped, and B's is
    // then read as a new choice.
    if (!recheckRooms_.empty()) {
        const std::string room = recheckRooms_.front();
        recheckRooms_.erase(recheckRooms_.begin());
        if (room == currentRoomName && lobbyMode == LobbyModes::IN_LOBBY) settleMembers(rows);
        return;
    }
    gladiatorsArray = rows;
    steps_.run(joinAndPopulate());
}

// Also the path of a recommended realm, since doRecommendRealm goes through doRoomSelected as a
// pressed row does.
engine::Task<> MultiplayerLobbyScene::joinAndPopulate() {
    server().joinRoom(currentRoomName);
    co_await engine::nextIdleFrame();
    doPopulateRoom();
    // The member list was asked before joining, and the server tells a join or a leave only to
    // those in the room: a gladiator who came or went in between is missed. Asked once more now
    // that we are in, the list holds the room as it stood after our join; later changes are
    // told to us.
    recheckRooms_.push_back(currentRoomName);
    // The entry must be in recheckRooms_ before this request. Without it the answer would count as
    // a new choice and start this task again, which would ask again without end.
    server().getGladiatorsInRoom(currentRoomName);
}

// Brings the shown rows in line with the second list by uniqueID, without redrawing those that
// stay. With A and B shown and an answer of B and C, A is removed, C is added and B keeps its
// place. The own hero and bots are left alone in both directions.
void MultiplayerLobbyScene::settleMembers(const std::vector<GladiatorRow>& rows) {
    const GladiatorObject* own = currentPlayer();
    const auto isOther = [own](const GladiatorRow& row) {
        return !row.isBot && (own == nullptr || row.uniqueID != own->uniqueID);
    };
    // Whoever left between the first list and our join was announced to the room before we were
    // in it: the answer no longer holds them.
    std::vector<std::string> gone;
    // The IDs are gathered first and removed afterwards, because doRemoveGladiatorPanel erases
    // from lobbyPanels and would upset this loop.
    for (const auto& handle : lobbyPanels) {
        const LobbyNamePanel* p = handle.get();
        if (p == nullptr || p->isQueuedForDeletion() || p->isRoomPanel || !isOther(p->gladiator)) continue;
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const GladiatorRow& r) { return r.uniqueID == p->gladiator.uniqueID; });
        if (!listed) gone.push_back(p->gladiator.uniqueID);
    }
    for (const std::string& id : gone) doRemoveGladiatorPanel(id);
    for (const GladiatorRow& row : rows) {
        if (!isOther(row)) continue;
        // Looks through lobbyPanels afresh for each row, so an ID that stands twice in the answer
        // is still added once.
        const bool shown = std::any_of(lobbyPanels.begin(), lobbyPanels.end(), [&](const auto& handle) {
            const LobbyNamePanel* p = handle.get();
            return p != nullptr && !p->isQueuedForDeletion() && !p->isRoomPanel && p->gladiator.uniqueID == row.uniqueID;
        });
        if (!shown) doAddGladiatorPanel(row);
    }
}

void MultiplayerLobbyScene::doPopulateRoom() {
    if (auto* panel = dynamic_cast<CharacterMiniPanel*>(getCharacterMiniPanelNode())) panel->setInfoButtonEnabled(false);
    PanelKit::enableOrRefuse(recommend_, false, "RECOMMEND_FROM_REALMS");
    lobbyBox_->show();
    // A realm covers ten levels in this text: a recommended level of 11 reads 11 to 20.
    recommended_->setText(engine::format(engine::tr("RECOMMENDED_LEVEL_SUB"),
                                         {std::to_string(recommendedLevel), std::to_string(recommendedLevel + 9)}));
    roomBackdrop_->show();
    back_->set_btn_visible(true);
    const GlobalVars& gv = GlobalVars::get();
    chat_->clearChatLog();
    chat_->addToChatLog(LobbyChat::colouredLine(
        gv.lightBlueHex, engine::format(engine::tr("WELCOME_TO_ROOM"), {engine::tr(currentRoomRealmName)})));
    lobbyMode = std::string(LobbyModes::IN_LOBBY);
    listHeading_->setText(engine::tr(currentRoomRealmName));
    showSelectArenaPanel(true);
    removeLobbyPanels();
    for (const GladiatorRow& row : gladiatorsArray) doAddGladiatorPanel(row);
    // Has to stand between adding the rows and the chat line below, which reads the
    // numGladiatorsInRoom that this call works out.
    drawRoomCount(false);
    rowsScroll_->setSize({LobbyNamePanel::WIDTH, ROOM_ROWS_SHOWN * LobbyNamePanel::HEIGHT});
    chat_->show();
    chat_->addToChatLog(LobbyChat::colouredLine(
        gv.greenHex, numGladiatorsInRoom <= 1
                         ? engine::tr("GLADIATORS_HERE_ALONE")
                         : engine::format(engine::tr("GLADIATORS_HERE"), {std::to_string(numGladiatorsInRoom)})));
}

void MultiplayerLobbyScene::doAddGladiatorPanel(const GladiatorRow& row) {
    // Read before the new handle goes in, so it is true only for the row that opens an empty list.
    const bool first = lobbyPanels.empty();
    LobbyNamePanel* panel = addRow();
    panel->setupPanel(row, first);
    panel->prepareChallengeGladiator.connect(tracker(), [this](const GladiatorRow& g) { doChallengeGladiator(g); });
    // The handle goes to the front while the node was added at the end of rows_. After A, B and C
    // the screen reads A, B, C but lobbyPanels holds C, B, A, so an index into one does not fit
    // the other.
    lobbyPanels.insert(lobbyPanels.begin(), engine::NodeHandle<LobbyNamePanel>(panel));
    layoutRows();
}

void MultiplayerLobbyScene::doRemoveGladiatorPanel(std::string_view uniqueID) {
    for (auto& handle : lobbyPanels)
        if (LobbyNamePanel* p = handle.get(); p != nullptr && !p->isRoomPanel && p->gladiator.uniqueID == uniqueID)
            p->removePanel();
    // removePanel leaves the node in place until its deletion is carried out, so the handles are
    // sorted out by the deletion mark. Handles whose node is already gone are swept out as well.
    std::erase_if(lobbyPanels, [](const engine::NodeHandle<LobbyNamePanel>& h) {
        return h.get() == nullptr || h->isQueuedForDeletion();
    });
    layoutRows();
}

// rows_ owns the new row. The returned pointer is only borrowed, which is why lobbyPanels keeps
// handles that turn null when a row is gone.
LobbyNamePanel* MultiplayerLobbyScene::addRow() { return rows_->addChild(std::make_unique<LobbyNamePanel>()); }

void MultiplayerLobbyScene::layoutRows() {
    // Rows stand in the order they were added to the list.
    float y = 0;
    for (engine::Node* child : rows_->getChildren()) {
        auto* row = dynamic_cast<LobbyNamePanel*>(child);
        // A row waiting for deletion is still a child; passing over it lets the rows below close
        // the gap at once.
        if (row == nullptr || row->isQueuedForDeletion()) continue;
        row->setPosition({0, y});
        y += LobbyNamePanel::HEIGHT;
    }
    // Fits the content's height to the rows placed, so the scroll area has the right length; with
    // no rows it is 0.
    rows_->setSize({LobbyNamePanel::WIDTH, y});
}

void MultiplayerLobbyScene::removeLobbyPanels() {
    // Goes through the nodes and not through lobbyPanels, so a row that has no handle is removed
    // too.
    for (engine::Node* child : rows_->getChildren())
        if (auto* row = dynamic_cast<LobbyNamePanel*>(child)) row->removePanel();
    lobbyPanels.clear();
}

void MultiplayerLobbyScene::updateGladiatorRoomCount() { drawRoomCount(lobbyMode == LobbyModes::IN_REALMS); }

// Among the realms it shows count + 1, with a negative count taken as 0: 4 reads 5, and the least
// is 1. In a room count is ignored and the figure is one less than the live rows, so 3 rows read
// 2. At 0 both labels are hidden.
void MultiplayerLobbyScene::drawRoomCount(bool inRealms, std::int64_t count) {
    count = std::max<std::int64_t>(count, 0);
    std::int64_t shown = count + 1;
    if (!inRealms) {
        const auto rows = static_cast<std::int64_t>(std::count_if(lobbyPanels.begin(), lobbyPanels.end(), [](auto& h) {
            return h.get() != nullptr && !h->isQueuedForDeletion();
        }));
        shown = std::max<std::int64_t>(rows - 1, 0);
        numGladiatorsInRoom = shown;
    }
    onlineCount_->setText(std::to_string(shown));
    onlineLabel_->setVisible(shown >= 1);
    onlineCount_->setVisible(shown >= 1);
}

void MultiplayerLobbyScene::updateRoomPopulations(bool /*inRealms*/, const std::vector<std::int64_t>& populations) {
    std::size_t i = 0;
    for (engine::Node* child : rows_->getChildren()) {
        auto* row = dynamic_cast<LobbyNamePanel*>(child);
        if (row == nullptr || row->isQueuedForDeletion()) continue;
        // The figures are matched to the rows by position, and i moves on only for live rows;
        // counting those left from the last rebuild would shift the figures down the list. Rows
        // beyond the end of the list keep what they show, and surplus figures are ignored.
        if (i < populations.size()) row->setPopulation(populations[i]);
        ++i;
    }
    drawRoomCount(true, server().playersonline);
    updateBigHeader();
}

void MultiplayerLobbyScene::updateBigHeader() {
    std::string main = engine::tr("MULTIPLAYER");
    if (GlobalVars::get().usingTestServer()) main += " [TEST SERVER]";
    const std::int64_t total = server().totalgamesplayed;
    // A total of 0 or less, as before any figure has arrived, gives the tagline in place of a
    // count.
    const std::string sub = total > 0 ? engine::format(engine::tr("TOTAL_ONLINE_BATTLES_FOUGHT"), {std::to_string(total)})
                                      : engine::tr("MULTIPLAYER_TAGLINE");
    header_->showHeader(main, sub, false);
}

std::vector<std::string> MultiplayerLobbyScene::recommendationCandidates(
    const std::vector<LobbyNamePanel::RealmRow>& realms, std::int64_t heroLevel) {
    std::vector<std::string> candidates;
    // Takes realms from five levels below the hero up to the hero's own level, both ends included.
    // With realms at 1, 11 and 21, a hero of level 12 gets the one at 11.
    for (const LobbyNamePanel::RealmRow& realm : realms)
        if (realm.roomLevel >= heroLevel - 5 && realm.roomLevel <= heroLevel) candidates.push_back(realm.roomRealmName);
    // Keeps the result from being empty, which doRecommendRealm needs for its random index. With
    // realms at 1, 11 and 21, a hero of level 8 accepts 3 to 8, finds none and gets this key.
    if (candidates.empty()) candidates.emplace_back("ROOM_1");
    return candidates;
}

void MultiplayerLobbyScene::doRecommendRealm() {
    // Refused at once so that a second press cannot pick another realm while the first is being
    // entered; doRealmsRoom opens it again.
    PanelKit::enableOrRefuse(recommend_, false, "RECOMMEND_FROM_REALMS");
    currentRoomName.clear();
    GladiatorObject* g = currentPlayer();
    std::vector<LobbyNamePanel::RealmRow> realms;
    // The realms are read from the rows on display, so this works only while the realm list still
    // stands in rows_, even if its box is hidden.
    for (engine::Node* child : rows_->getChildren())
        if (auto* row = dynamic_cast<LobbyNamePanel*>(child); row != nullptr && row->isRoomPanel && !row->isQueuedForDeletion())
            realms.push_back(row->realm);
    const std::vector<std::string> candidates = recommendationCandidates(realms, g != nullptr ? g->characterLevel : 1);
    const std::string& chosen = candidates[static_cast<std::size_t>(
        JEXUtils::randomBetween(0, static_cast<int>(candidates.size()) - 1))];
    // Rows were added in realm order; the first with the chosen key decides.
    for (engine::Node* child : rows_->getChildren()) {
        auto* row = dynamic_cast<LobbyNamePanel*>(child);
        if (row == nullptr || row->isQueuedForDeletion() || !row->isRoomPanel || row->realm.roomRealmName != chosen) continue;
        doRoomSelected(row->realm);
        return;
    }
}

// Clears the ground for the next view, which must show its own parts again. The leaderboards panel
// is stopped and hidden but not deleted, and doLeaderboardsPanel uses it again.
void MultiplayerLobbyScene::hideAllPanels() {
    showSelectArenaPanel(false);
    lobbyBox_->hide();
    if (LeaderboardsPanel* panel = leaderboards_.get()) {
        panel->killPanel();
        panel->hide();
    }
}

void MultiplayerLobbyScene::doLeaderboardsPanel() {
    hideAllPanels();
    if (auto* panel = dynamic_cast<CharacterMiniPanel*>(getCharacterMiniPanelNode())) panel->setInfoButtonEnabled(true);
    if (leaderboards_.get() == nullptr) {
        // Made on first use; under the covers and boxes that the lobby raises over its screen.
        auto* panel = addChild(std::make_unique<LeaderboardsPanel>());
        moveChild(panel, lobbyBox_->getIndex() + 1);
        leaderboards_ = panel;
    }
    leaderboards_->show();
    // The rows do not come back from this call; they arrive through doLeaderboardsDataReceived,
    // for which the panel must already exist.
    leaderboards_->requestLeaderboards();
}

void MultiplayerLobbyScene::doNoWeaponsCheck() {
    GladiatorObject* g = currentPlayer();
    // A missing hero or inventory counts as having no weapon. A developer's run is let through in
    // either case.
    const bool allowed =
        GlobalVars::get().editorRun || (g != nullptr && g->myInventory && g->myInventory->hasAnyWeaponEquipped());
    PanelKit::enableOrRefuse(rooms_, allowed, "RULE_NO_WEAPON_NO_ENTRY_DESC");
    PanelKit::enableOrRefuse(recommend_, allowed, "RULE_NO_WEAPON_NO_ENTRY_DESC");
    if (!allowed) hideAllPanels();
    notice_->setText(engine::tr("RULE_NO_WEAPON_NO_ENTRY_DESC"));
    notice_->setVisible(!allowed);
    const GameData* game = currentGame();
    restock_->setText(game != nullptr ? restockText(game->showNewItemsText, game->MPFightsUntilRestock) : std::string{});
}

std::string MultiplayerLobbyScene::restockText(bool showNewItemsText, int fightsUntilRestock) {
    // Fresh stock takes precedence over the countdown. Otherwise the number is passed twice: once
    // to choose the plural form and once as the text to fill in.
    if (showNewItemsText) return engine::tr("SHOPS_RESTOCKED") + "!";
    return engine::formatCount("LOBBY_RESTOCK_FIGHTS", fightsUntilRestock, {std::to_string(fightsUntilRestock)});
}

// --- favourite arena ---

void MultiplayerLobbyScene::initializeSelectArenaPanel() {
    GladiatorObject* g = currentPlayer();
    // -1 marks a hero who has not chosen yet. The default is written back to the hero, so later
    // saves carry it; with no hero the panel uses 10 as well.
    if (g != nullptr && g->preferredArenaNumber == -1) g->preferredArenaNumber = 10;
    preferredArenaNumber = g != nullptr ? g->preferredArenaNumber : 10;
    // The arena numbers the look-up knows, 1 upwards.
    totalArenas = 0;
    while (TomeOfArenas::get().getArenaDataByNumber(totalArenas + 1)) ++totalArenas;
    arenaPanel_->hide();
}

void MultiplayerLobbyScene::showSelectArenaPanel(bool doShow) {
    // Even with doShow false, the arena record is passed to the game and the weather is set; only
    // the drawing is left out. A bot fight relies on this, taking its arena from game->arenaData.
    std::optional<ArenaData> record = TomeOfArenas::get().getArenaDataByNumber(static_cast<int>(preferredArenaNumber));
    if (!record) record = TomeOfArenas::get().getArenaDataByNumber(FALLBACK_ARENA);
    if (record) {
        arenaData = *record;
        if (GameData* game = currentGame()) game->arenaData = *record;
        TomeOfTime::get().setTodaysWeather();
    }
    arenaPanel_->setVisible(doShow);
    if (!doShow || !record) return;
    arenaPortrait_->setTexturePath(arenaPortraitPath(record->arenaNum));
    roomBackdrop_->setTexturePath(arenaPortraitPath(record->arenaNum));
    arenaHeading_->setText(engine::tr("FAVOURITE_ARENA"));
    arenaName_->setText(TitleCase::capitalised(engine::tr(record->arenaName) + " | " + engine::tr(record->terrain)));
    arenaWeather_->setText(TomeOfTime::getTemperatureString(record->temperatureRangeMin)[0] + " " + engine::tr("TO") +
                           " " + TomeOfTime::getTemperatureString(record->temperatureRangeMax)[0]);
}

void MultiplayerLobbyScene::doChangeMobileArena(int step) {
    if (totalArenas < 1) return;
    std::int64_t next = preferredArenaNumber + step;
    // Arena 2 is stepped over in the direction of travel: right from 1 leads to 3, and left from 3
    // leads to 1.
    if (next == 2) next += step;
    // The list closes into a ring. With 20 arenas, left from 1 gives 0 and so 20, and right from
    // 20 gives 21 and so 1.
    if (next < 1) next = totalArenas;
    if (next > totalArenas) next = 1;
    preferredArenaNumber = next;
    if (GladiatorObject* g = currentPlayer()) g->preferredArenaNumber = next;
    showSelectArenaPanel(true);
    save_.run(doManualSaveGladiator());
}

// --- buttons and exits ---

void MultiplayerLobbyScene::leaveCurrentRoom() { server().leaveRoom(currentRoomName); }

// The arena arrows and the talk button return early because they work within the present view.
// Other presses hide the panels first, and the chosen action then brings back what it needs.
void MultiplayerLobbyScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == BUTTON_ARENA_LEFT) return doChangeMobileArena(-1);
    if (bName == BUTTON_ARENA_RIGHT) return doChangeMobileArena(1);
    if (bName == LobbyChatPanel::BTN_TALK) return chat_->onTalkPressed();
    // Has to come before hideAllPanels: a press on the locked exit would otherwise empty the
    // screen and lead nowhere.
    if (bName == BTN_EXIT && !exitEnabled) return;
    hideAllPanels();
    GameData* game = currentGame();
    if (bName == BTN_ROOMS || bName == BTN_BACK) {
        // The room is left first, because leaveCurrentRoom sends currentRoomName and doRealmsRoom
        // clears it.
        leaveCurrentRoom();
        doRealmsRoom();
    } else if (bName == BTN_EXIT) {
        exitTask_.run(doExitToMainMenu());
    } else if (bName == BTN_UPDATE) {
        update_->set_btn_enabled(false);
        tDelay = 120;
        doRealmsRoom();
    } else if (bName == BTN_LEVEL_UP) {
        leaveCurrentRoom();
        if (game != nullptr) game->enforcedSlumber = false;
        Transition::get().transition_to(SceneNames::LEVELUP_SCENE);
    } else if (bName == BTN_SHOPS) {
        if (game != nullptr) {
            // The visit uses up the news of fresh stock, so restockText goes back to the countdown
            // on return.
            game->showNewItemsText = false;
            game->returnFromOverworld = false;
        }
        leaveCurrentRoom();
        GlobalVars::get().lastShopName = "WEAPONSMITH";
        Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE, 0, false);
    } else if (bName == BTN_LEADERBOARDS) {
        server().leaveRoom(currentRoomName);
        doLeaderboardsPanel();
    } else if (bName == BTN_RECOMMEND_REALM) {
        doRecommendRealm();
    }
}

// The one way out to the title screen, shared by the exit button, the failed connection and the
// oath breaker's box.
engine::Task<> MultiplayerLobbyScene::doExitToMainMenu() {
    hideAllPanels();
    // The save is started, not awaited: the way out goes on meanwhile.
    save_.run(doManualSaveGladiator());
    co_await engine::delay(0.2);
    leaveCurrentRoom();
    Transition::get().transition_to(SceneNames::TITLE_SCENE);
}

void MultiplayerLobbyScene::showOathBreakerPanel() {
    GladiatorObject* g = currentPlayer();
    const std::string crime = g != nullptr ? std::to_string(g->crime) : "0";
    // Connected before the box is raised and dropped after one use, as in cannotConnectSteps. The
    // box has a single button, so the exit is its only answer.
    SignalManager::get().confirmPrompt.connect(tracker(), [this] { exitTask_.run(doExitToMainMenu()); }, engine::ConnectFlags::ONE_SHOT);
    doJEXConfirmationBox(engine::tr("OATHBREAKER") + " [" + crime + "]",
                         engine::format(engine::tr("GLADIATOR_BANNED"), {g != nullptr ? g->characterName : ""}),
                         engine::tr("EXIT"), {}, true);
}

// --- the room's computer gladiator ---

void MultiplayerLobbyScene::doChallengeBot() {
    // Bot fights are unlimited: the daily allowance and its warning box are not offered.
    doBotWarningShown();
}

void MultiplayerLobbyScene::doBotWarningShown() {
    GameData* game = currentGame();
    // The list can be absent, empty or hold a null first entry. All three are ruled out before the
    // room is left, so a fight that cannot start keeps the player where they are.
    if (game == nullptr || !game->npcGladiatorsData || game->npcGladiatorsData->empty() ||
        (*game->npcGladiatorsData)[0] == nullptr) {
        engine::log("Bot fight not started: the room has no computer gladiator");
        return;
    }
    leaveCurrentRoom();
    // Shares the object in the list and makes no copy, so the two flags set below are also seen
    // through npcGladiatorsData.
    std::shared_ptr<GladiatorObject> bot = (*game->npcGladiatorsData)[0];
    bot->isBot = true;
    bot->isMultiplayerEnemy = false;
    game->enemyGladiatorObject = bot;
    // The favourite arena's record, and the weather its panel drew last.
    game->arenaName = game->arenaData.arenaName;
    Transition::get().transition_to(SceneNames::ARENA_SCENE);
}

// Takes a chat line as data and has LobbyChat turn it into text for display; addLocalChatLine is
// for markup that is already finished.
void MultiplayerLobbyScene::addToChatLog(const ChatLine& line) { chat_->addToChatLog(LobbyChat::shownLine(line)); }

void MultiplayerLobbyScene::addLocalChatLine(std::string markup) { chat_->addToChatLog(std::move(markup)); }

void MultiplayerLobbyScene::doSendBroadcast(std::string_view text, bool canned) { chat_->doSendBroadcast(text, canned); }

// Sends the text as a freely written line, not a canned one. doChallengeAccepted uses it to tell
// the room of a fight.
void MultiplayerLobbyScene::announceInRoom(const std::string& text) { doSendBroadcast(text, false); }

void MultiplayerLobbyScene::doLeaderboardsDataReceived(const std::vector<LeaderboardRow>& rows, int count) {
    // Rows that come before the panel was first opened are dropped; opening it sends a request of
    // its own.
    if (LeaderboardsPanel* panel = leaderboards_.get()) panel->doLeaderboardsDataReceived(rows, count);
}

}  // namespace game
