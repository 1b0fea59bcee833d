#pragma once

// Plays every sound of the game by catalogue key: interface sounds, effects and voices,
// ambience, music tracks and music stings, each on a player of its own on one of four buses.
// Players belong to the service, so a sound started on one screen plays on across a screen
// change until it ends or is stopped. Bus volumes are the settings record's business.

#include "game/globals/SingleInstance.h"
#include "engine/audio/AudioMixer.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class JEXSoundManager : public SingleInstance<JEXSoundManager> {
public:
    struct BusTypes {
        static constexpr std::string_view SE = "SE";    // interface sounds
        static constexpr std::string_view SFX = "SFX";  // effects and voices
        static constexpr std::string_view BGS = "BGS";  // ambience
        static constexpr std::string_view BGM = "BGM";  // music tracks and stings
    };

    // The play operations: `from_position` is accepted and ignored (every sound starts at its
    // beginning); `volume_db` sits on top of the bus; the pitch is held to 0.75..1.5.
    void playUI(std::string_view soundName, double from_position = 0.0, double volume_db = 0.0, double pitch_scale = 1.0);
    void playSFX(std::string_view soundName, double from_position = 0.0, double volume_db = 0.0, double pitch_scale = 1.0);
    void playAmbient(std::string_view soundName, double from_position = 0.0, double volume_db = 0.0, double pitch_scale = 1.0);
    // A sting of the sound catalogue on the music bus; it becomes the current music player.
    void playMusicEvent(std::string_view soundName, double from_position = 0.0, double volume_db = 0.0, double pitch_scale = 1.0);
    // A track of the music catalogue; what already plays on the music bus goes on.
    void playBGMusic(std::string_view soundName, double from_position = 0.0, double volume_db = 0.0, double pitch_scale = 1.0);

    // From 0 dB down to -80 dB, then stopped unless `allowSilent` (it then plays on, unheard).
    void fadeOutMusic(double duration = 0.4, bool allowSilent = false);
    // Back to 0 dB at once, then one decibel up over `duration`: not a ramp from silence.
    void fadeInMusic(double duration = 2.0);
    void pauseBGMusic(bool doPause);
    // Every live music player to pitch 1 / value, unclamped; only while the setting allows it.
    void changeBGMusicPitch(double value);
    void stopAllSounds();
    // What the old service played stops when the world is reset.
    void beforeReset() { stopAllSounds(); }

    std::string currentMusicThemeName;
    // Every player started on each bus, in start order; ended ones are skipped and pruned.
    std::vector<engine::PlayerId> seArray;
    std::vector<engine::PlayerId> sfxArray;
    std::vector<engine::PlayerId> bgsArray;
    std::vector<engine::PlayerId> bgmArray;
    // The latest player on the music bus; the fades act on it alone.
    engine::PlayerId currentBGMStreamPlayer = 0;
    engine::FadeId tweenOut = 0;
    engine::FadeId tweenIn = 0;

private:
    void start(const std::string& path, std::string_view key, std::string_view bus,
               std::vector<engine::PlayerId>& players, double volume_db, double pitch_scale, bool loop);
    // The settings record's music-pitch switch.
    [[nodiscard]] static bool musicPitchAllowed();
};

}  // namespace game
