/*
 * Turns a catalogue key and path into a Speech and later shapes the wave that espeak renders from
 * it. speechFor chooses the words and a Style, speak packs both into a Speech, describe flattens
 * that into signature text, and treat processes the spoken wave. Where a voice varies, the choice
 * is drawn from an Rng seeded by a name's hash or from the set number, so it comes out the same on
 * every run. Champion names and quotes sit in one shared map that loadChampionLines fills, so that
 * call has to come before speechFor for them to be used.
 */
#include "tools/soundgen/Voices.h"

#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/VoiceSets.h"

#include "engine/core/Translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace soundgen {

namespace {

struct ChampionLine {
    // English name with its blanks and capitals, since the announcer's text is built from it.
    std::string name;
    // Empty when the translations hold no quote; speechFor then falls back to BOSS_TAUNTS.
    std::string taunt;
};
// By the announcer's key: the English name in lower case without blanks.
std::map<std::string, ChampionLine, std::less<>>& championLines() {
    // Has no lock: it must be filled before other threads could read it. The std::less<>
    // comparator lets speechFor look up a string_view without building a string.
    static std::map<std::string, ChampionLine, std::less<>> lines;
    return lines;
}

// Part of every voice's signature: raise it when treat() changes, so the voices are made again.
constexpr int TREATMENT_VERSION = 3;

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

struct Style {
    std::string variant;
    int pitch = 50;  // espeak's 0..99
    int speed = 160;  // words a minute
    VoiceTreatment after;
};

// The look of a voice set follows its name; numbered gladiators differ by seed.
Style styleOf(int set) {
    const std::string name(game::VoiceSets::voiceKey(set));
    // Draws come in a fixed order: variant, pitch, speed, then two more for the women. An extra
    // draw in between would shift the later ones and change the voices of many sets.
    Rng rng(hashText(name));
    Style s;
    static const std::array<const char*, 8> men = {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"};
    static const std::array<const char*, 5> women = {"f1", "f2", "f3", "f4", "f5"};
    s.variant = men[static_cast<std::size_t>(rng.pick(static_cast<int>(men.size())))];
    // Gives 25 to 59; the speed below gives 140 to 179. Branches further down override only what
    // they name, so the rest keeps these drawn values.
    s.pitch = 25 + rng.pick(35);
    s.speed = 140 + rng.pick(40);
    auto is = [&](std::string_view part) { return has(name, part); };
    // The first matching branch wins, so a name containing two of these words takes the earlier
    // one. A name matching none keeps a drawn male voice and no treatment.
    if (is("HEROINE") || is("BRUNHILDA") || is("GODETTE")) {
        s.variant = women[static_cast<std::size_t>(rng.pick(static_cast<int>(women.size())))];
        s.pitch = 55 + rng.pick(25);
        // The braces fill VoiceTreatment in field order: speed, ringHz, drive, lowpassHz,
        // roomSize, roomWet. Reordering that struct would silently change every voice here.
        if (is("BRUNHILDA")) s.after = {0.9, 0, 0.5, 0, 0.3, 0.2};
        if (is("GODETTE")) s.after = {1.0, 0, 0, 0, 0.7, 0.4};
    } else if (is("BLOB")) {
        s.variant = "croak";
        s.after = {is("_2") ? 0.6 : 0.7, 0, 0.8, 1200, 0.2, 0.2};
    } else if (is("BARBARIAN")) {
        s.variant = "m3";
        s.pitch = 15;
        s.after = {0.9, 0, 1.5, 0, 0, 0};
    } else if (is("GOBLIN")) {
        s.variant = "m4";
        s.pitch = 85;
        s.speed = 200;
        s.after = {1.3, 0, 0.6, 0, 0, 0};
    } else if (is("ORC")) {
        s.variant = "croak";
        s.pitch = 10;
        s.after = {0.8, 0, 2.0, 2500, 0, 0};
    } else if (is("AUTOMATON")) {
        s.variant = is("CLASSIC") ? "klatt3" : "robosoft";
        // Neighbouring sets are spread apart by number: set 7 gets pitch 40 + 1 * 10 = 50 and a
        // ring of 40 + 25 * 3 = 115 Hz.
        s.pitch = 40 + set % 3 * 10;
        s.after = {1.0, 40.0 + 25.0 * (set % 4), 0.3, 0, 0.2, 0.15};
    } else if (is("UNDEAD") || is("XANFAR")) {
        s.variant = "whisper";
        s.pitch = 20;
        s.after = {is("_2") ? 0.75 : 0.85, 0, 0.2, 0, 0.8, 0.5};
    } else if (is("MONSTER")) {
        s.variant = "croak";
        s.pitch = 5;
        s.after = {is("_2") ? 0.55 : 0.65, 0, 2.5, 1800, 0.3, 0.2};
    } else if (is("FLORALISK")) {
        s.variant = "whisperf";
        s.pitch = 60;
        // Speeds cycle through 0.9, 1.0 and 1.1 with the set number.
        s.after = {0.9 + 0.1 * (set % 3), 0, 0.3, 0, 0.3, 0.3};
    } else if (is("GOLEM")) {
        s.variant = "m1";
        s.pitch = 5;
        s.after = {is("_2") ? 0.55 : 0.6, 0, 1.0, 1500, 0.9, 0.4};
    } else if (is("HAXXAPOD")) {
        s.variant = "m7";
        s.pitch = 70;
        s.after = {1.35, is("_2") ? 500.0 : 330.0, 0.5, 0, 0, 0};
    } else if (is("STARBOUND")) {
        s.variant = is("OLD") ? "grandpa" : "m6";
        s.after = {1.0, 0, 0, 3500, 0.4, 0.3};  // over a ship's speaker
    } else if (is("KLERGISH")) {
        s.variant = "Tweaky";
        s.after = {1.2, 0, 0.4, 0, 0, 0};
    } else if (is("ZUVIDARAZURU")) {
        s.variant = "Demonic";
        s.pitch = 30;
        s.after = {0.9, 0, 0.8, 0, 0.6, 0.3};
    }
    return s;
}

// Short cries: each clip number its own, so the sixteen hurts of a set do not repeat.
constexpr std::array<const char*, 15> HURTS = {"ah!", "ugh!", "oof!", "argh!", "ow!", "hngh!", "gah!", "urgh!",
                                                "nngh!", "agh!", "uhh!", "hah!", "eugh!", "ack!", "oh!"};
constexpr std::array<const char*, 3> DEATHS = {"aaaaaarrrgh!", "nooooooo...", "uuuhhhhh..."};
constexpr std::array<const char*, 6> TAUNTS = {"Come and get me!", "Is that all you've got?", "You are nothing!",
                                               "I will crush you!", "Fight me, coward!", "Ha! Too slow!"};
constexpr std::array<const char*, 4> CHEERS = {"Yeah! Victory!", "Glory is mine!", "Hurrah!", "Yes! Yes!"};
// Stock lines for bosses without a quote of their own, picked by the hash of the file's stem.
// Changing the list's length moves most bosses to another line.
constexpr std::array<const char*, 8> BOSS_TAUNTS = {
    "You will kneel before me!", "Your blood will feed the sand!", "None have ever beaten me!",
    "The crowd will cheer your end!", "Run while you still can!", "I have broken better than you!",
    "This arena is my kingdom!", "Your journey ends here!"};

std::string clipText(std::string_view clip, int set) {
    auto number = [&](std::string_view prefix) {
        // Digits must follow the prefix directly, as std::stoi throws when it finds none.
        return std::stoi(std::string(clip.substr(prefix.size())));
    };
    // Offsets by the set number so that sets differ: set 6 with four cheers takes index 2,
    // "Hurrah!".
    const auto pick = [set](auto& list, int n) { return std::string(list[static_cast<std::size_t>((n + set) % static_cast<int>(list.size()))]); };
    if (clip.starts_with("Hurt")) return std::string(HURTS[static_cast<std::size_t>(number("Hurt") - 1) % HURTS.size()]);
    // Clip numbers start at 1 and wrap past the end of the list: Death4 gives index 3 % 3 = 0, the
    // same cry as Death1.
    if (clip.starts_with("Death")) return std::string(DEATHS[static_cast<std::size_t>(number("Death") - 1) % DEATHS.size()]);
    if (clip.starts_with("Rest")) return number("Rest") == 1 ? "phew..." : "haaah...";
    if (clip == "Grunt") return "hmph!";
    if (clip == "Laugh") return "ha ha ha ha!";
    if (clip == "Cheer") return pick(CHEERS, 0);
    if (clip == "Taunt") return pick(TAUNTS, 0);
    // A clip name that matches nothing still gets a cry, so a voice set's clip never falls through
    // to the effects.
    return "hah!";
}

// "we_who_are_about_to_die" -> "We who are about to die!"
std::string sentence(std::string_view stem) {
    std::string out;
    for (char c : stem) out += c == '_' ? ' ' : c;
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values.
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out + "!";
}

// Cuts at the last slash first, so a dot in a folder name cannot be taken for the extension.
// Without a slash or a dot, that part of the cut is skipped.
std::string stemOf(std::string_view path) {
    const auto slash = path.rfind('/');
    std::string_view file = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

Speech speak(const Style& style, std::string text) {
    Speech s;
    // The text is left out here because make() must put the output option between these arguments
    // and the text.
    s.espeakArgs = {"-v", "en+" + style.variant, "-p", std::to_string(style.pitch), "-s", std::to_string(style.speed)};
    s.text = std::move(text);
    s.after = style.after;
    return s;
}

Style announcer() {
    Style s;
    s.variant = "announcer";
    s.pitch = 35;
    s.speed = 135;
    s.after = {0.95, 0, 0.2, 0, 0.8, 0.35};  // the arena's echo
    return s;
}

// Seeded by the stem, so one file name always gives one voice: pitch 5 to 29, speed 130 to 149,
// then played at 0.8, 0.9 or 1.0 times the speed.
Style champion(std::string_view stem) {
    Rng rng(hashText(stem));
    Style s;
    s.variant = rng.pick(2) == 0 ? "m3" : "croak";
    s.pitch = 5 + rng.pick(25);
    s.speed = 130 + rng.pick(20);
    s.after = {0.8 + 0.1 * rng.pick(3), 0, 1.2, 0, 0.5, 0.3};
    return s;
}

}  // namespace

void loadChampionLines(const std::filesystem::path& resources) {
    std::ifstream in(resources / "translations" / "campaign.csv", std::ios::binary);
    // A missing file is no error: the map stays empty and the announcer reads names from file
    // stems instead.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, std::string, std::less<>> english;
    for (const auto& row : engine::parseCsv(text.str()))
        if (row.size() >= 2) english[row[0]] = row[1];
    // Walks the ids from first to last inclusive, which relies on the champions being numbered
    // without other entries between them.
    for (int id = game::TomeOfChampions::THE_FEARFUL_PRISONER; id <= game::TomeOfChampions::ULTRATUS_OMEGA; ++id) {
        const std::string champion(game::TomeOfChampions::getChampionKey(id));
        const auto name = english.find(champion);
        if (name == english.end()) continue;
        // Must be built the way the sound keys are written, or speechFor finds no match: "Iron
        // Bob" becomes "ironbob".
        std::string key;
        for (char c : name->second)
            if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto taunt = english.find(champion + "_TQUOTE");
        championLines()[key] = {name->second, taunt == english.end() ? std::string() : taunt->second};
    }
}

// Checks run from the most specific to the most general: voice set clips by path, known champions,
// other narrator and boss files, then single keys. Moving the general narrator check up would lose
// the champions' translated names.
std::optional<Speech> speechFor(std::string_view key, std::string_view path) {
    if (path.starts_with("sounds/voice_sets/voice")) {
        const auto rest = path.substr(std::string_view("sounds/voice_sets/voice").size());
        // Takes the digits between the prefix and the next slash, so "voice12/" gives set 12.
        const int set = std::stoi(std::string(rest.substr(0, rest.find('/'))));
        // Drops everything up to the first underscore. Without one, npos + 1 wraps to 0 and the
        // whole key is kept.
        const std::string clip(key.substr(key.find('_') + 1));
        return speak(styleOf(set), clipText(clip, set));
    }
    // Strips the six characters of "_taunt", so a champion's introduction and taunt share one map
    // entry.
    const std::string_view base = key.ends_with("_taunt") ? key.substr(0, key.size() - 6) : key;
    if (const auto line = championLines().find(base); line != championLines().end()) {
        if (path.starts_with("sounds/narrator/")) return speak(announcer(), line->second.name + "!");
        if (path.starts_with("sounds/boss_taunts/") && !line->second.taunt.empty())
            return speak(champion(stemOf(path)), line->second.taunt);
    }
    if (path.starts_with("sounds/narrator/")) {
        const std::string stem = stemOf(path);
        if (stem.starts_with("_")) return speak(announcer(), sentence(stem));  // a champion's name
        return speak(announcer(), sentence(stem));
    }
    if (path.starts_with("sounds/boss_taunts/")) {
        const std::string stem = stemOf(path);
        return speak(champion(stem), BOSS_TAUNTS[hashText(stem) % BOSS_TAUNTS.size()]);
    }
    // The few effects that are somebody speaking.
    if (key == "Raaah") {
        Style s = champion("raaah");
        return speak(s, "Raaaaaaah!");
    }
    if (key == "ThisIsZezarir") return speak(announcer(), "This. Is. Zezarir!");
    if (key == "LittleFatKid") {
        Style s = styleOf(game::VoiceSets::VOICE_GOBLIN);
        return speak(s, "Little fat kid!");
    }
    if (key.starts_with("Dialog")) {
        static constexpr std::array<const char*, 3> lines = {"Greetings, traveller.", "What will it be?", "Come back soon."};
        Style s = styleOf(game::VoiceSets::VOICE_GLADIATOR_4);
        return speak(s, lines[static_cast<std::size_t>((key.back() - '1') % 3 + 3) % 3]);
    }
    // plan() takes an empty result to mean the sound is an effect.
    return std::nullopt;
}

// Has to mention every field that affects the sound; one left out could change without the voice
// being made again. std::to_string keeps six decimals, so smaller changes go unnoticed.
std::string describe(const Speech& speech) {
    std::string d = "treatment " + std::to_string(TREATMENT_VERSION) + " espeak-ng";
    for (const auto& a : speech.espeakArgs) d += " " + a;
    const auto& t = speech.after;
    d += " | " + speech.text + " | " + std::to_string(t.speed) + " " + std::to_string(t.ringHz) + " " +
         std::to_string(t.drive) + " " + std::to_string(t.lowpassHz) + " " + std::to_string(t.roomSize) + " " +
         std::to_string(t.roomWet);
    return d;
}

Wave treat(Wave w, const VoiceTreatment& after) {
    // Trim espeak's leading and trailing quiet, so a cry starts when it is played.
    auto loud = [](float x) { return std::abs(x) > 0.01f; };
    const auto first = std::find_if(w.s.begin(), w.s.end(), loud);
    // base() turns the reverse iterator into one past the last loud sample, so the range keeps
    // that sample.
    const auto last = std::find_if(w.s.rbegin(), w.s.rend(), loud).base();
    // When nothing is loud, first is the end and last the beginning, so the test fails and the
    // wave stays as it is.
    if (first < last) w.s = std::vector<float>(first, last);
    // Carries the rate over explicitly, because a Wave starts out at RATE and the spoken wave may
    // have another; a wrong rate would shift pitch and length.
    if (after.speed != 1.0) w = [&] { Wave r = resample(w, after.speed); r.rate = w.rate; return r; }();
    if (after.ringHz > 0) {
        // ringMod works in place, so the plain voice is copied first and then mixed back at half
        // level.
        Wave dry = w;
        ringMod(w, after.ringHz);
        mixInto(w, dry, 0.0, 0.5);
    }
    if (after.drive > 0) drive(w, 1.0 + after.drive);
    if (after.lowpassHz > 0) lowpass(w, after.lowpassHz);
    if (after.roomSize > 0) reverb(w, after.roomSize, after.roomWet);
    // Headroom for the encoder, whose waves overshoot the source's peaks a little.
    normalise(w, 0.7);
    // Runs last, to smooth the cut edges and the end of the room's tail. Fades only lower the
    // level, so the peak set above still holds.
    fadeEnds(w, 0.003, 0.02);
    return w;
}

}  // namespace soundgen
