/*
 * Drives the settings record through its file, a JSON list of 44 values in which a slot's position
 * is its only name. Most tests set fields or write a file by hand, then save or load, and compare
 * either the raw list or toArray() with the expected slots. Unforced saves are skipped while
 * firstPlaythrough is true, its initial value, so a test that expects a file clears that flag or
 * forces the save. Loads are strict: a refused slot takes its initial value and logs one line,
 * while its neighbours are still taken. The remaining tests cover what is derived from the fields:
 * bus volumes, window mode, locale and screen margins.
 */
#include "game/globals/SettingsData.h"

#include "CoreStateFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "game/globals/GameBuilds.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace game {
namespace {

using SettingsDataTest = CoreStateTest;

// Gives null both when the file cannot be read and when its text does not parse, so the tests
// assert is_array() where they need to tell a real list from a failure.
engine::Json readFileArray() {
    auto text = engine::readFile(SettingsData::settingsFilePath());
    if (!text) return nullptr;
    return engine::parseJson(*text).value_or(engine::Json());
}

TEST_F(SettingsDataTest, RoundTripKeepsEveryValueInSlotOrder) {
    SettingsData a;
    a.soundVolume = 0.25;
    a.runFullScreen = true;
    a.languageNum = 2;
    // Without this the save below would be skipped as an unforced one during the first
    // play-through.
    a.firstPlaythrough = false;
    a.gladiatorIDCount = 1234;
    a.achievementsArray = {"ACH_ROLL_20", "ACH_SPIKES"};
    a.bossRushBestRound = 7;
    a.bossRushBestChampion = "Yeti";
    a.allowLimbLoss = false;
    ASSERT_TRUE(a.saveSettings());

    const engine::Json file = readFileArray();
    ASSERT_TRUE(file.is_array());
    ASSERT_EQ(file.size(), 44u);
    EXPECT_EQ(file[0], 0.25);
    EXPECT_EQ(file[5], true);
    EXPECT_EQ(file[13], 2);
    EXPECT_EQ(file[16], false);
    EXPECT_EQ(file[17], 1234);
    EXPECT_EQ(file[25], (engine::Json{"ACH_ROLL_20", "ACH_SPIKES"}));
    EXPECT_EQ(file[27], false) << "reserved";
    EXPECT_EQ(file[28], 0) << "reserved";
    // The version is taken from the global state at save time, not from a field set in this test.
    EXPECT_EQ(file[30], GlobalVars::get().versionNumber);
    EXPECT_EQ(file[33], 7);
    EXPECT_EQ(file[35], "Yeti");
    EXPECT_EQ(file[37], false) << "reserved";
    EXPECT_EQ(file[43], false);

    SettingsData b;
    b.loadSettings();
    // Comparing whole arrays covers the slots not named above too, so a field that is saved but
    // not loaded shows up here once its value differs from the initial one.
    EXPECT_EQ(b.toArray(), a.toArray());
}

TEST_F(SettingsDataTest, FirstPlaythroughSkipsUnforcedSaves) {
    SettingsData s;
    // Bloom starts on, so this turns it off in memory; the false expected in slot 6 at the end
    // shows that the change was held until the first real save.
    s.toggleBloom();
    EXPECT_FALSE(engine::fileExists(SettingsData::settingsFilePath())) << "unforced save during first play";
    s.setFullScreen(true);
    EXPECT_FALSE(engine::fileExists(SettingsData::settingsFilePath()));
    // Clears the flag and saves, which writes the whole record and not just slot 16.
    s.setFirstPlayThroughComplete();
    const engine::Json file = readFileArray();
    ASSERT_TRUE(file.is_array());
    EXPECT_EQ(file[16], false);
    EXPECT_EQ(file[5], true) << "choices made meanwhile reach the file";
    EXPECT_EQ(file[6], false);
}

TEST_F(SettingsDataTest, OlderShortFileTakesItsSlotsAndDefaultsTheRest) {
    engine::Json old = engine::Json::array();
    // Slots 0 to 25 only, the length of an older list. The nulls are placeholders, and each is
    // replaced below.
    for (int i = 0; i < 26; ++i) old.push_back(nullptr);
    old[0] = 0.3;
    old[5] = true;
    old[6] = false;
    old[13] = 1;
    old[16] = false;
    old[17] = 1500;
    old[25] = engine::Json{"ACH_WIN_FIRST_BATTLE"};
    // With the lines around it this fills the last placeholders. A null left in a plain slot would
    // be refused and logged, and the check for a silent load would fail.
    for (int i : {7, 8, 9, 10, 11, 12, 14, 15, 18, 19, 20, 21, 22, 23, 24}) old[i] = (i % 2) == 0;
    for (int i : {1, 2, 3, 4}) old[i] = 0.4;
    writeSettingsFile(old.dump());

    engine::LogCapture log;
    SettingsData s;
    s.loadSettings();
    EXPECT_TRUE(log.lines().empty()) << "a clean older file warns about nothing";
    EXPECT_DOUBLE_EQ(s.soundVolume, 0.3);
    EXPECT_TRUE(s.runFullScreen);
    EXPECT_FALSE(s.doBloom);
    EXPECT_EQ(s.languageNum, 1);
    EXPECT_EQ(s.gladiatorIDCount, 1500);
    EXPECT_EQ(s.achievementsArray, std::vector<std::string>{"ACH_WIN_FIRST_BATTLE"});
    // Past slot 25: initial values.
    EXPECT_FALSE(s.useHiDPI);
    EXPECT_TRUE(s.extraHitChanceInfo);
    EXPECT_FALSE(s.bossRushUnlocked);
    EXPECT_EQ(s.bossRushBestRound, 0);
    EXPECT_EQ(s.bossRushBestChampion, "");
    EXPECT_FALSE(s.useClassicGladiators || s.useClassicArenas || s.useClassicShopkeepers);
    EXPECT_FALSE(s.completedGameOnce);
    EXPECT_TRUE(s.useSaganBlobVoices);
    EXPECT_TRUE(s.allowLimbLoss);

    // Slot 16 of the old file was false, so this unforced save is not skipped.
    ASSERT_TRUE(s.saveSettings());
    EXPECT_EQ(readFileArray().size(), 44u) << "the next save writes all slots";
}

TEST_F(SettingsDataTest, WrongTypesAndRangesTakeInitialValuesWithOneLineEach) {
    SettingsData good;
    // Differs from the initial true, so finding false after the load proves that a good slot was
    // taken from the file and not defaulted with the bad ones.
    good.firstPlaythrough = false;
    engine::Json values = good.toArray();
    struct Case {
        int slot;
        engine::Json bad;
        const char* why;
    } cases[] = {
        {0, "loud", "volume as text"},
        {1, 1.5, "volume above 1"},
        {2, -0.1, "volume below 0"},
        {5, 1, "number for a switch"},
        {13, 9, "language outside the table"},
        {17, "abc", "identifier counter as text"},
        {25, "ACH_SPIKES", "achievements not a list"},
        {33, -3, "negative rounds"},
        {35, 12, "number for a champion name"},
    };
    // All the bad values go into one file, so the test also shows that one refusal does not stop
    // the slots after it from being read.
    for (const auto& c : cases) values[static_cast<std::size_t>(c.slot)] = c.bad;
    values.push_back("extra slots past the last are ignored");
    writeSettingsFile(values.dump());

    engine::LogCapture log;
    SettingsData s;
    s.loadSettings();
    const SettingsData initial;
    const engine::Json got = s.toArray();
    const engine::Json want = initial.toArray();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(got[static_cast<std::size_t>(c.slot)], want[static_cast<std::size_t>(c.slot)]);
        // The text runs up to the opening bracket so that slot 1 is not found in the lines for
        // slots 13 or 17.
        EXPECT_TRUE(log.contains("slot " + std::to_string(c.slot) + " ("));
    }
    // Nine bad slots give nine lines, so the extra entry at index 44 must be passed over in
    // silence.
    EXPECT_EQ(log.lines().size(), std::size(cases));
    EXPECT_FALSE(s.firstPlaythrough) << "good slots are still taken";

    // The text in slot 17 was refused, which leaves the initial 1000; the counter is raised before
    // it is returned, hence 1001.
    EXPECT_EQ(s.getUniqueGladiatorID(), 1001) << "a text counter restarts at 1000";
}

TEST_F(SettingsDataTest, DamagedOrForeignFilesNeverCrashAndKeepInitialValues) {
    struct Case {
        std::string text;
        // Part of the expected log line. It separates text that does not parse ("damaged") from
        // valid JSON of another kind ("does not hold a list").
        const char* line;
        const char* why;
    } cases[] = {
        {"[0.5, true, fal", "damaged", "cut short"},
        {"", "damaged", "empty"},
        {"{\"soundVolume\": 0.1}", "does not hold a list", "an object"},
        {"\"text\"", "does not hold a list", "a plain text"},
        {"\x01\x02\xff\xfe", "damaged", "binary"},
    };
    const engine::Json initial = SettingsData().toArray();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        writeSettingsFile(c.text);
        engine::LogCapture log;
        SettingsData s;
        s.loadSettings();
        EXPECT_EQ(s.toArray(), initial);
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST_F(SettingsDataTest, ASettingsPathThatIsNoFileSaysSoAndKeepsInitialValues) {
    namespace fs = std::filesystem;
    const fs::path path = SettingsData::settingsFilePath();
    struct Case {
        // Puts the object at the path. It returns void because ASSERT_EQ needs that, and a failed
        // assert leaves only this function, not the whole test.
        std::function<void()> make;
        const char* line;  // empty: no line at all
        const char* why;
    } cases[] = {
        {[&] { fs::create_directory(path); }, "is a folder", "a folder in its place"},
        {[&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "is not a regular file", "a pipe: no hang"},
        {[&] { fs::create_symlink("/dev/zero", path); }, "is not a regular file", "a device that never ends"},
        {[&] {
             { std::ofstream(path.string()); }
             // The stream is closed by its own block first. Resizing then stretches the empty file
             // to twice the limit without the test having to write that many bytes.
             fs::resize_file(path, 2u * SettingsData::MAX_FILE_BYTES);
         },
         "is larger than", "far larger than any settings file"},
        {[] {}, "", "no file: a first run, silently"},
    };
    const engine::Json initial = SettingsData().toArray();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case needs a free path: mkfifo, for one, fails when something is already there. For
        // the symlink this removes the link and not the device it points to.
        fs::remove_all(path);
        c.make();
        engine::LogCapture log;
        SettingsData s;
        s.loadSettings();
        EXPECT_EQ(s.toArray(), initial);
        if (*c.line == '\0') {
            EXPECT_TRUE(log.lines().empty());
        } else {
            // The path is part of the expected line, so the message must say which file was turned
            // down as well as why.
            EXPECT_TRUE(log.contains("Settings file " + path.string() + " " + c.line)) << log.lines().size();
        }
    }
    fs::remove_all(path);
}

TEST_F(SettingsDataTest, WholeNumbersWrittenAsRealsAreTaken) {
    engine::Json values = SettingsData().toArray();
    // Dumped as 1200.0, so the loader meets a real in a whole-number slot. A real with no fraction
    // is accepted there.
    values[17] = 1200.0;
    values[13] = 3.0;
    values[0] = 1;  // a whole volume is still a volume
    writeSettingsFile(values.dump());
    SettingsData s;
    s.loadSettings();
    EXPECT_EQ(s.gladiatorIDCount, 1200);
    EXPECT_EQ(s.languageNum, 3);
    EXPECT_DOUBLE_EQ(s.soundVolume, 1.0);
}

TEST_F(SettingsDataTest, VolumesBecomeDecibelsOnTheirBuses) {
    struct Case {
        double volume;
        // The expected values follow 20 * log10(volume): for 0.5 that is 20 * -0.30103, or about
        // -6.021.
        float db;
        const char* why;
    } cases[] = {
        {1.0, 0.0f, "full volume"},
        {0.8, -1.938f, "about -1.94 dB"},
        {0.6, -4.437f, "about -4.44 dB"},
        {0.5, -6.021f, "about -6.02 dB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(SettingsData::volumeToDb(c.volume), c.db, 0.001f);
    }
    // Silence is negative infinity, which a tolerance check cannot compare, so it is tested apart
    // from the table.
    EXPECT_TRUE(std::isinf(SettingsData::volumeToDb(0.0)) && SettingsData::volumeToDb(0.0) < 0) << "0 silences";

    // The mixer is shared by the whole process; the reset keeps levels set earlier from passing
    // for the result of this test.
    engine::AudioMixer::reset();
    SettingsData s;
    // One setter is called, yet the loop below expects all five buses in the mixer to match
    // getBusVolumes(). The music volume lands on the bus named BGM.
    s.setMusicVolume(0.5);
    const auto buses = s.getBusVolumes();
    const char* names[] = {"Master", "BGM", "SE", "SFX", "BGS"};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(buses[i].bus, names[i]);
        EXPECT_FLOAT_EQ(engine::AudioMixer::get().busVolumeDb(names[i]), buses[i].db);
    }
    EXPECT_NEAR(engine::AudioMixer::get().busVolumeDb("BGM"), -6.021f, 0.001f);
}

TEST_F(SettingsDataTest, WindowModeFollowsFullScreen) {
    SettingsData s;
    s.scalableWindow = true;
    // The arguments are the screen size. A window ignores them and gets 1280 by 720; full screen
    // below is built from them.
    auto windowed = s.getWindowMode(1920, 1080);
    EXPECT_FALSE(windowed.borderless);
    EXPECT_TRUE(windowed.resizable);
    EXPECT_FALSE(windowed.highDpi);
    EXPECT_EQ(windowed.width, 1280);
    EXPECT_EQ(windowed.height, 720);
    EXPECT_FALSE(windowed.moveToOrigin);

    s.runFullScreen = true;
    s.useHiDPI = true;
    auto full = s.getWindowMode(1920, 1080);
    EXPECT_TRUE(full.borderless);
    EXPECT_FALSE(full.exclusiveFullScreen);
    EXPECT_TRUE(full.highDpi);
    EXPECT_EQ(full.width, 1920);
    // The height is 1080 + 1, while the width stays exactly that of the screen.
    EXPECT_EQ(full.height, 1081) << "one pixel taller than the screen";
    EXPECT_TRUE(full.moveToOrigin);
}

TEST_F(SettingsDataTest, LanguageStepsCycleOverTheFirstFour) {
    struct Case {
        // The last case is why a plain (n + 1) % 4 will not do: for 4 it gives 1, but the step
        // must give 0.
        std::int64_t from, next;
        const char* why;
    } cases[] = {
        {0, 1, "step"},
        {3, 0, "after the fourth comes the first"},
        {4, 0, "the fifth, reached only from a file, steps to the first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SettingsData s;
        s.languageNum = c.from;
        s.setLanguage();
        EXPECT_EQ(s.languageNum, c.next);
    }
    SettingsData s;
    // Languages 0 and 4 are different table entries, yet 4 also has the locale code "en" and
    // counts as English.
    s.languageNum = 4;
    EXPECT_EQ(s.getLocaleCode(), "en");
    EXPECT_TRUE(s.checkEnglishLocale());
    EXPECT_FALSE(s.checkChineseLocale());
    // Stepping from 3 wraps to 0, and the shared translation object must be switched in the same
    // call, not just the field.
    s.languageNum = 3;
    s.setLanguage();
    EXPECT_EQ(engine::translation().locale(), "en") << "the locale follows the step";
}

TEST_F(SettingsDataTest, GladiatorIdentifiersCountUpAndSave) {
    SettingsData s;
    s.firstPlaythrough = false;
    EXPECT_EQ(s.getUniqueGladiatorID(), 1001);
    EXPECT_EQ(s.getUniqueGladiatorID(), 1002);
    // No save is called here: handing out an identifier writes the raised counter itself, so that
    // a restart does not give out the same number again.
    EXPECT_EQ(readFileArray()[17], 1002);
    s.resetGladiatorSaves();
    // This goes to 0, unlike resetToDefaults(), which puts the counter back to 1000.
    EXPECT_EQ(s.gladiatorIDCount, 0);
}

TEST_F(SettingsDataTest, MobileSaveTurnsBloomAndHiDpiOff) {
    // The build is global state read during the save, so it has to be set before saveSettings()
    // runs.
    GlobalVars::get().gameBuild = std::string(GameBuilds::ANDROID);
    SettingsData s;
    s.useHiDPI = true;
    // Forced, because firstPlaythrough is still true. The save changes the record itself as well
    // as the file: both switches are off in memory afterwards.
    ASSERT_TRUE(s.saveSettings(true));
    EXPECT_FALSE(s.doBloom);
    EXPECT_FALSE(s.useHiDPI);
    const auto file = readFileArray();
    EXPECT_EQ(file[6], false);
    EXPECT_EQ(file[26], false);
}

TEST_F(SettingsDataTest, ResetKeepsRecordsAndWritesAtOnce) {
    SettingsData s;
    s.firstPlaythrough = false;
    s.achievementsArray = {"ACH_SPIKES"};
    s.bossRushUnlocked = true;
    s.bossRushBestRound = 5;
    s.bossRushBestChampionRandom = "Varnok";
    s.completedGameOnce = true;
    // This and the next two start as true. Setting them to false lets the checks below tell a kept
    // value from a reset one.
    s.extraHitChanceInfo = false;
    s.useSaganBlobVoices = false;
    s.allowLimbLoss = false;
    s.uiVolume = 0.1;
    s.useClassicArenas = true;
    s.resetToDefaults();

    EXPECT_EQ(s.achievementsArray, std::vector<std::string>{"ACH_SPIKES"});
    EXPECT_TRUE(s.bossRushUnlocked);
    EXPECT_EQ(s.bossRushBestRound, 5);
    EXPECT_EQ(s.bossRushBestChampionRandom, "Varnok");
    EXPECT_TRUE(s.completedGameOnce);
    EXPECT_FALSE(s.extraHitChanceInfo);
    EXPECT_FALSE(s.useSaganBlobVoices);
    EXPECT_FALSE(s.allowLimbLoss);
    EXPECT_FALSE(s.showLoadingScreens) << "reset differs from the initial true";
    EXPECT_DOUBLE_EQ(s.uiVolume, 0.8);
    // Reset values are a set of their own: a new record starts this volume at 0.7, but a reset
    // gives 0.5.
    EXPECT_DOUBLE_EQ(s.soundFXVolume, 0.5);
    EXPECT_DOUBLE_EQ(s.ambientVolume, 0.6);
    EXPECT_FALSE(s.useClassicArenas);
    EXPECT_TRUE(s.firstPlaythrough);
    EXPECT_EQ(s.gladiatorIDCount, 1000);
    EXPECT_EQ(readFileArray()[16], true) << "a forced save, though first play-through is back";
}

// The whole layout, slot by slot: what a fresh record writes, and what a reset writes over a
// record whose every slot was changed first (kept slots keep the changed value).
TEST_F(SettingsDataTest, EverySlotHasItsInitialAndResetValue) {
    // A marker for slots that a reset must not touch; the loop then expects the changed value. It
    // works because no slot has "kept" as a real reset value.
    const engine::Json KEPT = "kept";
    const std::string version = GlobalVars::get().versionNumber;
    struct Case { engine::Json initial; engine::Json afterReset; const char* field; };
    // A row's place is its slot number, so rows must stay in order. SLOT_COUNT fixes the size; a
    // missing last row would leave null there and fail the comparison.
    const Case slots[SettingsData::SLOT_COUNT] = {
        {0.8, 0.8, "soundVolume"},         {0.6, 0.6, "musicVolume"},
        {0.6, 0.8, "uiVolume"},            {0.7, 0.5, "soundFXVolume"},
        {0.5, 0.6, "ambientVolume"},       {false, false, "runFullScreen"},
        {true, true, "doBloom"},           {true, true, "doBloodFX"},
        {true, true, "doAnimatedUI"},      {true, true, "doScreenShake"},
        {true, true, "doShowCharacterAfterEquip"}, {true, true, "doParticles"},
        {false, false, "hideHelmet"},      {0, 0, "languageNum"},
        {true, true, "useMetricSystem"},   {false, false, "doChatBlipSounds"},
        {true, true, "firstPlaythrough"},  {1000, 1000, "gladiatorIDCount"},
        {false, false, "useHiVisCursor"},  {false, false, "scalableWindow"},
        {false, false, "instantDialogue"}, {true, true, "showCutscenes"},
        {true, false, "showLoadingScreens"}, {false, false, "noAutoSave"},
        {true, true, "doPitchMusic"},      {engine::Json::array(), KEPT, "achievementsArray"},
        {false, false, "useHiDPI"},        {false, false, "reserved"},
        {0, 0, "reserved"},                {false, false, "useGridInShops"},
        {version, version, "version"},     {true, KEPT, "extraHitChanceInfo"},
        {false, KEPT, "bossRushUnlocked"}, {0, KEPT, "bossRushBestRound"},
        {0, KEPT, "bossRushBestRoundRandom"}, {"", KEPT, "bossRushBestChampion"},
        {"", KEPT, "bossRushBestChampionRandom"}, {false, false, "reserved"},
        {false, false, "useClassicGladiators"}, {false, false, "useClassicArenas"},
        {false, false, "useClassicShopkeepers"}, {false, KEPT, "completedGameOnce"},
        {true, KEPT, "useSaganBlobVoices"}, {true, KEPT, "allowLimbLoss"},
    };
    const engine::Json fresh = SettingsData().toArray();

    // Every slot changed: booleans flipped, numbers and texts replaced.
    engine::Json changed = fresh;
    // The new values must pass the strict load, or a kept slot would show its initial value. Hence
    // 0.25 for the volumes, which lies between 0 and 1, and 2 for whole numbers, which is also a
    // valid language.
    for (auto& v : changed) {
        if (v.is_boolean()) v = !v.get<bool>();
        else if (v.is_number_float()) v = 0.25;
        else if (v.is_number_integer()) v = 2;
        else if (v.is_array()) v = engine::Json{"ACH_SPIKES"};
        else if (v.is_string()) v = "Varnok";
    }
    SettingsData s;
    s.fromArray(changed);
    s.resetToDefaults();
    const engine::Json reset = s.toArray();

    ASSERT_EQ(fresh.size(), 44u);
    ASSERT_EQ(reset.size(), 44u);
    for (int i = 0; i < SettingsData::SLOT_COUNT; ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + slots[i].field);
        EXPECT_EQ(fresh[i], slots[i].initial);
        // These slots have no loadable field behind them. The list being loaded holds true, 2,
        // "Varnok" and true there, but the record still writes false, 0, the current version and
        // false.
        const bool reserved = i == 27 || i == 28 || i == 30 || i == 37;
        EXPECT_EQ(reset[i], slots[i].afterReset == KEPT ? changed[i] : slots[i].afterReset);
        if (!reserved) {
            // If a changed value equalled the initial one, a kept slot could not be told from a
            // reset one.
            EXPECT_NE(changed[i], fresh[i]) << "every slot was changed first";
        }
    }
}

TEST_F(SettingsDataTest, PanelOnlySwitchesDoNotSave) {
    SettingsData s;
    // With the flag cleared an unforced save would go through, so the absence of a file means that
    // the two switches do not save at all.
    s.firstPlaythrough = false;
    s.toggleAllowLimbLoss();
    s.toggleUseSaganBlobVoices();
    EXPECT_FALSE(engine::fileExists(SettingsData::settingsFilePath()));
    EXPECT_FALSE(s.allowLimbLoss);
    EXPECT_FALSE(s.useSaganBlobVoices);
    // The counterpart: this switch does save, which shows that writing was possible all along.
    s.toggleAutoSave();
    EXPECT_TRUE(s.noAutoSave);
    EXPECT_EQ(readFileArray()[23], true);
}

}  // namespace
}  // namespace game

namespace {

TEST(SettingsMargins, NotchMarginsTakeTheLargerOfTheMinimumAndTheScaledInset) {
    using Area = game::SettingsData::Area;
    struct Case {
        // The safe area is given as x, y, width and height. In the second case the left inset is
        // 100 and the right one 2000 - 100 - 1800 = 100; scaled by 0.9 both give 90, which beats
        // the minimum of 60.
        double w, h;
        Area safe;
        double top, left, right, bottom;
        const char* why;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}, 25, 60, 60, 10, "no notch: the minimum margins"},
        {2000, 1000, {100, 0, 1800, 1000}, 25, 90, 90, 10, "side insets of 100 scaled by 0.9"},
        {1000, 500, {0, 0, 1200, 600}, 25, 60, 60, 10, "a safe area larger than the window is ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        game::SettingsData s;
        s.doAdjustForNotch(c.w, c.h, c.safe);
        EXPECT_DOUBLE_EQ(s.margins.top, c.top);
        EXPECT_DOUBLE_EQ(s.margins.left, c.left);
        EXPECT_DOUBLE_EQ(s.margins.right, c.right);
        EXPECT_DOUBLE_EQ(s.margins.bottom, c.bottom);
    }
}

}  // namespace
