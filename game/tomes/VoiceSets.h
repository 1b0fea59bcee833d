#pragma once

// The 42 voice sets: the constant key of each id and the name shown for it. A set's sounds
// are "Voice" + id + "_" + clip kind (+ number), resolved by the sound catalogue.

#include <array>
#include <string>
#include <string_view>

namespace game {

class VoiceSets {
public:
    enum voices : int {
        VOICE_CLASSIC = 0, VOICE_GLADIATOR_1 = 1, VOICE_GLADIATOR_2 = 2, VOICE_BLOB_1 = 3,
        VOICE_BARBARIAN = 4, VOICE_GOBLIN = 5, VOICE_ORC = 6, VOICE_AUTOMATON = 7, VOICE_UNDEAD = 8,
        VOICE_GLADIATOR_3 = 9, VOICE_HEROINE = 10, VOICE_GLADIATOR_4 = 11, VOICE_GLADIATOR_5 = 12,
        VOICE_GLADIATOR_6 = 13, VOICE_MONSTER = 14, VOICE_FLORALISK = 15, VOICE_GOLEM = 16,
        VOICE_HAXXAPOD = 17, VOICE_GLADIATOR_7 = 18, VOICE_GLADIATOR_8 = 19, VOICE_GLADIATOR_9 = 20,
        VOICE_BLOB_2 = 21, VOICE_GLADIATOR_10 = 22, VOICE_STARBOUND_OLD = 23, VOICE_BRUNHILDA = 24,
        VOICE_GODETTE = 25, VOICE_UNDEAD_2 = 26, VOICE_GLADIATOR_11 = 27, VOICE_MONSTER_2 = 28,
        VOICE_GLADIATOR_12 = 29, VOICE_FLORALISK_2 = 30, VOICE_STARBOUND = 31, VOICE_FLORALISK_3 = 32,
        VOICE_HAXXAPOD_2 = 33, VOICE_GOLEM_2 = 34, VOICE_AUTOMATON_2 = 35, VOICE_XANFAR = 36,
        VOICE_AUTOMATON_3 = 37, VOICE_GLADIATOR_13 = 38, VOICE_KLERGISH = 39, VOICE_ZUVIDARAZURU = 40,
        VOICE_AUTOMATON_CLASSIC = 41
    };
    static constexpr int VOICE_SET_COUNT = 42;

    // Display names by id, shown as they stand (not translation keys).
    static const std::array<std::string_view, VOICE_SET_COUNT>& voiceSetNames();
    // The key text of an id ("VOICE_GOLEM"); empty outside 0-41.
    [[nodiscard]] static std::string_view voiceKey(int id);
    // "Voice7_Death2"; number 0 leaves the number out ("Voice40_Grunt").
    [[nodiscard]] static std::string soundKey(int voiceSet, std::string_view clipKind, int number = 0);
};

}  // namespace game
