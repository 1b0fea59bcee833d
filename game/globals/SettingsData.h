#pragma once

// The player's settings and the records that outlive any one save: volumes, display and
// gameplay switches, language, the gladiator identifier counter, boss-rush bests, achievements
// awarded and whether the game was won once. Kept in "Corvalon3Settings.save" in the data
// folder as one array of 44 values read by position (a JSON array). Changes are saved at once,
// except during the first play-through, when only forced saves write.

#include "game/globals/SingleInstance.h"
#include "engine/core/Json.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SettingsData : public SingleInstance<SettingsData> {
public:
    static constexpr int SLOT_COUNT = 44;
    static constexpr std::string_view FILE_NAME = "Corvalon3Settings.save";
    // A few hundred bytes when written; anything near this is not ours.
    static constexpr std::size_t MAX_FILE_BYTES = 1024u * 1024u;

    // --- slots 0 .. 43, in file order; slots 27, 28, 30 and 37 hold no field ---
    double soundVolume = 0.8;    // bus "Master"
    double musicVolume = 0.6;    // bus "BGM"
    double uiVolume = 0.6;       // bus "SE"
    double soundFXVolume = 0.7;  // bus "SFX"
    double ambientVolume = 0.5;  // bus "BGS"
    bool runFullScreen = false;  // a borderless window the size of the screen
    bool doBloom = true;         // always false on mobile builds
    bool doBloodFX = true;
    bool doAnimatedUI = true;
    bool doScreenShake = true;
    bool doShowCharacterAfterEquip = true;
    bool doParticles = true;
    bool hideHelmet = false;
    std::int64_t languageNum = 0;  // position in Languages
    bool useMetricSystem = true;
    bool doChatBlipSounds = false;
    bool firstPlaythrough = true;
    std::int64_t gladiatorIDCount = 1000;  // last gladiator identifier issued
    bool useHiVisCursor = false;
    bool scalableWindow = false;
    bool instantDialogue = false;
    bool showCutscenes = true;
    bool showLoadingScreens = true;
    bool noAutoSave = false;
    bool doPitchMusic = true;
    std::vector<std::string> achievementsArray;
    bool useHiDPI = false;  // always false on mobile builds
    bool useGridInShops = false;
    bool extraHitChanceInfo = true;
    bool bossRushUnlocked = false;
    std::int64_t bossRushBestRound = 0;
    std::int64_t bossRushBestRoundRandom = 0;
    std::string bossRushBestChampion;
    std::string bossRushBestChampionRandom;
    bool useClassicGladiators = false;
    bool useClassicArenas = false;
    bool useClassicShopkeepers = false;
    bool completedGameOnce = false;
    bool useSaganBlobVoices = true;
    bool allowLimbLoss = true;

    // --- file ---
    [[nodiscard]] static std::filesystem::path settingsFilePath();
    // Reads the file if there is one, then sets the locale, the bus volumes and the window mode.
    void loadSettings();
    // Skipped during the first play-through unless forced; false when nothing was written.
    bool saveSettings(bool forceSave = false);
    // The 44 values in slot order, as written.
    [[nodiscard]] engine::Json toArray() const;
    // Takes the slots present; a value of the wrong type or out of range gives the field its
    // initial value, with one console line. Anything other than an array changes nothing.
    void fromArray(const engine::Json& values);
    void resetToDefaults();
    void setFirstPlayThroughComplete();

    // --- volumes, window, cursor ---
    void setMasterSoundVolume(double val);
    void setMusicVolume(double val);
    void setUIVolume(double val);
    void setSoundFXVolume(double val);
    void setAmbientVolume(double val);
    void setFullScreen(bool fs);
    void toggleFullScreen();
    void toggleScalableWindow();
    void toggleHiVisCursor();
    void toggleUseHiDPI();

    // --- switches (each saves) ---
    void toggleBloom();
    void toggleAnimatedUI();
    void toggleBloodFX();
    void toggleScreenShake();
    void toggleChatBlipSounds();
    void togglePitchMusic();
    void toggleParticles();
    void toggleShowCharacterAfterEquip();
    void toggleExtraHitChanceInfo();
    void toggleHideHelmet();
    void toggleUseMetricSystem();
    void toggleInstantDialogue();
    void toggleShowCutscenes();
    void toggleShowLoadingScreens();
    void toggleAutoSave();               // flips noAutoSave
    void toggleUseClassicBackgrounds();  // flips useClassicArenas
    void toggleUseClassicPortraits();    // flips useClassicShopkeepers
    void toggleUseClassicGladiators();
    // These two do not save; the settings panel writes them when it closes.
    void toggleUseSaganBlobVoices();
    void toggleAllowLimbLoss();

    // --- language ---
    // Steps to the next language (0 .. maxLanguages - 1, cycling), sets the locale and saves.
    void setLanguage();
    [[nodiscard]] bool checkEnglishLocale() const;
    [[nodiscard]] bool checkChineseLocale() const;
    [[nodiscard]] std::string_view getLocaleCode() const;

    // --- records ---
    // The next gladiator identifier (1001 on a fresh installation); saves.
    [[nodiscard]] std::int64_t getUniqueGladiatorID();
    void resetGladiatorSaves();
    [[nodiscard]] bool getBossRushUnlocked() const { return bossRushUnlocked; }
    void triggerBossRushUnlocked();
    void doCompletedGame();

    // --- what the engine must know ---
    struct BusVolume {
        std::string_view bus;
        float db;
    };
    // 20 x log10(v) for each bus; 0 is silence (minus infinity).
    [[nodiscard]] static float volumeToDb(double volume);
    [[nodiscard]] std::array<BusVolume, 5> getBusVolumes() const;
    void setSoundManagerVolumes() const;

    struct WindowMode {
        bool borderless = false;
        bool exclusiveFullScreen = false;  // never used
        bool resizable = false;
        bool highDpi = false;
        int width = 0;
        int height = 0;
        bool moveToOrigin = false;  // full screen sits at 0, 0; windowed stays where it is
    };
    // Full screen is one pixel taller than the screen, so the system does not treat the window
    // as exclusive full screen.
    [[nodiscard]] WindowMode getWindowMode(int screenWidth, int screenHeight) const;
    void setOSWindowMode() const;

    // --- safe-area margins (for screens with a notch; no screen asks yet) ---
    struct Margins {
        double top = 0, left = 0, right = 0, bottom = 0;
    };
    struct Area {
        double x = 0, y = 0, width = 0, height = 0;
    };
    Margins margins;
    // At least 25 top, 60 left and right, 10 bottom, raised to the safe area's insets scaled by
    // the safe area's share of the window (only when the window holds the safe area).
    void doAdjustForNotch(double windowWidth, double windowHeight, const Area& safeArea);

private:
    void applyLocale() const;
    [[nodiscard]] bool isMobileBuild() const;
};

}  // namespace game
