#pragma once

// The game's global state: build flags and versions, shared colours and cursors, the current
// game (owned here), the settings record and the store bridge, the current and previous screen,
// the game-server address choice and the save pass phrase (both from the build's configuration).

#include "game/globals/SingleInstance.h"
#include "engine/core/NodeHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
class SceneTree;
struct InputEvent;
}  // namespace engine

namespace game {

class CharacterMiniPanel;
class GameData;
class GladiatorObject;
class SettingsData;
class StoreBridge;

// The build's configuration: game-server addresses and the save pass phrase. Read from
// resources/config/build_settings.json, then overridden by the environment.
struct BuildSettings {
    std::string localServerAddress = "ws://127.0.0.1:4421";
    std::string liveServerAddress = "ws://127.0.0.1:4421";
    std::string testServerAddress = "ws://127.0.0.1:4422";
    // Empty means the live address.
    std::string serverAddress;
    // CORVALON3_SERVER_ADDRESS was set: the player's own choice, used as given.
    bool serverAddressGiven = false;
    // Never printed or logged.
    std::string savePassPhrase;
    // The phrase the champion records are packed and read with (the build's, not the player's).
    std::string championPassPhrase;
    // Why no save may be sealed, as a translation key, when the phrase is empty: the file is
    // missing or damaged, or it names none. Empty when the phrase can be used.
    std::string passPhraseFault;

    // Reads the file (missing or damaged: keep the defaults, one console line) and then the
    // variables CORVALON3_LOCAL_SERVER_ADDRESS, CORVALON3_LIVE_SERVER_ADDRESS,
    // CORVALON3_TEST_SERVER_ADDRESS, CORVALON3_SERVER_ADDRESS and CORVALON3_SAVE_PASSPHRASE.
    [[nodiscard]] static BuildSettings load();
    // The same from a JSON text and an environment reader; for tests.
    [[nodiscard]] static BuildSettings fromText(std::string_view jsonText,
                                                const std::function<const char*(const char*)>& getEnv);
};

class GlobalVars : public SingleInstance<GlobalVars> {
public:
    GlobalVars();
    ~GlobalVars();
    GlobalVars(const GlobalVars&) = delete;
    GlobalVars& operator=(const GlobalVars&) = delete;

    // --- build flags and versions ---
    // A run started for development (--editor): only such a run opens the developer panel.
    bool editorRun = false;
    // Developer mode: set when the developer panel opens in an editor run.
    bool zenMaster = false;
    // Champion authoring: set by the boss-creation commands; acts only together with zenMaster.
    bool CREATE_BOSS_MODE = false;
    bool QUORVEL = false;           // partner edition: no adverts, no mobile services, tripled stars
    std::string versionNumber = "1.0.9.C";
    int versionNumberInt = 1009;
    int minCompatibleVersionInt = 1009;
    std::string serverVersion = "0.0.1";

    // --- shared colours and cursors ---
    std::string yellowHex = "#FFFF99";
    std::string lightBlueHex = "#47b9f5";
    std::string greenHex = "#56e201";
    std::string redHex = "#bf0000";
    std::string cursorPointer = "graphics/ui/misc/MouseCursor.png";
    std::string cursorHand = "graphics/ui/misc/MouseCursorHand.png";
    std::string cursorHourglass = "graphics/ui/misc/MouseHourglassCursor.png";
    std::string cursorDenied = "graphics/ui/misc/MouseCursorDenied.png";

    // --- the current game, settings and platform ---
    std::string gameBuild;  // a GameBuilds value, set at start-up
    std::unique_ptr<GameData> gameData;
    // The one way to the settings record: the bound one, or the single instance while
    // start-up has not bound it yet.
    [[nodiscard]] SettingsData& settings() const;
    // Start-up binds the settings record (tests may bind one of their own; null unbinds).
    // Before that, what would be recorded in the settings (achievements) is not.
    void bindSettings(SettingsData* record) { settingsData_ = record; }
    [[nodiscard]] bool settingsBound() const { return settingsData_ != nullptr; }
    std::unique_ptr<StoreBridge> steamBridge;
    bool steamLoggedIn = false;
    bool steamStatsReceived = false;

    // --- screens ---
    std::string currentSceneName;
    std::string lastSceneName;
    std::string lastShopName;
    engine::NodeHandle<CharacterMiniPanel> characterMiniPanel;
    bool showSettings = false;
    engine::NodeHandle<engine::Node> settingsPanel;
    bool jexConfirmationPromptShowing = false;
    // Confirmation boxes filled and not yet answered: one freed unanswered clears the flag above
    // only when it was the last one open.
    int jexConfirmationBoxesOpen = 0;
    bool gameInProgress = false;
    bool inactiveLogout = false;
    bool loadingGladiatorToPlay = false;
    std::string reasonCannotUse;
    int stageWidth = 1280;
    int stageHeight = 720;

    // --- rules and developer aids ---
    double gravity = 0.98;
    int debugCharLevel = 3;
    int debugCID = 0;

    // --- game server and saves (build configuration) ---
    std::string localServerAddress;
    std::string liveServerAddress;
    std::string testServerAddress;
    std::string serverAddress;
    bool serverAddressGiven = false;
    std::string savePassPhrase;  // never shown or logged
    std::string championPassPhrase;  // never shown or logged
    std::string passPhraseFault;  // see BuildSettings

    // The screen framework supplies how the settings overlay is made (placed over whatever
    // screen shows, returned so it can be closed) and closed (its closePanel).
    std::function<engine::Node*()> openSettingsPanel;
    std::function<void(engine::Node*)> closeSettingsPanel;
    // Offers Escape to the current screen first; true when the screen used it.
    std::function<bool()> currentScreenTakesBack;
    // How the title's and the social panel's links open a web page (the system's browser);
    // tests replace it so no browser starts.
    // Opens a web page in the browser; false when none opened.
    std::function<bool(std::string_view)> openWebPage;
    // Opens the page; when no browser opens, says so on screen with the address to type.
    void openWebPageOrSay(std::string_view url) const;

    // How the records ask for a screen change or an on-screen notice without knowing the
    // screens: the screen-change layer is set here where the game's tree is made. changeScreen
    // takes the screen's name and the fade's speed (0: none); showNotice a text and whether it
    // reports an error.
    std::function<void(std::string_view, double)> changeScreen;
    std::function<void(const std::string&, bool)> showNotice;
    // The two above, or a console line when nothing is set (a tool or a test without screens).
    void askForScreen(std::string_view name, double fadeTime = 2) const;
    void say(const std::string& text, bool isError = false) const;

    // Replaces the current game: the old one is dropped, the new one is fully prepared
    // (doReady) before it becomes the current game.
    void createNewGameData();
    // Opens or closes the settings overlay; does nothing while a minigame is in progress.
    void toggleSettingsPanel();
    // Stores the refusal text of an unusable skill in reasonCannotUse.
    void doReasonCannotUse(std::string_view reason);
    // "graphics/gladiator/", or the classic folder when that setting is on and not forced off.
    [[nodiscard]] std::string getGladiatorPath(bool forceNewArt = false) const;
    // Switches the four cursor pictures to the high-visibility set or back.
    void toggleHiVisCursor(bool useHiVis);
    [[nodiscard]] bool usingTestServer() const;

    // The Escape rule: released (not pressed) Escape toggles the settings overlay, except while
    // a confirmation box is open or on the publisher screen. Other events are not this rule's.
    [[nodiscard]] static bool isSettingsToggleEvent(const engine::InputEvent& event,
                                                    bool confirmationShowing,
                                                    std::string_view currentScene);
    // Applies the Escape rule to one event; true when the event toggled the overlay.
    bool handleInput(const engine::InputEvent& event);

    // The hub's place in the scene tree: a node "GlobalVars" under the root, outside every
    // screen, that hears input for the Escape rule and can hold overlays (the settings panel)
    // over whatever screen shows. Made once per tree; the start-up screen calls it.
    engine::Node* attachToTree(engine::SceneTree& tree);
    engine::NodeHandle<engine::Node> treeNode;

    void applyBuildSettings(const BuildSettings& settings);

private:
    SettingsData* settingsData_ = nullptr;
};

// The current game and its player's record; null while no game is loaded.
GameData* currentGame();
GladiatorObject* currentPlayer();

}  // namespace game
