/*
 * Checks how the name a game asks for becomes a file on disk. The folders are searched in the
 * order given: a file in the first one wins, even with another extension, before the second is
 * considered, and a path that leaves the folders finds nothing. The first test calls
 * findSoundFile() directly on small folder trees; the second goes through the mixer, to show that
 * play() uses the same search.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundFiles.h"
#include "tests/engine/audio/WavFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(SoundFiles, RecordingsFirstThenGeneratedUnderTheSameStem) {
    struct Case {
        std::vector<std::string> recorded;   // files under the first folder
        std::vector<std::string> generated;  // files under the second
        const char* asked;
        const char* expected;  // "" for none; else the folder ("rec"/"gen") and file
        const char* why;
    };
    // In the second row sounds/a.mp3 is asked for: the first folder has only a.wav and the second
    // a.ogg, and the a.wav is taken, because the folder counts before the extension.
    const Case cases[] = {
        {{"sounds/a.mp3"}, {"sounds/a.ogg"}, "sounds/a.mp3", "rec/sounds/a.mp3", "a recording under its own name wins"},
        {{"sounds/a.wav"}, {"sounds/a.ogg"}, "sounds/a.mp3", "rec/sounds/a.wav", "a recording of another format wins too"},
        {{}, {"sounds/a.ogg"}, "sounds/a.mp3", "gen/sounds/a.ogg", "the generated file of the same stem"},
        {{}, {"sounds/a.mp3"}, "sounds/a.mp3", "gen/sounds/a.mp3", "the generated folder under the exact name"},
        {{"sounds/a.ogg"}, {}, "sounds/a.ogg", "rec/sounds/a.ogg", "the exact name before any other stem"},
        {{"sounds/b.ogg"}, {"sounds/b2.ogg"}, "sounds/b.mp3", "rec/sounds/b.ogg", "a stem is the whole name, not a prefix"},
        {{}, {"sounds/c.ogg"}, "sounds/c", "gen/sounds/c.ogg", "a name without an extension finds its stem"},
        {{}, {}, "sounds/a.mp3", "", "nothing anywhere"},
        {{}, {"sounds/a.ogg"}, "../sounds/a.mp3", "", "a path leaving the folders is refused"},
        {{}, {"sounds/a.ogg"}, "", "", "an empty path"},
        {{"sounds/so many cars.ogg"}, {}, "sounds/so many cars.mp3", "rec/sounds/so many cars.ogg", "blanks in names"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new root for each row, so files written for an earlier one cannot be found.
        audiotest::TempRoot root;
        const fs::path rec = root.path() / "rec", gen = root.path() / "gen";
        // WAV data is written whatever the extension says; the search is expected to go by names
        // alone.
        for (const auto& f : c.recorded) audiotest::writeWav(rec / f, 10, 0.1f);
        for (const auto& f : c.generated) audiotest::writeWav(gen / f, 10, 0.1f);
        // The order of this array is the priority: recordings before generated files.
        const fs::path roots[] = {rec, gen};
        const auto found = engine::findSoundFile(c.asked, roots);
        if (std::string(c.expected).empty()) {
            // The streamed text is evaluated only if the check fails, that is when found holds a
            // value, so dereferencing it here is fine.
            EXPECT_FALSE(found.has_value()) << *found;
        } else {
            ASSERT_TRUE(found.has_value());
            // Expected paths begin with rec or gen, so the comparison also proves which folder the
            // file came from.
            EXPECT_EQ(*found, root.path() / c.expected);
        }
    }
}

// There is no fixture here, so the test resets the shared mixer itself, at its start and at its
// end.
TEST(SoundFiles, MixerPlaysTheFileOfTheSameStem) {
    engine::AudioMixer::reset();
    audiotest::TempRoot rec, gen;
    gen.wav("sounds/ui/click.wav", 4800);
    // The first folder stays empty, so the search has to move on to the second and match click.wav
    // there by its stem.
    engine::AudioMixer::get().setSoundRoots({rec.path(), gen.path()});
    EXPECT_NE(engine::AudioMixer::get().play("sounds/ui/click.mp3", "SE"), 0u);
    // The log counts a file found under another extension as found, although the path asked for
    // does not exist.
    EXPECT_TRUE(engine::AudioMixer::get().playLog().back().found);
    engine::AudioMixer::reset();
}

}  // namespace
