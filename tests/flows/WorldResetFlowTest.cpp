// The whole world built twice in one process: whatever the first run leaves behind in any
// single instance or table must be gone when the second one starts.

#include "game/GameMain.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/globals/SingleInstance.h"
#include "game/framework/ScreenRegistry.h"
#include "game/tomes/Achievements.h"
#include "game/tomes/ArenaRules.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/utils/SoundsList.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTime.h"
#include "game/characters/RecordContext.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/LocalAdService.h"
#include "game/utils/MobileGameServices.h"

#include "support/GameWorld.h"
#include "support/SourceText.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/platform/Input.h"
#include "engine/platform/Keys.h"
#include "engine/platform/Os.h"
#include "engine/render/Particles.h"
#include "engine/ui/Cursors.h"
#include "engine/ui/Gui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Snapshot = std::vector<std::pair<std::string, std::string>>;

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += p + ";";
    return out;
}

// What a fresh world shows through each single instance and table. Draws reseed the random
// generator first, so two snapshots of equal worlds draw the same.
Snapshot snapshot() {
    Snapshot s;
    game::GlobalVars& gv = game::GlobalVars::get();
    s.emplace_back("scene", gv.currentSceneName);
    s.emplace_back("lastScene", gv.lastSceneName);
    s.emplace_back("flags", std::to_string(gv.gameInProgress) + std::to_string(gv.showSettings) +
                                std::to_string(gv.jexConfirmationPromptShowing) + std::to_string(gv.zenMaster));
    s.emplace_back("cursor", gv.cursorPointer);
    s.emplace_back("boxes open", std::to_string(gv.jexConfirmationBoxesOpen));
    s.emplace_back("hub", gv.lastShopName + ";" + gv.reasonCannotUse + ";" + std::to_string(gv.loadingGladiatorToPlay) +
                              std::to_string(gv.inactiveLogout));
    s.emplace_back("settingsBound", std::to_string(gv.settingsBound()));
    s.emplace_back("settings", game::SettingsData::get().toArray().dump());
    s.emplace_back("mode", game::GameModes::get().getGameMode());
    if (gv.gameData) {
        engine::Json section = engine::Json::object();
        gv.gameData->saveData(section);
        s.emplace_back("game", section.dump());
        s.emplace_back("draw counts", std::to_string(gv.gameData->maxBlueprints) + " " +
                                          std::to_string(gv.gameData->maxRunes) + " " +
                                          std::to_string(gv.gameData->maxConsumableNum));
    } else {
        s.emplace_back("game", "none");
    }
    s.emplace_back("screens", joined(game::ScreenRegistry::get().screenNames()));
    s.emplace_back("panels", joined(game::ScreenRegistry::get().panelNames()));
    s.emplace_back("sceneIsReady listeners",
                   std::to_string(game::SignalManager::get().sceneIsReady.connectionCount()));
    s.emplace_back("music", game::JEXSoundManager::get().currentMusicThemeName);
    const auto* ads = dynamic_cast<const game::LocalAdService*>(&game::AdService::get());
    s.emplace_back("ads", ads ? joined(ads->requests) : "not the local stand-in");
    s.emplace_back("lastSave", game::SaveGamesData::get().lastPath.string());
    s.emplace_back("mobile services", std::to_string(game::MobileGameServices::get().hasService()));
    const game::TomeOfArenas& arenas = game::TomeOfArenas::get();
    s.emplace_back("arenas", arenas.forcedArenaName + ";" + arenas.currentArenaName);
    const game::TomeOfTime& clock = game::TomeOfTime::get();
    s.emplace_back("clock", std::to_string(clock.finalDay) + ";" + clock.graagQuote);
    const game::RecordContext::World& world = game::RecordContext::world();
    s.emplace_back("world", std::to_string(world.game() == gv.gameData.get()) + std::to_string(world.uniqueCounter) +
                                std::to_string(world.itemCounter) + std::to_string(world.randomCounter) +
                                std::to_string(static_cast<bool>(world.commonDiceQuery)));
    engine::resetRng(99);
    s.emplace_back("name", game::TomeOfCharacterNames::getRandomName(3, 1));
    // The engine's run state: what the sound, input and drawing of the last world leave behind.
    engine::AudioMixer& mixer = engine::AudioMixer::get();
    std::string buses;
    for (const char* bus : {"Master", "BGM", "SE", "SFX", "BGS"})
        buses += std::string(bus) + "=" + std::to_string(mixer.busVolumeDb(bus)) + (mixer.isBusMuted(bus) ? "m;" : ";");
    s.emplace_back("mixer", std::to_string(mixer.liveCount()) + " playing at " + std::to_string(mixer.time()) + "; " +
                                std::to_string(mixer.playLog().size()) + " logged; " + buses);
    const engine::Input& input = engine::Input::get();
    s.emplace_back("input", std::to_string(input.isKeyPressed(engine::KEY_SPACE)) +
                                std::to_string(input.isMouseButtonPressed(1)) + std::to_string(input.isWindowFocused()) +
                                " at " + std::to_string(input.getMousePosition().x));
    const engine::Gui& gui = engine::Gui::get();
    s.emplace_back("gui", std::to_string(gui.getHovered() != nullptr) + std::to_string(gui.getPressed() != nullptr) +
                              std::to_string(gui.getFocused() != nullptr) + " at " +
                              std::to_string(gui.getMousePosition().x));
    s.emplace_back("cursor shape", std::to_string(static_cast<int>(engine::Cursors::get().getShape())));
    s.emplace_back("quit", std::to_string(engine::quitRequested()));
    s.emplace_back("clipboard", engine::clipboardText());
    // Seeds follow one another through the run: a new emitter's tells where the run stands.
    s.emplace_back("emitter seed", std::to_string(engine::Particles().getSeed()));
    return s;
}

// Leaves a mark in every piece of state a run can change.
void dirtyEverything() {
    game::GlobalVars& gv = game::GlobalVars::get();
    gv.lastSceneName = "LeftoverScene";
    gv.gameInProgress = true;
    gv.showSettings = true;
    gv.toggleHiVisCursor(true);
    gv.jexConfirmationBoxesOpen = 3;
    gv.lastShopName = "LeftoverShop";
    gv.reasonCannotUse = "leftover";
    gv.loadingGladiatorToPlay = true;
    gv.inactiveLogout = true;
    game::SettingsData& settings = gv.settings();
    settings.musicVolume = 0.1;
    settings.achievementsArray.push_back("ACH_LEFTOVER");
    game::GameModes::get().setGameMode(game::GameModes::gameModes::BOSS_RUSH);
    if (gv.gameData) {
        gv.gameData->currentHour = 19;
        gv.gameData->uniqueItemID = 5000;
        gv.gameData->maxBlueprints = 2;
        gv.gameData->maxRunes = 99;
        gv.gameData->maxConsumableNum = 1;
    }
    game::ScreenRegistry::get().addScreen("LeftoverScreen", [] { return std::make_unique<engine::Node>(); });
    static int heard = 0;
    game::SignalManager::get().sceneIsReady.connect([] { ++heard; });
    game::JEXSoundManager::get().currentMusicThemeName = "leftover";
    game::AdService::get().showBanner();
    game::SaveGamesData::get().lastPath = "/leftover.dat";
    game::TomeOfCharacterNames::reset("/no/such/names/folder");
    game::TomeOfArenas::get().forcedArenaName = "LEFTOVER_ARENA";
    game::TomeOfArenas::get().currentArenaName = "LEFTOVER_ARENA";
    game::TomeOfTime::get().finalDay = game::TomeOfTime::unlimitedFinalDay;
    game::TomeOfTime::get().graagQuote = "leftover";
    // A swapped-in world left standing, answering for a battle that is over.
    static game::RecordContext::World leftoverWorld;
    static std::optional<game::RecordContext::Swap> leftoverSwap;
    leftoverWorld.uniqueCounter = 77;
    leftoverWorld.commonDiceQuery = [] { return 1; };
    leftoverSwap.emplace(leftoverWorld);
    // Engine: a sound left looping under changed buses, a key and a mouse button held down,
    // the busy cursor, a quit asked, text copied and emitters made.
    engine::AudioMixer& mixer = engine::AudioMixer::get();
    engine::PlayOptions loop;
    loop.loop = true;
    (void)mixer.play("sounds/ui/achievement.ogg", "SE", loop);
    mixer.setBusVolumeDb("SFX", -30.0f);
    mixer.setBusMute("BGS", true);
    mixer.update(1.0);
    engine::InputEvent key;
    key.type = engine::InputEventType::KEY;
    key.key = engine::KEY_SPACE;
    key.pressed = true;
    engine::InputEvent swipe;
    (void)engine::Input::get().update(key, 0.0, swipe);
    engine::InputEvent press;
    press.type = engine::InputEventType::MOUSE_BUTTON;
    press.button = 1;
    press.pressed = true;
    press.position = {640, 360};
    (void)engine::Input::get().update(press, 0.0, swipe);
    engine::SceneTree* tree = engine::SceneTree::current();
    if (tree != nullptr) (void)engine::Gui::get().dispatch(tree->getRoot(), press);
    engine::Cursors::get().setShape(engine::CursorShape::BUSY);
    engine::requestQuit();
    (void)engine::setClipboardText("leftover");
    for (int i = 0; i < 3; ++i) (void)engine::Particles();
}

void expectSame(const Snapshot& first, const Snapshot& second) {
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].first);
        EXPECT_EQ(first[i].second, second[i].second);
    }
}

Snapshot builtWorld(bool dirty) {
    harness::GameWorld world(7);
    world.startGame();
    world.stepFrames(400);
    Snapshot s = snapshot();
    if (dirty) dirtyEverything();
    return s;
}

TEST(WorldReset, TheSecondWorldStartsLikeTheFirst) {
    harness::resetGameState();
    const Snapshot beforeAny = snapshot();
    const Snapshot first = builtWorld(true);
    {
        SCOPED_TRACE("between the two worlds");
        expectSame(beforeAny, snapshot());
    }
    const Snapshot second = builtWorld(false);
    SCOPED_TRACE("the second world");
    expectSame(first, second);
}

// Every single instance of the game; what each one holds that a run can change is in snapshot()
// and dirtyEverything().
const std::vector<std::string> kInstances = {
    "game::Achievements",   "game::AdService",      "game::ArenaRules",       "game::GameModes",
    "game::GlobalVars",     "game::JEXServerUtils", "game::JEXSoundManager", "game::JEXUtils",
    "game::MobileGameServices",
    "game::SaveGamesData",  "game::ScreenRegistry", "game::SettingsData",     "game::SignalManager",
    "game::SoundsList",     "game::TomeOfArenas",   "game::TomeOfSpecies",    "game::TomeOfTime",
    "game::Transition",
    "game::(anonymous namespace)::Store",   // the name lists read so far
    "game::(anonymous namespace)::Worlds",  // the swapped-in rule worlds
};

TEST(WorldReset, EveryInstanceIsEnteredAndDroppedByTheOneReset) {
    {
        harness::GameWorld world(3);
        world.startGame();
        world.stepFrames(30);
        // Those the start-up screens leave alone (run alone, nothing before this test made them).
        (void)game::Achievements::get();
        (void)game::ArenaRules::get();
        (void)game::JEXUtils::get();
        (void)game::MobileGameServices::get();
        (void)game::SaveGamesData::get();
        (void)game::SoundsList::get();
        (void)game::TomeOfArenas::get();
        (void)game::TomeOfSpecies::get();
        (void)game::TomeOfTime::get();
        (void)game::RecordContext::world();
        (void)game::TomeOfCharacterNames::getRandomName(1, 1);
    }
    const std::vector<std::string> names = game::ResetList::names();
    for (const auto& name : kInstances) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << "not in the reset list";
    }
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(kInstances.begin(), kInstances.end(), name), kInstances.end())
            << "a single instance this test does not know: put its state in snapshot() and dirtyEverything()";
    }
    game::resetGlobalState();
    EXPECT_EQ(game::ResetList::live(), std::vector<std::string>{}) << "left standing by the reset";
}

// --- game state kept outside the reset list ---

// Preprocessor lines become blanks as well: a macro's body declares nothing.
std::string withoutDirectives(std::string code) {
    bool lineStart = true;
    bool directive = false;
    bool continued = false;
    for (char& c : code) {
        if (c == '\n') {
            directive = directive && continued;
            lineStart = true;
            continued = false;
            continue;
        }
        if (lineStart && c == '#') directive = true;
        if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        continued = c == '\\';
        if (directive) c = ' ';
    }
    return code;
}

// The declaration part of a statement starting at `from`: up to the first '=', '{', ';' or '('
// outside template brackets. `opensCall` tells whether a '(' ended it (a function).
std::string_view declarationAt(const std::string& code, std::size_t from, std::size_t to, bool& opensCall) {
    int angles = 0;
    opensCall = false;
    for (std::size_t i = from; i < to; ++i) {
        const char c = code[i];
        if (c == '<') ++angles;
        else if (c == '>' && angles > 0) --angles;
        else if (angles == 0 && (c == '=' || c == '{' || c == ';' || c == '(')) {
            opensCall = c == '(';
            return std::string_view(code).substr(from, i - from);
        }
    }
    return std::string_view(code).substr(from, to - from);
}

// The name a declaration gives a variable that can change: not const or constexpr, not a type,
// alias, template or friend, not an operator.
std::optional<std::string> mutableVariable(std::string_view declaration) {
    static const std::regex word(R"([A-Za-z_]\w*)");
    std::vector<std::string> words;
    const std::string text(declaration);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back(it->str());
    if (words.size() < 2) return std::nullopt;
    static const std::set<std::string, std::less<>> notVariables = {
        "using", "typedef", "template", "class", "struct", "union", "enum", "friend", "extern",
        "namespace", "static_assert", "operator", "const", "constexpr", "consteval", "return",
        "public", "private", "protected", "case", "default"};
    for (const auto& w : words)
        if (notVariables.contains(w)) return std::nullopt;
    return words.back();
}

struct Finding {
    int line;
    std::string name;
    bool operator<(const Finding& o) const { return std::tie(line, name) < std::tie(o.line, o.name); }
};

// Variables that live as long as the program and can change: statics (and thread-locals) in
// functions and classes, and any variable at namespace scope.
std::set<Finding> mutableStatics(const std::string& text) {
    const std::string code = withoutDirectives(harness::codeOnly(text));
    std::set<Finding> found;
    bool opensCall = false;
    // Marked static or thread_local anywhere.
    static const std::regex marked(R"(\b(static|thread_local)\b)");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), marked); it != std::sregex_iterator(); ++it) {
        const auto at = static_cast<std::size_t>(it->position() + it->length());
        const std::string_view declaration = declarationAt(code, at, code.size(), opensCall);
        if (opensCall) continue;
        if (auto name = mutableVariable("static " + std::string(declaration)))
            found.insert({harness::lineOf(code, static_cast<std::size_t>(it->position())), *name});
    }
    // Statements at namespace scope: braces are followed to know where a statement stands.
    static const std::regex opensNamespace(R"(^\s*(inline\s+)?(namespace\b[\w:\s]*|extern\s*)$)");
    std::vector<bool> namespaces;  // one entry for each open brace: does it open a namespace?
    std::size_t statement = 0;
    auto atNamespaceScope = [&] { return std::all_of(namespaces.begin(), namespaces.end(), [](bool n) { return n; }); };
    auto check = [&](std::size_t end) {
        const std::string_view declaration = declarationAt(code, statement, end, opensCall);
        if (opensCall) return;
        if (auto name = mutableVariable(declaration))
            found.insert({harness::lineOf(code, code.find_first_not_of(" \t\n", statement)), *name});
    };
    int parens = 0;  // braces and semicolons inside parentheses (a braced default argument) end nothing
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(') ++parens;
        else if (c == ')' && parens > 0) --parens;
        if (parens > 0) continue;
        if (c == '{') {
            const bool isNamespace = std::regex_match(code.substr(statement, i - statement), opensNamespace);
            if (!isNamespace && atNamespaceScope()) check(i);
            namespaces.push_back(isNamespace);
            statement = i + 1;
        } else if (c == '}') {
            if (!namespaces.empty()) namespaces.pop_back();
            statement = i + 1;
        } else if (c == ';') {
            if (atNamespaceScope()) check(i);
            statement = i + 1;
        }
    }
    return found;
}

std::vector<std::string> names(const std::set<Finding>& found) {
    std::vector<std::string> out;
    for (const auto& f : found) out.push_back(f.name);
    return out;
}

TEST(WorldReset, TheStaticsScanFindsMutableStateOnly) {
    struct Case {
        const char* code;
        std::vector<std::string> names;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"int& count() {\n  static int n = 0;\n  return n;\n}", {"n"}, "a function-local static"},
        {"std::unique_ptr<Map>& cache() { static std::unique_ptr<Map> m; return m; }", {"m"}, "a static without a value"},
        {"namespace game {\nnamespace {\nstd::map<std::string, int, std::less<>> seen;\n}\n}", {"seen"},
         "a variable in an anonymous namespace"},
        {"namespace {\nstd::vector<int> order{1, 2};\nint total = f(3);\n}", {"order", "total"},
         "braced and computed values"},
        {"class A {\n  static bool option;\n  int field = 0;\n  static int get();\n};\nbool A::option = true;",
         {"option", "option"}, "a static member and its definition; a field and a function are not"},
        {"static std::function<void(int)> hook;", {"hook"}, "a parenthesis inside template brackets"},
        {"thread_local int scratch = 0;", {"scratch"}, "a thread-local"},
        {"const std::vector<int> kKeys = {1, 2};\nconstexpr int N = 3;\nstatic const Settings initial;\n"
         "inline constexpr std::string_view K = \"x\";",
         {}, "constants"},
        {"namespace game {\nvoid f();\nint g(int a) {\n  int local = a;\n  return local;\n}\n}", {},
         "functions and their locals"},
        {"using S = Tome::skills;\nnamespace fs = std::filesystem;\nclass Node;\nenum class E : int { A };\n"
         "template <class T> struct Box { T value; };\nstruct P { int x; };",
         {}, "aliases, declarations and types"},
        {"#define KEY(name) {T::name, #name}\nconst std::vector<Key> keys = {KEY(A)};", {}, "a macro's body"},
        {"bool operator==(const A& a, const B& b) { return true; }\nFoo::Foo() : a_(1), b_{2} {}", {},
         "an operator and a constructor"},
        {"// static int old = 0;\nconst char* s = \"static int x = 0;\";", {}, "comments and texts are not code"},
        {"struct Worlds : SingleInstance<Worlds> {\n  std::vector<World*> swapped;\n};", {}, "a single instance's fields"},
        {"namespace game {\nvoid act(int id, const Params& p = {}, bool force = false);\n}", {},
         "a braced default argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(names(mutableStatics(c.code)), c.names) << c.code;
    }
}

// What lives outside the reset list on purpose, with its reason: the list's own holders; the
// transition layer, which belongs to the tree and enters its own reset; the pose table, content
// read once from its file (GladiatorAnimations::reset drops it); the start-up's clock-seed option.
const std::set<std::string, std::less<>> kOutsideTheList = {
    "game/globals/SingleInstance.h slot",
    "game/globals/SingleInstance.cpp list",
    "game/framework/Transition.cpp layer",
    "game/framework/Transition.cpp handle",
    "game/characters/GladiatorAnimations.cpp m",
    "game/menus/GamePortalScene.h seedFromClock",
    "game/menus/GamePortalScene.cpp seedFromClock",
};

TEST(WorldReset, NoGameStateLivesOutsideTheResetList) {
    std::vector<std::string> found;
    const std::size_t scanned = harness::forEachSource("game", [&](const std::string& path, const std::string& text) {
        for (const Finding& f : mutableStatics(text)) {
            if (kOutsideTheList.contains(path + " " + f.name)) continue;
            found.push_back(path + ":" + std::to_string(f.line) + " " + f.name);
        }
    });
    EXPECT_GT(scanned, 100u);
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "state a reset would leave behind: hold it in a SingleInstance (or in GameData)"
                               << list;
}


// The engine's statics. Each is either part of the run state that harness::resetEngineState puts
// back (or that a fixture sets at its start), or a cache, handle or registration whose content no
// world can change, so a second world sees the same through it.
const std::set<std::string, std::less<>> kEngineStatics = {
    // Reset by resetEngineState.
    "engine/audio/AudioMixer.cpp mixer",   // players, fades, buses, clock, play log
    "engine/platform/Input.cpp i",         // keys, buttons and pointer held
    "engine/ui/Gui.cpp g",                 // hover, press, focus, click series
    "engine/ui/Cursors.cpp c",             // the shape and the pictures set for it
    "engine/render/Particles.cpp gNextSeed",
    "engine/platform/Os.cpp gQuit",
    "engine/platform/Os.cpp gLocalClipboard",
    // Set by every fixture at its start: the seed, the texts, the data folder.
    "engine/core/Random.cpp r",
    "engine/core/Translation.cpp t",
    "engine/core/Files.cpp p",
    // Caches of files and of drawn gradients, keyed by what they hold: a second world reads
    // the same through them.
    "engine/render/Textures.cpp t",
    "engine/ui/Fonts.cpp fonts",
    "engine/render/Material.cpp c",
    "engine/render/Material.cpp recent",      // the last answers, good only while the cache drops nothing
    "engine/render/Material.cpp drops",       // only how often the cache dropped pictures
    "engine/render/Material.cpp recentUses",  // only which answer went unused longest
    "engine/anim/AnimationLibrary.cpp c",
    "engine/render/Canvas.cpp slices",  // which slices of a ring picture hold pixels, by its id
    "engine/render/Canvas.cpp meshes",  // rings' meshes, by picture id, place and radii
    "engine/render/Canvas.cpp uses",    // only which mesh went unused longest
    // The last draw order, by the layers and z it was sorted from.
    "engine/render/CanvasDrawer.cpp keys",
    "engine/render/CanvasDrawer.cpp order",
    "engine/render/CanvasDrawer.cpp keysSorted",
    "engine/render/Atlas.cpp gAtlas",   // pictures' places in GPU pages, by the renderer they were made for
    // Handles and registrations, the same in every world: the animated properties (made at
    // start-up), the sound card's callback, the open renderer and its generation, libsodium's
    // start, the pictures' ids, the live trees and cameras (each leaves its list when it goes; the cameras'
    // stamps only order them), a log capture (one test's scope).
    "engine/anim/AnimationBindings.cpp r",
    "engine/audio/AudioDevice.cpp hookFn",
    "engine/audio/AudioDevice.cpp hookUser",
    "engine/render/Renderer.cpp gCurrent",
    "engine/render/Texture.cpp gGeneration",
    "engine/ui/Fonts.cpp made",  // only tells one set of fonts from the next
    "engine/render/Texture.cpp gNextId",  // only tells pictures apart
    "engine/render/CanvasDrawer.cpp pacedFrames",  // only tells paced frames apart
    "engine/render/CanvasDrawer.cpp soonestRefresh",  // set afresh by every frame recorded to compare
    "engine/render/Renderer.cpp reaching",         // a scratch list, filled anew at each use
    "engine/render/Renderer.cpp runs",             // scratch lists, filled anew at each use
    "engine/render/Renderer.cpp open",
    "engine/render/Renderer.cpp next",
    "engine/render/SoftwareBlend.cpp gWidestRows",  // how many pixels a row blend takes at once: the same bytes
    "engine/render/Canvas.cpp v",                  // a scratch list, filled anew at each use
    "engine/render/Canvas.cpp pts",                // scratch lists, filled anew at each use
    "engine/render/Canvas.cpp idx",
    "engine/render/Renderer.cpp pieces",
    "engine/render/CanvasDrawer.cpp lastCount",    // only how much room the next walk reserves
    "engine/core/SecureFile.cpp once",
    "engine/core/SecureFile.cpp ok",
    "engine/core/SceneTree.cpp trees",
    "engine/render/Camera2D.cpp cams",
    "engine/render/Camera2D.cpp gStamp",
    "engine/core/Log.cpp activeCapture",
};

TEST(WorldReset, EveryEngineStaticIsResetOrCannotCarryAWorldOver) {
    std::vector<std::string> found;
    std::set<std::string, std::less<>> seen;
    const std::size_t scanned = harness::forEachSource("engine", [&](const std::string& path, const std::string& text) {
        for (const Finding& f : mutableStatics(text)) {
            seen.insert(path + " " + f.name);
            if (!kEngineStatics.contains(path + " " + f.name)) found.push_back(path + ":" + std::to_string(f.line) + " " + f.name);
        }
    });
    EXPECT_GT(scanned, 50u);
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "engine state this test does not know: reset it in harness::resetEngineState, or "
                                  "say here why no world can change what it holds"
                               << list;
    for (const auto& known : kEngineStatics) {
        SCOPED_TRACE(known);
        EXPECT_TRUE(seen.contains(known)) << "no longer in the engine: drop it from the list";
    }
}

}  // namespace
