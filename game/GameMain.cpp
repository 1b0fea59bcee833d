/*
 * Wires the game together at start-up and offers the entry points for the command line's other
 * runs. startGame sets the run flags, translations and seed, has prepareGameTree connect the
 * shared objects to the tree, and then opens the first screen by name. The hub and the server
 * object receive functions to call, through which their screen changes and notices reach the
 * Transition layer. Screens are registered once in ScreenRegistry and then handed to each tree
 * that is prepared.
 */
#include "game/GameMain.h"

#include "game/battle/ArenaScene.h"
#include "game/characters/Gladiator.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SingleInstance.h"
#include "game/framework/BaseScene.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/menus/BattleIntroScene.h"
#include "game/menus/CampfireScene.h"
#include "game/menus/ChampionDefeatedScene.h"
#include "game/menus/ChapterIntroScene.h"
#include "game/menus/CharacterPanelScene.h"
#include "game/menus/Corvalon3IntroScene.h"
#include "game/menus/CreateCharacterScene.h"
#include "game/menus/DoomtrekIntroScene.h"
#include "game/menus/EndGameSummaryScene.h"
#include "game/menus/EndGameWinScene.h"
#include "game/menus/FightSelectorScene.h"
#include "game/menus/FirstRunScene.h"
#include "game/menus/GamePortalScene.h"
#include "game/menus/LevelUpScene.h"
#include "game/menus/MultiplayerLobbyScene.h"
#include "game/menus/LocalChampionIntroScene.h"
#include "game/menus/PublisherScene.h"
#include "game/framework/ScreenRegistry.h"
#include "game/menus/SettingsOverlay.h"
#include "game/menus/TitleScene.h"
#include "game/framework/Transition.h"
#include "game/net/JEXServerUtils.h"
#include "game/panels/HaxxorPanel.h"
#include "game/utils/PrintEquipmentButton.h"
#include "game/panels/DaysRemaining.h"
#include "game/framework/JEXConfirmationBox.h"
#include "game/panels/MenuPanels.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"

namespace game {

void resetGlobalState() { ResetList::resetAll(); }

void registerGameScenes() {
    ScreenRegistry& registry = ScreenRegistry::get();
    // startGame opens the first screen by this same constant, so the entry and that call belong
    // together.
    registry.addScreen<GamePortalScene>(GamePortalScene::SCENE_NAME);
    registry.addScreen<FirstRunScene>(SceneNames::FIRST_RUN_SCENE);
    registry.addScreen<PublisherScene>(SceneNames::PUBLISHER_SCENE);
    registry.addScreen<TitleScene>(SceneNames::TITLE_SCENE);
    registry.addScreen<ArenaScene>(SceneNames::ARENA_SCENE);
    registry.addScreen<FightSelectorScene>(SceneNames::FIGHT_SELECTOR_SCENE);
    registry.addScreen<BattleIntroScene>(SceneNames::BATTLE_INTRO_SCENE);
    registry.addScreen<CreateCharacterScene>(SceneNames::CREATE_CHARACTER_SCENE);
    registry.addScreen<LevelUpScene>(SceneNames::LEVELUP_SCENE);
    registry.addScreen<BattleCaravanScene>(SceneNames::BATTLE_CARAVAN_SCENE);
    registry.addScreen<CampfireScene>(SceneNames::CAMPFIRE_SCENE);
    registry.addScreen<MultiplayerLobbyScene>(SceneNames::MULTIPLAYER_LOBBY_SCENE);
    registry.addScreen<CharacterPanelScene>(SceneNames::CHARACTER_PANEL_SCENE);
    registry.addScreen<DoomtrekIntroScene>(SceneNames::DOOMTREK_INTRO_SCENE);
    registry.addScreen<LocalChampionIntroScene>(SceneNames::LOCAL_CHAMPION_INTRO_SCENE);
    registry.addScreen<Corvalon3IntroScene>(SceneNames::CORVALON3_INTRO_SCENE);
    registry.addScreen<ChapterIntroScene>(SceneNames::CHAPTER_INTRO_SCENE);
    registry.addScreen<ChampionDefeatedScene>(SceneNames::CHAMPION_DEFEATED_SCENE);
    registry.addScreen<EndGameWinScene>(SceneNames::ENDGAME_WIN_SCENE);
    registry.addScreen<EndGameSummaryScene>(SceneNames::ENDGAME_SUMMARY_SCENE);
    registry.addPanel<JEXConfirmationBox>(JEXConfirmationBox::SCENE_NAME);
    registry.addPanel<DaysRemaining>(DaysRemaining::SCENE_NAME);
    registerMenuPanels();
}

void prepareGameTree(engine::SceneTree& tree) {
    GlobalVars& gv = GlobalVars::get();
    gv.attachToTree(tree);
    // The hook is stored in the hub but holds the tree by reference, so it may be called only
    // while that tree lives. Preparing another tree replaces it.
    gv.openSettingsPanel = [&tree] { return openSettingsOverlay(tree); };
    gv.closeSettingsPanel = [](engine::Node* panel) {
        if (panel == nullptr) return;
        // A BaseScene is closed through its own closePanel; any other node is simply queued for
        // freeing. A null panel is ignored above, so a caller need not check first.
        if (auto* scene = dynamic_cast<BaseScene*>(panel))
            scene->closePanel();
        else
            panel->queueFree();
    };
    gv.currentScreenTakesBack = [&tree] {
        // The cast gives null both for no current scene and for one that is not a BaseScene; the
        // hook then answers false, just as when doBack declines.
        auto* screen = dynamic_cast<BaseScene*>(tree.getCurrentScene());
        return screen != nullptr && screen->doBack();
    };
    Transition::attachToTree(tree);
    // Transition is looked up when the hook runs, not when it is stored, so no reference to it is
    // held here.
    gv.changeScreen = [](std::string_view name, double fadeTime) { Transition::get().transition_to(name, fadeTime); };
    gv.showNotice = [](const std::string& text, bool isError) { Transition::get().doNotification(text, isError); };
    JEXServerUtils& server = JEXServerUtils::get();
    server.attachToTree(tree);
    server.changeScreen = [](std::string_view name) { Transition::get().transition_to(name); };
    // The server passes a translation key, which is translated here and always shown as an error,
    // whereas the hub's showNotice passes finished text and its own error flag.
    server.showNotice = [](std::string_view key) { Transition::get().doNotification(engine::tr(key), true); };
    // The title screen stands for the whole set: if it is registered, the rest is taken to be
    // there as well. A second tree therefore skips the filling but still gets its own registerAll.
    if (!ScreenRegistry::get().hasScreen(SceneNames::TITLE_SCENE)) registerGameScenes();
    ScreenRegistry::get().registerAll(tree);
}

void startGame(engine::SceneTree& tree, std::optional<std::uint64_t> seed, bool editorRun) {
    GlobalVars::get().editorRun = editorRun;
    engine::translation().loadFolder(engine::resourcePath("translations"));
    engine::translation().setLocale("en");
    // A fixed seed is set here; without one the start-up screen seeds from the clock.
    if (seed) engine::resetRng(*seed);
    // Decided by whether a seed was given, not by its value, so a seed of 0 counts as fixed. It is
    // set before the first screen opens, since that screen does the seeding.
    GamePortalScene::seedFromClock = !seed.has_value();
    prepareGameTree(tree);
    // Above every screen; in a run without --editor it never opens.
    HaxxorPanel::attachToTree(tree);
    // Comes last because the name can be opened only after prepareGameTree has registered the
    // screens with the tree.
    tree.changeSceneTo(GamePortalScene::SCENE_NAME);
}

int printEquipmentPositions(engine::SceneTree& tree) {
    // The tree takes ownership of the rig, and the rig of the printer, so the raw pointers here
    // are only borrowed.
    Gladiator* rig = tree.getRoot().addChild(makeGladiator("EquipmentRig"));
    auto* printer = rig->addChild(std::make_unique<PrintEquipmentButton>(rig));
    // The result is kept until after printing, so an incomplete rig still prints what was gathered
    // and then gives exit code 1.
    const bool whole = printer->getEquipmentData();
    printer->printEquipmentData();
    return whole ? 0 : 1;
}

std::string versionText() { return "Corvalon 3 " + GlobalVars::get().versionNumber; }

}  // namespace game
