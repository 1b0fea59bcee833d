/*
 * Walks the title screen from its intro through the main menu to the panels, web pages and new
 * games that its buttons lead to. Most tests call open and then toMainMenu, press buttons by name
 * and let simulated time pass before looking at the result. Much of the state is global (settings,
 * the current game, the web page hook, the language), so tests set it before the step that reads
 * it, and the hook and language are put back at the end.
 */
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/framework/PanelInterfaces.h"
#include "game/menus/TitleScene.h"
#include "game/framework/Transition.h"
#include "game/panels/CreditsPanel.h"
#include "game/misc/NotificationPopup.h"
#include "game/panels/PatchNotesPanel.h"
#include "game/panels/SocialPanel.h"
#include "game/tomes/GameModes.h"

#include "support/GameWorld.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using game::GlobalVars;
using game::TitleScene;

struct TitleFixture : ::testing::Test {
    harness::GameWorld game;
    TitleScene* title = nullptr;
    std::vector<std::string> pages;

    // Not part of the constructor, so that a test can set global state first, as the inactivity
    // test does.
    void open() {
        game::GlobalVars::get().bindSettings(&game::SettingsData::get());
        // Records the page and reports success in place of a browser. The address is copied into a
        // string, so the list does not depend on how long the caller's view stays valid.
        game::GlobalVars::get().openWebPage = [this](std::string_view url) {
            pages.emplace_back(url);
            return true;
        };
        title = static_cast<TitleScene*>(game.openScene(game::SceneNames::TITLE_SCENE));
        ASSERT_NE(title, nullptr);
    }
    void toMainMenu() {
        game.advanceSeconds(TitleScene::BIG_LOGO_AT + 0.1);
        ASSERT_TRUE(game.pressButton("ButtonStart"));
        // Longer than the quarter second in which a screen drops a further press, so the test's
        // next button is heard.
        game.advanceSeconds(0.3);
    }
    // The hook captures this fixture, so it must not stay in the global object after the fixture
    // is gone.
    ~TitleFixture() override { game::GlobalVars::get().openWebPage = nullptr; }
};

TEST_F(TitleFixture, IntroThenBigLogoThenMainMenu) {
    open();
    EXPECT_FALSE(title->getMainMenu()->isVisible());
    EXPECT_FALSE(title->getBigLogoGroup()->isVisible());
    EXPECT_TRUE(game.playedSound("title_theme"));
    game.advanceSeconds(TitleScene::BIG_LOGO_AT + 0.1);
    EXPECT_TRUE(title->getBigLogoGroup()->isVisible());
    EXPECT_EQ(game.findButton("ButtonStart")->getText(), "Start");
    // Read before the press, since starting is what turns it off.
    EXPECT_TRUE(game::SettingsData::get().firstPlaythrough);
    game.pressButton("ButtonStart");
    EXPECT_FALSE(game::SettingsData::get().firstPlaythrough) << "start ends the first play-through";
    EXPECT_TRUE(title->getMainMenu()->isVisible());
    EXPECT_TRUE(title->getSecondaryRow()->isVisible());
    EXPECT_FALSE(game.findButton("ButtonBossRush")->isVisible());
    EXPECT_FALSE(game.findButton("ButtonExitGame")->isVisible());
    EXPECT_FALSE(game.findButton("ButtonPrivacyPolicy")->isVisible()) << "desktop build";
    EXPECT_EQ(game.findButton("ButtonNewGame")->getText(), "New Campaign");
    EXPECT_EQ(game.findButton("ButtonBossRush")->getText(), "Boss Rush Locked");
}

// Each row opens the title in a world of its own instead of calling open. The file is written
// before the title opens, and its content is just "x", so the buttons go by the file being there
// and not by whether it can be loaded.
TEST_F(TitleFixture, LoadButtonsFollowTheSaveFolder) {
    struct Case {
        bool withFile;
        bool enabled;
        const char* why;
    };
    const Case cases[] = {{false, false, "no gladiator file: both load buttons off"},
                          {true, true, "a gladiator file: both stay on"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        harness::GameWorld local;
        if (c.withFile) {
            const auto folder = game::SaveGamesData::get().getSaveFolder();
            std::filesystem::create_directories(folder);
            ASSERT_TRUE(engine::writeFileAtomic(folder / "gladiator1.dat", "x"));
        }
        auto* t = static_cast<TitleScene*>(local.openScene(game::SceneNames::TITLE_SCENE));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(!local.findButton("ButtonLoadGame")->isDisabled(), c.enabled);
        EXPECT_EQ(!local.findButton("ButtonLoadMultiplayer")->isDisabled(), c.enabled);
    }
}

TEST_F(TitleFixture, InformationPanelsShowOneAtATime) {
    open();
    toMainMenu();
    struct Step {
        const char* button;
        bool credits, notes, social;
    };
    // The steps build on each other and cannot be reordered: the second credits press closes what
    // the first opened, the third opens it again, and the social and patch notes presses must each
    // replace the panel before them.
    const Step steps[] = {
        {"ButtonCredits", true, false, false},
        {"ButtonCredits", false, false, false},
        {"ButtonCredits", true, false, false},
        {"ButtonSocial", false, false, true},
        {"ButtonPatchNotes", false, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(game.pressButton(s.button));
        game.advanceSeconds(0.3);
        EXPECT_EQ(title->getCreditsPanel()->isVisible(), s.credits);
        EXPECT_EQ(title->getPatchNotesPanel()->isVisible(), s.notes);
        EXPECT_EQ(title->getSocialPanel()->isVisible(), s.social);
    }
    EXPECT_EQ(title->getCreditsPanel()->getHeading()->getText(), "Credits");
}

TEST_F(TitleFixture, APageNoBrowserOpensIsNamedOnScreen) {
    open();
    toMainMenu();
    // Must follow open, which installs the recording hook; returning false plays the part of a
    // system without a browser.
    game::GlobalVars::get().openWebPage = [](std::string_view) { return false; };
    struct Row {
        std::vector<std::string_view> presses;
        std::string url;
    };
    // The second row takes two presses because the Discord button is reached through the social
    // panel.
    const Row rows[] = {
        {{TitleScene::BUTTON_MERCH}, std::string(TitleScene::MERCH_URL)},
        {{"ButtonSocial", "ButtonDiscord"}, std::string(game::SocialPanel::LINKS[0].url)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.url);
        for (std::string_view press : r.presses) {
            game.advanceSeconds(0.3);
            ASSERT_TRUE(game.pressButton(press)) << press;
        }
        // The popup belongs to Transition; the pointer is taken afresh in each row and used before
        // time moves on.
        game::NotificationPopup* toast = game::Transition::get().notificationPopup.get();
        ASSERT_NE(toast, nullptr) << "the press did something visible";
        EXPECT_EQ(toast->getTextLabel()->getText(), engine::format(engine::tr("NO_BROWSER_OPENED"), {r.url}));
        game.advanceSeconds(4.0);
    }
}

TEST_F(TitleFixture, SocialPagesOpenThroughTheirHookAndANewMultiplayerGladiatorIsCreated) {
    open();
    toMainMenu();
    game.pressButton("ButtonSocial");
    game.advanceSeconds(0.3);
    game.pressButton("ButtonDiscord");
    EXPECT_EQ(pages, std::vector<std::string>{std::string(game::SocialPanel::LINKS[0].url)})
        << "the social panel opens its pages through the one hook, so a test starts no browser";
    game.advanceSeconds(0.3);
    ASSERT_TRUE(game.pressButton("ButtonNewMultiplayer"));
    // Mode and progress flag are set by the press itself, while the change of scene is looked for
    // only after three seconds.
    EXPECT_EQ(game::GameModes::get().getGameMode(), game::GameModes::gameModes::MULTIPLAYER);
    EXPECT_TRUE(GlobalVars::get().gameInProgress);
    game.advanceSeconds(3.0);
    EXPECT_EQ(game.currentSceneName(), game::SceneNames::CREATE_CHARACTER_SCENE);
}

TEST_F(TitleFixture, InactivityNoticeShowsOnOneVisitOnly) {
    // Has to be set before open, because the title reads the flag and clears it as it opens; the
    // second visit then finds it down.
    GlobalVars::get().inactiveLogout = true;
    open();
    EXPECT_TRUE(title->getInactivityLabel()->isVisible());
    EXPECT_EQ(title->getInactivityLabel()->getText(), "You were logged out after a long time away.");
    EXPECT_FALSE(GlobalVars::get().inactiveLogout);
    // The first title has been replaced, so the pointer is taken again before it is used.
    title = static_cast<TitleScene*>(game.openScene(game::SceneNames::TITLE_SCENE));
    EXPECT_FALSE(title->getInactivityLabel()->isVisible());
}

TEST_F(TitleFixture, OptionsPanelAnswersReachTheTitle) {
    open();
    toMainMenu();
    ASSERT_TRUE(game.pressButton("ButtonNewGame"));
    // The panel is reached through its interface alone, so the test does not depend on the
    // concrete class. Emitting its signals below stands in for the player's choice.
    auto* options = dynamic_cast<game::DifficultyPanelInterface*>(title->difficultyInstancePanel.get());
    ASSERT_NE(options, nullptr) << "the options panel is made by name";
    EXPECT_FALSE(title->getMainMenu()->isVisible());
    EXPECT_FALSE(title->getSecondaryRow()->isVisible());
    options->difficultySelected.emit(false);
    EXPECT_TRUE(title->getMainMenu()->isVisible()) << "false shows the main menu again";
    options->difficultyCancelled.emit();
    EXPECT_FALSE(GlobalVars::get().gameInProgress);
    EXPECT_FALSE(title->isVisible()) << "a cancel quits to the title, which reloads it";
    // Gives the reload time to happen. The title pointer is not used from here on, as the screen
    // it names may have been replaced.
    game.stepFrames(3);
    EXPECT_NE(GlobalVars::get().gameData, nullptr) << "with a fresh current game";
}

}  // namespace

TEST_F(TitleFixture, MenuButtonsAreWholePhrasesInEveryLanguage) {
    open();
    toMainMenu();
    struct Case {
        const char* locale;
        const char* newCampaign;
        const char* loadCampaign;
        const char* newMultiplayer;
        const char* loadMultiplayer;
        const char* why;
    };
    // The phrases cannot be joined from single words: Polish "kampania" after "Nowa" becomes
    // "kampanię" after "Wczytaj", and Turkish "yükle" comes last where English "Load" comes first.
    const Case cases[] = {
        {"en", "New Campaign", "Load Campaign", "New Multiplayer", "Load Multiplayer", "English reads as before"},
        {"tr", "Yeni kampanya", "Kampanya yükle", "Yeni çok oyunculu oyun", "Çok oyunculu oyun yükle",
         "Turkish puts the object before the verb"},
        {"pl", "Nowa kampania", "Wczytaj kampanię", "Nowa gra wieloosobowa", "Wczytaj grę wieloosobową",
         "Polish takes the accusative after the verb"},
        {"fr", "Nouvelle campagne", "Charger une campagne", "Nouvelle partie multi", "Charger une partie multi",
         "French adjective agrees with its noun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::translation().setLocale(c.locale);
        // The title is already open when the language changes, so its captions have to be filled
        // in again before they are read.
        title->updatePanels();
        EXPECT_EQ(game.findButton("ButtonNewGame")->getText(), c.newCampaign);
        EXPECT_EQ(game.findButton("ButtonLoadGame")->getText(), c.loadCampaign);
        EXPECT_EQ(game.findButton("ButtonNewMultiplayer")->getText(), c.newMultiplayer);
        EXPECT_EQ(game.findButton("ButtonLoadMultiplayer")->getText(), c.loadMultiplayer);
    }
    // The language is global and other tests here expect English captions. The loop uses only
    // EXPECT checks, which do not leave the function, so a wrong caption still lets this line run.
    engine::translation().setLocale("en");
}
