/*
 * Plays character creation headless, from the title through the five pages to the save and the
 * hub, by pressing buttons by name and letting game time pass. The fixture's toWizard() opens a
 * run, and expectSavedAndAtTheHub() closes those that finish the wizard; between them the tests
 * read the wizard's phase and the hero's record. That record hangs on GlobalVars, which outlives a
 * single test together with the other singletons, so SetUp makes new game data and flags are set
 * before the wizard opens. Tests that finish the wizard first take a shared pointer to the
 * gladiator, so they can compare that very object with the one the hub plays.
 */
#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/menus/BattleCaravanScene.h"
#include "game/menus/CreateCharacterScene.h"
#include "game/menus/TitleScene.h"
#include "game/panels/AppearancePanel.h"
#include "game/panels/DetailsPanel.h"
#include "game/panels/SelectClassPanel.h"
#include "game/panels/SelectSpeciesPanel.h"
#include "game/panels/SwatchPanel.h"
#include "game/panels/SwatchSlot.h"
#include "game/panels/UpgradeStatsPanel.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/tomes/TomeOfTalents.h"

#include "support/GameWorld.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::CreateCharacterScene;
using game::GlobalVars;

struct CreationFlow : ::testing::Test {
    harness::GameWorld game;
    // Collects log output while the fixture lives. Tests clear it just before the final press, so
    // the later checks for refusal messages see only what the end of the wizard wrote.
    engine::LogCapture console;

    void SetUp() override {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        game::SettingsData::get().firstPlaythrough = false;
        GlobalVars::get().createNewGameData();  // as start-up does
        // A stub that reports success, so a press that leads to a web page opens nothing on the
        // machine running the tests.
        game::GlobalVars::get().openWebPage = [](std::string_view) { return true; };
    }
    // GlobalVars outlives the fixture, so the stub has to be taken out again or it would still be
    // there for whatever runs next.
    void TearDown() override { game::GlobalVars::get().openWebPage = nullptr; }

    // Waits out the press gate, then presses the visible button of that name.
    void press(std::string_view name) {
        game.advanceSeconds(0.3);
        // A fatal assertion in a helper leaves only the helper, and the test goes on after it.
        // When several failures are listed, the first button named here is the one to look at.
        ASSERT_TRUE(game.pressButton(name)) << name;
    }
    // A button that cannot be found counts as not enabled, so a true result proves both that it is
    // there and that it can be pressed.
    [[nodiscard]] bool enabled(std::string_view name) {
        game::JEXButton* b = game.findButton(name);
        return b != nullptr && !b->isDisabled();
    }
    // From the title's main menu through the new-campaign options into the wizard.
    CreateCharacterScene* toWizard() {
        // Each way this can fail ends in a null pointer, not an assertion, because a function that
        // returns a value cannot use ASSERT. Callers must check the result before they use it.
        auto* title = dynamic_cast<game::TitleScene*>(game.openScene(game::SceneNames::TITLE_SCENE));
        if (title == nullptr) return nullptr;
        // The title plays its logo first; the main menu's buttons are pressed only once that
        // moment has passed.
        game.advanceSeconds(game::TitleScene::BIG_LOGO_AT + 0.1);
        game.pressButton("ButtonStart");
        game.advanceSeconds(0.3);
        if (!game.pressButton("ButtonNewGame")) return nullptr;
        game.stepFrames(1);
        game.advanceSeconds(0.3);
        if (!game.pressButton("ButtonReady")) return nullptr;
        // The change of scene takes an unknown number of frames, so this polls, with 600 frames as
        // the limit. If the limit is reached, the cast below sees another scene and gives null.
        for (int i = 0; i < 600 && game.currentSceneName() != game::SceneNames::CREATE_CHARACTER_SCENE; ++i)
            game.stepFrames(1);
        game.advanceSeconds(1.0);
        return dynamic_cast<CreateCharacterScene*>(game.tree().getCurrentScene());
    }
    // Looks the gladiator up afresh on each call, so it follows the current game data. Both
    // pointers must be set, which holds once the wizard is open.
    game::GladiatorObject& hero() { return *GlobalVars::get().gameData->myGladiatorObject; }
    // The wizard has finished: the gladiator is on disk under its number, and its campaign
    // begins at the hub with that gladiator, not with a refusal.
    void expectSavedAndAtTheHub(const std::shared_ptr<game::GladiatorObject>& made) {
        // Call this right after the press that ends the wizard: it checks the save first, then
        // lets time pass until the hub is reached. The caller passes its own shared pointer, taken
        // before that press.
        ASSERT_NE(made, nullptr);
        ASSERT_TRUE(made->gladiatorID.has_value()) << "the new gladiator has its number";
        const std::int64_t id = *made->gladiatorID;
        const std::string name = made->characterName;
        const auto path = game::SaveGamesData::get().getSavePath(id);
        EXPECT_TRUE(engine::fileExists(path));
        // The file is found by number alone. An empty name would be found at position 0 and fail
        // here, so this also demands a name in the runs where none was typed.
        EXPECT_EQ(path.filename().string().find(name), std::string::npos) << "the name never names the file";
        game::GladiatorObject loaded;
        loaded.setIsPlayer(true);
        // The result is an optional, so both an empty one and a false one fail the comparison.
        EXPECT_EQ(game::SaveGamesData::get().doLoadGladiator(id, loaded), std::optional<bool>(true));
        EXPECT_EQ(loaded.characterName, name);
        game.advanceSeconds(3.0);
        EXPECT_FALSE(console.contains("Screen not available yet"));
        // With cut-scenes on the road goes through the opening story and the first card.
        if (game::SettingsData::get().showCutscenes) {
            EXPECT_EQ(game.currentSceneName(), game::SceneNames::CORVALON3_INTRO_SCENE);
            // At most 600 steps of 0.1 seconds, one minute of game time. The button is looked up
            // anew in each step because the scenes, and their buttons, change along the way.
            for (int i = 0; i < 600 && game.currentSceneName() != game::SceneNames::BATTLE_CARAVAN_SCENE; ++i) {
                if (game::JEXButton* b = game.findButton("ButtonContinue"); b != nullptr && b->isVisibleInTree())
                    game.pressButton("ButtonContinue");
                game.advanceSeconds(0.1);
            }
            game.advanceSeconds(1.0);
        }
        ASSERT_EQ(game.currentSceneName(), game::SceneNames::BATTLE_CARAVAN_SCENE);
        auto* hub = dynamic_cast<game::BattleCaravanScene*>(game.tree().getCurrentScene());
        ASSERT_NE(hub, nullptr);
        // Fetched only now, after the road to the hub, so that it is the game data the hub itself
        // works with.
        const game::GameData& campaign = *GlobalVars::get().gameData;
        EXPECT_TRUE(campaign.gameSetup);
        // Compares pointers: the hub must hold the same object, and an equal copy loaded from disk
        // would not do.
        EXPECT_EQ(campaign.myGladiatorObject, made) << "the hub plays the gladiator just made";
        EXPECT_TRUE(hub->getNewDayPanel()->isVisible()) << "the first day greets it";
        // The same wait for the press gate as in press().
        game.advanceSeconds(0.3);
        ASSERT_TRUE(game.pressButton("ButtonBeginNewDay"));
        game.advanceSeconds(2.0);
        EXPECT_TRUE(hub->getButtonsContainer()->isVisible()) << "and the hub is usable";
    }
};

TEST_F(CreationFlow, AHumanWarriorFromTheTitleToItsSave) {
    CreateCharacterScene* wizard = toWizard();
    ASSERT_NE(wizard, nullptr);
    ASSERT_NE(GlobalVars::get().gameData, nullptr);
    ASSERT_NE(GlobalVars::get().gameData->myGladiatorObject, nullptr);
    EXPECT_FALSE(hero().checkIsAutomaton()) << "every opening starts from a random non-automaton";
    EXPECT_EQ(wizard->getHeader()->getText(), "1 " + engine::tr("OF") + " 5");
    EXPECT_EQ(wizard->getBackButton()->getText(), engine::tr("EXIT"));

    // Page 1: the automaton is locked until the game was completed once.
    press("Button16");
    // The choice does reach the hero; what the lock closes is only the way on.
    EXPECT_TRUE(hero().checkIsAutomaton());
    EXPECT_FALSE(enabled("ButtonContinue"));
    press("Button1");
    EXPECT_EQ(hero().speciesNum, game::TomeOfSpecies::SPECIES_HUMAN);
    EXPECT_TRUE(enabled("ButtonContinue"));
    press("ButtonContinue");

    // Page 2: a picker closes the way on until it is closed.
    EXPECT_EQ(wizard->creationPhase, 2);
    press("ButtonHair");
    game::SwatchPanel* picker = wizard->getAppearancePanel()->getSwatchPanel();
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->swatchSlots.size(), 82u);
    EXPECT_FALSE(enabled("ButtonContinue"));
    EXPECT_FALSE(enabled("ButtonBack"));
    // The slot's index is the hair number itself, counted from 0: slot 11 gives hairNum 11.
    picker->swatchSlots[11]->press();
    EXPECT_EQ(hero().hairNum, 11);
    press("ButtonSwatchSelect");
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(enabled("ButtonContinue"));
    press("ButtonContinue");

    // Page 3: odd names are refused with a reason and never stored.
    EXPECT_EQ(wizard->creationPhase, 3);
    game::DetailsPanel* details = wizard->getDetailsPanel();
    // Four kinds of bad name: far too long, one with a hidden character that reverses the text
    // direction, an emoji and an empty one. For the empty one, the check below means that the hero
    // already has some name that must survive.
    for (const std::string& odd : {std::string(10000, 'x'), std::string("Evil\u202Ename"), std::string("\U0001F600"),
                                   std::string("")}) {
        // Calls the text field's handler directly, as if the text had just been edited, so no key
        // presses are needed.
        details->_on_NameText_text_changed(odd, game::DetailsPanel::PANEL_NAME);
        EXPECT_NE(hero().characterName, odd);
        EXPECT_FALSE(details->getReason()->getText().empty());
    }
    // Solo play keeps ordinary names that merely contain a listed word.
    for (const std::string name : {"Titus", "Analise", "Dickon", "Hancock"}) {
        SCOPED_TRACE(name);
        details->_on_NameText_text_changed(name, game::DetailsPanel::PANEL_NAME);
        EXPECT_EQ(hero().characterName, name);
        EXPECT_TRUE(details->getReason()->getText().empty());
    }
    // In multiplayer, where others read it, the filter refuses it.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    // The loop above ended on "Hancock", so finding "Dickon" in the record now could only come
    // from this call.
    details->_on_NameText_text_changed("Dickon", game::DetailsPanel::PANEL_NAME);
    EXPECT_NE(hero().characterName, "Dickon");
    EXPECT_EQ(details->getReason()->getText(), engine::tr("TEXT_NOT_ALLOWED"));
    // The mode is shared by the whole program. It goes back to solo before the wizard ends, since
    // the rest of this run is a solo campaign.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
    // The name is tidied as it is stored, not refused: "aurelius" becomes "Aurelius" and the
    // earlier reason disappears.
    details->_on_NameText_text_changed("aurelius", game::DetailsPanel::PANEL_NAME);
    EXPECT_EQ(hero().characterName, "Aurelius");
    EXPECT_TRUE(details->getReason()->getText().empty());
    press("ButtonContinue");

    // Page 4: no class, no way on.
    EXPECT_EQ(wizard->creationPhase, 4);
    EXPECT_FALSE(enabled("ButtonContinue"));
    press("ButtonWarrior");
    EXPECT_EQ(hero().characterClassName, "WARRIOR");
    // The class press alone also fills in the subclass. An unset one reads as "" here and fails
    // the check plainly.
    EXPECT_EQ(hero().characterSubClassName.value_or(""), "FIGHTER");
    EXPECT_TRUE(enabled("ButtonContinue"));
    press("ButtonContinue");

    // Page 5: the orbs must all be spent.
    EXPECT_EQ(wizard->creationPhase, 5);
    EXPECT_EQ(wizard->getContinueButton()->getText(), engine::tr("READY"));
    EXPECT_EQ(hero().powerOrbs, 5);
    EXPECT_FALSE(enabled("ButtonContinue"));
    for (int i = 0; i < 5; ++i) press("ButtonStrength");
    // Five orbs and five presses end at 8, so strength began at 3 if an orb buys one point, as it
    // does for the fool's charisma further down.
    EXPECT_EQ(hero().baseStrength, 8);
    EXPECT_TRUE(enabled("ButtonContinue"));
    console.clear();
    auto made = GlobalVars::get().gameData->myGladiatorObject;
    // A plain pointer that owns nothing. It is read straight after the press, before any more game
    // time passes, to show that the press itself sets up the campaign.
    const game::GameData* campaign = GlobalVars::get().gameData.get();
    // Must be counted before the last press, because that press adds the starting weapon.
    const std::size_t itemsBefore = made->getMyInventory().size();
    press("ButtonContinue");
    EXPECT_TRUE(campaign->gameSetup);
    EXPECT_GT(made->getMyInventory().size(), itemsBefore) << "the starting weapon";
    EXPECT_FALSE(console.contains("The opening story is not there yet")) << "cutscenes are on";
    expectSavedAndAtTheHub(made);
}

// A closed way on keeps its sunken look, and its tooltip says what opens it.
TEST_F(CreationFlow, EveryClosedWayOnSaysWhyOnHover) {
    CreateCharacterScene* wizard = toWizard();
    ASSERT_NE(wizard, nullptr);
    game::JEXButton* next = wizard->getContinueButton();
    // Returns the tooltip text a control would show, or an empty string if it shows none. It
    // relies on the signal arriving during the call, as no frame is stepped.
    auto reason = [](engine::Node* control) {
        std::string body;
        game::SignalManager& signals = game::SignalManager::get();
        // Declared after `body`, so it is destroyed first and the slot never outlives the string
        // it writes to.
        engine::ScopedConnection c = signals.toggleToolTip.connect(
            [&body](bool shown, engine::Node*, std::string, std::string main) {
                if (shown) body = main;
            });
        signals.onToolTipPointer(control, true);
        // Takes the pointer away again so that no tooltip stays up for the next check. The slot
        // ignores the hiding signal, which keeps the text already caught.
        signals.onToolTipPointer(control, false);
        return body;
    };
    auto expectClosedBecause = [&](std::string_view key) {
        EXPECT_TRUE(next->isDisabled());
        EXPECT_EQ(reason(next), engine::tr(key));
        // Without this, a missing translation that falls back to its key would pass the line
        // above, with the key on both sides.
        EXPECT_NE(engine::tr(key), key) << "the reason has its English text";
    };
    auto expectOpen = [&] {
        EXPECT_FALSE(next->isDisabled());
        EXPECT_FALSE(game::SignalManager::get().hasToolTip(next)) << "an open way needs no reason";
    };

    SCOPED_TRACE("species");
    press("Button16");
    expectClosedBecause("AUTOMATONS_LOCKED");
    {
        auto* box = dynamic_cast<engine::Control*>(wizard->findChild("AutomatonLockedBox"));
        ASSERT_NE(box, nullptr);
        auto* text = dynamic_cast<engine::Label*>(box->findChild("Text", false));
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->getText(), engine::tr("AUTOMATONS_LOCKED"));
        // Global rectangles put the text and its box in the same coordinates. Left, right and
        // bottom edges are compared, so a longer translation that spills over would show up here.
        const engine::Rect2 inner = text->getGlobalRect();
        const engine::Rect2 outer = box->getGlobalRect();
        EXPECT_GE(inner.position.x, outer.position.x);
        EXPECT_LE(inner.end().x, outer.end().x) << "the locked automaton's reason stays in its box";
        EXPECT_LE(inner.end().y, outer.end().y);
    }
    press("Button1");
    expectOpen();
    press("ButtonContinue");

    SCOPED_TRACE("a picker open on the looks page");
    press("ButtonHair");
    expectClosedBecause("CLOSE_THE_PICKER_FIRST");
    // An open picker closes both directions, not just the way on.
    EXPECT_EQ(reason(wizard->getBackButton()), engine::tr("CLOSE_THE_PICKER_FIRST"));
    press("ButtonSwatchSelect");
    expectOpen();
    EXPECT_FALSE(game::SignalManager::get().hasToolTip(wizard->getBackButton()));
    press("ButtonContinue");
    // The first press leaves the looks page and this one the details page, where the name the hero
    // already has is good enough.
    press("ButtonContinue");

    SCOPED_TRACE("class");
    ASSERT_EQ(wizard->creationPhase, 4);
    expectClosedBecause("CHOOSE_A_CLASS_FIRST");
    press("ButtonWarrior");
    expectOpen();
    press("ButtonContinue");

    SCOPED_TRACE("statistics");
    ASSERT_EQ(wizard->creationPhase, 5);
    expectClosedBecause("SPEND_ALL_ORBS_FIRST");
    for (int i = 0; i < 5; ++i) press("ButtonStrength");
    expectOpen();
}

TEST_F(CreationFlow, AnAutomatonStartsAsSoonAsItsCoreIsChosen) {
    game::SettingsData::get().completedGameOnce = true;
    // With cut-scenes off, expectSavedAndAtTheHub() skips the story and expects the hub directly.
    game::SettingsData::get().showCutscenes = false;
    CreateCharacterScene* wizard = toWizard();
    ASSERT_NE(wizard, nullptr);
    press("Button16");
    EXPECT_TRUE(enabled("ButtonContinue")) << "unlocked once the game was completed";
    press("ButtonContinue");
    press("ButtonContinue");
    press("ButtonContinue");
    EXPECT_EQ(wizard->creationPhase, 4);
    EXPECT_EQ(wizard->getHeader()->getText(), "4 " + engine::tr("OF") + " 5");
    EXPECT_FALSE(enabled("ButtonContinue"));
    // The page looks like any middle page, "4 of 5" with a closed Next, yet for an automaton it is
    // the last one.
    EXPECT_EQ(wizard->getContinueButton()->getText(), engine::tr("NEXT"));
    console.clear();
    auto made = GlobalVars::get().gameData->myGladiatorObject;
    // This press both picks the core and ends the wizard; no Continue follows, so `made` and the
    // cleared log have to be ready before it.
    press("ButtonCharismaSelect");
    EXPECT_EQ(made->automatonCoreStat, "charisma");
    EXPECT_NE(made->mySkills->getSkill(game::TomeOfSkills::TAUNT), nullptr);
    EXPECT_EQ(made->myTalents->checkForTalent(game::TomeOfTalents::DUAL_WIELDING,
                                              game::TalentSystem::ORIGINAL_ARRAY),
              5);
    expectSavedAndAtTheHub(made);
}

TEST_F(CreationFlow, GoingBackAndForthChangesItsMind) {
    CreateCharacterScene* wizard = toWizard();
    ASSERT_NE(wizard, nullptr);
    press("Button7");
    press("ButtonContinue");
    press("ButtonBack");
    EXPECT_EQ(wizard->creationPhase, 1);
    EXPECT_EQ(hero().speciesNum, 7) << "the same species, drawn anew";
    press("ButtonContinue");
    // Species can also be changed from the looks page: 7 becomes 8, and the finished gladiator
    // below must still have 8.
    press("ButtonSpeciesRight");
    EXPECT_EQ(hero().speciesNum, 8);
    press("ButtonContinue");
    press("ButtonContinue");
    press("ButtonKnight");
    press("ButtonSubclass3");
    EXPECT_EQ(hero().characterSubClassName.value_or(""), "TEMPLAR");
    // Pressed while the Knight's third subclass is chosen, to show that the position does not
    // carry over to the new class.
    press("ButtonWizard");
    EXPECT_EQ(hero().characterSubClassName.value_or(""), "MAGE") << "a class press starts at subclass 1";
    press("ButtonContinue");
    EXPECT_EQ(wizard->creationPhase, 5);
    // Spends one orb so that going back has something to undo.
    press("ButtonIntellect");
    press("ButtonBack");
    EXPECT_EQ(wizard->creationPhase, 4);
    EXPECT_FALSE(enabled("ButtonContinue")) << "the class choice is cleared";
    EXPECT_EQ(hero().baseIntellect, 1) << "and the statistics with it";
    press("ButtonBard");
    press("ButtonSubclass4");
    EXPECT_EQ(hero().characterSubClassName.value_or(""), "FOOL");
    press("ButtonContinue");
    EXPECT_EQ(hero().powerOrbs, 15) << "the fool's orbs";
    // Read after species and class have had their effect, so the check at the end needs only the
    // difference: 15 orbs, 15 points.
    const double charisma = hero().baseCharisma;
    for (int i = 0; i < 15; ++i) press("ButtonCharisma");
    console.clear();
    auto made = GlobalVars::get().gameData->myGladiatorObject;
    press("ButtonContinue");
    EXPECT_EQ(made->characterClassName, "BARD");
    EXPECT_EQ(made->speciesNum, 8);
    EXPECT_EQ(made->baseCharisma, charisma + 15);
    expectSavedAndAtTheHub(made);
}

TEST_F(CreationFlow, ButtonsFadeInOnArrivalAndTheSketchIsDrawnIn) {
    CreateCharacterScene* wizard = toWizard();
    ASSERT_NE(wizard, nullptr);
    auto alpha = [](const engine::CanvasItem* item) { return item->getModulate().a; };

    // The species grid fades away backwards and only then goes; shown again it is whole at once.
    game::SelectSpeciesPanel* species = wizard->getSpeciesPanel();
    engine::Control* grid = species->getButtonGrid();
    species->showButtons(false);
    // Few enough frames to catch the fade halfway: still visible, but neither whole nor gone.
    game.stepFrames(6);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_LT(alpha(grid), 1.0f);
    EXPECT_GT(alpha(grid), 0.0f);
    game.advanceSeconds(0.5);
    EXPECT_FALSE(grid->isVisible());
    species->showButtons(true);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FLOAT_EQ(alpha(grid), 1.0f);

    // The swatch under the pointer pulses until the picker closes.
    press("ButtonContinue");
    press("ButtonHair");
    game::SwatchPanel* picker = wizard->getAppearancePanel()->getSwatchPanel();
    picker->swatchSlots[3]->press();
    EXPECT_TRUE(picker->getHighlight()->isVisible());
    EXPECT_EQ(picker->getAnimationPlayer()->getCurrentAnimation(), "IconHighlightPulse");
    game.advanceSeconds(0.5);
    EXPECT_LT(alpha(picker->getHighlight()), 0.9f) << "it pulses";
    press("ButtonSwatchSelect");
    EXPECT_FALSE(picker->getAnimationPlayer()->isPlaying());

    // Arriving at the class page fades its buttons in; a pick does not fade them again.
    press("ButtonContinue");
    press("ButtonContinue");
    game::SelectClassPanel* classes = wizard->getClassPanel();
    engine::Control* buttons = classes->getClassButtons();
    // press() waits before it presses and not after, so the page has only just arrived and its
    // fade is still at the beginning.
    EXPECT_EQ(classes->getAnimationPlayer()->getCurrentAnimation(), "FadeInButtons");
    game.stepFrames(1);
    EXPECT_LT(alpha(buttons), 1.0f);
    game.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(alpha(buttons), 1.0f);
    press("ButtonKnight");
    EXPECT_FLOAT_EQ(alpha(buttons), 1.0f) << "no flicker under the pointer";
    EXPECT_EQ(classes->getParchmentPlayer()->getCurrentAnimation(), "ShowSketch");
    // Checked directly after the press, while the sketch is still nearly invisible.
    EXPECT_LT(alpha(classes->getSketch()), 0.2f);
    game.advanceSeconds(0.8);
    EXPECT_FLOAT_EQ(alpha(classes->getSketch()), 1.0f);
    press("ButtonSubclass2");
    EXPECT_EQ(classes->getParchmentPlayer()->getCurrentAnimation(), "ShowSketch") << "every pick draws it anew";
    classes->showButtons(false);
    game.advanceSeconds(0.6);
    EXPECT_FALSE(buttons->isVisible());
}

TEST_F(CreationFlow, ChampionAuthoringEndsAReleaseBuild) {
    GlobalVars::get().zenMaster = true;
    GlobalVars::get().CREATE_BOSS_MODE = true;
    // Opened directly, without the title, because the scene has to start with both flags already
    // set.
    auto* wizard = dynamic_cast<CreateCharacterScene*>(game.openScene(game::SceneNames::CREATE_CHARACTER_SCENE));
    // Both flags are cleared before the first assertion, as a failed ASSERT would leave the test
    // and hand them on to the next one.
    GlobalVars::get().zenMaster = false;
    GlobalVars::get().CREATE_BOSS_MODE = false;
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->creationPhase, CreateCharacterScene::PHASE_CREATE_CHAMPION);
    EXPECT_TRUE(console.contains("Not available in Release Build"));
    EXPECT_TRUE(game.tree().quitRequested());
}

// On page 1 the back button reads EXIT and leaves the wizard instead of going back a page.
TEST_F(CreationFlow, ExitOnTheFirstPageGoesBackToTheTitle) {
    ASSERT_NE(toWizard(), nullptr);
    press("ButtonBack");
    game.advanceSeconds(3.0);
    EXPECT_EQ(game.currentSceneName(), game::SceneNames::TITLE_SCENE);
}

}  // namespace
