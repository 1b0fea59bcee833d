// The settings' language button steps through the language table: the settings panel and the
// title's menu change at once, screens opened later show the language, and the choice is kept
// for the next start.

#include "game/buttons/JEXButton.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/TitleScene.h"

#include "support/GameWorld.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using game::GlobalVars;
using game::SceneNames;
using game::TitleScene;

// A missing button gives a readable text instead of a null dereference. Asked for an absent
// ButtonNewGame it returns "(no button ButtonNewGame)", which then shows up in the failed
// comparison.
std::string buttonText(harness::GameWorld& game, std::string_view name) {
    const game::JEXButton* button = game.findButton(name);
    return button != nullptr ? button->getText() : std::string("(no button ") + std::string(name) + ")";
}

// The start button is pressed a tenth of a second after the big logo's time. The press result is
// not checked here; if it failed, the callers' next steps on the menu would show it.
void toMainMenu(harness::GameWorld& game) {
    game.advanceSeconds(TitleScene::BIG_LOGO_AT + 0.1);
    game.pressButton("ButtonStart");
    game.advanceSeconds(0.3);
}

// Two worlds stand for two runs of the game. The inner block closes the first before the second is
// built, and the settings file copied between them is the only thing meant to carry the language
// over.
TEST(LanguageSwitchFlow, EveryLanguageShowsAtOnceAndTheChoiceOutlivesARestart) {
    const std::filesystem::path kept = std::filesystem::temp_directory_path() / "corvalon3_language_switch.save";
    {
        harness::GameWorld game;
        game::SettingsData& settings = game::SettingsData::get();
        GlobalVars::get().bindSettings(&settings);
        // Past the first play-through, so every change reaches the settings file.
        settings.firstPlaythrough = false;
        auto* title = dynamic_cast<TitleScene*>(game.openScene(SceneNames::TITLE_SCENE));
        ASSERT_NE(title, nullptr);
        toMainMenu(game);
        ASSERT_TRUE(game.pressButton("ButtonSettings"));
        game.advanceSeconds(0.3);

        struct Step {
            const char* locale;
            const char* name;
        };
        // The order of the language table, starting after English. Four presses go once round and
        // end on English again, which also covers the wrap from the last entry to the first.
        const Step steps[] = {{"tr", "Türkçe"}, {"pl", "Polski"}, {"fr", "Francais"}, {"en", "English"}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.locale);
            ASSERT_TRUE(game.pressButton("ButtonChangeLanguage"));
            game.advanceSeconds(0.3);
            auto& table = engine::translation();
            EXPECT_EQ(table.locale(), step.locale);
            // The comparisons below use tr on their expected side, so they would also agree on a
            // key with no translation. This asks the table directly whether the text exists in
            // that locale.
            for (const char* key : {"TITLE_NEW_CAMPAIGN", "SETTINGS", "LANGUAGE", "PATCH_NOTES"})
                EXPECT_TRUE(table.hasText(key, step.locale)) << key << " is written in the language";
            EXPECT_EQ(buttonText(game, "ButtonNewGame"), engine::tr("TITLE_NEW_CAMPAIGN"))
                << "the title's menu changes at once";
            EXPECT_EQ(buttonText(game, "ButtonPatchNotes"), engine::tr("PATCH_NOTES"));
            EXPECT_EQ(buttonText(game, "ButtonChangeLanguage"), step.name) << "the panel names the language";
            EXPECT_EQ(game.labelText("Title"), engine::tr("SETTINGS")) << "and relabels itself";
        }

        // From English, three presses give Turkish, Polish and French. French is the table's entry
        // 3, the number expected from the settings file after the restart.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(game.pressButton("ButtonChangeLanguage"));
            game.advanceSeconds(0.3);
        }
        ASSERT_EQ(engine::translation().locale(), "fr");
        ASSERT_TRUE(game.pressButton("ButtonDone"));
        game.advanceSeconds(0.3);
        // A panel opened afterwards is in the language too.
        ASSERT_TRUE(game.pressButton("ButtonNewGame"));
        game.advanceSeconds(0.3);
        ASSERT_NE(title->difficultyInstancePanel.get(), nullptr);
        const auto* heading = title->difficultyInstancePanel.get()->findChild<engine::Label>("Heading");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->getText(), engine::tr("SELECT_DIFFICULTY"));
        // Both sides of the check above could be the bare key; this rules that out.
        EXPECT_NE(engine::tr("SELECT_DIFFICULTY"), "SELECT_DIFFICULTY");

        // Copied while the first world still exists. Overwriting is allowed because a broken-off
        // run may have left its copy behind.
        std::filesystem::copy_file(game.world().dataDir() / "Corvalon3Settings.save", kept,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    harness::GameWorld game;
    // The file has to be in place before startGame, which reads the settings.
    std::filesystem::copy_file(kept, game.world().dataDir() / "Corvalon3Settings.save");
    std::filesystem::remove(kept);
    // Without this, a language left over from the first world would make the check for French pass
    // without the file being read.
    ASSERT_EQ(engine::translation().locale(), "en") << "a fresh start begins in English";
    game.startGame();
    EXPECT_EQ(game::SettingsData::get().languageNum, 3);
    EXPECT_EQ(engine::translation().locale(), "fr") << "the settings file brings the language back";
    // The way to the title takes a varying number of frames, so it is polled, with a limit of 2000
    // to keep a stuck start from hanging the test.
    for (int i = 0; i < 2000 && game.currentSceneName() != SceneNames::TITLE_SCENE; ++i) game.stepFrames(1);
    ASSERT_EQ(game.currentSceneName(), SceneNames::TITLE_SCENE);
    toMainMenu(game);
    EXPECT_EQ(buttonText(game, "ButtonNewGame"), engine::tr("TITLE_NEW_CAMPAIGN"));
}

}  // namespace
