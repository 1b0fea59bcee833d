/*
 * Loads the build's server addresses and pass phrases, and runs the hub that owns the current game
 * and the settings overlay. Settings are layered: built-in defaults, then the JSON file, then the
 * environment; the constructor copies the result into the hub. Input arrives through a small tree
 * node that hands the event to the hub, which applies the Escape rule, then offers the key to the
 * current screen, then toggles the overlay. Screens, notices and the browser are reached through
 * callbacks that outside code can set, and each is tested before it is called.
 */
#include "game/globals/GlobalVars.h"

#include "engine/core/Files.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/Keys.h"
#include "engine/platform/Os.h"
#include "engine/ui/Cursors.h"
#include "game/globals/GameData.h"
#include "game/globals/RecordWorld.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/StoreBridge.h"

#include <cstdlib>

namespace game {

namespace {

constexpr std::string_view BUILD_SETTINGS_FILE = "config/build_settings.json";
// Bounds both the file read in load() and the JSON parse in fromText().
constexpr std::size_t MAX_BUILD_SETTINGS_BYTES = 64u * 1024u;

// Lets the hub hear input from inside the tree without being a node itself.
class GlobalVarsNode : public engine::Node {
public:
    // Holds no state of its own: input() looks the hub up through GlobalVars::get() for each
    // event.
    GlobalVarsNode() : engine::Node("GlobalVars") {
        setProcessInput(true);
        setProcessMode(engine::ProcessMode::ALWAYS);
    }
    bool input(const engine::InputEvent& event) override { return GlobalVars::get().handleInput(event); }
};

// Overwrites the field only with a JSON text. A null leaves the default without a word, while
// another type is logged by key alone, so that a pass phrase's value never reaches the console.
void takeText(const engine::Json& obj, std::string_view key, std::string& field) {
    const engine::Json& v = engine::member(obj, key);
    if (v.is_null()) return;
    if (!v.is_string()) {
        engine::log("Build settings: \"" + std::string(key) + "\" is not a text; default kept");
        return;
    }
    field = v.get<std::string>();
}

// An empty variable counts as not set, so exporting a blank value cannot wipe what the file gave.
void takeEnv(const std::function<const char*(const char*)>& getEnv, const char* name, std::string& field) {
    if (!getEnv) return;
    const char* value = getEnv(name);
    if (value != nullptr && *value != '\0') field = value;
}

}  // namespace

BuildSettings BuildSettings::fromText(std::string_view jsonText,
                                      const std::function<const char*(const char*)>& getEnv) {
    BuildSettings s;
    std::string damaged;
    if (!jsonText.empty()) {
        engine::JsonRead read = engine::readJson(jsonText, MAX_BUILD_SETTINGS_BYTES);
        // Valid JSON that is not an object, such as a list, is turned into a failed read here, so
        // one branch below handles both kinds of damage.
        if (read && !read.value->is_object()) read = {std::nullopt, "not a JSON object", 0};
        const auto& parsed = read.value;
        if (!read) {
            damaged = read.reason();
            engine::log("Build settings are damaged (" + read.reason() + "); defaults used");
        } else {
            takeText(*parsed, "localServerAddress", s.localServerAddress);
            takeText(*parsed, "liveServerAddress", s.liveServerAddress);
            takeText(*parsed, "testServerAddress", s.testServerAddress);
            takeText(*parsed, "serverAddress", s.serverAddress);
            takeText(*parsed, "savePassPhrase", s.savePassPhrase);
            takeText(*parsed, "championPassPhrase", s.championPassPhrase);
        }
    }
    // The environment is read after the file so that it wins, and it is read even when the file
    // was damaged. The champion phrase has no variable and can come only from the file.
    takeEnv(getEnv, "CORVALON3_LOCAL_SERVER_ADDRESS", s.localServerAddress);
    takeEnv(getEnv, "CORVALON3_LIVE_SERVER_ADDRESS", s.liveServerAddress);
    takeEnv(getEnv, "CORVALON3_TEST_SERVER_ADDRESS", s.testServerAddress);
    takeEnv(getEnv, "CORVALON3_SERVER_ADDRESS", s.serverAddress);
    // True only for a non-empty variable; an address named in the file does not count as the
    // player's own choice.
    s.serverAddressGiven = getEnv && getEnv("CORVALON3_SERVER_ADDRESS") != nullptr &&
                           *getEnv("CORVALON3_SERVER_ADDRESS") != '\0';
    takeEnv(getEnv, "CORVALON3_SAVE_PASSPHRASE", s.savePassPhrase);
    // Must follow the overrides: when only the live variable is set, the chosen address then
    // follows the overridden live address and not the file's.
    if (s.serverAddress.empty()) s.serverAddress = s.liveServerAddress;
    if (s.savePassPhrase.empty()) {
        // Anyone could open a save sealed under an empty phrase, and the player's own saves
        // would no longer open: saving is refused until a phrase is given.
        s.passPhraseFault = jsonText.empty()   ? "SAVE_REFUSED_SETTINGS_MISSING"
                            : !damaged.empty() ? "SAVE_REFUSED_SETTINGS_DAMAGED"
                                               : "SAVE_REFUSED_NO_PASS_PHRASE";
        engine::log("Build settings name no save pass phrase: games are not saved until " +
                    std::string(BUILD_SETTINGS_FILE) + " names one or CORVALON3_SAVE_PASSPHRASE is set");
    }
    return s;
}

BuildSettings BuildSettings::load() {
    // A failed read leaves the text empty, and fromText() still applies the environment to the
    // defaults.
    const auto path = engine::resourcePath(BUILD_SETTINGS_FILE);
    std::string text;
    engine::FileRead file = engine::readRegularFile(path, MAX_BUILD_SETTINGS_BYTES);
    if (file) {
        text = std::move(*file.bytes);
    } else if (file.fault == engine::FileFault::MISSING) {
        engine::log("Build settings not found: " + path.string() + "; defaults used");
    } else {
        engine::log("Build settings " + path.string() + " " + file.reason + "; defaults used");
    }
    BuildSettings s = fromText(text, [](const char* name) { return std::getenv(name); });
    // An unreadable file also reaches fromText() as empty text and is reported there as missing,
    // so the reason is corrected here. When the environment supplied a phrase the fault is empty
    // and must stay so, because saving is then possible.
    if (!file && file.fault != engine::FileFault::MISSING && !s.passPhraseFault.empty())
        s.passPhraseFault = "SAVE_REFUSED_SETTINGS_DAMAGED";
    return s;
}

// Making the hub reads the settings file and the environment at once. The default browser opener
// is a plain callback, so it can be replaced afterwards.
GlobalVars::GlobalVars() : openWebPage([](std::string_view url) { return engine::openUrl(url); }) {
    applyBuildSettings(BuildSettings::load());
}

// Defined here and not in the header because GameData and StoreBridge are only declared there, and
// their unique_ptr members need the full types to delete them.
GlobalVars::~GlobalVars() = default;

void GlobalVars::applyBuildSettings(const BuildSettings& settings) {
    localServerAddress = settings.localServerAddress;
    liveServerAddress = settings.liveServerAddress;
    testServerAddress = settings.testServerAddress;
    // Repeats the fallback of fromText() for settings filled in by hand, where an empty address
    // still means the live one.
    serverAddress = settings.serverAddress.empty() ? settings.liveServerAddress : settings.serverAddress;
    serverAddressGiven = settings.serverAddressGiven;
    savePassPhrase = settings.savePassPhrase;
    championPassPhrase = settings.championPassPhrase;
    passPhraseFault = settings.passPhraseFault;
}

void GlobalVars::createNewGameData() {
    // The old game goes first, and the new one joins only once fully prepared, so nothing ever
    // sees two current games or a half-made one.
    gameData.reset();
    auto fresh = std::make_unique<GameData>();
    {
        // The records the new game makes while it prepares read its tables.
        RecordWorld::Swap preparing(fresh->world());
        // Runs while gameData is null, so currentGame() and currentPlayer() return null to
        // anything called from here. The swap's scope ends before the new game is made current.
        fresh->doReady();
    }
    gameData = std::move(fresh);
}

void GlobalVars::toggleSettingsPanel() {
    if (gameData && gameData->minigameInProgress) return;
    // The flag flips even when no opener is set; the panel handle then stays empty, and the next
    // call just flips the flag back.
    showSettings = !showSettings;
    if (showSettings) {
        // Overlays under the hub's node draw over the screen only when it comes last.
        if (engine::Node* node = treeNode.get()) node->raise();
        if (openSettingsPanel) settingsPanel = openSettingsPanel();
        return;
    }
    // The handle is cleared before the close callback runs, so code reached from that callback no
    // longer finds a panel through the hub.
    engine::Node* panel = settingsPanel.get();
    settingsPanel.reset();
    if (panel != nullptr && closeSettingsPanel) closeSettingsPanel(panel);
}

void GlobalVars::doReasonCannotUse(std::string_view reason) {
    reasonCannotUse = "[color=#ff0000] (" + engine::tr("CANNOT_USE") + ") [/color] " + std::string(reason);
}

std::string GlobalVars::getGladiatorPath(bool forceNewArt) const {
    const SettingsData& settings = this->settings();
    if (settings.useClassicGladiators && !forceNewArt) return "graphics/gladiator_classic/";
    return "graphics/gladiator/";
}

// The paths are kept in the hub as well as handed to the cursor store, so both must change
// together. With true, the pointer becomes "MouseCursorHiVis.png".
void GlobalVars::toggleHiVisCursor(bool useHiVis) {
    const std::string suffix = useHiVis ? "HiVis.png" : ".png";
    cursorPointer = "graphics/ui/misc/MouseCursor" + suffix;
    cursorHand = "graphics/ui/misc/MouseCursorHand" + suffix;
    cursorHourglass = "graphics/ui/misc/MouseHourglassCursor" + suffix;
    cursorDenied = "graphics/ui/misc/MouseCursorDenied" + suffix;
    auto& cursors = engine::Cursors::get();
    cursors.setCursorPicture(engine::CursorShape::ARROW, cursorPointer);
    cursors.setCursorPicture(engine::CursorShape::POINTING_HAND, cursorHand);
    cursors.setCursorPicture(engine::CursorShape::BUSY, cursorHourglass);
    cursors.setCursorPicture(engine::CursorShape::FORBIDDEN, cursorDenied);
}

void GlobalVars::openWebPageOrSay(std::string_view url) const {
    // An unset opener and one that returns false end the same way, in an error notice that shows
    // the address.
    if (openWebPage && openWebPage(url)) return;
    say(engine::format(engine::tr("NO_BROWSER_OPENED"), {std::string(url)}), true);
}

void GlobalVars::askForScreen(std::string_view name, double fadeTime) const {
    if (changeScreen) {
        changeScreen(name, fadeTime);
        return;
    }
    engine::log("no screen-change layer is set: the screen \"" + std::string(name) + "\" stays unopened");
}

void GlobalVars::say(const std::string& text, bool isError) const {
    if (showNotice) {
        showNotice(text, isError);
        return;
    }
    engine::log((isError ? "no notice layer is set; error: " : "no notice layer is set: ") + text);
}

// Compares text only, so any address that differs from the live one counts as a test server. With
// the built-in defaults the local and live addresses are the same text, and choosing the local one
// gives false.
bool GlobalVars::usingTestServer() const { return serverAddress != liveServerAddress; }

// Works from its arguments alone, so the rule can be checked without a hub or a tree.
bool GlobalVars::isSettingsToggleEvent(const engine::InputEvent& event, bool confirmationShowing,
                                       std::string_view currentScene) {
    if (confirmationShowing) return false;
    if (event.type != engine::InputEventType::KEY || event.key != engine::KEY_ESCAPE) return false;
    // On release, so holding the key does not flicker the overlay.
    if (event.pressed) return false;
    return currentScene != SceneNames::PUBLISHER_SCENE;
}

engine::Node* GlobalVars::attachToTree(engine::SceneTree& tree) {
    // A second call for the same tree returns the existing node, as two nodes would each pass on
    // the same Escape and toggle the overlay twice. The root owns the node; the hub keeps only a
    // handle.
    if (engine::Node* existing = treeNode.get(); existing != nullptr && existing->getTree() == &tree) return existing;
    engine::Node* node = tree.getRoot().addChild(std::make_unique<GlobalVarsNode>());
    treeNode = node;
    return node;
}

bool GlobalVars::handleInput(const engine::InputEvent& event) {
    if (!isSettingsToggleEvent(event, jexConfirmationPromptShowing, currentSceneName)) return false;
    // The screen is asked only while the overlay is closed, so Escape closes an open overlay
    // first. A key the screen used also returns true.
    if (!showSettings && currentScreenTakesBack && currentScreenTakesBack()) return true;
    // During a minigame the toggle does nothing; comparing the flag before and after then gives
    // false.
    const bool before = showSettings;
    toggleSettingsPanel();
    return showSettings != before;
}

// The method is const, yet the record it returns can be changed by the caller.
SettingsData& GlobalVars::settings() const {
    return settingsData_ != nullptr ? *settingsData_ : SettingsData::get();
}

GameData* currentGame() { return GlobalVars::get().gameData.get(); }

GladiatorObject* currentPlayer() {
    GameData* game = currentGame();
    // Callers must test the result for null, which is also what they get while createNewGameData()
    // is preparing a game.
    return game ? game->myGladiatorObject.get() : nullptr;
}

}  // namespace game
