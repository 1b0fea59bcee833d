/*
 * Lists the saved gladiators of the current game mode and loads, converts or deletes the one
 * picked. initPanel clears the last listing and starts doListing, a coroutine that reads the saves
 * one by one through the shared game data, adds a row for each one that fits, and ends in
 * doCompletion, which replaces that game data and uncovers the list. Picks arrive as SignalManager
 * signals; deleting and converting first raise a question, and waitingForAnswer_ ties the shared
 * yes and no signals to it. A confirmed conversion runs through the same onLoadGladiator as a
 * plain load, with convertMode making the difference.
 */
#include "game/panels/LoadGamePanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SignalManager.h"
#include "game/framework/Transition.h"
#include "game/panels/LoadPanel.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameModes.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <charconv>
#include <numbers>

namespace game {

namespace {

// The panel leaves equal margins in a 1280 by 720 area: 140 + 1000 + 140 across and 30 + 660 + 30
// down. The loading cover uses the same rectangle.
constexpr float LIST_X = 140;
constexpr float LIST_Y = 30;
constexpr float LIST_W = 1000;
constexpr float LIST_H = 660;
// Degrees per rendered frame, as the hourglass has always turned.
constexpr double HOURGLASS_STEP_DEGREES = std::numbers::pi / 6.0;

}  // namespace

// Processing is switched on for the hourglass, which process turns while the cover is visible.
LoadGamePanel::LoadGamePanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) {
    buildLayout();
    setProcess(true);
}

LoadGamePanel::~LoadGamePanel() = default;

void LoadGamePanel::buildLayout() {
    using engine::HAlign;
    engine::Panel* list = PanelKit::box(this, "ListPanel", {{LIST_X, LIST_Y}, {LIST_W, LIST_H}});
    listPanel_ = list;
    header_ = PanelKit::label(list, "Header", {{20, 12}, {LIST_W - 40, 40}}, 24, HAlign::CENTER, true);
    header_->setFontColor(PanelKit::HEADING);
    scroll_ = list->createChild<engine::ScrollContainer>("ScrollContainer");
    scroll_->setRect({{30, 64}, {LIST_W - 60, 508}});
    scroll_->setClipContents(true);
    loadBoxes_ = scroll_->createChild<engine::Control>("LoadBoxes");
    loadBoxes_->setRect({{0, 0}, {LoadPanel::ROW_WIDTH, 0}});
    loadBoxes_->setMouseFilter(engine::MouseFilter::PASS);
    buttonConvert_ = PanelKit::button(list, sceneName, "ButtonConvert", {{340, 592}, {320, 50}}, 18);
    // The way back to the title's menu (Escape does the same).
    PanelKit::button(list, sceneName, std::string(BUTTON_BACK), {{30, 592}, {200, 50}}, 18)
        ->setText(TitleCase::capitalised(engine::tr("GO_BACK")));

    auto* fg = PanelKit::box(this, "FGImage", {{LIST_X, LIST_Y}, {LIST_W, LIST_H}});
    fg->setBackgroundColor({0.05f, 0.04f, 0.03f, 0.97f});
    fgImage_ = fg;
    mainText_ = PanelKit::label(fg, "MainText", {{0, 250}, {LIST_W, 50}}, 30, HAlign::CENTER, true);
    hourglass_ = PanelKit::picture(fg, "Hourglass", {{LIST_W / 2 - 32, 320}, {64, 64}},
                                   "graphics/ui/misc/MouseHourglassCursor.png");
    // Half of the 64 by 64 picture, so it turns about its centre and not about a corner.
    hourglass_->setPivotOffset({32, 32});
}

// Counts every .dat file in the save folder. The list can be shorter, since doListing drops
// misnamed, unreadable and repeated saves and those of other modes.
int LoadGamePanel::getMaxGladiators() {
    SaveGamesData& saves = SaveGamesData::get();
    return static_cast<int>(saves.getAllFiles(saves.getSaveFolder(), "dat").size());
}

// Accepts "gladiator", at least one digit and ".dat": "gladiator12.dat" gives 12 and
// "gladiator007.dat" gives 7. Other names give nullopt.
std::optional<std::int64_t> LoadGamePanel::gladiatorIdFromFileName(std::string_view fileName) {
    constexpr std::string_view prefix = "gladiator";
    constexpr std::string_view suffix = ".dat";
    // Prefix and suffix take 13 characters, so a name of 13 or fewer has no room for a digit.
    // Checking this first also keeps the length passed to substr from wrapping below zero.
    if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix) ||
        !fileName.ends_with(suffix)) {
        return std::nullopt;
    }
    const std::string_view digits = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    // std::from_chars would accept a leading minus for a signed type, so "gladiator-5.dat" has to
    // be turned away here.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    std::int64_t id = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // Digits too many for 64 bits end here with an out of range error instead of a wrong id.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    return id;
}

// Compares the display strings of the two modes without regard to ASCII case. Boss rush is wider:
// it also takes records whose mode string shares its first three characters with that of
// SOLO_CORVALON3. The rule works one way, so a campaign list does not take in boss rush saves
// through it.
bool LoadGamePanel::modeMatches(std::string_view recordMode, std::string_view currentMode) {
    const std::string recordKey = engine::utf8::asciiUpper(GameModes::getGameModeString(recordMode));
    const std::string currentKey = engine::utf8::asciiUpper(GameModes::getGameModeString(currentMode));
    if (recordKey == currentKey) return true;
    if (currentMode == GameModes::gameModes::BOSS_RUSH) {
        const std::string campaignKey =
            engine::utf8::asciiUpper(GameModes::getGameModeString(GameModes::gameModes::SOLO_CORVALON3));
        return recordKey.substr(0, 3) == campaignKey.substr(0, 3);
    }
    return false;
}

// Runs at each opening of the list. All state of the previous opening is dropped before doListing
// starts, including convertMode and a question still waiting for its answer.
void LoadGamePanel::initPanel() {
    savedGladiators.clear();
    uniqueIDsArray.clear();
    marks_.clear();
    convertMode = false;
    cannotConvert = false;
    waitingForAnswer_ = false;
    loadRefusal_.clear();
    show();

    fgImage_->show();
    mainText_->setText(engine::tr("LOADING"));
    playFadeInArmourer(false);
    listPanel_->hide();
    buttonConvert_->set_btn_visible(false);

    const GameModes& modes = GameModes::get();
    if (modes.isMultiplayer()) headerString = engine::tr("MULTIPLAYER");
    else if (modes.isBossRush()) headerString = engine::tr("BOSS_RUSH");
    else headerString = modes.getGameMode() + " " + engine::tr("CAMPAIGN");

    // The panel is reused, so the signals are connected once. Connecting again at each opening
    // would run the handlers several times for one press.
    if (!initComplete) {
        initComplete = true;
        SignalManager& hub = SignalManager::get();
        hub.loadGladiator.connect(this, [this](std::int64_t id, bool may) { onLoadGladiator(id, may); });
        // Both signals share one handler, which decides by convertMode and not by which signal was
        // raised.
        hub.convertGladiator.connect(this, [this](std::int64_t id) { onDeleteOrConvert(id); });
        hub.deleteGladiator.connect(this, [this](std::int64_t id) { onDeleteOrConvert(id); });
        hub.confirmYes.connect(this, [this] { onConfirmYes(); });
        hub.confirmNo.connect(this, [this] { onConfirmNo(); });
    }

    // The container must be empty before the listing starts, because doListing places a row by the
    // number of children.
    for (engine::Node* row : loadBoxes_->getChildren()) {
        loadBoxes_->removeChild(row);
    }
    loadPanels.clear();
    loadBoxes_->setSize({LoadPanel::ROW_WIDTH, 0});
    scroll_->setScrollVertical(0);

    listing_.run(doListing());
}

engine::Task<> LoadGamePanel::doListing() {
    gladiatorsStillLoading = true;
    SaveGamesData& saves = SaveGamesData::get();
    gladiatorFileNames = saves.getAllFiles(saves.getSaveFolder(), "dat");
    // Sorted first so the order never depends on how the file system lists the folder.
    std::sort(gladiatorFileNames.begin(), gladiatorFileNames.end());
    // Names are ordered as text, not as numbers: ids 1, 2 and 10 sort as 1, 10, 2 and are listed
    // as 2, 10, 1.
    std::reverse(gladiatorFileNames.begin(), gladiatorFileNames.end());
    maxGladiators = static_cast<int>(gladiatorFileNames.size());
    currentGladiatorsLoaded = 0;

    // With no saves the panel finishes as usual, then hides itself and lets the current screen
    // refresh.
    if (gladiatorFileNames.empty()) {
        doCompletion();
        hide();
        askCurrentScreenToUpdate();
        co_return;
    }

    const std::string currentMode = GameModes::get().getGameMode();
    // The loop works on its own copy because it suspends between files, and assigning the member
    // during such a pause would invalidate the iterators.
    const std::vector<std::string> files = gladiatorFileNames;
    for (const std::string& file : files) {
        const std::optional<std::int64_t> id = gladiatorIdFromFileName(file);
        ++currentGladiatorsLoaded;
        if (!id) {
            engine::log("load list: " + file + " is not named like a gladiator save; skipped");
            continue;
        }
        auto record = std::make_shared<GladiatorObject>();
        GameData* game = currentGame();
        if (!game) break;
        // The day and the marks below are read from the game, not from the record, so the game is
        // reset first to keep one save's values from passing to the next.
        game->resetGame();
        const std::optional<bool> read = saves.doLoadGladiator(*id, *record, false, true);
        // An empty result and false both count as a failed read; the file is skipped and the
        // listing goes on.
        if (!read || !*read) continue;

        // Waits a frame for each save that was read, so the cover can keep moving during a long
        // listing. The game pointer is fetched again afterwards because the game data may have
        // been replaced meanwhile.
        co_await engine::nextIdleFrame();
        game = currentGame();
        if (!game) break;
        record->setIsPlayer(true);
        const bool seen = std::find(uniqueIDsArray.begin(), uniqueIDsArray.end(), record->uniqueID) !=
                          uniqueIDsArray.end();
        // Of several saves with the same uniqueID the first in list order wins. The id is noted
        // before the mode check, so a later copy is dropped even when the first one belongs to
        // another mode.
        if (seen || game->currentDay <= 0) continue;
        uniqueIDsArray.push_back(record->uniqueID);
        if (!modeMatches(record->gameMode.value_or(""), currentMode)) continue;

        savedGladiators.push_back(record);
        marks_[record->gladiatorID.value_or(*id)] = {game->usedCConsole, game->characterDiedForever};
        auto row = std::make_unique<LoadPanel>();
        row->setupPanel(record);
        if (record->gladiatorID.value_or(0) != *id) {
            engine::log("load list: " + file + " holds gladiator " +
                        std::to_string(record->gladiatorID.value_or(0)) + "; listed under its file name");
            row->gID = *id;
        }
        LoadPanel* added = loadBoxes_->addChild(std::move(row));
        // The new row is already counted, hence the minus one: the third row sits at two row
        // heights, and the container grows to three.
        added->setPosition({0, LoadPanel::ROW_HEIGHT * static_cast<float>(loadBoxes_->getChildCount() - 1)});
        loadBoxes_->setSize({LoadPanel::ROW_WIDTH, LoadPanel::ROW_HEIGHT * static_cast<float>(loadBoxes_->getChildCount())});
        // Inserted in front, so loadPanels runs opposite to the order on screen.
        loadPanels.insert(loadPanels.begin(), added);
    }
    doCompletion();
}

// Ends both a listing and a deletion. Clearing gladiatorsStillLoading is what lets onLoadGladiator
// accept picks again.
void LoadGamePanel::doCompletion() {
    gladiatorsStillLoading = false;
    allGladiatorsLoaded.emit();

    GlobalVars& g = GlobalVars::get();
    // The listing read its saves through the current game data. A new one with its own gladiator
    // object takes its place, which onLoadGladiator needs as the target of the load.
    g.createNewGameData();
    if (g.gameData) g.gameData->setupNewGladiatorObject(true);

    listPanel_->show();
    fgImage_->hide();
    header_->setText(selectHeader());
    emptyListCheck();
    buttonConvert_->set_btn_visible(false);
}

void LoadGamePanel::emptyListCheck() {
    // Handles of rows that are gone or waiting for deletion are dropped first; otherwise deleting
    // the last gladiator would not count as an empty list.
    std::erase_if(loadPanels, [](const engine::NodeHandle<LoadPanel>& h) {
        return !h.get() || h.get()->isQueuedForDeletion();
    });
    playFadeInArmourer(true);
    if (!loadPanels.empty()) return;
    JEXSoundManager::get().playUI("button_error");
    header_->setText(engine::tr("NO_SAVED_GLADIATORS"));
    askCurrentScreenToUpdate();
}

std::string LoadGamePanel::selectHeader() const { return headerString + " | " + engine::tr("SELECT_GLADIATOR"); }

// A fade still running is stopped first, so that two tweens never write the cover's alpha at once.
// Forwards it goes from 0 to 1, backwards from 1 to 0, in 0.3 seconds.
void LoadGamePanel::playFadeInArmourer(bool backwards) {
    // The loading cover fades in over the list, and out again once the list is ready.
    if (fadeTween_) fadeTween_->kill();
    engine::Control* fg = fgImage_;
    fadeTween_ = createTween();
    fadeTween_->tweenValue<float>([fg](float a) { fg->setModulate({1, 1, 1, a}); }, backwards ? 1.0f : 0.0f,
                                  backwards ? 0.0f : 1.0f, 0.3);
}

void LoadGamePanel::process(double /*delta*/) {
    if (!fgImage_->isVisible()) return;
    constexpr double radiansPerFrame = HOURGLASS_STEP_DEGREES * std::numbers::pi / 180.0;
    // About 0.0091 radians a call. The step does not depend on the time passed, so the speed
    // follows the frame rate, with a full turn in roughly 688 frames.
    hourglass_->setRotation(hourglass_->getRotation() + static_cast<float>(radiansPerFrame));
}

void LoadGamePanel::askCurrentScreenToUpdate() {
    engine::SceneTree* tree = getTree();
    // Does nothing without a tree or when the current scene is not a BaseScene, since the cast
    // then gives null.
    if (auto* screen = tree ? dynamic_cast<BaseScene*>(tree->getCurrentScene()) : nullptr) screen->updatePanels();
}

void LoadGamePanel::refuseLoad(const std::string& reason) {
    loadRefusal_ = reason;
    engine::log("load refused: " + reason);
    using engine::tr;
    doJEXConfirmationBox(tr("ERROR"), reason, TitleCase::capitalised(tr("GO_BACK")), "", true);
}

// Loads a save into the current game data and picks the next scene. The checks come first and
// leave that data untouched; once the read has begun, a failure has to undo what was set up.
void LoadGamePanel::onLoadGladiator(std::int64_t gID, bool canLoad) {
    using engine::tr;
    // The listing reads saves through the same game data, so a load in the middle of it would mix
    // the two.
    if (gladiatorsStillLoading) return;
    // A refused conversion leaves this flag set; the next load request clears it and does nothing
    // else.
    if (cannotConvert) {
        cannotConvert = false;
        return;
    }
    if (!canLoad) {
        const std::string text = engine::format(tr("CANNOT_LOAD_GLADIATOR"), {GameModes::get().getGameMode()});
        doJEXConfirmationBox(TitleCase::capitalised(tr("DEFEAT")) + "!", text, TitleCase::capitalised(tr("GO_BACK")),
                             "", true);
        return;
    }
    if (gID == 0) return;

    GlobalVars& g = GlobalVars::get();
    GameData* game = g.gameData.get();
    if (!game || !game->myGladiatorObject) {
        refuseLoad(tr("LOAD_FAILED_NO_GAME"));
        return;
    }
    loadRefusal_.clear();
    g.gameInProgress = true;
    g.loadingGladiatorToPlay = true;
    SaveGamesData& saves = SaveGamesData::get();
    const std::optional<bool> read = saves.doLoadGladiator(gID, *game->myGladiatorObject, false, true);
    if (!read || !*read) {
        // Going on would start the game with an empty gladiator: stay on the list and say why.
        g.gameInProgress = false;
        g.loadingGladiatorToPlay = false;
        // Tells the player whether the file is gone or is there but could not be read.
        const bool missing = !engine::fileExists(saves.getSavePath(gID));
        // The failed read may have left the game half filled, so it is replaced. The local game
        // pointer must not be used after this.
        g.createNewGameData();
        if (g.gameData) g.gameData->setupNewGladiatorObject(true);
        refuseLoad(tr(missing ? "LOAD_FAILED_MISSING" : "LOAD_FAILED_DAMAGED"));
        return;
    }
    GladiatorObject& hero = *game->myGladiatorObject;

    GameModes& modes = GameModes::get();
    if (convertMode) {
        // The mode is set first because the hero's gameMode is copied from it below, and the
        // choice of scene at the end asks it too.
        modes.setGameMode(GameModes::gameModes::MULTIPLAYER);
        game->permadeathMode = false;
        game->setupNewCampaign();
        game->setupMultiplayerBasics();
        hero.gameMode = modes.getGameMode();
        hero.versionNumberInt = g.versionNumberInt;
        hero.versionNumber = g.versionNumber;
    }
    game->generateNPCGladiators();
    (void)hero.checkOathBreaker(true);

    // The order decides: boss rush comes before everything else, and a hero who died for good
    // under permadeath goes to the campfire even in multiplayer. Boss rush changes no scene here;
    // it is left to whoever listens to the signal.
    if (modes.isBossRush()) {
        bossRushGladiatorLoaded.emit();
    } else if (game->characterDiedForever && game->permadeathMode) {
        game->enforcedSlumber = true;
        Transition::get().transition_to(SceneNames::CAMPFIRE_SCENE);
    } else if (modes.isMultiplayer()) {
        Transition::get().transition_to(SceneNames::MULTIPLAYER_LOBBY_SCENE);
    } else {
        hero.oathBreaker = false;
        Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE);
    }
}

std::shared_ptr<GladiatorObject> LoadGamePanel::findSaved(std::int64_t gID) const {
    const std::string wanted = std::to_string(gID);
    for (const auto& g : savedGladiators) {
        if (g && g->gladiatorID && std::to_string(*g->gladiatorID) == wanted) return g;
    }
    return nullptr;
}

// Matches the id the row carries, which doListing sets to the one in the file name when the record
// holds another.
LoadPanel* LoadGamePanel::findRow(std::int64_t gID) const {
    for (const auto& h : loadPanels) {
        if (LoadPanel* row = h.get(); row && !row->isQueuedForDeletion() && row->gID == gID) return row;
    }
    return nullptr;
}

// Remembers the pick and asks before anything is changed. Converting has three bars, tested in
// turn: use of the console, a broken oath and a version below the oldest compatible one. Their
// boxes do not set waitingForAnswer_, so a yes or no signal after them has no effect here.
void LoadGamePanel::onDeleteOrConvert(std::int64_t gID) {
    using engine::tr;
    selected_gID = gID;
    const std::shared_ptr<GladiatorObject> record = findSaved(gID);
    cannotConvert = false;
    if (convertMode) {
        if (!record) {
            engine::log("convert: gladiator " + std::to_string(gID) + " is not on the list");
            refuseLoad(tr("LOAD_FAILED_MISSING"));
            return;
        }
        const SaveMarks marks = marks_.contains(gID) ? marks_.at(gID) : SaveMarks{};
        const std::string header = tr("CONVERT") + record->characterName + "?";
        if (marks.usedCConsole) {
            cannotConvert = true;
            doJEXConfirmationBox(header,
                                 tr("CONVERT_TO_MULTIPLAYER_CANNOT_2") + " [ " + tr("CHEAT_CONSOLE") + " ]",
                                 tr("CANCEL"), "", true);
            return;
        }
        if (record->checkOathBreaker(true)) {
            cannotConvert = true;
            doJEXConfirmationBox(header,
                                 tr("CONVERT_TO_MULTIPLAYER_CANNOT_2") + " [ " + std::to_string(record->crime) + " ]",
                                 tr("CANCEL"), "", true);
            return;
        }
        if (record->versionNumberInt < GlobalVars::get().minCompatibleVersionInt) {
            cannotConvert = true;
            doJEXConfirmationBox(tr("ERROR"), tr("CONVERT_TO_MULTIPLAYER_CANNOT_1"), tr("CANCEL"), "", true);
            return;
        }
        waitingForAnswer_ = true;
        doJEXConfirmationBox(tr("ARE_YOU_SURE"),
                             engine::format(tr("CONVERT_TO_MULTIPLAYER_PROMPT"), {record->characterName}), tr("YES"),
                             tr("NO"));
        return;
    }
    waitingForAnswer_ = true;
    doJEXConfirmationBox(tr("ARE_YOU_SURE"), tr("DELETE_GLADIATOR"), tr("YES"), tr("NO"));
}

// The confirm signals are shared, so an answer counts only while this panel's own question is
// open. The flag is cleared at once, which keeps a second signal from repeating the action.
void LoadGamePanel::onConfirmYes() {
    if (!waitingForAnswer_) return;
    waitingForAnswer_ = false;
    if (convertMode) {
        if (!cannotConvert && selected_gID) onLoadGladiator(*selected_gID, true);
        return;
    }
    if (!selected_gID) return;
    const std::int64_t gID = *selected_gID;
    if (LoadPanel* row = findRow(gID)) row->removePanel();
    std::erase_if(savedGladiators, [gID](const auto& g) { return g && g->gladiatorID == gID; });
    // The rows below move up into the gap.
    float y = 0;
    // The removed row may still be among the children and is skipped. With three rows and the
    // middle one removed, the third moves from two row heights to one and the container shrinks to
    // two.
    for (engine::Node* child : loadBoxes_->getChildren()) {
        auto* row = dynamic_cast<LoadPanel*>(child);
        if (!row || row->isQueuedForDeletion()) continue;
        row->setPosition({0, y});
        y += LoadPanel::ROW_HEIGHT;
    }
    loadBoxes_->setSize({LoadPanel::ROW_WIDTH, y});
    deleteAfterPause(gID);
}

// The row is already gone from view when the file is deleted, 0.1 seconds later. The id is taken
// by value because the coroutine outlives the call that started it.
engine::Task<> LoadGamePanel::deleteAfterPause(std::int64_t gID) {
    co_await engine::delay(0.1);
    SaveGamesData::get().doDeleteGladiator(gID);
    doCompletion();
}

// Changes nothing but the open question and plays a random laugh; a draw of 7 plays
// "Voice7_Laugh".
void LoadGamePanel::onConfirmNo() {
    if (!waitingForAnswer_) return;
    waitingForAnswer_ = false;
    const std::int64_t n = JEXUtils::randomBetween(1, 20);
    JEXSoundManager::get().playSFX("Voice" + std::to_string(n) + "_Laugh");
}

// Switches the existing rows between loading and converting without a new listing. The button
// names what the next press will do, so it reads as cancel while converting.
void LoadGamePanel::toggleConvertMode() {
    convertMode = !convertMode;
    for (const auto& h : loadPanels) {
        if (LoadPanel* row = h.get()) row->setAsConvertPanel(convertMode);
    }
    if (convertMode) {
        header_->setText(engine::tr("SELECT_CONVERT"));
        buttonConvert_->setText(engine::tr("CANCEL"));
    } else {
        header_->setText(selectHeader());
        buttonConvert_->setText(engine::tr("CONVERT_TO_MULTIPLAYER"));
    }
}

void LoadGamePanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName == "ButtonConvert") toggleConvertMode();
    // The panel does not hide itself here; closing the list is up to the listener.
    if (bName == BUTTON_BACK) listClosed.emit();
}

}  // namespace game
