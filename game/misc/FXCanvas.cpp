/*
 * Turns an effect number into something visible on a fighter by looking it up in two constant
 * tables, one for particle bursts and one for the shared sprite sheet, and drives the weather
 * nodes from the arena's data. setupFX has to bind an arena first, because both effect paths
 * return without drawing while that handle is empty. Weather is set up separately by setupWeather,
 * which sets the storm flag that process reads to time the lightning. Most effects start from a
 * body part's global position, converted into the arena's local space and shifted by offsets that
 * depend on the fighter's facing.
 */
#include "game/misc/FXCanvas.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/misc/ParticleScenes.h"
#include "game/misc/SpriteSheetFX.h"
#include "game/misc/TemperatureLayer.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorRect.h"

#include <array>
#include <cmath>
#include <optional>

namespace game {

namespace {

using FX = SpecialFX::effects;

constexpr engine::Vec2 SCREEN{1280, 720};

// --- particle bursts ---

enum class Anchor { HEAD, TORSO, GROIN, CAPE, UPPER_ARM_LEFT, LOWER_ARM_RIGHT, HAND_RIGHT, FOOT_RIGHT, OWN_POSITION };
// PUSH: facing left the stream is thrown left (gravity (-100, 0), speed 1000); WIND: blown
// backwards by gravity (∓500, 20); FALL: rains down from above the fighter.
enum class Motion { NONE, PUSH, WIND, FALL };

// One burst: the scene to instance, the body part it hangs on and how it is thrown. The three
// shifts are added to the part's point: forward is negated for a fighter facing left, while
// leftWhenFacingRight is subtracted only for one facing right. An empty speed or directionX keeps
// what the scene or the motion has set.
struct BurstRow {
    int fx;
    std::string_view scene;
    std::string_view sceneFacingRight;  // empty: the same scene either way
    Anchor anchor;
    float down = 0;
    float forward = 0;
    float leftWhenFacingRight = 0;
    Motion motion = Motion::NONE;
    std::optional<float> speed = std::nullopt;
    std::optional<float> directionX = std::nullopt;  // facing right; mirrored facing left
};

// Built on the first call and shared afterwards. The size is part of the type: a 31st row without
// raising it does not compile, while a size above the number of rows would leave rows at the end
// whose fx is 0.
const std::array<BurstRow, 30>& burstRows() {
    static const std::array<BurstRow, 30> rows = {{
        {FX::SLEEPY_Z, "particles/SleepyZs", {}, Anchor::HEAD},
        {FX::KNIGHTLY_RESOLVE, "particles/KnightlyResolveParticles", {}, Anchor::UPPER_ARM_LEFT},
        {FX::SHADOW_STRIKE, "particles/ShadowStrikeParticles", {}, Anchor::LOWER_ARM_RIGHT},
        {FX::WARRIOR_STRIKE, "particles/WarriorStrikeParticles", {}, Anchor::TORSO},
        {FX::CURE_WOUNDS, "particles/CureWoundsParticles", {}, Anchor::CAPE},
        {FX::ARIA_OF_RESPITE, "particles/AriaOfRestParticles", {}, Anchor::HEAD},
        {FX::HONOURED_SALUTE, "particles/HonouredSaluteParticles", {}, Anchor::HEAD},
        {FX::POISONED, "particles/PoisonedParticles", {}, Anchor::HEAD},
        {FX::NECROTIZED, "particles/NecroticParticles", {}, Anchor::GROIN},
        {FX::GALE, "particles/GaleParticlesLeft", "particles/GaleParticlesRight", Anchor::HAND_RIGHT},
        {FX::COMMAND, "particles/CommandParticles", {}, Anchor::HAND_RIGHT, 0, 0, 0, Motion::PUSH},
        {FX::FARTACUS_CLOUD, "particles/FartacusParticles", {}, Anchor::GROIN, 0, 0, 0, Motion::WIND, -156.0f},
        {FX::MOLTEN_DEATH, "particles/MoltenDeathParticles", {}, Anchor::OWN_POSITION, 0, 0, 0, Motion::FALL},
        {FX::GHOST_STRIKE, "particles/GhostStrikeParticles", {}, Anchor::GROIN},
        {FX::WILD_MAGIC, "particles/WildMagicParticles", {}, Anchor::GROIN},
        {FX::FART, "particles/FartParticles", {}, Anchor::GROIN, 50, 0, 30, Motion::WIND},
        {FX::BURP, "particles/BurpParticles", {}, Anchor::HEAD, 30, 30, 0, Motion::WIND, -56.0f},
        {FX::CALL_OF_THE_SEA, "particles/CallOfTheSeaParticles", {}, Anchor::HAND_RIGHT, 0, 400, 0, Motion::PUSH},
        {FX::MOUNTAIN_AIR, "particles/MountainAirParticles", {}, Anchor::HAND_RIGHT, 0, 0, 0, Motion::PUSH},
        {FX::PHOTOSYNTHESIS, "particles/PhotosynthesisParticles", {}, Anchor::HEAD},
        {FX::BUBBLE_UP, "particles/BubbleUpParticles", {}, Anchor::FOOT_RIGHT, 60},
        {FX::PARASITIC_BITE, "particles/ParasiticBiteParticles", {}, Anchor::HEAD, 0, 0, 0, Motion::NONE, std::nullopt, 4.0f},
        {FX::HOLY_HEAL, "particles/HolyHealParticles", {}, Anchor::GROIN},
        {FX::UNHOLY_HEAL, "particles/UnholyHealParticles", {}, Anchor::CAPE},
        {FX::HOLY_SMITE, "particles/HolySmiteParticles", {}, Anchor::CAPE},
        {FX::UNHOLY_SMITE, "particles/UnholySmiteParticles", {}, Anchor::CAPE},
        {FX::METEOR_SHOWER, "particles/MeteorShowerParticles", {}, Anchor::OWN_POSITION, 0, 0, 0, Motion::FALL},
        {FX::REAPERS_BARGAIN, "particles/ReapersBargainParticles", {}, Anchor::GROIN},
        {FX::HEAVENLY_LIGHT, "particles/HeavenlyLightParticles", {}, Anchor::OWN_POSITION, 0, 0, 0, Motion::FALL},
        // The detonation throws the warrior's strike and plays its own sheet too.
        {FX::DETONATION, "particles/WarriorStrikeParticles", {}, Anchor::TORSO},
    }};
    return rows;
}

// The first matching row wins, so a second row with the same number would never be reached. Null
// tells the callers that the effect has no burst.
const BurstRow* findBurst(std::int64_t fx) {
    for (const BurstRow& r : burstRows())
        if (r.fx == fx) return &r;
    return nullptr;
}

// Null can mean that the row asks for OWN_POSITION or that the rig has no such part; partPoint
// answers both with the fighter's own position.
engine::Sprite* anchorPart(const Gladiator& g, Anchor a) {
    switch (a) {
    case Anchor::HEAD: return g.headNode;
    case Anchor::TORSO: return g.torsoNode;
    case Anchor::GROIN: return g.groinNode;
    case Anchor::CAPE: return g.capeNode;
    case Anchor::UPPER_ARM_LEFT: return g.upperArmLeftNode;
    case Anchor::LOWER_ARM_RIGHT: return g.lowerArmRightNode;
    case Anchor::HAND_RIGHT: return g.handRightNode;
    case Anchor::FOOT_RIGHT: return g.footRightNode;
    case Anchor::OWN_POSITION: return nullptr;
    }
    return nullptr;
}

// A fighter without a gladiator object counts as facing left, so the left-hand scenes and offsets
// are the default.
bool facesLeft(const Gladiator& g) { return !g.myGladiatorObject || g.myGladiatorObject->facingLeft(); }

// A part's point, or the fighter's own when the rig lacks the part.
engine::Vec2 partPoint(const Gladiator& g, const engine::Sprite* part) {
    return part ? part->getGlobalPosition() : g.getGlobalPosition();
}

// Down by up to a third of the part's picture, forward by a quarter to three quarters of it.
engine::Vec2 jitter(const engine::Sprite* part, float forwardSign) {
    // Without a real picture there is no size to measure, so the burst stays exactly on its
    // anchor.
    if (!part || !part->getTexture() || part->getTexture()->isBlank()) return {};
    const engine::Vec2 size = part->getSourceRect().size;
    const auto w = static_cast<double>(size.x), h = static_cast<double>(size.y);
    auto& r = engine::rng();
    // For a picture 100 wide and 60 high the bounds are 0 and 19 downwards (60 * 0.33 = 19.8, cut
    // to 19) and 25 and 75 forwards; facing left, the forward part turns negative.
    const auto down = r.randInt(0, static_cast<std::int64_t>(h * 0.33));
    const auto fwd = r.randInt(static_cast<std::int64_t>(w * 0.25), static_cast<std::int64_t>(w * 0.75));
    return {forwardSign * static_cast<float>(fwd), static_cast<float>(down)};
}

// --- the sprite sheet ---

enum class Base { TORSO, WEAPON, HEAD };

// How the shared sheet is laid over a fighter. up is subtracted from y, since y grows downwards,
// and forward follows the facing. A negative scale mirrors the picture on that axis, so {2, -2}
// doubles it and turns it upside down.
struct SheetRow {
    int fx;
    engine::Vec2 scale;
    Base base = Base::TORSO;
    float up = 0;
    float forward = 0;
};

// A row names only what differs from the defaults: one that ends after its scale sits on the torso
// with no offset. The size has to follow the number of rows, as in the burst table.
const std::array<SheetRow, 37>& sheetRows() {
    static const std::array<SheetRow, 37> rows = {{
        {FX::ARMOUR_SPARKS, {1, 1}},
        {FX::HEAL, {1, 1}},
        {FX::INSPIRED_FLASH, {1, 1}},
        {FX::STRESSED_FLASH, {1, 1}},
        {FX::DUST_BLAST, {1, 1}},
        {FX::HIT_SPARKS, {1, 1}},
        {FX::ELECTRIFIED, {1, 1}},
        {FX::FLEET_FOOT, {1, 1}},
        {FX::MISSED_FLASH, {1, 1}, Base::WEAPON},
        {FX::STUNNED_DOTS, {1, 1}, Base::HEAD},
        {FX::CONFUSED_DOTS, {1, 1}, Base::HEAD},
        {FX::BLUE_SWIPES, {2, -2}, Base::TORSO, 10},
        {FX::BLUE_FLASH, {2, -2}, Base::TORSO, 20, 140},
        {FX::CAST_MISC, {2, -2}, Base::TORSO, 20, 140},
        {FX::FROZEN, {-2.55f, 2.55f}, Base::TORSO, 140, 40},
        {FX::IMMOLATED, {1.5f, 1.5f}, Base::TORSO, 50},
        {FX::SUNDER_ARMOUR, {1.5f, 1.5f}, Base::TORSO, 50},
        {FX::LIGHTNING_BOLT, {1.4f, 1.4f}, Base::TORSO, 140},  // grows with the spell's rank
        {FX::CALL_LIGHTNING, {1, 1}, Base::TORSO, 240, 60},
        {FX::TELEPORT, {2, 2}, Base::TORSO, 50},
        {FX::HASTENED_FLASH, {2, 2}, Base::TORSO, 50},
        {FX::MIGHTY_SMASH, {2, 2}, Base::TORSO, 50},
        {FX::PURIFY, {2, 2}, Base::TORSO, 50},
        {FX::HUMAN_SPIRIT, {2, 2}, Base::TORSO, 50},
        {FX::BOUNDLESS_ENERGY, {2, 2}, Base::TORSO, 60},
        {FX::LITTLE_FAT_KID, {2, 2}, Base::TORSO, 60},
        {FX::SUPRAGENIUS, {2, 2}, Base::TORSO, 60},
        {FX::GREAT_AURA, {2, 2}, Base::TORSO, 60},
        {FX::ULTRA_SMASH, {2, 2}, Base::TORSO, 60},
        {FX::PHALANX, {1, 1}, Base::TORSO, 80},
        {FX::WHIRLWIND, {1.66f, 1.66f}},
        {FX::COLOSSUS, {1, 1}, Base::TORSO, 240},
        {FX::HEX, {1, 1}, Base::TORSO, 120},
        {FX::SLUGGISH, {3, 3}, Base::TORSO, 80},
        {FX::NULLIFY, {3, 3}, Base::TORSO, 80},
        {FX::REQUIEM_OF_STORMS, {2, 2}, Base::TORSO, 120},
        {FX::DETONATION, {6, 6}, Base::TORSO, 50},
    }};
    return rows;
}

// Null when the effect has no sheet, which doVisualFX needs to tell a sheet effect from an unknown
// number.
const SheetRow* findSheetRow(std::int64_t fx) {
    for (const SheetRow& r : sheetRows())
        if (r.fx == fx) return &r;
    return nullptr;
}

// A full-screen flash that costs nothing while it is clear.
class FlashRect : public engine::ColorRect {
public:
    using engine::ColorRect::ColorRect;
    // An alpha of 0.004 is about one step of an 8-bit channel (1 / 255 = 0.0039), so a fainter
    // flash could not be seen anyway. The test reads the modulate, which the flash animation
    // drives, and not the rectangle's own colour, whose alpha stays 1.
    void draw(engine::Canvas& canvas) override {
        if (getModulate().a > 0.004f) engine::ColorRect::draw(canvas);
    }
};

}  // namespace

// Creates all children up front, so that later calls only show, hide, play or move them. The snow
// and lightning rectangles cover the whole screen and therefore have to ignore the mouse, or they
// would catch the clicks meant for what lies under them.
FXCanvas::FXCanvas(std::string name) : engine::CanvasLayer(std::move(name), LAYER) {
    temperature_ = createChild<TemperatureLayer>("TemperatureLayer");
    temperature_->screenSize = SCREEN;
    auto* snow = createChild<engine::ColorRect>("SnowLayer", engine::Color{1, 1, 1, 0.08f});
    snow->setRect({{0, 0}, SCREEN});
    snow->setMouseFilter(engine::MouseFilter::IGNORE);
    snow_ = snow;
    auto* flash = createChild<FlashRect>("LightningRect", engine::Color{0.92f, 0.95f, 1.0f, 1});
    flash->setRect({{0, 0}, SCREEN});
    flash->setMouseFilter(engine::MouseFilter::IGNORE);
    // Starts clear, so making the rectangle visible in a storm shows nothing until the animation
    // raises its alpha.
    flash->setModulate({1, 1, 1, 0});
    lightning_ = flash;
    lightningPlayer_ = flash->createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto anim = std::make_shared<engine::Animation>(0.9);
    // A bright strike, a second flicker, then the light dies away.
    anim->track(".", "modulate:a").add(0, 0.0f).add(0.04, 0.85f).add(0.16, 0.1f).add(0.22, 0.6f).add(0.9, 0.0f);
    lightningPlayer_->addAnimation("LightningFlash", std::move(anim));
    auto* sheet = addChild(std::make_unique<SpriteSheetFX>("SpriteSheetFX"));
    // The lambda captures only the sheet, and the sheet is also the connection's owner:
    // playSpriteSheet moves it into the arena, where it no longer shares this layer's lifetime.
    sheet->animationFinished.connect(sheet, [sheet] {
        sheet->stop();
        sheet->hide();
    });
    // Kept as a handle because the sheet belongs to the arena once it has moved there and can be
    // freed along with it.
    spriteSheetFX = sheet;
    hideWeather();
    setProcess(true);
}

void FXCanvas::ready() {
    // Instanced per request from here on.
    ParticleScenes::preload();
}

// --- binding and weather ---

void FXCanvas::setupFX(engine::Node* arenaNode, engine::Node2D* eSprite, bool isArenaScreen) {
    arena = arenaNode;
    effectsSprite = eSprite;
    isArena = isArenaScreen;
}

// Hides everything first and then builds up in stages. With weather off it stops there; with
// particles disabled in the settings it only fills in the shader parameters; otherwise the weather
// flags, the overlay and the ambience follow.
void FXCanvas::setupWeather(bool on) {
    GlobalVars& gv = GlobalVars::get();
    const GameData* game = gv.gameData.get();
    // Has to come before shadeTemperature and startAmbience, which read arenaData. Without a game
    // the earlier content stays.
    if (game) arenaData = TomeOfArenas::get().getArenaData(game->arenaName);
    weatherOn = on;
    hideWeather();
    // Once the sheet has moved into an arena, this lookup finds nothing and the handle held so far
    // stays in use.
    if (auto* sheet = findChild<SpriteSheetFX>("SpriteSheetFX", false)) spriteSheetFX = sheet;
    if (spriteSheetFX) spriteSheetFX->hide();
    if (!weatherOn) return;
    shadeTemperature();
    if (!gv.settings().doParticles) return;
    const int weather = game ? game->weather : TomeOfTime::FINE;
    // A range test, so it depends on the order of the TomeOfTime constants: whatever is numbered
    // from LIGHT_RAIN to STORM counts as rain. A storm therefore sets both isRaining and isStormy.
    isRaining = weather >= TomeOfTime::LIGHT_RAIN && weather <= TomeOfTime::STORM;
    isStormy = weather == TomeOfTime::STORM;
    isSnowing = weather == TomeOfTime::SNOWSTORM;
    temperature_->show();
    // The intro scene hides only the flash; isStormy stays set there, so process still times the
    // lightning and its thunder is heard.
    lightning_->setVisible(isStormy && gv.currentSceneName != SceneNames::BATTLE_INTRO_SCENE);
    startAmbience();
}

// Starts one sound at most. Rain and snow come before the arena's own ambience, and a champion
// battle with neither of them starts none.
void FXCanvas::startAmbience() {
    auto& sound = JEXSoundManager::get();
    const GameData* game = GlobalVars::get().gameData.get();
    if (isRaining) sound.playAmbient("Rain");
    else if (isSnowing) sound.playAmbient("Blizzard");
    else if (!(game && game->isChampionBattle())) sound.playAmbient(arenaData.ambientFX);
}

// Copies the arena's values into the overlay's material. It does nothing while weatherOn is false,
// so setupWeather sets that flag before calling it.
void FXCanvas::shadeTemperature() {
    if (!weatherOn) return;
    engine::Material& m = *temperature_->getMaterial();
    m.setShaderParam("temperatureRange", static_cast<float>(arenaData.temperatureRangeMax));
    m.setShaderParam("hotColor", colorFromHtml(arenaData.hotColor));
    m.setShaderParam("coldColor", colorFromHtml(arenaData.coldColor));
    m.setShaderParam("heatAmplitude", static_cast<float>(arenaData.heatAmplitude));
    m.setShaderParam("heatPeriod", static_cast<float>(arenaData.heatPeriod));
    m.setShaderParam("heatUpperLimit", static_cast<float>(arenaData.heatUpperLimit));
    m.setShaderParam("coldFXStrength", static_cast<float>(arenaData.coldFXStrength));
}

// Changes visibility only; the weather flags and the lightning counter keep their values.
void FXCanvas::hideWeather() {
    snow_->hide();
    temperature_->hide();
    lightning_->hide();
}

void FXCanvas::doLightningFlash() {
    // The random value is rounded to two decimals: 3.14159 becomes 314.159, then 314, then 3.14.
    lightningPlayer_->play("LightningFlash", -1.0, std::round(engine::rng().randRange(2.0, 8.0) * 100.0) / 100.0);
    // About 19 flashes in 20 come with the roll, the rest with the single thunder.
    JEXSoundManager::get().playAmbient(engine::rng().randReal() < 0.95 ? "ThunderRoll" : "Thunder");
}

void FXCanvas::process(double /*delta*/) {
    if (!isStormy) return;
    // Counts calls and not seconds, so the gap follows the frame rate. At 60 frames a second the
    // first flash comes after 300 calls, or 5 s, and the later gaps of 1500 to 3000 calls last 25
    // to 50 s.
    if (++lightningCounter < lightningMax) return;
    lightningCounter = 0;
    lightningMax = static_cast<int>(engine::rng().randInt(1500, 3000));
    doLightningFlash();
}

// --- effects on a fighter ---

std::string_view FXCanvas::particleSceneFor(std::int64_t fxNum, bool facingLeft) {
    const BurstRow* row = findBurst(fxNum);
    if (!row) return {};
    return facingLeft || row->sceneFacingRight.empty() ? row->scene : row->sceneFacingRight;
}

void FXCanvas::doVisualFX(std::int64_t fxNum, Gladiator* wGladiator, double extraParam) {
    // With particles disabled or no fighter given, the request is dropped without a log line.
    if (!GlobalVars::get().settings().doParticles || wGladiator == nullptr) return;
    whichGladiator = wGladiator;
    // Tested first because DETONATION stands in both tables: the plain lookups below would stop at
    // its burst and never play its sheet.
    if (fxNum == FX::DETONATION) {
        spawnBurst(fxNum, *wGladiator);
        playSpriteSheet(fxNum, *wGladiator, extraParam);
    } else if (findBurst(fxNum)) {
        spawnBurst(fxNum, *wGladiator);
    } else if (findSheetRow(fxNum)) {
        playSpriteSheet(fxNum, *wGladiator, extraParam);
    } else {
        engine::log("No visual effect number " + std::to_string(fxNum));
    }
}

engine::Vec2 FXCanvas::toArena(engine::Vec2 canvasPoint) const {
    // The arena is held as a plain node, so the cast finds out whether it has a local space at
    // all. If it has none, or no arena is bound, the point passes through unchanged.
    if (auto* item = dynamic_cast<engine::CanvasItem*>(arena.get())) return item->toLocal(canvasPoint);
    return canvasPoint;
}

// Instances the scene, finds its point, applies the motion and then the row's own values, and
// finally hands the burst to the arena.
void FXCanvas::spawnBurst(std::int64_t fxNum, Gladiator& g) {
    engine::Node* target = arena.get();
    const BurstRow* row = findBurst(fxNum);
    if (!target || !row) return;
    const bool left = facesLeft(g);
    const float fwd = left ? -1.0f : 1.0f;
    auto burst = ParticleScenes::instance(particleSceneFor(fxNum, left));
    if (!burst) return;
    engine::Vec2 point;
    if (fxNum == FX::SLEEPY_Z && !isArena) {
        // Used as it stands, with neither conversion nor jitter, so it has to be a point in the
        // bound node's own space.
        point = OUTSIDE_ARENA_SLEEPY_Z;
    } else if (row->motion == Motion::FALL) {
        // For a fighter at (400, 600) in the arena, facing left gives (900, 100) and facing right
        // gives (300, 100). No body part is involved, so there is no jitter either.
        point = toArena(g.getGlobalPosition()) + engine::Vec2{left ? 500.0f : -100.0f, -500.0f};
    } else {
        const engine::Sprite* part = anchorPart(g, row->anchor);
        point = toArena(partPoint(g, part));
        // FART with the groin at (400, 500) gives (370, 550) facing right and (400, 550) facing
        // left. BURP with the head at (400, 300) gives (430, 330) and (370, 330). The jitter comes
        // on top.
        point += {fwd * row->forward - (left ? 0.0f : row->leftWhenFacingRight), row->down};
        point += jitter(part, fwd);
    }
    switch (row->motion) {
    case Motion::PUSH:
        // Only the throw to the left is set here; facing right, the burst keeps the gravity and
        // speed of its scene.
        if (left) {
            burst->setGravity({-100, 0});
            burst->setInitialVelocity(1000, 1000);
        }
        break;
    case Motion::WIND: burst->setGravity({left ? -500.0f : 500.0f, 20}); break;
    case Motion::FALL: burst->setGravity({left ? 250.0f : -250.0f, 500}); break;
    case Motion::NONE: break;
    }
    // Comes after the motion, so a speed given in the row would win over the 1000 that PUSH sets.
    if (row->speed) burst->setInitialVelocity(*row->speed, *row->speed);
    // Replaces x only and keeps the scene's y: PARASITIC_BITE gets 4 facing right and -4 facing
    // left.
    if (row->directionX) burst->setDirection({left ? -*row->directionX : *row->directionX, burst->getDirection().y});
    burst->setPosition(point);
    // Ownership passes to the arena here, so burst must not be used after this line.
    target->addChild(std::move(burst));
}

// The layer has a single sheet, so a new effect replaces the one still playing, even when that one
// belongs to the other fighter.
void FXCanvas::playSpriteSheet(std::int64_t fxNum, Gladiator& g, double extraParam) {
    const SheetRow* row = findSheetRow(fxNum);
    SpriteSheetFX* sheet = spriteSheetFX.get();
    engine::Node* target = arena.get();
    if (!row || !sheet || !target) return;
    const bool left = facesLeft(g);
    // Needed on each call, because the sheet is hidden when an effect ends and when the weather is
    // set up.
    sheet->show();
    engine::Vec2 scale = row->scale;
    if (fxNum == FX::LIGHTNING_BOLT) {
        // Here extraParam is the spell's rank: rank 0 gives the table's 1.4, rank 3 gives 1.4 +
        // 1.5 = 2.9.
        const auto s = static_cast<float>(1.4 + 0.5 * extraParam);
        scale = {s, s};
    }
    const engine::Sprite* base = row->base == Base::WEAPON ? g.weaponNode : row->base == Base::HEAD ? g.headNode : g.torsoNode;
    // BLUE_FLASH with the torso at (600, 400) lands at (460, 380) facing left and at (740, 380)
    // facing right.
    engine::Vec2 point = toArena(partPoint(g, base)) + engine::Vec2{(left ? -1.0f : 1.0f) * row->forward, -row->up};
    if (const StatusEffectSystem* effects = g.myGladiatorObject ? g.myGladiatorObject->myStatusEffects.get() : nullptr) {
        // COLOSSUS is asked first, so a fighter under both effects gets the doubled sheet.
        // DETONATION's 6 becomes 12, or 3 under LITTLE_FAT_KID. The offset in point is already
        // fixed and does not grow with the scale.
        if (effects->checkForStatusEffect(TomeOfStatusEffects::statusEffectTypes::COLOSSUS)) scale = scale * 2.0f;
        else if (effects->checkForStatusEffect(TomeOfStatusEffects::statusEffectTypes::LITTLE_FAT_KID)) scale = scale * 0.5f;
    }
    // Scale and position are relative to the parent, so they are set after the move into the
    // arena.
    if (sheet->getParent() != target) sheet->reparent(target);
    sheet->setScale(scale);
    sheet->setPosition(point);
    // The unflipped picture goes with a fighter facing left.
    sheet->setFlipH(!left);
    sheet->restart(static_cast<int>(fxNum));
}

}  // namespace game
