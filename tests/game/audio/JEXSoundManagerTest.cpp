/*
 * Drives the game's sound manager and reads the outcome back from the engine's mixer: its play
 * log, which players are alive, and their volume, pitch and pause state. The fixture resets the
 * singletons around each test and points the mixer at a temporary sound root, into which file()
 * writes the sounds a test needs to hear through. The mixer advances only when step() updates it,
 * so fades and natural endings need a step before they can be checked. Player ids are taken from
 * the manager's public fields right after a play call and looked up in the mixer later.
 */
#include "game/globals/SettingsData.h"
#include "game/utils/Music.h"
#include "game/utils/SoundsList.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/WavFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::JEXSoundManager;
using game::Music;
using game::SoundsList;

// Fetches the instance on every call, so no test holds a reference from before a reset().
engine::AudioMixer& mixer() { return engine::AudioMixer::get(); }
JEXSoundManager& sound() { return JEXSoundManager::get(); }

void step(double seconds) {
    // The small slack stops rounding in the running sum from adding a frame: step(0.25) is meant
    // to be 15 updates, not 16. Times that are no multiple of a sixtieth are rounded up to the
    // next frame.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) mixer().update(1.0 / 60.0);
}

class JEXSoundManagerTest : public ::testing::Test {
protected:
    // The sound root is set after the mixer's reset, on the instance the test will use. Resetting
    // the settings matters because one test switches doPitchMusic off.
    void SetUp() override {
        engine::AudioMixer::reset();
        SoundsList::reset();
        game::SettingsData::reset();
        JEXSoundManager::reset();
        mixer().setSoundRoot(root.path());
    }
    // The fixture's members outlive this call, so both singletons are reset while root still
    // exists.
    void TearDown() override {
        JEXSoundManager::reset();
        engine::AudioMixer::reset();
    }

    // Puts a sound file where the catalogue says the key's file lies.
    void file(std::string_view key, double seconds) {
        // Asks the map first instead of trying getSoundName, since a failed look-up writes to the
        // log. A key held by both catalogues takes its path from SoundsList.
        auto path = SoundsList::get().SoundsDictionary.count(std::string(key)) != 0
                        ? SoundsList::get().getSoundName(key)
                        : Music::getMusicName(key);
        // A failed ASSERT leaves only this helper; the calling test runs on without the file.
        ASSERT_TRUE(path.has_value());
        // Seconds become a count at 48000 per second, so 0.2 gives 9600.
        root.wav(*path, static_cast<int>(seconds * 48000));
    }

    audiotest::TempRoot root;
};

// No file is written for these keys, yet each call must leave exactly one log entry with the
// catalogue's path. The log thus shows what was requested, and the rows need no sound to play.
TEST_F(JEXSoundManagerTest, EachOperationPlaysOnItsBus) {
    using Play = void (JEXSoundManager::*)(std::string_view, double, double, double);
    struct Case { Play play; const char* key; double volume; double pitch; const char* bus; float playedPitch; std::string path; const char* why; };
    const Case cases[] = {
        {&JEXSoundManager::playUI, "button_click1", 0, 1, "SE", 1.0f, "sounds/ui/button_click1.mp3", "interface sounds"},
        {&JEXSoundManager::playSFX, "Whoosh", -6, 1.2, "SFX", 1.2f, "sounds/battle/Whoosh.mp3", "effects, with their volume"},
        {&JEXSoundManager::playUI, "Whoosh", 0, 1, "SE", 1.0f, "sounds/battle/Whoosh.mp3", "a key belongs to no bus"},
        {&JEXSoundManager::playAmbient, "Rain", 3, 1, "BGS", 1.0f, "sounds/ambient/Rain.mp3", "ambience"},
        {&JEXSoundManager::playMusicEvent, "DeathFlourish3", 0, 1, "BGM", 1.0f, "sounds/flourishes/death_3.mp3", "stings"},
        {&JEXSoundManager::playBGMusic, "title_theme", 0, 1, "BGM", 1.0f, "sounds/music/corvalon3_vantor/title_theme.mp3", "tracks"},
        {&JEXSoundManager::playSFX, "Jump", 0, 0.5, "SFX", 0.75f, "sounds/battle/Jump.mp3", "pitch held to 0.75 below"},
        {&JEXSoundManager::playSFX, "Jump", 0, 0.7, "SFX", 0.75f, "sounds/battle/Jump.mp3", "0.7 plays at 0.75"},
        {&JEXSoundManager::playSFX, "Jump", 0, 2.0, "SFX", 1.5f, "sounds/battle/Jump.mp3", "and to 1.5 above"},
        {&JEXSoundManager::playBGMusic, "hub_track_2", 0, 0.5, "BGM", 0.75f, "sounds/music/corvalon3_vantor/hub_track_2.mp3", "tracks too"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Without this the entries of earlier rows would remain and the size check below would
        // fail from the second row on.
        mixer().clearPlayLog();
        (sound().*c.play)(c.key, 0.0, c.volume, c.pitch);
        ASSERT_EQ(mixer().playLog().size(), 1u);
        const auto& played = mixer().playLog().back();
        EXPECT_EQ(played.tag, c.key);
        EXPECT_EQ(played.path, c.path);
        EXPECT_EQ(played.bus, c.bus);
        // The manager holds the pitch between 0.75 and 1.5 before it reaches the mixer: 2.0
        // arrives as 1.5, while 1.2 passes unchanged.
        EXPECT_FLOAT_EQ(played.pitch, c.playedPitch);
        EXPECT_FLOAT_EQ(played.volumeDb, static_cast<float>(c.volume));
    }
    // The name left is that of the last playBGMusic row, so moving the rows changes this
    // expectation.
    EXPECT_EQ(sound().currentMusicThemeName, "hub_track_2");
}

TEST_F(JEXSoundManagerTest, UnknownKeysPlayNothing) {
    engine::LogCapture capture;
    sound().playSFX("NotASound");
    // Unknown only because case counts; the catalogue has "Whoosh".
    sound().playUI("whoosh");
    sound().playBGMusic("not_a_track");
    EXPECT_TRUE(mixer().playLog().empty());
    EXPECT_TRUE(capture.contains("NotASound"));
    EXPECT_TRUE(capture.contains("whoosh"));
    EXPECT_TRUE(capture.contains("not_a_track"));
    EXPECT_EQ(sound().currentMusicThemeName, "not_a_track") << "the theme name is kept as asked";
    // An id of 0 stands for no player, so the theme name alone does not show that music is
    // playing.
    EXPECT_EQ(sound().currentBGMStreamPlayer, 0u);
}

TEST_F(JEXSoundManagerTest, SameKeyTwiceOverlapsAndPlayersEnd) {
    file("Whoosh", 0.2);
    sound().playSFX("Whoosh");
    sound().playSFX("Whoosh");
    ASSERT_EQ(sound().sfxArray.size(), 2u);
    EXPECT_NE(sound().sfxArray[0], sound().sfxArray[1]);
    EXPECT_TRUE(mixer().isAlive(sound().sfxArray[0]));
    EXPECT_TRUE(mixer().isAlive(sound().sfxArray[1]));
    // The sound lasts 12 frames and this runs 15, enough for both players to reach their end.
    step(0.25);
    EXPECT_EQ(mixer().liveCount(), 0u) << "each player is freed when its sound ends";
    sound().playSFX("Whoosh");
    // Pruning happens on the next play call, not when a sound ends. If the two ended ids were
    // kept, the size would be 3.
    EXPECT_EQ(sound().sfxArray.size(), 1u) << "ended players are pruned";
}

TEST_F(JEXSoundManagerTest, StingBecomesTheCurrentMusic) {
    file("title_theme", 5);
    file("DeathFlourish3", 2);
    sound().playBGMusic(Music::TITLE_THEME);
    const auto track = sound().currentBGMStreamPlayer;
    sound().playMusicEvent("DeathFlourish3");
    const auto sting = sound().currentBGMStreamPlayer;
    ASSERT_NE(track, sting);
    sound().fadeOutMusic();
    // The sting has two seconds of sound, so its end within half a second must come from the fade
    // and not from running out.
    step(0.5);
    EXPECT_FALSE(mixer().isAlive(sting)) << "the fade acts on the sting";
    EXPECT_TRUE(mixer().isAlive(track)) << "and leaves the track playing";
    EXPECT_EQ(mixer().volumeDb(track), 0.0f);
}

TEST_F(JEXSoundManagerTest, FadesOfTheMusic) {
    file("title_theme", 1);  // tracks loop, so a short file serves
    struct Case { bool allowSilent; double duration; bool alive; float volume; const char* why; };
    const Case cases[] = {
        {false, 0.4, false, 0.0f, "a plain fade-out stops the music"},
        {true, 0.4, true, -80.0f, "a silent fade-out leaves it playing unheard"},
        {false, 2.0, false, 0.0f, "a longer fade takes its time and ends the same"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        sound().playBGMusic(Music::TITLE_THEME);
        const auto track = sound().currentBGMStreamPlayer;
        sound().fadeOutMusic(c.duration, c.allowSilent);
        // Checked halfway first: the track must still be alive but already quieter, which rules
        // out a fade that cuts off at once.
        step(c.duration / 2);
        EXPECT_TRUE(mixer().isAlive(track));
        EXPECT_LT(*mixer().volumeDb(track), 0.0f);
        // Goes 0.05 seconds past the end, so the fade's completion has run whichever frame it
        // falls on.
        step(c.duration / 2 + 0.05);
        EXPECT_EQ(mixer().isAlive(track), c.alive);
        // A player that has ended has no volume to read, so the optional is dereferenced only for
        // the row that leaves the track alive.
        if (c.alive) {
            EXPECT_FLOAT_EQ(*mixer().volumeDb(track), c.volume);
        }
        // The silent fade leaves its track playing; it is cleared here so that the next row starts
        // from nothing.
        sound().stopAllSounds();
    }
}

TEST_F(JEXSoundManagerTest, SilentFadeThenFadeInBringsTheSameTrackBack) {
    file("title_theme", 10);
    sound().playBGMusic(Music::TITLE_THEME);
    const auto track = sound().currentBGMStreamPlayer;
    sound().fadeOutMusic(0.2, true);
    step(1.0);
    sound().fadeInMusic();
    EXPECT_EQ(sound().currentBGMStreamPlayer, track);
    EXPECT_EQ(mixer().volumeDb(track), 0.0f) << "full volume at once";
    // The rise to one decibel is gradual, unlike the jump to 0 checked just above, and 2.1 seconds
    // cover it.
    step(2.1);
    EXPECT_NEAR(*mixer().volumeDb(track), 1.0f, 1e-4) << "then one decibel up";
    EXPECT_EQ(mixer().playLog().size(), 1u) << "nothing restarted the track";
}

TEST_F(JEXSoundManagerTest, StopAllDuringAFadeOut) {
    file("title_theme", 10);
    file("Whoosh", 10);
    sound().playBGMusic(Music::TITLE_THEME);
    sound().playSFX("Whoosh");
    sound().fadeOutMusic(1.0);
    step(0.5);
    sound().stopAllSounds();
    EXPECT_EQ(mixer().liveCount(), 0u);
    EXPECT_TRUE(sound().bgmArray.empty());
    EXPECT_TRUE(sound().sfxArray.empty());
    // The id of the fade must be dropped along with the players, as an old fade that kept running
    // could act on whatever track comes next.
    EXPECT_EQ(sound().tweenOut, 0u);
    // A new track started now must not be touched by the old fade's completion.
    sound().playBGMusic(Music::TITLE_THEME);
    const auto fresh = sound().currentBGMStreamPlayer;
    // Half a second of the old fade was left, so this runs well past the moment it would have
    // completed.
    step(1.0);
    EXPECT_TRUE(mixer().isAlive(fresh));
    EXPECT_EQ(mixer().volumeDb(fresh), 0.0f);
}

TEST_F(JEXSoundManagerTest, MusicPitchAndPause) {
    file("title_theme", 10);
    file("Whoosh", 10);
    sound().playBGMusic(Music::TITLE_THEME);
    sound().playBGMusic(Music::TITLE_THEME);
    sound().playSFX("Whoosh");
    const auto effect = sound().sfxArray.back();
    struct Case { double value; float pitch; const char* why; };
    const Case cases[] = {
        {0.5, 2.0f, "1 / value, not held to 0.75..1.5"},
        {0.9, 1.0f / 0.9f, "a little higher"},
        {1.1, 1.0f / 1.1f, "a little lower"},
        {0.0, 1.0f / 1.1f, "a value of 0 changes nothing"},
        {1.0, 1.0f, "1 restores the pitch"},
    };
    // The rows build on one another: the 0.0 row expects 1 / 1.1 because that is what the row
    // before it left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        sound().changeBGMusicPitch(c.value);
        for (auto id : sound().bgmArray) EXPECT_FLOAT_EQ(*mixer().pitch(id), c.pitch);
        EXPECT_FLOAT_EQ(*mixer().pitch(effect), 1.0f) << "effects keep their pitch";
    }
    game::SettingsData::get().doPitchMusic = false;
    // The last row left the pitch at 1. With the setting on, 0.5 would raise it to 2, so staying
    // at 1 shows the call was ignored.
    sound().changeBGMusicPitch(0.5);
    for (auto id : sound().bgmArray) EXPECT_FLOAT_EQ(*mixer().pitch(id), 1.0f) << "the setting is off";

    sound().pauseBGMusic(true);
    for (auto id : sound().bgmArray) EXPECT_TRUE(mixer().isPaused(id));
    EXPECT_FALSE(mixer().isPaused(effect));
    sound().pauseBGMusic(false);
    for (auto id : sound().bgmArray) EXPECT_FALSE(mixer().isPaused(id));
}

// With no track started, each call must return without creating a fade or a player.
TEST_F(JEXSoundManagerTest, FadesWithoutMusicDoNothing) {
    sound().fadeOutMusic();
    sound().fadeInMusic();
    sound().pauseBGMusic(true);
    sound().changeBGMusicPitch(0.5);
    EXPECT_EQ(sound().tweenOut, 0u);
    EXPECT_EQ(sound().tweenIn, 0u);
    EXPECT_EQ(mixer().liveCount(), 0u);
}

TEST_F(JEXSoundManagerTest, AmbienceBedsLoopAndStrikesDoNot) {
    file("Rain", 0.1);
    file("Thunder", 0.1);
    sound().playAmbient("Rain");
    sound().playAmbient("Thunder");
    const auto rain = sound().bgsArray[0];
    const auto thunder = sound().bgsArray[1];
    // Ten times the length of either file. Both were started through the same call, so whether a
    // sound loops depends on its key.
    step(1.0);
    EXPECT_TRUE(mixer().isAlive(rain));
    EXPECT_FALSE(mixer().isAlive(thunder));
}

}  // namespace
