#include "game/menus/GamePortalScene.h"

#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/Transition.h"
#include "game/tomes/GameModes.h"
#include "game/utils/AdService.h"
#include "game/utils/SteamBridge.h"
#include "game/utils/SteamBridgeEmpty.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Os.h"

#include <chrono>

namespace game {

bool GamePortalScene::seedFromClock = true;

GamePortalScene::GamePortalScene() : engine::Control(std::string(SCENE_NAME)) {
    setRect({{0, 0}, {1280, 720}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    // The stage is cleared to black each frame; no backdrop of its own is needed.
}

void GamePortalScene::enterTree() {
    engine::Control::enterTree();
    if (started_) return;
    started_ = true;
    runStartup();
}

void GamePortalScene::runStartup() {
    GlobalVars& gv = GlobalVars::get();
    // Asked on every build; the local stand-in has nothing to prepare.
    AdService::get().initialize();
    AdService::get().requestConsent();
    engine::log("Welcome to Corvalon III.");
    if (seedFromClock) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        engine::resetRng(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    }
    gv.gameBuild = std::string(GameBuilds::getGameBuild());
    engine::log("Game Build : " + gv.gameBuild);
    // The current game is prepared before the mode is set and before the settings are bound:
    // nothing it does at preparation may rely on either.
    gv.createNewGameData();
    GameModes::get().setGameMode(GameModes::gameModes::SOLO_CORVALON3);
    gv.bindSettings(&SettingsData::get());
    if (GameBuilds::isMobile(gv.gameBuild))
        gv.steamBridge = std::make_unique<SteamBridgeEmpty>();
    else
        gv.steamBridge = std::make_unique<SteamBridge>();
    gv.steamBridge->doInit();
    engine::log(std::string("Debug Mode :") + (gv.zenMaster ? "true" : "false"));
    engine::log("Game Build is : " + gv.gameBuild);
    gv.settings().loadSettings();

    Transition& transition = Transition::get();
    if (gv.zenMaster) {
        transition.transition_to(gv.CREATE_BOSS_MODE ? SceneNames::CREATE_CHARACTER_SCENE : SceneNames::TITLE_SCENE,
                                 DEVELOPER_FADE);
        return;
    }
    gv.CREATE_BOSS_MODE = false;
    const bool firstRun = GameBuilds::isDesktop(gv.gameBuild) && gv.settings().firstPlaythrough;
    transition.transition_to(firstRun ? SceneNames::FIRST_RUN_SCENE : SceneNames::PUBLISHER_SCENE, NEXT_FADE);
}

}  // namespace game
