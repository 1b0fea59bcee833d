/*
 * Turns a sound's key into a MIDI file held in memory, with the key seeding the random choices.
 * compose sends looping sounds to track and the rest to sting. track picks a mood, sets up the
 * channels and writes a section; sting matches words in the key and runs small helpers that share
 * one root note, one generator and one end tick. Both add notes to a Midi object in any order, and
 * its file method sorts and encodes them. Draws happen in sequence, so adding, removing or moving
 * one can change the notes that follow.
 */
#include "tools/soundgen/Composer.h"

#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace soundgen {

namespace {

constexpr int TICKS = 480;  // per beat
constexpr int DRUMS = 9;    // General MIDI's drum channel

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

struct Event {
    std::uint32_t tick;
    int order;  // note-offs before note-ons at one tick
    std::vector<std::uint8_t> bytes;
};

class Midi {
public:
    // Filed at tick 0 with order 0, so it sorts ahead of the first notes even if called after
    // them, as the Finale sting does with channel 1.
    void program(int channel, int program) { add(0, 0, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(program)}); }
    void volume(int channel, int value) { add(0, 0, {static_cast<std::uint8_t>(0xB0 | channel), 7, static_cast<std::uint8_t>(value)}); }
    // Velocity is kept at 1 or more because MIDI reads a note-on with velocity 0 as a note-off.
    // The length is at least 1 tick: with 0 the note's end would sort before its start and the
    // note would hang.
    void note(int channel, int pitch, std::uint32_t start, std::uint32_t length, int velocity) {
        pitch = std::clamp(pitch, 0, 127);
        add(start, 1, {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(pitch), static_cast<std::uint8_t>(std::clamp(velocity, 1, 127))});
        add(start + std::max<std::uint32_t>(1, length), 0, {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(pitch), 0});
    }
    void bend(int channel, std::uint32_t tick, int value) {  // -8192..8191
        // Shifts the signed value so that 0 becomes the centre, 8192, then sends it as two 7-bit
        // halves, low one first: 1500 becomes 9692, sent as 92 and 75.
        const int v = std::clamp(value + 8192, 0, 16383);
        add(tick, 1, {static_cast<std::uint8_t>(0xE0 | channel), static_cast<std::uint8_t>(v & 0x7F), static_cast<std::uint8_t>(v >> 7)});
    }

    std::vector<std::uint8_t> file(int bpm, std::uint32_t endTick) {
        // The sort is stable, so events with the same tick and order keep the sequence in which
        // they were added. The unsigned delta times below rely on it: with ticks out of order the
        // subtraction would wrap round.
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<std::uint8_t> track;
        const std::uint32_t micros = 60000000u / static_cast<std::uint32_t>(bpm);
        varLen(track, 0);
        track.insert(track.end(), {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(micros >> 16),
                                   static_cast<std::uint8_t>(micros >> 8), static_cast<std::uint8_t>(micros)});
        std::uint32_t now = 0;
        for (const auto& e : events_) {
            varLen(track, e.tick - now);
            now = e.tick;
            track.insert(track.end(), e.bytes.begin(), e.bytes.end());
        }
        // The end marker waits until endTick, so silence at the end counts towards the length;
        // pads, for one, stop 10 ticks before their bar does. If the last event lies beyond
        // endTick, the wait is 0.
        varLen(track, endTick > now ? endTick - now : 0);
        track.insert(track.end(), {0xFF, 0x2F, 0x00});
        // The header holds 6 bytes of data: format 0, one track, then the ticks per beat. The
        // track's size must precede its bytes, which is why the track is built first.
        std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                                         static_cast<std::uint8_t>(TICKS >> 8), static_cast<std::uint8_t>(TICKS & 0xFF),
                                         'M', 'T', 'r', 'k'};
        const auto size = static_cast<std::uint32_t>(track.size());
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(size >> s));
        out.insert(out.end(), track.begin(), track.end());
        return out;
    }

private:
    void add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) { events_.push_back({tick, order, std::move(bytes)}); }
    // Writes 7 bits per byte, highest group first, with the top bit set on every byte but the
    // last. 480 is 3 * 128 + 96, so it becomes 83 60 in hex; 0 still gives one byte. Five bytes
    // are enough for 32 bits.
    static void varLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
        std::array<std::uint8_t, 5> buf{};
        int n = 0;
        buf[n++] = v & 0x7F;
        while ((v >>= 7) != 0) buf[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7F));
        while (n > 0) out.push_back(buf[--n]);
    }
    std::vector<Event> events_;
};

enum class Drums { NONE, LIGHT, BATTLE, MARCH, METAL };

// moodOf fills this from brace lists by position, so moving or inserting a field means changing
// each of those lists too.
struct Mood {
    std::string name;
    int bpm = 100;       // 60e6 / bpm whole, so a bar is a whole number of samples
    int root = 62;       // MIDI note of the key
    bool minor = true;
    int lead = 60, pad = 48, bass = 33, arp = -1;  // General MIDI programs; -1 leaves one out
    Drums drums = Drums::NONE;
    int bars = 16;
    int leadStep = 2;  // melody notes per beat (1, 2 or 4)
};

const std::array<int, 7> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::array<int, 7> MINOR = {0, 2, 3, 5, 7, 8, 10};

// Bars of chords, as scale degrees.
const std::array<std::array<int, 4>, 4> MINOR_PROGRESSIONS = {{{0, 5, 2, 6}, {0, 3, 4, 0}, {0, 5, 3, 4}, {0, 6, 5, 4}}};
const std::array<std::array<int, 4>, 4> MAJOR_PROGRESSIONS = {{{0, 4, 5, 3}, {0, 3, 4, 0}, {0, 5, 3, 4}, {0, 3, 0, 4}}};

// Degrees outside 0 to 6 move by octaves, and the division rounds down for negative ones too. With
// root 60 in major, 9 is octave 1 and index 2, giving 76; -1 is octave -1 and index 6, giving 59.
int degree(const Mood& m, int d) {
    const auto& scale = m.minor ? MINOR : MAJOR;
    const int octave = d >= 0 ? d / 7 : -((-d + 6) / 7);
    const int idx = d - octave * 7;
    return m.root + 12 * octave + scale[static_cast<std::size_t>(idx)];
}

Mood moodOf(std::string_view key, Rng& rng) {
    Mood m;
    const std::array<int, 5> keys = {57, 60, 62, 64, 55};
    m.root = keys[static_cast<std::size_t>(rng.pick(5))];
    if (has(key, "title")) {
        m = {"title", 96, 62, true, 60, 48, 43, -1, Drums::MARCH, 16, 1};
    } else if (has(key, "intro_theme")) {
        m = {"mystery", 80, 57, true, 73, 52, 43, 46, Drums::NONE, 12, 1};
    } else if (has(key, "creation")) {
        m = {"creation", 100, 60, false, 73, 48, 32, 46, Drums::LIGHT, 16, 2};
    } else if (has(key, "chapter")) {
        m = {"chapter", 96, 60, false, 56, 48, 43, -1, Drums::MARCH, 8, 1};
    } else if (has(key, "hub_track")) {
        m = {"hub", 100, m.root, false, 73, 49, 32, 24, Drums::LIGHT, 16, 2};
    } else if (has(key, "champion")) {
        m = {"champion", 80, 52, true, 57, 52, 58, -1, Drums::MARCH, 8, 1};
    } else if (has(key, "level_up") || has(key, "victory")) {
        m = {"triumph", 120, 60, false, 56, 48, 33, -1, Drums::MARCH, has(key, "final") ? 16 : 8, 2};
    } else {  // the arena tracks
        // The fallback for any key not matched above. Values in braces are evaluated from left to
        // right, so the tempo is drawn before the lead instrument.
        m = {"battle", rng.pick(2) == 0 ? 120 : 150, m.root, true, rng.pick(2) == 0 ? 30 : 61, 48, 34, 29, Drums::BATTLE, 16, 2};
    }
    return m;
}

void drumBar(Midi& midi, Drums drums, std::uint32_t bar, Rng& rng) {
    const std::uint32_t b = TICKS;
    switch (drums) {
        case Drums::NONE: return;
        case Drums::LIGHT:
            for (int i = 0; i < 4; ++i) midi.note(DRUMS, i % 2 == 0 ? 36 : 37, bar + b * i, b / 2, 60);
            for (int i = 0; i < 8; ++i) midi.note(DRUMS, 42, bar + b / 2 * i, b / 4, 40);
            return;
        case Drums::MARCH:
            midi.note(DRUMS, 36, bar, b, 90);
            midi.note(DRUMS, 36, bar + 2 * b, b, 80);
            for (int i = 0; i < 4; ++i) midi.note(DRUMS, 38, bar + b * i + b / 2, b / 4, 50 + rng.pick(20));
            midi.note(DRUMS, 49, bar, b, 60);
            return;
        case Drums::BATTLE:
        case Drums::METAL:
            for (int i = 0; i < 4; ++i) {
                midi.note(DRUMS, i % 2 == 0 ? 36 : 38, bar + b * i, b / 2, 100);
                // In BATTLE the draw gives a velocity of 0 or 50. note raises 0 to 1, so the
                // weaker hit is still written, only barely audible.
                midi.note(DRUMS, 36, bar + b * i + b / 2, b / 4, drums == Drums::METAL ? 90 : 50 * (rng.pick(2)));
            }
            for (int i = 0; i < 8; ++i) midi.note(DRUMS, 42, bar + b / 2 * i, b / 4, 55);
            return;
    }
}

// A phrase of melody over one bar: chord tones on strong beats, steps between.
std::vector<int> phrase(const Mood& m, int chord, Rng& rng) {
    std::vector<int> degrees;
    const int notes = 4 * m.leadStep;
    int d = chord + 7 + (rng.pick(3) - 1) * 2;
    for (int i = 0; i < notes; ++i) {
        // On a beat, one draw value in three jumps to the chord's root, third or fifth an octave
        // up. Otherwise the melody moves by one degree at most.
        if (i % m.leadStep == 0 && rng.pick(3) == 0) d = chord + 7 + 2 * rng.pick(3);
        else d += rng.pick(3) - 1;
        d = std::clamp(d, 4, 16);
        degrees.push_back(d);
    }
    return degrees;
}

// The generator comes by value, so two calls given the same one write the same notes, only moved
// by start. track depends on this for its second pass.
void writeSection(Midi& midi, const Mood& m, std::uint32_t start, Rng seedRng) {
    const std::uint32_t bar = 4 * TICKS;
    const bool minor = m.minor;
    const auto& progression = minor ? MINOR_PROGRESSIONS[static_cast<std::size_t>(seedRng.pick(4))]
                                    : MAJOR_PROGRESSIONS[static_cast<std::size_t>(seedRng.pick(4))];
    // Two phrases, A and B, played A A B A: a tune rather than a walk.
    std::array<std::vector<int>, 4> phrases;
    // Both copies begin where the progression draw left off, and the extra step sends b a
    // different way. a makes the two bars of phrase A, b the two of phrase B.
    Rng a = seedRng, b = seedRng;
    b.next();
    for (int i = 0; i < 4; ++i) phrases[static_cast<std::size_t>(i)] = phrase(m, progression[static_cast<std::size_t>(i)], i < 2 ? a : b);
    const std::array<int, 4> form = {0, 0, 1, 0};
    for (int bi = 0; bi < m.bars; ++bi) {
        const std::uint32_t t = start + bar * static_cast<std::uint32_t>(bi);
        const int chord = progression[static_cast<std::size_t>(bi % 4)];
        // Pad: the chord held over the bar.
        for (int k : {0, 2, 4}) midi.note(1, degree(m, chord + k), t, bar - 10, 55);
        // Bass: the root, by beat, or driving eighths in battle.
        const int beats = m.drums == Drums::BATTLE || m.drums == Drums::METAL ? 8 : 4;
        for (int i = 0; i < beats; ++i)
            midi.note(2, degree(m, chord) - 24, t + bar / beats * i, bar / beats - 20, 80);
        if (m.arp >= 0)
            for (int i = 0; i < 8; ++i)
                midi.note(3, degree(m, chord + std::array<int, 4>{0, 2, 4, 7}[static_cast<std::size_t>(i % 4)]),
                          t + TICKS / 2 * i, TICKS / 2, 60);
        // Lead: rests for the first pass of four bars, so each loop opens calmly.
        if (bi >= 4 || m.bars <= 8) {
            const int section = (bi / 4) % 4;
            // A phrase is two bars long and fills its four-bar section twice. Bar 9 lies in
            // section 2, whose form is 1, so it takes entry 1 * 2 + 1 = 3.
            const auto& p = phrases[static_cast<std::size_t>(form[static_cast<std::size_t>(section)] * 2 + (bi % 2))];
            const std::uint32_t step = TICKS / static_cast<std::uint32_t>(m.leadStep);
            // A note on an odd step is left out when the next one has the same degree, which
            // leaves a short rest in place of a repeated note.
            for (std::size_t i = 0; i < p.size(); ++i)
                if (i + 1 == p.size() || p[i] != p[i + 1] || i % 2 == 0)
                    midi.note(0, degree(m, p[i]), t + step * static_cast<std::uint32_t>(i), step - 10, 85 + (i % static_cast<std::size_t>(m.leadStep) == 0 ? 15 : 0));
        }
        drumBar(midi, m.drums, t, seedRng);
    }
}

Composition track(std::string_view key, bool loop) {
    Rng rng(hashText(key));
    const Mood m = moodOf(key, rng);
    Midi midi;
    midi.program(0, m.lead);
    midi.program(1, m.pad);
    midi.program(2, m.bass);
    if (m.arp >= 0) midi.program(3, m.arp);
    midi.volume(0, 100);
    midi.volume(1, 70);
    midi.volume(2, 90);
    midi.volume(3, 70);
    const std::uint32_t length = static_cast<std::uint32_t>(m.bars) * 4 * TICKS;
    const Rng section = rng;
    writeSection(midi, m, 0, section);
    if (loop) writeSection(midi, m, length, section);
    Composition c;
    c.mood = m.name;
    c.loop = loop;
    // For example, 16 bars at 96 beats per minute last 16 * 4 * 60 / 96 = 40 seconds.
    c.loopSeconds = m.bars * 4 * 60.0 / m.bpm;
    c.midi = midi.file(m.bpm, (loop ? 2 : 1) * length);
    return c;
}

// --- stings: short pieces of a few beats ---

Composition sting(std::string_view key) {
    Rng rng(hashText(key));
    Midi midi;
    int bpm = 120;
    // The melodic helpers below set this to the length of what they wrote. drumsUnder does not, so
    // it has to accompany one that does.
    std::uint32_t end = 0;
    const int root = 60 + rng.pick(5);
    auto fanfare = [&](int program, bool minor) {
        midi.program(0, program);
        midi.program(1, 48);
        const std::array<int, 4> up = {0, minor ? 3 : 4, 7, 12};
        for (int i = 0; i < 4; ++i) midi.note(0, root + up[static_cast<std::size_t>(i)], TICKS / 2 * i, TICKS / 2 - 10, 100);
        for (int k : up) midi.note(0, root + k, 2 * TICKS, 2 * TICKS, 110);
        for (int k : up) midi.note(1, root + k - 12, 2 * TICKS, 2 * TICKS, 80);
        end = 4 * TICKS;
    };
    auto guitar = [&](int style) {  // 0 chords, 1 solo, 2 shred, 3 wail
        midi.program(0, 30);
        midi.program(1, 29);
        const int low = root - 12;
        if (style == 0) {
            const std::array<int, 4> chords = {0, 5, 3, 7};
            for (int i = 0; i < 4; ++i)
                for (int k : {0, 7, 12}) midi.note(0, low + chords[static_cast<std::size_t>(rng.pick(4))] * (i > 0) + k, TICKS * i, TICKS - 20, 110);
            end = 4 * TICKS;
        } else if (style == 3) {
            midi.note(0, root + 12, 0, 4 * TICKS, 120);
            // The 32 bends, 60 ticks apart, fill the four beats with a swing of up to 1500 either
            // way. The bend after the loop brings the channel back to its true pitch.
            for (int i = 0; i < 32; ++i) midi.bend(0, TICKS / 8 * i, static_cast<int>(1500 * std::sin(i * 0.8)));
            midi.bend(0, 4 * TICKS, 0);
            end = 4 * TICKS;
        } else {
            const int per = style == 2 ? 8 : 4;
            const std::array<int, 7> scale = {0, 3, 5, 7, 10, 12, 15};
            for (int i = 0; i < 4 * per; ++i)
                midi.note(0, root + scale[static_cast<std::size_t>(style == 2 ? i % 7 : rng.pick(7))], TICKS / per * i, TICKS / per - 5, 105);
            end = 4 * TICKS;
        }
        midi.note(1, low, 0, end, 70);
    };
    auto motif = [&](int program, int beats, bool minor, bool down) {
        midi.program(0, program);
        midi.program(1, 48);
        const auto& scale = minor ? MINOR : MAJOR;
        for (int i = 0; i < beats; ++i) {
            // Wraps after seven notes without changing octave: 8 beats downwards play degrees 0,
            // 6, 5, 4, 3, 2, 1, 0.
            const int idx = down ? (beats - 1 - i) % 7 : i % 7;
            midi.note(0, root + scale[static_cast<std::size_t>(idx)], TICKS * i, TICKS - 10, 95);
        }
        for (int k : {0, minor ? 3 : 4, 7}) midi.note(1, root - 12 + k, 0, TICKS * beats, 70);
        end = static_cast<std::uint32_t>(TICKS * beats);
    };
    auto pad = [&](int program, int beats, bool minor, int velocity) {
        midi.program(0, program);
        for (int k : {0, minor ? 3 : 4, 7, 12}) midi.note(0, root - 12 + k, 0, static_cast<std::uint32_t>(TICKS * beats), velocity);
        end = static_cast<std::uint32_t>(TICKS * beats);
    };
    auto drumsUnder = [&](int beats) {
        for (int i = 0; i < beats; ++i) midi.note(DRUMS, i % 2 == 0 ? 36 : 38, TICKS * i, TICKS / 2, 100);
    };

    // The first match wins. MetalBossRiff and EpicGuitar have to be tested here, before the plain
    // Metal and Guitar further down, which would match them too. Matching is case-sensitive, hence
    // both Victory and victory.
    if (has(key, "PowerChord") || has(key, "MetalBossRiff") || has(key, "EpicGuitar")) guitar(0);
    else if (has(key, "Shred") || has(key, "Virtuoso")) guitar(2);
    else if (has(key, "Wail") || has(key, "Stun")) guitar(3);
    else if (has(key, "Guitar")) guitar(1);
    else if (has(key, "Metal")) {
        guitar(0);
        drumsUnder(4);
    } else if (has(key, "Trumpets") || has(key, "Victory") || has(key, "victory")) fanfare(56 + rng.pick(2) * 5, false);
    else if (has(key, "death")) motif(42, 4, true, true);
    else if (has(key, "quest") || has(key, "Quest")) motif(46, 4, false, false);
    else if (has(key, "Chorus") || has(key, "Brunhilda") || has(key, "Pillars")) pad(52, 6, has(key, "Pillars"), 100);
    else if (has(key, "GladiatorChant") || key == "Corvalon3_Gladiator") {
        pad(53, 4, true, 100);
        drumsUnder(4);
    } else if (has(key, "FatKid")) motif(58, 4, false, false);
    else if (has(key, "MrMuji")) motif(10, 6, false, false);
    else if (has(key, "Scary")) {
        midi.program(0, 44);  // tremolo strings
        for (int k : {0, 1, 6}) midi.note(0, root - 12 + k, 0, 6 * TICKS, 90);
        end = 6 * TICKS;
    } else if (has(key, "beijing")) motif(81, 8, false, true);
    else if (has(key, "Finale")) {
        pad(48, 6, false, 60);
        for (int i = 0; i < 6; ++i) midi.note(1, root + 12, TICKS * i, TICKS, 40 + 14 * i);
        midi.program(1, 60);
    } else if (has(key, "Strings")) pad(48, 4, false, 95);
    else fanfare(56, false);

    Composition c;
    c.mood = "sting";
    c.midi = midi.file(bpm, end);
    return c;
}

}  // namespace

// The folder names may stand anywhere in the path. The exception for ReverseWind applies to the
// last folder only, as the first two return before it is tested.
bool isMusical(std::string_view key, std::string_view path) {
    if (has(path, "sounds/music/Guitars/") || has(path, "sounds/flourishes/")) return true;
    return has(path, "sounds/corvalon3/") && key != "ReverseWind";
}

Composition compose(std::string_view key, bool loop) {
    if (loop) return track(key, true);
    return sting(key);
}

}  // namespace soundgen
