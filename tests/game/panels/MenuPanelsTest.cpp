/*
 * Checks the menu panels for difficulty, boss rush and settings: the texts they build, what their
 * controls write to the game or the settings, and when a change reaches the settings file. The
 * tests hang panels on a plain screen and work them through button names and sliders. The settings
 * panel is opened through the global toggle instead, so closing it takes the same path as in the
 * game. Many tests share process-wide objects such as the settings, the game mode, the signal hub
 * and the translations, so the state they start from is set before a panel opens. The last test
 * opens the panels together and looks for untranslated texts.
 */
#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/framework/BaseScene.h"
#include "game/panels/AdPanel.h"
#include "game/panels/BossRushPanel.h"
#include "game/panels/DifficultyPanel.h"
#include "game/panels/LoadGamePanel.h"
#include "game/panels/PanelKit.h"
#include "game/panels/SettingsPanel.h"
#include "game/tomes/GameModes.h"
#include "game/globals/Languages.h"

#include "support/GameWorld.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/platform/Os.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

namespace {

using engine::tr;
using game::GlobalVars;

// A plain screen to hang a panel on, with the current game prepared.
struct PanelHost {
    harness::GameWorld game;
    game::BaseScene* screen = nullptr;

    // The order matters: the settings are bound first, then the screen becomes the current scene,
    // then the game gets a gladiator. The panels opened later read all three.
    PanelHost() {
        GlobalVars::get().bindSettings(&game::SettingsData::get());
        game::SettingsData::get().firstPlaythrough = false;
        screen = static_cast<game::BaseScene*>(
            game.tree().changeScene(std::make_unique<game::BaseScene>("Holder"), "Holder"));
        // A current game that already exists is kept. After this line there is one in either case,
        // which `current()` relies on when it follows the pointer unchecked.
        if (!GlobalVars::get().gameData) GlobalVars::get().createNewGameData();
        GlobalVars::get().gameData->setupNewGladiatorObject(true);
        game.stepFrames(1);
    }
    // The screen owns the panel and the caller gets a borrowed pointer. One frame is run so that
    // the panel is ready to be read on return. Whatever it reads on opening must be set before
    // this call.
    template <typename T>
    T* add() {
        T* panel = screen->addChild(std::make_unique<T>());
        game.stepFrames(1);
        return panel;
    }
    game::GameData& current() { return *GlobalVars::get().gameData; }
    // Waits out the press gate, then presses.
    bool press(std::string_view name) {
        // Each press costs 0.3 seconds of game time, so fades and timers move on between two
        // presses.
        game.advanceSeconds(0.3);
        // The result tells whether the press landed. Tests assert it, so a hidden or misspelt
        // button doesn't pass unnoticed.
        return game.pressButton(name);
    }
};

TEST(DifficultyPanelText, ExplanationFollowsTheOptions) {
    harness::GameWorld world;
    // `has` and `lacks` list fragments that the text must and must not contain. The whole wording
    // isn't fixed, so a translation may change without touching the table.
    struct Case {
        int level;
        int bossLevel;
        bool boost;
        const char* rules;
        std::vector<std::string> has;
        std::vector<std::string> lacks;
        const char* why;
    };
    // Both variants fill the same sentence with a different word, so finding one and not the other
    // shows which way the level was read.
    const std::string fewer = engine::format(tr("ABOUT_DIFFICULTY_C"), {tr("FEWER")});
    const std::string more = engine::format(tr("ABOUT_DIFFICULTY_C"), {tr("MORE")});
    const auto champions = [](const char* m) { return engine::format(tr("ABOUT_DIFFICULTY_B"), {m}); };
    // Level 3 is the middle: below it there are fewer, above it more, and at 3 the line is left
    // out. A whole modifier is printed as "2", while 3.25 keeps its decimals.
    const Case cases[] = {
        {2, 3, false, "STANDARD_RULES", {fewer, engine::format(tr("ABOUT_DIFFICULTY_A"), {"0.75"})}, {more},
         "level 2: fewer, modifier 0.75"},
        {4, 3, false, "STANDARD_RULES", {more}, {fewer}, "level 4: more"},
        {3, 3, false, "STANDARD_RULES", {tr("ABOUT_DIFFICULTY_A_NORMAL"), tr("ABOUT_DIFFICULTY_B_NORMAL")},
         {fewer, more, " 1 times"}, "level 3: no reward line, and a modifier of 1 reads as normal strength"},
        {3, 3, true, "STANDARD_RULES", {tr("BOOST_CHAMPIONS_ON") + " : " + champions("2")}, {}, "boosted: 1 + 1"},
        {3, 8, true, "NO_SPECIALS", {champions("3.25"), tr("NO_SPECIALS_DESC")}, {}, "decimals kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The text is built from this local record alone, so no panel is opened and the current
        // game isn't involved.
        game::GameData g;
        g.gameDifficultyLevel = c.level;
        g.bossDifficultyLevel = c.bossLevel;
        g.boostChampions = c.boost;
        g.arenaRulesSetting = c.rules;
        const std::string text = game::DifficultyPanel::explanationText(g);
        for (const auto& s : c.has) EXPECT_NE(text.find(s), std::string::npos) << s;
        for (const auto& s : c.lacks) EXPECT_EQ(text.find(s), std::string::npos) << s;
        // The last occurrence must begin exactly where a text ending in the description would have
        // it. In a text of 100 characters with a description of 30 that is position 70. A trailing
        // line break would make the expected position 71 and fail.
        EXPECT_EQ(text.rfind(tr(g.arenaRulesSetting + "_DESC")), text.size() - tr(g.arenaRulesSetting + "_DESC").size())
            << "the rules description comes last, with no line break after it";
    }
}

TEST(DifficultyPanel, OpeningResetsOptionsAndControlsWriteTheGame) {
    PanelHost host;
    // These values differ from what the panel sets, so the checks below can tell a reset from an
    // untouched game. `unlimitedDays` is the exception that has to come through unchanged.
    host.current().gameDifficultyLevel = 7;
    host.current().permadeathMode = true;
    host.current().unlimitedDays = false;
    auto* panel = host.add<game::DifficultyPanel>();
    EXPECT_EQ(host.current().gameDifficultyLevel, 3);
    EXPECT_EQ(host.current().bossDifficultyLevel, 3);
    EXPECT_FALSE(host.current().permadeathMode);
    EXPECT_FALSE(host.current().unlimitedDays) << "unlimited days keeps what the game had";
    EXPECT_EQ(panel->getDiffSlider()->getMax(), 8);
    // The picture of the chosen level is fully opaque and the one beside it is faded to a quarter.
    EXPECT_EQ(panel->getDifficultyPicture(3)->getModulate().a, 1.0f);
    EXPECT_EQ(panel->getDifficultyPicture(4)->getModulate().a, 0.25f);

    // Moving the slider from code runs the same handler as dragging it, so the game and the label
    // must both have changed when the call returns.
    panel->getRulesSlider()->setValue(1);
    EXPECT_EQ(host.current().arenaRulesSetting, "NO_SPECIALS");
    EXPECT_EQ(panel->getRulesLabel()->getText(), tr("ARENA_RULES") + " : " + tr("NO_SPECIALS"));
    // Position 2 stands for the standard rules. Going there from 1 shows that the setting can be
    // changed back.
    panel->getRulesSlider()->setValue(2);
    EXPECT_EQ(host.current().arenaRulesSetting, "STANDARD_RULES");
    panel->getBossDiffSlider()->setValue(6);
    EXPECT_EQ(host.current().bossDifficultyLevel, 6);
    EXPECT_EQ(panel->getBossLabel()->getText(), tr("BOSSES_DIFFICULTY") + " | " + tr("DIFF_INSANE"));

    // The member pointer lets one loop press a button and check the flag that belongs to it. A
    // button wired to the wrong flag fails on its own row.
    const struct {
        const char* button;
        bool game::GameData::*flag;
    } toggles[] = {{"ButtonPermadeath", &game::GameData::permadeathMode},
                   {"ButtonBoostChampions", &game::GameData::boostChampions},
                   {"ButtonUnlimitedDays", &game::GameData::unlimitedDays}};
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.button);
        const bool before = host.current().*t.flag;
        ASSERT_TRUE(host.press(t.button));
        EXPECT_EQ(host.current().*t.flag, !before);
    }
    // The flag was reset to off at opening and pressed once in the loop, so the caption must now
    // read on.
    EXPECT_EQ(panel->getButton("ButtonPermadeath")->getText(), tr("PERMADEATH_ON"));

    int answers = 0;
    panel->difficultyCancelled.connect([&] { ++answers; });
    ASSERT_TRUE(host.press("ButtonBack"));
    EXPECT_EQ(answers, 1);
    // The signal goes out at once, but the panel is taken from the screen at the end of the frame,
    // so a frame has to pass before the lookup.
    host.game.stepFrames(1);
    EXPECT_EQ(host.screen->findChild(game::DifficultyPanel::SCENE_NAME), nullptr) << "removed at the frame's end";
}

TEST(DifficultyPanel, ToggleCaptionsReadAlikeAndClearTheirIcons) {
    PanelHost host;
    auto* panel = host.add<game::DifficultyPanel>();
    for (const char* name : {"ButtonPermadeath", "ButtonBoostChampions", "ButtonUnlimitedDays"}) {
        // The button is measured first and pressed at the end of the pass. The first pass
        // therefore sees it as opened, the second sees it toggled, and the second press puts it
        // back.
        for (const char* state : {"as opened", "toggled"}) {
            SCOPED_TRACE(std::string(name) + ", " + state);
            game::JEXButton* button = panel->getButton(name);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->getIcon()->isVisible());
            const engine::Rect2 icon = button->getIcon()->getRect();
            const engine::Label* caption = button->getLabel();
            // The width is that of the text itself. The label may be much wider, so its own edges
            // would say nothing about an overlap.
            const float textWidth = caption->getMinimumSize().x;
            ASSERT_GT(textWidth, 0.0f) << "the font measures the text";
            // The caption is centred, so the spare width is split in two. A text 120 wide in a
            // label 200 wide at position 0 starts at 40 and ends at 160.
            const float textLeft = caption->getPosition().x + (caption->getSize().x - textWidth) / 2;
            // The text must leave at least 2 units free after the icon and, below, 4 before the
            // button's right edge. Longer captions or larger icons are what would break this.
            EXPECT_GE(textLeft, icon.position.x + icon.size.x + 2) << "the caption starts right of its icon";
            EXPECT_LE(textLeft + textWidth, button->getSize().x - 4) << "and ends inside the button";
            EXPECT_EQ(button->getText().find(" : "), std::string::npos) << "all three read 'Name on/off'";
            ASSERT_TRUE(host.press(name));
        }
    }
}

TEST(BossRushPanelText, BestRunLineNeedsARoundAboveOne) {
    // Standard and random order keep separate records, and `randomOrder` decides which one is
    // read. In the fourth row the standard record is 4, but random order reads its own 1 and falls
    // back to the quote.
    struct Case {
        std::int64_t standardRound;
        std::int64_t randomRound;
        bool randomOrder;
        std::string expected;
        const char* why;
    };
    harness::GameWorld world;
    const std::string quote = "'" + tr("MUJI_QUOTE") + "'";
    const Case cases[] = {
        {0, 0, false, quote, "no run yet"},
        {1, 9, false, quote, "round 1 is no record"},
        {4, 1, false, engine::format(tr("GREATEST_EFFORT"), {"4", "Vex"}), "standard record"},
        {4, 1, true, quote, "random order reads its own record"},
        {4, 7, true, engine::format(tr("GREATEST_EFFORT_RANDOM"), {"7", "Mara"}), "random record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A separate settings object is filled for each row, so the shared settings keep their
        // values.
        game::SettingsData s;
        s.bossRushBestRound = c.standardRound;
        s.bossRushBestChampion = "Vex";
        s.bossRushBestRoundRandom = c.randomRound;
        s.bossRushBestChampionRandom = "Mara";
        EXPECT_EQ(game::BossRushPanel::bestRunText(s, c.randomOrder), c.expected);
    }
}

TEST(BossRushPanel, LockedShowsOnlyTheWayBack) {
    PanelHost host;
    game::GladiatorObject& hero = *host.current().myGladiatorObject;
    // There are two weapon places, told apart by the flag, and both must be emptied.
    hero.myInventory->unequipWeapon(false);
    hero.myInventory->unequipWeapon(true);
    // Without this check the weapon found after opening might simply be one the hero already had.
    ASSERT_FALSE(hero.myInventory->hasAnyWeaponEquipped());
    host.current().permadeathMode = true;
    auto* panel = host.add<game::BossRushPanel>();
    EXPECT_TRUE(hero.myInventory->hasAnyWeaponEquipped()) << "a starting weapon, also when locked";
    EXPECT_FALSE(host.current().permadeathMode);
    EXPECT_FALSE(panel->bossRushUnlocked);
    EXPECT_EQ(panel->getDifficultyLabel()->getText(), tr("BOSS_RUSH_LOCKED"));
    // The two buttons that would start or prepare a run are not created at all when locked,
    // whereas the slider exists and is hidden. A caller has to allow for a null here.
    EXPECT_EQ(panel->getButton("ButtonReady"), nullptr);
    EXPECT_EQ(panel->getButton("ButtonSetupGear"), nullptr);
    EXPECT_FALSE(panel->getBossDiffSlider()->isVisible());
    EXPECT_TRUE(panel->getBestRun()->isVisible());
    // The press should fail, which ends the condition at once. Even if it did land, the order must
    // not have changed.
    EXPECT_FALSE(host.press("ButtonRandom") && panel->bossRushRandomized) << "the order button is hidden";
    int cancelled = 0;
    panel->bossRushCancelled.connect([&] { ++cancelled; });
    // The way back must still work in the locked state and report exactly once.
    ASSERT_TRUE(host.press("ButtonBack"));
    EXPECT_EQ(cancelled, 1);
}

TEST(BossRushPanel, UnlockedOrderToggleSwitchesTheRecordShown) {
    PanelHost host;
    game::SettingsData& s = game::SettingsData::get();
    // The unlock and the record are set before the panel is added, because it reads them as it
    // opens.
    s.bossRushUnlocked = true;
    s.bossRushBestRound = 5;
    s.bossRushBestChampion = "Vex";
    auto* panel = host.add<game::BossRushPanel>();
    EXPECT_EQ(panel->getBestRun()->getText(), engine::format(tr("GREATEST_EFFORT"), {"5", "Vex"}));
    ASSERT_TRUE(host.press("ButtonRandom"));
    EXPECT_TRUE(panel->bossRushRandomized);
    // Only the standard record was set, so switching to random order finds no run of its own and
    // shows the quote.
    EXPECT_EQ(panel->getBestRun()->getText(), "'" + tr("MUJI_QUOTE") + "'");
    EXPECT_EQ(panel->getButton("ButtonRandom")->getText(), tr("RANDOM_ORDER"));
    panel->getBossDiffSlider()->setValue(7);
    EXPECT_EQ(host.current().bossDifficultyLevel, 7);
    EXPECT_EQ(panel->getDifficultyLabel()->getText(), tr("BOSSES_DIFFICULTY") + " | " + tr("DIFF_NIGHTMARE"));
}

// --- settings panel ---

struct SettingsFixture : ::testing::Test {
    // `host` is declared first and therefore built first, so the world stands before the reference
    // `s` to the shared settings is taken.
    PanelHost host;
    game::SettingsPanel* panel = nullptr;
    game::SettingsData& s = game::SettingsData::get();

    void open() {
        // The call that follows is a toggle: with the panel already open it would close it, so the
        // closed state is required here.
        ASSERT_FALSE(GlobalVars::get().showSettings);
        GlobalVars::get().toggleSettingsPanel();
        host.game.stepFrames(1);
        // The global object owns the overlay and `panel` only borrows it. Once the panel has
        // closed, the pointer must not be used again.
        panel = dynamic_cast<game::SettingsPanel*>(GlobalVars::get().settingsPanel.get());
        ASSERT_NE(panel, nullptr);
    }
    // The setting as written in the file now.
    engine::Json fileSlots() const {
        const auto text = engine::readFile(game::SettingsData::settingsFilePath());
        if (!text) return engine::Json::array();
        return engine::parseJson(*text).value_or(engine::Json::array());
    }
    std::string valueText(std::string_view button) const { return panel->getButton(button)->getText(); }
};

TEST_F(SettingsFixture, LeavingTellsTheGameServerOnlyInMultiplayer) {
    open();
    struct Row {
        std::string_view mode;
        bool sent;
        const char* why;
    };
    const Row rows[] = {
        {game::GameModes::gameModes::SOLO_CORVALON3, false, "the client is inert and says nothing in a solo game"},
        {game::GameModes::gameModes::MULTIPLAYER, true, "multiplayer: through the client, which has no connection here"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        game::GameModes::get().setGameMode(r.mode);
        // The capture is created inside the loop, so each row sees only the messages of its own
        // call.
        engine::LogCapture console;
        panel->sendLeaveArena();
        EXPECT_FALSE(console.contains("no game-server client"));
        // With no connection the client logs a failed send. In multiplayer that message shows that
        // the panel did pass the leave on, and in solo play its absence shows that nothing was
        // tried.
        EXPECT_EQ(console.contains("error sending data"), r.sent);
    }
    // The mode is shared by the whole process, so it is put back to solo play.
    game::GameModes::get().setGameMode(game::GameModes::gameModes::SOLO_CORVALON3);
}

TEST_F(SettingsFixture, EveryToggleFlipsItsSettingAndShowsIt) {
    open();
    // `inverted` marks a setting stored as a negative. `noAutoSave` false means that saving is on:
    // the press makes it true and the caption must then read off.
    struct Case {
        const char* button;
        bool game::SettingsData::*field;
        bool inverted;
    };
    const Case cases[] = {
        {"ButtonLoadingScreens", &game::SettingsData::showLoadingScreens, false},
        {"ButtonParticles", &game::SettingsData::doParticles, false},
        {"ButtonClassicPortraits", &game::SettingsData::useClassicShopkeepers, false},
        {"ButtonClassicBackgrounds", &game::SettingsData::useClassicArenas, false},
        {"ButtonScreenShake", &game::SettingsData::doScreenShake, false},
        {"ButtonBloodFX", &game::SettingsData::doBloodFX, false},
        {"ButtonPitchMusic", &game::SettingsData::doPitchMusic, false},
        {"ButtonChatBlips", &game::SettingsData::doChatBlipSounds, false},
        {"ButtonShowCharacterAfterEquip", &game::SettingsData::doShowCharacterAfterEquip, false},
        {"ButtonExtraHitChanceInfo", &game::SettingsData::extraHitChanceInfo, false},
        {"ButtonUseMetricSystem", &game::SettingsData::useMetricSystem, false},
        {"ButtonAutoSave", &game::SettingsData::noAutoSave, true},
        {"ButtonInstantDialogue", &game::SettingsData::instantDialogue, false},
        {"ButtonShowCutscenes", &game::SettingsData::showCutscenes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The value is read just before the press, so the table needn't know any defaults.
        const bool before = s.*c.field;
        ASSERT_TRUE(host.press(c.button));
        EXPECT_EQ(s.*c.field, !before);
        // The caption follows the meaning for the player, not the stored value. For an inverted
        // setting the new state equals the old stored value, hence `before` without the negation.
        EXPECT_EQ(valueText(c.button), game::PanelKit::onOff(c.inverted ? before : !before));
    }
}

TEST_F(SettingsFixture, HelmetToggleTellsTheActors) {
    open();
    int told = 0;
    // The signal must go out once per press, since actors that are already drawn learn of the
    // change through it.
    game::SignalManager::get().toggleHideHelmet.connect([&] { ++told; });
    ASSERT_TRUE(host.press("ButtonHideHelmet"));
    EXPECT_TRUE(s.hideHelmet);
    EXPECT_EQ(told, 1);
}

TEST_F(SettingsFixture, LanguageStepsAndRelabels) {
    open();
    ASSERT_TRUE(host.press("ButtonChangeLanguage"));
    // The language number indexes the name table, and a single press moves from 0 to 1.
    EXPECT_EQ(s.languageNum, 1);
    EXPECT_EQ(valueText("ButtonChangeLanguage"), std::string(game::Languages::languageNames[1]));
    EXPECT_EQ(panel->getRowLabel("ButtonChangeLanguage")->getText(),
              tr("LANGUAGE") + " : " + std::string(game::Languages::languageNames[1]));
    // One press was made above and this loop adds `maxLanguages` - 1, so the total is one full
    // round and ends at 0.
    for (int i = 1; i < game::Languages::maxLanguages; ++i) {
        host.press("ButtonChangeLanguage");
    }
    EXPECT_EQ(s.languageNum, 0) << "the cycle comes round";
}

TEST_F(SettingsFixture, TheHelmetToggleIsNotTheHelmetOfHide) {
    open();
    // Two translation entries differ in English by a single capital letter: the setting's caption
    // and the name of an item. Each row holds both texts for a language, so mixing up the keys
    // shows at once in the other three.
    struct Case {
        const char* language;
        const char* toggle;
        const char* item;
        const char* why;
    };
    // In the order the language button steps through them.
    const Case cases[] = {
        {"en", "Hide helmet", "Hide Helmet", "English: a verb and a noun"},
        {"tr", "Miğferi gizle", "Post Miğfer", "Turkish: a verb, not the leather helmet"},
        {"pl", "Ukryj hełm", "Hełm z surowej skóry", "Polish: a verb, not the leather helmet"},
        {"fr", "Masquer le casque", "Casque en peau", "French: a verb, not the helmet of hide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The loop depends on table and button stepping together. A language added or moved in the
        // cycle stops the test here, before texts of the wrong language are compared.
        ASSERT_EQ(engine::translation().locale(), c.language);
        EXPECT_EQ(panel->getRowLabel("ButtonHideHelmet")->getText(), c.toggle);
        EXPECT_EQ(tr("HIDE_HELMET"), c.item);
        // The press at the end of a pass prepares the language of the next. Four presses lead back
        // to English, which is checked after the loop.
        host.press("ButtonChangeLanguage");
    }
    ASSERT_EQ(engine::translation().locale(), "en");
}

TEST_F(SettingsFixture, BlobVoicesAndLimbLossReachTheFileOnlyOnClose) {
    open();
    ASSERT_TRUE(host.press("ButtonUseSaganBlobVoices"));
    ASSERT_TRUE(host.press("ButtonAllowLimbLoss"));
    // A second settings object is filled from the file, because `s` already holds the new values
    // and would show nothing about what was written.
    game::SettingsData beforeClose;
    beforeClose.fromArray(fileSlots());
    EXPECT_TRUE(beforeClose.useSaganBlobVoices) << "not written by the press itself";
    EXPECT_TRUE(beforeClose.allowLimbLoss);
    // Closing with this button is what saves the two changes. A frame follows so that the overlay
    // has finished closing before the file and the flag are read.
    ASSERT_TRUE(host.press("ButtonDone"));
    host.game.stepFrames(1);
    game::SettingsData reread;
    reread.fromArray(fileSlots());
    EXPECT_FALSE(reread.useSaganBlobVoices);
    EXPECT_FALSE(reread.allowLimbLoss);
    EXPECT_FALSE(GlobalVars::get().showSettings);
}

TEST_F(SettingsFixture, VolumeSliderStoresSavesAndClicks) {
    open();
    host.game.clearSounds();
    // Slider 4 is the ambient volume. In contrast to the two toggles above, a slider change is
    // stored and written to the file at once, with the panel still open.
    panel->getSlider(4)->setValue(0.35);
    EXPECT_DOUBLE_EQ(s.ambientVolume, 0.35);
    EXPECT_TRUE(host.game.playedSound("button_click1"));
    game::SettingsData reread;
    reread.fromArray(fileSlots());
    EXPECT_DOUBLE_EQ(reread.ambientVolume, 0.35);
}

TEST_F(SettingsFixture, DeleteAllAnswersOnlyItsOwnQuestion) {
    open();
    // 0.1 serves as a marker: as long as it stands, no reset has taken place.
    s.musicVolume = 0.1;
    s.bossRushUnlocked = true;
    auto& hub = game::SignalManager::get();
    // The panel is open but has asked nothing, so a yes meant for another screen must pass it by.
    hub.confirmYes.emit();
    EXPECT_DOUBLE_EQ(s.musicVolume, 0.1) << "another screen's yes resets nothing";

    ASSERT_TRUE(host.press("ButtonClearAllData"));
    // The question needs a moment to appear, and only then does `reallyDeletePrompt` make the
    // panel listen for an answer.
    host.game.stepFrames(2);
    EXPECT_TRUE(panel->reallyDeletePrompt);
    hub.confirmNo.emit();
    EXPECT_FALSE(panel->reallyDeletePrompt);
    // The no has cleared the flag, so this yes is no longer an answer to the panel's question.
    hub.confirmYes.emit();
    EXPECT_DOUBLE_EQ(s.musicVolume, 0.1) << "no means no, and the later yes is not ours";

    ASSERT_TRUE(host.press("ButtonClearAllData"));
    host.game.stepFrames(2);
    host.game.clearSounds();
    hub.confirmYes.emit();
    EXPECT_NE(s.musicVolume, 0.1);
    // The host had set this to false, so finding it true shows that the reset reached it.
    EXPECT_TRUE(s.firstPlaythrough);
    EXPECT_TRUE(s.bossRushUnlocked) << "the boss-rush unlock survives";
    EXPECT_TRUE(host.game.playedSound("voice0/death_1"));
}

TEST_F(SettingsFixture, InCombatDisablesClassicGladiatorsOnly) {
    // The state is set before opening, since the panel decides on opening which buttons are
    // disabled.
    host.current().inCombat = true;
    open();
    EXPECT_TRUE(panel->getButton("ButtonClassicGladiators")->isDisabled());
    EXPECT_FALSE(panel->getButton("ButtonParticles")->isDisabled());
}

TEST_F(SettingsFixture, MobileBuildsHideDesktopRows) {
    // `quit` is separate from `desktopRows` because the two don't go together: Android hides the
    // desktop rows but keeps the quit button, and iOS hides both.
    struct Case {
        std::string_view build;
        bool desktopRows;
        bool quit;
    };
    const Case cases[] = {{game::GameBuilds::DESKTOP, true, true},
                          {game::GameBuilds::ANDROID, false, true},
                          {game::GameBuilds::IOS, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build);
        GlobalVars::get().gameBuild = std::string(c.build);
        // The panel is opened on the first pass and reused. A second `open` would fail, because it
        // requires the panel to be closed.
        if (!panel) open();
        // The build has changed under an open panel, so the rows have to be worked out again.
        // Going from desktop to mobile this also shows that visible rows get hidden.
        panel->updatePanels();
        for (const char* row : {"ButtonBloom", "ButtonFullScreen", "ButtonLoadingScreens", "ButtonScalableWindow",
                                "ButtonClearAchievements"}) {
            EXPECT_EQ(panel->getButton(row)->isVisible(), c.desktopRows) << row;
        }
        EXPECT_EQ(panel->getButton("ButtonQuit")->isVisible(), c.quit);
        EXPECT_TRUE(panel->getButton("ButtonParticles")->isVisible());
    }
}

TEST_F(SettingsFixture, ClearAchievementsShowsDoneUntilTheNextRefresh) {
    open();
    s.achievementsArray = {"ACH_WIN_10_BATTLES"};
    ASSERT_TRUE(host.press("ButtonClearAchievements"));
    EXPECT_TRUE(s.achievementsArray.empty());
    EXPECT_EQ(valueText("ButtonClearAchievements"), "... " + tr("DONE") + "!");
    // The "done" text is written on the button by the press itself. The next refresh sets all
    // captions again and replaces it.
    panel->updatePanels();
    EXPECT_EQ(valueText("ButtonClearAchievements"), tr("CLEAR_ACHIEVEMENTS"));
}

}  // namespace

namespace {

TEST_F(SettingsFixture, QuitEndsTheGameWithoutSaving) {
    open();
    // This leaves a change that is in memory but not yet in the file, which quitting must not
    // write.
    ASSERT_TRUE(host.press("ButtonUseSaganBlobVoices"));
    ASSERT_TRUE(host.press("ButtonQuit"));
    host.game.stepFrames(3);
    EXPECT_TRUE(engine::quitRequested());
    // The quit request belongs to the whole process and would otherwise still be standing in later
    // tests.
    engine::clearQuitRequest();
    game::SettingsData reread;
    reread.fromArray(fileSlots());
    EXPECT_TRUE(reread.useSaganBlobVoices) << "quitting does not save the blob-voice change";
}

TEST_F(SettingsFixture, MainMenuClosesTheOverlayAndReturnsToTheTitle) {
    open();
    // Pressed while the overlay's own fade-in still runs.
    ASSERT_TRUE(host.press("ButtonMainMenu"));
    // Three seconds cover the overlay's fade and the change of scene that follows it.
    host.game.advanceSeconds(3.0);
    EXPECT_FALSE(GlobalVars::get().showSettings);
    // The owning pointer must be empty as well as the flag cleared, otherwise the next toggle
    // would start from a mixed state.
    EXPECT_EQ(GlobalVars::get().settingsPanel.get(), nullptr);
    EXPECT_EQ(host.game.currentSceneName(), "TitleScene");
}

}  // namespace

namespace {

// Every text the panels show has English: opening each panel asks for none that is missing.
TEST(PanelTexts, EveryKeyThePanelsAskForHasEnglish) {
    PanelHost host;
    // Looking up a key without a text adds it to a list that other tests may already have filled.
    // The count taken here separates their entries from those of this test.
    const std::size_t before = engine::translation().missingKeys().size();
    host.add<game::DifficultyPanel>();
    host.add<game::BossRushPanel>();
    // The boss-rush panel reads the unlock when it opens, so a second one is added to show the
    // texts of the unlocked state. Toggling the order brings up the remaining caption.
    game::SettingsData::get().bossRushUnlocked = true;
    host.add<game::BossRushPanel>()->toggleRandomOrder();
    host.add<game::LoadGamePanel>()->initPanel();
    host.game.stepFrames(2);
    host.add<game::AdPanel>()->init(true);
    // The advertisement panel runs for seven seconds so that texts appearing with time are asked
    // for too.
    host.game.advanceSeconds(7.0);
    host.add<game::SettingsPanel>()->doSetLanguage();
    game::SettingsData::get().languageNum = 0;
    const auto& missing = engine::translation().missingKeys();
    // New keys are appended at the end, so whatever lies beyond the earlier count was asked for by
    // the panels above.
    const std::vector<std::string> fresh(missing.begin() + static_cast<std::ptrdiff_t>(before), missing.end());
    EXPECT_TRUE(fresh.empty()) << "first missing: " << (fresh.empty() ? "" : fresh.front());
}

}  // namespace
