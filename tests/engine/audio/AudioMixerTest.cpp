/*
 * Plays small generated WAV files through the one shared mixer and checks what comes out. A test
 * writes its files under a temporary root, starts them by relative path, and then either pulls
 * samples with render() or moves time with update(); both make players advance and free them once
 * they end. The mixer is reached through AudioMixer::get() and keeps its buses, players and log
 * between calls, so each mixer test starts from reset() followed by setSoundRoot(). Ids returned
 * by play() and fadeVolume() tie the calls together, and 0 means nothing was started.
 */
#include "engine/audio/AudioMath.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "tests/engine/audio/WavFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <vector>

namespace {

using engine::AudioMixer;

// Silence in decibels. Tests compare it with EXPECT_EQ, because EXPECT_NEAR would subtract two
// infinities and get NaN, which is near nothing.
constexpr float NEG_INF = -std::numeric_limits<float>::infinity();

// Builds PlayOptions in one expression so that a table row or a call can state just what it
// varies; the defaults are normal pitch, no loop and no tag.
engine::PlayOptions opts(float volumeDb, float pitch = 1.0f, bool loop = false, std::string tag = {}) {
    engine::PlayOptions o;
    o.volumeDb = volumeDb;
    o.pitch = pitch;
    o.loop = loop;
    o.tag = std::move(tag);
    return o;
}

class AudioMixerTest : public ::testing::Test {
protected:
    // The root is set after the reset, so it belongs to the state the test will use. Tests that
    // reset again in a loop must set it again as well.
    void SetUp() override {
        AudioMixer::reset();
        mixer().setSoundRoot(root.path());
    }
    // Runs before the fixture's members are destroyed, so the mixer is reset while root still
    // exists, and no player or bus setting reaches the next test.
    void TearDown() override { AudioMixer::reset(); }

    // Asks for the instance on each call, so no reference is carried across a reset().
    static AudioMixer& mixer() { return AudioMixer::get(); }

    // The left sample of the first frame mixed from what plays now.
    static float firstSample() {
        // Sixteen stereo frames, interleaved left and right, so out[0] is the left sample of frame
        // 0. Each call also moves the players on by those 16 frames.
        std::vector<float> out(2 * 16);
        mixer().render(out);
        return out[0];
    }

    audiotest::TempRoot root;
};

TEST(AudioMath, LinearAndDecibels) {
    struct Case { float linear; float db; const char* why; };
    const Case cases[] = {
        {1.0f, 0.0f, "full volume is 0 dB"},
        {0.5f, -6.0206f, "half is about -6 dB"},
        {0.8f, -1.9382f, "default master volume"},
        {2.0f, 6.0206f, "above full volume"},
    };
    // Each pair is checked in both directions. Decibels are 20 * log10(gain): 0.5 gives 20 *
    // -0.30103 = -6.0206, and going back gives 0.5 again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(engine::linearToDb(c.linear), c.db, 1e-3);
        EXPECT_NEAR(engine::dbToLinear(c.db), c.linear, 1e-4);
    }
    // The ends of the scale are compared exactly: a merely tiny gain would still be sound, and a
    // logarithm of a negative number would be NaN.
    EXPECT_EQ(engine::linearToDb(0.0f), NEG_INF) << "linear 0 is silence";
    EXPECT_EQ(engine::linearToDb(-1.0f), NEG_INF) << "negative gains are silence too";
    EXPECT_EQ(engine::dbToLinear(NEG_INF), 0.0f) << "and silence converts back to exactly 0";
}

TEST_F(AudioMixerTest, BusVolumesCombineWithPlayerVolume) {
    // Decibels add where gains multiply. The BGM row has -6.0206 on both bus and player, -12.0412
    // in all, so gain is 0.5 * 0.5 = 0.25 and the sample 0.5 * 0.25 = 0.125.
    struct Case { const char* bus; float masterDb; float busDb; float playerDb; bool muteBus; bool muteMaster; float gain; const char* why; };
    const Case cases[] = {
        {"SFX", 0, 0, 0, false, false, 1.0f, "all at 0 dB passes the sound through"},
        {"SFX", -6.0206f, 0, 0, false, false, 0.5f, "master scales every bus"},
        {"BGM", 0, -6.0206f, -6.0206f, false, false, 0.25f, "bus and player multiply"},
        {"SE", -6.0206f, -6.0206f, 6.0206f, false, false, 0.5f, "player gain above 0 dB lifts"},
        {"BGS", 0, NEG_INF, 0, false, false, 0.0f, "a bus at linear 0 is silent"},
        {"SFX", 0, 0, 0, true, false, 0.0f, "a muted bus is silent"},
        {"SE", 0, 0, 0, false, true, 0.0f, "a muted master silences its buses"},
        {"NoSuchBus", -6.0206f, 0, 0, false, false, 0.5f, "an unknown bus falls back to master"},
    };
    root.wav("sounds/tone.wav", 4800, 0.5f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Volumes and mutes from the previous row would otherwise still apply to this one.
        AudioMixer::reset();
        mixer().setSoundRoot(root.path());
        mixer().setBusVolumeDb("Master", c.masterDb);
        // The made-up bus gets no volume of its own, so this row tests only what play() does with
        // an unknown name.
        if (std::string_view(c.bus) != "NoSuchBus") mixer().setBusVolumeDb(c.bus, c.busDb);
        if (c.muteBus) mixer().setBusMute(c.bus, true);
        if (c.muteMaster) mixer().setBusMute("Master", true);
        // Must stop the test here: with nothing playing, the output is 0, and the rows that expect
        // silence would pass for the wrong reason.
        ASSERT_NE(mixer().play("sounds/tone.wav", c.bus, opts(c.playerDb)), 0u);
        EXPECT_NEAR(firstSample(), 0.5f * c.gain, 1e-3);
    }
}

TEST_F(AudioMixerTest, BusOnlyAffectsItsOwnPlayers) {
    root.wav("sounds/tone.wav", 4800, 0.25f);
    // Both players are mixed by the same render. The right sum is 0 + 0.25; a silence that spread
    // to SFX would give 0, and one that was ignored would give 0.5.
    mixer().setBusVolumeDb("BGM", NEG_INF);
    mixer().play("sounds/tone.wav", "BGM");
    mixer().play("sounds/tone.wav", "SFX");
    EXPECT_NEAR(firstSample(), 0.25f, 1e-3) << "the silent music bus must not mute effects";
    EXPECT_EQ(mixer().busVolumeDb("SFX"), 0.0f);
    EXPECT_FALSE(mixer().isBusMuted("SFX"));
}

TEST_F(AudioMixerTest, PlayLogKeepsEveryPlay) {
    root.wav("sounds/a.wav", 480);
    mixer().play("sounds/a.wav", "SE", opts(-3.0f, 1.25f, false, "Click"));
    // Moves the mixer's clock to 0.5 s between two plays. The first sound, 480 frames or 0.01 s
    // long, is over by then, yet its log entry must remain.
    mixer().update(0.5);
    mixer().play("sounds/a.wav", "SFX");
    mixer().play("sounds/missing.mp3", "BGS", opts(0, 1, false, "Rain"));

    const auto& log = mixer().playLog();
    // Fatal on a mismatch, since the lines below index the log up to entry 2.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].path, "sounds/a.wav");
    EXPECT_EQ(log[0].tag, "Click");
    EXPECT_EQ(log[0].bus, "SE");
    EXPECT_FLOAT_EQ(log[0].volumeDb, -3.0f);
    EXPECT_FLOAT_EQ(log[0].pitch, 1.25f);
    EXPECT_DOUBLE_EQ(log[0].time, 0.0);
    EXPECT_TRUE(log[0].found);
    EXPECT_EQ(log[1].bus, "SFX");
    EXPECT_DOUBLE_EQ(log[1].time, 0.5) << "time follows the game clock";
    EXPECT_EQ(log[2].tag, "Rain");
    EXPECT_FALSE(log[2].found) << "a missing file is still logged as asked for";
    mixer().clearPlayLog();
    EXPECT_TRUE(mixer().playLog().empty());
}

TEST_F(AudioMixerTest, SameSoundOverlaps) {
    root.wav("sounds/a.wav", 4800, 0.25f);
    const auto first = mixer().play("sounds/a.wav", "SFX");
    const auto second = mixer().play("sounds/a.wav", "SFX");
    // Starting a sound again neither restarts nor cuts off the copy already playing; each has its
    // own id, and 0.25 + 0.25 gives the 0.5 checked below.
    EXPECT_NE(first, second);
    EXPECT_EQ(mixer().liveCount(), 2u);
    EXPECT_NEAR(firstSample(), 0.5f, 1e-3) << "two copies add up";
}

TEST_F(AudioMixerTest, PitchChangesLength) {
    // The expected length is frames / pitch, rounded up. 4800 / 0.75 = 6400 comes out even, while
    // 100 / 3 = 33.3 needs a 34th frame, because source position 99 is still inside the sound.
    struct Case { float pitch; int frames; int expected; const char* why; };
    const Case cases[] = {
        {1.0f, 4800, 4800, "normal pitch plays every frame"},
        {2.0f, 4800, 2400, "an octave up lasts half as long"},
        {0.5f, 4800, 9600, "an octave down lasts twice as long"},
        {0.75f, 4800, 6400, "lowest game pitch"},
        {1.5f, 4800, 3200, "highest game pitch"},
        {3.0f, 100, 34, "a partial last step still plays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        root.wav("sounds/p.wav", c.frames);
        // The same file name is written anew for each row. Resetting after the write keeps a
        // decoded copy from an earlier row, possibly of another length, from being played.
        AudioMixer::reset();
        mixer().setSoundRoot(root.path());
        const auto id = mixer().play("sounds/p.wav", "SFX", opts(0, c.pitch));
        ASSERT_NE(id, 0u);
        // Room for one stereo frame, so each render() call counts as exactly one frame of output.
        std::vector<float> frame(2);
        int rendered = 0;
        // The limit of twice the expected length turns a sound that never ends into a failed
        // comparison instead of an endless loop.
        while (mixer().isAlive(id) && rendered < c.expected * 2) {
            mixer().render(frame);
            ++rendered;
        }
        EXPECT_EQ(rendered, c.expected);
    }
}

TEST_F(AudioMixerTest, SilentBackEndFollowsGameClock) {
    root.wav("sounds/s.wav", 4800);  // 0.1 s
    const auto normal = mixer().play("sounds/s.wav", "SFX");
    const auto slow = mixer().play("sounds/s.wav", "SFX", opts(0, 0.5f));
    const auto looping = mixer().play("sounds/s.wav", "BGM", opts(0, 1, true));
    const auto paused = mixer().play("sounds/s.wav", "SE");
    // Paused before the clock moves at all, so its whole 0.1 s is still to come when it is resumed
    // below.
    mixer().setPaused(paused, true);

    // Time adds up over the calls: 0.09 s is just short of the 0.1 s sound, 0.11 s is past it, and
    // 0.21 s is past the 0.2 s that half pitch takes.
    mixer().update(0.09);
    EXPECT_TRUE(mixer().isAlive(normal));
    mixer().update(0.02);
    EXPECT_FALSE(mixer().isAlive(normal)) << "freed once played out";
    EXPECT_TRUE(mixer().isAlive(slow));
    mixer().update(0.1);
    EXPECT_FALSE(mixer().isAlive(slow)) << "half pitch ends after 0.2 s";
    mixer().update(5.0);
    EXPECT_TRUE(mixer().isAlive(looping)) << "a looping sound never ends by itself";
    EXPECT_TRUE(mixer().isAlive(paused)) << "a paused sound does not move on";
    mixer().setPaused(paused, false);
    mixer().update(0.2);
    EXPECT_FALSE(mixer().isAlive(paused));

    // The looping player is the last one left, and only an explicit stop ends it.
    mixer().stopAll();
    EXPECT_FALSE(mixer().isAlive(looping));
    EXPECT_EQ(mixer().liveCount(), 0u);
}

// The mixer is not part of the tree: whoever makes the tree hooks it onto the frames.
TEST_F(AudioMixerTest, FrameHookMovesTheMixerWithTheTree) {
    root.wav("sounds/s.wav", 4800);  // 0.1 s, six frames
    root.wav("sounds/long.wav", 48000);
    engine::SceneTree tree;
    // Each step then hands the hook the constant SceneTree::TICK rather than measured time, which
    // makes the frame counts below exact.
    tree.setFixedStep(true);
    const auto bare = mixer().play("sounds/s.wav", "SFX");
    // Ten frames exceed the six the sound lasts, so it would be gone if the tree moved the mixer
    // by itself.
    for (int i = 0; i < 10; ++i) tree.step();
    EXPECT_TRUE(mixer().isAlive(bare)) << "a tree without the hook leaves the mixer alone";

    std::vector<double> deltas;
    // Records each delta and passes it on to the mixer, so one hook shows both how often it is
    // called and that time gets through.
    tree.addFrameHook([&deltas](double delta) {
        deltas.push_back(delta);
        AudioMixer::get().update(delta);
    });
    const auto id = mixer().play("sounds/long.wav", "BGM", opts(0, 1, true));
    const auto fade = mixer().fadeVolume(id, 0, -80, 0.1, engine::Trans::LINEAR, engine::Ease::IN);
    // One frame more than the six that both the untouched sound and the 0.1 s fade need, which
    // leaves room for rounding.
    for (int i = 0; i < 7; ++i) tree.step();
    EXPECT_FALSE(mixer().isAlive(bare)) << "a sound ends on the tree's frames";
    EXPECT_FALSE(mixer().isFading(fade)) << "a fade moves on the tree's frames";
    ASSERT_EQ(deltas.size(), 7u) << "once per frame";
    EXPECT_DOUBLE_EQ(deltas.front(), engine::SceneTree::TICK);
}

TEST_F(AudioMixerTest, FadesReachTheirTarget) {
    using engine::Ease;
    using engine::Trans;
    // Sine easing in follows 1 - cos(t * pi / 2). Halfway that is 1 - 0.70711 = 0.29289, and
    // 0.29289 * -80 = -23.431 dB; linear would already be at -40. The linear row takes 15 steps of
    // 1/60 s, half of its 0.5 s, and so sits at -10.
    struct Case { Trans trans; float from; float to; double seconds; int steps; float expected; bool done; const char* why; };
    const Case cases[] = {
        {Trans::SINE, 0.0f, -80.0f, 1.0, 60, -80.0f, true, "a fade-out arrives at its end"},
        {Trans::SINE, 0.0f, -80.0f, 1.0, 30, -23.431f, false, "sine easing in is slow at first"},
        {Trans::LINEAR, -20.0f, 0.0f, 0.5, 15, -10.0f, false, "linear halfway"},
        {Trans::SINE, 0.0f, 1.0f, 2.0, 200, 1.0f, true, "past its end a fade holds the target"},
        {Trans::LINEAR, 0.0f, NEG_INF, 0.5, 30, NEG_INF, true, "a fade into silence ends silent"},
        {Trans::LINEAR, 0.0f, -6.0f, 0.0, 1, -6.0f, true, "a zero-length fade ends at the next step"},
    };
    root.wav("sounds/long.wav", 48000 * 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Looping keeps the player alive however long the row runs, so only the fade changes.
        const auto id = mixer().play("sounds/long.wav", "BGM", opts(0, 1, true));
        int doneCalls = 0;
        const auto fade = mixer().fadeVolume(id, c.from, c.to, c.seconds, c.trans, Ease::IN, [&] { ++doneCalls; });
        ASSERT_NE(fade, 0u);
        // Checked before any update: fadeVolume() itself sets the start value, even where it
        // differs from the 0 dB the player was started with.
        EXPECT_EQ(mixer().volumeDb(id), c.from) << "the fade starts from its own start value";
        for (int i = 0; i < c.steps; ++i) mixer().update(1.0 / 60.0);
        if (std::isinf(c.expected))
            EXPECT_EQ(*mixer().volumeDb(id), c.expected);
        else
            EXPECT_NEAR(*mixer().volumeDb(id), c.expected, 0.01);
        // Exactly one call, also in the 200-step row, which keeps updating for 80 steps after its
        // 2 s (120 steps) are over.
        EXPECT_EQ(doneCalls, c.done ? 1 : 0);
        EXPECT_EQ(mixer().isFading(fade), !c.done);
        // Ends the row's player while doneCalls still exists. The callback holds a reference to
        // it, and an unfinished fade must not complete in a later row.
        mixer().stopAll();
    }
}

TEST_F(AudioMixerTest, FadeOfAFreedPlayerDoesNothing) {
    root.wav("sounds/long.wav", 48000);
    const auto id = mixer().play("sounds/long.wav", "BGM");
    int doneCalls = 0;
    const auto fade = mixer().fadeVolume(id, 0.0f, -80.0f, 0.5, engine::Trans::SINE, engine::Ease::IN, [&] { ++doneCalls; });
    // A fifth of the way into the fade, so it is still running when its player is stopped. The
    // full second of updates that follows is well past the fade's end.
    mixer().update(0.1);
    mixer().stop(id);
    for (int i = 0; i < 60; ++i) mixer().update(1.0 / 60.0);
    EXPECT_EQ(doneCalls, 0) << "no stale completion for a stopped player";
    EXPECT_FALSE(mixer().isFading(fade));
    EXPECT_EQ(mixer().fadeVolume(id, 0, -80, 1.0, engine::Trans::LINEAR, engine::Ease::IN), 0u);
}

TEST_F(AudioMixerTest, ACompletionMayStopItsPlayer) {
    root.wav("sounds/long.wav", 48000);
    const auto id = mixer().play("sounds/long.wav", "BGM");
    // The callback runs inside update(), so stopping a player there must not upset the fades and
    // players being walked through. The sound lasts 1 s and only 0.17 s pass, so it can be gone
    // only because the callback stopped it.
    mixer().fadeVolume(id, 0, -80, 0.1, engine::Trans::SINE, engine::Ease::IN, [id] { AudioMixer::get().stop(id); });
    for (int i = 0; i < 10; ++i) mixer().update(1.0 / 60.0);
    EXPECT_FALSE(mixer().isAlive(id));
}

// SDL's dummy driver, under the decoders, wakes once a block for as long as it is open: a game
// without a sound card keeps it open for its whole run, so it takes long blocks; tests, which
// open and close it again and again, short ones that close quickly.
TEST_F(AudioMixerTest, DecodersForAGameWithoutACardWakeRarely) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no card, whatever the machine has
    struct Case {
        bool triedCard;
        int block;
        const char* why;
    };
    // A sound of its own each: a decoded one is kept, and read again from memory.
    int sounds = 0;
    const Case cases[] = {
        {false, 256, "headless: the card never tried"},
        {true, 8192, "a window, and no card opened"},
        {false, 256, "after a shutdown, headless again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Closes the decoders of the row before and also forgets that a card was tried; the third
        // row depends on both to get back to 256.
        mixer().shutdown();
        if (c.triedCard) {
            // With the dummy driver no card counts as opened, but the attempt alone makes the
            // decoders opened later take the long block.
            ASSERT_FALSE(mixer().openDevice());
        }
        EXPECT_EQ(mixer().deviceBlockFrames(), 0) << "nothing open until a sound is read";
        const std::string sound = "sounds/s" + std::to_string(sounds++) + ".wav";
        root.wav(sound, 480);
        // This first read opens the decoders, which is why the block size is 0 above and set
        // below.
        EXPECT_NE(mixer().play(sound, "SFX"), 0u);
        EXPECT_EQ(mixer().deviceBlockFrames(), c.block);
    }
}

TEST_F(AudioMixerTest, BadFilesPlayNothingAndAreLoggedOnce) {
    std::filesystem::create_directories(root.path() / "sounds");
    {
        // The inner scope closes the stream, so the bytes are on disk before the mixer reads the
        // file.
        std::ofstream junk(root.path() / "sounds" / "junk.mp3", std::ios::binary);
        junk << "this is not a sound";
    }
    struct Case { const char* path; const char* logged; const char* why; };
    const Case cases[] = {
        {"sounds/nothing_here.mp3", "sounds/nothing_here.mp3", "a missing file"},
        {"sounds/junk.mp3", "sounds/junk.mp3", "a damaged file"},
        {"../outside.wav", "../outside.wav", "a path out of the resources folder"},
        {"/etc/passwd", "/etc/passwd", "an absolute path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each row, so the count includes only lines written by this path's
        // three plays.
        engine::LogCapture capture;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(mixer().play(c.path, "SFX"), 0u);
        int lines = 0;
        for (const auto& line : capture.lines())
            if (line.find(c.logged) != std::string::npos) ++lines;
        // A path is remembered once it has failed: the second and third play still return 0 but
        // add no line, so a sound asked for each frame cannot flood the log.
        EXPECT_EQ(lines, 1);
    }
    EXPECT_EQ(mixer().liveCount(), 0u);
}

TEST_F(AudioMixerTest, PitchAndVolumeOfALivePlayer) {
    root.wav("sounds/a.wav", 48000);
    const auto id = mixer().play("sounds/a.wav", "BGM", opts(-2.0f, 2.0f));
    EXPECT_EQ(mixer().pitch(id), 2.0f);
    mixer().setPitch(id, 0.5f);
    EXPECT_EQ(mixer().pitch(id), 0.5f);
    mixer().setPitch(id, 0.0f);
    EXPECT_EQ(mixer().pitch(id), 1.0f) << "a pitch of 0 would never end; it plays at normal pitch";
    mixer().setVolumeDb(id, -7.0f);
    EXPECT_EQ(mixer().volumeDb(id), -7.0f);
    mixer().stop(id);
    // The getters return an optional, which is empty for a freed id, so a stopped player cannot be
    // mistaken for one at 0 dB.
    EXPECT_FALSE(mixer().pitch(id).has_value());
    EXPECT_FALSE(mixer().volumeDb(id).has_value());
}

}  // namespace
