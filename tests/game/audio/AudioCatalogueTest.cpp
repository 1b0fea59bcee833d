/*
 * Pins the contents of two sound catalogues, the key-to-path map of SoundsList and the track table
 * of Music, and checks that the announcer lines and opening lines of Narrator are keys that lead
 * to narrator files. The tests compare catalogue data and open no sound file themselves. Counts
 * and exceptional keys are written out in full, so adding, moving or dropping a sound means
 * changing the expected numbers here too. Sections are derived from each path by sectionOf, and
 * failed look-ups are observed through a log capture. The pick test seeds the shared random
 * generator before it draws.
 */
#include "game/utils/Music.h"
#include "game/tomes/Narrator.h"
#include "game/utils/SoundsList.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

using game::Music;
using game::Narrator;
using game::SoundsList;

// Returns a reference, which the voice-set test relies on: it takes begin() and end() from two
// separate calls, and both must belong to the same map.
const auto& dictionary() { return SoundsList::get().SoundsDictionary; }

// "sounds/battle/Axe1.mp3" -> "battle"; every voice set counts as one section.
std::string sectionOf(const std::string& path) {
    // The section is the whole folder, not just its first part:
    // "sounds/music/Guitars/GuitarSpecial1.mp3" gives "music/Guitars", counted apart from "music".
    std::string folder = path.substr(0, path.rfind('/'));
    // A file lying directly in "sounds/" has no section: the folder is then shorter than the
    // prefix, and substr throws std::out_of_range.
    folder = folder.substr(std::string("sounds/").size());
    if (folder.starts_with("voice_sets/")) return "voice_sets";
    return folder;
}

std::string lower(std::string s) {
    // std::tolower is undefined for negative values, so the lambda takes each character as
    // unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The table must name every section with its exact count. The voice sets alone give 984, which is
// 41 sets of 24 clips.
TEST(SoundsList, SectionCounts) {
    std::map<std::string, int> counts;
    for (const auto& [key, path] : dictionary()) ++counts[sectionOf(path)];
    struct Case { const char* section; int count; };
    const Case cases[] = {
        {"ui", 31}, {"misc", 15}, {"dungeon", 13}, {"music", 6}, {"music/Guitars", 17},
        {"flourishes", 15}, {"ambient", 24}, {"battle", 188}, {"shops", 12}, {"narrator", 41},
        {"boss_taunts", 25}, {"corvalon3", 28}, {"voice_sets", 984},
    };
    int total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // Indexing adds an entry of 0 for a section that is absent, so a vanished section fails
        // here. The size check after the loop can therefore only find sections too many, such as a
        // new folder.
        EXPECT_EQ(counts[c.section], c.count);
        total += c.count;
    }
    EXPECT_EQ(counts.size(), std::size(cases)) << "no section beyond the known ones";
    // Checks the table against itself, while the next line checks the dictionary. Together they
    // tell a wrong row from a wrong catalogue.
    EXPECT_EQ(total, 1399);
    EXPECT_EQ(dictionary().size(), 1399u);
}

TEST(SoundsList, PathsAndKeysFollowTheRules) {
    int wavs = 0;
    // The map turned round, from path to the keys that use it, so that shared files show up as
    // sets of more than one key.
    std::map<std::string, std::set<std::string>> keysByPath;
    std::set<std::string> lowerKeys;
    // Keys with a blank or a full stop are gathered and compared as whole sets below, so a new key
    // of that kind fails even if it is otherwise well formed.
    std::set<std::string> withBlank;
    std::set<std::string> withStop;
    for (const auto& [key, path] : dictionary()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(path.starts_with("sounds/"));
        EXPECT_TRUE(engine::isSafeRelativePath(path)) << "the mixer refuses any other path";
        const bool wav = path.ends_with(".wav");
        EXPECT_TRUE(wav || path.ends_with(".mp3"));
        if (wav) {
            ++wavs;
            EXPECT_EQ(sectionOf(path), "corvalon3") << "only that folder has .wav files";
        }
        keysByPath[path].insert(key);
        // insert gives false in second when the lower-case form is already there, so "Whoosh" and
        // a newly added "whoosh" could not stand side by side.
        EXPECT_TRUE(lowerKeys.insert(lower(key)).second) << "keys differ also when case is ignored";
        if (key.find(' ') != std::string::npos) withBlank.insert(key);
        if (key.find('.') != std::string::npos) withStop.insert(key);
    }
    EXPECT_EQ(wavs, 15);
    EXPECT_EQ(withBlank, (std::set<std::string>{"Training Arena", "Fight Selector", "Fight Selector2"}));
    EXPECT_EQ(withStop, (std::set<std::string>{"bladetron2.0", "bladetron2.0_taunt"}));

    // Keeps only the paths with several keys. Sharing a file is allowed for the listed pairs
    // alone; a third pair, or a third key on either path, makes the maps differ.
    std::map<std::string, std::set<std::string>> shared;
    for (const auto& [path, keys] : keysByPath)
        if (keys.size() > 1) shared[path] = keys;
    const std::map<std::string, std::set<std::string>> expected = {
        {"sounds/music/Guitars/GuitarSpecial1.mp3", {"GuitarRequiemOfStorms", "GuitarSpecial1"}},
        {"sounds/battle/fire_ball.mp3", {"fire_ball", "flame_hands"}},
    };
    EXPECT_EQ(shared, expected) << "only these two pairs share a file";
}

// Many rows come in pairs, a key that is found and its nearest neighbour that is not, so that the
// edges of numbered ranges, letter case and blanks are each held from both sides.
TEST(SoundsList, LookUps) {
    struct Case { const char* key; std::optional<std::string> path; const char* why; };
    const Case cases[] = {
        {"Training Arena", "sounds/shops/training_arena.mp3", "found with its blank"},
        {"TrainingArena", std::nullopt, "and not without it"},
        {"Whoosh", "sounds/battle/Whoosh.mp3", "case counts: the listed form is found"},
        {"whoosh", std::nullopt, "case counts: a lower-case form is not"},
        {"bladetron2.0", "sounds/narrator/_bladetron_2.mp3", "a champion introduction with a full stop"},
        {"bladetron2.0_taunt", "sounds/boss_taunts/_bladetron_2.mp3", "and its taunt"},
        {"thefearfulprisoner", "sounds/narrator/_fearful_prisoner.mp3", "introductions play the stem's file"},
        {"brontewig_taunt", "sounds/boss_taunts/_brontewig.mp3", "the champion of no table still has lines"},
        {"Voice0_Hurt15", "sounds/voice_sets/voice0/hurt_15.mp3", "the last hurt clip"},
        {"Voice0_Hurt16", std::nullopt, "no sixteenth hurt clip"},
        {"Voice41_Taunt", "sounds/voice_sets/voice41/taunt.mp3", "the last voice set"},
        {"Voice23_Cheer", std::nullopt, "set 23 has no clips"},
        {"Voice42_Cheer", std::nullopt, "no set past 41"},
        {"Voice7_Rest2", "sounds/voice_sets/voice7/rest_2.mp3", "rest clips"},
        {"DefendSword5", "sounds/battle/DefendSword5.mp3", "highest sword defence"},
        {"DefendSword6", std::nullopt, "one past it"},
        {"Detonate3", "sounds/battle/Detonate3.mp3", "highest countdown"},
        {"Detonate4", std::nullopt, "one past it"},
        {"", std::nullopt, "an empty key finds nothing"},
        {"Fight Selector", "sounds/ui/automaton_appears_scifi.mp3", "file named apart from its key"},
        {"Fight Selector2", "sounds/ui/automaton_appears_scifi_alt.mp3", "and its alternative"},
        {"Corvalon3_SoManyCarsInBeijing", "sounds/corvalon3/so many cars in beijing.mp3", "a file with blanks"},
        {"Corvalon3_MetalVictory4", "sounds/corvalon3/Corvalon3_MetalVictory4.wav", "a .wav sting"},
        {"ReverseWind", "sounds/corvalon3/ReverseWind.mp3", "the folder's one key without its prefix"},
        {"PrepareForBattle", "sounds/narrator/gladiators_prepare_for_battle.mp3", "a phrase file says its words"},
        {"YouHaveLostToTheArenaChampion", "sounds/narrator/you_have_lost_to_arena_champion.mp3", "shorter file name"},
        {"VictoryFlourish2", "sounds/flourishes/victory_2.mp3", "numbered stings by kind and number"},
        {"DeathFlourish3", "sounds/flourishes/death_3.mp3", "the one death sting"},
        {"QuestFlourish4", "sounds/flourishes/QuestFlourish4.mp3", "a sting of its own name"},
        {"GuitarRequiemOfStorms", "sounds/music/Guitars/GuitarSpecial1.mp3", "shares a riff"},
        {"flame_hands", "sounds/battle/fire_ball.mp3", "shares a spell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Comparing optionals covers both outcomes: a found key must give exactly this path, and a
        // std::nullopt row passes only when the look-up gives no value at all.
        EXPECT_EQ(SoundsList::get().getSoundName(c.key), c.path);
    }
}

TEST(SoundsList, MissingKeyIsReportedEachTimeAndGivesNothing) {
    engine::LogCapture capture;
    EXPECT_FALSE(SoundsList::get().getSoundName("NoSuchSound").has_value());
    EXPECT_FALSE(SoundsList::get().getSoundName("NoSuchSound").has_value());
    // Two failed look-ups of one key must give two log lines, so a report is not suppressed after
    // its first time. The ASSERT also guards the index below.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_NE(capture.lines()[0].find("NoSuchSound"), std::string::npos);
}

TEST(SoundsList, EveryVoiceSetHasTwentyFourClips) {
    // Runs to 42, one past the last set, to show that the numbering ends there.
    for (int set = 0; set <= 42; ++set) {
        SCOPED_TRACE(set);
        // The underscore closes the number: without it "Voice1" would also count the clips of
        // Voice10 to Voice19.
        const std::string prefix = "Voice" + std::to_string(set) + "_";
        const auto n = std::count_if(dictionary().begin(), dictionary().end(),
                                     [&](const auto& e) { return e.first.starts_with(prefix); });
        EXPECT_EQ(n, set == 23 || set == 42 ? 0 : 24);
    }
}

// These keys stand in both catalogues, so the two must name the same file or the track heard would
// depend on which look-up was used.
TEST(SoundsList, ChampionEntrancesMatchTheMusic) {
    const std::string_view entrances[] = {Music::CHAMPION_ENTRANCE_1, Music::CHAMPION_ENTRANCE_2,
                                          Music::CHAMPION_ENTRANCE_3, Music::CHAMPION_ENTRANCE_4,
                                          Music::CHAMPION_ENTRANCE_5, Music::CHAMPION_ENTRANCE_6};
    for (auto key : entrances) {
        SCOPED_TRACE(std::string(key));
        const auto sound = SoundsList::get().getSoundName(key);
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound, Music::getMusicName(key));
        EXPECT_EQ(sectionOf(*sound), "music");
    }
}

TEST(Music, DictionaryHasOneEntryPerTrack) {
    std::set<std::string_view> keys;
    int wavs = 0;
    int inMusic = 0;
    int inVantor = 0;
    for (const auto& t : Music::MusicDictionary) {
        SCOPED_TRACE(std::string(t.key));
        EXPECT_TRUE(keys.insert(t.key).second) << "keys differ";
        if (t.path.ends_with(".wav")) ++wavs;
        if (t.path.starts_with("sounds/music/corvalon3_vantor/"))
            ++inVantor;
        else if (t.path.starts_with("sounds/music/") && t.path.find('/', 13) == std::string_view::npos)
            ++inMusic;
        // Looks each key up again, so the search must return the row's own path and not that of
        // another row.
        EXPECT_EQ(Music::getMusicName(t.key), std::string(t.path));
    }
    EXPECT_EQ(keys.size(), 36u);
    EXPECT_EQ(inMusic, 21);
    EXPECT_EQ(inVantor, 15);
    EXPECT_EQ(wavs, 2);
    EXPECT_TRUE(Music::getMusicName(Music::HUB_TRACK_1)->ends_with(".wav"));
    EXPECT_TRUE(Music::getMusicName(Music::CHAPTER_THEME)->ends_with(".wav"));
    EXPECT_TRUE(Music::getMusicName(Music::ARENA_TRACK_10)->starts_with("sounds/music/corvalon3_vantor/"));

    engine::LogCapture capture;
    EXPECT_FALSE(Music::getMusicName("no_such_track").has_value());
    EXPECT_TRUE(capture.contains("no_such_track"));
}

TEST(Music, PickListsAreUniformOverTheirTracks) {
    EXPECT_EQ(Music::shopMusicTracks[0], Music::HUB_TRACK_1);
    EXPECT_EQ(Music::shopMusicTracks[2], Music::HUB_TRACK_3);
    EXPECT_EQ(Music::arenaMusicTracks[0], Music::ARENA_TRACK_1);
    EXPECT_EQ(Music::arenaMusicTracks[9], Music::ARENA_TRACK_10);

    // A fixed seed makes the draws repeatable. The three cases draw from one sequence, so changing
    // their order changes the counts each of them sees.
    engine::resetRng(7);
    struct Case { const char* name; std::string_view (*pick)(); std::span<const std::string_view> list; };
    const Case cases[] = {
        {"hub", &Music::getShopMusic, Music::shopMusicTracks},
        {"arena", &Music::getRandomArenaMusic, Music::arenaMusicTracks},
        {"announcer", &Narrator::getIntro, Narrator::Intros},
    };
    constexpr int DRAWS = 6000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string_view, int> seen;
        for (int i = 0; i < DRAWS; ++i) ++seen[c.pick()];
        // Must come before the loop below, because seen[track] there adds an entry of 0 for a
        // track never drawn and would hide its absence from the size.
        EXPECT_EQ(seen.size(), c.list.size()) << "every entry comes up, nothing else does";
        const double expected = static_cast<double>(DRAWS) / static_cast<double>(c.list.size());
        for (auto track : c.list) {
            SCOPED_TRACE(std::string(track));
            // Allows a fifth either way. The six opening lines expect 6000 / 6 = 1000 draws each,
            // so 800 to 1200 pass.
            EXPECT_NEAR(seen[track], expected, expected * 0.2);
        }
    }
}

TEST(Narrator, LinesAreAnnouncerKeys) {
    const std::string_view lines[] = {
        Narrator::ARENA_CHAMPION_DEFEATED, Narrator::DECAPITATON, Narrator::FACETHEARENACHAMPION,
        Narrator::FATALITY, Narrator::PREPAREFORBATTLE, Narrator::GLADIATORSPREPARETOFIGHT,
        Narrator::GLADIATORSWESALUTEYOU, Narrator::PREPARETOFIGHT, Narrator::READYTOFIGHT,
        Narrator::WEWHOAREABOUTTODIE, Narrator::YOUAREVICTORIOUS, Narrator::YOUHAVEBEENDEFEATED,
        Narrator::YOUHAVELOSTTOTHEARENACHAMPION};
    for (auto line : lines) {
        SCOPED_TRACE(std::string(line));
        const auto path = SoundsList::get().getSoundName(line);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(sectionOf(*path), "narrator");
    }
    const std::string_view intros[] = {"PrepareForBattle", "PrepareToFight", "GladiatorsPrepareToFight",
                                       "GladiatorsWeSaluteYou", "ReadyToFight", "WeWhoAreAboutToDie"};
    // The form of std::equal with both ends compares lengths too, so an extra or absent line fails
    // without reading past either list.
    EXPECT_TRUE(std::equal(std::begin(intros), std::end(intros), Narrator::Intros.begin(), Narrator::Intros.end()))
        << "the opening lines, in their order; never a victory, defeat or fatality line";
}

}  // namespace
