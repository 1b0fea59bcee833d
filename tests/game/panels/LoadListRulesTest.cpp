/*
 * Checks which saved gladiators the load list shows and how it answers requests to load, delete or
 * convert them. Two tests call the list's static rules directly, without a screen. The others
 * write save files, set the game mode and let a real list read the files over several frames, then
 * send requests through the shared signal hub as the rows and the confirmation box would. Results
 * are read from the rows, the header, the files on disk, the sounds played and the global game
 * state. The last test leaves the list aside and checks that new identifiers avoid existing saves.
 */
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/BaseScene.h"
#include "game/framework/JEXConfirmationBox.h"
#include "game/panels/LoadGamePanel.h"
#include "game/panels/LoadPanel.h"
#include "game/tomes/GameModes.h"

#include "support/GameWorld.h"
#include "support/SaveFixtures.h"

#include "engine/core/Files.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using game::GameModes;
using game::LoadGamePanel;
using modes = game::GameModes::gameModes;

TEST(LoadListRules, IdentifierComesFromEveryDigitOfTheFileName) {
    // An empty `id` means that the name is not a gladiator save at all. The name must be
    // "gladiator", digits and nothing else, then ".dat", so one stray letter among the digits
    // rejects it.
    struct Case {
        const char* file;
        std::optional<std::int64_t> id;
        const char* why;
    };
    const Case cases[] = {
        {"gladiator1001.dat", 1001, "the usual four digits"},
        {"gladiator12345.dat", 12345, "five digits reach their own file, not gladiator1234"},
        {"gladiator7.dat", 7, "fewer digits too"},
        {"gladiator.dat", std::nullopt, "no digits"},
        {"gladiator10x1.dat", std::nullopt, "not all digits"},
        {"champion1001.dat", std::nullopt, "another name"},
        {"gladiator1001.png", std::nullopt, "a thumbnail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(LoadGamePanel::gladiatorIdFromFileName(c.file), c.id);
    }
}

TEST(LoadListRules, WhichModesListWhichGladiators) {
    // `record` is the mode stored in the save and `current` the mode being played. The rule isn't
    // symmetric: boss rush lists campaign gladiators, but the campaign doesn't list those of boss
    // rush.
    struct Case {
        std::string_view record;
        std::string_view current;
        bool listed;
        const char* why;
    };
    const Case cases[] = {
        {modes::SOLO_CORVALON3, modes::SOLO_CORVALON3, true, "campaign in campaign"},
        {modes::BOSS_RUSH, modes::SOLO_CORVALON3, false, "boss-rush gladiators stay out of the campaign"},
        {"Some Old Mode", modes::SOLO_CORVALON3, true, "other mode values count as campaign"},
        {modes::SOLO_CORVALON3, modes::BOSS_RUSH, true, "boss rush lists campaign gladiators"},
        {modes::BOSS_RUSH, modes::BOSS_RUSH, true, "and its own"},
        {modes::MULTIPLAYER, modes::BOSS_RUSH, false, "but not multiplayer ones"},
        {modes::MULTIPLAYER, modes::MULTIPLAYER, true, "multiplayer lists its own"},
        {modes::SOLO_CORVALON3, modes::MULTIPLAYER, false, "and nothing else"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(LoadGamePanel::modeMatches(c.record, c.current), c.listed);
    }
}

// A screen holding the list, with the saves given written first.
struct ListFixture : ::testing::Test {
    harness::GameWorld game;
    game::BaseScene* screen = nullptr;
    LoadGamePanel* list = nullptr;

    // The saves and the mode have to be in place before `initPanel`, which starts the listing. The
    // function returns void because the `ASSERT_` macros leave it with a plain return.
    void open(const std::vector<harness::SaveRecipe>& saves, std::string_view mode = modes::SOLO_CORVALON3) {
        game::GlobalVars::get().bindSettings(&game::SettingsData::get());
        for (const auto& s : saves) ASSERT_TRUE(harness::writeFixtureSave(s));
        GameModes::get().setGameMode(mode);
        // The cast is sound because the scene handed over on the next line is itself a
        // `BaseScene`.
        screen = static_cast<game::BaseScene*>(
            game.tree().changeScene(std::make_unique<game::BaseScene>("Holder"), "Holder"));
        list = screen->addChild(std::make_unique<LoadGamePanel>());
        game.stepFrames(1);
        list->initPanel();
        // The listing is spread over frames, so the wait grows with the number of saves. Five
        // saves get seven frames.
        game.stepFrames(static_cast<int>(saves.size()) + 2);
    }
    // The names come back in the order of the rows on screen, which lets a test check order and
    // content at once. Children that aren't rows are skipped.
    std::vector<std::string> listedNames() const {
        std::vector<std::string> names;
        for (engine::Node* n : list->getLoadBoxes()->getChildren()) {
            if (auto* row = dynamic_cast<game::LoadPanel*>(n)) names.push_back(row->getNameText()->getText());
        }
        return names;
    }
};

TEST_F(ListFixture, ListingSkipsRepeatsDayZeroAndOtherModes) {
    // The files are gone through from the highest number down. 12345 is listed, 1004 is
    // multiplayer, 1003 is at day 0, 1002 is listed, and 1001 repeats the `uniqueID` of 1002. Of
    // two copies the one with the higher number is therefore kept.
    open({{.id = 1001, .uniqueID = "same", .name = "Older copy"},
          {.id = 1002, .uniqueID = "same", .name = "Newer copy"},
          {.id = 1003, .uniqueID = "fresh", .name = "Day zero", .day = 0},
          {.id = 1004, .uniqueID = "mp", .name = "Online", .mode = std::string(modes::MULTIPLAYER)},
          {.id = 12345, .uniqueID = "big", .name = "Five digits"}});
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Five digits", "Newer copy"}))
        << "reverse file order; one row per uniqueID; day 0 and multiplayer left out";
    // This counts the save files found, including the three that got no row.
    EXPECT_EQ(list->maxGladiators, 5);
    ASSERT_NE(list->findRow(12345), nullptr);
    EXPECT_EQ(list->getHeader()->getText(), "Corvalon3 Solo " + engine::tr("CAMPAIGN") + " | " +
                                                 engine::tr("SELECT_GLADIATOR"));
    EXPECT_EQ(game::GlobalVars::get().gameData->currentDay, 0) << "a fresh current game after the listing";
}

TEST_F(ListFixture, NoGladiatorOfThisModeSaysSoWithTheErrorSound) {
    // A save does exist here, so the message must depend on the rows listed and not on whether the
    // folder is empty.
    open({{.id = 1001, .mode = std::string(modes::MULTIPLAYER)}});
    EXPECT_TRUE(listedNames().empty());
    EXPECT_EQ(list->getHeader()->getText(), engine::tr("NO_SAVED_GLADIATORS"));
    EXPECT_TRUE(game.playedSound("button_error"));
}

TEST_F(ListFixture, AnswersOnlyItsOwnQuestions) {
    open({{.id = 1001, .name = "Keeper"}});
    auto& hub = game::SignalManager::get();
    // The yes signal is shared by all screens. With no question pending in this list, it has to be
    // ignored.
    hub.confirmYes.emit();
    // The wait gives a delayed deletion time to happen, so finding the file afterwards means
    // something.
    game.advanceSeconds(0.2);
    EXPECT_TRUE(engine::fileExists(game::SaveGamesData::get().getSavePath(1001)))
        << "another screen's yes deletes nothing";

    // The request asks first and deletes nothing yet. While the list waits, the next yes or no is
    // taken as its answer.
    hub.deleteGladiator.emit(1001);
    EXPECT_TRUE(list->isWaitingForAnswer());
    game.clearSounds();
    hub.confirmNo.emit();
    EXPECT_TRUE(game.playedSound("laugh")) << "a no laughs";
    // The no has closed the question, so this yes finds nothing pending. The file and its row must
    // both survive it.
    hub.confirmYes.emit();
    game.advanceSeconds(0.2);
    EXPECT_TRUE(engine::fileExists(game::SaveGamesData::get().getSavePath(1001))) << "the question was answered";
    EXPECT_NE(list->findRow(1001), nullptr);
}

TEST_F(ListFixture, LoadRequestsAreRefusedWhileListingAndForUnloadableRows) {
    open({{.id = 1001, .name = "Keeper"}});
    auto& hub = game::SignalManager::get();
    // The listing is already over when `open` returns, so its flag is raised by hand to stand for
    // a request that arrives too early.
    list->gladiatorsStillLoading = true;
    hub.loadGladiator.emit(1001, true);
    EXPECT_FALSE(game::GlobalVars::get().gameInProgress) << "ignored during the listing";
    // The flag has to go down again, or the requests below would be turned away for this reason
    // and not for their own.
    list->gladiatorsStillLoading = false;

    hub.loadGladiator.emit(1001, false);
    EXPECT_FALSE(game::GlobalVars::get().gameInProgress) << "an unloadable row only shows why";

    // The file is removed without telling the list, so the row remains and the request still says
    // it can be loaded. The failure therefore shows up during the load itself.
    game::SaveGamesData::get().doDeleteGladiator(1001);
    hub.loadGladiator.emit(1001, true);
    EXPECT_FALSE(game::GlobalVars::get().gameInProgress) << "a missing file never starts a game";
    EXPECT_EQ(list->getLoadRefusal(), engine::tr("LOAD_FAILED_MISSING"));
    // The pointer is followed in the next check, so a null has to stop the test here.
    ASSERT_NE(game::GlobalVars::get().gameData->myGladiatorObject, nullptr);
    EXPECT_NE(game::GlobalVars::get().gameData->myGladiatorObject->myInventory, nullptr)
        << "the current game holds a fresh record, not an emptied one";
}

TEST_F(ListFixture, ConversionRefusals) {
    // `asked` tells whether the list puts the question to the player. When it is false the list
    // must refuse and wait for no answer.
    struct Case {
        harness::SaveRecipe save;
        std::string expectedText;
        bool asked;
        const char* why;
    };
    // The first and last rows mark the limit: version 1008 is refused and 1009 is accepted. The
    // middle row sets no version, so its refusal comes from the console flag.
    const std::vector<Case> cases = {
        {{.id = 1001, .version = 1008}, "CONVERT_TO_MULTIPLAYER_CANNOT_1", false, "older than the oldest compatible"},
        {{.id = 1001, .usedCConsole = true}, "CHEAT_CONSOLE", false, "the cheat console was used"},
        {{.id = 1001, .version = 1009}, "CONVERT_TO_MULTIPLAYER_PROMPT", true, "1009 is asked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case builds its own world and list, so a question left open in one case can't
        // answer for the next.
        harness::GameWorld local;
        game::GlobalVars::get().bindSettings(&game::SettingsData::get());
        ASSERT_TRUE(harness::writeFixtureSave(c.save));
        auto* holder = static_cast<game::BaseScene*>(
            local.tree().changeScene(std::make_unique<game::BaseScene>("Holder"), "Holder"));
        auto* l = holder->addChild(std::make_unique<LoadGamePanel>());
        local.stepFrames(1);
        l->initPanel();
        local.stepFrames(3);
        ASSERT_NE(l->findRow(1001), nullptr);
        // This is set after the listing, just before the request, and puts the list in the state
        // in which rows offer conversion.
        l->convertMode = true;
        game::SignalManager::get().convertGladiator.emit(1001);
        EXPECT_EQ(l->cannotConvert, !c.asked);
        EXPECT_EQ(l->isWaitingForAnswer(), c.asked);
        std::string shown;
        // The box sits two levels below the holder, inside one of its children, so the search goes
        // down two levels.
        for (engine::Node* n : holder->getChildren()) {
            for (engine::Node* m : n->getChildren()) {
                if (auto* box = dynamic_cast<game::JEXConfirmationBox*>(m)) shown = box->getMainLabel()->getText();
            }
        }
        // The question contains text filled in for the save, so that case looks for the word
        // "Fixture". The refusals are looked up by their translated text.
        const std::string fragment =
            c.expectedText == "CONVERT_TO_MULTIPLAYER_PROMPT" ? "Fixture" : engine::tr(c.expectedText);
        EXPECT_NE(shown.find(fragment), std::string::npos) << shown;
        game::SignalManager::get().loadGladiator.emit(1001, true);
        // When the question was asked, the condition is false whatever the load does, so this
        // checks the refusals. There the load sent right after the refusal must be swallowed.
        EXPECT_FALSE(game::GlobalVars::get().gameInProgress && !c.asked) << "a refused conversion drops one load";
    }
}

TEST(GladiatorIdentifiers, NeverGivenToAnIdentifierWhoseSaveExists) {
    harness::GameWorld game;
    game::SettingsData& s = game::SettingsData::get();
    // The files are written before the counter is reset, as they would be for a player whose
    // settings start over while the saves remain.
    ASSERT_TRUE(harness::writeFixtureSave({.id = 1001}));
    ASSERT_TRUE(harness::writeFixtureSave({.id = 1002}));
    s.resetGladiatorSaves();
    s.resetToDefaults();
    EXPECT_EQ(s.gladiatorIDCount, 1000);
    // Counting on from 1000, the numbers 1001 and 1002 are passed over because their files exist,
    // which gives 1003. The next call continues from there and gives 1004.
    EXPECT_EQ(s.getUniqueGladiatorID(), 1003) << "1001 and 1002 still have their saves";
    EXPECT_EQ(s.getUniqueGladiatorID(), 1004);
}

}  // namespace
