// Starting the game and walking the title menus finds every picture and sound it names: none
// is drawn as a placeholder, none plays as silence for want of a file.

#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/TitleScene.h"
#include "game/tomes/GameModes.h"

#include "support/GameWorld.h"
#include "support/SaveFixtures.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/render/Textures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::GlobalVars;
using game::TitleScene;

std::vector<std::string> missing(const engine::LogCapture& console) {
    std::vector<std::string> lines;
    for (const auto& line : console.lines())
        if (line.find("placeholder") != std::string::npos || line.find("sound file not found") != std::string::npos ||
            line.find("could not read") != std::string::npos)
            lines.push_back(line);
    return lines;
}

TEST(TitleContentFlow, StartUpAndTitleMenusFindEveryPictureAndSound) {
    engine::Textures::reset();  // so a picture missed earlier in this process is reported again
    engine::AudioMixer::reset();
    harness::GameWorld game;
    engine::LogCapture console;
    ASSERT_TRUE(harness::writeFixtureSave({.id = 2001, .uniqueID = "u-t", .name = "Cassia", .day = 3,
                                           .foughtStarbound = true}));
    GlobalVars::get().bindSettings(&game::SettingsData::get());
    game::GlobalVars::get().openWebPage = [](std::string_view) { return true; };

    struct Step {
        const char* what;
        const char* button;  // pressed, then a little time passes
    };
    ASSERT_NE(game.openScene(game::SceneNames::PUBLISHER_SCENE), nullptr);
    game.advanceSeconds(1.0);
    auto* title = dynamic_cast<TitleScene*>(game.openScene(game::SceneNames::TITLE_SCENE));
    ASSERT_NE(title, nullptr);
    game.advanceSeconds(TitleScene::BIG_LOGO_AT + 0.1);
    const Step steps[] = {
        {"the big logo's start", "ButtonStart"}, {"settings", "ButtonSettings"}, {"settings closed", "ButtonDone"},
        {"credits", "ButtonCredits"},            {"social", "ButtonSocial"},     {"patch notes", "ButtonPatchNotes"},
        {"the load list", "ButtonLoadGame"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        game.pressButton(s.button);
        game.advanceSeconds(0.4);
    }
    // Boss rush from the load list, as a player who has beaten the last champion reaches it.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::BOSS_RUSH);
    title->doLoadGame();
    game.advanceSeconds(0.4);
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
    title->showMainMenu();
    game.pressButton("ButtonNewGame");
    game.advanceSeconds(0.4);
    EXPECT_TRUE(missing(console).empty()) << missing(console).front();
    game::GlobalVars::get().openWebPage = nullptr;
}

}  // namespace
