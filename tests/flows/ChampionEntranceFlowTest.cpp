// The grand champion's entrance: eight fire bursts and the roar on the ninth tick, the
// announcer and the taunt keyed by the champion's name, the heavy champion track started once,
// CONTINUE at any moment to the versus screen, and straight on with cut-scenes off.

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/menus/LocalChampionIntroScene.h"
#include "game/globals/Languages.h"
#include "game/utils/SoundsList.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::GameData;
using game::GlobalVars;
using game::LocalChampionIntroScene;
using game::SceneNames;

// Opens the champion's entrance scene in a headless game world and judges it by what it leaves
// behind: the mixer's play log, the scene's burst counter and the battle type in the shared game
// data. The fixture starts a campaign day with cut-scenes on and the sounds cleared, and open()
// puts the chapter in the game data before the scene opens. Sounds are counted by exact tag, so an
// announcer call and the same name with "_taunt" count apart. The later tests load champion
// records directly and compare their names with the keys that announcerKey() makes.
int timesPlayed(std::string_view key) {
    int n = 0;
    for (const auto& record : engine::AudioMixer::get().playLog())
        if (record.tag == key) ++n;
    return n;
}

struct ChampionEntranceFlow : ::testing::Test {
    harness::GameWorld world;

    // The sounds are cleared last, so what starting the day plays is not counted. Two tests call
    // this again by hand for each row of their tables.
    void SetUp() override {
        harness::startCampaignDay(world);
        game::SettingsData::get().showCutscenes = true;
        world.clearSounds();
    }
    // The settings are one shared object that outlives the test, so a row that turned cut-scenes
    // off must not leave them off for the next test.
    void TearDown() override { game::SettingsData::get().showCutscenes = true; }
    static GameData& data() { return *GlobalVars::get().gameData; }
    // The chapter is written first because it decides which champion the scene presents. The check
    // is an EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value;
    // each caller asserts the pointer itself.
    LocalChampionIntroScene* open(int chapter) {
        data().currentChapter = chapter;
        auto* scene = dynamic_cast<LocalChampionIntroScene*>(world.openScene(SceneNames::LOCAL_CHAMPION_INTRO_SCENE));
        EXPECT_NE(scene, nullptr);
        world.stepFrames(1);
        return scene;
    }
};

TEST(ChampionEntranceNames, TheAnnouncerKeyIsTheNameInLowerCaseWithoutBlanks) {
    struct Row {
        const char* name;
        const char* key;
    };
    // Case and blanks go, while digits and punctuation stay: "Bladetron 2.0" gives "bladetron2.0",
    // dot included.
    const Row rows[] = {{"The Fearful Prisoner", "thefearfulprisoner"},
                        {"Bladetron 2.0", "bladetron2.0"},
                        {"ARGLAXX", "arglaxx"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(LocalChampionIntroScene::announcerKey(r.name), r.key);
    }
}

TEST_F(ChampionEntranceFlow, TheEntranceBeatsEightBurstsRoarsOnceAndCallsTheChampion) {
    LocalChampionIntroScene* scene = open(1);
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->refused);
    // This has to be read before time advances: the entrance starts as LOCAL_CHAMPION_BATTLE and
    // has become ARENA_CHAMPION_BATTLE by its end.
    EXPECT_EQ(data().battleType, GameData::LOCAL_CHAMPION_BATTLE) << "before the header";
    EXPECT_EQ(data().enemyGladiatorObject->championID, game::TomeOfChampions::THE_FEARFUL_PRISONER);
    EXPECT_EQ(scene->quote()->getText(), "'" + data().enemyGladiatorObject->tauntQuote + "'");
    // One second beyond the intro's length lets the whole sequence play out, so the counts below
    // are final.
    world.advanceSeconds(LocalChampionIntroScene::INTRO_LENGTH + 1.0);
    // The counter counts ticks, not fires: eight ticks sound the drum, and the ninth sounds the
    // roar and stops the timer, which leaves it at BURSTS + 1.
    EXPECT_EQ(scene->bursts, LocalChampionIntroScene::BURSTS + 1) << "eight bursts, then the roar's tick";
    EXPECT_FALSE(scene->burstTimerRunning()) << "the ninth tick stops the timer";
    EXPECT_EQ(timesPlayed("DrumFire"), LocalChampionIntroScene::BURSTS);
    EXPECT_EQ(timesPlayed("Raaah"), 1);
    EXPECT_EQ(scene->champName, "thefearfulprisoner");
    EXPECT_EQ(timesPlayed("thefearfulprisoner"), 1) << "the announcer";
    EXPECT_EQ(timesPlayed("thefearfulprisoner_taunt"), 1);
    EXPECT_EQ(timesPlayed("champion_intro_theme"), 1) << "the heavy track starts once";
    EXPECT_EQ(data().battleType, GameData::ARENA_CHAMPION_BATTLE) << "after the header";
    EXPECT_TRUE(scene->battleButton()->isVisibleInTree());
    EXPECT_TRUE(scene->firewall()->isVisible());
    ASSERT_TRUE(world.pressButton("ButtonToBattle"));
    world.advanceSeconds(0.1);
    EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::BATTLE_INTRO_SCENE);
    EXPECT_EQ(timesPlayed("champion_intro_theme"), 1) << "not again on CONTINUE";
}

TEST_F(ChampionEntranceFlow, ContinueEarlyOrCutScenesOffGoStraightToTheVersusScreen) {
    struct Row {
        bool cutscenes;
        const char* why;
    };
    for (const Row& r : {Row{true, "CONTINUE before the ninth burst"}, Row{false, "cut-scenes off"}}) {
        SCOPED_TRACE(r.why);
        // gtest runs SetUp once for the whole test, so each row calls it again for a new day and
        // an empty sound count. It also turns cut-scenes on, which is why the row's own value is
        // written after it.
        SetUp();
        game::SettingsData::get().showCutscenes = r.cutscenes;
        LocalChampionIntroScene* scene = open(12);
        ASSERT_NE(scene, nullptr);
        // Long enough for the burst timer to be running, yet short of the first drum, as the zero
        // count of "DrumFire" below requires.
        world.advanceSeconds(0.3);
        if (r.cutscenes) {
            EXPECT_TRUE(scene->burstTimerRunning());
            scene->onButtonPressed(scene->battleButton(), "ButtonToBattle", {});
            EXPECT_FALSE(scene->burstTimerRunning());
        }
        world.advanceSeconds(1.5);
        EXPECT_EQ(GlobalVars::get().currentSceneName, SceneNames::BATTLE_INTRO_SCENE);
        // The heavy track starts in both rows, also when the entrance itself is cut short or
        // skipped.
        EXPECT_EQ(timesPlayed("champion_intro_theme"), 1);
        // In the first row this also proves that CONTINUE stopped the timer: in the 1.5 seconds
        // after it no burst sounded.
        EXPECT_EQ(timesPlayed("DrumFire"), 0);
        EXPECT_TRUE(data().isChampionBattle());
    }
}

// The recordings are keyed by the English names, while the record's name is shown translated.
TEST_F(ChampionEntranceFlow, TheAnnouncerKeyComesFromTheEnglishNameInEveryLanguage) {
    struct Row {
        int language;  // position in Languages
        const char* shownName;
        bool announced;
        const char* why;
    };
    const Row rows[] = {
        {0, "The Fearful Prisoner", true, "English: the announcer calls the champion"},
        {1, "Korkak Mahkûm", false, "Turkish: no recorded call, and no key from the Turkish name"},
        {2, "Wystraszony Więzień", false, "Polish: no recorded call, and no key from the Polish name"},
        {3, "Le Prisonnier craintif", false, "French: no recorded call, and no key from the French name"},
    };
    game::SettingsData& settings = game::SettingsData::get();
    // The language number in the settings and the translation's locale are two separate states,
    // and both must change together for the game to be in one language.
    auto speak = [&](int language) {
        settings.languageNum = language;
        engine::translation().setLocale(game::Languages::languages[static_cast<std::size_t>(language)]);
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        SetUp();
        speak(r.language);
        // Created before the scene opens, so that messages logged while it opens are captured too,
        // and anew for each row.
        engine::LogCapture console;
        LocalChampionIntroScene* scene = open(1);
        ASSERT_NE(scene, nullptr);
        world.advanceSeconds(LocalChampionIntroScene::INTRO_LENGTH + 1.0);
        EXPECT_EQ(data().enemyGladiatorObject->characterName, r.shownName);
        // The key is the same in all four languages; what differs by row is whether a recording is
        // played for it.
        EXPECT_EQ(scene->champName, "thefearfulprisoner");
        EXPECT_EQ(timesPlayed("thefearfulprisoner"), r.announced ? 1 : 0);
        EXPECT_FALSE(console.contains("not in the catalogue")) << "no sound looked up by a translated name";
    }
    // A record read in Polish, then the language switched back: the key is still the English one.
    speak(2);
    game::GladiatorObject champion;
    champion.setIsPlayer(false);
    // The result is an optional, so comparing it with a filled true fails both for an empty result
    // and for false.
    ASSERT_EQ(game::SaveGamesData::get().doLoadGladiator(game::TomeOfChampions::getGrandChampionID(7), champion, true),
              std::optional<bool>(true));
    speak(0);
    // The name was translated when the record was read, so it stays Polish after the switch. A key
    // made from this text would be "wojowniczkaanna"; the overload that takes the gladiator must
    // give the English one.
    EXPECT_EQ(champion.characterName, "Wojowniczka Anna");
    EXPECT_EQ(LocalChampionIntroScene::announcerKey(champion), "battlemaidenanna");
}

}  // namespace

namespace {

// Every champion of the ladder has its announcer call and its taunt in the sound catalogue,
// under the key its English name gives.
TEST_F(ChampionEntranceFlow, EveryChampionsNameKeysItsAnnouncerAndTaunt) {
    for (int chapter = 1; chapter <= 24; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        game::GladiatorObject champion;
        champion.setIsPlayer(false);
        const int id = game::TomeOfChampions::getGrandChampionID(chapter);
        ASSERT_EQ(game::SaveGamesData::get().doLoadGladiator(id, champion, true), std::optional<bool>(true));
        // This overload works on the shown name, so the test depends on the records being read in
        // English.
        const std::string key = LocalChampionIntroScene::announcerKey(champion.characterName);
        const auto& sounds = game::SoundsList::get().SoundsDictionary;
        EXPECT_TRUE(sounds.contains(key)) << key;
        EXPECT_TRUE(sounds.contains(key + "_taunt")) << key;
    }
}

}  // namespace
