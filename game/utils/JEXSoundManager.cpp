/*
 * Turns a sound key into a file path, starts it on the audio mixer and remembers the player's id
 * in the list of its bus. The play operations differ in catalogue, bus and list, and meet in
 * start(); a key with no path plays nothing. Pausing and pitch changes go through the whole music
 * list, while the fades act on the newest music player alone. Ids stay listed after their sound
 * ends, so code that walks the music list asks the mixer whether each is alive.
 */
#include "game/utils/JEXSoundManager.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/utils/Music.h"
#include "game/utils/SoundsList.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace game {

namespace {

// These bounds hold for the pitch a sound starts with; changeBGMusicPitch goes past them.
constexpr float MIN_PITCH = 0.75f;
constexpr float MAX_PITCH = 1.5f;
constexpr float SILENT_DB = -80.0f;

// The ambience beds are made to loop; the weather strikes and calls among them play once.
constexpr std::array<std::string_view, 17> LOOPING_SOUNDS = {
    "sounds/ambient/ArenaCrowd.mp3", "sounds/ambient/Blizzard.mp3",  "sounds/ambient/Campfire.mp3",
    "sounds/ambient/Cavern.mp3",     "sounds/ambient/Caves.mp3",     "sounds/ambient/Crickets.mp3",
    "sounds/ambient/Dungeon.mp3",    "sounds/ambient/Fields.mp3",    "sounds/ambient/Forest.mp3",
    "sounds/ambient/HighWind.mp3",   "sounds/ambient/Marsh.mp3",     "sounds/ambient/Plains.mp3",
    "sounds/ambient/Rain.mp3",       "sounds/ambient/Snow.mp3",      "sounds/ambient/Swamp.mp3",
    "sounds/ambient/WindLight.mp3",  "sounds/ambient/WindLowRumble.mp3",
};

// The whole path must match, letter case included; a bed listed here under another spelling would
// play once and end.
bool loops(std::string_view path) {
    return std::find(LOOPING_SOUNDS.begin(), LOOPING_SOUNDS.end(), path) != LOOPING_SOUNDS.end();
}

engine::AudioMixer& mixer() { return engine::AudioMixer::get(); }

}  // namespace

bool JEXSoundManager::musicPitchAllowed() { return GlobalVars::get().settings().doPitchMusic; }

void JEXSoundManager::start(const std::string& path, std::string_view key, std::string_view bus,
                            std::vector<engine::PlayerId>& players, double volume_db, double pitch_scale,
                            bool loop) {
    // Ended players are dropped from this bus's list only when the next sound starts on it, which
    // keeps the list from growing without end.
    std::erase_if(players, [](engine::PlayerId id) { return !mixer().isAlive(id); });
    engine::PlayOptions options;
    options.volumeDb = static_cast<float>(volume_db);
    // A pitch_scale of 2.0 starts at 1.5, and 0.5 at 0.75.
    options.pitch = JEXUtils::minMax(static_cast<float>(pitch_scale), MIN_PITCH, MAX_PITCH);
    options.loop = loop;
    options.tag = std::string(key);
    const engine::PlayerId id = mixer().play(path, bus, options);
    if (id == 0) return;  // missing file: nothing plays
    players.push_back(id);
    // Reached only when a player was really made, so a missing file leaves the fades pointing at
    // the earlier music.
    if (bus == BusTypes::BGM) currentBGMStreamPlayer = id;
}

void JEXSoundManager::playUI(std::string_view soundName, double, double volume_db, double pitch_scale) {
    if (auto path = SoundsList::get().getSoundName(soundName))
        start(*path, soundName, BusTypes::SE, seArray, volume_db, pitch_scale, loops(*path));
}

void JEXSoundManager::playSFX(std::string_view soundName, double, double volume_db, double pitch_scale) {
    if (auto path = SoundsList::get().getSoundName(soundName))
        start(*path, soundName, BusTypes::SFX, sfxArray, volume_db, pitch_scale, loops(*path));
}

void JEXSoundManager::playAmbient(std::string_view soundName, double, double volume_db, double pitch_scale) {
    if (auto path = SoundsList::get().getSoundName(soundName))
        start(*path, soundName, BusTypes::BGS, bgsArray, volume_db, pitch_scale, loops(*path));
}

void JEXSoundManager::playMusicEvent(std::string_view soundName, double, double volume_db, double pitch_scale) {
    if (auto path = SoundsList::get().getSoundName(soundName))
        start(*path, soundName, BusTypes::BGM, bgmArray, volume_db, pitch_scale, loops(*path));
}

void JEXSoundManager::playBGMusic(std::string_view soundName, double, double volume_db, double pitch_scale) {
    // Stored before the lookup, so the name changes even when the catalogue has no such track;
    // stings leave it alone.
    currentMusicThemeName = std::string(soundName);
    // Background tracks are made to loop; they end when faded out or stopped.
    if (auto path = Music::getMusicName(soundName))
        start(*path, soundName, BusTypes::BGM, bgmArray, volume_db, pitch_scale, true);
}

void JEXSoundManager::fadeOutMusic(double duration, bool allowSilent) {
    // Copied, because the stop at the end of the fade runs later. If a new track has become
    // current by then, the callback still stops the one that was faded.
    const engine::PlayerId player = currentBGMStreamPlayer;
    if (!mixer().isAlive(player)) return;
    std::function<void()> onDone;
    if (!allowSilent) onDone = [player] { mixer().stop(player); };
    // Always from 0 dB, whatever the player's volume now: an earlier fade is not cancelled.
    tweenOut = mixer().fadeVolume(player, 0.0f, SILENT_DB, duration, engine::Trans::SINE, engine::Ease::IN,
                                  std::move(onDone));
}

void JEXSoundManager::fadeInMusic(double duration) {
    const engine::PlayerId player = currentBGMStreamPlayer;
    if (!mixer().isAlive(player)) return;
    tweenIn = mixer().fadeVolume(player, 0.0f, 1.0f, duration, engine::Trans::SINE, engine::Ease::IN);
}

void JEXSoundManager::pauseBGMusic(bool doPause) {
    // Takes in every live player on the music bus: stings and tracks still fading out as well as
    // the current one.
    for (engine::PlayerId id : bgmArray)
        if (mixer().isAlive(id)) mixer().setPaused(id, doPause);
}

void JEXSoundManager::changeBGMusicPitch(double value) {
    if (!musicPitchAllowed()) return;
    // The value is a divisor: 2 gives pitch 0.5 and 0.5 gives pitch 2. Zero, negative and
    // non-finite values have no usable inverse and leave the pitch as it was.
    if (!std::isfinite(value) || value <= 0.0) {
        engine::log("Music pitch change ignored: " + std::to_string(value));
        return;
    }
    const auto pitch = static_cast<float>(1.0 / value);
    for (engine::PlayerId id : bgmArray)
        if (mixer().isAlive(id)) mixer().setPitch(id, pitch);
}

void JEXSoundManager::stopAllSounds() {
    // Pointers are listed so that clear() empties the members themselves, not copies.
    // currentBGMStreamPlayer keeps its old id, which the fades test with isAlive before use.
    for (auto* players : {&seArray, &sfxArray, &bgsArray, &bgmArray}) {
        for (engine::PlayerId id : *players) mixer().stop(id);
        players->clear();
    }
    // A pending fade-out would otherwise stop a player that is already gone.
    mixer().cancelFade(tweenOut);
    tweenOut = 0;
}

}  // namespace game
