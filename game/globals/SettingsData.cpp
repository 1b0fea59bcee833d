#include "game/globals/SettingsData.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/render/Renderer.h"
#include "game/globals/GameBuilds.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/tomes/Languages.h"
#include "game/utils/JEXUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <variant>

namespace game {

namespace {

std::unique_ptr<SettingsData>& instance() {
    static std::unique_ptr<SettingsData> settings = std::make_unique<SettingsData>();
    return settings;
}

// Slots that hold no field: what is written there, and nothing is read back.
enum class Reserved { NONE, FALSE_FLAG, ZERO, VERSION };

using Field = std::variant<std::monostate, double SettingsData::*, bool SettingsData::*,
                           std::int64_t SettingsData::*, std::string SettingsData::*,
                           std::vector<std::string> SettingsData::*>;

struct Slot {
    std::string_view name;
    Field field;
    // Accepted range of a whole number; reals are always 0..1.
    std::int64_t lo = 0;
    std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    Reserved reserved = Reserved::NONE;
};

using S = SettingsData;

// File order; the position is the slot number.
const std::array<Slot, SettingsData::SLOT_COUNT>& slots() {
    static const std::array<Slot, SettingsData::SLOT_COUNT> table = {{
        {"soundVolume", &S::soundVolume},
        {"musicVolume", &S::musicVolume},
        {"uiVolume", &S::uiVolume},
        {"soundFXVolume", &S::soundFXVolume},
        {"ambientVolume", &S::ambientVolume},
        {"runFullScreen", &S::runFullScreen},
        {"doBloom", &S::doBloom},
        {"doBloodFX", &S::doBloodFX},
        {"doAnimatedUI", &S::doAnimatedUI},
        {"doScreenShake", &S::doScreenShake},
        {"doShowCharacterAfterEquip", &S::doShowCharacterAfterEquip},
        {"doParticles", &S::doParticles},
        {"hideHelmet", &S::hideHelmet},
        {"languageNum", &S::languageNum, 0, static_cast<std::int64_t>(Languages::languages.size()) - 1},
        {"useMetricSystem", &S::useMetricSystem},
        {"doChatBlipSounds", &S::doChatBlipSounds},
        {"firstPlaythrough", &S::firstPlaythrough},
        {"gladiatorIDCount", &S::gladiatorIDCount},
        {"useHiVisCursor", &S::useHiVisCursor},
        {"scalableWindow", &S::scalableWindow},
        {"instantDialogue", &S::instantDialogue},
        {"showCutscenes", &S::showCutscenes},
        {"showLoadingScreens", &S::showLoadingScreens},
        {"noAutoSave", &S::noAutoSave},
        {"doPitchMusic", &S::doPitchMusic},
        {"achievementsArray", &S::achievementsArray},
        {"useHiDPI", &S::useHiDPI},
        {"reserved27", std::monostate{}, 0, 0, Reserved::FALSE_FLAG},
        {"reserved28", std::monostate{}, 0, 0, Reserved::ZERO},
        {"useGridInShops", &S::useGridInShops},
        {"versionNumber", std::monostate{}, 0, 0, Reserved::VERSION},
        {"extraHitChanceInfo", &S::extraHitChanceInfo},
        {"bossRushUnlocked", &S::bossRushUnlocked},
        {"bossRushBestRound", &S::bossRushBestRound},
        {"bossRushBestRoundRandom", &S::bossRushBestRoundRandom},
        {"bossRushBestChampion", &S::bossRushBestChampion},
        {"bossRushBestChampionRandom", &S::bossRushBestChampionRandom},
        {"reserved37", std::monostate{}, 0, 0, Reserved::FALSE_FLAG},
        {"useClassicGladiators", &S::useClassicGladiators},
        {"useClassicArenas", &S::useClassicArenas},
        {"useClassicShopkeepers", &S::useClassicShopkeepers},
        {"completedGameOnce", &S::completedGameOnce},
        {"useSaganBlobVoices", &S::useSaganBlobVoices},
        {"allowLimbLoss", &S::allowLimbLoss},
    }};
    return table;
}

void warnSlot(std::size_t slot, std::string_view name) {
    engine::log("Settings file: slot " + std::to_string(slot) + " (" + std::string(name) +
                ") has a value of the wrong type or range; its initial value is used");
}

// A whole number, also when written as a real (3.0).
std::optional<std::int64_t> wholeNumber(const engine::Json& v) {
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::trunc(d) == d && std::abs(d) < 9.0e15) return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

// Takes one stored value into its field; false when the value does not fit.
bool takeSlot(SettingsData& s, const Slot& slot, const engine::Json& v) {
    return std::visit(
        [&](auto member) -> bool {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<M, double SettingsData::*>) {
                if (!v.is_number()) return false;
                const double d = v.get<double>();
                if (!(d >= 0.0 && d <= 1.0)) return false;
                s.*member = d;
                return true;
            } else if constexpr (std::is_same_v<M, bool SettingsData::*>) {
                if (!v.is_boolean()) return false;
                s.*member = v.get<bool>();
                return true;
            } else if constexpr (std::is_same_v<M, std::int64_t SettingsData::*>) {
                const auto n = wholeNumber(v);
                if (!n || *n < slot.lo || *n > slot.hi) return false;
                s.*member = *n;
                return true;
            } else if constexpr (std::is_same_v<M, std::string SettingsData::*>) {
                if (!v.is_string()) return false;
                s.*member = v.get<std::string>();
                return true;
            } else {
                if (!v.is_array()) return false;
                std::vector<std::string> texts;
                bool clean = true;
                for (const auto& e : v) {
                    if (e.is_string()) {
                        texts.push_back(e.get<std::string>());
                    } else {
                        clean = false;
                    }
                }
                s.*member = std::move(texts);
                if (!clean) engine::log("Settings file: achievements that are not texts were dropped");
                return true;
            }
        },
        slot.field);
}

void resetSlot(SettingsData& s, const Slot& slot) {
    static const SettingsData initial;
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) s.*member = initial.*member;
        },
        slot.field);
}

engine::Json slotValue(const SettingsData& s, const Slot& slot) {
    switch (slot.reserved) {
        case Reserved::FALSE_FLAG: return false;
        case Reserved::ZERO: return 0;
        case Reserved::VERSION: return GlobalVars::get().versionNumber;
        case Reserved::NONE: break;
    }
    return std::visit(
        [&](auto member) -> engine::Json {
            if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                return nullptr;
            } else {
                return engine::Json(s.*member);
            }
        },
        slot.field);
}

// High-DPI is fixed when the window is made, so that part of the mode waits for the next start.
void applyWindowModeToPlatform(const SettingsData::WindowMode& mode) {
    engine::Renderer* renderer = engine::Renderer::current();
    if (renderer == nullptr) return;
    renderer->setWindowMode(mode.borderless ? engine::WindowMode::BORDERLESS : engine::WindowMode::WINDOWED);
    renderer->setWindowResizable(mode.resizable);
    renderer->setWindowSize(mode.width, mode.height);
    if (mode.moveToOrigin) renderer->setWindowPosition(0, 0);
}

std::pair<int, int> screenSize() {
    int w = GlobalVars::get().stageWidth;
    int h = GlobalVars::get().stageHeight;
    if (engine::Renderer* renderer = engine::Renderer::current()) renderer->displaySize(w, h);
    return {w, h};
}

}  // namespace

SettingsData& SettingsData::get() { return *instance(); }

void SettingsData::reset() { instance() = std::make_unique<SettingsData>(); }

std::filesystem::path SettingsData::settingsFilePath() { return engine::dataDir() / std::string(FILE_NAME); }

engine::Json SettingsData::toArray() const {
    engine::Json values = engine::Json::array();
    for (const auto& slot : slots()) values.push_back(slotValue(*this, slot));
    return values;
}

void SettingsData::fromArray(const engine::Json& values) {
    if (!values.is_array()) {
        engine::log("Settings file does not hold a list of values; initial settings are used");
        return;
    }
    const std::size_t n = std::min<std::size_t>(values.size(), SLOT_COUNT);
    for (std::size_t i = 0; i < n; ++i) {
        const Slot& slot = slots()[i];
        if (slot.reserved != Reserved::NONE) continue;
        if (!takeSlot(*this, slot, values[i])) {
            warnSlot(i, slot.name);
            resetSlot(*this, slot);
        }
    }
}

void SettingsData::loadSettings() {
    const auto path = settingsFilePath();
    // No file is a first run; anything else that cannot be used says what is wrong with it.
    const engine::FileRead file = engine::readRegularFile(path, MAX_FILE_BYTES);
    if (!file && file.fault != engine::FileFault::MISSING) {
        engine::log("Settings file " + path.string() + " " + file.reason + "; initial settings are used");
    } else if (file) {
        const engine::JsonRead parsed = engine::readJson(*file.bytes, MAX_FILE_BYTES);
        if (!parsed) {
            engine::log("Settings file " + path.string() + " is damaged (" + parsed.reason() +
                        "); initial settings are used");
        } else {
            fromArray(*parsed.value);
        }
    }
    applyLocale();
    setSoundManagerVolumes();
    setOSWindowMode();
}

bool SettingsData::saveSettings(bool forceSave) {
    if (firstPlaythrough && !forceSave) return false;
    if (isMobileBuild()) {
        doBloom = false;
        useHiDPI = false;
    }
    // The mobile game-services snapshot of these values has no service behind it here.
    if (!engine::writeFileAtomic(settingsFilePath(), toArray().dump())) {
        engine::log("Saving settings went wrong");
        return false;
    }
    return true;
}

void SettingsData::resetToDefaults() {
    soundVolume = 0.8;
    musicVolume = 0.6;
    uiVolume = 0.8;
    soundFXVolume = 0.5;
    ambientVolume = 0.6;
    runFullScreen = false;
    doBloom = true;
    doBloodFX = true;
    doAnimatedUI = true;
    doScreenShake = true;
    doShowCharacterAfterEquip = true;
    doParticles = true;
    hideHelmet = false;
    languageNum = 0;
    useMetricSystem = true;
    doChatBlipSounds = false;
    firstPlaythrough = true;
    gladiatorIDCount = 1000;
    useHiVisCursor = false;
    scalableWindow = false;
    instantDialogue = false;
    showCutscenes = true;
    showLoadingScreens = false;
    noAutoSave = false;
    doPitchMusic = true;
    useHiDPI = false;
    useGridInShops = false;
    useClassicGladiators = false;
    useClassicArenas = false;
    useClassicShopkeepers = false;
    // Achievements, boss-rush records, extraHitChanceInfo, completedGameOnce, blob voices and
    // limb loss outlive a reset. Locale, volumes and window apply at the next change or start.
    saveSettings(true);
}

void SettingsData::setFirstPlayThroughComplete() {
    firstPlaythrough = false;
    saveSettings();
}

void SettingsData::setMasterSoundVolume(double val) {
    soundVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

void SettingsData::setMusicVolume(double val) {
    musicVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

void SettingsData::setUIVolume(double val) {
    uiVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

void SettingsData::setSoundFXVolume(double val) {
    soundFXVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

void SettingsData::setAmbientVolume(double val) {
    ambientVolume = val;
    setSoundManagerVolumes();
    saveSettings();
}

void SettingsData::setFullScreen(bool fs) {
    runFullScreen = fs;
    setOSWindowMode();
    saveSettings();
}

void SettingsData::toggleFullScreen() { setFullScreen(!runFullScreen); }

void SettingsData::toggleScalableWindow() {
    scalableWindow = !scalableWindow;
    setOSWindowMode();
    saveSettings();
}

void SettingsData::toggleHiVisCursor() {
    useHiVisCursor = !useHiVisCursor;
    GlobalVars::get().toggleHiVisCursor(useHiVisCursor);
    saveSettings();
}

void SettingsData::toggleUseHiDPI() {
    useHiDPI = !useHiDPI;
    setOSWindowMode();
    saveSettings();
}

#define CORVALON3_TOGGLE(method, field) \
    void SettingsData::method() {       \
        field = !field;                 \
        saveSettings();                 \
    }

CORVALON3_TOGGLE(toggleBloom, doBloom)
CORVALON3_TOGGLE(toggleAnimatedUI, doAnimatedUI)
CORVALON3_TOGGLE(toggleBloodFX, doBloodFX)
CORVALON3_TOGGLE(toggleScreenShake, doScreenShake)
CORVALON3_TOGGLE(toggleChatBlipSounds, doChatBlipSounds)
CORVALON3_TOGGLE(togglePitchMusic, doPitchMusic)
CORVALON3_TOGGLE(toggleParticles, doParticles)
CORVALON3_TOGGLE(toggleShowCharacterAfterEquip, doShowCharacterAfterEquip)
CORVALON3_TOGGLE(toggleExtraHitChanceInfo, extraHitChanceInfo)
CORVALON3_TOGGLE(toggleHideHelmet, hideHelmet)
CORVALON3_TOGGLE(toggleUseMetricSystem, useMetricSystem)
CORVALON3_TOGGLE(toggleInstantDialogue, instantDialogue)
CORVALON3_TOGGLE(toggleShowCutscenes, showCutscenes)
CORVALON3_TOGGLE(toggleShowLoadingScreens, showLoadingScreens)
CORVALON3_TOGGLE(toggleAutoSave, noAutoSave)
CORVALON3_TOGGLE(toggleUseClassicBackgrounds, useClassicArenas)
CORVALON3_TOGGLE(toggleUseClassicPortraits, useClassicShopkeepers)
CORVALON3_TOGGLE(toggleUseClassicGladiators, useClassicGladiators)

#undef CORVALON3_TOGGLE

void SettingsData::toggleUseSaganBlobVoices() { useSaganBlobVoices = !useSaganBlobVoices; }

void SettingsData::toggleAllowLimbLoss() { allowLimbLoss = !allowLimbLoss; }

void SettingsData::setLanguage() {
    languageNum = JEXUtils::minMax<std::int64_t>(languageNum + 1, 0, Languages::maxLanguages - 1, true);
    applyLocale();
    saveSettings();
}

std::string_view SettingsData::getLocaleCode() const {
    if (languageNum < 0 || languageNum >= static_cast<std::int64_t>(Languages::languages.size())) {
        return Languages::languages[0];
    }
    return Languages::languages[static_cast<std::size_t>(languageNum)];
}

bool SettingsData::checkEnglishLocale() const { return getLocaleCode() == "en"; }

bool SettingsData::checkChineseLocale() const { return getLocaleCode() == "zh_CN"; }

std::int64_t SettingsData::getUniqueGladiatorID() {
    ++gladiatorIDCount;
    // Deleting all data restarts the counter while the save files stay: never hand out an
    // identifier whose save is still there, or the new gladiator would overwrite it.
    while (engine::fileExists(SaveGamesData::get().getSavePath(gladiatorIDCount))) ++gladiatorIDCount;
    saveSettings();
    return gladiatorIDCount;
}

void SettingsData::resetGladiatorSaves() { gladiatorIDCount = 0; }

void SettingsData::triggerBossRushUnlocked() {
    bossRushUnlocked = true;
    saveSettings();
}

void SettingsData::doCompletedGame() {
    completedGameOnce = true;
    saveSettings();
}

float SettingsData::volumeToDb(double volume) {
    if (volume <= 0.0) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(20.0 * std::log10(volume));
}

std::array<SettingsData::BusVolume, 5> SettingsData::getBusVolumes() const {
    return {{
        {"Master", volumeToDb(soundVolume)},
        {"BGM", volumeToDb(musicVolume)},
        {"SE", volumeToDb(uiVolume)},
        {"SFX", volumeToDb(soundFXVolume)},
        {"BGS", volumeToDb(ambientVolume)},
    }};
}

void SettingsData::setSoundManagerVolumes() const {
    for (const auto& [bus, db] : getBusVolumes()) engine::AudioMixer::get().setBusVolumeDb(bus, db);
}

SettingsData::WindowMode SettingsData::getWindowMode(int screenWidth, int screenHeight) const {
    WindowMode mode;
    mode.borderless = runFullScreen;
    mode.exclusiveFullScreen = false;
    mode.resizable = scalableWindow;
    if (runFullScreen) {
        mode.highDpi = useHiDPI;
        mode.width = screenWidth;
        mode.height = screenHeight + 1;
        mode.moveToOrigin = true;
    } else {
        mode.highDpi = false;
        mode.width = GlobalVars::get().stageWidth;
        mode.height = GlobalVars::get().stageHeight;
    }
    return mode;
}

void SettingsData::setOSWindowMode() const {
    const auto [w, h] = screenSize();
    applyWindowModeToPlatform(getWindowMode(w, h));
    GlobalVars::get().toggleHiVisCursor(useHiVisCursor);
}

void SettingsData::applyLocale() const { engine::translation().setLocale(getLocaleCode()); }

bool SettingsData::isMobileBuild() const { return GameBuilds::isMobile(GlobalVars::get().gameBuild); }

void SettingsData::doAdjustForNotch(double windowWidth, double windowHeight, const Area& safeArea) {
    margins = {25, 60, 60, 10};
    if (windowWidth <= 0 || windowHeight <= 0) return;
    if (windowWidth < safeArea.width || windowHeight < safeArea.height) return;
    const double shareX = safeArea.width / windowWidth;
    const double shareY = safeArea.height / windowHeight;
    margins.top = std::max(margins.top, safeArea.y * shareY);
    margins.left = std::max(margins.left, safeArea.x * shareX);
    margins.right = std::max(margins.right, (windowWidth - safeArea.x - safeArea.width) * shareX);
    margins.bottom = std::max(margins.bottom, (windowHeight - safeArea.y - safeArea.height) * shareY);
}

}  // namespace game
