/*
 * Looks up voice sets by id in two parallel constant tables, one of keys and one of display names,
 * and builds the text keys of their sounds. Both tables have VOICE_SET_COUNT places and use the id
 * as index, so a row moved in one must move in the other and in the enum. Building a sound key
 * reads neither table: it works from the bare number.
 */
#include "game/tomes/VoiceSets.h"

namespace game {

namespace {

// The position is the id: "VOICE_GOLEM" stands at index 16 because the enum gives it 16. A row too
// many does not compile, but a row too few does, leaving an empty text at the end.
constexpr std::array<std::string_view, VoiceSets::VOICE_SET_COUNT> kKeys = {
    "VOICE_CLASSIC", "VOICE_GLADIATOR_1", "VOICE_GLADIATOR_2", "VOICE_BLOB_1", "VOICE_BARBARIAN",
    "VOICE_GOBLIN", "VOICE_ORC", "VOICE_AUTOMATON", "VOICE_UNDEAD", "VOICE_GLADIATOR_3",
    "VOICE_HEROINE", "VOICE_GLADIATOR_4", "VOICE_GLADIATOR_5", "VOICE_GLADIATOR_6", "VOICE_MONSTER",
    "VOICE_FLORALISK", "VOICE_GOLEM", "VOICE_HAXXAPOD", "VOICE_GLADIATOR_7", "VOICE_GLADIATOR_8",
    "VOICE_GLADIATOR_9", "VOICE_BLOB_2", "VOICE_GLADIATOR_10", "VOICE_STARBOUND_OLD",
    "VOICE_BRUNHILDA", "VOICE_GODETTE", "VOICE_UNDEAD_2", "VOICE_GLADIATOR_11", "VOICE_MONSTER_2",
    "VOICE_GLADIATOR_12", "VOICE_FLORALISK_2", "VOICE_STARBOUND", "VOICE_FLORALISK_3",
    "VOICE_HAXXAPOD_2", "VOICE_GOLEM_2", "VOICE_AUTOMATON_2", "VOICE_XANFAR", "VOICE_AUTOMATON_3",
    "VOICE_GLADIATOR_13", "VOICE_KLERGISH", "VOICE_ZUVIDARAZURU", "VOICE_AUTOMATON_CLASSIC",
};

// Performer rows carry the names of the people who recorded them; a roman numeral tells
// apart several sets by one performer, a species word marks a set made for one species.
constexpr std::array<std::string_view, VoiceSets::VOICE_SET_COUNT> kNames = {
    "Classic",                 // 0
    "Aldous Wren I",           // 1
    "Aldous Wren II",          // 2
    "Pip Marlow",              // 3
    "Brannoch I",              // 4
    "Brannoch II",             // 5
    "Brannoch III",            // 6
    "Automaton I",             // 7
    "Undead Aldous",           // 8
    "Corin Vale",              // 9
    "Seraphine Holt",          // 10
    "Tobias Rook",             // 11
    "Milo Fenwick",            // 12
    "Gareth Stone",            // 13
    "Monster",                 // 14
    "Floralisk Aldous",        // 15
    "Golem Aldous",            // 16
    "Haxxapod",                // 17
    "Dorian Ashe I",           // 18
    "Dorian Ashe II",          // 19
    "Kestrel",                 // 20
    "Blibber",                 // 21
    "Rowan Quill",             // 22
    "V",                       // 23
    "Brunhilda",               // 24
    "Godette",                 // 25
    "Undead Morrow",           // 26
    "Ewan Tarry",              // 27
    "Grimbold",                // 28
    "Lucan Drey",              // 29
    "Florimorrow",             // 30
    "Starbound",               // 31
    "Florimorrow II",          // 32
    "Haxxagrimbold",           // 33
    "Golemorrow",              // 34
    "Autogrimbold",            // 35
    "Xanfar",                  // 36
    "Morrowbot",               // 37
    "Silas Brant",             // 38
    "Klerg Grimbold",          // 39
    "ZuvidaRazuru",            // 40
    "Corvalon3 Automaton",     // 41
};

}  // namespace

// The reference is to constant data that lives as long as the program, so callers may keep it.
const std::array<std::string_view, VoiceSets::VOICE_SET_COUNT>& VoiceSets::voiceSetNames() { return kNames; }

std::string_view VoiceSets::voiceKey(int id) {
    // Tested while the id is still signed: the cast below would turn -1 into a huge index.
    if (id < 0 || id >= VOICE_SET_COUNT) return {};
    return kKeys[static_cast<std::size_t>(id)];
}

std::string VoiceSets::soundKey(int voiceSet, std::string_view clipKind, int number) {
    // The set number is not checked against the table, so any number yields a key.
    std::string key = "Voice" + std::to_string(voiceSet) + "_" + std::string(clipKind);
    // Zero and negative numbers add nothing; soundKey(3, "Grunt", 12) gives "Voice3_Grunt12".
    if (number > 0) key += std::to_string(number);
    return key;
}

}  // namespace game
