/*
 * Checks the fixed tables behind the voice sets: ids run from 0 to 41, each with its own key and a
 * display name, and sound keys are put together from the id.
 */
#include "game/tomes/VoiceSets.h"

#include "RulesTestWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(VoiceSets, EveryIdHasOneKeyAndOneName) {
    std::set<std::string_view> keys;
    for (int id = 0; id < VoiceSets::VOICE_SET_COUNT; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(VoiceSets::voiceKey(id).empty());
        EXPECT_FALSE(VoiceSets::voiceSetNames()[static_cast<std::size_t>(id)].empty());
        keys.insert(VoiceSets::voiceKey(id));
    }
    // The set drops duplicates, so 42 entries prove the keys distinct. Names are only checked for
    // being present.
    EXPECT_EQ(keys.size(), 42u);
    EXPECT_EQ(VoiceSets::voiceKey(VoiceSets::VOICE_GOLEM), "VOICE_GOLEM");
    EXPECT_EQ(VoiceSets::voiceSetNames()[41], "Corvalon3 Automaton");
    // The klergish set is named by the klergish homeland and its performer.
    EXPECT_EQ(VoiceSets::voiceSetNames()[39],
              "Klerg " + std::string(VoiceSets::voiceSetNames()[28]));
    EXPECT_TRUE(VoiceSets::voiceKey(42).empty());
}

TEST(VoiceSets, SoundKeys) {
    // The number is appended directly to the sound's name; without one the key ends at the name.
    EXPECT_EQ(VoiceSets::soundKey(7, "Death", 2), "Voice7_Death2");
    EXPECT_EQ(VoiceSets::soundKey(40, "Grunt"), "Voice40_Grunt");
}

TEST(VoiceSets, NoSpeciesOffersTheSilentSet) {
    testing::RulesTestWorld world;
    // Covers species ids 1 to 16; a further species needs a higher bound here.
    for (int s = 1; s <= 16; ++s) {
        const auto r = TomeOfSpecies::get().get_species_data(s);
        for (int v : r.voiceSets) EXPECT_NE(v, VoiceSets::VOICE_STARBOUND_OLD) << s;
        for (int v : r.voiceSetsFemale) EXPECT_NE(v, VoiceSets::VOICE_STARBOUND_OLD) << s;
    }
}

}  // namespace
}  // namespace game
