/*
 * Builds a synthesised sound effect, or a loopable ambience bed, from a key and its catalogue
 * path. classify picks a kind by looking for substrings, build hands that kind to its recipe, and
 * the recipe layers tones and filtered noise into one Wave. makeEffect ties these together and
 * sets the final level, fade and length. One Rng, seeded from the path, is passed by reference
 * through the recipes, so a given path repeats its sound from run to run. Adding, removing or
 * reordering a draw shifts the draws after it and changes whatever is built from them.
 */
#include "tools/soundgen/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace soundgen {

namespace {

// Case-sensitive, and the position does not matter: "fire" is found in "Campfire" but not in
// "FireBall". That is why some words stand in the rule table in both cases.
bool has(std::string_view key, std::string_view part) { return key.find(part) != std::string_view::npos; }

// Equal temperament around note 69 at 440 Hz. Twelve notes up doubles the pitch, so 81 gives 880
// Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// --- building blocks ---

Wave thump(double hz, double seconds, double decay) {
    // The pitch drops from 1.8 times hz to hz over the whole length, which gives the knock at the
    // start: thump(55, ...) slides from 99 Hz to 55 Hz.
    Wave w = tone(seconds, hz * 1.8, hz);
    envelope(w, 0.002, decay);
    return w;
}

// A zero for low or high leaves that filter out, so burst(rng, 0.02, 0.01, 2000, 0) keeps
// everything above about 2000 Hz. The envelope comes last so that it shapes the noise already
// filtered.
Wave burst(Rng& rng, double seconds, double decay, double low, double high) {
    Wave w = noise(seconds, rng);
    if (high > 0) lowpass(w, high);
    if (low > 0) highpass(w, low);
    envelope(w, 0.001, decay);
    return w;
}

// Inharmonic partials: struck metal, bells, bowls.
Wave ring(double hz, double seconds, const std::vector<double>& ratios, double decay) {
    Wave w = silence(seconds);
    double level = 1.0;
    for (double r : ratios) {
        Wave p = tone(seconds, hz * r, hz * r);
        // Higher partials die sooner, as they do in struck metal: a ratio of 4 gets half the decay
        // time of a ratio of 1.
        envelope(p, 0.001, decay / std::sqrt(r));
        mixInto(w, p, 0.0, level);
        // Loudness follows the order of the list, not the pitch: 1, 0.6, 0.36, 0.216 and so on.
        // Put the partial that should dominate first.
        level *= 0.6;
    }
    return w;
}

// Near-whole ratios give a clear pitch, which lets chime and holy play these as notes. The
// fundamental decays over the full length, so it is close to silent when the wave ends.
Wave bell(double hz, double seconds) { return ring(hz, seconds, {1.0, 2.0, 3.01, 4.2}, seconds); }
// Widely spread ratios hide the pitch and read as struck metal. The top partial lies 13.3 times
// above hz, so clang(400, 0.5) reaches 5320 Hz.
Wave clang(double hz, double seconds) { return ring(hz, seconds, {1.0, 2.76, 5.4, 8.93, 13.3}, seconds * 0.8); }

// step is the time between note starts and length is how long each note lasts, so notes overlap
// when length is larger. Two notes with step 0.06 and length 0.18 make 0.24 s. An empty list gives
// an empty wave.
Wave notes(const std::vector<double>& midi, double step, double length, Osc osc, double decay) {
    Wave w;
    for (std::size_t i = 0; i < midi.size(); ++i) {
        Wave n = tone(length, midiHz(midi[i]), midiHz(midi[i]), osc);
        envelope(n, 0.004, decay);
        // w starts empty and mixInto grows it to the end of the latest note.
        mixInto(w, n, step * static_cast<double>(i), 0.7);
    }
    return w;
}

// c0 and c1 are the centre frequencies of the band at the start and the end of the sweep.
Wave swing(Rng& rng, double seconds, double c0, double c1) {
    Wave w = noise(seconds, rng);
    sweepBandpass(w, c0, c1, 2.5);
    // A narrow band keeps only a little of the noise, so the level is restored before the swell
    // below is applied.
    normalise(w, 1.0);
    // Rises then falls: the blade passing the ear.
    for (std::size_t i = 0; i < w.s.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(w.s.size());
        // Squared sine: zero at the first sample, one in the middle and almost zero at the end, so
        // the swing needs no other envelope.
        w.s[i] *= static_cast<float>(std::sin(t * 3.14159) * std::sin(t * 3.14159));
    }
    return w;
}

Wave crackle(Rng& rng, double seconds, double perSecond, double decay) {
    Wave w = silence(seconds);
    // The fraction is dropped: 0.25 s at 60 per second gives 15 pops, and a product below one
    // gives none.
    const int count = static_cast<int>(seconds * perSecond);
    for (int i = 0; i < count; ++i) {
        Wave c = burst(rng, 0.02, decay, 800, 9000);
        // Each pop is 0.02 s long, so the latest start is 0.02 s before the end and the crackle
        // keeps its length. For shorter waves the bound stops at zero.
        mixInto(w, c, rng.range(0.0, std::max(0.0, seconds - 0.02)), rng.range(0.2, 1.0));
    }
    return w;
}

// The noise burst lasts 0.3 s and the thump 0.6 s whatever seconds says, so the result is never
// shorter than 0.6 s. A caller that asks for 0.12 s shortens only the rumble.
Wave explosion(Rng& rng, double seconds) {
    Wave w = rumble(seconds, rng);
    lowpass(w, 900);
    envelope(w, 0.005, seconds * 0.9);
    mixInto(w, burst(rng, 0.3, 0.25, 0, 3000), 0.0, 0.8);
    mixInto(w, thump(55, 0.6, 0.5), 0.0, 0.9);
    // Applied to the sum, not to the layers, so that their peaks are squashed together and the
    // total is held close to full scale.
    drive(w, 2.0);
    return w;
}

// --- recipes by kind ---

Wave click(Rng& rng) {
    // The two ranges do not overlap, so the tick always falls in pitch.
    Wave w = tone(0.06, rng.range(1500, 2400), rng.range(900, 1300));
    envelope(w, 0.0005, 0.04);
    mixInto(w, burst(rng, 0.02, 0.01, 2000, 0), 0.0, 0.5);
    return w;
}

Wave select(Rng& rng, std::string_view key) {
    // Each button family its own interval and timbre.
    const double base = 72 + rng.pick(7);
    // Tested from top to bottom: a key with both "robotics" and "arcane" gets the square wave.
    const Osc osc = has(key, "robotics") || has(key, "warfare") ? Osc::SQUARE
                    : has(key, "arcane")                        ? Osc::TRIANGLE
                                                                : Osc::SINE;
    // The second note is five semitones up for survival and seven for the others, which tells the
    // families apart even where the timbre is the same.
    Wave w = notes({base, base + (has(key, "survival") ? 5.0 : 7.0)}, 0.06, 0.18, osc, 0.15);
    mixInto(w, click(rng), 0.0, 0.4);
    return w;
}

Wave error(Rng& rng) {
    const double base = 50 + rng.pick(4);
    // The higher note comes first, so the pair falls by three semitones, the opposite direction to
    // select.
    Wave w = notes({base + 3, base}, 0.12, 0.22, Osc::SQUARE, 0.25);
    // Takes the edge off the square wave's upper harmonics.
    lowpass(w, 2500);
    return w;
}

Wave chime(Rng& rng, std::string_view key) {
    const double root = 72 + rng.pick(5);
    // A major triad on the root. The tests below either extend it or replace it.
    std::vector<double> n = {root, root + 4, root + 7};
    if (has(key, "achievement") || has(key, "level_up") || has(key, "LocationArrival")) n.push_back(root + 12);
    // This and the next test overwrite the list, so the later match wins: a key with both
    // "achievement" and "clink" plays only the two clink notes.
    if (has(key, "Alert")) n = {root + 7, root + 12};
    if (has(key, "clink")) n = {root + 12, root + 19};
    Wave w;
    // The bells start 0.09 s apart and ring for 0.9 s, so they sound as a spread chord. Four notes
    // take 0.27 + 0.9 = 1.17 s before the reverb adds its tail.
    for (std::size_t i = 0; i < n.size(); ++i) mixInto(w, bell(midiHz(n[i]), 0.9), 0.09 * static_cast<double>(i), 0.6);
    reverb(w, 0.3, 0.3);
    return w;
}

Wave appear(Rng& rng) {
    Wave w = tone(0.7, rng.range(150, 250), rng.range(1200, 2000), Osc::SAW);
    lowpass(w, 3000);
    // The long attack makes it swell in. The decay is counted from the end of the attack, so at
    // 0.7 s it has run for 0.4 of its 0.6 s and the tone is down to a hundredth.
    envelope(w, 0.3, 0.6);
    Wave air = noise(0.7, rng);
    sweepBandpass(air, 400, 5000, 1.5);
    mixInto(w, air, 0.0, 0.5);
    reverb(w, 0.4, 0.3);
    return w;
}

// One recipe for equipping, blocking, damage and breaking: the key sets the size of the metal and
// which layers go on top.
Wave metal(Rng& rng, std::string_view key) {
    const bool broke = has(key, "Broke");
    const bool small = has(key, "Equip");
    // Equipment is pitched higher and rings for less than half as long as armour or a shield.
    Wave w = clang(rng.range(small ? 900 : 350, small ? 1400 : 700), small ? 0.35 : 0.8);
    mixInto(w, burst(rng, 0.05, 0.04, 1500, 0), 0.0, 0.8);
    if (has(key, "Damage") || broke) mixInto(w, thump(90, 0.25, 0.2), 0.0, 0.7);
    // Five smaller pieces fall after the hit, at 0.08, 0.15, 0.22, 0.29 and 0.36 s.
    if (broke)
        for (int i = 0; i < 5; ++i) mixInto(w, clang(rng.range(800, 2000), 0.3), 0.08 + 0.07 * i, 0.4);
    return w;
}

Wave flesh(Rng& rng) {
    Wave w = thump(rng.range(70, 110), 0.3, 0.2);
    Wave wet = burst(rng, 0.25, 0.15, 200, 1800);
    // The wet layer trails the thump by 5 ms, so the impact is heard first.
    mixInto(w, wet, 0.005, 0.8);
    drive(w, 1.5);
    return w;
}

Wave bones(Rng& rng) {
    Wave w = thump(rng.range(90, 130), 0.2, 0.12);
    // Fifteen very short pops right after the thump make the crunch.
    mixInto(w, crackle(rng, 0.25, 60, 0.015), 0.01, 0.9);
    return w;
}

Wave stone(Rng& rng) {
    Wave w = thump(rng.range(50, 80), 0.5, 0.4);
    Wave grit = burst(rng, 0.4, 0.3, 300, 4000);
    mixInto(w, grit, 0.0, 0.6);
    // Far sparser than the bones: ten pops, each with a longer decay, heard as loose grit.
    mixInto(w, crackle(rng, 0.4, 25, 0.03), 0.05, 0.4);
    return w;
}

Wave wood(Rng& rng) {
    // The decay is much shorter than the wave, and this quick damping is what makes a ringing body
    // sound like wood and not metal.
    Wave w = ring(rng.range(180, 320), 0.3, {1.0, 2.3, 4.1}, 0.12);
    mixInto(w, burst(rng, 0.03, 0.02, 500, 5000), 0.0, 0.6);
    return w;
}

Wave goo(Rng& rng, double seconds) {
    Wave w = silence(seconds);
    // Fourteen bubbles a second, rounded down: 0.5 s gives 7 and 1.2 s gives 16.
    const int bubbles = static_cast<int>(seconds * 14);
    for (int i = 0; i < bubbles; ++i) {
        const double f = rng.range(180, 600);
        // The pitch more than doubles within 60 ms, which the ear takes for a bubble bursting.
        Wave b = tone(0.06, f, f * 2.2);
        envelope(b, 0.005, 0.05);
        // seconds must be at least 0.06, the length of one bubble, or the upper bound turns
        // negative.
        mixInto(w, b, rng.range(0.0, seconds - 0.06), rng.range(0.3, 0.8));
    }
    lowpass(w, 2000);
    return w;
}

// The order of the tests matters: "chaingun" and "bolter" return early, and what is left becomes a
// falling zap, with "railgun" and "phaser" only adjusting it.
Wave gun(Rng& rng, std::string_view key) {
    if (has(key, "chaingun")) {
        Wave w;
        // Each shot is really 0.6 s long, because explosion adds its own burst and thump, so the
        // shots overlap heavily. The last starts at 0.63 s and the whole lasts 1.23 s.
        for (int i = 0; i < 10; ++i) mixInto(w, explosion(rng, 0.12), 0.07 * i, 0.7);
        return w;
    }
    if (has(key, "bolter")) return explosion(rng, has(key, "heavy") ? 0.7 : 0.4);
    const double top = rng.range(1800, 3200);
    // The pitch falls to between a fifth and a ninth of its start, for example from 2700 Hz to 300
    // Hz.
    Wave w = tone(has(key, "railgun") ? 0.8 : 0.35, top, top / rng.range(5, 9), has(key, "phaser") ? Osc::SINE : Osc::SQUARE);
    lowpass(w, 6000);
    envelope(w, 0.002, 0.3);
    if (has(key, "railgun")) mixInto(w, burst(rng, 0.8, 0.7, 3000, 0), 0.0, 0.4);
    return w;
}

Wave fire(Rng& rng, double seconds, bool fading) {
    Wave w = noise(seconds, rng);
    lowpass(w, 1200);
    sweepBandpass(w, 300, 900, 0.8);
    normalise(w, 0.8);
    mixInto(w, crackle(rng, seconds, 30, 0.01), 0.0, 0.5);
    // bed passes false: a fade would leave the head and the tail at different levels, and the loop
    // would pulse at each turn.
    if (fading) envelope(w, 0.05, seconds);
    return w;
}

Wave frost(Rng& rng) {
    Wave w;
    // Small high bells 0.04 s apart, close enough to merge into a shimmer.
    for (int i = 0; i < 8; ++i) mixInto(w, bell(rng.range(2000, 4500), 0.5), 0.04 * i, 0.35);
    Wave hiss = burst(rng, 0.8, 0.7, 4000, 0);
    mixInto(w, hiss, 0.0, 0.4);
    reverb(w, 0.5, 0.4);
    return w;
}

Wave lightning(Rng& rng) {
    Wave w = crackle(rng, 0.6, 200, 0.008);
    Wave buzz = tone(0.6, 120, 90, Osc::SAW);
    envelope(buzz, 0.01, 0.5);
    mixInto(w, buzz, 0.0, 0.5);
    // Starts 0.05 s in, so the crack comes before the boom.
    mixInto(w, explosion(rng, 0.5), 0.05, 0.5);
    return w;
}

Wave dark(Rng& rng) {
    Wave w = silence(1.2);
    const double f = rng.range(55, 80);
    // 1.06 lies close enough to 1.0 to beat against it: at 60 Hz the two are 3.6 Hz apart, a slow
    // uneasy throb. All four voices also sink by a fifth of their pitch.
    for (double r : {1.0, 1.06, 1.5, 2.12}) {
        Wave p = tone(1.2, f * r, f * r * 0.8, Osc::SAW);
        // Four voices at a quarter each cannot add up past full scale.
        mixInto(w, p, 0.0, 0.25);
    }
    lowpass(w, 900);
    envelope(w, 0.15, 1.1);
    reverb(w, 0.7, 0.4);
    return w;
}

Wave holy(Rng& rng) {
    const double root = 60 + rng.pick(5);
    Wave w = silence(1.4);
    // A major chord spread over more than an octave, at 0.2 for each of the five voices so that
    // the sum stays within full scale.
    for (double n : {root, root + 4, root + 7, root + 12, root + 16}) {
        Wave p = tone(1.4, midiHz(n), midiHz(n), Osc::TRIANGLE, 5.0, 0.004);
        envelope(p, 0.25, 1.4);
        mixInto(w, p, 0.0, 0.2);
    }
    // Bells two octaves above the root, on random semitones. The last starts at 0.7 s and ends at
    // 1.3 s, inside the 1.4 s chord.
    for (int i = 0; i < 6; ++i) mixInto(w, bell(midiHz(root + 24 + rng.pick(8)), 0.6), 0.1 + 0.12 * i, 0.15);
    reverb(w, 0.7, 0.5);
    return w;
}

Wave arcane(Rng& rng) {
    Wave w = silence(1.0);
    for (int i = 0; i < 4; ++i) {
        const double f = rng.range(400, 1200);
        // Each voice glides to its own target and wavers at its own rate, so the four drift apart
        // and never settle into a chord.
        Wave p = tone(1.0, f, f * rng.range(0.6, 1.8), Osc::SINE, rng.range(4, 9), 0.03);
        envelope(p, 0.1, 0.9);
        mixInto(w, p, 0.0, 0.3);
    }
    reverb(w, 0.5, 0.5);
    return w;
}

// Also the fallback for keys that match no rule, so it has to suit almost anything: a rise
// followed by a hit.
Wave power(Rng& rng) {
    Wave w = tone(0.6, rng.range(80, 120), rng.range(300, 500), Osc::SAW);
    lowpass(w, 1800);
    envelope(w, 0.45, 0.4);
    Wave rise = noise(0.6, rng);
    sweepBandpass(rise, 300, 3000, 1.2);
    mixInto(w, rise, 0.0, 0.4);
    // The swell peaks at 0.45 s and the hit lands just after it, at 0.5 s. Move the two together.
    mixInto(w, thump(70, 0.6, 0.5), 0.5, 0.9);
    mixInto(w, clang(rng.range(300, 500), 0.6), 0.5, 0.3);
    reverb(w, 0.4, 0.3);
    return w;
}

Wave steps(Rng& rng, std::string_view key) {
    const bool massive = has(key, "Massive") || has(key, "Land");
    // "Jump" is tested first, so a jump landing is one heavy step, while other massive walkers get
    // two and ordinary ones four.
    const int count = has(key, "Jump") ? 1 : massive ? 2 : 4;
    Wave w;
    for (int i = 0; i < count; ++i) {
        Wave s = thump(massive ? 45 : rng.range(90, 130), 0.2, massive ? 0.4 : 0.1);
        mixInto(s, burst(rng, 0.08, 0.05, 200, 2500), 0.0, 0.5);
        mixInto(w, s, 0.32 * i, 1.0);
    }
    // A jump without a landing is only air, so the step built above is replaced by a whoosh. Its
    // draws have still advanced rng, and the whoosh depends on them.
    if (has(key, "Jump") && !has(key, "Land")) w = swing(rng, 0.3, 300, 1200);
    if (massive) reverb(w, 0.4, 0.3);
    return w;
}

Wave heartbeat(Rng& rng) {
    Wave w;
    for (int beat = 0; beat < 2; ++beat) {
        // Two beats 0.8 s apart, or 75 a minute. Each is a strong thump and a softer, lower one
        // 0.22 s later.
        mixInto(w, thump(60, 0.15, 0.12), 0.8 * beat, 1.0);
        mixInto(w, thump(50, 0.15, 0.12), 0.8 * beat + 0.22, 0.7);
    }
    lowpass(w, 400);
    (void)rng;
    // Nothing is drawn from rng, so keys of this kind share the same sound.
    return w;
}

Wave mechanism(Rng& rng, std::string_view key) {
    Wave w;
    const int clicks = has(key, "PickLock") ? 6 : 3;
    // The clicks fall at random times within the first half second, and some may coincide.
    for (int i = 0; i < clicks; ++i) mixInto(w, clang(rng.range(1500, 3000), 0.08), rng.range(0.0, 0.5), 0.5);
    if (has(key, "Spike")) {
        Wave scrape = noise(0.3, rng);
        // The scrape rises for spikes coming out and falls when the key says "Down".
        sweepBandpass(scrape, has(key, "Down") ? 3000 : 800, has(key, "Down") ? 800 : 3000, 3.0);
        mixInto(w, scrape, 0.0, 0.7);
        // Starts 0.05 s before the scrape ends, as the stop at the end of the travel.
        mixInto(w, clang(400, 0.5), 0.25, 0.8);
    }
    // Not exclusive with the spike branch: a key with both "Spike" and "Trap" gets the scrape and
    // this closing thump.
    if (has(key, "Lever") || has(key, "Trap")) mixInto(w, thump(80, 0.3, 0.25), 0.45, 0.9);
    return w;
}

Wave creak(Rng& rng, std::string_view key) {
    const double seconds = has(key, "Gate") ? 2.5 : 1.0;
    // Seven wavers a second of 15 percent make the pitch stick and slip like a dry hinge.
    Wave w = tone(seconds, rng.range(90, 140), rng.range(70, 200), Osc::SAW, 7.0, 0.15);
    bandpass(w, 900, 2.0);
    normalise(w, 0.7);
    envelope(w, 0.1, seconds);
    // Added after the envelope, so the rumble keeps its level while the creak dies away.
    if (has(key, "Gate")) mixInto(w, rumble(seconds, rng), 0.0, 0.6);
    // The door comes to rest near the end of the creak. For a 1 s door it lands at 0.85 s and
    // stretches the wave to 1.25 s.
    mixInto(w, thump(70, 0.4, 0.3), seconds * 0.85, 0.8);
    return w;
}

Wave drop(Rng& rng) {
    const double f = rng.range(700, 1100);
    Wave w = tone(0.12, f, f * 2.5);
    envelope(w, 0.002, 0.1);
    // The drop itself is 0.12 s. A size of 0.8 adds a 2.16 s tail, so nearly all of the 2.28 s
    // result is echo.
    reverb(w, 0.8, 0.6);
    return w;
}

Wave coins(Rng& rng) {
    Wave w;
    // Seven short rings crowded at random into 0.35 s, so they spill and do not tick evenly.
    for (int i = 0; i < 7; ++i) mixInto(w, ring(rng.range(2500, 4200), 0.3, {1.0, 2.7, 5.1}, 0.25), rng.range(0.0, 0.35), 0.5);
    return w;
}

Wave potion(Rng& rng, std::string_view key) {
    if (has(key, "Smash")) {
        Wave w = burst(rng, 0.5, 0.4, 3000, 0);
        for (int i = 0; i < 10; ++i) mixInto(w, bell(rng.range(2500, 6000), 0.3), rng.range(0.0, 0.3), 0.3);
        return w;
    }
    if (has(key, "Drink")) {
        Wave w;
        for (int i = 0; i < 4; ++i) {
            // The pitch of each gulp rises, as in a bottle that is emptying.
            Wave g = tone(0.12, rng.range(200, 260), rng.range(400, 500));
            envelope(g, 0.01, 0.1);
            mixInto(w, g, 0.18 * i, 0.8);
        }
        lowpass(w, 1500);
        return w;
    }
    return ring(rng.range(1800, 2600), 0.4, {1.0, 2.4, 4.9}, 0.3);  // glass picked up
}

Wave orb(Rng& rng, std::string_view key) {
    // potion reads its second argument as a key, so this literal picks its breaking-glass branch.
    // Renaming that test would turn a broken orb into a plain clink.
    if (has(key, "Break")) return potion(rng, "Smash");
    if (has(key, "Hit")) return bell(rng.range(900, 1300), 0.5);
    Wave w = tone(0.9, 300, 1500, Osc::TRIANGLE, 8, 0.02);
    envelope(w, 0.5, 0.5);
    reverb(w, 0.5, 0.4);
    return w;
}

Wave fall(Rng& rng, std::string_view key) {
    Wave w = tone(1.6, rng.range(700, 900), 120, has(key, "NonHuman") ? Osc::SAW : Osc::TRIANGLE, 5.0, 0.01);
    lowpass(w, 2500);
    envelope(w, 0.05, 1.6);
    reverb(w, 0.9, 0.5);
    return w;
}

Wave beeps(Rng& rng) {
    Wave w;
    double t = 0.0, gap = 0.35;
    while (t < 2.0) {
        Wave b = tone(0.07, 1800, 1800, Osc::SQUARE);
        envelope(b, 0.001, 0.06);
        mixInto(w, b, t, 0.5);
        t += gap;
        // Every gap is 15 percent shorter than the one before: 0.35, 0.2975, about 0.253 s and so
        // on, down to a floor of 0.06 s. The floor keeps t moving, so the loop ends.
        gap = std::max(0.06, gap * 0.85);
    }
    (void)rng;
    return w;
}

Wave body(Rng& rng, bool burp) {
    const double seconds = rng.range(0.4, 0.9);
    // The deep waver, a fifth of the pitch at 9 to 18 times a second, gives the flutter. burp only
    // moves the pitch and, below, the filter higher.
    Wave w = tone(seconds, burp ? rng.range(90, 130) : rng.range(60, 90), burp ? 70 : 50, Osc::SAW, rng.range(9, 18), 0.2);
    lowpass(w, burp ? 900 : 600);
    mixInto(w, burst(rng, seconds, seconds, 100, 700), 0.0, 0.4);
    envelope(w, 0.02, seconds);
    drive(w, 2.0);
    return w;
}

Wave clucks(Rng& rng) {
    Wave w;
    for (int i = 0; i < 8; ++i) {
        const double f = rng.range(500, 900);
        Wave c = tone(0.09, f, f * 1.6, Osc::SAW);
        bandpass(c, 1200, 1.5);
        envelope(c, 0.005, 0.08);
        mixInto(w, c, rng.range(0.0, 1.2), 0.8);
    }
    return w;
}

// Shared by birds, wolf, crowd and marsh creatures. Only the starting pitch varies by up to 5
// percent; f1 is hit exactly.
Wave call(Rng& rng, double f0, double f1, double seconds, Osc osc, double vibrato) {
    Wave w = tone(seconds, f0 * rng.range(0.95, 1.05), f1, osc, vibrato, 0.03);
    // A fixed resonance a little above the mean pitch acts as a throat: 900 and 700 Hz put it at
    // 960 Hz. A sine has no harmonics for it to colour, so it is left alone.
    if (osc != Osc::SINE) bandpass(w, (f0 + f1) * 0.6, 1.2);
    normalise(w, 0.8);
    envelope(w, seconds * 0.2, seconds);
    return w;
}

Wave stars(Rng& rng) {
    Wave w;
    for (int i = 0; i < 6; ++i) {
        const double f = rng.range(2000, 3200);
        Wave t = tone(0.12, f, f * 1.3, Osc::SINE, 30, 0.05);
        envelope(t, 0.01, 0.1);
        mixInto(w, t, 0.15 * i, 0.5);
    }
    return w;
}

Wave droop(Rng& rng) {
    Wave w = tone(1.0, rng.range(500, 700), rng.range(120, 180), Osc::TRIANGLE, 6, 0.03);
    envelope(w, 0.05, 1.0);
    return w;
}

Wave engineHum(Rng& rng, double seconds, bool rising) {
    // Rising climbs two octaves, 55 to 220 Hz; otherwise the pitch creeps by 3 Hz and sounds
    // steady. There is no envelope, so the level holds to the end.
    Wave w = tone(seconds, 55, rising ? 220 : 58, Osc::SAW, 0.7, 0.01);
    lowpass(w, 700);
    Wave air = rumble(seconds, rng);
    mixInto(w, air, 0.0, 0.4);
    normalise(w, 0.8);
    return w;
}

Wave anvil(Rng& rng) {
    Wave w;
    for (int i = 0; i < 3; ++i) mixInto(w, clang(rng.range(600, 900), 0.7), 0.45 * i, 0.8);
    reverb(w, 0.4, 0.3);
    return w;
}

Wave slide(Rng& rng, bool down) {
    Wave w = tone(0.9, down ? 1600 : 300, down ? 250 : 1600, Osc::SINE, 6, 0.01);
    envelope(w, 0.02, 0.9);
    // The thump comes exactly when the whistle stops, and the wave grows from 0.9 to 1.2 s to hold
    // it.
    mixInto(w, thump(70, 0.3, 0.25), 0.9, down ? 0.9 : 0.0);
    (void)rng;
    return w;
}

Wave reverseSwell(Rng& rng) {
    Wave w = noise(1.6, rng);
    sweepBandpass(w, 200, 2500, 1.0);
    normalise(w, 0.9);
    for (std::size_t i = 0; i < w.s.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(w.s.size());
        // The gain grows with the square of time, a quarter at the midpoint and nearly full at the
        // end, so the sound seems to run backwards and then stops short.
        w.s[i] *= static_cast<float>(t * t);
    }
    return w;
}

Wave thunder(Rng& rng, std::string_view key) {
    const double seconds = has(key, "Roll") ? 5.0 : 3.0;
    Wave w = explosion(rng, seconds);
    if (has(key, "Lightning")) mixInto(w, crackle(rng, 0.3, 300, 0.01), 0.0, 1.0);
    reverb(w, 0.9, 0.4);
    return w;
}

Wave fireworks(Rng& rng) {
    Wave w = silence(6.0);
    for (int i = 0; i < 8; ++i) {
        // Starts stay below 5 s because one rocket takes 1 s: whistle for 0.4 s, boom at 0.4 s,
        // sparks from 0.5 s to 1 s. That fills the 6 s exactly.
        const double t = rng.range(0.0, 5.0);
        mixInto(w, swing(rng, 0.4, 800, 3000), t, 0.3);
        mixInto(w, explosion(rng, 0.6), t + 0.4, 0.5);
        mixInto(w, crackle(rng, 0.5, 80, 0.01), t + 0.5, 0.3);
    }
    return w;
}

Wave bowl(Rng& rng) {
    // The partials at 1.0 and 1.004 nearly coincide, and at 200 Hz they beat 0.8 times a second,
    // the slow wobble of a bowl.
    Wave w = ring(rng.range(180, 240), 4.0, {1.0, 1.004, 2.71, 5.1}, 4.0);
    return w;
}

// --- ambience beds, made to loop ---

Wave windBed(Rng& rng, double seconds, double centre, double q, double gustHz) {
    Wave w = noise(seconds, rng);
    Wave out = silence(seconds);
    // Two bands that swell against each other: gusts without a beat.
    for (int band = 0; band < 2; ++band) {
        // The filters work in place, so each band starts from its own copy of the same noise.
        Wave b = w;
        bandpass(b, centre * (band == 0 ? 1.0 : 1.7), q);
        // The rates differ by a factor of 1.37 and the second band starts half a cycle later, so
        // one tends to swell as the other sinks and the pattern is slow to repeat.
        tremolo(b, gustHz * (band == 0 ? 1.0 : 1.37), 0.7, band * 0.5);
        mixInto(out, b, 0.0, 1.0);
    }
    // Brings each wind to the same peak, so the gain values in bed mean the same for all of them.
    normalise(out, 0.7);
    return out;
}

// Places count separate events at random times. one is called afresh for each, so no two need be
// alike.
Wave scatter(Rng& rng, double seconds, int count, const std::function<Wave(Rng&)>& one, double level) {
    Wave w = silence(seconds);
    for (int i = 0; i < count; ++i) {
        Wave e = one(rng);
        // Events start early enough to finish in time. One longer than the bed starts at zero and
        // is cut off below.
        mixInto(w, e, rng.range(0.0, std::max(0.0, seconds - e.seconds())), level);
    }
    w.s.resize(static_cast<std::size_t>(seconds * RATE));
    return w;
}

// Picks a bed by key. The order of the tests matters: "HighWind" and "WindLowRumble" must come
// before the plain "Wind", which would also match them.
Wave bed(Rng& rng, std::string_view key) {
    constexpr double LEN = 12.0;  // plus the overlap that makeLoop folds back in
    constexpr double OVERLAP = 1.0;
    // Thirteen seconds are made so that twelve remain once the overlap has been folded in.
    const double total = LEN + OVERLAP;
    Wave w;
    if (has(key, "ArenaCrowd")) {
        w = windBed(rng, total, 700, 0.6, 0.25);
        mixInto(w, scatter(rng, total, 14, [](Rng& r) { return call(r, r.range(300, 500), r.range(500, 800), 0.5, Osc::SAW, 6); }, 0.15));
    } else if (has(key, "Blizzard") || has(key, "HighWind")) {
        w = windBed(rng, total, 900, 1.2, 0.2);
    } else if (has(key, "WindLowRumble")) {
        w = rumble(total, rng);
        lowpass(w, 250);
    } else if (has(key, "Wind") || has(key, "Snow")) {
        w = windBed(rng, total, 500, 1.5, 0.12);
        gain(w, 0.6);
    } else if (has(key, "Rain")) {
        w = noise(total, rng);
        highpass(w, 1500);
        lowpass(w, 9000);
        gain(w, 0.3);
        mixInto(w, scatter(rng, total, 120, [](Rng& r) { return burst(r, 0.02, 0.015, 1000, 6000); }, 0.3));
    } else if (has(key, "Campfire")) {
        // false keeps the level constant, which the loop depends on.
        w = fire(rng, total, false);
    } else if (has(key, "Cav") || has(key, "Dungeon")) {
        w = rumble(total, rng);
        lowpass(w, 300);
        gain(w, 0.6);
        mixInto(w, scatter(rng, total, 6, [](Rng& r) { return drop(r); }, 0.4));
    } else if (has(key, "Crickets")) {
        w = silence(total);
        mixInto(w, scatter(rng, total, 60, [](Rng& r) {
            Wave c = tone(0.05, 4500, 4600, Osc::SQUARE);
            // Sixty pulses a second over 0.05 s chop the tone into three chirps.
            tremolo(c, 60, 1.0);
            lowpass(c, 7000);
            envelope(c, 0.005, 0.05);
            (void)r;
            return c;
        }, 0.25));
    } else if (has(key, "Marsh") || has(key, "Swamp")) {
        w = windBed(rng, total, 300, 1.0, 0.1);
        gain(w, 0.3);
        mixInto(w, scatter(rng, total, 18, [](Rng& r) { return call(r, r.range(120, 200), r.range(100, 160), 0.25, Osc::SAW, 20); }, 0.4));
    } else {  // fields, plains, forest: a breeze and birds
        w = windBed(rng, total, 600, 1.5, 0.1);
        gain(w, 0.3);
        mixInto(w, scatter(rng, total, 16, [](Rng& r) { return call(r, r.range(2500, 4000), r.range(3000, 5000), 0.15, Osc::SINE, 25); }, 0.25));
    }
    // Fixes the length before folding, so that the loop comes out at 12 s whatever the layers
    // above did to it.
    w.s.resize(static_cast<std::size_t>(total * RATE), 0.0f);
    normalise(w, 0.6);
    // Last on purpose: the seam is made from finished samples, and a filter or a new layer after
    // it would break the join.
    makeLoop(w, OVERLAP);
    return w;
}

// BED and POWER have no entry in RULES; classify returns them itself when nothing else fits. A new
// kind needs a rule and a case in build.
enum class Kind {
    BED, THUNDER, FIREWORKS, CROWS, HOWL, CLICK, SELECT, ERROR, CHIME, APPEAR, DICE, COINS, POTION,
    ORB, WOOD, METAL, FLESH, BONES, STONE, GOO, SWING, FALL, BEEPS, EXPLOSION, BURP, FART, STEPS,
    HEARTBEAT, MECHANISM, CREAK, DROP, GUN, FIRE, FROST, LIGHTNING, DARK, HOLY, ARCANE, STARS, DROOP,
    CLUCKS, SCREECH, HOOT, BOWL, ENGINE, SLIDE, REVERSE, ANVIL, CROWD, POWER
};

// Both views refer to string literals, so a name taken from a rule stays valid for the whole run.
struct Rule {
    // May leave out a first letter to match either case: "oison" fits both "Poison" and "poison".
    std::string_view part;
    Kind kind;
    std::string_view name;
};

// First match wins, so the narrower parts come first.
constexpr Rule RULES[] = {
    {"ThunderRoll", Kind::THUNDER, "thunder"}, {"Thunder", Kind::THUNDER, "thunder"},
    {"LightningStrike", Kind::THUNDER, "thunder"}, {"Fireworks", Kind::FIREWORKS, "fireworks"},
    {"Crows", Kind::CROWS, "crows"}, {"WolfHowl", Kind::HOWL, "howl"},
    {"button_error", Kind::ERROR, "error"}, {"Dice_bad", Kind::ERROR, "error"},
    {"SpiritBarBad", Kind::ERROR, "error"}, {"SpiritBarStress", Kind::ERROR, "error"},
    {"click", Kind::CLICK, "click"}, {"skill_o", Kind::CLICK, "click"}, {"page_turn", Kind::CLICK, "click"},
    {"add_stat_point", Kind::CLICK, "click"}, {"_select", Kind::SELECT, "select"},
    {"clink", Kind::CHIME, "chime"}, {"achievement", Kind::CHIME, "chime"}, {"level_up", Kind::CHIME, "chime"},
    {"xp_gain", Kind::CHIME, "chime"}, {"Dice_good", Kind::CHIME, "chime"}, {"SpiritBar", Kind::CHIME, "chime"},
    {"LocationArrival", Kind::CHIME, "chime"}, {"Alert", Kind::CHIME, "chime"}, {"Gain", Kind::CHIME, "chime"},
    {"appear", Kind::APPEAR, "appear"}, {"Fight Selector", Kind::APPEAR, "appear"},
    {"DiceRoll", Kind::DICE, "dice"}, {"Coins", Kind::COINS, "coins"}, {"Potion", Kind::POTION, "potion"},
    {"EssenceOrb", Kind::ORB, "orb"}, {"DefendClub", Kind::WOOD, "wood"}, {"DamageWood", Kind::WOOD, "wood"},
    {"DamageBow", Kind::WOOD, "wood"}, {"Defend", Kind::METAL, "metal"}, {"ShieldBlock", Kind::METAL, "metal"},
    {"DamageArmour", Kind::METAL, "metal"}, {"DamageMetal", Kind::METAL, "metal"},
    {"Armour_Broke", Kind::METAL, "metal"}, {"Equip", Kind::METAL, "metal"},
    {"DamageFlesh", Kind::FLESH, "flesh"}, {"ParasiticBite", Kind::FLESH, "flesh"}, {"Decapitate", Kind::FLESH, "flesh"},
    {"DamageBones", Kind::BONES, "bones"}, {"BoneCrunch", Kind::BONES, "bones"},
    {"DamageStone", Kind::STONE, "stone"}, {"RockOfAges", Kind::STONE, "stone"}, {"Colossus", Kind::STONE, "stone"},
    {"DamageJelly", Kind::GOO, "goo"}, {"BubbleUp", Kind::GOO, "goo"}, {"oison", Kind::GOO, "goo"},
    {"Repugnus", Kind::GOO, "goo"}, {"ChasmFall", Kind::FALL, "fall"}, {"Detonating", Kind::BEEPS, "beeps"},
    {"Detonate", Kind::EXPLOSION, "explosion"}, {"rocket", Kind::EXPLOSION, "explosion"},
    {"autocannon", Kind::EXPLOSION, "explosion"}, {"Meteor", Kind::EXPLOSION, "explosion"},
    {"NeutronCollision", Kind::EXPLOSION, "explosion"}, {"Sword", Kind::SWING, "swing"}, {"Axe", Kind::SWING, "swing"},
    {"Club", Kind::SWING, "swing"}, {"Whoosh", Kind::SWING, "swing"}, {"Throw", Kind::SWING, "swing"},
    {"Shove", Kind::SWING, "swing"}, {"Bow1", Kind::SWING, "swing"}, {"Gale", Kind::SWING, "swing"},
    {"Burp", Kind::BURP, "burp"}, {"Fart", Kind::FART, "fart"}, {"FootStep", Kind::STEPS, "steps"},
    {"Footsteps", Kind::STEPS, "steps"}, {"Jump", Kind::STEPS, "steps"}, {"Heartbeat", Kind::HEARTBEAT, "heartbeat"},
    {"Throb", Kind::HEARTBEAT, "heartbeat"}, {"Spike", Kind::MECHANISM, "mechanism"}, {"Trap", Kind::MECHANISM, "mechanism"},
    {"PickLock", Kind::MECHANISM, "mechanism"}, {"UnlockDoor", Kind::MECHANISM, "mechanism"},
    {"Lever", Kind::MECHANISM, "mechanism"}, {"OpenDoor", Kind::CREAK, "creak"}, {"OpenChest", Kind::CREAK, "creak"},
    {"Gate", Kind::CREAK, "creak"}, {"WaterDrop", Kind::DROP, "drop"}, {"ShrineGood", Kind::HOLY, "holy"},
    {"ShrineEvil", Kind::DARK, "dark"}, {"aser", Kind::GUN, "gun"}, {"phaser", Kind::GUN, "gun"},
    {"xenon", Kind::GUN, "gun"}, {"railgun", Kind::GUN, "gun"}, {"bolter", Kind::GUN, "gun"},
    {"chaingun", Kind::GUN, "gun"}, {"flame", Kind::FIRE, "fire"}, {"fire", Kind::FIRE, "fire"},
    {"Fire", Kind::FIRE, "fire"}, {"Immolated", Kind::FIRE, "fire"}, {"Molten", Kind::FIRE, "fire"},
    {"frost", Kind::FROST, "frost"}, {"Frozen", Kind::FROST, "frost"}, {"lightning", Kind::LIGHTNING, "lightning"},
    {"Electrified", Kind::LIGHTNING, "lightning"}, {"death_bolt", Kind::DARK, "dark"}, {"Unholy", Kind::DARK, "dark"},
    {"Necro", Kind::DARK, "dark"}, {"Grave", Kind::DARK, "dark"}, {"Reaper", Kind::DARK, "dark"},
    {"Occult", Kind::DARK, "dark"}, {"Shadow", Kind::DARK, "dark"}, {"Ghost", Kind::DARK, "dark"},
    {"Hex", Kind::DARK, "dark"}, {"UndeadUpset", Kind::DARK, "dark"}, {"Holy", Kind::HOLY, "holy"},
    {"Heal", Kind::HOLY, "holy"}, {"Heaven", Kind::HOLY, "holy"}, {"Cure", Kind::HOLY, "holy"},
    {"Purify", Kind::HOLY, "holy"}, {"spiritual", Kind::HOLY, "holy"}, {"Valour", Kind::HOLY, "holy"},
    {"Knightly", Kind::HOLY, "holy"}, {"Aura", Kind::HOLY, "holy"}, {"Photosynthesis", Kind::HOLY, "holy"},
    {"Aria", Kind::HOLY, "holy"}, {"arcane", Kind::ARCANE, "arcane"}, {"Wild", Kind::ARCANE, "arcane"},
    {"Altered", Kind::ARCANE, "arcane"}, {"Nullify", Kind::ARCANE, "arcane"}, {"Stupify", Kind::ARCANE, "arcane"},
    {"Supragenius", Kind::ARCANE, "arcane"}, {"Teleport", Kind::ARCANE, "arcane"}, {"Portal", Kind::ARCANE, "arcane"},
    {"Wooauw", Kind::ARCANE, "arcane"}, {"Confused", Kind::ARCANE, "arcane"}, {"Immune", Kind::ARCANE, "arcane"},
    {"Enchanter", Kind::ARCANE, "arcane"}, {"Transmute", Kind::ARCANE, "arcane"}, {"Stunned", Kind::STARS, "stars"},
    {"Scared", Kind::DROOP, "droop"}, {"Sluggish", Kind::DROOP, "droop"}, {"Lethargy", Kind::DROOP, "droop"},
    {"Chickens", Kind::CLUCKS, "clucks"}, {"Eagle", Kind::SCREECH, "screech"}, {"OwlHoot", Kind::HOOT, "hoot"},
    {"TibetanHit", Kind::BOWL, "bowl"}, {"Starbound", Kind::ENGINE, "engine"}, {"SillyFall", Kind::SLIDE, "slide"},
    {"ReverseWind", Kind::REVERSE, "reverse"}, {"Armourer", Kind::ANVIL, "anvil"}, {"Weaponsmith", Kind::ANVIL, "anvil"},
    {"Tavern", Kind::CROWD, "crowd"}, {"Training Arena", Kind::CROWD, "crowd"},
};

// name must not be null: it is written on every path.
Kind classify(std::string_view key, std::string_view path, std::string_view* name) {
    if (has(path, "/ambient/")) {
        // For ambience only four kinds may be one-shot sounds. Other matches are passed over, so
        // an ambient "Campfire" becomes a bed although it contains "fire".
        for (const auto& r : RULES)
            if (has(key, r.part) && (r.kind == Kind::THUNDER || r.kind == Kind::FIREWORKS || r.kind == Kind::CROWS ||
                                     r.kind == Kind::HOWL)) {
                *name = r.name;
                return r.kind;
            }
        *name = "bed";
        return Kind::BED;
    }
    // The table order decides here: "DefendClub" is wood, though "Defend" alone is metal and
    // "Club" a swing.
    for (const auto& r : RULES)
        if (has(key, r.part)) {
            *name = r.name;
            return r.kind;
        }
    *name = "power";
    return Kind::POWER;
}

// The kind chooses the recipe, and the key is looked at again inside it for variants such as size,
// length or surface.
Wave build(Kind kind, std::string_view key, Rng& rng) {
    switch (kind) {
        case Kind::BED: return bed(rng, key);
        case Kind::THUNDER: return thunder(rng, key);
        case Kind::FIREWORKS: return fireworks(rng);
        case Kind::CROWS: return scatter(rng, 2.5, 4, [](Rng& r) { return call(r, 900, 700, 0.3, Osc::SAW, 40); }, 0.7);
        case Kind::HOWL: {
            Wave w = call(rng, 350, 700, 3.0, Osc::TRIANGLE, 5);
            reverb(w, 0.9, 0.5);
            return w;
        }
        case Kind::CLICK: return click(rng);
        case Kind::SELECT: return select(rng, key);
        case Kind::ERROR: return error(rng);
        case Kind::CHIME: return chime(rng, key);
        case Kind::APPEAR: return appear(rng);
        // Dice are nine wooden knocks scattered over 0.8 s.
        case Kind::DICE: return scatter(rng, 0.8, 9, [](Rng& r) { return wood(r); }, 0.5);
        case Kind::COINS: return coins(rng);
        case Kind::POTION: return potion(rng, key);
        case Kind::ORB: return orb(rng, key);
        case Kind::WOOD: return wood(rng);
        case Kind::METAL: return metal(rng, key);
        case Kind::FLESH: return flesh(rng);
        case Kind::BONES: return bones(rng);
        case Kind::STONE: return stone(rng);
        case Kind::GOO: return goo(rng, has(key, "cloud") || has(key, "Repugnus") ? 1.2 : 0.5);
        case Kind::SWING: {
            const bool heavy = has(key, "Axe") || has(key, "Club") || has(key, "Power");
            // "Quick" outranks a heavy weapon. A length is drawn from rng only when neither
            // applies.
            const double len = has(key, "Quick") ? 0.18 : heavy ? 0.4 : rng.range(0.22, 0.32);
            return swing(rng, len, heavy ? 250 : 500, heavy ? 1400 : rng.range(2200, 3500));
        }
        case Kind::FALL: return fall(rng, key);
        case Kind::BEEPS: return beeps(rng);
        case Kind::EXPLOSION: return explosion(rng, has(key, "Meteor") ? 2.0 : 1.2);
        case Kind::BURP: return body(rng, true);
        case Kind::FART: return body(rng, false);
        case Kind::STEPS: return steps(rng, key);
        case Kind::HEARTBEAT: return heartbeat(rng);
        case Kind::MECHANISM: return mechanism(rng, key);
        case Kind::CREAK: return creak(rng, key);
        case Kind::DROP: return drop(rng);
        case Kind::GUN: return gun(rng, key);
        case Kind::FIRE: return fire(rng, 1.0, true);
        case Kind::FROST: return frost(rng);
        case Kind::LIGHTNING: return lightning(rng);
        case Kind::DARK: return dark(rng);
        case Kind::HOLY: return holy(rng);
        case Kind::ARCANE: return arcane(rng);
        case Kind::STARS: return stars(rng);
        case Kind::DROOP: return droop(rng);
        case Kind::CLUCKS: return clucks(rng);
        case Kind::SCREECH: return call(rng, 2500, 1500, 0.9, Osc::SAW, 12);
        case Kind::HOOT: {
            Wave w = call(rng, 420, 380, 0.4, Osc::SINE, 4);
            // The second hoot begins 0.15 s after the first one ends and is longer and drops
            // further.
            mixInto(w, call(rng, 420, 360, 0.6, Osc::SINE, 4), 0.55);
            reverb(w, 0.6, 0.4);
            return w;
        }
        case Kind::BOWL: return bowl(rng);
        case Kind::ENGINE: return engineHum(rng, has(key, "Idle") ? 3.0 : 2.5, has(key, "Accelerate"));
        case Kind::SLIDE: return slide(rng, true);
        case Kind::REVERSE: return reverseSwell(rng);
        case Kind::ANVIL: return anvil(rng);
        case Kind::CROWD: {
            Wave w = windBed(rng, 2.5, 700, 0.6, 0.5);
            // Played once and not looped, so the murmur has to fade in and out by itself.
            fadeEnds(w, 0.3, 0.8);
            return w;
        }
        case Kind::POWER: return power(rng);
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    return power(rng);
}

}  // namespace

// Classifies without synthesising, so it is cheap. The result does not depend on the lifetime of
// key or path.
std::string_view effectKind(std::string_view key, std::string_view path) {
    std::string_view name;
    (void)classify(key, path, &name);
    return name;
}

Wave makeEffect(std::string_view key, std::string_view path, bool loop) {
    std::string_view name;
    const Kind kind = classify(key, path, &name);
    // The path is the seed, not the key: numbered siblings differ because their paths do, and
    // moving a file to another path changes its sound.
    Rng rng(hashText(path));
    Wave w = build(kind, key, rng);
    // Beds sit under everything else; the rest is made full scale and set by the caller.
    normalise(w, loop ? 0.5 : 0.8);
    // A short fade keeps the last sample at zero; a loop's seam is already continuous.
    if (!loop) fadeEnds(w, 0.0, std::min(0.01, w.seconds() / 4));
    // Trim the silent tail that reverbs and scatters leave.
    std::size_t end = w.s.size();
    while (end > RATE / 10 && std::abs(w.s[end - 1]) < 1e-4f) --end;
    // Samples below 0.0001 at the end are dropped, but at least a tenth of a second is kept. A
    // loop keeps its full length, because cutting its end would move the seam.
    if (!loop) w.s.resize(end);
    return w;
}

}  // namespace soundgen
