/*
 * Checks the build kind lookup, the Escape rule with the settings overlay, the start values of the
 * shared GlobalVars object, and the reading of build settings. An input event passes the static
 * toggle rule first, then handleInput flips showSettings and calls the open or close hook. Build
 * settings go from JSON text and an environment lookup through BuildSettings::fromText into
 * applyBuildSettings. Tests that use the shared object run on the fixture, while pure rules and
 * local objects use plain tests.
 */
#include "game/globals/GlobalVars.h"

#include "CoreStateFixture.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/SceneNames.h"

#include <map>

namespace game {
namespace {

using GlobalVarsTest = CoreStateTest;

TEST(GameBuildsTest, BuildKindFromTheSystemName) {
    struct Case {
        std::string_view os, build;
        const char* why;
    } cases[] = {
        {"Android", GameBuilds::ANDROID, "Android"},
        {"iOS", GameBuilds::IOS, "iOS"},
        {"Windows", GameBuilds::DESKTOP, "Windows"},
        {"macOS", GameBuilds::DESKTOP, "macOS"},
        {"Linux", GameBuilds::DESKTOP, "Linux"},
        {"X11", GameBuilds::DESKTOP, "X11"},
        {"WinRT", GameBuilds::DESKTOP, "WinRT"},
        {"Haiku", GameBuilds::DESKTOP, "a name not in the list is a desktop"},
        {"", GameBuilds::DESKTOP, "no name"},
    };
    // Only the two mobile names are special. Everything else, including an empty or unknown name,
    // ends as a desktop build, so a new system works without an entry in a list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GameBuilds::getGameBuild(c.os), c.build);
    }
    EXPECT_TRUE(GameBuilds::isMobile(GameBuilds::IOS) && GameBuilds::isMobile(GameBuilds::ANDROID));
    EXPECT_FALSE(GameBuilds::isMobile(GameBuilds::DESKTOP));
    EXPECT_TRUE(GameBuilds::isDesktop(GameBuilds::DESKTOP));
    EXPECT_FALSE(GameBuilds::isDesktop(GameBuilds::SWITCH));
    // No system name in the table above yields a console kind, so the constants are passed
    // straight to the question.
    for (auto console : {GameBuilds::SWITCH, GameBuilds::PS5, GameBuilds::XBOX}) {
        EXPECT_TRUE(GameBuilds::isConsole(console));
    }
    EXPECT_FALSE(GameBuilds::isConsole(GameBuilds::ANDROID));
}

// Builds a bare key event. The code is a character code, as in 27 for Escape or 'a'; fields not
// set here keep their defaults.
engine::InputEvent key(std::int32_t code, bool pressed) {
    engine::InputEvent e;
    e.type = engine::InputEventType::KEY;
    e.key = code;
    e.pressed = pressed;
    return e;
}

// A toggle needs every condition at once: a key event, the Escape code, a release, no confirmation
// box, and a scene other than the publisher's. Most rows break one condition, so a failure points
// at the rule that was lost.
TEST(EscapeRuleTest, ReleasedEscapeTogglesExceptOnPublisherOrUnderAConfirmation) {
    constexpr std::int32_t ESC = 27;
    engine::InputEvent click;
    click.type = engine::InputEventType::MOUSE_BUTTON;
    click.button = 1;
    struct Case {
        engine::InputEvent event;
        bool confirm;
        std::string_view scene;
        bool toggles;
        const char* why;
    } cases[] = {
        {key(ESC, false), false, SceneNames::TITLE_SCENE, true, "release on the title"},
        {key(ESC, true), false, SceneNames::TITLE_SCENE, false, "press does nothing"},
        {key(ESC, false), false, SceneNames::PUBLISHER_SCENE, false, "publisher screen"},
        {key(ESC, false), true, SceneNames::ARENA_SCENE, false, "confirmation box open"},
        {key('a', false), false, SceneNames::ARENA_SCENE, false, "other keys"},
        {click, false, SceneNames::ARENA_SCENE, false, "not a key"},
        {key(ESC, false), false, "", true, "no screen name yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GlobalVars::isSettingsToggleEvent(c.event, c.confirm, c.scene), c.toggles);
    }
}

TEST_F(GlobalVarsTest, EscapeOpensAndClosesTheOverlay) {
    auto& vars = GlobalVars::get();
    engine::Node panel("SettingsPanel");
    int opened = 0, closed = 0;
    // The hooks stand in for the real panel code. The node returned by the open hook is kept in
    // settingsPanel and handed back to the close hook. Both hooks capture locals by reference, so
    // they must not run after this test returns.
    vars.openSettingsPanel = [&]() -> engine::Node* {
        ++opened;
        return &panel;
    };
    vars.closeSettingsPanel = [&](engine::Node* p) {
        EXPECT_EQ(p, &panel);
        ++closed;
    };
    vars.currentSceneName = std::string(SceneNames::TITLE_SCENE);
    EXPECT_TRUE(vars.handleInput(key(27, false)));
    EXPECT_TRUE(vars.showSettings);
    EXPECT_EQ(vars.settingsPanel.get(), &panel);
    // The same event now takes the closing branch because showSettings is already true. The counts
    // below show that each release called just one of the two hooks.
    EXPECT_TRUE(vars.handleInput(key(27, false)));
    EXPECT_FALSE(vars.showSettings);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    // The handle must be empty after closing, or the next toggle could work on a panel that is
    // gone.
    EXPECT_FALSE(vars.settingsPanel);

    vars.currentSceneName = std::string(SceneNames::PUBLISHER_SCENE);
    // A false result says the event was not used. On this scene neither the press nor the release
    // may change the overlay.
    EXPECT_FALSE(vars.handleInput(key(27, true)));
    EXPECT_FALSE(vars.handleInput(key(27, false)));
    EXPECT_FALSE(vars.showSettings);
}

// Here the event arrives through the scene tree and not by a direct call, which proves that the
// attached node passes it on.
TEST_F(GlobalVarsTest, TheHubHearsEscapeFromTheTree) {
    engine::SceneTree tree;
    auto& vars = GlobalVars::get();
    engine::Node* node = vars.attachToTree(tree);
    ASSERT_NE(node, nullptr);
    // A second node would hear the same release too and toggle the overlay shut again at once, so
    // attaching twice has to give back the first node.
    EXPECT_EQ(vars.attachToTree(tree), node) << "once per tree";
    vars.currentSceneName = std::string(SceneNames::ARENA_SCENE);
    tree.pushInput(key(27, true));
    EXPECT_FALSE(vars.showSettings);
    tree.pushInput(key(27, false));
    EXPECT_TRUE(vars.showSettings);
}

TEST_F(GlobalVarsTest, CurrentGameIsReplacedWholeAndMinigameBlocksTheOverlay) {
    auto& vars = GlobalVars::get();
    vars.createNewGameData();
    vars.createNewGameData();
    ASSERT_TRUE(vars.gameData) << "one current game after two calls";

    // The block is read from the current game at the moment of the toggle. Clearing the flag is
    // enough to let the next toggle through, and the refused one is not remembered.
    vars.gameData->minigameInProgress = true;
    vars.toggleSettingsPanel();
    EXPECT_FALSE(vars.showSettings) << "a minigame keeps the overlay shut";
    vars.gameData->minigameInProgress = false;
    vars.toggleSettingsPanel();
    EXPECT_TRUE(vars.showSettings);
}

TEST_F(GlobalVarsTest, InitialValues) {
    const GlobalVars& v = GlobalVars::get();
    struct Case { std::string actual; std::string expected; const char* why; };
    // The last row joins four fields into one text, which is empty only if each of them is. That
    // is why the struct holds strings and not views: the joined text is a temporary.
    const Case texts[] = {
        {v.versionNumber, "1.0.9.C", "version text"},
        {v.serverVersion, "0.0.1", "protocol version"},
        {v.yellowHex, "#FFFF99", "yellow"},
        {v.lightBlueHex, "#47b9f5", "light blue"},
        {v.greenHex, "#56e201", "green"},
        {v.redHex, "#bf0000", "red"},
        {v.cursorPointer, "graphics/ui/misc/MouseCursor.png", "pointer"},
        {v.cursorHand, "graphics/ui/misc/MouseCursorHand.png", "hand"},
        {v.cursorHourglass, "graphics/ui/misc/MouseHourglassCursor.png", "hourglass"},
        {v.cursorDenied, "graphics/ui/misc/MouseCursorDenied.png", "denied"},
        {v.gameBuild, "", "unset until start-up"},
        {v.currentSceneName + v.lastSceneName + v.lastShopName + v.reasonCannotUse, "", "no screens yet"},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(v.versionNumberInt, 1009);
    EXPECT_EQ(v.minCompatibleVersionInt, 1009);
    // 0.98 has no exact binary form, so this comparison allows a few units of rounding in the last
    // place.
    EXPECT_DOUBLE_EQ(v.gravity, 0.98);
    EXPECT_EQ(v.debugCharLevel, 3);
    EXPECT_EQ(v.debugCID, 0);
    EXPECT_EQ(v.stageWidth, 1280);
    EXPECT_EQ(v.stageHeight, 720);
    EXPECT_FALSE(v.zenMaster || v.CREATE_BOSS_MODE || v.QUORVEL || v.loadingGladiatorToPlay ||
                 v.showSettings || v.jexConfirmationPromptShowing || v.gameInProgress ||
                 v.steamLoggedIn || v.steamStatsReceived || v.inactiveLogout);
    // No game, bridge or settings object exists at first. Settings count as bound only after
    // bindSettings, which the next test calls.
    EXPECT_FALSE(v.gameData || v.steamBridge || v.settingsBound());
    EXPECT_EQ(v.serverAddress, v.liveServerAddress) << "the live address unless chosen";
}

TEST_F(GlobalVarsTest, SmallServices) {
    auto& vars = GlobalVars::get();
    // The reason is put together from a translated text, so the test supplies its own CANNOT_USE
    // entry. The red in the markup is #ff0000, which differs from the redHex start value #bf0000.
    engine::translation().loadCsv("key,en\nCANNOT_USE,Cannot use\n", "test");
    vars.doReasonCannotUse("Not enough essence");
    EXPECT_EQ(vars.reasonCannotUse, "[color=#ff0000] (Cannot use) [/color] Not enough essence");

    SettingsData settings;
    // The address is kept, not a copy: the change to settings below shows up without binding
    // again. The bound object therefore has to outlive its use.
    vars.bindSettings(&settings);
    EXPECT_EQ(vars.getGladiatorPath(), "graphics/gladiator/");
    settings.useClassicGladiators = true;
    EXPECT_EQ(vars.getGladiatorPath(), "graphics/gladiator_classic/");
    // The argument wins over the player's setting, which still asks for the classic art at this
    // point.
    EXPECT_EQ(vars.getGladiatorPath(true), "graphics/gladiator/") << "new art forced";

    // The argument is the wanted state, not a flip. HiVis goes in before the extension, so
    // MouseCursorHand.png becomes MouseCursorHandHiVis.png, and switching off has to give back the
    // plain names.
    vars.toggleHiVisCursor(true);
    EXPECT_EQ(vars.cursorPointer, "graphics/ui/misc/MouseCursorHiVis.png");
    EXPECT_EQ(vars.cursorHand, "graphics/ui/misc/MouseCursorHandHiVis.png");
    EXPECT_EQ(vars.cursorHourglass, "graphics/ui/misc/MouseHourglassCursorHiVis.png");
    EXPECT_EQ(vars.cursorDenied, "graphics/ui/misc/MouseCursorDeniedHiVis.png");
    vars.toggleHiVisCursor(false);
    EXPECT_EQ(vars.cursorPointer, "graphics/ui/misc/MouseCursor.png");
    EXPECT_EQ(vars.cursorDenied, "graphics/ui/misc/MouseCursorDenied.png");
}

// The environment is read over the file: a variable that is set replaces the file's value, and one
// that is not set leaves it alone.
TEST(BuildSettingsTest, FileThenEnvironment) {
    const std::string file = R"({"localServerAddress":"ws://l:4421","liveServerAddress":"ws://live:4421",
        "testServerAddress":"ws://test:4422","savePassPhrase":"from-file","championPassPhrase":"records"})";
    std::map<std::string, std::string> env;
    // Answers like the standard getenv, with null for an unset variable. The returned text belongs
    // to the map entry and stays valid until that entry changes.
    auto getEnv = [&](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };

    auto s = BuildSettings::fromText(file, getEnv);
    EXPECT_EQ(s.liveServerAddress, "ws://live:4421");
    // The file names no serverAddress of its own, so the live one is copied into it.
    EXPECT_EQ(s.serverAddress, "ws://live:4421") << "the live address unless chosen";
    EXPECT_EQ(s.savePassPhrase, "from-file");
    EXPECT_EQ(s.championPassPhrase, "records");

    env["CORVALON3_SAVE_PASSPHRASE"] = "from-env";
    env["CORVALON3_SERVER_ADDRESS"] = "ws://test:4422";
    s = BuildSettings::fromText(file, getEnv);
    EXPECT_EQ(s.savePassPhrase, "from-env");
    EXPECT_EQ(s.serverAddress, "ws://test:4422");

    // A local object keeps these settings out of the shared one. Its test server answer is true
    // because the address chosen through the environment equals the file's testServerAddress.
    GlobalVars vars;
    vars.applyBuildSettings(s);
    EXPECT_TRUE(vars.usingTestServer());
    EXPECT_EQ(vars.savePassPhrase, "from-env");

    engine::LogCapture log;
    // A null lookup is allowed and means that no environment is read. Damaged text gives a log
    // line and defaults, and the server address still follows the live one.
    s = BuildSettings::fromText("{ damaged", nullptr);
    EXPECT_TRUE(log.contains("damaged"));
    EXPECT_EQ(s.serverAddress, s.liveServerAddress);
    // The number 12 is not turned into the text "12".
    s = BuildSettings::fromText(R"({"savePassPhrase": 12})", nullptr);
    EXPECT_TRUE(s.savePassPhrase.empty()) << "a wrong type keeps the default";
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("from-"), std::string::npos) << "no secret logged";
}

TEST(BuildSettingsTest, APhraseThatCannotBeUsedIsNamedNeverFallenBackOn) {
    // A null envPhrase means the variable is unset. An empty fault means the phrase can be used.
    struct Case { const char* file; const char* envPhrase; const char* fault; const char* why; };
    const Case cases[] = {
        {"", nullptr, "SAVE_REFUSED_SETTINGS_MISSING", "no build settings file"},
        {"{ damaged", nullptr, "SAVE_REFUSED_SETTINGS_DAMAGED", "a damaged file"},
        {"[1, 2]", nullptr, "SAVE_REFUSED_SETTINGS_DAMAGED", "not a dictionary"},
        {"{}", nullptr, "SAVE_REFUSED_NO_PASS_PHRASE", "no phrase named"},
        {R"({"savePassPhrase": ""})", nullptr, "SAVE_REFUSED_NO_PASS_PHRASE", "an empty phrase"},
        {R"({"savePassPhrase": 12})", nullptr, "SAVE_REFUSED_NO_PASS_PHRASE", "not a text"},
        {"", "from-env", "", "the variable stands in for a missing file"},
        {"{ damaged", "from-env", "", "and for a damaged one"},
        {R"({"savePassPhrase": "from-file"})", nullptr, "", "the shipped way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Only the pass phrase variable is answered, so no other setting can be changed by the
        // environment here.
        auto getEnv = [&](const char* name) -> const char* {
            return std::string_view(name) == "CORVALON3_SAVE_PASSPHRASE" ? c.envPhrase : nullptr;
        };
        engine::LogCapture log;
        const auto s = BuildSettings::fromText(c.file, getEnv);
        EXPECT_EQ(s.passPhraseFault, c.fault);
        // Three signs have to agree in every row: a named fault, an empty phrase and the log line.
        // A fault beside a filled phrase would block saving for no reason.
        EXPECT_EQ(s.savePassPhrase.empty(), *c.fault != '\0');
        EXPECT_EQ(log.contains("no save pass phrase"), *c.fault != '\0');
        GlobalVars vars;
        // The fault is carried over with the phrase, because the save code later reads it from
        // GlobalVars to explain a refusal.
        vars.applyBuildSettings(s);
        EXPECT_EQ(vars.passPhraseFault, c.fault);
    }
}

TEST_F(GlobalVarsTest, ShippedBuildSettingsLoadWithoutWarnings) {
    engine::LogCapture log;
    // The capture must already be running when the object is reset and fetched again, or warnings
    // from loading the shipped settings would be missed.
    GlobalVars::reset();
    auto& vars = GlobalVars::get();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(vars.savePassPhrase.empty());
    EXPECT_TRUE(vars.passPhraseFault.empty());
    // The live and local servers share port 4421 and the test server has 4422. Only the ports are
    // checked, so the host names may change freely.
    EXPECT_NE(vars.liveServerAddress.find(":4421"), std::string::npos);
    EXPECT_NE(vars.testServerAddress.find(":4422"), std::string::npos);
    EXPECT_NE(vars.localServerAddress.find(":4421"), std::string::npos);
    for (const auto& line : log.lines()) EXPECT_EQ(line.find(vars.savePassPhrase), std::string::npos);
}

}  // namespace
}  // namespace game
